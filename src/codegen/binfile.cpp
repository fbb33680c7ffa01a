// Inclusion of files of raw bytes (INCBIN and the Hobeta and disk-image
// readers).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "codegen/codegen.h"
#include "codegen/emit_step.h"
#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/limits.h"
#include "driver/messages.h"
#include "driver/options.h"
#include "driver/safe_mode.h"
#include "hw/devices/zx/spectrum/device.h"
#include "io/output.h"
#include "io/output_guard.h"

namespace CodeGen {

namespace {

constexpr unsigned NO_VALUE = 0xFFFFFFFFu;  // an offset or length the source left out

unsigned char ChunkBuffer[DESTBUFLEN];  // bytes of a counted inclusion on their way out

// Opens the file for reading and gives its size. Only regular files are
// read: a device file, a named pipe or a directory has no size and could be
// endless. The open does not block, so that a pipe without a writer is
// refused instead of waited for.
FILE* OpenBinary(const char* fileName, const char* shown, uint64_t& fileSize) {
  char* path = GetPath(fileName, fileName[0] != '<');
  CheckFileAccess(path);
  int fd = *path ? open(path, O_RDONLY | O_NONBLOCK) : -1;
  if (fd >= 0) NoteSourceFile(path, shown);
  CountText(FILE_OPEN_COST);
  delete[] path;
  FILE* file = fd >= 0 ? fdopen(fd, "rb") : nullptr;
  if (!file && fd >= 0) close(fd);
  if (!file) Error(msg::ErrorOpeningFile, shown, EStatus::Fatal, 4);
  struct stat st;
  if (fstat(fileno(file), &st) != 0 || !S_ISREG(st.st_mode)) Error(msg::ReadError, nullptr, EStatus::Fatal, 3);
  fileSize = (uint64_t)st.st_size;
  return file;
}

// Reads exactly count bytes; a short read is fatal.
void ReadExactly(FILE* file, unsigned char* to, size_t count) {
  if (fread(to, 1, count, file) == count) return;
  Error(ferror(file) ? msg::ReadError : msg::UnexpectedEndOfFile, nullptr, EStatus::Fatal, 3);
}

// Passes other than 3 only move the counters, byte by byte under a device
// so that the limit test stops at the end of memory.
void CountOnly(uint64_t count) {
  if (!DeviceID) return AdvanceCounters((aint)(uint32_t)count);
  CountEmitted(count);
  for (uint64_t i = 0; i < count; ++i) {
    RamLimit(2);
    AdvanceCounters(1);
  }
}

// Pass 3, a counted stretch: every byte goes the way of a single emitted byte.
void EmitCounted(FILE* file, uint64_t count) {
  while (count) {
    size_t run = count < DESTBUFLEN ? (size_t)count : DESTBUFLEN;
    ReadExactly(file, ChunkBuffer, run);
    for (size_t i = 0; i < run; ++i) StepByte(ChunkBuffer[i], 2, true);
    count -= run;
  }
}

void StoreChunkInDevice(int length) {
  for (int i = 0; i < length; ++i) {
    aint over;
    if (BeyondMemory(over)) Error(msg::RamLimitExceededBlock, nullptr, EStatus::Fatal, 2);
    *MemoryPointer++ = WriteBuffer[i];
    AdvanceCounters(1);
    if (MemoryPointer - Page->RAM >= Page->Size) CheckPage();
  }
}

// Pass 3, the rest of the file: read straight into the output buffer.
void EmitRest(FILE* file) {
  WriteDest();
  for (;;) {
    size_t got = fread(WriteBuffer, 1, DESTBUFLEN, file);
    if (ferror(file)) Error(msg::ReadError, nullptr, EStatus::Fatal, 3);
    CountEmitted((uint32_t)got);
    WBLength = (int)got;
    if (DeviceID) StoreChunkInDevice(WBLength);
    else AdvanceCounters((aint)got);
    WriteDest();
    if (got < DESTBUFLEN) return;
  }
}

}  // namespace

void BinIncFile(const char* fileName, unsigned offset, unsigned length) {
  const char* shown = fileName[0] == '<' ? fileName + 1 : fileName;
  uint64_t fileSize;
  FILE* file = OpenBinary(fileName, shown, fileSize);
  if (offset == NO_VALUE) offset = 0;
  if (offset > fileSize) Error("Offset beyond file length", nullptr, EStatus::Fatal, 3);
  if (offset && fseek(file, (long)offset, SEEK_SET) != 0) Error(msg::ReadError, nullptr, EStatus::Fatal, 3);
  uint64_t available = fileSize - offset;
  bool counted = length != 0 && length != NO_VALUE;
  if (counted && length > available) Error(msg::UnexpectedEndOfFile, nullptr, EStatus::Fatal, 3);
  if (pass != 3) CountOnly(counted ? length : available);
  else if (counted) EmitCounted(file, length);
  else EmitRest(file);
  fclose(file);
}

}  // namespace CodeGen
