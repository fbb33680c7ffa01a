// Label table. PROVISIONAL stubs until the label work lands.
#include "tables/labels.h"

#include <cstring>

CLabelTable LabelTable;            // every label of the run
CLocalLabelTable LocalLabelTable;  // numbered temporary labels, recorded in pass 1
char* vorlabp = nullptr;           // parent of local labels, reset each pass
char* macrolabp = nullptr;         // expansion prefix inside a macro, else null
int macronummer = 0;               // macro expansions in this pass
int IsLabelNotFound = 0;           // set by lookups that find no defined label
char temp[2048];                   // scratch buffer for composed names

CLabelTable::CLabelTable() : nextLocation(1) { memset(hashSlots, 0, sizeof hashSlots); }
int CLabelTable::Hash(const char*) { return 0; }
bool CLabelTable::Insert(const char*, aint, bool, bool) { return true; }
bool CLabelTable::Update(const char*, aint) { return true; }
bool CLabelTable::GetValue(const char*, aint& value) {
  value = 0;
  return false;
}
bool CLabelTable::Find(const char*) { return false; }
bool CLabelTable::IsUsed(const char*) { return false; }
bool CLabelTable::Remove(const char*) { return false; }
void CLabelTable::RemoveAll() {}
int CLabelTable::Locate(const char*) const { return 0; }

void CLocalLabelTable::Insert(aint, aint) {}
aint CLocalLabelTable::zoekf(aint) { return -1; }
aint CLocalLabelTable::zoekb(aint) { return -1; }

char* ValidateLabel(const char*) { return nullptr; }
int GetLabelValue(char*&, aint& value) {
  value = 0;
  return 0;
}
int GetLocalLabelValue(char*&, aint&) { return 0; }

namespace Table {
void Init() {}
void Deinit() {}
}  // namespace Table
