// Lexical scanning: blanks, words, punctuation, literals, byte lists and the
// range checks of emitted values.
#pragma once
#include "driver/types.h"

extern char cpc;                       // closing bracket expected by cparen
extern const unsigned char win2dos[128];  // Windows-1251 to DOS 866, index = code - 128

inline bool IsBlank(char c) { return c > 0 && c <= ' '; }  // codes 1..32 (char is signed)

void SkipBlanks(char*& p);
bool SkipBlanks();  // on lp; true at the end of the text
char* GetID(char*& p);
char* getinstr(char*& p);
bool islabchar(char c);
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
int needa(char*& p, const char* keyA, int codeA, const char* keyB = nullptr, int codeB = 0,
          const char* keyC = nullptr, int codeC = 0);
char* getparen(char* p);

bool GetConstant(char*& p, aint& value);
bool GetCharConst(char*& p, aint& value);
void GetCharConstChar(char*& p, aint& value);
void GetCharConstCharSingle(char*& p, aint& value);
// String readers return a newly allocated text (free with delete[]).
char* GetString(char*& p);
char* GetFileName(char*& p);
char* GetFileName(char*& p, bool& currentDirFirst);
int GetBytes(char*& p, int* out, int add, int dc);

bool check8(aint v, bool report = true);
bool check8o(aint v);
bool check16(aint v, bool report = true);
bool check24(aint v, bool report = true);
