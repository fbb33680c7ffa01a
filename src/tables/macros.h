// Macro definitions and expansion.
#pragma once

class CStringsList;

struct CMacroTableEntry {
  char* name;
  CStringsList* params;
  CStringsList* body;
  CMacroTableEntry* next;
};

class CMacroTable {
 public:
  CMacroTable();
  void Init();
  bool FindDuplicate(const char* name) const;
  void Add(const char* name, char*& p);
  // 0 not a macro, 1 the call failed, 2 expanded; p is left after the arguments.
  int Emit(const char* name, char*& p);

 private:
  bool firstCharUsed[128];
  CMacroTableEntry* macros;
};

extern CMacroTable MacroTable;
