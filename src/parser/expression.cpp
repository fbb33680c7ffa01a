// Expression evaluator: twelve precedence levels, from || (loosest) to the
// prefix operators and primaries (tightest); one loop over a table of the
// two-operand levels does the work of a function per level. Values are
// 32-bit and wrap; truth values are -1 and 0. Both operands of every operator
// are always evaluated, so that label references register in every pass.
#include "parser/expression.h"

#include "codegen/codegen.h"
#include "driver/errors.h"
#include "driver/messages.h"
#include "hw/devices/zx/spectrum/device.h"
#include "parser/lexer.h"
#include "tables/labels.h"

bool synerr = true;  // report "Syntax error" for an unreadable primary; callers clear it to try

namespace {

// Operator codes as the matcher returns them: a single character's code, or
// the sum of the codes of a two-character operator.
constexpr int Op(char c) { return (unsigned char)c; }
constexpr int Op(char a, char b) { return (unsigned char)a + (unsigned char)b; }
constexpr int kShiftRightLogical = 3 * '>';  // >>>

aint Truth(bool b) { return b ? -1 : 0; }

// The operators of each level as their readers match them: symbol tables
// for need (pairs of characters) and keywords for needa.
constexpr const char kLogOrSymbols[] = "||";
constexpr const char kLogAndSymbols[] = "&&";
constexpr const char kBitOrSymbols[] = "|_";
constexpr const char kBitXorSymbols[] = "^ ";
constexpr const char kBitAndSymbols[] = "&_";
constexpr const char kEquSymbols[] = "=_==!=";
constexpr const char kCmpSymbols[] = "<=>=< > ";
constexpr const char kMinMaxSymbols[] = "<?>?";
constexpr const char kShiftSymbols[] = "<<>>";
constexpr const char kAddSymbols[] = "+ - ";
constexpr const char kMulSymbols[] = "* / % ";
constexpr const char kPrefixSymbols[] = "! ~ + - ";

// The levels from the loosest to the tightest; each has a bit in the table
// of operator starts.
enum LevelIndex { LOG_OR, LOG_AND, BIT_OR, BIT_XOR, BIT_AND, EQU, CMP, MIN_MAX, SHIFT, ADD, MUL, PREFIX };

constexpr uint16_t Bit(int level) { return (uint16_t)(1u << level); }

// For every character, the levels that have an operator starting with it.
// A level asks its operator reader only when the character after the
// operand (and its blanks) has its bit, as every reader fails on the others.
struct OperatorStarts {
  uint16_t of[256];
};

constexpr void AddSymbols(OperatorStarts& t, int level, const char* table) {
  for (; table[0] && table[1]; table += 2) t.of[(unsigned char)table[0]] |= Bit(level);
}

// A keyword matches written all in lower case or all in upper case.
constexpr void AddKeyword(OperatorStarts& t, int level, char first) {
  t.of[(unsigned char)first] |= Bit(level);
  t.of[(unsigned char)(first - 'a' + 'A')] |= Bit(level);
}

constexpr OperatorStarts MakeOperatorStarts() {
  OperatorStarts t{};
  AddSymbols(t, LOG_OR, kLogOrSymbols);
  AddSymbols(t, LOG_AND, kLogAndSymbols);
  AddSymbols(t, BIT_OR, kBitOrSymbols);
  AddKeyword(t, BIT_OR, 'o');  // or
  AddSymbols(t, BIT_XOR, kBitXorSymbols);
  AddKeyword(t, BIT_XOR, 'x');  // xor
  AddSymbols(t, BIT_AND, kBitAndSymbols);
  AddKeyword(t, BIT_AND, 'a');  // and
  AddSymbols(t, EQU, kEquSymbols);
  AddSymbols(t, CMP, kCmpSymbols);
  AddSymbols(t, MIN_MAX, kMinMaxSymbols);
  AddSymbols(t, SHIFT, kShiftSymbols);
  AddKeyword(t, SHIFT, 's');  // shl, shr
  AddSymbols(t, ADD, kAddSymbols);
  AddSymbols(t, MUL, kMulSymbols);
  AddKeyword(t, MUL, 'm');  // mod
  AddSymbols(t, PREFIX, kPrefixSymbols);
  AddKeyword(t, PREFIX, 'n');  // not
  AddKeyword(t, PREFIX, 'l');  // low
  AddKeyword(t, PREFIX, 'h');  // high
  return t;
}

constexpr OperatorStarts kOperatorStarts = MakeOperatorStarts();

// Skips the blanks at the cursor, as the operator readers do, and tells
// whether an operator of one of the levels may follow.
bool MayStartOperator(char*& p, uint16_t levels) {
  SkipBlanks(p);
  return kOperatorStarts.of[(unsigned char)*p] & levels;
}

// Quotient and remainder truncated towards zero; -2147483648 / -1 wraps to
// itself with remainder 0 instead of trapping.
aint Divide(int op, aint a, aint b) {
  if (b == 0) {
    Error(msg::DivisionByZero, nullptr, EStatus::FromPass2);
    return 0;
  }
  if (op == Op('/')) return b == -1 ? WrapNeg(a) : a / b;
  return b == -1 ? 0 : a % b;
}

aint ShiftRightArithmetic(aint a, aint n) {
  n &= 31;
  return a < 0 ? ~(~a >> n) : a >> n;
}

aint ShiftRightLogical(aint a, aint n) { return (aint)((uint32_t)a >> (n & 31)); }

int ReadShiftOp(char*& p) {
  const int op = need(p, kShiftSymbols);
  if (op == Op('>', '>') && *p == '>') {
    ++p;
    return kShiftRightLogical;
  }
  return op ? op : needa(p, "shl", Op('<', '<'), "shr", Op('>', '>'));
}

aint Shift(int op, aint a, aint b) {
  if (op == Op('<', '<')) return WrapShl(a, b);
  if (op == Op('>', '>')) return ShiftRightArithmetic(a, b);
  return ShiftRightLogical(a, b);
}

aint ApplyPrefix(int op, aint v) {
  switch (op) {
    case Op('!'):
      return Truth(v == 0);
    case Op('~'):
      return ~v;
    case Op('-'):
      return WrapNeg(v);
    case Op('l'):
      return v & 0xFF;
    case Op('h'):
      return (aint)(((uint32_t)v >> 8) & 0xFF);
    default:
      return v;  // '+'
  }
}

// ( expression )
bool ParseParenthesised(char*& p, aint& value) {
  ++p;
  if (!ParseExpLogOr(p, value)) {
    value = 0;
    return false;
  }
  if (need(p, ')')) return true;
  Error(msg::ParenExpected, nullptr, EStatus::FromPass2);
  return false;
}

// { address }: the little-endian word of the emulated memory (0 before pass 3).
bool ParseMemoryWord(char*& p, aint& value) {
  ++p;
  aint address;
  value = 0;
  if (!ParseExpLogOr(p, address)) return false;
  if ((uint32_t)address > 0xFFFE) {
    Error(msg::AddressInBraces, nullptr, EStatus::FromPass2);
    return false;
  }
  if (!need(p, '}')) {
    Error(msg::BraceExpected, nullptr, EStatus::FromPass2);
    return false;
  }
  value = CodeGen::MemGetByte((unsigned)address) + (CodeGen::MemGetByte((unsigned)address + 1) << 8);
  return true;
}

// $ alone: the current address; $$ with a device: the current page number.
bool ParseDollar(char*& p, aint& value) {
  ++p;
  if (DeviceID && *p == '$') {
    ++p;
    value = Page ? Page->Number : 0;
    return true;
  }
  value = CurAddress;
  return true;
}

// The characters that may begin a name: letters, '_', '.' and '@'.
struct LabelStarts {
  bool of[256] = {};
  constexpr LabelStarts() {
    for (int c = 'a'; c <= 'z'; ++c) of[c] = of[c - 'a' + 'A'] = true;
    for (char c : {'_', '.', '@'}) of[(unsigned char)c] = true;
  }
};
constexpr LabelStarts kLabelStarts;

bool IsLabelStart(char c) { return kLabelStarts.of[(unsigned char)c]; }

bool ParseLabel(char*& p, aint& value) {
  if (GetLabelValue(p, value)) return true;
  value = 0;
  return false;
}

// A term without prefix operators that begins with neither a name nor a
// digit (see ParsePrimary); which one is decided by its first character.
bool ParseOtherPrimary(char*& p, aint& value) {
  const char c = *p;
  if (c == '%') return GetConstant(p, value);
  if (!c) return false;
  if (c == '(') return ParseParenthesised(p, value);
  if (c == '{' && DeviceID) return ParseMemoryWord(p, value);
  if ((c == '#' || c == '$' || c == '&') && IsAlnumChar(p[1])) return GetConstant(p, value);
  if (c == '$') return ParseDollar(p, value);
  if (c == '?' && IsLabelStart(p[1])) ++p;
  if (IsLabelStart(*p)) return ParseLabel(p, value);
  if (GetCharConst(p, value)) return true;
  if (synerr) Error(msg::SyntaxError, p, EStatus::FromPass3OncePerLine);
  return false;
}

// A term without prefix operators. A name and a number, the commonest terms,
// are tested first, in a function small enough to be compiled into its
// caller: no other term begins with a letter, '_', '.', '@' or a digit.
inline bool ParsePrimary(char*& p, aint& value) {
  value = 0;
  SkipBlanks(p);
  if (IsLabelStart(*p)) return ParseLabel(p, value);
  if (IsDigitChar(*p)) return GetConstant(p, value);
  return ParseOtherPrimary(p, value);
}

// The two-operand levels, from the loosest to the tightest (indexed by
// LevelIndex): how each reads its operators and combines two values.
struct LevelRow {
  int (*readOp)(char*& p);                  // the operator's code, past it; 0 when none
  aint (*combine)(int op, aint a, aint b);  // a op b
};

aint Compare(int op, aint a, aint b) {
  switch (op) {
    case Op('<', '='):
      return Truth(a <= b);
    case Op('>', '='):
      return Truth(a >= b);
    case Op('<'):
      return Truth(a < b);
    default:
      return Truth(a > b);
  }
}

int ReadMulOp(char*& p) {
  const int op = need(p, kMulSymbols);
  return op ? op : needa(p, "mod", Op('%'));
}

constexpr LevelRow kLevels[] = {
    {[](char*& q) { return need(q, kLogOrSymbols); }, [](int, aint a, aint b) { return Truth(a || b); }},
    {[](char*& q) { return need(q, kLogAndSymbols); }, [](int, aint a, aint b) { return Truth(a && b); }},
    {[](char*& q) -> int { return need(q, kBitOrSymbols) || needa(q, "or", Op('|')); },
     [](int, aint a, aint b) { return a | b; }},
    {[](char*& q) -> int { return need(q, kBitXorSymbols) || needa(q, "xor", Op('^')); },
     [](int, aint a, aint b) { return a ^ b; }},
    {[](char*& q) -> int { return need(q, kBitAndSymbols) || needa(q, "and", Op('&')); },
     [](int, aint a, aint b) { return a & b; }},
    {[](char*& q) { return need(q, kEquSymbols); },
     [](int op, aint a, aint b) { return Truth(op == Op('!', '=') ? a != b : a == b); }},
    {[](char*& q) { return need(q, kCmpSymbols); }, Compare},
    {[](char*& q) { return need(q, kMinMaxSymbols); },
     [](int op, aint a, aint b) { return op == Op('<', '?') ? (a < b ? a : b) : (a > b ? a : b); }},
    {ReadShiftOp, Shift},
    {[](char*& q) { return need(q, kAddSymbols); },
     [](int op, aint a, aint b) { return op == Op('+') ? WrapAdd(a, b) : WrapSub(a, b); }},
    {ReadMulOp, [](int op, aint a, aint b) { return op == Op('*') ? WrapMul(a, b) : Divide(op, a, b); }},
};
static_assert(sizeof kLevels / sizeof kLevels[0] == PREFIX, "one row per two-operand level");

// The tightest (highest-numbered) level among a nonempty set of level bits.
int TightestLevel(uint16_t levels) { return 31 - __builtin_clz(levels); }

bool ParseOperators(char*& p, aint& value, int loosest);

// The levels from loosest to the tightest two-operand one, as bits.
constexpr uint16_t LevelsFrom(int loosest) { return (uint16_t)(Bit(PREFIX) - Bit(loosest)); }

// A term and the operators of the levels from the tightest out to loosest
// that follow it. A term alone, the commonest operand, returns straight away
// without entering the loop of ParseOperators.
inline bool ParseLevels(char*& p, aint& value, int loosest) {
  if (!ParseExpUnair(p, value)) return false;
  if (!MayStartOperator(p, LevelsFrom(loosest))) return true;
  return ParseOperators(p, value, loosest);
}

// The operators after the term in value, each level's operators combined
// from left to right; the right operand of a level takes the operators of
// the tighter levels. This is recursive descent with one function per level,
// without the calls through every level for each term.
bool ParseOperators(char*& p, aint& value, int loosest) {
  // The levels still open run from the tightest one not yet passed out to
  // loosest; each round goes straight to the tightest of them with an
  // operator starting at the cursor, as the level-by-level tests would.
  for (int level = MUL; level >= loosest;) {
    SkipBlanks(p);
    const uint16_t open = (uint16_t)(Bit(level + 1) - Bit(loosest));
    const uint16_t candidates = kOperatorStarts.of[(unsigned char)*p] & open;
    if (!candidates) return true;
    level = TightestLevel(candidates);
    const int op = kLevels[level].readOp(p);
    if (!op) {
      --level;  // no operator of this level after all: the looser ones are next
      continue;
    }
    aint right;
    if (!ParseLevels(p, right, level + 1)) {
      value = 0;
      return false;
    }
    value = kLevels[level].combine(op, value, right);
  }
  return true;
}

}  // namespace

namespace Parse {
bool Expression(char*& p, aint& value) {
  if (ParseExpLogOr(p, value)) return true;
  value = 0;
  return false;
}

// A short number that no operator follows, the commonest item of a data
// list after a name, is read without entering the evaluator, which would
// read the same value and stop at the same place.
bool DataValue(char*& p, aint& value) {
  char* q = p;
  SkipBlanks(q);
  if (GetShortNumber(q, value) && !MayStartOperator(q, LevelsFrom(LOG_OR))) {
    p = q;
    return true;
  }
  return Expression(p, value);
}
}  // namespace Parse

bool ParseExpLogOr(char*& p, aint& value) { return ParseLevels(p, value, LOG_OR); }
bool ParseExpLogAnd(char*& p, aint& value) { return ParseLevels(p, value, LOG_AND); }
bool ParseExpBitOr(char*& p, aint& value) { return ParseLevels(p, value, BIT_OR); }
bool ParseExpBitXor(char*& p, aint& value) { return ParseLevels(p, value, BIT_XOR); }
bool ParseExpBitAnd(char*& p, aint& value) { return ParseLevels(p, value, BIT_AND); }
bool ParseExpEqu(char*& p, aint& value) { return ParseLevels(p, value, EQU); }
bool ParseExpCmp(char*& p, aint& value) { return ParseLevels(p, value, CMP); }
bool ParseExpMinMax(char*& p, aint& value) { return ParseLevels(p, value, MIN_MAX); }
bool ParseExpShift(char*& p, aint& value) { return ParseLevels(p, value, SHIFT); }
bool ParseExpAdd(char*& p, aint& value) { return ParseLevels(p, value, ADD); }
bool ParseExpMul(char*& p, aint& value) { return ParseLevels(p, value, MUL); }

// Prefix operators bind tighter than every two-operand operator: their operand
// is again a level-12 term, so -a*b is (-a)*b and high a+1 is (high a)+1.
bool ParseExpUnair(char*& p, aint& value) {
  if (!MayStartOperator(p, Bit(PREFIX))) return ParsePrimary(p, value);
  // A letter may start NOT, LOW or HIGH, each a word of three or four letters
  // that a keyword end follows; a name such as loop or next is none of them.
  int op = 0;
  if (!IsLetterChar(*p))
    op = need(p, kPrefixSymbols);
  else if (p[1] && p[2] && (IsKeywordEnd(p[3]) || (p[3] && IsKeywordEnd(p[4]))))
    op = needa(p, "not", Op('!'), "low", Op('l'), "high", Op('h'));
  if (!op) return ParsePrimary(p, value);
  if (!ParseExpUnair(p, value)) return false;
  value = ApplyPrefix(op, value);
  return true;
}
