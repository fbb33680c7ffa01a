// Source reader. PROVISIONAL: reads whole physical lines only (no colon
// splitting, no block readers); to be replaced by the complete reader.
#include "io/reader.h"

#include <cstring>

#include "codegen/codegen.h"
#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/messages.h"
#include "driver/options.h"
#include "io/listing.h"
#include "parser/parser.h"
#include "tables/defines.h"

char line[LINEMAX];              // the current logical line
char* lp;                        // shared parse cursor
char filename[LINEMAX];          // name of the file being read, for messages
int CurrentLocalLine = 0;        // physical line number within the current file
int CurrentGlobalLine = 0;       // physical lines read in this pass over all files
int CompiledCurrentLine = 0;     // logical lines handled in this pass, replays included
int maxlin = 0;                  // largest CurrentLocalLine any file reached, never reset
int IncludeLevel = -1;           // nesting depth of open source files
bool IsRunning = true;           // cleared by END
bool lijst = false;              // block readers take lines from lijstp
CStringsList* lijstp = nullptr;  // next replayed line in list mode
FILE* FP_Input = nullptr;        // the file being read

void DvioInit() {
  lijst = false;
  CurAddress = 0;
  CompiledCurrentLine = CurrentLocalLine = CurrentGlobalLine = 0;
  listmacro = false;
  PreviousAddress = 0;
  epadres = 0;
  IsRunning = true;
}

void ReadBufLine(bool parse, bool) {
  while (IsRunning && fgets(line, LINEMAX, FP_Input)) {
    size_t n = strlen(line);
    while (n && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = 0;
    ++CurrentLocalLine;
    ++CompiledCurrentLine;
    ++CurrentGlobalLine;
    if (!parse) return;
    Parse::Line(true);
  }
}

void OpenFile(const char* name, bool currentDirFirst) {
  if (++IncludeLevel > 20) Error("Over 20 files nested", nullptr, EStatus::Fatal, 2);
  char* filePart = nullptr;
  char* path = GetPath(name, &filePart, currentDirFirst);
  FILE* saved = FP_Input;
  FP_Input = *path ? fopen(path, "r") : nullptr;
  if (!FP_Input) Error(msg::ErrorOpeningFile, name, EStatus::Fatal, 4);
  int savedLine = CurrentLocalLine;
  char savedName[LINEMAX];
  strcpy(savedName, filename);
  std::string savedDir = CurrentDirectory;
  CurrentLocalLine = 0;
  snprintf(filename, sizeof filename, "%s", Options::IsShowFullPath ? path : (name[0] == '<' ? name + 1 : name));
  CurrentDirectory.assign(path, filePart > path ? filePart - path - 1 : 0);
  ReadBufLine(true, true);
  fclose(FP_Input);
  FP_Input = saved;
  --IncludeLevel;
  CurrentDirectory = savedDir;
  strcpy(filename, savedName);
  if (CurrentLocalLine > maxlin) maxlin = CurrentLocalLine;
  CurrentLocalLine = savedLine;
  delete[] path;
}

void IncludeFile(const char* name, bool currentDirFirst) { OpenFile(name, currentDirFirst); }

bool ReadLine(bool splitByColon) {
  if (!IsRunning || feof(FP_Input)) return false;
  ReadBufLine(false, splitByColon);
  return true;
}

int ReadFile() { return 0; }
int SkipFile() { return 0; }
bool ReadFileToCStringsList(CStringsList*& list, const char*) {
  list = nullptr;
  return false;
}
