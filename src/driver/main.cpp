// Program entry: options, the four passes over the sources and the summary.
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "codegen/codegen.h"
#include "driver/command_line.h"
#include "driver/console.h"
#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/limits.h"
#include "driver/options.h"
#include "driver/safe_mode.h"
#include "driver/version.h"
#include "hw/cpu/cpu.h"
#include "hw/devices/zx/spectrum/device.h"
#include "hw/devices/zx/spectrum/tap_blocks.h"
#include "io/listing.h"
#include "io/output.h"
#include "io/output_guard.h"
#include "io/reader.h"
#include "parser/parser.h"
#include "tables/defines.h"
#include "tables/labels.h"
#ifdef ZELMAR_SCRIPTING
#include "lua/lua.h"
#endif

namespace {

unsigned long TickCount() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (unsigned long)ts.tv_sec * 1000ul + (unsigned long)(ts.tv_nsec / 1000000);
}

void AssembleSources() {
  for (int i = 0; i < SourceFNamesCount; ++i) OpenFile(SourceFNames[i], true);
  TapOutPassEnd();
}

// A displacement block left open at the end of a pass is closed.
void CloseOpenDisplacement() {
  if (!PseudoORG) return;
  PseudoORG = 0;
  CurAddress = adrdisp;
}

void AppendLabelTableToListing() {
  if (!Options::AddLabelListing || !FP_ListingFile) return;
  LabelTable.Dump(FP_ListingFile);
}

// Pass 1, then passes 2 to 4. Pass 2 starts with the encoding of the command
// line; ENCODING may change it during a pass, and passes 3 and 4 start with
// what the pass before left.
void RunPasses() {
  int commandLineEncoding = Options::ConvertEncoding;
  CheckCommandLineOutputs();
  InitPass(1);
  OpenList();
  AssembleSources();
  PrintPassStatus();
  Options::ConvertEncoding = commandLineEncoding;
  do {
    ++pass;
    InitPass(pass);
    if (pass == 3) {
      CommitListingFile();
      OpenDest();
      OutputFilesOpen = true;
    }
    AssembleSources();
    CloseOpenDisplacement();
    PrintPassStatus();
  } while (pass <= 3);
}

// After the passes: the label table for the listing, the files closed, the dumps.
void FinishOutput() {
  pass = 9999;
  AppendLabelTableToListing();
  OutputFilesOpen = false;
  Close();
  if (!Options::UnrealLabelListFName.empty()) LabelTable.DumpForUnreal(Options::UnrealLabelListFName);
  if (!Options::SymbolListFName.empty()) LabelTable.DumpSymbols(Options::SymbolListFName);
}

void PrintSummary(unsigned long startTicks) {
  if (!ConsoleShows(Console::Progress)) return;
  unsigned elapsed = (unsigned)(TickCount() - startTicks);
  printf("Errors: %d, warnings: %d, compiled: %d lines, work time: %.3f seconds.\n", ErrorCount, WarningCount,
         CompiledCurrentLine, elapsed / 1000.0);
  fflush(stdout);
}

}  // namespace

int main(int argc, const char** argv) {
  InstallReportHooks(&pass, ExitASM);
  InstallMemoryHandler();
  if (argc == 1) {
    ShowLogo();
    ShowCopyright();
    ShowHelp();
    return -2;
  }
  Options::IncludeDirsList.push_back(".");
  if (int status = ReadCommandLine(argc, argv)) return status;
  if (Options::IsVersion && !Options::IsHelp) {
    ShowLogo();
    return 0;
  }
  if (!Options::HideLogo && (Options::IsHelp || ConsoleShows(Console::Progress))) {
    ShowLogo();
    if (Options::IsHelp) ShowCopyright();
  }
  if (Options::IsHelp) {
    ShowHelp();
    return 0;
  }
  InsertDirectives();
  if (SourceFNamesCount == 0) {
    fprintf(stderr, "No inputfile(s)\n");
    return -2;
  }
  unsigned long startTicks = TickCount();
  char cwd[4096];
  CurrentDirectory = getcwd(cwd, sizeof cwd) ? cwd : ".";
  StartSafeMode();
  hw::cpu::Init();
  ReportOptionWarnings();
  RunPasses();
  FinishOutput();
  PrintSummary(startTicks);
#ifdef ZELMAR_SCRIPTING
  lua::Deinit();
#endif
  hw::Deinit();
  Table::Deinit();
  return ErrorCount ? 2 : 0;
}
