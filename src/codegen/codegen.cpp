// Code emission. PROVISIONAL: counts addresses only; output and device memory
// come with the emission work.
#include "codegen/codegen.h"

#include "driver/errors.h"
#include "driver/messages.h"
#include "io/listing.h"
#include "io/reader.h"

aint CurAddress = 0;        // value of '$'
int PseudoORG = 0;          // a displacement block is open
aint adrdisp = 0;           // physical address while PseudoORG is set
aint PreviousAddress = 0;   // where the latest emission on the line began
int EB[EB_MAX];             // values emitted on the current line
int nEB = 0;                // entries used in EB

namespace CodeGen {

void Init() {
  int width = 1;
  for (int limit = 9; width < 7 && maxlin > limit; limit = limit * 10 + 9) ++width;
  reglenwidth = width;
}

void Emit(int value) {
  if (nEB < EB_MAX) EB[nEB++] = value;
  if (PseudoORG) ++adrdisp;
  ++CurAddress;
}

void EmitByte(int value) {
  PreviousAddress = CurAddress;
  Emit(value);
}

void EmitWord(int value) {
  PreviousAddress = CurAddress;
  Emit(value % 256);
  Emit(value / 256);
}

void EmitBytes(int* list) {
  PreviousAddress = CurAddress;
  if (*list == -1) {
    Error(msg::IllegalInstruction, line, EStatus::FromPass3OncePerLine);
    *lp = 0;
    return;
  }
  for (; *list != -1; ++list) Emit(*list);
}

void EmitWords(int* list) {
  PreviousAddress = CurAddress;
  for (; *list != -1; ++list) {
    Emit(*list % 256);
    Emit(*list / 256);
  }
}

void EmitBlock(aint, unsigned, bool) {}
void BinIncFile(const char*, unsigned, unsigned) {}
void CheckPage() {}
int SaveRAMToFile(FILE*, unsigned, unsigned) { return 0; }
void* SaveRAMToBuffer(void*, unsigned, unsigned) { return nullptr; }
int MemGetByte(unsigned) { return 0; }
int MemGetWord(unsigned) { return 0; }

}  // namespace CodeGen
