// The base dialect adds no directives beyond the base set.
#include "modes/directives.h"

namespace modes::dravik {
void InsertDirectives() {}
}  // namespace modes::dravik
