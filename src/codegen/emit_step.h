// Steps of the one-byte emitter shared by the emission functions and the
// inclusion of binary files.
#pragma once
#include "driver/types.h"

namespace CodeGen {
// Moves '$' (and the physical address inside a displacement block) on.
void AdvanceCounters(aint count);
// True when the next byte would lie past the end of the 64 KB memory;
// address receives the offending address.
bool BeyondMemory(aint& address);
// With a device selected: stops the program when BeyondMemory holds.
void RamLimit(int exitStatus);
// One byte without its listing entry: counters in every pass, and in pass 3
// the output buffer and (when store is set) device memory.
void StepByte(int value, int limitExitStatus, bool store);
}  // namespace CodeGen
