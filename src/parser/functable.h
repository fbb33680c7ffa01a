// Hashed table from a word to a parameterless handler.
#pragma once
#include <cstddef>
#include <cstdint>

class CFunctionTable {
 public:
  using Handler = void (*)();
  // An empty table is all zeros, so a table in static storage needs no
  // work at start-up.
  constexpr CFunctionTable() : slots{}, entries{}, entryCount(0), names(nullptr) {}
  ~CFunctionTable();
  CFunctionTable(const CFunctionTable&) = delete;
  CFunctionTable& operator=(const CFunctionTable&) = delete;

  bool Insert(const char* name, Handler handler, bool allowDuplicate = false);
  void Insert_dot(const char* name, Handler handler, bool allowDuplicate = false);
  bool zoek(const char* word, bool atLineStart = false);
  // The same for a word whose Slot is known already. The line parser looks
  // up a word or two on every line, so this one is compiled into its callers.
  bool zoek(const char* word, int slot, bool atLineStart) {
    const Entry* entry = Lookup(word, slot);
    if (!entry) return false;
    // With --dirbol, ".end" in the first column is a label, not END.
    if (atLineStart && IsDottedEnd(word)) return false;
    entry->handler();
    return true;
  }
  bool Find(const char* word) const;
  bool Find(const char* word, int slot) const { return Lookup(word, slot) != nullptr; }

  // Home slot of a word: h = h * 8 + c over its bytes taken as signed, low 12 bits.
  static int Slot(const char* word);
  // The hash of Slot, one byte after the other: the slot is SlotOf(h) of the
  // last step, starting from h = 0.
  static unsigned SlotStep(unsigned h, char c) { return h * 8 + (unsigned)(int)(signed char)c; }
  static int SlotOf(unsigned h) { return (int)(h % SLOTS); }

  static constexpr int SLOTS = 4096;
  static constexpr int MAX_ENTRIES = 2729;

 private:
  // A stored word and its handler. The slots hold entry numbers only, so
  // that the slot array is small (a table touches a few pages of memory)
  // and the entries lie side by side in the order of registration.
  struct Entry {
    char* name;
    Handler handler;
  };
  // Copies of the stored words are packed into blocks of this kind, so that
  // filling the table allocates a few times rather than once per word.
  struct NameBlock {
    NameBlock* next;
    size_t used;
    size_t size;                                                // bytes of text, which follow the header
    char* text() { return reinterpret_cast<char*>(this + 1); }
  };
  static bool SameWord(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
  }
  static bool IsDottedEnd(const char* word) {
    return word[0] == '.' && (SameWord(word + 1, "END") || SameWord(word + 1, "end"));
  }
  // Null when absent.
  const Entry* Lookup(const char* word, int start) const {
    int slot = start;
    do {
      const int n = slots[slot];
      if (!n) return nullptr;
      const Entry& e = entries[n];
      if (SameWord(e.name, word)) return &e;
      slot = (slot + 1) % SLOTS;
    } while (slot != start);
    return nullptr;
  }
  bool Store(const char* name, Handler handler, bool compare);
  char* CopyName(const char* name, size_t length);
  uint16_t slots[SLOTS];           // entry numbers, 0 for an empty slot; two pages of memory
  static_assert(MAX_ENTRIES <= UINT16_MAX, "an entry number fits a slot");
  Entry entries[MAX_ENTRIES + 1];  // entry 0 is never used
  int entryCount;    // the words stored
  NameBlock* names;  // the newest block of word copies, null before the first
};
