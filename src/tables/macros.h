// Macro definitions and expansion.
#pragma once
#include <string_view>
#include <unordered_map>

class CStringsList;

struct CMacroTableEntry {
  CMacroTableEntry(const char* nname, CMacroTableEntry* nnext);
  ~CMacroTableEntry();
  CMacroTableEntry(const CMacroTableEntry&) = delete;
  CMacroTableEntry& operator=(const CMacroTableEntry&) = delete;
  char* name;
  CStringsList* params;
  CStringsList* body;
  CMacroTableEntry* next;
};

class CMacroTable {
 public:
  CMacroTable();
  ~CMacroTable();
  void Init();
  bool FindDuplicate(const char* name) const;
  void Add(const char* name, char*& p);
  // 0 not a macro, 1 the call failed, 2 expanded; p (and lp) is left after
  // the arguments.
  int Emit(const char* name, char*& p);
  // False when no macro name starts with c, so that no word starting with it
  // can call a macro.
  bool MayStartWith(char c) const { return firstCharUsed[(unsigned char)c & 127]; }

 private:
  CMacroTableEntry* Find(const char* name) const;
  bool firstCharUsed[128];
  CMacroTableEntry* macros;
  // Every macro by its name, so that a call does not walk hundreds of them.
  std::unordered_map<std::string_view, CMacroTableEntry*> byName;
};

// Macro expansions and repeat replays in progress, one inside the other.
// Each replay nests the line parser once more, so the depth is bounded.
extern int ReplayDepth;
constexpr int MAX_REPLAY_DEPTH = 128;  // the number in msg::ReplaysNestedTooDeep

extern CMacroTable MacroTable;
