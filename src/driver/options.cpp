// Command-line options, the include-directory list and the file search.
#include "driver/options.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "driver/command_line.h"
#include "driver/console.h"
#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/limits.h"
#include "driver/messages.h"
#include "hw/cpu/cpu.h"

namespace Options {
bool IsHelp = false;                     // --help: show the help and stop
bool HideLogo = false;                   // --nologo
bool AddLabelListing = false;            // --lstlab: label table appended to the listing
bool IsShowFullPath = false;             // --fullpath: messages name files by full path
bool IsReversePOP = false;               // --reversepop
bool IsPseudoOpBOF = false;              // --dirbol: directives also in the first column
int ConvertEncoding = 1;                 // 1 text unchanged, 0 convert 1251 to 866
std::string ListingFName;                // --lst
Filename SymbolListFName;                // --sym
std::string ExportFName;                 // --exp, or chosen by EXPORT
std::string RAWFName;                    // --raw
std::list<std::string> IncludeDirsList;  // include directories in search order
int DefaultCpu = 0;                      // index into hw::cpu::NAMES
bool IsTarvexCompatibilityMode = false;  // --tarvex-mode: extended dialect
bool IsKelvoCompatibilityMode = false;   // --kelvo-mode: alternative dialect
ZxNextMode ZxNext = ZxNextMode::Off;     // --zxnext[=cspect]: Next instructions
bool IsDravikCompatibilityMode = true;   // base dialect, always on
bool NoDestinationFile = true;           // cleared by the first OpenDest
std::string DestionationFName;           // current output file (OUTPUT)
Filename UnrealLabelListFName;           // LABELSLIST file
bool IsSafeMode = false;                 // --safe: no commands, files only inside the allowed folders
unsigned LuaMemoryMiB = 1024;            // --lua-memory: most memory the script interpreter may hold, in MiB

namespace {

enum class Kind {
  Flag,      // a value is ignored
  Value,     // a value is required
  Optional,  // the value may be left out, but "=" needs one after it
};

// Selects the CPU by its exact name, "Z80" or "Z80-STRICT"; false for any other value.
bool SetDefaultCpu(const std::string& value) {
  for (int id = 0; id < 2 && id < hw::cpu::NAMES_COUNT; ++id) {
    if (value == hw::cpu::NAMES[id]) {
      DefaultCpu = id;
      return true;
    }
  }
  return false;
}

// A whole number of MiB from 1 to MAX_LUA_MEMORY_MIB.
bool SetLuaMemory(const std::string& value) {
  if (value.empty() || value.size() > 7 || value.find_first_not_of("0123456789") != std::string::npos) return false;
  const unsigned long mib = std::stoul(value);
  if (mib < 1 || mib > MAX_LUA_MEMORY_MIB) return false;
  LuaMemoryMiB = (unsigned)mib;
  return true;
}

struct OptionRow {
  const char* name;
  Kind kind;
  bool (*apply)(const std::string& value);  // false: the value is refused
};

// The options in the order they are compared.
// clang-format off
const OptionRow OptionTable[] = {
    {"help",        Kind::Flag,  [](const std::string&) { IsHelp = true; return true; }},
    {"lstlab",      Kind::Flag,  [](const std::string&) { AddLabelListing = true; return true; }},
    {"fullpath",    Kind::Flag,  [](const std::string&) { IsShowFullPath = true; return true; }},
    {"reversepop",  Kind::Flag,  [](const std::string&) { IsReversePOP = true; return true; }},
    {"nologo",      Kind::Flag,  [](const std::string&) { HideLogo = true; return true; }},
    {"dos866",      Kind::Flag,  [](const std::string&) { ConvertEncoding = 0; return true; }},
    {"dirbol",      Kind::Flag,  [](const std::string&) { IsPseudoOpBOF = true; return true; }},
    {"sym",         Kind::Value, [](const std::string& v) { SymbolListFName = v; return true; }},
    {"lst",         Kind::Optional, SetListing},
    {"exp",         Kind::Value, [](const std::string& v) { ExportFName = v; return true; }},
    {"raw",         Kind::Value, [](const std::string& v) { RAWFName = v; return true; }},
    {"inc",         Kind::Value, [](const std::string& v) { IncludeDirsList.push_back(v); return true; }},
    {"default-cpu", Kind::Value, SetDefaultCpu},
    {"tarvex-mode", Kind::Flag,  [](const std::string&) { IsTarvexCompatibilityMode = true; return true; }},
    {"kelvo-mode",  Kind::Flag,  [](const std::string&) { IsKelvoCompatibilityMode = true; return true; }},
    {"zxnext",      Kind::Optional, [](const std::string& v) { if (!v.empty() && v != "cspect") return false; ZxNext = v.empty() ? ZxNextMode::Next : ZxNextMode::Cspect; return true; }},
    {"version",     Kind::Flag,  [](const std::string&) { IsVersion = true; return true; }},
    {"msg",         Kind::Value, SetMsgLevel},
    {"sld",         Kind::Optional, NoteSourceLevelDebug},
    {"nofakes",     Kind::Flag,  [](const std::string&) { DefaultCpu = (int)hw::cpu::ID::Z80_STRICT; return true; }},
    {"syntax",      Kind::Value, SetSyntax},
    {"max-errors",  Kind::Value, SetMaxErrors},
    {"safe",        Kind::Flag,  [](const std::string&) { IsSafeMode = true; return true; }},
    {"lua-memory",  Kind::Value, SetLuaMemory},
};
// clang-format on

// The text of an option argument after its one or two dashes.
const char* OptionText(const char* argument) { return argument + (argument[1] == '-' ? 2 : 1); }

// The row of the option named before any "=", or null.
const OptionRow* FindOption(const char* text) {
  const char* eq = strchr(text, '=');
  size_t length = eq ? (size_t)(eq - text) : strlen(text);
  for (const OptionRow& row : OptionTable)
    if (strlen(row.name) == length && !strncmp(text, row.name, length)) return &row;
  return nullptr;
}

// Applies one option text (without its dashes); false after a message.
bool ApplyOption(const char* argument, const char* text) {
  const char* eq = strchr(text, '=');
  std::string value = eq ? std::string(eq + 1) : std::string();
  if (const OptionRow* row = FindOption(text)) {
    if ((row->kind == Kind::Value || (row->kind == Kind::Optional && eq)) && value.empty()) {
      fprintf(stderr, "No parameters found in %s\n", argument);
      return false;
    }
    if (row->apply(value)) return true;
    fprintf(stderr, "Invalid value in %s\n", argument);
    return false;
  }
  if (strlen(text) >= 2 && (text[0] == 'i' || text[0] == 'I')) {
    IncludeDirsList.push_back(text + 1);
    return true;
  }
  fprintf(stderr, "Unrecognized option: %s\n", text);
  return false;
}

}  // namespace

bool ApplyArgument(const char* argument) { return ApplyOption(argument, OptionText(argument)); }

bool GetOptions(const char** argv, int& i) {
  while (argv[i] && argv[i][0] == '-' && strcmp(argv[i], "--"))
    if (!ApplyArgument(argv[i++])) return false;
  return true;
}

bool IsOptionName(const char* argument) {
  return argument[0] == '-' && argument[1] && FindOption(OptionText(argument));
}

namespace {

struct HelpRow {
  const char* option;  // null for a heading
  const char* text;
};

const HelpRow HelpTable[] = {
    {"--help", "Help information (you see it)"},
    {"-i<path> or -I<path> or --inc=<path>", "Include path"},
    {"--lst=<filename>", "Save listing to <filename>"},
    {"--lstlab", "Enable label table in listing"},
    {"--sym=<filename>", "Save symbols list to <filename>"},
    {"--exp=<filename>", "Save exports to <filename> (see EXPORT pseudo-op)"},
    {"--raw=<filename>", "Save all output to <filename> ignoring OUTPUT pseudo-ops"},
    {"--default-cpu=<NAME>", "Select the default CPU"},
    {nullptr, " Logging:"},
    {"--nologo", "Do not show startup message"},
    {"--fullpath", "Show full path to error file"},
    {nullptr, " Other:"},
    {"--reversepop", "Enable reverse POP order (as in base Dravik version)"},
    {"--tarvex-mode", "Enable Tarvex compatibility mode"},
    {"--kelvo-mode", "Enable KELVO compatibility mode (as in Quennet's Dravik version)"},
    {"--dirbol", "Enable processing directives from the beginning of line"},
    {"--dos866", "Encode from Windows codepage to DOS 866 (Cyrillic)"},
};

constexpr int HELP_OPTION_WIDTH = 25;  // two spaces + 25 puts descriptions in column 28

}  // namespace

void ShowHelp() {
  printf("\nOption flags as follows:\n");
  for (const HelpRow& row : HelpTable) {
    if (!row.option) {
      printf("%s\n", row.text);
    } else if (strlen(row.option) > HELP_OPTION_WIDTH) {
      printf("  %s\n  %-*s%s\n", row.option, HELP_OPTION_WIDTH, "", row.text);
    } else {
      printf("  %-*s%s\n", HELP_OPTION_WIDTH, row.option, row.text);
    }
  }
}

}  // namespace Options

namespace {

// Joins a directory and a name and removes "." and ".." steps, so that the
// result is a plain full path; relative directories start at the working
// directory of the process.
std::string FullPath(const std::string& dir, const char* name) {
  std::string joined;
  if (name[0] == '/') {
    joined = name;
  } else {
    if (dir.empty() || dir[0] != '/') {
      char cwd[4096];
      if (getcwd(cwd, sizeof cwd)) joined = cwd;
      if (!dir.empty() && dir != ".") joined += "/" + dir;
    } else {
      joined = dir;
    }
    joined += "/";
    joined += name;
  }
  std::string out;
  size_t i = 0;
  while (i < joined.size()) {
    size_t j = joined.find('/', i);
    if (j == std::string::npos) j = joined.size();
    std::string part = joined.substr(i, j - i);
    i = j + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      size_t cut = out.rfind('/');
      out.erase(cut == std::string::npos ? 0 : cut);
      continue;
    }
    out += "/" + part;
  }
  return out.empty() ? "/" : out;
}

// The path of name in dir when the file exists there and the path fits.
bool TryDirectory(const std::string& dir, const char* name, std::string& found) {
  std::string path = FullPath(dir, name);
  if ((int)path.size() >= MAX_PATH_LEN || !FileExists(path.c_str())) return false;
  found = path;
  return true;
}

bool Search(const char* name, bool currentDirFirst, std::string& found) {
  if (name[0] == '/') return TryDirectory("", name, found);
  if ((currentDirFirst || Options::IsTarvexCompatibilityMode) && TryDirectory(CurrentDirectory, name, found))
    return true;
  for (const std::string& dir : Options::IncludeDirsList)
    if (TryDirectory(dir, name, found)) return true;
  return !currentDirFirst && TryDirectory(CurrentDirectory, name, found);
}

// Sources written on other systems separate directories with '\': a name
// with a backslash that is found nowhere as written is tried with '/'.
bool SearchWithSlashes(const char* name, bool currentDirFirst, std::string& found) {
  if (!strchr(name, '\\')) return false;
  std::string slashed(name);
  for (char& c : slashed)
    if (c == '\\') c = '/';
  return Search(slashed.c_str(), currentDirFirst, found);
}

}  // namespace

char* GetPath(const char* name, char** filePart, bool currentDirFirst) {
  if (name[0] == '<') ++name;
  std::string found;
  if (!Search(name, currentDirFirst, found) && !SearchWithSlashes(name, currentDirFirst, found)) found.clear();
  char* result = new (std::nothrow) char[found.size() + 1];
  if (!result) Error(msg::NoEnoughMemory, nullptr, EStatus::Fatal, -1);
  memcpy(result, found.c_str(), found.size() + 1);
  if (filePart) {
    char* slash = strrchr(result, '/');
    *filePart = slash ? slash + 1 : result;
  }
  return result;
}

char* GetPath(const char* name, bool currentDirFirst) { return GetPath(name, nullptr, currentDirFirst); }

bool FileExists(const char* path) {
  struct stat st;
  if (stat(path, &st) != 0 || S_ISDIR(st.st_mode)) return false;
  // Opened without blocking: a named pipe with no writer must not hang the test.
  int fd = open(path, O_RDONLY | O_NONBLOCK);
  if (fd < 0) return false;
  close(fd);
  return true;
}
