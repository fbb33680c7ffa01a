// TAP tapes of the emulated memory: a BASIC line that loads a machine-code
// loader at 5E00h, which then loads the screen, the extra pages and the main
// block and starts the program. Only memory that differs from zero goes on
// the tape, and 5B00h-5DFFh (system variables) never does.
#include "hw/devices/zx/spectrum/tap.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/messages.h"
#include "hw/devices/zx/spectrum/device.h"
#include "hw/devices/zx/spectrum/preload.h"
#include "hw/devices/zx/spectrum/save_args.h"
#include "hw/devices/zx/spectrum/tap_blocks.h"
#include "hw/devices/zx/spectrum/tap_loaders.h"
#include "io/output_guard.h"
#include "io/reader.h"
#include "modes/directives.h"
#include "parser/lexer.h"
#include "parser/parser.h"
#include "tables/labels.h"

unsigned char parity = 0;  // running checksum of the block being written

namespace {

constexpr int LOADER_ADDRESS = 0x5E00;
constexpr unsigned char LOADER_NAME[TAPE_NAME_LENGTH + 1] = "Loader    ";  // of every header
constexpr int SCREEN_BYTES = 6912;  // bitmap and attributes
constexpr int PAGE_BYTES = 0x4000;
constexpr int PAGE_ENTRY = 5;        // page, address (2), length (2)

void writebyte(unsigned char c, FILE* f) {
  fputc(c, f);
  parity ^= c;
}

void writeword(unsigned w, FILE* f) {
  writebyte((unsigned char)(w & 0xFF), f);
  writebyte((unsigned char)((w >> 8) & 0xFF), f);
}

// Five ASCII digits, leading zeros included.
void writenumber(unsigned value, FILE* f) {
  for (unsigned divisor = 10000; divisor; divisor /= 10) writebyte((unsigned char)('0' + value / divisor % 10), f);
}

// A data block, after a code header when withHeader is set.
void writecode(const unsigned char* data, unsigned length, unsigned address, bool withHeader, FILE* f) {
  if (withHeader) WriteHeaderBlock(3, LOADER_NAME, length, address, 0, f);
  WriteDataBlock(0xFF, data, length, f);
}

// 10 CLEAR VAL "24063": CLS: LOAD "" CODE: RANDOMIZE USR VAL "24064"
void WriteBasicLoader(FILE* f) {
  WriteHeaderBlock(0, LOADER_NAME, 32, 10, 32, f);
  writeword(34, f);
  parity = 0;
  writebyte(0xFF, f);
  static const unsigned char lineStart[] = {0x00, 0x0A, 0x1C, 0x00, 0xFD, 0xB0, 0x22};
  static const unsigned char middle[] = {0x22, 0x3A, 0xFB, 0x3A, 0xEF, 0x22, 0x22, 0xAF, 0x3A, 0xF9, 0xC0, 0xB0, 0x22};
  static const unsigned char lineEnd[] = {0x22, 0x0D};
  for (unsigned char c : lineStart) writebyte(c, f);
  writenumber(LOADER_ADDRESS - 1, f);
  for (unsigned char c : middle) writebyte(c, f);
  writenumber(LOADER_ADDRESS, f);
  for (unsigned char c : lineEnd) writebyte(c, f);
  writebyte(parity, f);
}

unsigned char* SlotPage(int slot) { return Device->GetSlot(slot)->Page->RAM; }

bool has_screen_changes() {
  const unsigned char* screen = SlotPage(1);
  for (int i = 0; i < 6144; ++i)
    if (screen[i]) return true;
  for (int i = 6144; i < SCREEN_BYTES; ++i)
    if (screen[i] != 0x38) return true;
  return false;
}

void detect_vars_changes() {
  const unsigned char* vars = SlotPage(1) + 0x1C00;
  if (memcmp(vars, BASin48Vars, BASin48Vars_size) && memcmp(vars, ZXSysVars, ZXSysVars_size))
    Warning("[SAVETAP] Tape file will not contains data from 0x5B00 to 0x5E00", nullptr, EStatus::FromPass3);
}

void remove_basic_sp(unsigned char* area) {
  if (!memcmp(area, BASin48SP, BASin48SP_size)) memset(area, 0, BASin48SP_size);
}

// Length without the trailing zero bytes.
unsigned remove_unused_space(const unsigned char* data, unsigned length) {
  while (length && !data[length - 1]) --length;
  return length;
}

// Index of the first non-zero byte, or the length when all are zero.
unsigned detect_ram_start(const unsigned char* data, unsigned length) {
  unsigned i = 0;
  while (i < length && !data[i]) ++i;
  return i;
}

// 5E00h up to the end of the slots given: the rest of slot 1, then whole pages.
std::vector<unsigned char> CopyMainArea(int lastSlot) {
  std::vector<unsigned char> buffer(SlotPage(1) + 0x1E00, SlotPage(1) + PAGE_BYTES);
  for (int slot = 2; slot <= lastSlot; ++slot) buffer.insert(buffer.end(), SlotPage(slot), SlotPage(slot) + PAGE_BYTES);
  return buffer;
}

struct Block {
  unsigned address;
  unsigned start;   // index into the buffer
  unsigned length;
};

// The main block without its leading and trailing zero bytes.
Block TrimMainArea(const std::vector<unsigned char>& buffer) {
  unsigned length = remove_unused_space(buffer.data(), (unsigned)buffer.size());
  unsigned lead = detect_ram_start(buffer.data(), length);
  return {LOADER_ADDRESS + lead, lead, length - lead};
}

void PutWord(unsigned char* at, unsigned value) {
  at[0] = (unsigned char)(value & 0xFF);
  at[1] = (unsigned char)((value >> 8) & 0xFF);
}

void Save48K(FILE* f, unsigned short start) {
  std::vector<unsigned char> buffer = CopyMainArea(3);
  remove_basic_sp(buffer.data() + buffer.size() - BASin48SP_size);
  detect_vars_changes();
  Block main = TrimMainArea(buffer);
  unsigned char loader[SaveTAP_ZX_Spectrum_48K_size];
  memcpy(loader, SaveTAP_ZX_Spectrum_48K, sizeof loader);
  bool screen = has_screen_changes();
  loader[0x2D] = screen;
  PutWord(loader + 0x2E, start);
  PutWord(loader + 0x30, main.address);
  PutWord(loader + 0x32, main.length);
  writecode(loader, sizeof loader, LOADER_ADDRESS, true, f);
  if (screen) writecode(SlotPage(1), SCREEN_BYTES, 0x4000, false, f);
  writecode(buffer.data() + main.start, main.length, main.address, false, f);
}

struct PageEntry {
  int page;
  unsigned offset;
  unsigned length;
};

// Pages not shown in slots 1 and 2 that hold something, in ascending order.
std::vector<PageEntry> CollectPages() {
  std::vector<PageEntry> entries;
  for (int i = 0; i < Device->PagesCount; ++i) {
    CDevicePage* page = Device->GetPage(i);
    if (page == Device->GetSlot(1)->Page || page == Device->GetSlot(2)->Page) continue;
    unsigned end = remove_unused_space(page->RAM, PAGE_BYTES);
    if (!end) continue;
    unsigned first = detect_ram_start(page->RAM, end);
    entries.push_back({i, first, end - first});
  }
  return entries;
}

void Save128K(FILE* f, unsigned short start) {
  detect_vars_changes();
  std::vector<unsigned char> buffer = CopyMainArea(2);
  Block main = TrimMainArea(buffer);
  bool is128 = !strcmp(DeviceID, "ZXSPECTRUM128");
  const unsigned char* table = is128 ? SaveTAP_ZX_Spectrum_128K : SaveTAP_ZX_Spectrum_256K;
  const unsigned size = is128 ? SaveTAP_ZX_Spectrum_128K_size : SaveTAP_ZX_Spectrum_256K_size;
  std::vector<PageEntry> pages = CollectPages();
  // Room for all pages but the two of slots 1 and 2; when both slots show
  // the same page, one entry more can be needed and the table grows.
  size_t room = (size_t)(Device->PagesCount - 2);
  if (pages.size() > room) room = pages.size();
  std::vector<unsigned char> loader(table, table + size);
  loader.resize(size + room * PAGE_ENTRY, 0);
  PutWord(&loader[size - 8], start);
  PutWord(&loader[size - 6], main.address);
  PutWord(&loader[size - 4], main.length);
  loader[size - 2] = (unsigned char)Device->GetSlot(3)->Page->Number;
  unsigned char* entry = &loader[size];
  for (const PageEntry& p : pages) {
    entry[0] = (unsigned char)p.page;
    PutWord(entry + 1, 0xC000 + p.offset);
    PutWord(entry + 3, p.length);
    entry += PAGE_ENTRY;
  }
  loader[size - 1] = (unsigned char)pages.size();
  bool screen = has_screen_changes();
  loader[size - 9] = screen;
  writecode(loader.data(), (unsigned)loader.size(), LOADER_ADDRESS, true, f);
  if (screen) writecode(SlotPage(1), SCREEN_BYTES, 0x4000, false, f);
  for (const PageEntry& p : pages) writecode(Device->GetPage(p.page)->RAM + p.offset, p.length, 0xC000 + p.offset, false, f);
  writecode(buffer.data() + main.start, main.length, main.address, false, f);
}

}  // namespace

FILE* OpenTapeFile(const char* name, bool append) {
  CheckOutputPath(name, OutputKind::Tape);
  return fopen(name, append ? "ab" : "wb");
}

bool CloseTapeFile(FILE* f) {
  // The blocks go through the stream's buffer: a failed write shows in its
  // error flag or, for the last buffer, when the file is closed.
  bool ok = !ferror(f);
  if (fclose(f) != 0) ok = false;
  return ok;
}

void WriteHeaderBlock(unsigned char type, const unsigned char* name, unsigned length, unsigned param1, unsigned param2,
                      FILE* f) {
  writeword(19, f);
  parity = 0;
  writebyte(0x00, f);
  writebyte(type, f);
  for (int i = 0; i < TAPE_NAME_LENGTH; ++i) writebyte(name[i], f);
  writeword(length, f);
  writeword(param1, f);
  writeword(param2, f);
  writebyte(parity, f);
}

void WriteDataBlock(unsigned char flag, const unsigned char* data, unsigned length, FILE* f) {
  writeword(length + 2, f);
  parity = 0;
  writebyte(flag, f);
  for (unsigned i = 0; i < length; ++i) writebyte(data[i], f);
  writebyte(parity, f);
}

bool SaveTAP_ZX(const char* fname, unsigned short start) {
  FILE* f = OpenTapeFile(fname, false);
  if (!f) Error(msg::ErrorOpeningFileForWriting, fname, EStatus::Fatal, -4);
  WriteBasicLoader(f);
  if (!strcmp(DeviceID, "ZXSPECTRUM48")) Save48K(f, start);
  else Save128K(f, start);
  bool ok = CloseTapeFile(f);
  if (!ok) Error(msg::WriteError, fname, EStatus::FromPass3OncePerLine);
  return ok;
}

// SAVETAP filename [, start]
// SAVETAP filename, type, ...  (one block appended, see tap_blocks.cpp)
void dirSAVETAP() {
  bool write = pass == 3 && DeviceID;
  if (pass == 3 && !DeviceID)
    Error("SAVETAP only allowed in real device emulation mode (See DEVICE)", nullptr, EStatus::FromPass2);
  std::unique_ptr<char[]> name(GetFileName(lp));
  if (IsTypedSaveTap(lp)) return SaveTapBlock(name.get(), write);
  const bool loneType = IsLoneTapeType(lp);
  IsLabelNotFound = 0;
  unsigned short start;
  const SaveStartMessages messages = {msg::SaveTapNoParameters, msg::SaveTapSyntaxError, msg::SaveTapNegativeValue};
  if (!ReadSaveStart(messages, true, start)) return;
  // More operands after the start make a typed block whose type is missing;
  // the rest of the line goes with the report.
  if (comma(lp)) {
    Error("[SAVETAP] Tape block type expected", bp, EStatus::FromPass3);
    lp += strlen(lp);
    return;
  }
  // "SAVETAP file,CODE" where no label CODE exists is a typed block that
  // lacks its operands: the tape is left alone.
  if (loneType && IsLabelNotFound) return Error(msg::SaveTapNoParameters, bp, EStatus::FromPass3);
  if (write) SaveTAP_ZX(name.get(), start);
}
