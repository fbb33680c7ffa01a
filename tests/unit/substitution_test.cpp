// Define substitution: defined names, quotations, protected positions,
// comments, array cells, the limits, and the buffers kept by nested lines.
#include "parser/substitution.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "driver/driver.h"
#include "driver/errors.h"
#include "io/reader.h"
#include "parser/parser.h"
#include "tables/defines.h"
#include "tables/labels.h"

namespace {

using Defines = std::vector<std::pair<const char*, const char*>>;

class SubstitutionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DefineTable.RemoveAll();
    macrolabp = nullptr;
    comlin = comnxtlin = 0;
    replacedefineteller = 0;
    pass = 3;
    PreviousErrorLine = -1;
    IsSkipErrors = false;
    ErrorLine[0] = 0;
  }
  void TearDown() override {
    DefineTable.RemoveAll();
    comlin = comnxtlin = 0;
  }
  static void Define(const Defines& defines) {
    for (const auto& d : defines) DefineTable.Add(d.first, d.second, nullptr);
  }
  // One line through the substitution as the line parser starts it.
  static std::string Substitute(const std::string& text) {
    replacedefineteller = 0;
    comnxtlin = 0;
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back(0);
    return ReplaceDefine(copy.data());
  }
};

struct Case {
  Defines defines;
  const char* text;
  const char* result;
};

void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    DefineTable.RemoveAll();
    for (const auto& d : c.defines) DefineTable.Add(d.first, d.second, nullptr);
    replacedefineteller = 0;
    comnxtlin = 0;
    std::vector<char> copy(c.text, c.text + strlen(c.text) + 1);
    EXPECT_STREQ(ReplaceDefine(copy.data()), c.result) << "text: " << c.text;
  }
}

TEST_F(SubstitutionTest, NamesCommentsAndQuotations) {
  RunCases({
      {{}, "nop ; text", "nop "},
      {{}, "nop // text", "nop "},
      {{}, "ld a,8 / 2", "ld a,8 / 2"},
      {{{"X", "1"}}, "ld a,X", "ld a,1"},
      {{{"A", "B"}, {"B", "5"}}, "ld a,A", "ld a,5"},  // the next step expands the value
      {{{"X", "1"}}, "ld a,x", "ld a,x"},              // names are case-sensitive
      {{{"X", "1"}}, "ld XX,X_ ; X", "ld XX,X_ "},
      {{{"X", "1"}}, "x.X X.x X.", "x.X X.x X."},  // '.' belongs to the name
      {{{"X", "1"}}, "X?X!X@X#X", "X?X!X@X#X"},
      {{{"X", "1"}}, "db 1X,2.X,#X", "db 11,2.1,#1"},  // a letter after a digit or mark starts a name
      {{{"x4F", "9"}}, "ld a,0x4F", "ld a,09"},
      {{{"_X", "1"}}, "ld a,K_X,_X", "ld a,K_X,1"},  // but not inside one
      {{{"_P", "3"}}, "ld a,_P", "ld a,3"},
      {{{"E", ""}}, "ld a,E b", "ld a, b"},
      {{{"X", "1"}}, "db \"X;X\",X", "db \"X;X\",1"},
      {{{"X", "1"}}, "db 'X;',X ; X", "db 'X;',1 "},
      {{{"X", "1"}}, "db \"a\\\"X\",X", "db \"a\\\"X\",1"},  // an escaped quote does not close
      {{{"X", "1"}}, "db 'a\\'X',X", "db 'a\\'X',1"},
      {{{"X", "1"}}, "db \"X ; X", "db \"X ; X"},  // unterminated: the rest is quoted
      {{{"X", "1"}}, "ex af,af' ; X", "ex af,af' "},
      {{{"X", "1"}}, "ex af,af' X", "ex af,af' 1"},
      {{{"X", "1"}}, "EX AF,AF' X", "EX AF,AF' 1"},
      {{{"X", "1"}}, "ex Af,aF' X", "ex Af,aF' X"},              // only "af" or "AF" end the register name
      {{{"Y", "X"}, {"X", "1"}}, "ex af,af' Y", "ex af,af' 1"},  // the rule of the even steps
      {{{"Y", "X"}, {"X", "1"}}, "EX AF,AF' Y", "EX AF,AF' 1"},
  });
}

TEST_F(SubstitutionTest, NamesAfterDefiningAndTestingWordsStay) {
  RunCases({
      {{{"X", "1"}}, "ifdef X", "ifdef X"},
      {{{"X", "1"}}, " IFNDEF X", " IFNDEF X"},
      {{{"X", "1"}}, " .ifdef \t X", " .ifdef \t X"},
      {{{"X", "1"}}, " define X X", " define X 1"},  // the value is substituted
      {{{"X", "1"}}, " DEFARRAY X X,X", " DEFARRAY X 1,1"},
      {{{"X", "1"}}, " undefine X", " undefine X"},  // the look-back finds "define"
      {{{"X", "1"}}, " UNDEFINE X", " UNDEFINE X"},
      {{{"X", "1"}}, " Ifdef X", " Ifdef 1"},  // mixed case is no keyword
      {{{"X", "1"}}, " if X", " if 1"},
      {{{"A", "B"}, {"B", "5"}}, " ifdef A", " ifdef A"},
      {{{"A", "ifdef"}, {"B", "5"}}, " A B", " ifdef B"},  // protected in the later step too
  });
}

struct CommentCase {
  int comlinBefore;
  const char* text;
  const char* result;
  int comlinAfter;
  int comnxtlinAfter;
};

TEST_F(SubstitutionTest, BlockCommentsAreCountedAndDropped) {
  DefineTable.Add("X", "1", nullptr);
  const CommentCase cases[] = {
      {0, "nop /* a */ nop", "nop   nop", 0, 0},
      {0, "nop /* open", "nop ", 0, 1},
      {0, "a /* b */ c /* d", "a   c ", 0, 1},
      {0, "/* /* */ x */ y", "   y", 0, 0},  // nested comments need as many closings
      {1, "inside ; \"x\" // X", "", 1, 0},
      {1, "end */ X", "  1", 0, 0},
      {2, "*/ a */ b", "   b", 0, 0},
      {1, "/* */ x", " ", 1, 0},        // the inner comment closes first
      {1, "\"*/\" */ X", "  1", 0, 0},  // a quotation hides its "*/"
      {1, "'*/' */ X", "  1", 0, 0},
      {1, "ex af,af' */ X", "  1", 0, 0},  // AF' opens no quotation inside a comment
      {0, "db \"/*\" /* c */", "db \"/*\"  ", 0, 0},
  };
  for (const CommentCase& c : cases) {
    comlin = c.comlinBefore;
    EXPECT_EQ(Substitute(c.text), c.result) << c.text;
    EXPECT_EQ(comlin, c.comlinAfter) << c.text;
    EXPECT_EQ(comnxtlin, c.comnxtlinAfter) << c.text;
  }
}

TEST_F(SubstitutionTest, StepsAlternateBetweenTheTwoBuffers) {
  Define({{"A", "B"}, {"B", "5"}, {"C", "5"}});
  char text[] = "Z";
  EXPECT_EQ(ReplaceDefine(text), sline) << "nothing replaced: the first step is final";
  replacedefineteller = 0;
  char one[] = "C";
  EXPECT_EQ(ReplaceDefine(one), sline2);
  EXPECT_EQ(replacedefineteller, 2);
  replacedefineteller = 0;
  char two[] = "A";
  EXPECT_EQ(ReplaceDefine(two), sline);
  EXPECT_STREQ(sline, "5");
  EXPECT_STREQ(sline2, "5");
  EXPECT_EQ(replacedefineteller, 3);
}

// A chain of n defines D1 -> D2 -> ... -> Dn -> 1 takes n + 1 steps.
void DefineChain(int n) {
  for (int i = 1; i <= n; ++i) {
    std::string name = "D" + std::to_string(i);
    std::string value = i < n ? "D" + std::to_string(i + 1) : "1";
    DefineTable.Add(name.c_str(), value.c_str(), nullptr);
  }
}

TEST_F(SubstitutionTest, TwentyStepsAreTheLimit) {
  DefineChain(19);
  EXPECT_EQ(Substitute("ld a,D1"), "ld a,1");
  DefineTable.RemoveAll();
  DefineChain(20);
  EXPECT_EXIT(Substitute("ld a,D1"), ::testing::ExitedWithCode(2), "error: Over 20 defines nested");
  DefineTable.RemoveAll();
  Define({{"X", "X+1"}});
  EXPECT_EXIT(Substitute("ld a,X"), ::testing::ExitedWithCode(2), "error: Over 20 defines nested");
}

TEST_F(SubstitutionTest, AResultMayHave2047Characters) {
  std::string value(2040, 'v');
  Define({{"L", value.c_str()}});
  EXPECT_EQ(Substitute("1234567L"), "1234567" + value);
  EXPECT_EXIT(Substitute("12345678L"), ::testing::ExitedWithCode(2), "error: line too long after macro expansion");
  EXPECT_EXIT(Substitute("L L"), ::testing::ExitedWithCode(2), "error: line too long after macro expansion");
  EXPECT_EQ(Substitute("L+abcdef"), value + "+abcdef");  // a name or a number may end at the limit
  EXPECT_EQ(Substitute("L+123456"), value + "+123456");
  EXPECT_EXIT(Substitute("L+abcdefg"), ::testing::ExitedWithCode(2), "error: line too long after macro expansion");
  EXPECT_EXIT(Substitute("L+1234567"), ::testing::ExitedWithCode(2), "error: line too long after macro expansion");
  EXPECT_EXIT(Substitute("L+abcdefg ; c"), ::testing::ExitedWithCode(2), "error: line too long after macro expansion");
}

// Array cells need the expression evaluator for the index.
TEST_F(SubstitutionTest, ArrayCellsAreSelectedByIndex) {
  struct ArrayCase {
    const char* text;
    const char* result;
    const char* report;  // null: no message
  } cases[] = {
      {"ld a,T[1]", "ld a,20", nullptr},
      {"ld a,T[0]+T[2]", "ld a,10+30", nullptr},
      {"ld a,T [[1]]", "ld a,20", nullptr},
      {" ifdef T", " ifdef T", nullptr},  // a protected name selects no cell
      {"ld a,T[3]+1", "ld a,", "error: Cell of array not found\n"},
      {"ld a,T[-1]", "ld a,", "error: Number of cell must be positive\n"},
      {"ld a,T", "ld a,", "error: [ARRAY] Expression error\n"},  // no index at all
  };
  for (const ArrayCase& c : cases) {
    DefineTable.RemoveAll();
    DefineTable.Add("T", "ignored", new CStringsList("10", new CStringsList("20", new CStringsList("30"))));
    PreviousErrorLine = -1;
    int before = ErrorCount;
    EXPECT_EQ(Substitute(c.text), c.result) << c.text;
    if (!c.report) {
      EXPECT_EQ(ErrorCount, before) << c.text << ": " << ErrorLine;
      continue;
    }
    EXPECT_GT(ErrorCount, before) << c.text;
    EXPECT_NE(std::string(ErrorLine).find(c.report), std::string::npos) << c.text << ": " << ErrorLine;
  }
}

// ---------------------------------------------------------------------------
// Nested lines keep the caller's cursor and both buffers.

TEST_F(SubstitutionTest, LineSafeKeepsTheCallersBuffersAndCursor) {
  Define({{"E", ""}});  // takes a second step, so the nested line writes both buffers
  strcpy(sline, "outer first");
  strcpy(sline2, "outer second");
  lp = sline + 6;
  int compiled = CompiledCurrentLine;
  strcpy(line, " E");
  Parse::LineSafe(true);
  EXPECT_STREQ(sline, "outer first");
  EXPECT_STREQ(sline2, "outer second");
  EXPECT_EQ(lp, sline + 6);
  EXPECT_EQ(CompiledCurrentLine, compiled + 1);

  sline2[0] = 0;
  strcpy(line, " E");
  Parse::LineSafe(true);
  EXPECT_STREQ(sline, "outer first");
  EXPECT_STREQ(sline2, "") << "an empty buffer stays empty";
}

}  // namespace
