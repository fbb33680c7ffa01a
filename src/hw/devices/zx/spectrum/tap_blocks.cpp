// Tapes built block by block. EMPTYTAP starts a tape file; the typed SAVETAP
// appends a standard header and a data block made from device memory (or a
// data block alone); TAPOUT ... TAPEND appends the bytes emitted between the
// two lines as one data block without header. Tape files are only touched in
// pass 3, in the order of the lines; the other passes read and check the
// operands, so that their errors are the same in every pass.
#include "hw/devices/zx/spectrum/tap_blocks.h"

#include <strings.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "codegen/codegen.h"
#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/messages.h"
#include "hw/devices/zx/spectrum/tap.h"
#include "io/output.h"
#include "io/reader.h"
#include "modes/directives.h"
#include "parser/expression.h"
#include "parser/lexer.h"
#include "parser/parser.h"

namespace {

constexpr aint MAX_BLOCK_DATA = 0xFFFD;      // the block length also counts the flag and the checksum
constexpr unsigned PARAMETER_NONE = 0x8000;  // no autostart line; parameter 2 of bytes and arrays

// One block to append: the header fields and where its data lies in memory.
struct TapeBlock {
  bool header = true;                         // a header block comes before the data
  unsigned char type = 0;                     // 0 program, 1 number array, 2 character array, 3 bytes
  unsigned char name[TAPE_NAME_LENGTH] = {};  // padded with blanks
  aint start = 0, length = 0;                 // the data in device memory
  unsigned param1 = 0, param2 = 0;            // the header's two parameters
  unsigned char flag = 0xFF;                  // flag byte of the data block
};

// Reports an operand error with the line from the directive on; the rest of
// the line goes with it. Always false.
bool Refuse(const char* text) {
  Error(text, bp, EStatus::FromPass3);
  lp += strlen(lp);
  return false;
}

// ", value" of an operand that must be there; false after a report.
bool NextValue(aint& value) {
  if (!comma(lp)) return Refuse(msg::SaveTapNoParameters);
  if (Parse::Expression(lp, value)) return true;
  return Refuse(msg::SaveTapSyntaxError);
}

// ", value" when present, a header parameter of 0..FFFFh; value keeps its
// default otherwise. False after a report.
bool OptionalWord(unsigned& value) {
  if (!comma(lp)) return true;
  aint v;
  if (!Parse::Expression(lp, v)) return Refuse(msg::SaveTapSyntaxError);
  if (v < 0) return Refuse(msg::SaveTapNegativeValue);
  if (v > 0xFFFF) return Refuse(msg::SaveTapValueOverFFFF);
  value = (unsigned)v;
  return true;
}

// A flag byte of 0..255 (the comma already read); false after a report.
bool ReadFlag(unsigned char& flag, const char* syntax, const char* range) {
  aint v;
  if (!Parse::Expression(lp, v)) return Refuse(syntax);
  if (v < 0 || v > 0xFF) return Refuse(range);
  flag = (unsigned char)v;
  return true;
}

// BASIC: [, autostart line [, program length without variables]]
bool ReadProgram(TapeBlock& b) {
  b.param1 = PARAMETER_NONE;
  b.param2 = (unsigned)b.length;
  return OptionalWord(b.param1) && OptionalWord(b.param2);
}

// CODE: [, load address [, parameter 2]]
bool ReadBytes(TapeBlock& b) {
  b.param1 = (unsigned)b.start;
  b.param2 = PARAMETER_NONE;
  return OptionalWord(b.param1) && OptionalWord(b.param2);
}

// NUMBERS and CHARS: [, letter]. The ROM keeps the array's name in the high
// byte of parameter 1: the letter's place in the alphabet (a = 1) plus base.
bool ReadArray(TapeBlock& b, unsigned base) {
  aint letter = 'a';
  if (comma(lp) && !Parse::Expression(lp, letter)) return Refuse(msg::SaveTapSyntaxError);
  if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  if (letter < 'a' || letter > 'z') return Refuse("[SAVETAP] Array name must be a letter");
  b.param1 = (base + (unsigned)(letter - 0x60)) << 8;
  b.param2 = PARAMETER_NONE;
  return true;
}

bool ReadNumberArray(TapeBlock& b) { return ReadArray(b, 0x80); }
bool ReadCharArray(TapeBlock& b) { return ReadArray(b, 0xC0); }

// HEADLESS: [, flag]
bool ReadHeadless(TapeBlock& b) {
  return !comma(lp) || ReadFlag(b.flag, msg::SaveTapSyntaxError, "[SAVETAP] Flag byte must be in range 0..255");
}

struct TapeTypeRow {
  const char* word;              // the type operand, in any letter case
  bool header;                   // a header block with a name comes first
  unsigned char type;            // the header's type byte
  bool (*readRest)(TapeBlock&);  // the operands after the length, with their defaults
};

constexpr TapeTypeRow TapeTypes[] = {
    {"basic", true, 0, ReadProgram},        // a BASIC program
    {"numbers", true, 1, ReadNumberArray},  // a number array
    {"chars", true, 2, ReadCharArray},      // a character array
    {"code", true, 3, ReadBytes},           // bytes
    {"headless", false, 0, ReadHeadless},   // a data block with any flag, no header
};

const TapeTypeRow* FindTapeType(const char* word) {
  if (!word) return nullptr;
  for (const TapeTypeRow& row : TapeTypes)
    if (!strcasecmp(word, row.word)) return &row;
  return nullptr;
}

// ", "name"" or ", 'name'": ten characters at most, padded with blanks; a
// longer name is cut. Escapes as in DB strings. False after a report.
bool ReadTapeName(unsigned char (&name)[TAPE_NAME_LENGTH]) {
  static constexpr char nameExpected[] = "[SAVETAP] Block name expected in quotes";  // no quote, or no closing one
  comma(lp);
  SkipBlanks(lp);
  const char quote = *lp;
  if (quote != '"' && quote != '\'') return Refuse(nameExpected);
  memset(name, ' ', sizeof name);
  char* p = lp + 1;
  for (size_t n = 0; *p && *p != quote;) {
    aint c;
    if (quote == '"')
      GetCharConstChar(p, c);
    else
      GetCharConstCharSingle(p, c);
    if (n < sizeof name) name[n++] = (unsigned char)c;
  }
  if (!*p) return Refuse(nameExpected);
  lp = p + 1;
  return true;
}

// The data must lie in memory and fit one block.
bool CheckRange(const TapeBlock& b) {
  if (b.start < 0 || b.length < 0) return Refuse(msg::SaveTapNegativeValue);
  if (b.start > 0xFFFF) return Refuse(msg::SaveTapValueOverFFFF);
  if (!b.length) return Refuse("[SAVETAP] Block length must not be 0");
  if ((int64_t)b.start + b.length > 0x10000) return Refuse("[SAVETAP] Block reaches beyond FFFFh");
  if (b.length > MAX_BLOCK_DATA) return Refuse("[SAVETAP] Block longer than 65533 bytes");
  return true;
}

// type, ["name",] start, length [, ...]; false after a report.
bool ReadTapeBlock(TapeBlock& b) {
  comma(lp);
  const TapeTypeRow* row = FindTapeType(GetID(lp));
  if (!row) return Refuse("[SAVETAP] Unknown tape block type");
  b.header = row->header;
  b.type = row->type;
  if (b.header && !ReadTapeName(b.name)) return false;
  return NextValue(b.start) && NextValue(b.length) && CheckRange(b) && row->readRest(b);
}

void AppendTapeBlock(const char* file, const TapeBlock& b) {
  std::vector<unsigned char> data((size_t)b.length);
  CodeGen::SaveRAMToBuffer(data.data(), (unsigned)b.start, (unsigned)b.length);
  FILE* f = OpenTapeFile(file, true);
  if (!f) return Error("[SAVETAP] Error opening file for writing", file, EStatus::FromPass3OncePerLine);
  if (b.header) WriteHeaderBlock(b.type, b.name, (unsigned)b.length, b.param1, b.param2, f);
  WriteDataBlock(b.flag, data.data(), (unsigned)b.length, f);
  if (!CloseTapeFile(f)) Error("[SAVETAP] Error writing file (Disk full?)", file, EStatus::FromPass3OncePerLine);
}

// The block of the TAPOUT that is open. Everything is reset at the end of
// every pass; only pass 3 collects bytes.
bool TapOutOpen = false;                 // between TAPOUT and TAPEND
bool TapOutUsable = false;               // its operands were good: TAPEND appends the block
std::string TapOutFile;                  // the tape it goes to
unsigned char TapOutFlag = 0xFF;         // its flag byte
std::string TapOutSourceName;            // source file of the TAPOUT, for the report of a block never closed
int TapOutSourceLine = 0;                // and its line there
uint64_t TapOutEmitted = 0;              // bytes emitted since TAPOUT
std::vector<unsigned char> TapOutBytes;  // the first of them, as many as a block holds

void ResetTapOut() {
  TapOutOpen = TapOutUsable = false;
  TapOutFile.clear();
  TapOutEmitted = 0;
  TapOutBytes = std::vector<unsigned char>();  // releases the memory too
}

// The operands of TAPOUT after its file name; false after a report.
bool ReadTapOutFlag(const char* name) {
  TapOutFlag = 0xFF;
  if (!*name) return Refuse("[TAPOUT] Syntax error. No parameters");
  return !comma(lp) || ReadFlag(TapOutFlag, "[TAPOUT] Syntax error", "[TAPOUT] Flag byte must be in range 0..255");
}

void AppendTapOut() {
  const char* file = TapOutFile.c_str();
  if (TapOutEmitted > (uint64_t)MAX_BLOCK_DATA)
    return Error("[TAPEND] Block longer than 65533 bytes", nullptr, EStatus::FromPass3OncePerLine);
  FILE* f = OpenTapeFile(file, true);
  if (!f) return Error("[TAPEND] Error opening file for writing", file, EStatus::FromPass3OncePerLine);
  WriteDataBlock(TapOutFlag, TapOutBytes.data(), (unsigned)TapOutBytes.size(), f);
  if (!CloseTapeFile(f)) Error("[TAPEND] Error writing file (Disk full?)", file, EStatus::FromPass3OncePerLine);
}

}  // namespace

bool IsTypedSaveTap(const char* text) {
  char* p = const_cast<char*>(text);  // only read
  if (!comma(p)) return false;
  const char* word = GetID(p);
  return word && *word && comma(p);
}

bool IsLoneTapeType(const char* text) {
  char* p = const_cast<char*>(text);  // only read
  if (!comma(p)) return false;
  const char* word = GetID(p);
  if (!word || !FindTapeType(word)) return false;
  SkipBlanks(p);
  return !*p;
}

void SaveTapBlock(const char* file, bool write) {
  // An operand that drew an error of its own (a label not found, an unknown
  // escape in the name) leaves the tape alone too, and so does text left
  // after the operands, which the line parser reports.
  const int errorsBefore = ErrorCount;
  TapeBlock block;
  if (!ReadTapeBlock(block)) return;
  if (write && SkipBlanks() && ErrorCount == errorsBefore) AppendTapeBlock(file, block);
}

void TapOutCollect(const unsigned char* bytes, int count) {
  if (!TapOutOpen) return;
  TapOutEmitted += (uint64_t)count;
  size_t room = (size_t)MAX_BLOCK_DATA - TapOutBytes.size();
  TapOutBytes.insert(TapOutBytes.end(), bytes, bytes + ((size_t)count < room ? (size_t)count : room));
}

void TapOutPassEnd() {
  if (TapOutOpen)
    ErrorAt(TapOutSourceName.c_str(), TapOutSourceLine, "[TAPOUT] Block not closed by TAPEND", EStatus::FromPass3);
  ResetTapOut();
}

// EMPTYTAP filename
void dirEMPTYTAP() {
  std::unique_ptr<char[]> name(GetFileName(lp));
  if (pass != 3) return;
  if (!name[0]) return Error("[EMPTYTAP] Syntax error", bp, EStatus::FromPass3OncePerLine);
  FILE* f = OpenTapeFile(name.get(), false);
  if (!f) return Error("[EMPTYTAP] Error opening file for writing", name.get(), EStatus::FromPass3OncePerLine);
  CloseTapeFile(f);
}

// TAPOUT filename [, flag]
void dirTAPOUT() {
  if (TapOutOpen) {
    Refuse("[TAPOUT] Block of the previous TAPOUT not closed by TAPEND");
    return;
  }
  std::unique_ptr<char[]> name(GetFileName(lp));
  // A refused TAPOUT still opens its block, so that its TAPEND finds it.
  const int errorsBefore = ErrorCount;
  TapOutUsable = ReadTapOutFlag(name.get()) && ErrorCount == errorsBefore;
  // The bytes waiting in the output buffer were emitted before this line.
  if (pass == 3) {
    WriteDest();
    TapOutBytes.reserve((size_t)MAX_BLOCK_DATA);
  }
  TapOutOpen = true;
  TapOutFile = name.get();
  TapOutSourceName = filename;
  TapOutSourceLine = CurrentLocalLine;
}

// TAPEND
void dirTAPEND() {
  if (!TapOutOpen) return Error("[TAPEND] TAPEND without TAPOUT", nullptr, EStatus::FromPass3);
  if (pass == 3 && TapOutUsable) {
    WriteDest();  // the last bytes of the block are still in the output buffer
    AppendTapOut();
  }
  ResetTapOut();
}
