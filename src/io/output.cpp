// Output, raw and export files: the output buffer reaches the disk here.
#include "io/output.h"

#include <cstring>

#include "codegen/codegen.h"
#include "driver/errors.h"
#include "driver/messages.h"
#include "driver/options.h"
#include "hw/devices/zx/spectrum/tap_blocks.h"
#include "io/listing.h"
#include "io/output_guard.h"

unsigned char WriteBuffer[DESTBUFLEN];  // bytes waiting for WriteDest, filled in pass 3
int WBLength = 0;                       // bytes in WriteBuffer
FILE* FP_Output = nullptr;              // current output file, opened by OUTPUT in pass 3
FILE* FP_RAW = nullptr;                 // raw file (--raw), open from pass 3 to the end
FILE* FP_ExportFile = nullptr;          // export file, opened by the first EXPORT of pass 3
aint destlen = 0;                       // bytes flushed since the output file was opened
aint size = -1;                         // required output length (SIZE), -1 when none; never reset

namespace {

// Writes the buffer to one file; a short write is fatal. The file is
// forgotten first, so that the fatal stop does not try to write to it again.
void WriteBufferTo(FILE*& file) {
  if (!file || fwrite(WriteBuffer, 1, (size_t)WBLength, file) == (size_t)WBLength) return;
  FILE* broken = file;
  file = nullptr;
  fclose(broken);
  WBLength = 0;
  Error(msg::WriteError, nullptr, EStatus::Fatal, -4);
}

// The buffer to the output and raw files.
void FlushBuffer() {
  destlen = WrapAdd(destlen, WBLength);
  WriteBufferTo(FP_Output);
  WriteBufferTo(FP_RAW);
  WBLength = 0;
}

// Appends zero bytes up to the required size; the fill passes through the
// buffer, so it reaches the raw file too, but it is no emitted byte and
// stays out of a tape block.
void PadToSize() {
  if ((uint32_t)destlen > (uint32_t)size) {
    Error("File exceeds 'size'", nullptr, EStatus::FromPass2);
    return;
  }
  for (uint32_t left = (uint32_t)size - (uint32_t)destlen; left;) {
    uint32_t run = left < (uint32_t)DESTBUFLEN ? left : (uint32_t)DESTBUFLEN;
    memset(WriteBuffer, 0, run);
    WBLength = (int)run;
    FlushBuffer();
    left -= run;
  }
}

// Closes and forgets a file; false when some of its bytes could not be
// written, at the close or before it.
bool CloseFile(FILE*& file) {
  if (!file) return true;
  FILE* closing = file;
  file = nullptr;
  const bool written = !ferror(closing);
  return fclose(closing) == 0 && written;
}

// Closes a written file: bytes lost on the way are a write error.
void CloseWritten(FILE*& file) {
  if (!CloseFile(file)) Error(msg::WriteError, nullptr, EStatus::Fatal, -4);
}

}  // namespace

void WriteDest() {
  if (!WBLength) return;
  TapOutCollect(WriteBuffer, WBLength);
  FlushBuffer();
}

void OpenDest(int mode) {
  destlen = 0;
  if (Options::NoDestinationFile) {
    // The driver's call at the start of pass 3: only OUTPUT creates an output file.
    Options::NoDestinationFile = false;
  } else {
    const char* name = Options::DestionationFName.c_str();
    CheckOutputPath(name, OutputKind::Output);
    if (mode != 0 && FileExists(name)) {
      FP_Output = fopen(name, "r+b");
      if (FP_Output && fseek(FP_Output, 0, mode == 1 ? SEEK_SET : SEEK_END) != 0)
        Error("File seek error (OUTPUT)", nullptr, EStatus::Fatal, 3);
    } else {
      FP_Output = fopen(name, "wb");
    }
    if (!FP_Output) Error(msg::ErrorOpeningFile, name, EStatus::Fatal, -4);
  }
  if (!FP_RAW && !Options::RAWFName.empty()) {
    CheckOutputPath(Options::RAWFName.c_str(), OutputKind::Raw);
    FP_RAW = fopen(Options::RAWFName.c_str(), "wb");
    if (!FP_RAW) Error(msg::ErrorOpeningFile, Options::RAWFName.c_str(), EStatus::Fatal, -4);
  }
}

void NewDest(const char* name, int mode) {
  CloseDest();
  Options::DestionationFName = name;
  OpenDest(mode);
}

void CloseDest() {
  // The buffer is flushed even without an output file: the raw file must
  // receive every byte, also those emitted while no OUTPUT was in force.
  WriteDest();
  if (!FP_Output) return;
  if (size != -1) PadToSize();
  CloseWritten(FP_Output);
}

void SeekDest(long offset, int whence) {
  WriteDest();
  if (FP_Output && fseek(FP_Output, offset, whence) != 0) Error("File seek error (FORG)", nullptr, EStatus::Fatal, 3);
}

void Close() {
  CloseDest();
  CloseWritten(FP_ExportFile);
  CloseWritten(FP_RAW);
  CloseWritten(FP_ListingFile);
}

void WriteExp(const char* name, aint value) {
  if (!FP_ExportFile) {
    CheckOutputPath(Options::ExportFName.c_str(), OutputKind::Export);
    FP_ExportFile = fopen(Options::ExportFName.c_str(), "w");
    if (!FP_ExportFile) Error(msg::ErrorOpeningFile, Options::ExportFName.c_str(), EStatus::Fatal, 4);
  }
  int n = snprintf(ErrorLine, sizeof ErrorLine, "%s: EQU 0x", name);
  char* p = ErrorLine + (n < 0 ? 0 : n >= (int)sizeof ErrorLine - 10 ? (int)sizeof ErrorLine - 10 : n);
  PrintHEX32(p, value);
  *p++ = '\n';
  *p = 0;
  fputs(ErrorLine, FP_ExportFile);
}

bool SaveBinary(const char* path, unsigned start, unsigned length) {
  CheckOutputPath(path, OutputKind::MemoryImage);
  FILE* file = fopen(path, "wb");
  if (!file) Error(msg::ErrorOpeningFile, path, EStatus::Fatal, 4);
  if (start <= 0xFFFF && ((uint64_t)start + length > 0xFFFF || !length)) length = 0x10000 - start;
  bool written = CodeGen::SaveRAMToFile(file, start, length) != 0;
  // A failed close loses buffered bytes just as a failed write does.
  if (fclose(file) != 0) written = false;
  return written;
}
