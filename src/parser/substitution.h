// Define substitution and comment removal on a line before it is parsed.
#pragma once

constexpr int SUBST_BUFLEN = 4096;

extern char sline[SUBST_BUFLEN];
extern char sline2[SUBST_BUFLEN];
extern int replacedefineteller;
extern int comlin;
extern int comnxtlin;

// The text with defines (and, during a macro expansion, parameters)
// replaced and comments dropped, in sline or sline2. Runs the odd-numbered
// steps; a step that replaced something is followed by another one.
char* ReplaceDefine(char* text);
// The same, starting with an even-numbered step.
char* ReplaceDefineNext(char* text);
