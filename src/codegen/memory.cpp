// Reading device memory back: single bytes for expressions and scripts, and
// stretches copied out for the file writers.
#include <cstdio>
#include <cstring>

#include "codegen/codegen.h"
#include "driver/driver.h"
#include "driver/errors.h"
#include "hw/devices/zx/spectrum/device.h"

namespace CodeGen {

namespace {

// Walks the slots in index order over the range [start, start + length),
// handing each piece (page memory, byte count) to put; stops early when put
// fails. A range that reaches past the end of memory, and a length of 0,
// run to the end of memory. The walk never goes back to an earlier slot, so
// it relies on the slots being ordered by address, as every model has them.
template <typename Put>
bool WalkMemory(unsigned start, unsigned length, Put put) {
  uint64_t address = start;
  uint64_t left = length;
  if (address + left > 0xFFFF) left = UINT64_MAX;
  else if (!left) left = 0x10000 - address;
  for (aint i = 0; i < Device->SlotsCount && left; ++i) {
    CDeviceSlot* slot = Device->GetSlot(i);
    uint64_t slotStart = (uint32_t)slot->Address;
    uint64_t slotEnd = slotStart + (uint32_t)slot->Size;
    if (address < slotStart || address >= slotEnd || !slot->Page) continue;
    uint64_t run = slotEnd - address < left ? slotEnd - address : left;
    if (!put(slot->Page->RAM + (address - slotStart), (size_t)run)) return false;
    left -= run;
    address += run;
  }
  return true;
}

}  // namespace

int SaveRAMToFile(FILE* file, unsigned start, unsigned length) {
  if (!DeviceID) return 0;
  return WalkMemory(start, length, [file](const unsigned char* from, size_t count) {
    return fwrite(from, 1, count, file) == count;
  });
}

void* SaveRAMToBuffer(void* dest, unsigned start, unsigned length) {
  if (!DeviceID) return nullptr;
  unsigned char* to = static_cast<unsigned char*>(dest);
  WalkMemory(start, length, [&to](const unsigned char* from, size_t count) {
    memcpy(to, from, count);
    to += count;
    return true;
  });
  return to;
}

int MemGetByte(unsigned address) {
  if (pass != 3 || !DeviceID) return 0;
  for (aint i = 0; i < Device->SlotsCount; ++i) {
    CDeviceSlot* slot = Device->GetSlot(i);
    unsigned slotStart = (unsigned)slot->Address;
    if (address < slotStart || address - slotStart >= (unsigned)slot->Size || !slot->Page) continue;
    return slot->Page->RAM[address - slotStart];
  }
  Warning("Error with MemGetByte!", nullptr, EStatus::FromPass2);
  ExitASM(1);
}

int MemGetWord(unsigned address) {
  if (pass != 3) return 0;
  return MemGetByte(address) + 256 * MemGetByte(address + 1);
}

}  // namespace CodeGen
