// Source reader: cuts files into logical lines, nests included files and
// offers the block readers used by conditionals, macros and scripts.
#pragma once
#include <cstdio>

class CStringsList;

constexpr int LINEMAX = 2048;  // size of the logical line buffer

extern char line[LINEMAX];
extern char* lp;
extern char filename[LINEMAX];
extern int CurrentLocalLine;
extern int CurrentGlobalLine;
extern int CompiledCurrentLine;
extern int maxlin;
extern int IncludeLevel;
extern bool IsRunning;
extern bool lijst;
extern CStringsList* lijstp;
extern FILE* FP_Input;

void DvioInit();
void OpenFile(const char* name, bool currentDirFirst);
void IncludeFile(const char* name, bool currentDirFirst);
void ReadBufLine(bool parse, bool splitByColon);
bool ReadLine(bool splitByColon);
// Block readers: 0 = block ended without a keyword, 1 = else, 2 = endif.
int ReadFile();
int SkipFile();
bool ReadFileToCStringsList(CStringsList*& list, const char* endKeyword);
