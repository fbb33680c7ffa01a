// The bounds of a pass start afresh at every pass, and --max-errors takes
// only a decimal count.
#include "driver/limits.h"

#include <gtest/gtest.h>

#include <string>

#include "driver/errors.h"

namespace {

TEST(Limits, MaxErrorsValues) {
  struct {
    const char* text;
    bool accepted;
    int limit;
  } cases[] = {
      {"0", true, 0},
      {"1", true, 1},
      {"1000", true, 1000},
      {"007", true, 7},
      {"999999999", true, 999999999},
      {"1000000000", false, 0},
      {"", false, 0},
      {"-1", false, 0},
      {"+5", false, 0},
      {"12x", false, 0},
      {"ten", false, 0},
      {" 5", false, 0},
  };
  for (const auto& c : cases) {
    MaxErrors = -1;
    EXPECT_EQ(SetMaxErrors(c.text), c.accepted) << '"' << c.text << '"';
    EXPECT_EQ(MaxErrors, c.accepted ? c.limit : -1) << '"' << c.text << '"';
  }
  MaxErrors = 0;
}

// A pass may use each bound up to its value; the next pass starts from zero.
TEST(Limits, EveryPassStartsFromZero) {
  for (int passes = 0; passes < 2; ++passes) {
    ResetPassBounds();
    for (int64_t i = 0; i < MAX_PASS_LINES; ++i) CountSourceLine();
    CountText(MAX_PASS_TEXT);
    CountEmitted(MAX_PASS_BYTES);
  }
  EXPECT_EXIT(CountSourceLine(), testing::ExitedWithCode(2),
              "error: Over 2097152 lines of source, macros and repeat blocks in one pass\n$");
  EXPECT_EXIT(CountText(1), testing::ExitedWithCode(2),
              "error: Over 67108864 characters of source, macros and repeat blocks in one pass\n$");
  EXPECT_EXIT(CountEmitted(1), testing::ExitedWithCode(2), "error: Over 16777216 bytes emitted in one pass\n$");
  // A count too large for 32 bits is not cut to a small one.
  ResetPassBounds();
  EXPECT_EXIT(CountEmitted(1ull << 32), testing::ExitedWithCode(2),
              "error: Over 16777216 bytes emitted in one pass\n$");
}

}  // namespace
