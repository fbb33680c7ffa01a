// Inclusion, export and the miscellaneous directives: INCLUDE, EXPORT,
// ASSERT, DISPLAY, SHELLEXEC, ENCODING, LABELSLIST and the define directives.
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "driver/console.h"
#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/limits.h"
#include "driver/messages.h"
#include "driver/options.h"
#include "driver/safe_mode.h"
#include "hw/devices/zx/spectrum/device.h"
#include "io/listing.h"
#include "io/output.h"
#include "io/reader.h"
#include "modes/directives.h"
#include "parser/expression.h"
#include "parser/lexer.h"
#include "parser/parser.h"
#include "tables/defines.h"
#include "tables/labels.h"

extern char** environ;

namespace {

void SkipRestOfLine() { lp += strlen(lp); }

std::string TrimmedCopy(const char* start, const char* end) {
  while (end > start && IsBlank(end[-1])) --end;
  return std::string(start, (size_t)(end - start));
}

}  // namespace

// INCLUDE file | INCLUDE <file>
void dirINCLUDE() {
  bool currentDirFirst = true;
  char* name = GetFileName(lp, currentDirFirst);
  CodeGen::ListFile();
  IncludeFile(name, currentDirFirst);
  donotlist = true;
  delete[] name;
}

namespace {

// The export file is named after the source: its file name part cut at the
// first '.', plus ".exp" (dots in directory names do not count).
std::string DefaultExportName(const char* source) {
  const char* base = strrchr(source, '/');
  base = base ? base + 1 : source;
  const char* dot = strchr(base, '.');
  std::string name(source, dot ? (size_t)(dot - source) : strlen(source));
  return name + ".exp";
}

}  // namespace

// EXPORT label
void dirEXPORT() {
  if (Options::ExportFName.empty()) {
    Options::ExportFName = DefaultExportName(filename);
    Warning("[EXPORT] Filename for exportfile was not indicated. Output will be in", Options::ExportFName.c_str(),
            EStatus::FirstPass);
  }
  SkipBlanks(lp);
  char* reference = lp;
  char* id = GetID(lp);
  if (!id || !*id) {
    Error("[EXPORT] Syntax error", lp, EStatus::FromPass3OncePerLine);
    SkipRestOfLine();
    return;
  }
  if (pass != 3) return;
  std::string name(id);
  IsLabelNotFound = 0;
  aint value;
  GetLabelValue(reference, value);
  if (IsLabelNotFound)
    Error("[EXPORT] Label not found", name.c_str(), EStatus::FromPass2SkipLine);
  else
    WriteExp(name.c_str(), value);
}

namespace {

// ", "text"" or ", 'text'" after an assertion: the message it reports when it
// fails, as written. Without both quotes lp stays, so that the rest of the
// line is "Unexpected" as any other surplus text.
bool ReadAssertMessage(const char*& text, size_t& length) {
  char* p = lp;
  if (!comma(p)) return false;
  SkipBlanks(p);
  const char quote = *p;
  char* close = quote == '"' || quote == '\'' ? strchr(p + 1, quote) : nullptr;
  if (!close) return false;
  text = p + 1;
  length = (size_t)(close - text);
  lp = close + 1;
  return true;
}

}  // namespace

// ASSERT expression [, "message"]
void dirASSERT() {
  SkipBlanks(lp);
  char* start = lp;
  aint value;
  if (!Parse::Expression(lp, value)) {
    Error("[ASSERT] Syntax error", nullptr, EStatus::FromPass3OncePerLine);
    return;
  }
  char* const end = lp;
  const char* message = nullptr;
  size_t messageLength = 0;
  ReadAssertMessage(message, messageLength);
  if (pass != 3 || value) return;
  // The expression as written, then the message: "x < 5: too big".
  std::string detail = TrimmedCopy(start, end);
  if (message) detail.append(": ").append(message, messageLength);
  Error("[ASSERT] Assertion failed", detail.c_str(), EStatus::FromPass2);
}

namespace {

enum class DisplayFormat { Hex, HexAndDecimal, Decimal };

struct DisplayOption {
  char letter;
  DisplayFormat format;
};

constexpr DisplayOption DisplayOptions[] = {
    {'a', DisplayFormat::HexAndDecimal},  // /A: 0x012C, 300
    {'d', DisplayFormat::Decimal},        // /D: 300
    {'h', DisplayFormat::Hex},            // /H: 0x012C, the default
    {'l', DisplayFormat::Hex},            // /L: accepted, no effect
    {'t', DisplayFormat::Hex},            // /T: accepted, no effect
};

std::string displayText;  // the text a DISPLAY line collects

// "/X," before an item; false for an unknown letter or a missing comma.
bool ReadDisplayOption(char*& p, DisplayFormat& format) {
  char letter = (char)(p[1] | 0x20);
  for (const DisplayOption& option : DisplayOptions) {
    if (option.letter != letter || p[2] != ',') continue;
    format = option.format;
    p += 3;
    return true;
  }
  return false;
}

// A quoted item: "..." with the escapes of character constants, '...' where
// only \' is one. False when the closing quote is missing.
bool ReadDisplayString(char*& p) {
  char quote = *p++;
  while (*p && *p != quote) {
    aint value;
    if (quote == '"')
      GetCharConstChar(p, value);
    else
      GetCharConstCharSingle(p, value);
    check8(value);
    displayText += (char)value;
  }
  if (!*p) return false;
  ++p;
  return true;
}

// 0x and four digits up to FFFF (and for negative values, their low 16
// bits); larger values with all their digits.
void AppendHex(aint value) {
  char digits[16];
  char* p = digits;
  if (value < 0 || value <= 0xFFFF)
    PrintHEX16(p, value);
  else
    PrintHEXAlt(p, value);
  displayText += "0x";
  displayText.append(digits, (size_t)(p - digits));
}

void AppendDecimal(aint value) {
  char digits[16];
  snprintf(digits, sizeof digits, "%ld", (long)value);
  displayText += digits;
}

void AppendValue(aint value, DisplayFormat format) {
  if (format != DisplayFormat::Decimal) AppendHex(value);
  if (format == DisplayFormat::HexAndDecimal) displayText += ", ";
  if (format != DisplayFormat::Hex) AppendDecimal(value);
}

// One item with its optional format; false after a syntax error.
bool ReadDisplayItem(char*& p) {
  DisplayFormat format = DisplayFormat::Hex;
  if (*p == '/') {
    if (!ReadDisplayOption(p, format)) return false;
    SkipBlanks(p);
  }
  if (*p == '"' || *p == '\'') return ReadDisplayString(p);
  aint value;
  if (!Parse::Expression(p, value)) return false;
  AppendValue(value, format);
  return true;
}

}  // namespace

// DISPLAY item {, item}    item: [/X,] expression | "text" | 'text'
void dirDISPLAY() {
  displayText.clear();
  for (;;) {
    SkipBlanks(lp);
    if (!*lp) {
      Error("[DISPLAY] Expression expected", nullptr, EStatus::FromPass3);
      break;
    }
    if (!ReadDisplayItem(lp)) {
      Error(msg::DisplaySyntaxError, bp, EStatus::FromPass3);
      SkipRestOfLine();
      return;
    }
    SkipBlanks(lp);
    if (*lp != ',') break;
    ++lp;
  }
  if (pass != 3 || !ConsoleShows(Console::Display)) return;
  printf("> ");
  fwrite(displayText.data(), 1, displayText.size(), stdout);
  printf("\n");
}

namespace {

// Cuts the parameters into arguments at blanks; quotes group blanks into an
// argument and are removed.
std::vector<std::string> SplitArguments(const char* text) {
  std::vector<std::string> args;
  std::string current;
  bool inArgument = false;
  char quote = 0;
  for (const char* p = text; *p; ++p) {
    if (quote) {
      if (*p == quote)
        quote = 0;
      else
        current += *p;
    } else if (*p == '"' || *p == '\'') {
      quote = *p;
      inArgument = true;
    } else if (IsBlank(*p)) {
      if (inArgument) args.push_back(current);
      current.clear();
      inArgument = false;
    } else {
      current += *p;
      inArgument = true;
    }
  }
  if (inArgument) args.push_back(current);
  return args;
}

// With parameters the command is the program, started without a shell;
// without, the command is a whole command line for /bin/sh.
bool StartProcess(const char* command, const char* parameters, pid_t& pid) {
  std::vector<std::string> words;
  if (*parameters) {
    words.push_back(command);
    for (std::string& a : SplitArguments(parameters)) words.push_back(a);
  } else {
    words = {"/bin/sh", "-c", command};
  }
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(&w[0]);
  argv.push_back(nullptr);
  return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0;
}

long MillisecondsSince(const timespec& start) {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (now.tv_sec - start.tv_sec) * 1000L + (now.tv_nsec - start.tv_nsec) / 1000000L;
}

// The process is reaped when it ends within the time; otherwise it goes on
// running on its own.
void WaitAtMost(pid_t pid, long milliseconds) {
  timespec start;
  clock_gettime(CLOCK_MONOTONIC, &start);
  const timespec pause = {0, 2 * 1000000L};
  int status;
  while (waitpid(pid, &status, WNOHANG) == 0 && MillisecondsSince(start) < milliseconds) nanosleep(&pause, nullptr);
}

}  // namespace

// SHELLEXEC command [, parameters]
void dirSHELLEXEC() {
  char* command = GetString(lp);
  char* parameters = comma(lp) ? GetString(lp) : nullptr;
  // Refused in the first pass that reaches it, before any file is written.
  if (Options::IsSafeMode) Error("[SHELLEXEC] Not allowed with --safe", command, EStatus::Fatal, SAFE_MODE_EXIT);
  if (pass == 3) {
    const char* shown = parameters ? parameters : "";
    if (ConsoleShows(Console::Progress)) {
      printf("Executing %s %s\n", command, shown);
      fflush(stdout);
    }
    pid_t pid;
    if (!StartProcess(command, shown, pid))
      Error("[SHELLEXEC] Execution of command failed", command, EStatus::FromPass3);
    else
      WaitAtMost(pid, 500);
  }
  delete[] command;
  delete[] parameters;
}

// ENCODING dos | win
void dirENCODING() {
  char* text = GetString(lp);
  std::string name = TrimmedCopy(text, text + strlen(text));
  delete[] text;
  if (name.empty())
    Error("[ENCODING] Syntax error. No parameters", bp, EStatus::FromPass3OncePerLine);
  else if (!strcasecmp(name.c_str(), "dos"))
    Options::ConvertEncoding = 0;
  else if (!strcasecmp(name.c_str(), "win"))
    Options::ConvertEncoding = 1;
  else
    Error("[ENCODING] Syntax error. Bad parameter", bp, EStatus::FromPass3OncePerLine);
}

// LABELSLIST file
void dirLABELSLIST() {
  if (!DeviceID) {
    Error("LABELSLIST only allowed in real device emulation mode (See DEVICE)", nullptr, EStatus::FromPass2);
    SkipRestOfLine();
    return;
  }
  // Read in every pass so that an empty name is reported where errors of
  // its class are shown; the name itself is taken in pass 1.
  char* name = GetFileName(lp);
  if (!*name)
    Error("[LABELSLIST] Syntax error. No parameters", bp, EStatus::FromPass3OncePerLine);
  else if (pass == 1)
    Options::UnrealLabelListFName = name;
  delete[] name;
}

// DEFINE name [text]
void dirDEFINE() {
  char* name = GetID(lp);
  if (!name || !*name) {
    Error("[DEFINE] Illegal syntax", nullptr, EStatus::FromPass2);
    SkipRestOfLine();
    return;
  }
  DefineTable.Add(name, lp, nullptr);
  SkipRestOfLine();
}

namespace {

// Cells up to the line end: <text>, empty, or text up to a comma. False after
// reporting an unterminated <text>.
bool ReadArrayCells(CStringsList*& cells) {
  CStringsList** tail = &cells;
  std::string cell;
  for (;;) {
    SkipBlanks(lp);
    cell.clear();
    if (*lp == '<') {
      if (!GetBracketedText(lp, cell)) {
        Error("[DEFARRAY] No closing bracket - <..>", nullptr, EStatus::FromPass2);
        return false;
      }
    } else {
      while (*lp && *lp != ',') cell += *lp++;
    }
    CountText(TABLE_ENTRY_COST);
    *tail = new CStringsList(cell.c_str());
    tail = &(*tail)->next;
    SkipBlanks(lp);
    if (*lp != ',') return true;
    ++lp;
  }
}

}  // namespace

// DEFARRAY name item {, item}
void dirDEFARRAY() {
  char* id = GetID(lp);
  if (!id || !*id) {
    Error("[DEFARRAY] Syntax error", nullptr, EStatus::FromPass2);
    SkipRestOfLine();
    return;
  }
  std::string name(id);
  if (SkipBlanks()) {
    Error("DEFARRAY must have less one entry", nullptr, EStatus::FromPass2);
    return;
  }
  CStringsList* cells = nullptr;
  if (!ReadArrayCells(cells)) {
    delete cells;
    SkipRestOfLine();
    return;
  }
  DefineTable.Add(name.c_str(), "", cells);
}

// UNDEFINE name | UNDEFINE *
void dirUNDEFINE() {
  char* id = GetID(lp);
  if (*lp == '*') {
    ++lp;
    if (pass == 1) LabelTable.RemoveAll();
    DefineTable.RemoveAll();
    return;
  }
  if (!id || !*id) {
    Error("[UNDEFINE] Illegal syntax", nullptr, EStatus::FromPass2);
    SkipRestOfLine();
    return;
  }
  std::string name(id);
  if (DefineTable.Remove(name.c_str())) return;
  // Labels are removed in pass 1 only: later passes see the table as pass 1
  // left it.
  if (LabelTable.Find(name.c_str())) {
    if (pass == 1) LabelTable.Remove(name.c_str());
    return;
  }
  Warning("[UNDEFINE] Identifier not found", name.c_str(), EStatus::FromPass2);
}
