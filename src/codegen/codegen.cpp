// Code emission: the address counters, the per-line byte record of the
// listing, the output buffer and the store into device memory.
#include "codegen/codegen.h"

#include <cstdio>
#include <cstring>

#include "codegen/emit_step.h"
#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/limits.h"
#include "driver/messages.h"
#include "hw/devices/zx/spectrum/device.h"
#include "io/listing.h"
#include "io/output.h"
#include "io/reader.h"

aint CurAddress = 0;        // value of '$', reset to 0 at every pass start
int PseudoORG = 0;          // a displacement block is open, cleared at every pass start
aint adrdisp = 0;           // physical address while PseudoORG is set
aint PreviousAddress = 0;   // where the latest emission on the line began, -1 once listed
int EB[EB_MAX];             // values emitted on the current line, for the listing
int nEB = 0;                // entries used in EB, cleared at every line end

namespace CodeGen {

void AdvanceCounters(aint count) {
  if (PseudoORG) adrdisp = WrapAdd(adrdisp, count);
  CurAddress = WrapAdd(CurAddress, count);
}

bool BeyondMemory(aint& address) {
  // The address test looks at '$'; the physical address is tested as well,
  // because inside a displacement block it can pass the end of memory first
  // and there is no byte of any page left to store into.
  address = CurAddress;
  if (CurAddress > 0xFFFF) return true;
  address = adrdisp;
  return PseudoORG && (uint32_t)adrdisp > 0xFFFF;
}

void RamLimit(int exitStatus) {
  aint over;
  if (!BeyondMemory(over)) return;
  char text[64];
  snprintf(text, sizeof text, msg::RamLimitExceeded, (unsigned long)(uint32_t)over);
  Error(text, nullptr, EStatus::Fatal, exitStatus);
}

void StepByte(int value, int limitExitStatus, bool store) {
  CountEmitted(1);
  if (pass != 3) {
    if (DeviceID) RamLimit(2);
    AdvanceCounters(1);
    return;
  }
  WriteBuffer[WBLength++] = (unsigned char)value;
  if (WBLength >= DESTBUFLEN) WriteDest();
  if (!DeviceID) {
    AdvanceCounters(1);
    return;
  }
  RamLimit(limitExitStatus);
  if (store) *MemoryPointer = (unsigned char)value;
  ++MemoryPointer;
  AdvanceCounters(1);
  if (MemoryPointer - Page->RAM >= Page->Size) CheckPage();
}

void Init() {
  int width = 1;
  for (int limit = 9; width < 7 && maxlin > limit; limit = limit * 10 + 9) ++width;
  reglenwidth = width;
}

void Emit(int value) {
  // A line that emits more than the record holds keeps only the first values
  // in its listing entry; the bytes themselves are all emitted.
  if (nEB < EB_MAX) EB[nEB++] = value;
  StepByte(value, PseudoORG ? 1 : 2, true);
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

namespace {

// EmitBytes for an empty list: no handler accepted the line, and nothing
// more of it is parsed.
[[gnu::noinline]] void EmitNoBytes() {
  Error(msg::IllegalInstruction, line, EStatus::FromPass3OncePerLine);
  *lp = 0;
}

// EmitBytes a byte at a time, kept out of line so that the common case
// below stays a small function.
[[gnu::noinline]] void EmitEachByte(const int* list, int count) {
  for (int i = 0; i < count; ++i) Emit(list[i]);
}

// EmitBytes in pass 3 without a device: Emit's steps for each byte, in its
// order, with its tests of the pass and the device made once for the list.
[[gnu::noinline]] void WriteEachByte(const int* list, int count) {
  for (int i = 0; i < count; ++i) {
    if (nEB < EB_MAX) EB[nEB++] = list[i];
    CountEmitted(1);
    WriteBuffer[WBLength++] = (unsigned char)list[i];
    if (WBLength >= DESTBUFLEN) WriteDest();
    AdvanceCounters(1);
  }
}

}  // namespace

void EmitBytes(int* list) {
  int count = 0;
  while (list[count] != -1) ++count;
  EmitBytes(list, count);
}

void EmitBytes(const int* list, int count) {
  PreviousAddress = CurAddress;
  if (!count) return EmitNoBytes();
  if (pass == 3) return DeviceID ? EmitEachByte(list, count) : WriteEachByte(list, count);
  if (DeviceID) return EmitEachByte(list, count);
  // Only the counters move (and the listing record fills): all at once.
  for (int i = 0; i < count && nEB < EB_MAX; ++i) EB[nEB++] = list[i];
  CountEmitted((uint32_t)count);
  AdvanceCounters(count);
}

void EmitWords(int* list) {
  PreviousAddress = CurAddress;
  for (; *list != -1; ++list) {
    Emit(*list % 256);
    Emit(*list / 256);
  }
}

namespace {

// A fill without a device: the counters move at once and in pass 3 the
// output buffer is filled in whole runs. Only the filling is work that the
// bound on emitted bytes counts, and it counts before the first byte.
void FillPlain(unsigned char byte, unsigned length) {
  if (pass == 3) {
    CountEmitted(length);
    for (unsigned left = length; left;) {
      unsigned run = (unsigned)(DESTBUFLEN - WBLength);
      if (run > left) run = left;
      memset(WriteBuffer + WBLength, byte, run);
      WBLength += (int)run;
      left -= run;
      if (WBLength >= DESTBUFLEN) WriteDest();
    }
  }
  AdvanceCounters((aint)length);
}

}  // namespace

void EmitBlock(aint value, unsigned length, bool keepMemory) {
  PreviousAddress = CurAddress;
  if (!length) return;
  if (nEB < EB_MAX) EB[nEB++] = value;
  if (!DeviceID) return FillPlain((unsigned char)value, length);
  // With a device the limit test ends the loop after at most 64 KB.
  for (unsigned i = 0; i < length; ++i) StepByte(value, 2, !keepMemory);
}

void CheckPage() {
  if (!DeviceID) return;
  uint32_t address = (uint32_t)(PseudoORG ? adrdisp : CurAddress);
  for (aint i = 0; i < Device->SlotsCount; ++i) {
    CDeviceSlot* slot = Device->GetSlot(i);
    uint32_t start = (uint32_t)slot->Address;
    uint32_t end = start + (uint32_t)slot->Size;
    // Just past the last byte of memory still belongs to the last slot, so
    // that the pointer may rest there until the limit test refuses a store.
    bool inside = address >= start && (address <= 0xFFFF ? address < end : address <= end);
    if (!inside || !slot->Page) continue;
    Page = slot->Page;
    MemoryPointer = Page->RAM + (address - start);
    return;
  }
  Error("Error in CheckPage(). Please, contact with the author of this program.", nullptr, EStatus::Fatal, 1);
}

}  // namespace CodeGen
