// INCBIN, BINARY, INSERT: a file of raw bytes, whole or in part.
#include <memory>

#include "codegen/codegen.h"
#include "driver/errors.h"
#include "io/reader.h"
#include "modes/directives.h"
#include "parser/expression.h"
#include "parser/lexer.h"
#include "parser/parser.h"

namespace {

constexpr unsigned NO_VALUE = 0xFFFFFFFFu;  // offset or length left out

// The offset or length operand; false after a report.
bool IncbinValue(unsigned& value) {
  aint v;
  if (!Parse::Expression(lp, v)) {
    Error("[INCBIN] Syntax error", bp, EStatus::FromPass3OncePerLine);
    return false;
  }
  if (v < 0) {
    Error("[INCBIN] Negative values are not allowed", bp, EStatus::FromPass2);
    return false;
  }
  value = (unsigned)v;
  return true;
}

}  // namespace

// INCBIN filename [, offset [, length]] (BINARY, INSERT); INCBIN f,,length
// starts at the beginning of the file
void dirINCBIN() {
  std::unique_ptr<char[]> name(GetFileName(lp));
  unsigned offset = NO_VALUE;
  unsigned length = NO_VALUE;
  if (comma(lp)) {
    bool lengthOnly = comma(lp);
    if (!lengthOnly && !IncbinValue(offset)) return;
    if ((lengthOnly || comma(lp)) && !IncbinValue(length)) return;
  }
  CodeGen::BinIncFile(name.get(), offset, length);
}
