// Label table, label name composition and numbered temporary labels.
#pragma once
#include <iosfwd>
#include "driver/types.h"

struct CLabelTableEntry {
  char* name = nullptr;       // full stored name; null after removal
  signed char isUndefined = 0;  // -1 while only referenced
  bool isDefl = false;        // last definition was DEFL / '='
  aint value = 0;
  signed char used = 0;       // 1 referenced, -1 defined but unreferenced, 0 removed
};

class CLabelTable {
 public:
  static constexpr int SLOTS = 32768;
  static constexpr int MAX_ENTRIES = 21844;

  CLabelTable();
  static int Hash(const char* name);
  bool Insert(const char* name, aint value, bool undefined = false, bool isDefl = false);
  bool Update(const char* name, aint value);
  bool GetValue(const char* name, aint& value);
  bool Find(const char* name);
  bool IsUsed(const char* name);
  bool Remove(const char* name);
  void RemoveAll();
  // Symbol dumps written after the passes.
  void Dump(std::ostream& out) const;
  void DumpForUnreal(const Filename& file) const;
  void DumpSymbols(const Filename& file) const;

  int nextLocation;
  int hashSlots[SLOTS];
  CLabelTableEntry entries[SLOTS];

 private:
  int Locate(const char* name) const;  // entry index, 0 when absent
};

struct CLocalLabelTableEntry {
  aint line;
  aint number;
  aint value;
  CLocalLabelTableEntry* next;
  CLocalLabelTableEntry* prev;
};

class CLocalLabelTable {
 public:
  void Insert(aint number, aint value);
  aint zoekf(aint number);
  aint zoekb(aint number);
  CLocalLabelTableEntry* first = nullptr;
  CLocalLabelTableEntry* last = nullptr;
};

extern CLabelTable LabelTable;
extern CLocalLabelTable LocalLabelTable;
extern char* vorlabp;
extern char* macrolabp;
extern int macronummer;
extern int IsLabelNotFound;
extern char temp[2048];

char* ValidateLabel(const char* text);
int GetLabelValue(char*& p, aint& value);
int GetLocalLabelValue(char*& p, aint& value);

namespace Table {
void Init();
void Deinit();
}  // namespace Table
