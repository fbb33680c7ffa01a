// Basic value type of the assembler and wrapping arithmetic on it.
#pragma once
#include <cstdint>
#include <string>

// An assembly value: a signed 32-bit integer whose arithmetic wraps modulo 2^32.
using aint = int32_t;

// Host file names used by the dump and disk-image writers.
using Filename = std::string;

// Wrapping operations: the assembler's arithmetic is modulo 2^32, which signed
// C++ arithmetic does not promise, so it is done on unsigned values.
inline aint WrapAdd(aint a, aint b) { return (aint)((uint32_t)a + (uint32_t)b); }
inline aint WrapSub(aint a, aint b) { return (aint)((uint32_t)a - (uint32_t)b); }
inline aint WrapMul(aint a, aint b) { return (aint)((uint32_t)a * (uint32_t)b); }
inline aint WrapNeg(aint a) { return (aint)(0u - (uint32_t)a); }
inline aint WrapShl(aint a, int n) { return (aint)((uint32_t)a << (n & 31)); }
