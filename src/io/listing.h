// Listing file and the shared hexadecimal formatting routines.
#pragma once
#include <cstdio>
#include "driver/types.h"

extern FILE* FP_ListingFile;
extern int reglenwidth;
extern aint epadres;
extern bool listmacro;
extern bool donotlist;
extern const char hd[];

void OpenList();

namespace CodeGen {
void ListFile();
void ListFileSkip(char* text);
}  // namespace CodeGen

void PrintHEX32(char*& p, aint v);
void PrintHEX16(char*& p, aint v);
void PrintHEX8(char*& p, aint v);
void PrintHEXAlt(char*& p, aint v);
