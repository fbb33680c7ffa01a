// Defines, define arrays and macro arguments.
#include "tables/defines.h"

#include <cstring>
#include <new>

#include "driver/errors.h"
#include "driver/messages.h"
#include "parser/lexer.h"

CDefineTable DefineTable;            // defines of the current pass
CMacroDefineTable MacroDefineTable;  // arguments of the macro expansions in progress

namespace {

char* CopyText(const char* text, size_t n) {
  char* s = new (std::nothrow) char[n + 1];
  if (!s) Error(msg::NoEnoughMemory, nullptr, EStatus::Fatal, -1);
  memcpy(s, text, n);
  s[n] = 0;
  return s;
}

char* CopyText(const char* text) { return CopyText(text, strlen(text)); }

// A define's value: leading blanks dropped, cut at the first line end.
char* CopyValue(const char* text) {
  while (*text > 0 && *text <= ' ') ++text;
  return CopyText(text, strcspn(text, "\r\n"));
}

int Bucket(const char* name) { return (unsigned char)name[0] & 127; }

}  // namespace

CStringsList::CStringsList(const char* text, CStringsList* nnext) : string(CopyText(text)), next(nnext) {}

// The chain is released in a loop: bodies of many thousand lines must not
// recurse once per node.
CStringsList::~CStringsList() {
  delete[] string;
  CStringsList* rest = next;
  while (rest) {
    CStringsList* after = rest->next;
    rest->next = nullptr;
    delete rest;
    rest = after;
  }
}

CDefineTableEntry::CDefineTableEntry(const char* nname, const char* vvalue, CStringsList* items,
                                     CDefineTableEntry* nnext)
    : name(CopyText(nname)), value(CopyValue(vvalue)), arrayItems(items), next(nnext) {}

CDefineTableEntry::~CDefineTableEntry() {
  delete[] name;
  delete[] value;
  delete arrayItems;
}

CDefineTable::CDefineTable() { memset(buckets, 0, sizeof buckets); }

// A bucket that was empty has got its first name.
void CDefineTable::NoteFirstChar(int c) {
  if (firstCharCount < 0 || !(IsLetterChar((char)c) || c == '_')) return;
  ++firstCharsVersion;
  if (firstCharCount == FIRST_CHARS_MAX) {
    firstCharCount = -1;
    return;
  }
  firstChars[firstCharCount++] = (char)c;
}

// Counted anew from the buckets, after a bucket may have been emptied.
void CDefineTable::NoteFirstChars() {
  ++firstCharsVersion;
  firstCharCount = 0;
  for (int c = 0; c < 128; ++c)
    if (buckets[c]) NoteFirstChar(c);
}

CDefineTable::~CDefineTable() { RemoveAll(); }

void CDefineTable::Init() { RemoveAll(); }

void CDefineTable::Add(const char* name, const char* value, CStringsList* arrayItems) {
  if (FindDuplicate(name)) Error("Duplicate define", name, EStatus::FromPass2);
  CDefineTableEntry*& head = buckets[Bucket(name)];
  const bool firstOfBucket = !head;
  head = new CDefineTableEntry(name, value, arrayItems, head);
  newest.erase(head->name);
  newest.emplace(head->name, head);
  if (firstOfBucket) NoteFirstChar(Bucket(name));
}

char* CDefineTable::Get(const char* name) {
  lastArray = nullptr;
  auto found = newest.find(name);
  if (found == newest.end()) return nullptr;
  lastArray = found->second->arrayItems;
  return found->second->value;
}

bool CDefineTable::FindDuplicate(const char* name) const { return *name && newest.count(name); }

void CDefineTable::Replace(const char* name, const char* value) {
  auto found = newest.find(name);
  if (found != newest.end()) {
    char* copy = CopyValue(value);
    delete[] found->second->value;
    found->second->value = copy;
    return;
  }
  CDefineTableEntry*& head = buckets[Bucket(name)];
  const bool firstOfBucket = !head;
  head = new CDefineTableEntry(name, value, nullptr, head);
  newest.emplace(head->name, head);
  if (firstOfBucket) NoteFirstChar(Bucket(name));
}

// After the newest entry of a name is gone, an older one of the same name
// further down its bucket is found again.
void CDefineTable::ShowOlder(CDefineTableEntry* from, const char* name) {
  for (CDefineTableEntry* e = from; e; e = e->next) {
    if (strcmp(e->name, name)) continue;
    newest.emplace(e->name, e);
    return;
  }
}

bool CDefineTable::Remove(const char* name) {
  for (CDefineTableEntry** link = &buckets[Bucket(name)]; *link; link = &(*link)->next) {
    if (strcmp((*link)->name, name)) continue;
    CDefineTableEntry* gone = *link;
    *link = gone->next;
    if (lastArray == gone->arrayItems) lastArray = nullptr;
    newest.erase(gone->name);
    ShowOlder(gone->next, gone->name);
    delete gone;
    NoteFirstChars();
    return true;
  }
  return false;
}

void CDefineTable::RemoveAll() {
  newest.clear();
  for (CDefineTableEntry*& head : buckets) {
    while (head) {
      CDefineTableEntry* gone = head;
      head = head->next;
      delete gone;
    }
  }
  lastArray = nullptr;
  firstCharCount = 0;
  ++firstCharsVersion;
}

CMacroDefineTable::CMacroDefineTable() : args(nullptr) { memset(firstCharUsed, 0, sizeof firstCharUsed); }

CMacroDefineTable::~CMacroDefineTable() { Init(); }

// Only an outermost expansion and the pass start empty the table, so no
// enclosing expansion can still refer to the entries released here.
void CMacroDefineTable::Init() {
  memset(firstCharUsed, 0, sizeof firstCharUsed);
  args = nullptr;
  for (CDefineTableEntry* e : owned) delete e;
  owned.clear();
}

void CMacroDefineTable::AddMacro(const char* name, const char* value) {
  args = new CDefineTableEntry(name, value, nullptr, args);
  owned.push_back(args);
  firstCharUsed[Bucket(name)] = true;
}

CDefineTableEntry* CMacroDefineTable::FindArg(const char* name, size_t length) const {
  for (CDefineTableEntry* e = args; e; e = e->next)
    if (!strncmp(e->name, name, length) && !e->name[length]) return e;
  return nullptr;
}

// The chain given was the head at some earlier point, so every entry added
// since then is unreachable once it is restored and is released.
void CMacroDefineTable::setdefs(CDefineTableEntry* chain) {
  while (!owned.empty() && owned.back() != chain) {
    delete owned.back();
    owned.pop_back();
  }
  args = chain;
}

bool CMacroDefineTable::MayReplace(const char* text) const {
  if (firstCharUsed[Bucket(text)]) return true;
  for (const char* p = text; islabchar(*p); ++p)
    if (*p == '_') return true;
  return false;
}

bool CMacroDefineTable::FindDuplicate(const char* name) const {
  if (!firstCharUsed[Bucket(name)]) return false;
  return FindArg(name, strlen(name)) != nullptr;
}

int CMacroDefineTable::SplitToArray(const char* name, Part (&parts)[MAX_JOINED_PARTS]) {
  int count = 0;
  for (const char* p = name; *p;) {
    if (count == MAX_JOINED_PARTS) Error("Too much joined params!", nullptr, EStatus::Fatal, 2);
    const char* start = p;
    if (*p == '_') {
      ++p;
    } else {
      while (*p && *p != '_') ++p;
    }
    parts[count++] = Part{start, (size_t)(p - start)};
  }
  return count;
}

// A name is replaced whole when it is a parameter; otherwise, when it holds
// '_', each run between underscores that names a parameter is replaced
// (lbl_n gives lbl_3 with n bound to 3).
char* CMacroDefineTable::getverv(const char* name) {
  if (!MayReplace(name)) return nullptr;
  if (CDefineTableEntry* whole = FindArg(name, strlen(name))) return whole->value;
  Part parts[MAX_JOINED_PARTS];
  int count = SplitToArray(name, parts);
  joinBuffer.clear();
  bool substituted = false;
  for (int i = 0; i < count; ++i) {
    const Part& part = parts[i];
    CDefineTableEntry* arg = *part.start == '_' ? nullptr : FindArg(part.start, part.length);
    if (arg) {
      joinBuffer += arg->value;
      substituted = true;
    } else {
      joinBuffer.append(part.start, part.length);
    }
  }
  return substituted ? &joinBuffer[0] : nullptr;
}

bool GetBracketedText(char*& p, std::string& text) {
  for (++p; *p && *p != '>'; ++p) {
    if (*p == '!' && p[1]) ++p;
    text += *p;
  }
  if (!*p) return false;
  ++p;
  return true;
}
