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

// Set by the line cutter when it has written the statement part of `line`
// (the text before a ';' comment) to sline as well and that part holds no
// quotation, slash or colon, nor a name that a define may replace: the first
// step of ReplaceDefine would only copy it there. Parse::Line takes it.
extern bool CutPlainStatement;
// The substituted text of `line` for the line parser: sline as the cutter
// left it when `cutPlain` (CutPlainStatement, taken) and the state allows,
// else ReplaceDefine(line).
char* ReplaceDefineInLine(bool cutPlain);
// For the line cutter: q starts a name in text whose first character begins
// a define (the test of the first substitution step).
bool MayBeDefinedAt(const char* text, const char* q);
// For the line cutter: copies the text from start to end to out while it
// holds none of the characters a substitution step treats specially and no
// name that MayBeDefinedAt picks out; false at the first one.
bool CopyIfPlain(const char* start, const char* end, char* out);
