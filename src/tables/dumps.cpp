// Symbol dumps written after the passes: the label table of the listing, the
// label file of the Unreal Speccy emulator and the symbol file.
#include <cctype>
#include <cstdio>

#include "driver/errors.h"
#include "driver/messages.h"
#include "io/listing.h"
#include "io/output_guard.h"
#include "tables/labels.h"

namespace {

FILE* CreateDumpFile(const Filename& file, OutputKind kind) {
  CheckOutputPath(file.c_str(), kind);
  FILE* f = fopen(file.c_str(), "w");
  if (!f) Error(msg::ErrorOpeningFile, file.c_str(), EStatus::Fatal, -4);
  return f;
}

// Closes a dump; lines that could not be written are a write error.
void FinishDumpFile(FILE* f, const Filename& file) {
  const bool written = !ferror(f);
  if (fclose(f) != 0 || !written) Error(msg::WriteError, file.c_str(), EStatus::Fatal, -4);
}

bool IsDefined(const CLabelTableEntry& e) { return e.name && e.isUndefined != -1; }

}  // namespace

// Written with the C library: the C++ streams would bring their locale set-up
// into the program, which costs every run its start-up time.
void CLabelTable::Dump(FILE* out) const {
  fputs("\nValue    Label\n------ - -----------------------------------------------------------\n", out);
  for (int i = 1; i < nextLocation; ++i) {
    const CLabelTableEntry& e = entries[i];
    if (!IsDefined(e)) continue;
    char digits[16];
    char* p = digits;
    PrintHEXAlt(p, e.value);
    *p = 0;
    fprintf(out, "0x%s%s%s\n", digits, e.used <= 0 ? " X " : "\t ", e.name);
  }
}

// Addresses are shown as page:offset of the default 128K layout (pages 5, 2
// and 0 at 4000h, 8000h and C000h), whatever the device maps.
void CLabelTable::DumpForUnreal(const Filename& file) const {
  FILE* f = CreateDumpFile(file, OutputKind::LabelList);
  for (int i = 1; i < nextLocation; ++i) {
    const CLabelTableEntry& e = entries[i];
    if (!IsDefined(e)) continue;
    uint32_t value = (uint32_t)e.value;
    const char* prefix = value < 0x4000 ? "" : value < 0x8000 ? "05" : value < 0xC000 ? "02" : "00";
    uint32_t base = value < 0x4000 ? 0 : value < 0x8000 ? 0x4000 : value < 0xC000 ? 0x8000 : 0xC000;
    char digits[16];
    char* p = digits;
    PrintHEXAlt(p, (aint)(value - base));
    *p = 0;
    fprintf(f, "%s:%s %s\n", prefix, digits, e.name);
  }
  FinishDumpFile(f, file);
}

void CLabelTable::DumpSymbols(const Filename& file) const {
  FILE* f = CreateDumpFile(file, OutputKind::Symbols);
  for (int i = 1; i < nextLocation; ++i) {
    const CLabelTableEntry& e = entries[i];
    if (!e.name || !isalpha((unsigned char)e.name[0])) continue;
    char digits[16];
    char* p = digits;
    PrintHEX32(p, e.value);
    *p = 0;
    fprintf(f, "%s: equ 0x%s\n", e.name, digits);
  }
  FinishDumpFile(f, file);
}
