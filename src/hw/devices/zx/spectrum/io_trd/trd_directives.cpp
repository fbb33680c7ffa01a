// EMPTYTRD, SAVETRD and SAVEHOB write TR-DOS files in pass 3; INCTRD and
// INCHOB assemble the bytes of a file stored in an image or a Hobeta file.
#include <cstdio>
#include <cstring>
#include <memory>

#include "codegen/codegen.h"
#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/limits.h"
#include "driver/options.h"
#include "driver/safe_mode.h"
#include "hw/devices/zx/spectrum/device.h"
#include "hw/devices/zx/spectrum/io_trd/trd.h"
#include "io/output_guard.h"
#include "io/reader.h"
#include "modes/directives.h"
#include "parser/expression.h"
#include "parser/lexer.h"
#include "parser/parser.h"

namespace {

// Reports a directive's own error with the line from the directive on.
void Refuse(const char* text, EStatus status = EStatus::FromPass3) { Error(text, bp, status); }

// A value that must not be negative; false after a report.
bool ReadCount(aint& value, const char* syntax, const char* negative, EStatus syntaxStatus, EStatus negativeStatus) {
  if (!Parse::Expression(lp, value)) {
    Refuse(syntax, syntaxStatus);
    return false;
  }
  if (value < 0) {
    Refuse(negative, negativeStatus);
    return false;
  }
  return true;
}

// ", name" after the file name; nine blanks without a comma, false after a
// second comma.
bool ReadTrdosName(HobetaFilename& name, const char* twoCommas) {
  name.assign(9, ' ');
  if (!comma(lp)) return true;
  if (comma(lp)) {
    Refuse(twoCommas);
    return false;
  }
  name = GetHobetaFileName(lp);
  return true;
}

// The start operand after its comma; false after a report.
bool ReadStart(aint& start, const char* noParameters, const char* syntax) {
  if (!comma(lp) || comma(lp)) {
    Refuse(noParameters);
    return false;
  }
  if (Parse::Expression(lp, start)) return true;
  Refuse(syntax);
  return false;
}

// Operand checks shared by SAVETRD and SAVEHOB.
struct SaveMessages {
  const char* plainMode;
  const char* noParameters;
  const char* syntax;
  const char* negative;
};

// Image or Hobeta file, TR-DOS name, start; true when the operands so far are
// good, and write tells whether to act.
bool ReadSaveOperands(const SaveMessages& m, std::unique_ptr<char[]>& file, HobetaFilename& name, aint& start,
                      bool& write) {
  write = pass == 3 && DeviceID;
  if (pass == 3 && !DeviceID) Error(m.plainMode, nullptr, EStatus::FromPass2);
  file.reset(GetFileName(lp));
  return ReadTrdosName(name, m.noParameters) && ReadStart(start, m.noParameters, m.syntax);
}

// ", length" when present (-1 when not); false after a report.
bool ReadOptionalLength(const SaveMessages& m, aint& length) {
  length = -1;
  if (!comma(lp)) return true;
  if (comma(lp)) {
    Refuse(m.noParameters);
    return false;
  }
  return ReadCount(length, m.syntax, m.negative, EStatus::FromPass3, EStatus::FromPass3);
}

// ", offset [, length]" of the include directives; the offset may be left
// empty between the commas. Absent values stay as preset.
bool ReadIncludeRange(aint& offset, aint& length, const char* syntax, const char* negative) {
  if (!comma(lp)) return true;
  char* afterComma = lp;
  SkipBlanks(afterComma);
  if (*afterComma != ',' &&
      !ReadCount(offset, syntax, negative, EStatus::FromPass3OncePerLine, EStatus::FromPass2))
    return false;
  if (!comma(lp)) return true;
  return ReadCount(length, syntax, negative, EStatus::FromPass3OncePerLine, EStatus::FromPass2);
}

FILE* OpenIncluded(const char* name, const char* failure) {
  char* path = GetPath(name, name[0] != '<');
  CheckFileAccess(path);
  FILE* f = *path ? fopen(path, "rb") : nullptr;
  if (f) NoteSourceFile(path, name[0] == '<' ? name + 1 : name);
  CountText(FILE_OPEN_COST);
  delete[] path;
  if (!f) Error(failure, name, EStatus::Fatal, 4);
  return f;
}

}  // namespace

// EMPTYTRD filename
void dirEMPTYTRD() {
  std::unique_ptr<char[]> name(GetFileName(lp));
  if (pass != 3) return;
  if (!name[0]) return Refuse("[EMPTYTRD] Syntax error", EStatus::FromPass3OncePerLine);
  TRD_SaveEmpty(name.get());
}

// SAVETRD image, "name.type", start [, length [, autostart]]
void dirSAVETRD() {
  const SaveMessages m = {"SAVETRD only allowed in real device emulation mode (See DEVICE)",
                          "[SAVETRD] Syntax error. No parameters", "[SAVETRD] Syntax error",
                          "[SAVETRD] Negative values are not allowed"};
  std::unique_ptr<char[]> image;
  HobetaFilename name;
  aint start, length, autostart = -1;
  bool write;
  if (!ReadSaveOperands(m, image, name, start, write)) return;
  if (start > 0xFFFF) return Refuse("[SAVETRD] Values more than 0FFFFh are not allowed");
  if (!ReadOptionalLength(m, length)) return;
  if (comma(lp) && !ReadCount(autostart, m.syntax, m.negative, EStatus::FromPass3, EStatus::FromPass3))
    return;
  if (write) TRD_AddFile(image.get(), name, start, length, autostart);
}

// SAVEHOB file, "name.type", start [, length]
void dirSAVEHOB() {
  const SaveMessages m = {"SAVEHOB only allowed in real device emulation mode (See DEVICE)",
                          "[SAVEHOB] Syntax error. No parameters", "[SAVEHOB] Syntax error",
                          "[SAVEHOB] Negative values are not allowed"};
  std::unique_ptr<char[]> file;
  HobetaFilename name;
  aint start, length;
  bool write;
  if (!ReadSaveOperands(m, file, name, start, write)) return;
  if (start < 0x4000) return Refuse("[SAVEHOB] Values less than 4000h are not allowed");
  if (start > 0xFFFF) return Refuse("[SAVEHOB] Values more than FFFFh are not allowed");
  if (!ReadOptionalLength(m, length) || !write) return;
  if (!SaveHobeta(file.get(), name, start, length))
    Refuse("[SAVEHOB] Error writing file (Disk full?)", EStatus::FromPass3OncePerLine);
}

// INCHOB file [, [offset] [, length]]: the data after the 17-byte header.
void dirINCHOB() {
  std::unique_ptr<char[]> name(GetFileName(lp));
  aint offset = 0, length = -1;
  if (!ReadIncludeRange(offset, length, "[INCHOB] Syntax error", "[INCHOB] Negative values are not allowed")) return;
  FILE* f = OpenIncluded(name.get(), "[INCHOB] Error opening file");
  unsigned char size[2];
  if (fseek(f, 11, SEEK_SET) != 0 || fread(size, 1, 2, f) != 2) {
    fclose(f);
    Error("[INCHOB] Hobeta file has wrong format", name.get(), EStatus::Fatal, 2);
  }
  fclose(f);
  if (length < 0) length = size[0] | (size[1] << 8);
  CodeGen::BinIncFile(name.get(), 17u + (unsigned)offset, (unsigned)length);
}

// INCTRD image, "name.type" [, [offset] [, length]]: offset 1 is the first byte.
void dirINCTRD() {
  std::unique_ptr<char[]> image(GetFileName(lp));
  HobetaFilename name;
  aint offset = 0, length = -1;
  if (!ReadTrdosName(name, "[INCTRD] Syntax error")) return;
  if (!ReadIncludeRange(offset, length, "[INCTRD] Syntax error", "[INCTRD] Negative values are not allowed")) return;
  const aint skipped = offset >= 1 ? offset - 1 : 0;
  FILE* f = OpenIncluded(image.get(), "[INCTRD] Error opening file");
  unsigned char entry[16];
  bool found = false;
  for (int i = 0; i < 128 && !found; ++i) {
    if (fread(entry, 1, sizeof entry, f) != sizeof entry) {
      fclose(f);
      return Error("[INCTRD] Read error", image.get(), EStatus::FromPass3OncePerLine);
    }
    found = !memcmp(entry, name.data(), name.size() < 16 ? name.size() : 16);
  }
  fclose(f);
  if (!found) return Error("[INCTRD] File not found in TRD image", name.c_str(), EStatus::FromPass3OncePerLine);
  if (length < 0) length = (entry[11] | (entry[12] << 8)) - skipped;
  // An explicit length of 0, or an offset at or past the file's end, includes nothing.
  if (length <= 0) return;
  unsigned position = entry[15] * 4096u + entry[14] * 256u + (unsigned)skipped;
  CodeGen::BinIncFile(image.get(), position, (unsigned)length);
}
