// Output, raw and export files.
#pragma once
#include <cstdio>
#include "driver/types.h"

// Bytes gather in WriteBuffer until WriteDest flushes them to the open output and raw files.
constexpr int DESTBUFLEN = 8192;

extern unsigned char WriteBuffer[DESTBUFLEN];
extern int WBLength;
extern FILE* FP_Output;
extern FILE* FP_RAW;
extern FILE* FP_ExportFile;
extern aint destlen;
extern aint size;

void WriteDest();
void OpenDest(int mode = 0);
void NewDest(const char* name, int mode = 0);
void CloseDest();
void SeekDest(long offset, int whence);
void Close();
void WriteExp(const char* name, aint value);
// Zero length, or one passing FFFFh, saves up to FFFFh: start C000h gives 4000h bytes.
bool SaveBinary(const char* path, unsigned start, unsigned length);
