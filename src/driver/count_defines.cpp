// The report totals under both of their names: _ERRORS and _WARNINGS, and the
// same values as __ERRORS__ and __WARNINGS__, which sources written for other
// assemblers test. The two names of a total are always set together.
#include "driver/count_defines.h"

#include <cstdio>

#include "tables/defines.h"

namespace {

void SetCountDefines(const char* name, const char* alias, int count) {
  char number[16];
  snprintf(number, sizeof number, "%d", count);
  DefineTable.Replace(name, number);
  DefineTable.Replace(alias, number);
}

}  // namespace

void SetErrorCountDefines(int count) { SetCountDefines("_ERRORS", "__ERRORS__", count); }

void SetWarningCountDefines(int count) { SetCountDefines("_WARNINGS", "__WARNINGS__", count); }
