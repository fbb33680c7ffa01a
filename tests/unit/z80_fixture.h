// Fixture of the Z80 encoder tests: puts one instruction text into the line
// buffer, runs the dispatcher on it as the line parser would, and collects
// the emitted bytes, the messages and the text left on the line.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "codegen/codegen.h"
#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/options.h"
#include "hw/cpu/cpu.h"
#include "hw/cpu/z80.h"
#include "io/reader.h"
#include "parser/lexer.h"

namespace z80test {

using hw::cpu::ID;

struct Assembled {
  std::string bytes;     // emitted values as upper-case hex pairs, "DD 7E 05"
  std::string messages;  // each report without "file(line):: ", one per line
  std::string rest;      // text left for the line parser, blanks skipped
};

// Hex pairs of the values emitted on the line; a value outside 0..255 shows
// as itself in brackets, so that it can never pass for a byte.
inline std::string EmittedBytes() {
  std::string out;
  for (int i = 0; i < nEB; ++i) {
    char text[24];
    if (EB[i] >= 0 && EB[i] <= 255)
      snprintf(text, sizeof text, "%02X", EB[i]);
    else
      snprintf(text, sizeof text, "[%d]", EB[i]);
    if (!out.empty()) out += ' ';
    out += text;
  }
  return out;
}

// Drops the "t.asm(N):: " prefix of every report line.
inline std::string WithoutPlace(const std::string& reports) {
  std::string out;
  size_t start = 0;
  while (start < reports.size()) {
    size_t end = reports.find('\n', start);
    if (end == std::string::npos) end = reports.size();
    std::string one = reports.substr(start, end - start);
    size_t place = one.find(":: ");
    if (place != std::string::npos) one = one.substr(place + 3);
    out += one + "\n";
    start = end + 1;
  }
  return out;
}

class Z80Encoder : public ::testing::Test {
 protected:
  void SetUp() override {
    strcpy(filename, "t.asm");
    CurrentLocalLine = 0;
    PreviousErrorLine = -1;
    PseudoORG = 0;
    Options::IsReversePOP = false;
  }

  // Runs the dispatcher on one instruction text as the line parser hands it
  // over: the cursor on the mnemonic, in the given pass, at the given address.
  void Run(const std::string& text, ID cpu = ID::Z80, int atPass = 3, aint address = 0) {
    hw::cpu::Select(cpu);
    pass = atPass;
    CurAddress = address;
    ++CurrentLocalLine;  // every case is a new line for the once-per-line rules
    IsSkipErrors = false;
    snprintf(line, sizeof line, "%s", text.c_str());
    lp = line;
    nEB = 0;
    hw::cpu::GetOpcode();
  }

  // The same, collecting the bytes, the reports and the rest of the line.
  Assembled Assemble(const std::string& text, ID cpu = ID::Z80, int atPass = 3, aint address = 0) {
    testing::internal::CaptureStderr();
    Run(text, cpu, atPass, address);
    std::string reports = testing::internal::GetCapturedStderr();
    SkipBlanks(lp);
    return {EmittedBytes(), WithoutPlace(reports), lp};
  }
};

}  // namespace z80test
