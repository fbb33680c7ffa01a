// Code emission and the address counters.
#pragma once
#include <cstdio>
#include "driver/types.h"

constexpr int EB_MAX = 65536;

extern aint CurAddress;       // value of '$' and of address labels
extern int PseudoORG;         // nonzero while a displacement block is open
extern aint adrdisp;          // physical address while PseudoORG is set
extern aint PreviousAddress;  // address of the latest emission on the line, -1 after listing
extern int EB[EB_MAX];        // values emitted on the current line, for the listing
extern int nEB;

namespace CodeGen {
void Init();
void Emit(int value);
void EmitByte(int value);
void EmitWord(int value);
void EmitBytes(int* list);  // the bytes up to the end mark -1
void EmitBytes(const int* list, int count);
void EmitWords(int* list);
void EmitBlock(aint value, unsigned length, bool keepMemory);
void BinIncFile(const char* fileName, unsigned offset, unsigned length);
void CheckPage();
int SaveRAMToFile(FILE* file, unsigned start, unsigned length);
void* SaveRAMToBuffer(void* dest, unsigned start, unsigned length);
int MemGetByte(unsigned address);
int MemGetWord(unsigned address);
}  // namespace CodeGen
