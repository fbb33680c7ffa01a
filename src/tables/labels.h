// Label table, label name composition and numbered temporary labels.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "driver/types.h"

// Half a cache line: a lookup that has found the entry's index reads the
// value, the flags and (for most names) the name from one line.
struct CLabelTableEntry {
  static constexpr size_t SHORT_NAME = 17;  // bytes of text, the end mark included
  char* name = nullptr;                     // full stored name, in text when it fits there; null after removal
  aint value = 0;
  signed char isUndefined = 0;  // -1 while only referenced
  bool isDefl = false;          // last definition was DEFL / '='
  signed char used = 0;         // 1 referenced, -1 defined but unreferenced, 0 removed
  char text[SHORT_NAME];        // the name when it has fewer than SHORT_NAME characters
};
static_assert(sizeof(CLabelTableEntry) == 32, "two entries to a cache line");

// Open addressing over a fixed slot array with linear probing. Entries are
// appended in order of first appearance and never move; removed entries keep
// their slot so that probe chains through them stay intact.
//
// Names of similar shape (lbl_001, lbl_002, ...) hash into long runs of
// used slots, so lookups go through a second, well-spread index over the
// same entries. It finds exactly the entry the probe run would find; the
// slot array is still filled in its probing order.
class CLabelTable {
 public:
  static constexpr int SLOTS = 32768;
  static constexpr int MAX_ENTRIES = 21844;  // two thirds of SLOTS, index 0 reserved

  constexpr CLabelTable()
      : nextLocation(1),
        entries(nullptr),
        entryBlock(nullptr),
        storage(nullptr),
        writtenSlotPages(0),
        index(nullptr),
        indexMask(0),
        indexUsed(0) {}
  CLabelTable(const CLabelTable&) = delete;
  CLabelTable& operator=(const CLabelTable&) = delete;
  static int Hash(const char* name);
  // False when the name is already defined and not redefinable.
  bool Insert(const char* name, aint value, bool undefined = false, bool isDefl = false);
  bool Update(const char* name, aint value);
  // A name with its length and index hash, taken once for the operations
  // that a label definition makes on it.
  struct Key {
    const char* name;
    size_t length;
    uint32_t hash;
  };
  static Key KeyOf(const char* name, size_t length);
  bool Insert(const Key& key, aint value, bool undefined, bool isDefl);
  bool Update(const Key& key, aint value);
  // Insert, and for a name that it refuses, Update: a second pass giving
  // every label its value again. One search of the table does both.
  void InsertOrUpdate(const Key& key, aint value, bool isDefl);
  bool GetValue(const Key& key, aint& value) { return GetValue(key.name, key.length, key.hash, value); }
  bool GetValue(const char* name, aint& value);
  // The same for a name whose length and IndexHash are known.
  bool GetValue(const char* name, size_t length, uint32_t hash, aint& value);
  // The value of a defined label, which is marked referenced; false, with
  // nothing changed, for a name that is not defined: the common case of a
  // reference, which GetValue takes first before it does the rest.
  bool GetDefinedValue(const char* name, size_t length, uint32_t hash, aint& value);
  // The hash of the lookup index over the name's length bytes. It takes
  // eight bytes at a time, so that a name of up to sixteen characters costs
  // one multiplication, a longer one a few one after the other, rather than
  // one a byte.
  static uint32_t IndexHash(const char* name, size_t length);
  bool Find(const char* name);
  bool IsUsed(const char* name);
  bool Remove(const char* name);
  void RemoveAll();
  // Symbol dumps written after the passes.
  void Dump(FILE* out) const;
  void DumpForUnreal(const Filename& file) const;
  void DumpSymbols(const Filename& file) const;

  // The slot array (SLOTS elements): entry indices in the slots that the
  // linear probes of the entries' hashes took, in the entries' order.
  const int* HashSlots();

  int nextLocation;
  // SLOTS elements, made by the first Insert and aligned to a cache line;
  // null while the table has never held a name.
  CLabelTableEntry* entries;

 private:
  static constexpr size_t FIRST_INDEX_SLOTS = 1024;  // the index doubles when two thirds full
  static uint32_t IndexHash(const char* name);
  int Locate(const char* name) const;  // entry index, 0 when absent
  int Locate(const char* name, size_t length, uint32_t hash) const;
  void Append(const Key& key, aint value, bool undefined, bool isDefl);  // a new entry
  void AddToIndex(uint32_t hash, int entry);
  void GrowIndex();
  int FirstFreeSlot(int slot);  // the slot a linear probe from slot stops at
  void MakeEntries();
  void FreeEntries();
  void* entryBlock;  // the block that entries lies in, as allocated
  void TakeSlot(const char* name, int entry);
  void BuildSlots();
  // One slot of the index. A lookup reads a slot, then the entry, whose
  // name it compares when the hashes agree: the index and the entries with
  // their short names are what a pass reads at random, and kept small, so
  // that a large program's table stays in the processor's caches.
  struct IndexSlot {
    uint32_t hash;  // IndexHash of the name, compared before the name
    int entry;      // entry index, 0 = empty; never emptied but by RemoveAll
  };
  // The slot arrays. Lookups go through the index, so nothing on the way
  // of a pass reads the slots: they are built from the entries when first
  // asked for (HashSlots, Remove) and kept up to date from then on; a run
  // that never asks does not touch their pages. They are taken from the
  // system as fresh zero pages. A slot is read before it is written, and a
  // fresh page read and then written costs two page faults (the shared zero
  // page, then a page of its own): the slot pages not yet written are known
  // to read as zeros, and are not read.
  struct Slots {
    int hashSlots[SLOTS];
    // For a used slot, how many slots from it on are known to be used, so
    // that the probe for a new name jumps over the long runs of used slots;
    // 0 for a free slot. Slots are never freed but by RemoveAll.
    uint16_t usedRun[SLOTS];
  };
  Slots* storage;  // null until built
  uint32_t writtenSlotPages;  // bit n: page n of hashSlots holds a written slot
  static constexpr int SLOTS_PER_PAGE_SHIFT = 10;  // 4 KiB of int slots
  static_assert((SLOTS >> SLOTS_PER_PAGE_SHIFT) <= 32, "a bit of writtenSlotPages for every page");
  // The index grows with the table, so that a small program touches a few
  // of its pages; indexMask + 1 slots, of which indexUsed are taken.
  IndexSlot* index;
  size_t indexMask;
  size_t indexUsed;
};

// One numbered label where a pass met it: on the source line counted by
// SourceLinesRead, after `ordinal` others on that line (the lines of a
// macro or repeat body replayed there).
struct CLocalLabelTableEntry {
  aint line;
  aint ordinal;
  aint number;
  aint value;
};

// Every pass records the numbered labels it meets, in order. A backward
// reference searches the labels of the current pass, which are all known;
// a forward one searches those that the previous pass met after the current
// point. The point is counted in source lines read, which a skipped block
// advances as much as an assembled one, so a block that one pass assembles
// and another skips (IFUSED, IF on a later label) moves no label of the
// other lines; the labels inside such a block are found from the pass that
// assembled it.
class CLocalLabelTable {
 public:
  // At every pass start: the labels of the pass that ended become the ones
  // forward references read.
  void StartPass();
  void Insert(aint number, aint value);
  aint zoekf(aint number);  // forward from the current point, -1 when none
  aint zoekb(aint number);  // backward from the current point, -1 when none

 private:
  aint MetOnThisLine() const;                   // labels of this pass on the current line
  std::vector<CLocalLabelTableEntry> recorded;  // the current pass's labels, in order
  std::vector<CLocalLabelTableEntry> previous;  // the previous pass's labels, in order
  size_t position = 0;  // first label of `previous` not before the point of the latest forward search
};

constexpr int LABEL_NAME_MAX = 64;  // characters of a name that count

extern CLabelTable LabelTable;
extern CLocalLabelTable LocalLabelTable;
// Parent of local labels: the bare name of the last non-local label. Points
// into a buffer owned by the label code; assign it only through ValidateLabel.
extern char* vorlabp;
extern char* macrolabp;
extern int macronummer;
extern int IsLabelNotFound;
extern char temp[2048];

// Copies the length characters of a name and puts the end mark after them.
// Names are short: they go as blocks of eight, the last one ending at the
// name's end (it may overlap the one before), or as two overlapping halves,
// without the start-up cost of a general copy. Nothing outside the name and
// its end mark is read or written.
inline void CopyNameText(char* to, const char* from, size_t length) {
  if (length >= 8) {
    for (size_t i = 0; i + 8 < length; i += 8) memcpy(to + i, from + i, 8);
    memcpy(to + length - 8, from + length - 8, 8);
  } else if (length >= 4) {
    memcpy(to, from, 4);
    memcpy(to + length - 4, from + length - 4, 4);
  } else if (length) {
    to[0] = from[0];
    to[length / 2] = from[length / 2];
    to[length - 1] = from[length - 1];
  }
  to[length] = 0;
}

// The stored name of a label being defined (new[]-allocated, the caller
// deletes it), or null after a report when the name is not acceptable.
char* ValidateLabel(const char* text);
// The same name, with its length: the text itself when that is the whole
// name, else in a buffer of the label code that the next call overwrites (it
// grows when needed, so that label definitions do not allocate); null after
// a report.
const char* ComposeLabel(const char* text, size_t& length);
// The same for a text that the caller has scanned: nameChars is the count of
// label characters (islabchar) it starts with, so that they are not checked
// again; anything after them makes the text no name.
const char* ComposeLabel(const char* text, size_t nameChars, size_t& length);
// Gives a text buffer that is kept from one use to the next room for length
// characters and the end mark: a buffer too small is replaced by one of
// twice its room (at least), without its old text.
void ReserveText(char*& buffer, size_t& room, size_t length);
// Makes a bare name (as vorlabp holds it) the parent of the local labels
// that follow.
void SetLocalLabelParent(const char* name);
// Resolves the label reference at p; 0 only for a malformed name.
int GetLabelValue(char*& p, aint& value);
// Resolves a temporary label reference such as 1B or 2F; 0 when the text is
// not one (p untouched).
int GetLocalLabelValue(char*& p, aint& value);

namespace Table {
void Init();
void Deinit();
}  // namespace Table
