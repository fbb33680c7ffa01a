// Define substitution. PROVISIONAL: only drops ';' comments outside quotes.
#include "parser/substitution.h"

char sline[SUBST_BUFLEN];   // odd-numbered substitution steps write here
char sline2[SUBST_BUFLEN];  // even-numbered steps write here
int replacedefineteller = 0;  // substitution steps made for the current line
int comlin = 0;               // block-comment depth at the start of the line
int comnxtlin = 0;            // block comments opened and still open on this line

char* ReplaceDefine(char* text) {
  char* out = sline;
  char quote = 0;
  for (; *text && out < sline + SUBST_BUFLEN - 1; ++text) {
    if (!quote && *text == ';') break;
    if (*text == '"' || *text == '\'') quote = quote == *text ? 0 : (quote ? quote : *text);
    *out++ = *text;
  }
  *out = 0;
  return sline;
}

char* ReplaceDefineNext(char* text) { return text; }
