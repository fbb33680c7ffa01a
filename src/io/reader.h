// Source reader: cuts files into logical lines, nests included files and
// offers the block readers used by conditionals, macros and scripts.
#pragma once
#include <cstdio>
#include <cstring>

class CStringsList;

constexpr int LINEMAX = 2048;          // size of the logical line buffer
constexpr int RL_CHUNK = 4096;         // bytes read from a source file at a time
constexpr int MAX_INCLUDE_LEVEL = 20;  // deepest nesting below a command-line file

extern char line[LINEMAX];
extern char* lp;
extern char filename[LINEMAX];
extern int CurrentLocalLine;
extern int CurrentGlobalLine;
extern int CompiledCurrentLine;
extern int SourceLinesRead;
extern int maxlin;
extern int IncludeLevel;
extern bool IsRunning;
extern bool lijst;
extern CStringsList* lijstp;
extern FILE* FP_Input;

// State of the line cutter for the file being read (stacked by IncludeFile).
extern char rlbuf[RL_CHUNK];
extern char* rlpbuf;
extern int RL_Readed;
extern char* rlppos;
extern bool rlcolon;
extern bool rlspace;
extern bool rlcomment;
extern bool rlsquotes;
extern bool rldquotes;
extern bool rlnewline;
extern bool rlsplitcounted;

// Copies a text into a buffer of the given size, cut to fit. Replayed lines
// and saved lines are copied this way, without the formatting machinery.
inline void CopyCut(char* to, size_t room, const char* from) {
  const size_t n = strnlen(from, room - 1);
  memcpy(to, from, n);
  to[n] = 0;
}

void DvioInit();
// Puts the line cutter in its state for the start of a file: empty chunk,
// no open quotation or comment, a physical line not yet counted.
void ResetLineCutter();
void OpenFile(const char* name, bool currentDirFirst);
void IncludeFile(const char* name, bool currentDirFirst);
void ReadBufLine(bool parse, bool splitByColon);
bool ReadLine(bool splitByColon);
// Block readers: 0 = block ended without a keyword, 1 = else, 2 = endif.
int ReadFile();
int SkipFile();
bool ReadFileToCStringsList(CStringsList*& list, const char* endKeyword);
