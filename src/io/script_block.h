// The lines of a script block (LUA ... ENDLUA) as the reader and the body
// recorders see them: a script line is kept whole, since a colon in it
// (a method call, s:byte(1)) separates no statements.
#pragma once

// The closing word of a script block on a line: the first "endlua" that
// starts a word, after one optional '.'; null when there is none.
char* FindScriptEnd(char* text);
// True when the first word of the line, after blanks and one '.', is LUA
// and the script directive exists (never in the program without scripting).
bool IsScriptStart(const char* text);
// The next line of a script block into `line`, whole: from the replay list
// while a macro or repeat body is replayed, otherwise from the file. False
// when the input ends first.
bool ReadScriptLine();
