// SNA snapshots of the emulated memory: the 48 KB variant for ZXSPECTRUM48,
// the 128 KB variant for every other model.
#include "hw/devices/zx/spectrum/sna.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/messages.h"
#include "hw/devices/zx/spectrum/device.h"
#include "hw/devices/zx/spectrum/preload.h"
#include "hw/devices/zx/spectrum/save_args.h"
#include "io/output_guard.h"
#include "io/reader.h"
#include "modes/directives.h"
#include "parser/lexer.h"
#include "parser/parser.h"

namespace {

// Turns the selected device's memory into a snapshot file: a 27-byte header of register values,
// then raw 16 KB pages. dirSAVESNA reads the operands whatever the pass, but calls SaveSNA_ZX only
// in pass 3 with a device selected. The model's name then picks the 48 KB or 128 KB layout.
// Setup48K must run before the pages are written, because it stores the start address in device
// memory; the 128 KB layout carries it in four bytes after the third page.
constexpr int SNA_HEADER = 27;
constexpr int PAGE_BYTES = 0x4000;
constexpr int BASIC_STACK = 0x3F2D;  // offset of the preloaded machine stack in page 3
constexpr int STACK_RETURN = 0x3F3D;  // where that stack's frame returns to

// Low byte first: 0x5C3A is stored as 3A 5C.
void PutWord(unsigned char* at, unsigned value) {
  at[0] = (unsigned char)(value & 0xFF);
  at[1] = (unsigned char)((value >> 8) & 0xFF);
}

// The register values of a 48 KB BASIC at rest; the program counter goes
// onto the stack because the format has no field for it.
void Setup48K(unsigned char* header, unsigned short start) {
  header[0] = 0x3F;             // I
  PutWord(header + 3, 0x369B);  // DE'
  header[7] = 0x44;             // F'
  PutWord(header + 9, 0x2D2B);  // HL
  PutWord(header + 11, 0x5CDC);  // DE
  PutWord(header + 13, 0x8000);  // BC
  PutWord(header + 17, 0xFF3C);  // IX
  header[21] = 0x54;            // F
  unsigned char* stackPage = Device->GetPage(3)->RAM;
  // Four matching bytes are taken as proof that the preloaded stack is still there. Start then
  // replaces the word 16 bytes above SP, at 0xFF3D when page 3 is in the top slot.
  if (!memcmp(stackPage + BASIC_STACK, BASin48SP, 4)) {
    PutWord(header + 23, 0xFF2D);
    PutWord(stackPage + STACK_RETURN, start);
    return;
  }
  Warning("[SAVESNA] RAM <0x4000-0x4001> will be overriden due to 48k snapshot imperfect format.", nullptr,
          EStatus::FromPass3);
  // Start replaces the first two bytes of page 1, in the device's own memory as well as in the
  // file.
  PutWord(header + 23, 0x4000);
  PutWord(Device->GetPage(1)->RAM, start);
}

bool WritePage(FILE* f, const CDevicePage* page, const char* fname) {
  if (fwrite(page->RAM, 1, PAGE_BYTES, f) == PAGE_BYTES) return true;
  Error(msg::WriteError, fname, EStatus::FromPass3OncePerLine);
  return false;
}

bool Write48K(FILE* f, const char* fname) {
  // Page 0 is left out, so a complete file has 27 + 3 * 16384 = 49179 bytes.
  for (int n = 1; n <= 3; ++n)
    if (!WritePage(f, Device->GetPage(n), fname)) return false;
  return true;
}

// Pages 5, 2 and the one in slot 3, the extension, then the rest of 0..7.
bool Write128K(FILE* f, const char* fname, unsigned short start) {
  const CDevicePage* top = Device->GetSlot(3)->Page;
  if (!WritePage(f, Device->GetPage(5), fname) || !WritePage(f, Device->GetPage(2), fname) ||
      !WritePage(f, top, fname))
    return false;
  unsigned char extension[4] = {(unsigned char)(start & 0xFF), (unsigned char)(start >> 8),
                                (unsigned char)(top->Number + 0x10), 0};
  if (fwrite(extension, 1, 4, f) != 4) {
    Error(msg::WriteError, fname, EStatus::FromPass3OncePerLine);
    return false;
  }
  // With page 7 on top this adds 0, 1, 3, 4 and 6. With page 2 or 5 on top, that page has already
  // gone out twice and six pages follow here.
  for (int n = 0; n < 8; ++n) {
    if (n == 2 || n == 5 || n == top->Number) continue;
    if (!WritePage(f, Device->GetPage(n), fname)) return false;
  }
  return true;
}

}  // namespace

bool SaveSNA_ZX(const char* fname, unsigned short start) {
  if (!DeviceID) {
    Error("[SAVESNA] Only for real device emulation mode.", nullptr, EStatus::FromPass2);
    return false;
  }
  CheckOutputPath(fname, OutputKind::Snapshot);
  FILE* f = fopen(fname, "wb");
  // The code below uses f untested, so it relies on a Fatal report not returning.
  if (!f) Error(msg::ErrorOpeningFileForWriting, fname, EStatus::Fatal, -4);
  // Registers that are not set below stay zero.
  unsigned char header[SNA_HEADER] = {};
  PutWord(header + 1, 0x2758);   // HL'
  PutWord(header + 15, 0x5C3A);  // IY
  header[25] = 1;                // interrupt mode
  header[26] = 7;                // border
  bool is48 = !strcmp(DeviceID, "ZXSPECTRUM48");
  if (is48) Setup48K(header, start);
  else PutWord(header + 23, 0x6000);
  bool ok = fwrite(header, 1, SNA_HEADER, f) == SNA_HEADER;
  if (!ok) Error(msg::WriteError, fname, EStatus::FromPass3OncePerLine);
  ok = ok && (is48 ? Write48K(f, fname) : Write128K(f, fname, start));
  if (ok && Device->PagesCount > 8) Warning("Only 128kb will be written to snapshot", fname, EStatus::FromPass2);
  // Buffered bytes may fail only at closing, so the result counts; testing ok avoids a second
  // report after an earlier failure.
  if (fclose(f) != 0 && ok) {
    Error(msg::WriteError, fname, EStatus::FromPass3OncePerLine);
    ok = false;
  }
  return ok;
}

// SAVESNA filename [, start]
void dirSAVESNA() {
  bool write = pass == 3 && DeviceID;
  if (pass == 3 && !DeviceID)
    Error("SAVESNA only allowed in real device emulation mode (See DEVICE)", nullptr, EStatus::FromPass2);
  std::unique_ptr<char[]> name(GetFileName(lp));
  unsigned short start;
  const SaveStartMessages messages = {"[SAVESNA] Syntax error. No parameters", "[SAVESNA] Syntax error",
                                      "[SAVESNA] Negative values are not allowed"};
  // The write test comes last so that operands are read and checked even when nothing is saved.
  if (!ReadSaveStart(messages, false, start) || !write) return;
  if (!SaveSNA_ZX(name.get(), start)) Error("[SAVESNA] Error writing file (Disk full?)", bp, EStatus::FromPass3OncePerLine);
}
