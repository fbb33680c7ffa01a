// Shared fixture of the scanner and expression tests: the global state that a
// pass start resets, and the capture of the reports written to stderr.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "codegen/codegen.h"
#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/options.h"
#include "hw/devices/zx/spectrum/device.h"
#include "io/reader.h"
#include "parser/expression.h"
#include "parser/lexer.h"
#include "tables/labels.h"

class ScanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = {pass, CurrentLocalLine, PreviousErrorLine, IsSkipErrors, synerr, CurAddress, DeviceID, Page};
    pass = 3;  // reports of every class except "pass 1 only" are shown
    CurrentLocalLine = 1;
    PreviousErrorLine = -1;
    IsSkipErrors = false;
    synerr = true;
    Options::IsKelvoCompatibilityMode = false;
    DeviceID = nullptr;
    Page = nullptr;
    CurAddress = 0;
    cpc = ')';
    IsLabelNotFound = 0;
  }
  void TearDown() override {
    pass = saved_.pass;
    CurrentLocalLine = saved_.line;
    PreviousErrorLine = saved_.previousErrorLine;
    IsSkipErrors = saved_.skipErrors;
    synerr = saved_.synerr;
    CurAddress = saved_.address;
    DeviceID = saved_.deviceID;
    Page = saved_.page;
    Options::IsKelvoCompatibilityMode = false;
  }

  // A new source line: lifts the per-line suppression of reports.
  void NextLine() { ++CurrentLocalLine; }

  // Runs f with stderr captured and returns the reports without their
  // "file(line):: " prefix, one per line ("error: Overflow"), joined by '\n'.
  template <typename F>
  std::string Reports(F f) {
    NextLine();
    ::testing::internal::CaptureStderr();
    f();
    const std::string raw = ::testing::internal::GetCapturedStderr();
    std::string out;
    size_t start = 0;
    while (start < raw.size()) {
      size_t end = raw.find('\n', start);
      if (end == std::string::npos) end = raw.size();
      std::string report = raw.substr(start, end - start);
      const size_t at = report.find(":: ");
      if (at != std::string::npos) report.erase(0, at + 3);
      if (!out.empty()) out += '\n';
      out += report;
      start = end + 1;
    }
    return out;
  }

 private:
  struct Saved {
    int pass, line, previousErrorLine;
    bool skipErrors, synerr;
    aint address;
    char* deviceID;
    CDevicePage* page;
  } saved_{};
};
