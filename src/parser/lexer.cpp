// Lexical scanning. PROVISIONAL: words, blanks and strings only; the literal readers,
// punctuation helpers and range checks are stubs until the scanner lands.
#include "parser/lexer.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "driver/errors.h"
#include "io/reader.h"

char cpc = ')';
const unsigned char win2dos[128] = {};

namespace {
char idBuffer[2048];     // result of GetID
char instrBuffer[2048];  // result of getinstr
}  // namespace

void SkipBlanks(char*& p) {
  while (IsBlank(*p)) ++p;
}

bool SkipBlanks() {
  SkipBlanks(lp);
  return !*lp;
}

bool islabchar(char c) {
  return isalnum((unsigned char)c) || c == '_' || c == '.' || c == '?' || c == '!' || c == '@' || c == '#';
}

char* GetID(char*& p) {
  SkipBlanks(p);
  if (*p && !isalpha((unsigned char)*p) && *p != '_') return nullptr;
  size_t n = 0;
  while (islabchar(*p) && n < sizeof idBuffer - 1) idBuffer[n++] = *p++;
  idBuffer[n] = 0;
  return idBuffer;
}

char* getinstr(char*& p) {
  SkipBlanks(p);
  if (!isalpha((unsigned char)*p) && *p != '.') return nullptr;
  size_t n = 0;
  instrBuffer[n++] = *p++;
  while ((isalnum((unsigned char)*p) || *p == '_') && n < sizeof instrBuffer - 1) instrBuffer[n++] = *p++;
  instrBuffer[n] = 0;
  return instrBuffer;
}

bool cmphstr(char*& p, const char* keyword) {
  size_t n = strlen(keyword);
  bool upper = isupper((unsigned char)*p);
  for (size_t i = 0; i < n; ++i) {
    char want = upper ? (char)toupper((unsigned char)keyword[i]) : keyword[i];
    if (p[i] != want) return false;
  }
  unsigned char end = (unsigned char)p[n];
  if (end && end > ' ' && end < 128) return false;
  p += n;
  return true;
}

bool NeedEQU() { return false; }
bool NeedDEFL() { return false; }
bool NeedField() { return false; }
void SkipParam(char*&) {}
bool comma(char*&) { return false; }
bool needcomma(char*&) { return false; }
bool oparen(char*&, char) { return false; }
bool cparen(char*&) { return false; }
bool need(char*&, char) { return false; }
int need(char*&, const char*) { return 0; }
int needa(char*&, const char*, int, const char*, int, const char*, int) { return 0; }
char* getparen(char*) { return nullptr; }
bool GetConstant(char*&, aint& value) {
  value = 0;
  return false;
}
bool GetCharConst(char*&, aint& value) {
  value = 0;
  return false;
}
void GetCharConstChar(char*&, aint& value) { value = 0; }
void GetCharConstCharSingle(char*&, aint& value) { value = 0; }
namespace {

// Reads a quoted or unquoted argument: a double-quoted text runs to the next
// double quote (close is the closing character expected after open), anything
// else takes the rest of the text. The result is a new allocation.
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
      snprintf(message, sizeof message, "No closing '%c'", close);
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

}  // namespace

char* GetString(char*& p) { return ReadDelimited(p, '"', '"'); }
char* GetFileName(char*& p) { return GetString(p); }
char* GetFileName(char*& p, bool& currentDirFirst) {
  SkipBlanks(p);
  currentDirFirst = *p != '<';
  return *p == '<' ? ReadDelimited(p, '<', '>') : GetString(p);
}
int GetBytes(char*&, int* out, int, int) {
  out[0] = -1;
  return 0;
}
bool check8(aint, bool) { return true; }
bool check8o(aint) { return true; }
bool check16(aint, bool) { return true; }
bool check24(aint, bool) { return true; }
