// Structure definitions and instances.
#pragma once

class CStructureTable {
 public:
  void Init();
  // 0 when name is not a structure; otherwise emits an instance (defining the
  // labels of labelText when given) and returns 1.
  int Emit(const char* name, const char* labelText, char*& p, bool global);
};

extern CStructureTable StructureTable;
