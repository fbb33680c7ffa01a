// Text defines, define arrays, macro arguments and the owned string list.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A singly linked list node owning one text; destroying a node destroys the
// rest of the chain.
class CStringsList {
 public:
  explicit CStringsList(const char* text, CStringsList* nnext = nullptr);
  ~CStringsList();
  CStringsList(const CStringsList&) = delete;
  CStringsList& operator=(const CStringsList&) = delete;
  char* string;
  CStringsList* next;
};

struct CDefineTableEntry {
  CDefineTableEntry(const char* nname, const char* vvalue, CStringsList* items, CDefineTableEntry* nnext);
  ~CDefineTableEntry();
  CDefineTableEntry(const CDefineTableEntry&) = delete;
  CDefineTableEntry& operator=(const CDefineTableEntry&) = delete;
  char* name;
  char* value;
  CStringsList* arrayItems;
  CDefineTableEntry* next;
};

class CDefineTable {
 public:
  CDefineTable();
  ~CDefineTable();
  void Init();
  void Add(const char* name, const char* value, CStringsList* arrayItems);
  char* Get(const char* name);
  bool FindDuplicate(const char* name) const;
  void Replace(const char* name, const char* value);
  bool Remove(const char* name);
  void RemoveAll();
  // Quick test before a lookup: some define starts with this character.
  bool IsFirstCharUsed(char c) const { return buckets[(unsigned char)c & 127] != nullptr; }
  // The letters and '_' that some define starts with, for scanners that
  // test a block of text against all of them at once: their count, or -1
  // when there are more than FIRST_CHARS_MAX.
  static constexpr int FIRST_CHARS_MAX = 6;
  int FirstChars(const char*& chars) const {
    chars = firstChars;
    return firstCharCount;
  }
  // Changes whenever what FirstChars gives may have changed, so that a
  // scanner can keep what it made of them until then.
  unsigned FirstCharsVersion() const { return firstCharsVersion; }
  CStringsList* lastArray = nullptr;

 private:
  void NoteFirstChars();
  void NoteFirstChar(int c);
  CDefineTableEntry* buckets[128];
  char firstChars[FIRST_CHARS_MAX];  // what FirstChars gives, kept after every change of the buckets
  int firstCharCount = 0;
  unsigned firstCharsVersion = 0;
  // The newest entry of every name, so that a lookup does not walk a bucket
  // that holds hundreds of names with the same first character.
  std::unordered_map<std::string_view, CDefineTableEntry*> newest;
  void ShowOlder(CDefineTableEntry* from, const char* name);
};

class CMacroDefineTable {
 public:
  CMacroDefineTable();
  ~CMacroDefineTable();
  void Init();
  void AddMacro(const char* name, const char* value);
  CDefineTableEntry* getdefs() const { return args; }
  void setdefs(CDefineTableEntry* chain);
  bool FindDuplicate(const char* name) const;
  char* getverv(const char* name);
  // Quick test before a lookup: a parameter starts with this character.
  bool IsFirstCharUsed(char c) const { return firstCharUsed[(unsigned char)c & 127]; }
  // Quick test for the name at the start of text: getverv can replace it
  // only when a parameter starts with its first character or the name holds
  // '_' (a joined name such as lbl_n).
  bool MayReplace(const char* text) const;

  static constexpr int MAX_JOINED_PARTS = 64;  // parts of a joined name

 private:
  struct Part {
    const char* start;
    size_t length;
  };
  // Cuts a name into '_' parts and runs of other characters; returns the count.
  static int SplitToArray(const char* name, Part (&parts)[MAX_JOINED_PARTS]);
  CDefineTableEntry* FindArg(const char* name, size_t length) const;

  std::string joinBuffer;  // result of the latest joined-name substitution
  bool firstCharUsed[128];
  CDefineTableEntry* args;
  std::vector<CDefineTableEntry*> owned;  // entries in the order added; the last one heads args
};

// Reads a <text> argument at p (p on '<'), '!' taking the next character
// literally: <a,!>b> gives a,>b. Appends to text; false when the line ends
// before the closing '>'. Used by macro arguments and DEFARRAY cells.
bool GetBracketedText(char*& p, std::string& text);

extern CDefineTable DefineTable;
extern CMacroDefineTable MacroDefineTable;
