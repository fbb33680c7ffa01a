// Expression evaluator: twelve precedence levels over wrapping 32-bit values.
#pragma once
#include "driver/types.h"

extern bool synerr;  // report "Syntax error" for an unreadable primary

namespace Parse {
bool Expression(char*& p, aint& value);
// The value of one item of a data list or one operand of a block, as
// Expression reads it.
bool DataValue(char*& p, aint& value);
}  // namespace Parse

bool ParseExpLogOr(char*& p, aint& value);
bool ParseExpLogAnd(char*& p, aint& value);
bool ParseExpBitOr(char*& p, aint& value);
bool ParseExpBitXor(char*& p, aint& value);
bool ParseExpBitAnd(char*& p, aint& value);
bool ParseExpEqu(char*& p, aint& value);
bool ParseExpCmp(char*& p, aint& value);
bool ParseExpMinMax(char*& p, aint& value);
bool ParseExpShift(char*& p, aint& value);
bool ParseExpAdd(char*& p, aint& value);
bool ParseExpMul(char*& p, aint& value);
bool ParseExpUnair(char*& p, aint& value);
