// Syntax letters (--syntax=LETTERS and OPT): variants of the operand syntax
// that the instruction encoder follows.
#pragma once
#include <string_view>

namespace hw::cpu::syntax {

// The letters switched on.
struct Letters {
  // a: only ",," separates repeated operand sets, and "A," before the source
  // of SUB, AND, XOR, OR and CP is the accumulator written out.
  bool doubleCommaSets = false;
};

extern Letters CommandLine;  // from --syntax; every pass starts with it
extern Letters Current;      // in force; OPT changes it during a pass

// Switches on the letters in to. Every character that is no supported
// letter changes nothing; the warning that names it is passed to
// unsupported, once however often the letter stands there.
void Apply(std::string_view letters, Letters& to, void (*unsupported)(const char* warning));

// At the start of a pass: the command-line letters, no saved sets.
void StartPass();
// OPT push: saves Current; false when the stack is full.
bool Push();
// OPT pop: restores the last saved set; false when none is saved.
bool Pop();

constexpr int kMaxPushes = 64;  // saved sets at most

}  // namespace hw::cpu::syntax
