// Command-line settings, the include-directory list and the file search.
#pragma once
#include <list>
#include <string>
#include "driver/types.h"

namespace Options {
extern bool IsHelp;
extern bool HideLogo;
extern bool AddLabelListing;
extern bool IsShowFullPath;
extern bool IsReversePOP;
extern bool IsPseudoOpBOF;
extern int ConvertEncoding;
extern std::string ListingFName;
extern Filename SymbolListFName;
extern std::string ExportFName;
extern std::string RAWFName;
extern std::list<std::string> IncludeDirsList;
extern int DefaultCpu;
extern bool IsTarvexCompatibilityMode;
extern bool IsKelvoCompatibilityMode;
// --zxnext adds the ZX Spectrum Next's instructions, --zxnext=cspect also the
// emulator traps BREAK and EXIT.
enum class ZxNextMode { Off, Next, Cspect };
extern ZxNextMode ZxNext;
extern bool IsDravikCompatibilityMode;
extern bool NoDestinationFile;
extern std::string DestionationFName;
extern Filename UnrealLabelListFName;
extern bool IsSafeMode;
extern unsigned LuaMemoryMiB;

// Reads the options from argv[i] on; i ends on the first non-option or on "--".
bool GetOptions(const char** argv, int& i);
// True when the argument is "-" or "--" followed by the name of an option
// (the part before any "="), so that it is an option wherever it stands.
bool IsOptionName(const char* argument);
// Applies one option argument; false after a message.
bool ApplyArgument(const char* argument);
// Writes the option list.
void ShowHelp();
}  // namespace Options

// Largest --lua-memory value (1 TiB).
constexpr unsigned MAX_LUA_MEMORY_MIB = 1048576;

// Longest full path a file search may produce.
constexpr int MAX_PATH_LEN = 260;

// Resolves a source-given file name to a newly allocated full path (free with
// delete[]); the result is an empty string when the file is found nowhere.
char* GetPath(const char* name, char** filePart, bool currentDirFirst);
char* GetPath(const char* name, bool currentDirFirst);
// True when the path can be opened for reading.
bool FileExists(const char* path);
