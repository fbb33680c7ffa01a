// Hashed table from a word to a parameterless handler.
#include "parser/functable.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>

#include "driver/errors.h"
#include "driver/messages.h"

// Computed in unsigned arithmetic, which wraps like the signed sum would.
int CFunctionTable::Slot(const char* word) {
  unsigned h = 0;
  for (const char* s = word; *s; ++s) h = h * 8 + (unsigned)(int)(signed char)*s;
  return (int)(h % SLOTS);
}

CFunctionTable::CFunctionTable() : entryCount(1) { memset(slots, 0, sizeof slots); }

CFunctionTable::~CFunctionTable() {
  for (const Entry& e : slots) delete[] e.name;
}

// Probes from the name's slot; with compare set, an equal stored name refuses
// the insertion. Stores at the first empty slot.
bool CFunctionTable::Store(const char* name, Handler handler, bool compare) {
  if (entryCount > MAX_ENTRIES) Error("Functions Table is full", nullptr, EStatus::Fatal, 1);
  int slot = Slot(name);
  while (slots[slot].name) {
    if (compare && !strcmp(slots[slot].name, name)) return false;
    slot = (slot + 1) % SLOTS;
  }
  size_t len = strlen(name);
  char* copy = new (std::nothrow) char[len + 1];
  if (!copy) Error(msg::NoEnoughMemory, nullptr, EStatus::Fatal, -1);
  memcpy(copy, name, len + 1);
  slots[slot] = {copy, handler};
  ++entryCount;
  return true;
}

bool CFunctionTable::Insert(const char* name, Handler handler, bool allowDuplicate) {
  if (!Store(name, handler, !allowDuplicate)) return false;
  char upper[2048];
  size_t n = 0;
  for (; name[n] && n < sizeof upper - 1; ++n) upper[n] = (char)toupper((unsigned char)name[n]);
  upper[n] = 0;
  // The upper-case copy is always compared, so a name without lower-case
  // letters is stored once and then refused.
  return Store(upper, handler, true);
}

void CFunctionTable::Insert_dot(const char* name, Handler handler, bool allowDuplicate) {
  char dotted[2048];
  snprintf(dotted, sizeof dotted, ".%s", name);
  if (Insert(name, handler, allowDuplicate) && Insert(dotted, handler, allowDuplicate)) return;
  char message[2200];
  snprintf(message, sizeof message, "Directive [%s] could not be inserted!", name);
  Error(message, nullptr, EStatus::Fatal, 1);
}

namespace {

// Equal texts. The words are a few characters long, so comparing them here
// costs less than a library call.
bool SameWord(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

}  // namespace

const CFunctionTable::Entry* CFunctionTable::Lookup(const char* word, int start) const {
  int slot = start;
  do {
    const Entry& e = slots[slot];
    if (!e.name) return nullptr;
    if (SameWord(e.name, word)) return &e;
    slot = (slot + 1) % SLOTS;
  } while (slot != start);
  return nullptr;
}

bool CFunctionTable::zoek(const char* word, bool atLineStart) { return zoek(word, Slot(word), atLineStart); }

bool CFunctionTable::zoek(const char* word, int slot, bool atLineStart) {
  const Entry* entry = Lookup(word, slot);
  if (!entry) return false;
  // With --dirbol, ".end" in the first column is a label, not END.
  if (atLineStart && (!strcmp(word, ".END") || !strcmp(word, ".end"))) return false;
  entry->handler();
  return true;
}

bool CFunctionTable::Find(const char* word) const { return Lookup(word, Slot(word)) != nullptr; }
