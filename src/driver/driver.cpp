// Pass driver state, per-pass set-up, start-up texts and the fatal stop.
#include "driver/driver.h"

#include <cstdio>
#include <cstdlib>

#include "codegen/codegen.h"
#include "driver/console.h"
#include "driver/count_defines.h"
#include "driver/errors.h"
#include "driver/limits.h"
#include "driver/options.h"
#include "driver/version.h"
#include "hw/devices/zx/spectrum/device.h"
#include "io/output.h"
#include "io/output_guard.h"
#include "io/reader.h"
#include "parser/parser.h"
#include "tables/defines.h"
#include "tables/labels.h"

int pass = 0;                              // 1..4 while assembling, 9999 afterwards
char SourceFNames[MAX_SOURCE_FILES][260];  // source files in command-line order
int SourceFNamesCount = 0;                 // entries used in SourceFNames
std::string CurrentDirectory;              // directory of the file being read
bool OutputFilesOpen = false;              // OpenDest ran in pass 3 and Close has not run yet

void ShowLogo() { printf("Zelmar Z80 Cross-Assembler v%s (build %s)\n", PRODUCT_VERSION, PRODUCT_BUILT_AT); }

void ShowCopyright() {
  printf("Copyright (C) the Zelmar developers.\n");
  printf("Base dialect after Dravik, extended dialect after Tarvex, alternative dialect after Kelvo.\n");
}

void ShowHelp() {
  printf("\nUsage:\nzelmar [options] sourcefile(s)\n");
  Options::ShowHelp();
}

void PrintPassStatus() {
  if (!ConsoleShows(Console::Progress)) return;
  if (pass <= 3)
    printf("Pass %d complete (%d errors).\n", pass, ErrorCount);
  else
    printf("Pass %d complete.\n", pass);
  fflush(stdout);
}

void InitPass(int p) {
  ResetPassBounds();
  DvioInit();
  CodeGen::Init();
  Parse::Init();
  Table::Init();
  hw::Init();
  pass = p;
  if (Options::IsDravikCompatibilityMode) DefineTable.Replace("_DRAVIK", "1");
  if (Options::IsTarvexCompatibilityMode) DefineTable.Replace("_TARVEX", "1");
  if (Options::IsKelvoCompatibilityMode) DefineTable.Replace("_KELVO", "1");
  DefineTable.Replace("_ZELMAR", "1");
  DefineTable.Replace("_VERSION", PRODUCT_VERSION_MAJOR "." PRODUCT_VERSION_MINOR);
  char number[16];
  snprintf(number, sizeof number, "%d", p);
  DefineTable.Replace("_PASS", number);
  DefineTable.Replace("_RELEASE", PRODUCT_VERSION_RELEASE);
  SetErrorCountDefines(0);
  SetWarningCountDefines(0);
}

// Buffered output reaches the disk before the process ends.
void ExitASM(int status) {
  CommitListingFile();
  if (OutputFilesOpen) {
    OutputFilesOpen = false;
    Close();
  }
  fflush(stdout);
  hw::Deinit();
  exit(status);
}
