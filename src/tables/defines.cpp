// Defines, define arrays and macro arguments. PROVISIONAL stubs.
#include "tables/defines.h"

#include <cstring>

CDefineTable DefineTable;            // defines of the current pass
CMacroDefineTable MacroDefineTable;  // arguments of the macro expansions in progress

namespace {
char* CopyText(const char* text) {
  char* s = new char[strlen(text) + 1];
  strcpy(s, text);
  return s;
}
}  // namespace

CStringsList::CStringsList(const char* text, CStringsList* nnext) : string(CopyText(text)), next(nnext) {}
CStringsList::~CStringsList() {
  delete[] string;
  delete next;
}

CDefineTable::CDefineTable() { memset(buckets, 0, sizeof buckets); }
CDefineTable::~CDefineTable() {}
void CDefineTable::Init() {}
void CDefineTable::Add(const char*, const char*, CStringsList*) {}
char* CDefineTable::Get(const char*) {
  lastArray = nullptr;
  return nullptr;
}
bool CDefineTable::FindDuplicate(const char*) const { return false; }
void CDefineTable::Replace(const char*, const char*) {}
bool CDefineTable::Remove(const char*) { return false; }
void CDefineTable::RemoveAll() {}

CMacroDefineTable::CMacroDefineTable() : args(nullptr) {
  memset(joinBuffer, 0, sizeof joinBuffer);
  memset(firstCharUsed, 0, sizeof firstCharUsed);
}
void CMacroDefineTable::Init() {}
void CMacroDefineTable::AddMacro(const char*, const char*) {}
bool CMacroDefineTable::FindDuplicate(const char*) const { return false; }
char* CMacroDefineTable::getverv(const char*) { return nullptr; }
