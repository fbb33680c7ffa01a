// Text defines, define arrays, macro arguments and the owned string list.
#pragma once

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
  CStringsList* lastArray = nullptr;

 private:
  CDefineTableEntry* buckets[128];
};

class CMacroDefineTable {
 public:
  CMacroDefineTable();
  void Init();
  void AddMacro(const char* name, const char* value);
  CDefineTableEntry* getdefs() const { return args; }
  void setdefs(CDefineTableEntry* chain) { args = chain; }
  bool FindDuplicate(const char* name) const;
  char* getverv(const char* name);
  // Quick test before a lookup: a parameter starts with this character.
  bool IsFirstCharUsed(char c) const { return firstCharUsed[(unsigned char)c & 127]; }

 private:
  char joinBuffer[64];
  bool firstCharUsed[128];
  CDefineTableEntry* args;
};

extern CDefineTable DefineTable;
extern CMacroDefineTable MacroDefineTable;
