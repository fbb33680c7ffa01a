// Every unit test runs with the reports wired to the driver as the programs
// wire them at start-up: the pass number the tests set decides where a report
// is shown, and a fatal report ends the process through the driver's stop.
// The bounds of a run count from zero in every test, as they do at a pass
// start, and the error limit is off unless a test sets it: the tests of one
// program together report far more errors than one run may.
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/limits.h"

namespace {

class ReportHooks : public testing::Environment {
 public:
  void SetUp() override { InstallReportHooks(&pass, ExitASM); }
};

class FreshBounds : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    ResetPassBounds();
    MaxErrors = 0;
  }
};

testing::Environment* const reportHooks = testing::AddGlobalTestEnvironment(new ReportHooks);
const bool freshBounds = (testing::UnitTest::GetInstance()->listeners().Append(new FreshBounds), true);

}  // namespace
