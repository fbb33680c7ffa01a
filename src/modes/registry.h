// Directive registration rows: one {name, handler} per name, registered in
// table order with the dotted insertion.
#pragma once
#include <cstddef>

#include "parser/functable.h"

struct DirectiveRow {
  const char* name;
  void (*handler)();
};

template <size_t N>
void RegisterDirectives(CFunctionTable& table, const DirectiveRow (&rows)[N], bool allowDuplicate) {
  for (const DirectiveRow& row : rows) table.Insert_dot(row.name, row.handler, allowDuplicate);
}
