// Hashed table from a word to a parameterless handler.
#pragma once
#include <cstddef>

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
  // The same for a word whose Slot is known already.
  bool zoek(const char* word, int slot, bool atLineStart);
  bool Find(const char* word) const;

  // Home slot of a word: h = h * 8 + c over its bytes taken as signed, low 12 bits.
  static int Slot(const char* word);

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
  const Entry* Lookup(const char* word, int start) const;  // null when absent
  bool Store(const char* name, Handler handler, bool compare);
  char* CopyName(const char* name, size_t length);
  int slots[SLOTS];                // entry numbers, 0 for an empty slot
  Entry entries[MAX_ENTRIES + 1];  // entry 0 is never used
  int entryCount;    // the words stored
  NameBlock* names;  // the newest block of word copies, null before the first
};
