// The alternative dialect's directives (--kelvo-mode).
#include "driver/options.h"
#include "modes/directives.h"
#include "modes/registry.h"
#include "parser/parser.h"

namespace modes::kelvo {

namespace {
// RegisterDirectives deduces the row count from the array type, so adding a row is enough.
const DirectiveRow KelvoDirectives[] = {
    {"cond", dirCOND},
    {"endc", dirENDC},
};
}  // namespace

void InsertDirectives() {
  // The mode must be set before this call, or it registers nothing.
  if (!Options::IsKelvoCompatibilityMode) return;
  RegisterDirectives(DirectivesTable, KelvoDirectives, true);
}

}  // namespace modes::kelvo
