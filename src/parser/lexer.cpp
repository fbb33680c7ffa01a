// Lexical scanning: blanks, identifiers and keywords, punctuation, numbers,
// character constants, strings and file names, byte lists, the range checks of
// emitted values and the code-page table of --dos866.
#include "parser/lexer.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "driver/errors.h"
#include "driver/messages.h"
#include "driver/options.h"
#include "io/reader.h"
#include "parser/expression.h"
#include "parser/functable.h"

char cpc = ')';  // closing bracket expected by cparen, set by oparen

// Windows-1251 to DOS 866, indexed by code - 128. The Cyrillic letters take
// their standard places; the other codes fill the remaining positions in order.
// clang-format off
const unsigned char win2dos[128] = {
    // 0x80..0xA7 -> 0xB0..0xD7
    0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF,
    0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF,
    0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7,
    0xF0,                                            // 0xA8: capital Io
    0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF,  // 0xA9..0xB0
    0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8,        // 0xB1..0xB7
    0xF1,                                            // 0xB8: small io
    0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE,              // 0xB9..0xBE
    0x20,                                            // 0xBF
    // 0xC0..0xDF: capital letters -> 0x80..0x9F
    0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F,
    0x90, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F,
    // 0xE0..0xEF: small letters -> 0xA0..0xAF
    0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF,
    // 0xF0..0xFF: small letters -> 0xE0..0xEF
    0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF,
};
// clang-format on

namespace {

char idBuffer[2048];     // result of GetID, overwritten by the next call
char instrBuffer[2048];  // result of getinstr, overwritten by the next call

bool IsSpaceOrTab(char c) { return c == ' ' || c == '\t'; }
bool IsInstrChar(char c) { return HasClass(c, CC_DIGIT | CC_LETTER | CC_UNDERSCORE); }
char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c; }

// Copies the run of characters accepted by isWordChar into buffer (cut to its
// size) and moves p past the whole run.
template <size_t N, typename IsWordChar>
char* CopyWord(char*& p, char (&buffer)[N], IsWordChar isWordChar, size_t n = 0) {
  while (n < N - 1 && isWordChar(*p)) buffer[n++] = *p++;
  while (isWordChar(*p)) ++p;  // the part that does not fit
  buffer[n] = 0;
  return buffer;
}

// Shared by NeedEQU, NeedDEFL and NeedField: a one-character shortcut, or an
// optional '.' and the keyword. lp goes back to where it was on failure.
bool NeedKeyword(const char* keyword, char shortcut) {
  char* const start = lp;
  SkipBlanks(lp);
  if (shortcut && *lp == shortcut) {
    ++lp;
    return true;
  }
  if (*lp == '.') ++lp;
  if (cmphstr(lp, keyword)) return true;
  lp = start;
  return false;
}

// ---- numbers ----

// The value of every character as a digit in any base up to 36; 200 for a
// character that is no digit.
struct DigitValues {
  unsigned char of[256];
};

constexpr DigitValues MakeDigitValues() {
  DigitValues t{};
  for (int c = 0; c < 256; ++c) t.of[c] = 200;
  for (int c = '0'; c <= '9'; ++c) t.of[c] = (unsigned char)(c - '0');
  for (int c = 'a'; c <= 'z'; ++c) t.of[c] = t.of[c - 'a' + 'A'] = (unsigned char)(c - 'a' + 10);
  return t;
}

constexpr DigitValues kDigitValues = MakeDigitValues();

int getval(char c) { return kDigitValues.of[(unsigned char)c]; }

// Evaluates the digits from..to in base, skipping the spaces and tabs that only
// the alternative dialect lets into a number. The value wraps at 32 bits; a
// number whose exact value exceeds 2147483647 reports "Overflow" once. start is
// where the number began, quoted when a digit is not in the base.
bool EvaluateDigits(const char* from, const char* to, int base, const char* start, aint& value) {
  uint32_t wrapped = 0;
  uint64_t exact = 0;
  for (const char* d = from; d < to; ++d) {
    if (IsSpaceOrTab(*d)) continue;
    const int digit = getval(*d);
    if (digit >= base) {
      Error(msg::DigitNotInBase, start, EStatus::FromPass2);
      return false;
    }
    wrapped = wrapped * (uint32_t)base + (uint32_t)digit;
    if (exact <= (uint64_t)INT_MAX) exact = exact * (uint64_t)base + (uint64_t)digit;
  }
  value = (aint)wrapped;
  if (exact > (uint64_t)INT_MAX) Error(msg::Overflow, nullptr, EStatus::FromPass2SkipLine);
  return true;
}

// A number written with a prefix that selects its base.
struct PrefixNotation {
  const char* prefix;  // one or two characters
  int base;
  bool letterDigits;  // digits are letters and digits (else decimal digits only)
  bool needsDigit;    // the prefix alone is "Syntax error" (else it is 0)
};

constexpr PrefixNotation kPrefixNotations[] = {
    {"#", 16, true, true},    // #FF
    {"$", 16, true, true},    // $FF
    {"0x", 16, true, true},   // 0xFF
    {"0X", 16, true, true},   // 0XFF
    {"&h", 16, true, false},  // &hFF
    {"&H", 16, true, false},  // &HFF
    {"&b", 2, false, false},  // &b101
    {"&B", 2, false, false},  // &B101
    {"%", 2, false, true},    // %101
};

// The characters that start a prefix, so that most numbers and every other
// token are told from a prefixed number by one look-up.
struct PrefixStarts {
  bool of[256];
};

constexpr PrefixStarts MakePrefixStarts() {
  PrefixStarts t{};
  for (const PrefixNotation& n : kPrefixNotations) t.of[(unsigned char)n.prefix[0]] = true;
  return t;
}

constexpr PrefixStarts kPrefixStarts = MakePrefixStarts();

// The length of a prefix, which is one or two characters.
size_t PrefixLength(const PrefixNotation& n) { return n.prefix[1] ? 2 : 1; }

const PrefixNotation* FindPrefixNotation(const char* p) {
  if (!kPrefixStarts.of[(unsigned char)*p]) return nullptr;
  for (const PrefixNotation& n : kPrefixNotations)
    if (p[0] == n.prefix[0] && (!n.prefix[1] || p[1] == n.prefix[1])) return &n;
  return nullptr;
}

bool ReadPrefixed(char*& p, const PrefixNotation& n, aint& value) {
  const char* const start = p;
  char* const digits = p + PrefixLength(n);
  char* end = digits;
  while (n.letterDigits ? IsAlnumChar(*end) : IsDigitChar(*end)) ++end;
  if (end == digits && n.needsDigit) {
    Error(msg::SyntaxError, start, EStatus::FromPass3OncePerLine);
    return false;
  }
  if (!EvaluateDigits(digits, end, n.base, start, value)) return false;
  // The alternative dialect ignores words separated from the number by blanks.
  if (Options::IsKelvoCompatibilityMode)
    while (IsSpaceOrTab(*end))
      for (++end; IsAlnumChar(*end);) ++end;
  p = end;
  return true;
}

// The suffix letters of numbers and their bases (letters match in either case).
struct SuffixNotation {
  char letter;
  int base;
};

constexpr SuffixNotation kSuffixNotations[] = {
    {'b', 2},   // 101b
    {'d', 10},  // 255d
    {'h', 16},  // 0FFh
    {'o', 8},   // 377o
    {'q', 8},   // 377q
};

// The base selected by the last character of a suffix-notation number, 0 when
// that character makes the token no number.
int SuffixBase(char c) {
  if (IsDigitChar(c)) return 10;
  for (const SuffixNotation& n : kSuffixNotations)
    if (n.letter == (char)(c | 0x20)) return n.base;
  return 0;
}

// "0b" or "0B" and a digit: a binary number with a prefix (0b1010), once the
// token has turned out to end in a digit. A token that ends in a suffix
// letter keeps the base of its suffix (0b1h is hexadecimal, 0b alone is 0
// in binary), so that only tokens that were "Digit not in base" read anew.
bool HasBinaryPrefix(const char* p) { return p[0] == '0' && (p[1] | 0x20) == 'b' && IsDigitChar(p[2]); }

// A run of letters and digits whose last character gives the base (1234, 0FFh,
// 101b, 377q); in the alternative dialect spaces and tabs belong to the run.
bool ReadSuffixed(char*& p, aint& value) {
  const bool spaced = Options::IsKelvoCompatibilityMode;
  char* end = p;
  const char* last = nullptr;
  for (; IsAlnumChar(*end) || (spaced && IsSpaceOrTab(*end)); ++end)
    if (!IsSpaceOrTab(*end)) last = end;
  if (!last) return false;
  int base = SuffixBase(*last);
  const char* const digitsEnd = IsDigitChar(*last) ? last + 1 : last;
  if (!base || digitsEnd == p) return false;
  const char* digits = p;
  if (IsDigitChar(*last) && HasBinaryPrefix(p)) {
    base = 2;
    digits = p + 2;
  }
  if (!EvaluateDigits(digits, digitsEnd, base, p, value)) return false;
  p = end;
  return true;
}

// The end of a number of decimal digits alone (no prefix, no suffix, no
// letter after it), the most common number; null for any other text, which
// the notations above then read.
char* PlainDecimalEnd(char* p) {
  if (!IsDigitChar(*p) || Options::IsKelvoCompatibilityMode) return nullptr;
  char* end = p + 1;
  while (IsDigitChar(*end)) ++end;
  return IsAlnumChar(*end) ? nullptr : end;
}

// GetConstant for every number but the short decimal ones; kept out of
// line, so that GetConstant stays a small function.
[[gnu::noinline]] bool ReadConstant(char*& p, aint& value) {
  value = 0;
  char* const entry = p;
  SkipBlanks(p);
  bool ok;
  if (char* end = PlainDecimalEnd(p)) {
    ok = EvaluateDigits(p, end, 10, p, value);
    p = end;
  } else if (const PrefixNotation* n = FindPrefixNotation(p)) {
    ok = ReadPrefixed(p, *n, value);
  } else if (*p == '&') {
    Error(msg::SyntaxError, p, EStatus::FromPass3OncePerLine);
    ok = false;
  } else {
    ok = ReadSuffixed(p, value);
  }
  if (!ok) {
    value = 0;
    p = entry;
  }
  return ok;
}

// ---- character constants and strings ----

// The escapes after a backslash and their values. \0 is the byte 0 alone: the
// digits after it are characters of their own.
struct Escape {
  char letter;  // the character after '\' (letters match in either case)
  char value;
};

constexpr Escape kEscapes[] = {
    {'"', '"'}, {'\'', '\''}, {'?', '?'}, {'\\', '\\'},  // the character itself
    {'a', 7},   {'b', 8},     {'d', 127}, {'e', 27},    {'f', 12}, {'n', 10}, {'r', 13}, {'t', 9}, {'v', 11}, {'0', 0},
};

const Escape* FindEscape(char c) {
  const char lower = IsLetterChar(c) ? (char)(c | 0x20) : c;
  for (const Escape& e : kEscapes)
    if (e.letter == lower) return &e;
  return nullptr;
}

// One character of a constant or a string; reports an unknown escape only when
// report is set (a constant is scanned silently first to find its end).
void ReadConstChar(char*& p, aint& value, bool report) {
  if (*p != '\\') {
    value = (unsigned char)*p;
    if (*p) ++p;
    return;
  }
  if (const Escape* e = FindEscape(p[1])) {
    value = (unsigned char)e->value;
    p += 2;
    return;
  }
  if (report) Error(msg::UnknownEscape, p[1] ? p + 1 : nullptr, EStatus::FromPass2);
  value = '\\';
  ++p;
}

// Reads a quoted or unquoted argument: a text opened by open runs to the next
// close (no escapes), anything else takes the rest of the text. The result is
// a new allocation.
char* ReadDelimited(char*& p, char open, char close) {
  SkipBlanks(p);
  const char* start = p;
  size_t len;
  if (*p == open) {
    start = ++p;
    while (*p && *p != close) ++p;
    len = (size_t)(p - start);
    if (*p) {
      ++p;
    } else {
      char message[32];
      snprintf(message, sizeof message, msg::NoClosingFormat, close);
      Error(message, nullptr, EStatus::FromPass2);
    }
  } else {
    len = strlen(p);
    p += len;
  }
  char* result = new char[len + 1];
  memcpy(result, start, len);
  result[len] = 0;
  return result;
}

// ---- byte lists ----

// The list being read by GetArray.
struct ByteList {
  int* out;
  int count;
  int add;
};

// Stores one byte as (add + value) modulo 256; the 129th byte reports "Too many
// arguments", quoting the item that brought it.
bool PutByte(ByteList& list, aint value, const char* item) {
  if (list.count == BYTELIST_MAX) {
    Error(msg::TooManyArguments, item, EStatus::FromPass2SkipLine);
    return false;
  }
  list.out[list.count++] = (int)(((uint32_t)list.add + (uint32_t)value) & 0xFF);
  return true;
}

// Reads a quoted string item through readChar up to quote. Empty or unclosed
// strings are "Syntax error" and add nothing; with dc the last byte gets bit 7.
bool ReadStringItem(char*& p, ByteList& list, int dc, void (*readChar)(char*&, aint&)) {
  char* const item = p;
  const char quote = *p++;
  // The bytes go through a copy of the list, whose count then stays out of
  // memory: a store of a byte could otherwise change list.count.
  ByteList text = list;
  while (*p && *p != quote) {
    aint c = (unsigned char)*p;
    if (c == '\\')
      readChar(p, c);
    else
      ++p;  // a plain character, the commonest, is its own byte in both quotes
    if (!PutByte(text, c, item)) {
      list = text;
      return false;
    }
  }
  if (!*p || text.count == list.count) {
    Error(msg::SyntaxError, item, EStatus::FromPass2SkipLine);
    return false;
  }
  ++p;
  if (dc) text.out[text.count - 1] |= 0x80;
  list = text;
  return true;
}

// A character of a single-quoted string: raw, except that \' is a quote.
void ReadRawChar(char*& p, aint& value) { GetCharConstCharSingle(p, value); }

bool ReadExpressionItem(char*& p, ByteList& list) {
  char* const item = p;
  aint value;
  if (!Parse::DataValue(p, value)) {
    Error(msg::SyntaxError, item, EStatus::FromPass2SkipLine);
    return false;
  }
  check8(value);
  return PutByte(list, value, item);
}

// One item of a byte list: "text", 'text' of other than one character, or an
// expression (a one-character 'x' is a character constant).
bool ReadListItem(char*& p, ByteList& list, int dc) {
  if (*p == '"') return ReadStringItem(p, list, dc, GetCharConstChar);
  if (*p == '\'' && (!p[1] || p[2] != '\'')) return ReadStringItem(p, list, dc, ReadRawChar);
  return ReadExpressionItem(p, list);
}

}  // namespace

// ---- blanks and words ----

char* GetID(char*& p) {
  SkipBlanks(p);
  if (*p && !IsLetterChar(*p) && *p != '_') return nullptr;
  return CopyWord(p, idBuffer, [](char c) { return islabchar(c); });
}

char* getinstr(char*& p) {
  int slot;
  return getinstr(p, slot);
}

char* getinstr(char*& p, int& slot) {
  SkipBlanks(p);
  if (!IsLetterChar(*p) && *p != '.') return nullptr;
  unsigned h = CFunctionTable::SlotStep(0, *p);
  instrBuffer[0] = *p++;
  size_t n = 1;
  for (; n < sizeof instrBuffer - 1 && IsInstrChar(*p); ++n, ++p) {
    instrBuffer[n] = *p;
    h = CFunctionTable::SlotStep(h, *p);
  }
  while (IsInstrChar(*p)) ++p;  // the part that does not fit
  instrBuffer[n] = 0;
  slot = CFunctionTable::SlotOf(h);
  return instrBuffer;
}

bool cmphstr(char*& p, const char* keyword) {
  const bool upper = *p >= 'A' && *p <= 'Z';
  size_t n = 0;
  for (; keyword[n]; ++n)
    if (p[n] != (upper ? ToUpperAscii(keyword[n]) : keyword[n])) return false;
  if (!IsKeywordEnd(p[n])) return false;
  p += n;
  return true;
}

bool NeedEQU() { return NeedKeyword("equ", 0); }
bool NeedDEFL() { return NeedKeyword("defl", '='); }
bool NeedField() { return NeedKeyword("field", '#'); }

void SkipParam(char*& p) {
  SkipBlanks(p);
  while (*p && *p != ',') ++p;
}

// ---- punctuation ----

bool comma(char*& p) { return need(p, ','); }

bool needcomma(char*& p) {
  SkipBlanks(p);
  const bool isComma = *p == ',';
  if (!isComma) Error(msg::CommaExpected, nullptr, EStatus::FromPass2);
  if (*p) ++p;
  return isComma;
}

bool oparen(char*& p, char c) {
  SkipBlanks(p);
  if (*p != c) return false;
  ++p;
  if (c == '[') cpc = ']';
  if (c == '(') cpc = ')';
  if (c == '{') cpc = '}';
  return true;
}

bool cparen(char*& p) { return need(p, cpc); }

bool need(char*& p, char c) {
  SkipBlanks(p);
  if (*p != c) return false;
  ++p;
  return true;
}

// Entries of two characters (x, y): y blank matches x alone, y '_' matches x
// not followed by a second x, else the pair x y matches (code: the sum).
int need(char*& p, const char* table) {
  SkipBlanks(p);
  for (; table[0] && table[1]; table += 2) {
    const char x = table[0], y = table[1];
    if (*p != x) continue;
    if (IsBlank(y) || (y == '_' && p[1] != x)) {
      ++p;
      return (unsigned char)x;
    }
    if (y != '_' && p[1] == y) {
      p += 2;
      return (unsigned char)x + (unsigned char)y;
    }
  }
  return 0;
}

int needa(char*& p, const char* keyA, int codeA, const char* keyB, int codeB, const char* keyC, int codeC) {
  if (!IsLetterChar(*p)) return 0;
  if (cmphstr(p, keyA)) return codeA;
  if (keyB && cmphstr(p, keyB)) return codeB;
  if (keyC && cmphstr(p, keyC)) return codeC;
  return 0;
}

// A bracket inside a character constant neither opens nor closes anything:
// a quote that has its closing quote is stepped over with its text, so that
// (')') is one parenthesis around the constant.
char* getparen(char* p) {
  SkipBlanks(p);
  for (int depth = 0; *p; ++p) {
    if (*p == '\'' || *p == '"') {
      char* end = p + 1;
      for (aint c; *end && *end != *p;) ReadConstChar(end, c, false);
      if (*end) p = end;
      continue;
    }
    if (*p == '(') ++depth;
    if (*p != ')' || depth == 0) continue;  // a ')' before any '(' closes nothing
    if (--depth == 0) {
      SkipBlanks(++p);
      return p;
    }
  }
  return nullptr;
}

// ---- literals ----

namespace {

// The value of one to seven hexadecimal digits from..to, which cannot
// overflow; -1 for any other text.
aint ShortHex(const char* from, const char* to) {
  if (to <= from || to - from > 7) return -1;
  uint32_t v = 0;
  for (; from < to; ++from) {
    const int digit = getval(*from);
    if (digit >= 16) return -1;
    v = v * 16 + (uint32_t)digit;
  }
  return (aint)v;
}

// The value of a short hexadecimal number in its two common notations, 0x1F
// and 01Fh, up to the end of its run of letters and digits, as ReadConstant
// would read it; -1 for any other text, which ReadConstant then reads.
aint ShortHexNumber(char* p, char*& end) {
  if (!IsDigitChar(*p) || Options::IsKelvoCompatibilityMode) return -1;
  end = p + 1;
  while (IsAlnumChar(*end)) ++end;
  if (p[0] == '0' && (p[1] | 0x20) == 'x') return ShortHex(p + 2, end);
  if ((end[-1] | 0x20) == 'h') return ShortHex(p, end - 1);
  return -1;
}

}  // namespace

bool GetShortNumber(char*& p, aint& value) {
  // A decimal number of up to nine digits, the commonest, cannot overflow.
  char* end = PlainDecimalEnd(p);
  if (end && end - p <= 9) {
    uint32_t v = 0;
    for (; p < end; ++p) v = v * 10 + (uint32_t)(*p - '0');
    value = (aint)v;
    return true;
  }
  const aint hex = end ? -1 : ShortHexNumber(p, end);
  if (hex < 0) return false;
  value = hex;
  p = end;
  return true;
}

bool GetConstant(char*& p, aint& value) {
  char* digits = p;
  SkipBlanks(digits);
  if (!GetShortNumber(digits, value)) return ReadConstant(p, value);
  p = digits;
  return true;
}

bool GetCharConst(char*& p, aint& value) {
  value = 0;
  char* const entry = p;
  SkipBlanks(p);
  const char quote = *p;
  if (quote != '\'' && quote != '"') {
    p = entry;
    return false;
  }
  if (Options::IsKelvoCompatibilityMode && p[1] == quote) {
    p += 2;
    return true;
  }
  // Find the end silently first: text that is no constant reports no escapes.
  char* end = p + 1;
  int length = 0;
  for (aint c; *end && *end != quote; ++length) ReadConstChar(end, c, false);
  if (!*end || !length) {
    p = entry;
    return false;
  }
  uint32_t v = 0;
  for (++p; p < end;) {
    aint c;
    ReadConstChar(p, c, true);
    v = (v << 8) + (uint32_t)(int32_t)(signed char)c;  // first character most significant
  }
  p = end + 1;
  value = (aint)v;
  if (length > 4) Error(msg::Overflow, nullptr, EStatus::FromPass2SkipLine);
  return true;
}

void GetCharConstChar(char*& p, aint& value) { ReadConstChar(p, value, true); }

void GetCharConstCharSingle(char*& p, aint& value) {
  if (p[0] == '\\' && p[1] == '\'') {
    value = '\'';
    p += 2;
    return;
  }
  value = (unsigned char)*p;
  if (*p) ++p;
}

char* GetString(char*& p) { return ReadDelimited(p, '"', '"'); }

// A name may also be written in single quotes; a single quote without its
// closing partner is read as before, as the first character of the rest of
// the text.
char* GetFileName(char*& p) {
  SkipBlanks(p);
  if (*p == '\'' && strchr(p + 1, '\'')) return ReadDelimited(p, '\'', '\'');
  return GetString(p);
}

char* GetFileName(char*& p, bool& currentDirFirst) {
  SkipBlanks(p);
  currentDirFirst = *p != '<';
  return currentDirFirst ? GetFileName(p) : ReadDelimited(p, '<', '>');
}

int GetBytes(char*& p, int* out, int add, int dc) { return GetArray(p, out, add, dc); }

int GetArray(char*& p, int* out, int add, int dc) {
  ByteList list{out, 0, add};
  do {
    SkipBlanks(p);
    if (!*p) {
      Error(msg::ExpressionExpected, nullptr, EStatus::FromPass2SkipLine);
      break;
    }
    if (!ReadListItem(p, list, dc)) break;
  } while (comma(p));
  out[list.count] = -1;
  return list.count;
}

// ---- range checks of emitted values ----

bool check8(aint v, bool report) {
  if (!report || v >= -128) return true;
  Warning(msg::BytesLost, nullptr, EStatus::FromPass2);
  return false;
}

bool check8o(aint v) {
  if (v >= -128 && v <= 127) return true;
  Error(msg::OffsetOutOfRange, nullptr, EStatus::FromPass2);
  return false;
}

bool check16(aint v, bool report) {
  if (!report || v >= -32768) return true;
  Warning(msg::BytesLost, nullptr, EStatus::FromPass2);
  return false;
}

bool check24(aint v, bool report) {
  if (!report || v >= -8388608) return true;
  Warning(msg::BytesLost, nullptr, EStatus::FromPass2);
  return false;
}
