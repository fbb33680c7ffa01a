// Lexical scanning: blanks, words, punctuation, literals, byte lists and the
// range checks of emitted values.
#pragma once
#include "driver/types.h"

extern char cpc;                          // closing bracket expected by cparen
extern const unsigned char win2dos[128];  // Windows-1251 to DOS 866, index = code - 128

extern char* lp;  // the shared parse cursor (io/reader.h)

// Character classes on byte values, looked up in one table; letters and
// digits are the ASCII ones, so that codes of 128 and more never count as
// letters whatever the locale.
enum CharClassFlags : unsigned char {
  CC_BLANK = 1,       // codes 1..32
  CC_DIGIT = 2,       // 0..9
  CC_LETTER = 4,      // a..z, A..Z
  CC_UNDERSCORE = 8,  // _
  CC_NAME_MARK = 16,  // . ? ! @ #, which go on a label name
};

struct CharClassTable {
  unsigned char of[256];
};

constexpr CharClassTable MakeCharClassTable() {
  CharClassTable t{};
  for (int c = 1; c <= ' '; ++c) t.of[c] = CC_BLANK;
  for (int c = '0'; c <= '9'; ++c) t.of[c] = CC_DIGIT;
  for (int c = 'a'; c <= 'z'; ++c) t.of[c] = t.of[c - 'a' + 'A'] = CC_LETTER;
  t.of[(unsigned char)'_'] = CC_UNDERSCORE;
  for (char c : {'.', '?', '!', '@', '#'}) t.of[(unsigned char)c] = CC_NAME_MARK;
  return t;
}

inline constexpr CharClassTable kCharClasses = MakeCharClassTable();

inline bool HasClass(char c, unsigned char flags) { return kCharClasses.of[(unsigned char)c] & flags; }
inline bool IsBlank(char c) { return HasClass(c, CC_BLANK); }
inline bool IsDigitChar(char c) { return HasClass(c, CC_DIGIT); }
inline bool IsLetterChar(char c) { return HasClass(c, CC_LETTER); }
inline bool IsAlnumChar(char c) { return HasClass(c, CC_DIGIT | CC_LETTER); }
// End of a keyword: the end of the text, a blank, or a code of 128 or more.
inline bool IsKeywordEnd(char c) { return (unsigned char)c <= ' ' || (unsigned char)c >= 128; }

inline void SkipBlanks(char*& p) {
  while (IsBlank(*p)) ++p;
}
// On lp; true at the end of the text.
inline bool SkipBlanks() {
  SkipBlanks(lp);
  return !*lp;
}
// Identifier (letter or '_' first) in a static buffer overwritten by the next call.
char* GetID(char*& p);
// Instruction word (letter or '.' first) in a static buffer overwritten by the next call.
char* getinstr(char*& p);
// The same, with the word's CFunctionTable::Slot taken on the way.
char* getinstr(char*& p, int& slot);
// A character of a label name: letters, digits and _ . ? ! @ #.
inline bool islabchar(char c) { return HasClass(c, CC_DIGIT | CC_LETTER | CC_UNDERSCORE | CC_NAME_MARK); }
bool cmphstr(char*& p, const char* keyword);
bool NeedEQU();
bool NeedDEFL();
bool NeedField();
void SkipParam(char*& p);

bool comma(char*& p);
bool needcomma(char*& p);
bool oparen(char*& p, char c);
bool cparen(char*& p);
bool need(char*& p, char c);
int need(char*& p, const char* table);
int needa(char*& p, const char* keyA, int codeA, const char* keyB = nullptr, int codeB = 0, const char* keyC = nullptr,
          int codeC = 0);
char* getparen(char* p);

bool GetConstant(char*& p, aint& value);
// A decimal number of up to nine digits or a hexadecimal one of up to seven
// (0x1F, 01Fh) at p, which cannot overflow and is read without any report;
// false, with p unchanged, for any other text.
bool GetShortNumber(char*& p, aint& value);
bool GetCharConst(char*& p, aint& value);
// One character of a constant or a string, escapes resolved; value is 0..255.
void GetCharConstChar(char*& p, aint& value);
// One character where only \' is an escape; value is 0..255.
void GetCharConstCharSingle(char*& p, aint& value);
// String readers return a newly allocated text (free with delete[]). A file
// name may also be written in single quotes.
char* GetString(char*& p);
char* GetFileName(char*& p);
char* GetFileName(char*& p, bool& currentDirFirst);
// Byte lists: out needs room for 128 bytes and the end mark -1.
constexpr int BYTELIST_MAX = 128;
int GetBytes(char*& p, int* out, int add, int dc);
int GetArray(char*& p, int* out, int add, int dc);

bool check8(aint v, bool report = true);
bool check8o(aint v);
bool check16(aint v, bool report = true);
bool check24(aint v, bool report = true);
