// Data definition directives: byte lists and strings, 16-, 24- and 32-bit
// words, filled blocks and alignment.
#include "codegen/codegen.h"
#include "driver/errors.h"
#include "driver/messages.h"
#include "io/reader.h"
#include "modes/directives.h"
#include "parser/expression.h"
#include "parser/lexer.h"

namespace {

constexpr int MAX_VALUES = 128;           // values of one data directive line
constexpr int LIST_SIZE = MAX_VALUES + 2;  // the list, an appended terminator and the end mark

// A byte list of the BYTE family; the elements are emitted unless there are
// none, which is reported with the directive's own message.
void ByteList(int offset, bool markLast, bool zeroTerminated, const char* noArguments) {
  int values[LIST_SIZE];
  int count = GetBytes(lp, values, offset, markLast);
  if (!count) return Error(noArguments, nullptr, EStatus::FromPass2);
  if (zeroTerminated) values[count++] = 0;
  CodeGen::EmitBytes(values, count);
}

// ABYTE offset list: the offset is added to every byte of the list.
void OffsetByteList(const char* noOffset, bool markLast, bool zeroTerminated, const char* noArguments) {
  aint offset;
  if (!Parse::Expression(lp, offset)) return Error(noOffset, nullptr, EStatus::FromPass2);
  check8(offset);
  ByteList(offset & 0xFF, markLast, zeroTerminated, noArguments);
}

// One word-list directive: its messages and the range check of its values.
struct WordList {
  const char* noArguments;        // empty operand field
  const char* syntaxError;        // an unreadable value
  const char* tooMany;            // the 129th value
  bool (*check)(aint, bool);      // "Bytes lost" test, null for none
};

// Reads the comma-separated values of DW, D24 and DD; a trailing comma is
// accepted. Returns the count, or -1 after a report (nothing is emitted then).
int ReadWordValues(aint* values, const WordList& list) {
  if (SkipBlanks()) {
    Error(list.noArguments, nullptr, EStatus::FromPass2);
    return -1;
  }
  int count = 0;
  for (;;) {
    aint value;
    if (!Parse::DataValue(lp, value)) {
      Error(list.syntaxError, lp, EStatus::FromPass3OncePerLine);
      return -1;
    }
    if (list.check) list.check(value, true);
    if (count == MAX_VALUES) {
      Error(list.tooMany, nullptr, EStatus::Fatal, -1);
      return -1;
    }
    values[count++] = value;
    if (SkipBlanks() || *lp != ',') return count;
    ++lp;
    if (SkipBlanks()) return count;
  }
}

// The values as one byte list, width bytes each, least significant first.
void EmitLittleEndian(const aint* values, int count, int width) {
  int bytes[4 * MAX_VALUES];
  for (int i = 0; i < count; ++i)
    for (int k = 0; k < width; ++k) bytes[width * i + k] = (int)(((uint32_t)values[i] >> (8 * k)) & 0xFF);
  CodeGen::EmitBytes(bytes, width * count);
}

}  // namespace

// BYTE list (DB, DM, DEFB, DEFM)
void dirBYTE() { ByteList(0, false, false, "BYTE/DEFB/DB with no arguments"); }

// DC list: the last character of every string gets bit 7
void dirDC() { ByteList(0, true, false, "DC with no arguments"); }

// DZ list: a zero byte follows the list
void dirDZ() { ByteList(0, false, true, "DZ with no arguments"); }

// ABYTE offset list
void dirABYTE() { OffsetByteList("[ABYTE] Expression expected", false, false, "ABYTE with no arguments"); }

// ABYTEC offset list
void dirABYTEC() { OffsetByteList("[ABYTEC] Expression expected", true, false, "ABYTEC with no arguments"); }

// ABYTEZ offset list
void dirABYTEZ() { OffsetByteList("[ABYTEZ] Expression expected", false, true, "ABYTEZ with no arguments"); }

// WORD list (DW, DEFW)
void dirWORD() {
  aint values[MAX_VALUES];
  int count = ReadWordValues(values, {"DW/DEFW/WORD with no arguments", "[DW/DEFW/WORD] Syntax error",
                                      "Over 128 values in DW/DEFW/WORD", check16});
  if (count >= 0) EmitLittleEndian(values, count, 2);
}

// D24 list: three bytes per value, least significant first
void dirD24() {
  aint values[MAX_VALUES];
  int count = ReadWordValues(values, {"D24 with no arguments", "[D24] Syntax error", "[D24] Over 128 values", check24});
  if (count >= 0) EmitLittleEndian(values, count, 3);
}

// DWORD list (DD, DEFD): four bytes per value, least significant first
void dirDWORD() {
  aint values[MAX_VALUES];
  int count = ReadWordValues(values, {"DWORD with no arguments", "[DWORD] Syntax error", "[DWORD] Over 128 values", nullptr});
  if (count >= 0) EmitLittleEndian(values, count, 4);
}

// BLOCK count [, fill] (DS, DEFS)
void dirBLOCK() {
  aint count;
  if (!Parse::DataValue(lp, count)) return Error("[BLOCK] Syntax Error", lp, EStatus::FromPass3OncePerLine);
  if (count < 0) Error("Negative BLOCK?", nullptr, EStatus::Fatal, 2);
  aint fill = 0;
  if (comma(lp) && !Parse::DataValue(lp, fill)) fill = 0;
  CodeGen::EmitBlock(fill, (unsigned)count, false);
}

// ALIGN [boundary [, fill]]
void dirALIGN() {
  aint boundary;
  // Without a boundary the padding reaches the next multiple of 4; padding
  // without a fill byte leaves device memory as it was.
  if (!Parse::Expression(lp, boundary)) return CodeGen::EmitBlock(0, (unsigned)(WrapNeg(CurAddress) & 3), true);
  if (boundary == 1) return;
  if (boundary < 2 || boundary > 32768 || (boundary & (boundary - 1)))
    return Error("[ALIGN] Illegal align", nullptr, EStatus::FromPass2);
  unsigned count = (unsigned)((boundary - 1) & WrapNeg(CurAddress));
  aint fill;
  if (!comma(lp) || !Parse::Expression(lp, fill)) return CodeGen::EmitBlock(0, count, true);
  if ((uint32_t)fill > 255) return Error("[ALIGN] Illegal align byte", nullptr, EStatus::FromPass2);
  CodeGen::EmitBlock(fill, count, false);
}
