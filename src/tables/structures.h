// Structure definitions (STRUCT ... ENDS) and instances.
#pragma once
#include <string_view>
#include <unordered_map>

#include "driver/types.h"

// Kinds of a structure member; 1 is an alignment request that adds no member.
enum EStructureMembers {
  SMEMBUNKNOWN = 0,
  SMEMBALIGN = 1,
  SMEMBBYTE = 2,
  SMEMBWORD = 3,
  SMEMBBLOCK = 4,
  SMEMBDWORD = 5,
  SMEMBD24 = 6,
  SMEMBPARENOPEN = 7,
  SMEMBPARENCLOSE = 8,
};

// A field label: its name without the structure name, and its offset.
struct CStructureEntry1 {
  char* name;
  aint offset;
  CStructureEntry1* next;
};

// A member: where it lies, how long it is, its default (fill byte of a block).
struct CStructureEntry2 {
  aint offset;
  aint len;
  aint def;
  EStructureMembers type;
  CStructureEntry2* next;
};

// A record must fit the Z80's address space, and its layout must stay small
// enough to copy: a structure nested twice in the next, level after level,
// would otherwise double its size and member list each time.
constexpr int64_t MAX_STRUCTURE_SIZE = 65536;   // the number in msg::StructureTooLarge
constexpr int MAX_STRUCTURE_ENTRIES = 1 << 20;  // the number in msg::StructureTooManyEntries

class CStructure {
 public:
  CStructure(const char* nname, const char* ffullName, aint offset, CStructure* nnext);
  ~CStructure();
  void AddLabel(const char* label);
  void AddMember(CStructureEntry2* member);
  void CopyLabel(const char* label, aint offset);
  void CopyLabels(CStructure* other);
  void CopyMember(CStructureEntry2* member, aint def);
  void CopyMembers(CStructure* other, char*& p);
  void deflab();
  void emitlab(const char* labelText);
  void emitmembs(char*& p);
  // Applies an alignment gap, unless (reported) it would pass the size bound.
  void Align(aint gap);
  // The message of a refused structure: which bound it passed.
  const char* Refusal() const;

  char* name;
  char* fullName;
  aint size;
  CStructure* next;
  CStructureEntry1* labelsFirst = nullptr;
  CStructureEntry1* labelsLast = nullptr;
  CStructureEntry2* membersFirst = nullptr;
  CStructureEntry2* membersLast = nullptr;
  aint recordLength = 0;  // bytes an instance emits so far (more than size after a negative offset)
  int entries = 0;        // members and field labels
  bool tooLarge = false;  // refused: what would pass a bound was dropped and reported
};

class CStructureTable {
 public:
  CStructureTable();
  void Init();
  CStructure* Add(const char* name, aint offset, bool global);
  CStructure* zoek(const char* name, bool global);
  bool FindDuplicate(const char* name);
  // 0 when name is not a structure; otherwise emits an instance (defining the
  // labels of labelText when given) and returns 1.
  int Emit(const char* name, const char* labelText, char*& p, bool global);
  bool IsEmpty() const { return count == 0; }  // no structure defined in this pass
  // False when no structure a word starting with c could name exists, so
  // that most lines need not read their first word as a structure name.
  bool MayStartWith(char c, bool global) const;

 private:
  CStructure* Lookup(const char* fullName) const;
  CStructure* buckets[128];
  int count = 0;  // structures defined in this pass
  // The newest structure of every full name, so that a lookup does not walk
  // a bucket of many names with one first character.
  std::unordered_map<std::string_view, CStructure*> newest;
};

extern CStructureTable StructureTable;
extern char* PreviousIsLabel;

namespace Parse {
void StructLine(CStructure* st);
}  // namespace Parse
