// The bounds of the coverage counters of the instrumented code, for the fuzz
// target's hand-over from its children. This file is compiled without
// instrumentation: naming the section bounds in instrumented code keeps
// libFuzzer from registering the counters at all.
#include <cstdint>

extern "C" uint8_t __start___sancov_cntrs[];
extern "C" uint8_t __stop___sancov_cntrs[];

uint8_t* CoverageCountersBegin() { return __start___sancov_cntrs; }
uint8_t* CoverageCountersEnd() { return __stop___sancov_cntrs; }
