// Define substitution and comment removal on a line before it is parsed.
#pragma once

constexpr int SUBST_BUFLEN = 4096;

extern char sline[SUBST_BUFLEN];
extern char sline2[SUBST_BUFLEN];
extern int replacedefineteller;
extern int comlin;
extern int comnxtlin;

char* ReplaceDefine(char* text);
char* ReplaceDefineNext(char* text);
