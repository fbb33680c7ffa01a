// The start-address operand shared by the snapshot and tape directives.
#include "hw/devices/zx/spectrum/save_args.h"

#include "driver/errors.h"
#include "io/reader.h"
#include "modes/base/layout.h"
#include "parser/expression.h"
#include "parser/lexer.h"
#include "parser/parser.h"

// Takes a program's start address from the operand at lp or, without a comma, from StartAddress,
// where a negative value means none was given. Each failure reports an error and leaves start
// unwritten, so callers may use it only after true.
bool ReadSaveStart(const SaveStartMessages& messages, bool explicitOverEnd, unsigned short& start) {
  if (!comma(lp)) {
    if (StartAddress < 0) {
      Error(messages.noParameters, bp, EStatus::FromPass3);
      return false;
    }
    start = (unsigned short)(StartAddress & 0xFFFF);
    return true;
  }
  // A second comma in a row means the operand is empty.
  if (comma(lp) || (!explicitOverEnd && StartAddress >= 0)) {
    Error(messages.noParameters, bp, EStatus::FromPass3);
    return false;
  }
  aint value;
  if (!Parse::Expression(lp, value)) {
    Error(messages.syntaxError, bp, EStatus::FromPass3);
    return false;
  }
  if (value < 0) {
    Error(messages.negative, bp, EStatus::FromPass3);
    return false;
  }
  start = (unsigned short)(value & 0xFFFF);
  return true;
}
