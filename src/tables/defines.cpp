// Defines, define arrays and macro arguments. PROVISIONAL: the macro-argument
// table is a stub until the macro work lands.
#include "tables/defines.h"

#include <cstring>

#include "driver/errors.h"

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

namespace {

// A define's value: leading blanks dropped, cut at the first line end.
char* CopyValue(const char* text) {
  while (*text > 0 && *text <= ' ') ++text;
  size_t n = strcspn(text, "\r\n");
  char* s = new char[n + 1];
  memcpy(s, text, n);
  s[n] = 0;
  return s;
}

int Bucket(const char* name) { return (unsigned char)name[0] & 127; }

}  // namespace

CDefineTableEntry::CDefineTableEntry(const char* nname, const char* vvalue, CStringsList* items,
                                     CDefineTableEntry* nnext)
    : name(CopyText(nname)), value(CopyValue(vvalue)), arrayItems(items), next(nnext) {}

CDefineTableEntry::~CDefineTableEntry() {
  delete[] name;
  delete[] value;
  delete arrayItems;
}

CDefineTable::CDefineTable() { memset(buckets, 0, sizeof buckets); }

CDefineTable::~CDefineTable() { RemoveAll(); }

void CDefineTable::Init() { RemoveAll(); }

void CDefineTable::Add(const char* name, const char* value, CStringsList* arrayItems) {
  if (FindDuplicate(name)) Error("Duplicate define", name, EStatus::FromPass2);
  CDefineTableEntry*& head = buckets[Bucket(name)];
  head = new CDefineTableEntry(name, value, arrayItems, head);
}

char* CDefineTable::Get(const char* name) {
  lastArray = nullptr;
  for (CDefineTableEntry* e = buckets[Bucket(name)]; e; e = e->next) {
    if (strcmp(e->name, name)) continue;
    lastArray = e->arrayItems;
    return e->value;
  }
  return nullptr;
}

bool CDefineTable::FindDuplicate(const char* name) const {
  if (!*name) return false;
  for (CDefineTableEntry* e = buckets[Bucket(name)]; e; e = e->next)
    if (!strcmp(e->name, name)) return true;
  return false;
}

void CDefineTable::Replace(const char* name, const char* value) {
  for (CDefineTableEntry* e = buckets[Bucket(name)]; e; e = e->next) {
    if (strcmp(e->name, name)) continue;
    delete[] e->value;
    e->value = CopyValue(value);
    return;
  }
  CDefineTableEntry*& head = buckets[Bucket(name)];
  head = new CDefineTableEntry(name, value, nullptr, head);
}

bool CDefineTable::Remove(const char* name) {
  for (CDefineTableEntry** link = &buckets[Bucket(name)]; *link; link = &(*link)->next) {
    if (strcmp((*link)->name, name)) continue;
    CDefineTableEntry* gone = *link;
    *link = gone->next;
    gone->next = nullptr;
    delete gone;
    return true;
  }
  return false;
}

void CDefineTable::RemoveAll() {
  for (CDefineTableEntry*& head : buckets) {
    while (head) {
      CDefineTableEntry* gone = head;
      head = head->next;
      delete gone;
    }
  }
  lastArray = nullptr;
}

CMacroDefineTable::CMacroDefineTable() : args(nullptr) {
  memset(joinBuffer, 0, sizeof joinBuffer);
  memset(firstCharUsed, 0, sizeof firstCharUsed);
}
void CMacroDefineTable::Init() {}
void CMacroDefineTable::AddMacro(const char*, const char*) {}
bool CMacroDefineTable::FindDuplicate(const char*) const { return false; }
char* CMacroDefineTable::getverv(const char*) { return nullptr; }
