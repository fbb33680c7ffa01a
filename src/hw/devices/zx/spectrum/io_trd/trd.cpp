// TR-DOS disk images and Hobeta files: an empty image, adding a file of
// device memory to an image, and writing a Hobeta file.
#include "hw/devices/zx/spectrum/io_trd/trd.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "codegen/codegen.h"
#include "driver/errors.h"
#include "driver/messages.h"
#include "hw/devices/zx/spectrum/device.h"
#include "io/output_guard.h"
#include "parser/lexer.h"
#include "parser/parser.h"

namespace {

constexpr int SECTOR = 256;
constexpr int SECTORS_PER_TRACK = 16;
constexpr int TRACK = SECTOR * SECTORS_PER_TRACK;
// This is TRD_IMAGE_SIZE divided by SECTOR. The two must stay in step, or the space check in
// TRD_AddFile would no longer keep writes inside the image buffer.
constexpr int TOTAL_SECTORS = 2560;
constexpr int CATALOGUE_ENTRIES = 128;
constexpr int ENTRY = 16;
constexpr int DATA_LOCATION = 1 * SECTORS_PER_TRACK;  // sector 0 of track 1
// Rounds up to 255 sectors, so the sector count still fits its single byte in a catalogue entry.
constexpr int MAX_FILE_SPACE = 0xFEFF;

// Fields of the system sector (image offsets).
constexpr int SYS = 0x800;
constexpr int SYS_FREE_SECTOR = SYS + 0xE1;
constexpr int SYS_FREE_TRACK = SYS + 0xE2;
constexpr int SYS_DISK_TYPE = SYS + 0xE3;
constexpr int SYS_FILES = SYS + 0xE4;
constexpr int SYS_FREE_COUNT = SYS + 0xE5;
constexpr int SYS_TRDOS_ID = SYS + 0xE7;
constexpr int SYS_DELETED = SYS + 0xF4;
constexpr int SYS_LABEL = SYS + 0xF5;

void PutWord(unsigned char* at, unsigned value) {
  at[0] = (unsigned char)(value & 0xFF);
  at[1] = (unsigned char)((value >> 8) & 0xFF);
}

// Sectors are numbered straight through from track 0, and all three fields are derived from that
// one number: 37 is stored as sector 5 of track 2, with 2560 - 37 = 2523 sectors free.
void SetFreePosition(unsigned char* image, int absolute) {
  image[SYS_FREE_SECTOR] = (unsigned char)(absolute % SECTORS_PER_TRACK);
  image[SYS_FREE_TRACK] = (unsigned char)(absolute / SECTORS_PER_TRACK);
  PutWord(image + SYS_FREE_COUNT, (unsigned)(TOTAL_SECTORS - absolute) & 0xFFFF);
}

int FreePosition(const unsigned char* image) {
  return image[SYS_FREE_TRACK] * SECTORS_PER_TRACK + image[SYS_FREE_SECTOR];
}

// Recounts the files from the catalogue: deleted files at the end of the
// catalogue disappear together with their space.
void NormaliseCatalogue(unsigned char* image) {
  // The catalogue ends at the first entry whose first byte is 0. Deleted entries (first byte 0x01)
  // are then cleared from the end backwards, stopping at a live one; those in between stay and
  // keep their sectors.
  int n = 0;
  while (n < CATALOGUE_ENTRIES && image[n * ENTRY]) ++n;
  while (n > 0 && image[(n - 1) * ENTRY] == 0x01) image[--n * ENTRY] = 0;
  // Without entries there is no last file to measure from, so the free position returns to the
  // start of the data area.
  if (!n) {
    image[SYS_FILES] = 0;
    image[SYS_DELETED] = 0;
    SetFreePosition(image, DATA_LOCATION);
    return;
  }
  int deleted = 0;
  for (int i = 0; i < n; ++i) deleted += image[i * ENTRY] == 0x01;
  const unsigned char* last = image + (n - 1) * ENTRY;
  // Deleted entries in the middle count too, so this number is also the index of the next unused
  // entry, as TRD_AddFile uses it.
  image[SYS_FILES] = (unsigned char)n;
  image[SYS_DELETED] = (unsigned char)deleted;
  // Free space begins where the last entry's file ends: track 2, sector 3 and a length of 5
  // sectors give 2 * 16 + 3 + 5 = 40.
  SetFreePosition(image, last[15] * SECTORS_PER_TRACK + last[14] + last[13]);
}

// Marks the first live file of that name deleted; true when there was one.
bool DeleteFile(unsigned char* image, const HobetaFilename& name) {
  for (int i = 0; i < CATALOGUE_ENTRIES && image[i * ENTRY]; ++i) {
    unsigned char* entry = image + i * ENTRY;
    // Only as many bytes as the name holds are compared. With a one-character type, the start
    // field in bytes 9 and 10 plays no part in the match.
    if (entry[0] == 0x01 || memcmp(entry, name.data(), name.size())) continue;
    entry[0] = 0x01;
    return true;
  }
  return false;
}

// Name, type and start field as a catalogue entry or Hobeta header holds
// them: a three-character type reaches into the start field.
void PutName(unsigned char* at, const HobetaFilename& name, unsigned startField) {
  // The start field goes in first, so that the second and third type characters overwrite it and
  // not the reverse. The limit of 11 bytes below protects the length word at offset 11.
  PutWord(at + 9, startField);
  memcpy(at, name.data(), name.size() < 11 ? name.size() : 11);
}

bool ReadImage(const char* image, FILE* f, std::vector<unsigned char>& data) {
  data.assign(TRD_IMAGE_SIZE, 0);
  if (fread(data.data(), 1, TRD_IMAGE_SIZE, f) == TRD_IMAGE_SIZE && data[SYS] == 0 && data[SYS_DISK_TYPE] == 0x16 &&
      data[SYS_TRDOS_ID] == 0x10)
    return true;
  Error("Failed to read TRD image from (I/O error or invalid format)", image, EStatus::FromPass3OncePerLine);
  return false;
}

bool CheckAddArguments(aint& start, aint& length) {
  if (start > 0xFFFF) {
    Error("zx.trdimage_addfile: start address more than 0FFFFh are not allowed", bp, EStatus::FromPass3);
    return false;
  }
  if (length > 0x10000) {
    Error("zx.trdimage_addfile: length more than 10000h are not allowed", bp, EStatus::FromPass3);
    return false;
  }
  // The start is clamped first because an omitted length (negative) is measured from it and runs
  // to the end of the 64K: start C000h gives 4000h bytes.
  if (start < 0) start = 0;
  if (length < 0) length = 0x10000 - start;
  return true;
}

void CopyMemory(unsigned char* dest, aint start, aint length) {
  if (length > 0) CodeGen::SaveRAMToBuffer(dest, (unsigned)start, (unsigned)length);
}

}  // namespace

// The result has 9 to 11 characters: the name cut or padded to 8, then the type cut to 3, or one
// blank if there is none. "GAME.CODE" becomes "GAME", four blanks and "COD".
HobetaFilename GetHobetaFileName(char*& p) {
  std::unique_ptr<char[]> text(GetFileName(p));
  const char* dot = strchr(text.get(), '.');
  size_t nameLength = dot ? (size_t)(dot - text.get()) : strlen(text.get());
  HobetaFilename name(text.get(), nameLength < 8 ? nameLength : 8);
  name.resize(8, ' ');
  std::string type = dot ? std::string(dot + 1).substr(0, 3) : std::string();
  return name + (type.empty() ? std::string(" ") : type);
}

bool IsBasic(const HobetaFilename& name) { return name.size() == 9 && name[8] == 'B'; }

bool TRD_SaveEmpty(const char* file) {
  CheckOutputPath(file, OutputKind::DiskImage);
  FILE* f = fopen(file, "wb");
  if (!f) {
    Error(msg::ErrorOpeningFile, file, EStatus::FromPass3OncePerLine);
    return false;
  }
  std::vector<unsigned char> image(TRD_IMAGE_SIZE, 0);
  SetFreePosition(image.data(), DATA_LOCATION);
  // ReadImage checks this byte and the next one, so TRD_AddFile would refuse an image without
  // them.
  image[SYS_DISK_TYPE] = 0x16;
  image[SYS_TRDOS_ID] = 0x10;
  memset(&image[SYS_LABEL], ' ', 8);
  bool ok = fwrite(image.data(), 1, TRD_IMAGE_SIZE, f) == TRD_IMAGE_SIZE;
  // Buffered data may reach the disk only on closing, so a failed close counts as a failed write.
  if (fclose(f) != 0) ok = false;
  if (!ok) Error(msg::WriteError, file, EStatus::FromPass3OncePerLine);
  return ok;
}

bool TRD_AddFile(const char* image, const HobetaFilename& name, aint start, aint length, aint autostart) {
  if (!DeviceID) {
    Error("zx.trdimage_addfile: this function available only in real device emulation mode.", nullptr,
          EStatus::FromPass2);
    return false;
  }
  if (!CheckAddArguments(start, length)) return false;
  CheckOutputPath(image, OutputKind::DiskImage);
  FILE* f = fopen(image, "r+b");
  if (!f) Error(msg::ErrorOpeningFile, image, EStatus::Fatal, -4);
  std::vector<unsigned char> data;
  if (!ReadImage(image, f, data)) {
    fclose(f);
    return false;
  }
  unsigned char* disk = data.data();
  NormaliseCatalogue(disk);
  // A file of the same name is replaced. Its space is regained only if it was last in the
  // catalogue. All this happens in memory, so a refusal further down leaves the image file as it
  // was.
  if (DeleteFile(disk, name)) NormaliseCatalogue(disk);
  // An autostart line adds a 4-byte marker after the data, which can cost a sector: 253 bytes take
  // one sector, but 253 + 4 = 257 take two.
  const int space = length + (autostart > 0 ? 4 : 0);
  const int sectors = (space + SECTOR - 1) / SECTOR;
  const int first = FreePosition(disk);
  const int freeSectors = TOTAL_SECTORS - first;
  // The last test matters for an empty file, which needs 0 sectors and would otherwise pass on a
  // full disk.
  if (disk[SYS_FILES] >= CATALOGUE_ENTRIES || space > MAX_FILE_SPACE || sectors > freeSectors || first >= TOTAL_SECTORS) {
    Error("No space in TRD image", image, EStatus::FromPass3OncePerLine);
    fclose(f);
    return false;
  }
  unsigned char* entry = disk + disk[SYS_FILES] * ENTRY;
  PutName(entry, name, IsBasic(name) ? (unsigned)length : (unsigned)start);
  // The length leaves out the autostart marker, while the sector count includes it.
  PutWord(entry + 11, (unsigned)length);
  entry[13] = (unsigned char)sectors;
  // The file's position is copied from the free position, so this must come before SetFreePosition
  // moves that past the new file.
  entry[14] = disk[SYS_FREE_SECTOR];
  entry[15] = disk[SYS_FREE_TRACK];
  ++disk[SYS_FILES];
  SetFreePosition(disk, first + sectors);
  unsigned char* content = disk + first * SECTOR;
  CopyMemory(content, start, length);
  if (autostart > 0) {
    unsigned char marker[4] = {0x80, 0xAA, (unsigned char)(autostart & 0xFF), (unsigned char)((autostart >> 8) & 0xFF)};
    memcpy(content + length, marker, 4);
  }
  // Reading left the position at the end of what was read; the whole image is rewritten from
  // offset 0.
  bool ok = fseek(f, 0, SEEK_SET) == 0 && fwrite(disk, 1, TRD_IMAGE_SIZE, f) == TRD_IMAGE_SIZE;
  if (fclose(f) != 0) ok = false;
  if (!ok) Error("Failed to save TRD image", image, EStatus::FromPass3OncePerLine);
  return ok;
}

bool SaveHobeta(const char* file, const HobetaFilename& name, aint start, aint length) {
  CheckOutputPath(file, OutputKind::Hobeta);
  FILE* f = fopen(file, "wb");
  if (!f) {
    Error(msg::ErrorOpeningFile, file, EStatus::FromPass3OncePerLine);
    return false;
  }
  // Clamped before the length is settled: a length that is absent, zero or too long for the 64K
  // becomes 10000h - start, so 8000h with length 9000h saves 8000h bytes.
  if (start < 0) start = 0;
  // The sum is taken wide: a length near the top of the value range must not wrap.
  if ((int64_t)start + length > 0xFFFF || length <= 0) length = 0x10000 - start;
  std::vector<unsigned char> data(17 + (size_t)length, 0);
  PutName(data.data(), name, IsBasic(name) ? (unsigned)length : (unsigned)start);
  PutWord(&data[11], (unsigned)length);
  data[13] = 0;
  data[14] = (unsigned char)((length + 255) / 256);
  // The checksum covers the 15 header bytes before it, so those must all be set by now. A sum of
  // 100 gives 257 * 100 + 105 = 25805, stored as CDh, 64h.
  unsigned sum = 0;
  for (int i = 0; i < 15; ++i) sum += data[i];
  PutWord(&data[15], (257 * sum + 105) & 0xFFFF);
  CopyMemory(&data[17], start, length);
  bool ok = fwrite(data.data(), 1, data.size(), f) == data.size();
  if (fclose(f) != 0) ok = false;
  if (!ok) Error("Failed to save hobeta file", file, EStatus::FromPass3OncePerLine);
  return ok;
}
