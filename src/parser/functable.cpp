// Hashed table from a word to a parameterless handler.
#include "parser/functable.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "driver/errors.h"
#include "driver/messages.h"

// Computed in unsigned arithmetic, which wraps like the signed sum would.
int CFunctionTable::Slot(const char* word) {
  unsigned h = 0;
  for (const char* s = word; *s; ++s) h = SlotStep(h, *s);
  return SlotOf(h);
}

namespace {

constexpr size_t NAME_BLOCK_BYTES = 4096;  // room of a block of word copies

}  // namespace

CFunctionTable::~CFunctionTable() {
  while (NameBlock* block = names) {
    names = block->next;
    free(block);
  }
}

// A copy of the word in the newest block, or in a new one when it is full; a
// word longer than a block gets a block of its own.
char* CFunctionTable::CopyName(const char* name, size_t length) {
  if (!names || names->size - names->used <= length) {
    const size_t size = length + 1 > NAME_BLOCK_BYTES ? length + 1 : NAME_BLOCK_BYTES;
    NameBlock* block = static_cast<NameBlock*>(malloc(sizeof(NameBlock) + size));
    if (!block) Error(msg::NoEnoughMemory, nullptr, EStatus::Fatal, -1);
    *block = {names, 0, size};
    names = block;
  }
  char* copy = names->text() + names->used;
  memcpy(copy, name, length + 1);
  names->used += length + 1;
  return copy;
}

// Probes from the name's slot; with compare set, an equal stored name refuses
// the insertion. Stores at the first empty slot.
bool CFunctionTable::Store(const char* name, Handler handler, bool compare) {
  if (entryCount >= MAX_ENTRIES) Error("Functions Table is full", nullptr, EStatus::Fatal, 1);
  // The slots are read before they are written; a fresh page that is read
  // first costs a second page fault when it is written, so they are all
  // written once before the first word goes in.
  if (!entryCount) memset(slots, 0, sizeof slots);
  int slot = Slot(name);
  while (slots[slot]) {
    if (compare && SameWord(entries[slots[slot]].name, name)) return false;
    slot = (slot + 1) % SLOTS;
  }
  slots[slot] = (uint16_t)++entryCount;
  entries[entryCount] = {CopyName(name, strlen(name)), handler};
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
  const size_t n = strnlen(name, sizeof dotted - 2);
  dotted[0] = '.';
  memcpy(dotted + 1, name, n);
  dotted[n + 1] = 0;
  if (Insert(name, handler, allowDuplicate) && Insert(dotted, handler, allowDuplicate)) return;
  char message[2200];
  snprintf(message, sizeof message, "Directive [%s] could not be inserted!", name);
  Error(message, nullptr, EStatus::Fatal, 1);
}

bool CFunctionTable::zoek(const char* word, bool atLineStart) { return zoek(word, Slot(word), atLineStart); }

bool CFunctionTable::Find(const char* word) const { return Lookup(word, Slot(word)) != nullptr; }
