// Error and warning reports: the passes each class is shown in, the
// suppression on one line, the two text forms, the counters and their limit.
#include "driver/errors.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "driver/driver.h"
#include "io/listing.h"
#include "io/reader.h"
#include "tables/defines.h"

namespace {

// The value of pass once the numbered passes are over. It counts as later than pass 3, so the
// classes that begin at a given pass are shown, and the texts carry no location.
constexpr int kAfterPasses = 9999;

// The reports work on globals: the pass, the line number, the counters and the memory of the last
// line with an error. The fixture puts these into a known state, At moves to another pass or line,
// and the two text helpers return what a single call printed.
class Reports : public testing::Test {
 protected:
  // Tests also call this between their cases. MaxErrors is not touched here, so a test that
  // changes it has to set it back to 0 itself.
  void SetUp() override {
    ErrorCount = WarningCount = 0;
    // No real line has the number -1, so the first report of a test is never taken for a second
    // one on its line.
    PreviousErrorLine = -1;
    IsSkipErrors = false;
    FP_ListingFile = nullptr;
    strcpy(filename, "e.asm");
    At(3, 7);
  }
  // A test may have closed its listing file. Clearing the pointer keeps later reports from writing
  // to a closed stream.
  void TearDown() override { FP_ListingFile = nullptr; }
  static void At(int p, int lineNumber) {
    pass = p;
    CurrentLocalLine = lineNumber;
  }
  // What one call wrote to standard error.
  static std::string ErrorText(const char* message, const char* bad, EStatus status) {
    // The capture covers just this one call, so the returned text holds no earlier reports. An
    // empty string means that nothing was shown.
    testing::internal::CaptureStderr();
    Error(message, bad, status);
    return testing::internal::GetCapturedStderr();
  }
  static std::string WarningText(const char* message, const char* bad, EStatus status) {
    testing::internal::CaptureStderr();
    Warning(message, bad, status);
    return testing::internal::GetCapturedStderr();
  }
};

// In the order of the shown columns in the two tables below.
const int kPasses[] = {1, 2, 3, 4, kAfterPasses};

TEST_F(Reports, PassesInWhichAnErrorIsShown) {
  struct {
    EStatus status;
    bool shown[5];  // in passes 1, 2, 3, 4 and after the passes
  } cases[] = {
      {EStatus::EveryPass, {true, true, true, true, true}},
      {EStatus::FirstPass, {true, false, false, false, false}},
      {EStatus::FromPass2, {false, true, true, true, true}},
      {EStatus::FromPass3, {false, false, true, true, true}},
      {EStatus::FromPass3OncePerLine, {false, false, true, true, true}},
      {EStatus::FromPass2SkipLine, {false, true, true, true, true}},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 5; ++i) {
      // Without a fresh state the class that silences its line, or the line number remembered from
      // the case before, could hide a report that the pass alone would allow.
      SetUp();
      At(kPasses[i], 10 + i);
      std::string text = ErrorText("m", nullptr, c.status);
      EXPECT_EQ(!text.empty(), c.shown[i]) << int(c.status) << " in pass " << kPasses[i];
      // A report that is not shown is not counted either.
      EXPECT_EQ(ErrorCount, c.shown[i] ? 1 : 0) << int(c.status) << " in pass " << kPasses[i];
    }
  }
}

TEST_F(Reports, PassesInWhichAWarningIsShown) {
  struct {
    EStatus status;
    bool shown[5];
  } cases[] = {
      {EStatus::FirstPass, {true, false, false, false, false}},
      {EStatus::FromPass2, {false, true, true, true, true}},
      {EStatus::FromPass3, {true, true, true, true, true}},  // only classes 1 and 2 are filtered
      {EStatus::EveryPass, {true, true, true, true, true}},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 5; ++i) {
      SetUp();
      At(kPasses[i], 3);
      // Warnings have a shorter filter than errors: FromPass3 delays an error until pass 3 but
      // lets a warning through in pass 1.
      EXPECT_EQ(!WarningText("w", nullptr, c.status).empty(), c.shown[i]) << int(c.status) << " " << kPasses[i];
      EXPECT_EQ(WarningCount, c.shown[i] ? 1 : 0);
      EXPECT_EQ(ErrorCount, 0);
    }
  }
}

TEST_F(Reports, SuppressionByLineNumber) {
  struct Step {
    int line;
    EStatus status;
    bool shown;
  };
  struct {
    const char* what;
    Step steps[3];
  } cases[] = {
      {"class 6 silences the rest of its line",
       {{5, EStatus::FromPass2SkipLine, true},
        {5, EStatus::FromPass3OncePerLine, false},
        {5, EStatus::FromPass3, false}}},
      {"... but not the next line",
       {{5, EStatus::FromPass2SkipLine, true}, {6, EStatus::FromPass3, true}, {6, EStatus::FromPass3, true}}},
      {"class 5 only for a line without errors",
       {{5, EStatus::FromPass3, true},
        {5, EStatus::FromPass3OncePerLine, false},
        {6, EStatus::FromPass3OncePerLine, true}}},
      {"other classes repeat on one line",
       {{5, EStatus::FromPass3, true}, {5, EStatus::FromPass2, true}, {5, EStatus::EveryPass, true}}},
      {"after class 6 another class lifts the silence",
       {{5, EStatus::FromPass2SkipLine, true}, {6, EStatus::FromPass3, true}, {5, EStatus::FromPass3, true}}},
  };
  for (const auto& c : cases) {
    SetUp();
    for (const Step& s : c.steps) {
      At(3, s.line);
      EXPECT_EQ(!ErrorText("m", nullptr, s.status).empty(), s.shown) << c.what << ", line " << s.line;
    }
  }
}

TEST_F(Reports, OnlyTheLineNumberIsCompared) {
  At(3, 4);
  ErrorText("m", nullptr, EStatus::FromPass3);
  strcpy(filename, "other.asm");  // same number in another file
  EXPECT_EQ(ErrorText("m", nullptr, EStatus::FromPass3OncePerLine), "");
  At(4, 4);  // and in the next pass
  EXPECT_EQ(ErrorText("m", nullptr, EStatus::FromPass3OncePerLine), "");
  EXPECT_EQ(ErrorCount, 1);
}

// File name and line number come first in passes 1 to 3 and are left out in pass 4 and afterwards.
// The offending text follows after a colon only when it is given, and a line end it already has is
// not doubled.
TEST_F(Reports, TextForms) {
  struct {
    int pass;
    bool warning;
    const char* bad;
    const char* text;
  } cases[] = {
      {1, false, nullptr, "e.asm(7):: error: Boom\n"},
      {3, false, "frob 1,2", "e.asm(7):: error: Boom: frob 1,2\n"},
      {4, false, "frob 1,2", "error: Boom: frob 1,2\n"},
      {kAfterPasses, false, nullptr, "error: Boom\n"},
      {3, false, "rest\n", "e.asm(7):: error: Boom: rest\n"},  // no second line end
      {2, true, "x", "e.asm(7):: warning: Boom: x\n"},
      {4, true, nullptr, "warning: Boom\n"},
  };
  for (const auto& c : cases) {
    SetUp();
    At(c.pass, 7);
    std::string text =
        c.warning ? WarningText("Boom", c.bad, EStatus::EveryPass) : ErrorText("Boom", c.bad, EStatus::EveryPass);
    EXPECT_EQ(text, c.text);
    // ErrorLine keeps the last text, whether it was an error or a warning, exactly as it was
    // printed.
    EXPECT_STREQ(ErrorLine, c.text);
  }
}

TEST_F(Reports, OverlongTextIsCutAndStillEndsTheLine) {
  // Long enough to overrun ErrorLine, so the report has to be cut.
  std::string bad(5000, 'x');
  std::string text = ErrorText("Boom", bad.c_str(), EStatus::EveryPass);
  std::string head = "e.asm(7):: error: Boom: ";
  ASSERT_EQ(text.size(), sizeof ErrorLine - 1);  // the whole buffer, its zero excepted
  EXPECT_EQ(text.compare(0, head.size(), head), 0);
  // The only line end is the last character. Cutting must keep room for it, otherwise the next
  // report would continue on the same line.
  EXPECT_EQ(text.find('\n'), text.size() - 1);
  EXPECT_EQ(text.find_first_not_of('x', head.size()), text.size() - 1);
}

TEST_F(Reports, CountsAreVisibleAsDefines) {
  InitPass(3);
  EXPECT_STREQ(DefineTable.Get("_ERRORS"), "0");
  EXPECT_STREQ(DefineTable.Get("_WARNINGS"), "0");
  // InitPass prepares the pass and its counters as defines; the line number for the reports is
  // chosen here.
  At(3, 1);
  ErrorText("a", nullptr, EStatus::FromPass3);
  At(3, 2);
  ErrorText("b", nullptr, EStatus::FirstPass);  // dropped: not counted
  At(3, 3);
  ErrorText("c", nullptr, EStatus::EveryPass);
  WarningText("w", nullptr, EStatus::FromPass3);
  // The errors a and c are counted. The dropped b leaves both the counter and the defines alone.
  EXPECT_EQ(ErrorCount, 2);
  EXPECT_STREQ(DefineTable.Get("_ERRORS"), "2");
  EXPECT_STREQ(DefineTable.Get("_WARNINGS"), "1");
  EXPECT_STREQ(DefineTable.Get("__ERRORS__"), "2");  // the second names keep in step
  EXPECT_STREQ(DefineTable.Get("__WARNINGS__"), "1");
  InitPass(4);  // a new pass shows 0 again, while the totals go on
  EXPECT_STREQ(DefineTable.Get("_ERRORS"), "0");
  EXPECT_STREQ(DefineTable.Get("__ERRORS__"), "0");
  EXPECT_STREQ(DefineTable.Get("__WARNINGS__"), "0");
  At(4, 9);
  ErrorText("d", nullptr, EStatus::FromPass3);
  // The define takes the running total and not a count for the pass: after showing 0 at the start
  // of pass 4 it goes straight to 3, the two earlier errors plus this one.
  EXPECT_STREQ(DefineTable.Get("_ERRORS"), "3");
  EXPECT_STREQ(DefineTable.Get("__ERRORS__"), "3");
}

TEST_F(Reports, ReportsGoIntoAnOpenListingToo) {
  FP_ListingFile = tmpfile();
  ASSERT_TRUE(FP_ListingFile);
  At(1, 2);
  std::string shown = ErrorText("Boom", "x", EStatus::EveryPass);
  shown += WarningText("Hm", nullptr, EStatus::FromPass3);
  char listed[256] = {};
  // A stream opened for update needs a repositioning call between writing and reading. It also
  // goes back to the first report.
  rewind(FP_ListingFile);
  size_t n = fread(listed, 1, sizeof listed - 1, FP_ListingFile);
  fclose(FP_ListingFile);
  EXPECT_EQ(std::string(listed, n), "e.asm(2):: error: Boom: x\ne.asm(2):: warning: Hm\n");
  // The listing gets the same bytes as standard error, in the same order.
  EXPECT_EQ(shown, std::string(listed, n));
}

TEST_F(Reports, FatalErrorEndsTheProgramWithItsStatus) {
  // A process hands on only the low eight bits of its exit status, so -1 arrives as 255 and -4 as
  // 252. The mask makes the same reduction for the comparison.
  for (int status : {1, 2, 3, 4, -1, -4}) {
    EXPECT_EXIT(Error("Boom", "it", EStatus::Fatal, status), testing::ExitedWithCode(status & 0xFF),
                "^e.asm\\(7\\):: error: Boom: it\n$");
  }
}

TEST_F(Reports, FatalErrorIsShownOnASilencedLine) {
  // Silences the rest of this line. The fatal report that follows has to appear all the same, or
  // the program would end without giving its reason.
  ErrorText("m", nullptr, EStatus::FromPass2SkipLine);
  EXPECT_EXIT(Error("Line too long", nullptr, EStatus::Fatal, 2), testing::ExitedWithCode(2),
              "^e.asm\\(7\\):: error: Line too long\n$");
}

// After MaxErrors errors the run stops with "Too many errors" (status 2);
// 0 sets no limit. A fatal error ends the run with its own status.
TEST_F(Reports, ErrorLimit) {
  struct {
    int limit;
    int shownBefore;  // errors reported before the one that reaches the limit
  } cases[] = {{1, 0}, {3, 2}, {1000, 999}};
  for (const auto& c : cases) {
    SetUp();
    // With a limit of 3 two errors pass normally. The third is still printed, then comes the line
    // about too many errors, and the program ends with status 2.
    MaxErrors = c.limit;
    for (int i = 0; i < c.shownBefore; ++i) ErrorText("m", nullptr, EStatus::EveryPass);
    // Checked before the exit test, which runs in a child process: the error reported there does
    // not raise the count in this process.
    EXPECT_EQ(ErrorCount, c.shownBefore);
    EXPECT_EXIT(Error("m", nullptr, EStatus::EveryPass), testing::ExitedWithCode(2),
                "^e.asm\\(7\\):: error: m\ne.asm\\(7\\):: error: Too many errors\n$")
        << "limit " << c.limit;
  }
  SetUp();
  MaxErrors = 0;
  for (int i = 0; i < 5000; ++i) ErrorText("m", nullptr, EStatus::EveryPass);
  EXPECT_EQ(ErrorCount, 5000);
  // The count is already 5000, far past this limit. The fatal error must still end with its own
  // status 4 and without the line about too many errors.
  MaxErrors = 1;
  EXPECT_EXIT(Error("Boom", nullptr, EStatus::Fatal, 4), testing::ExitedWithCode(4), "^e.asm\\(7\\):: error: Boom\n$");
  MaxErrors = 0;
}

// Past MaxErrors warnings are counted, and visible in _WARNINGS, but not
// shown; the first of them is replaced by one line that says so.
TEST_F(Reports, WarningLimit) {
  // Four warnings follow: the first two are shown, the third is replaced by the notice and the
  // fourth prints nothing. Unlike errors, warnings past the limit do not end the program.
  MaxErrors = 2;
  std::string shown;
  for (int i = 0; i < 4; ++i) shown += WarningText("w", nullptr, EStatus::FromPass3);
  EXPECT_EQ(shown,
            "e.asm(7):: warning: w\ne.asm(7):: warning: w\n"
            "e.asm(7):: warning: Too many warnings, the rest are counted but not shown\n");
  EXPECT_EQ(WarningCount, 4);
  EXPECT_STREQ(DefineTable.Get("_WARNINGS"), "4");
  MaxErrors = 0;
}

// The reports read the pass through the pointer installed at start-up and
// stop through the installed stop, which must not return.
TEST_F(Reports, InstalledPassAndStop) {
  // The hooks are installed inside the exit test and so only in its child process; the other tests
  // keep the normal pass and stop.
  EXPECT_EXIT(
      {
        static int afterPasses = kAfterPasses;
        InstallReportHooks(&afterPasses, [](int status) {
          // Prints the status it was given, so that the expected text can show that 3 arrived,
          // while the exit status 7 shows that this function and not the usual stop ended the
          // program.
          fprintf(stderr, "stopped %d\n", status);
          // _exit does not flush the stdio buffers, so the text is flushed before it.
          fflush(stderr);
          _exit(7);
        });
        Error("Boom", nullptr, EStatus::Fatal, 3);
      },
      testing::ExitedWithCode(7), "^error: Boom\nstopped 3\n$");
}

}  // namespace
