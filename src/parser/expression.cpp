// Expression evaluator. PROVISIONAL stub until the evaluator lands.
#include "parser/expression.h"

bool synerr = true;  // report "Syntax error" for an unreadable primary

namespace Parse {
bool Expression(char*& p, aint& value) { return ParseExpLogOr(p, value); }
}  // namespace Parse

bool ParseExpLogOr(char*&, aint& value) {
  value = 0;
  return false;
}
