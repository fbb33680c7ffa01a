// Source rewriting of the alternative dialect: macro headers written with the
// name in the label column, '@' in names inside such macros, and name@sym
// local labels.
#include "modes/kelvo/rewrite.h"

#include <cctype>
#include <cstring>

#include "io/reader.h"
#include "parser/lexer.h"

bool insideKelvoStyleMacroDefinition = false;  // a dialect-style macro header was rewritten, body not read yet

namespace {

// Codes 1..32 and 128..255 separate words here; 0 ends the text.
bool IsSeparator(char c) { return c != 0 && ((unsigned char)c <= 32 || (unsigned char)c >= 128); }

void SkipSeparators(const char*& p) {
  while (IsSeparator(*p)) ++p;
}

// True when p starts with "macro" in any case followed by a separator.
bool IsMacroWord(const char* p) {
  static const char word[] = "macro";
  for (int i = 0; i < 5; ++i)
    if (tolower((unsigned char)p[i]) != word[i]) return false;
  return IsSeparator(p[5]);
}

// A comment in the first column (';', "//" or "/*") is never a macro header:
// rewriting it would hide the comment behind "macro" and leave the mark set.
bool StartsComment(const char* p) { return *p == ';' || (p[0] == '/' && (p[1] == '/' || p[1] == '*')); }

}  // namespace

void ReformatKelvoStyleMacro(char* text) {
  if (!*text || IsSeparator(*text) || StartsComment(text)) return;
  char label[2080];
  const char* p = text;
  size_t n = 0;
  while (*p && !IsSeparator(*p) && *p != ':' && n < sizeof label - 1) label[n++] = *p++;
  label[n] = 0;
  while (*p == ':') ++p;
  SkipSeparators(p);
  if (!*p || !IsMacroWord(p)) return;
  p += 5;
  SkipSeparators(p);
  if (!*p) return;
  char rebuilt[LINEMAX + 40];
  int len = snprintf(rebuilt, sizeof rebuilt, " macro %s %s", label, p);
  if (len < 0 || len >= LINEMAX) return;  // would not fit the line buffer
  memcpy(text, rebuilt, (size_t)len + 1);
  insideKelvoStyleMacroDefinition = true;
}

void ReplaceAtToUnderscore(char* text) {
  bool single = false, dbl = false;
  for (char* p = text; *p; ++p) {
    if (*p == '"' && !single) dbl = !dbl;
    else if (*p == '\'' && !dbl) single = !single;
    else if (*p == '@' && !single && !dbl) *p = '_';
  }
}

void ConvertKelvoStyleLocalLabels(char* text) {
  for (char* at = strchr(text, '@'); at; at = strchr(at, '@')) {
    if (tolower((unsigned char)at[1]) != 's' || tolower((unsigned char)at[2]) != 'y' ||
        tolower((unsigned char)at[3]) != 'm') {
      ++at;
      continue;
    }
    if (at == text) return;
    char* start = at;
    while (start > text && islabchar(start[-1])) --start;
    if (start < at) {
      memmove(start + 1, start, (size_t)(at - start));
      *start = '.';
      at[1] = 'S';
    }
    at += 4;
  }
}
