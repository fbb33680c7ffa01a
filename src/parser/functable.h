// Hashed table from a word to a parameterless handler.
#pragma once

class CFunctionTable {
 public:
  using Handler = void (*)();
  CFunctionTable();
  ~CFunctionTable();
  CFunctionTable(const CFunctionTable&) = delete;
  CFunctionTable& operator=(const CFunctionTable&) = delete;

  bool Insert(const char* name, Handler handler, bool allowDuplicate = false);
  void Insert_dot(const char* name, Handler handler, bool allowDuplicate = false);
  bool zoek(const char* word, bool atLineStart = false);
  bool Find(const char* word) const;

  // Home slot of a word: h = h * 8 + c over its bytes taken as signed, low 12 bits.
  static int Slot(const char* word);

  static constexpr int SLOTS = 4096;
  static constexpr int MAX_ENTRIES = 2729;

 private:
  struct Entry {
    char* name;
    Handler handler;
  };
  int Lookup(const char* word) const;  // entry number, 0 when absent
  bool Store(const char* name, Handler handler, bool compare);
  int hashSlots[SLOTS];
  int entryCount;
  Entry entries[MAX_ENTRIES + 1];
};
