// Output, raw and export files. PROVISIONAL stubs until the emission work lands.
#include "io/output.h"

unsigned char WriteBuffer[DESTBUFLEN];  // bytes waiting for WriteDest
int WBLength = 0;                       // bytes in WriteBuffer
FILE* FP_Output = nullptr;              // current output file
FILE* FP_RAW = nullptr;                 // raw file (--raw)
FILE* FP_ExportFile = nullptr;          // export file (--exp, EXPORT)
aint destlen = 0;                       // bytes written to the current output file
aint size = -1;                         // required output length (SIZE), -1 when none

void WriteDest() { WBLength = 0; }
void OpenDest(int) {}
void NewDest(const char*, int) {}
void CloseDest() {}
void SeekDest(long, int) {}
void Close() {}
void WriteExp(const char*, aint) {}
bool SaveBinary(const char*, unsigned, unsigned) { return false; }
