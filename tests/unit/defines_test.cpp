// The define table, the macro-argument table with its joined names, the
// owned string list and the <text> reader shared by macros and DEFARRAY.
#include "tables/defines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "driver/driver.h"
#include "driver/errors.h"

namespace {

std::string Text(const char* s) { return s ? s : "<none>"; }

// The fixture object is new for each test, so no entries carry over, but pass is a global and has
// to be set again. Pass 2 is chosen because a duplicate define is reported there, which lets a
// test see whether a call reports or stays silent.
class DefineTableTest : public ::testing::Test {
 protected:
  void SetUp() override { pass = 2; }
  CDefineTable table;
};

TEST_F(DefineTableTest, ValueDropsLeadingBlanksAndStopsAtLineEnd) {
  struct Case {
    const char* given;
    const char* stored;
  } cases[] = {
      {"   abc  ", "abc  "},  // trailing blanks stay
      {"\t\tv", "v"},        {"1\r\n2", "1"}, {"x\ny", "x"}, {"", ""}, {"  ", ""},
  };
  for (const Case& c : cases) {
    // The cases reuse one name. An "x" left from the case before would make the next Add a
    // duplicate, which is an error in pass 2.
    table.Init();
    table.Add("x", c.given, nullptr);
    EXPECT_EQ(Text(table.Get("x")), c.stored) << "value given as '" << c.given << "'";
  }
}

TEST_F(DefineTableTest, NewestDefinitionWinsAndRemoveUncoversTheOlder) {
  table.Add("x", "1", nullptr);
  table.Add("xy", "other", nullptr);  // between the two, in the same bucket
  table.Add("x", "2", nullptr);
  EXPECT_EQ(Text(table.Get("x")), "2");
  // Remove takes away one entry, the newest of that name. The value goes from "2" back to "1", the
  // second call has to reach past "xy" to the older entry, and the third finds nothing and returns
  // false.
  EXPECT_TRUE(table.Remove("x"));
  EXPECT_EQ(Text(table.Get("x")), "1");
  EXPECT_TRUE(table.Remove("x"));
  EXPECT_EQ(table.Get("x"), nullptr);
  EXPECT_FALSE(table.Remove("x"));
  EXPECT_FALSE(table.FindDuplicate("x"));
  // The whole name decides, not the shared first character: two removals of "x" must leave "xy" in
  // the bucket.
  EXPECT_EQ(Text(table.Get("xy")), "other");
}

TEST_F(DefineTableTest, RemoveUnlinksAnEntryInsideItsChain) {
  // All three names share the bucket of 'a'; the middle one goes.
  table.Add("ab", "1", nullptr);
  table.Add("ac", "2", nullptr);
  table.Add("ad", "3", nullptr);
  // Taking out the middle entry must join its two neighbours. If the link were lost, one of "ab"
  // and "ad" could no longer be reached, so both are looked up afterwards.
  EXPECT_TRUE(table.Remove("ac"));
  EXPECT_EQ(Text(table.Get("ab")), "1");
  EXPECT_EQ(table.Get("ac"), nullptr);
  EXPECT_EQ(Text(table.Get("ad")), "3");
  // Now an entry at an end of the remaining chain goes, which is a different unlinking case from
  // the middle one.
  EXPECT_TRUE(table.Remove("ab"));
  EXPECT_EQ(Text(table.Get("ad")), "3");
}

TEST_F(DefineTableTest, DuplicateIsReportedFromPassTwoAndStillTakesEffect) {
  for (int p : {1, 2}) {
    pass = p;
    table.Init();
    table.Add("x", "1", nullptr);
    // Read after the first Add, so that the difference counts only what the second one reports.
    int before = ErrorCount;
    testing::internal::CaptureStderr();
    table.Add("x", "2", nullptr);
    std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Text(table.Get("x")), "2") << "pass " << p;
    if (p == 1) {
      EXPECT_EQ(ErrorCount, before);
      EXPECT_EQ(reported, "");
    } else {
      EXPECT_EQ(ErrorCount, before + 1);
      // Searched for instead of compared as a whole, because a report may begin with a file name
      // and line number that do not matter here.
      EXPECT_NE(reported.find("error: Duplicate define: x\n"), std::string::npos) << reported;
    }
  }
}

TEST_F(DefineTableTest, GetLeavesTheArrayCellsOfTheEntryFound) {
  CStringsList* cells = new CStringsList("10", new CStringsList("20"));
  table.Add("t", "", cells);
  table.Add("s", "7", nullptr);
  EXPECT_EQ(Text(table.Get("t")), "");
  // Compared as pointers: Get hands out the very list given to Add, not a copy of its cells. The
  // value and the cells come from one lookup, so lastArray has to be read before the next Get
  // changes it.
  EXPECT_EQ(table.lastArray, cells);
  EXPECT_EQ(Text(table.Get("s")), "7");
  EXPECT_EQ(table.lastArray, nullptr);
  // Makes lastArray non-null again. Without this call the null after the failed lookup could be
  // left over from "s" and would prove nothing.
  table.Get("t");
  EXPECT_EQ(table.Get("missing"), nullptr);
  EXPECT_EQ(table.lastArray, nullptr);
}

TEST_F(DefineTableTest, ReplaceOverwritesTheValueKeepsTheCellsAndNeverReports) {
  CStringsList* cells = new CStringsList("a");
  table.Add("t", "old", cells);
  int before = ErrorCount;
  // The new value loses its leading blanks just as one given to Add does. The cells stay attached
  // to the entry, although Replace is given none.
  table.Replace("t", "  new");
  table.Replace("fresh", "1");
  table.Replace("fresh", "2");
  // The count is taken in pass 2, where a second Add of "fresh" would have raised it.
  EXPECT_EQ(ErrorCount, before);
  EXPECT_EQ(Text(table.Get("t")), "new");
  EXPECT_EQ(table.lastArray, cells);
  EXPECT_EQ(Text(table.Get("fresh")), "2");
  EXPECT_TRUE(table.Remove("fresh"));
  EXPECT_FALSE(table.FindDuplicate("fresh")) << "Replace must not stack a second entry";
}

TEST_F(DefineTableTest, RemoveAllEmptiesEveryBucket) {
  table.Add("_PASS", "1", nullptr);
  table.Add("x", "1", nullptr);
  // Checked before RemoveAll too, so that the later false shows a mark being cleared and not one
  // that was never set.
  EXPECT_TRUE(table.IsFirstCharUsed('_'));
  table.RemoveAll();
  EXPECT_FALSE(table.IsFirstCharUsed('_'));
  EXPECT_FALSE(table.IsFirstCharUsed('x'));
  EXPECT_EQ(table.Get("x"), nullptr);
  // An empty name has the terminating zero as its first character; looking it up must simply find
  // nothing.
  EXPECT_FALSE(table.FindDuplicate(""));
}

TEST(StringsListTest, NodesOwnCopiesAndALongChainIsReleasedWithoutRecursion) {
  // A writable array, so that changing it after construction shows whether the node shares the
  // caller's text.
  char text[] = "line";
  CStringsList* head = new CStringsList(text);
  text[0] = 'X';
  EXPECT_STREQ(head->string, "line");
  // A million nodes: a destructor recursing once per node would overflow
  // the stack here.
  for (int i = 0; i < 1000000; ++i) head = new CStringsList("body", head);
  EXPECT_STREQ(head->string, "body");
  // The test deletes only the head, so the destructor has to release the 1000001 nodes behind that
  // pointer in a loop.
  delete head;
}

class MacroDefineTableTest : public ::testing::Test {
 protected:
  void SetUp() override { table.Init(); }
  CMacroDefineTable table;
};

// A name is cut at '_' and a part is replaced when it equals a parameter as a whole. In "lo_n__n"
// both n parts become 3 and the three underscores stay, giving "lo_3__3"; "nn" is one part and no
// match. If no part matches, the result is null and not a copy of the name.
TEST_F(MacroDefineTableTest, JoinedNamesReplaceTheirParameterParts) {
  table.AddMacro("n", "3");
  struct Case {
    const char* name;
    const char* result;  // null: no replacement
  } cases[] = {
      {"n", "3"},      {"lbl_n", "lbl_3"}, {"n_lbl", "3_lbl"}, {"lo_n__n", "lo_3__3"},
      {"_n", "_3"},  // no parameter starts with '_'
      {"n_", "3_"},    {"lbl_m", nullptr}, {"lbl", nullptr},   {"nn", nullptr},
      {"__", nullptr}, {"n.x", nullptr},  // '.' does not split
  };
  for (const Case& c : cases) {
    const char* got = table.getverv(c.name);
    EXPECT_EQ(Text(got), Text(c.result)) << c.name;
  }
}

// MayReplace is a coarse test made ahead of the real lookup. False rules a replacement out, while
// true only permits one: "nx+1" passes because a parameter starts with n, although nx is not one.
// An underscore inside the first name is enough as well, since a later part might match.
TEST_F(MacroDefineTableTest, QuickTestLetsParametersAndJoinedNamesThrough) {
  table.AddMacro("n", "3");
  struct Case {
    const char* text;
    bool may;
  } cases[] = {
      {"n", true},    {"nx+1", true}, {"lbl_n,1", true},
      {"_x", true},   {"lbl", false}, {"lbl n_", false},  // the name ends at the blank
      {"x.y", false},
  };
  for (const Case& c : cases) EXPECT_EQ(table.MayReplace(c.text), c.may) << c.text;
}

TEST_F(MacroDefineTableTest, NewestArgumentWinsAndSetdefsRestoresTheOuterOnes) {
  table.AddMacro("a", "outer");
  table.AddMacro("b", "  kept \r\ncut");
  // Remembers the arguments defined so far. Those added afterwards are put in front and leave this
  // chain as it is, so handing the pointer back to setdefs drops "inner" and "c" together.
  CDefineTableEntry* outer = table.getdefs();
  table.AddMacro("a", "inner");
  table.AddMacro("c", "1");
  EXPECT_EQ(Text(table.getverv("a")), "inner");
  // Both parts are replaced in one call: a gives "inner" and b gives "kept ", whose trailing blank
  // belongs to the value. The part x is no parameter and is copied.
  EXPECT_EQ(Text(table.getverv("x_a_b")), "x_inner_kept ");
  table.setdefs(outer);
  EXPECT_EQ(Text(table.getverv("a")), "outer");
  EXPECT_EQ(Text(table.getverv("b")), "kept ");
  EXPECT_EQ(table.getverv("c"), nullptr);
  // The duplicate test must follow the restored chain as well, otherwise a name from the inner
  // level would still count as defined.
  EXPECT_FALSE(table.FindDuplicate("c"));
  EXPECT_TRUE(table.FindDuplicate("b"));
  table.Init();
  EXPECT_EQ(table.getverv("a"), nullptr);
  EXPECT_FALSE(table.IsFirstCharUsed('a'));
}

TEST_F(MacroDefineTableTest, JoinedResultMayExceedSixtyThreeCharacters) {
  std::string value(40, 'v');
  table.AddMacro("n", value.c_str());
  // The result has 40 + 1 + 40 = 81 characters.
  EXPECT_EQ(Text(table.getverv("n_n")), value + "_" + value);
}

// Builds a name from count parts of one character, starting with '_': Parts(4) is "_a_a".
// Underscores count as parts, so the length of the name equals the number of parts.
std::string Parts(int count) {
  std::string name;
  for (int i = 0; i < count; ++i) name += i % 2 ? "a" : "_";
  return name;
}

TEST_F(MacroDefineTableTest, SixtyFourPartsAreJoinedAndMoreStopTheProgram) {
  table.AddMacro("a", "1");
  std::string joined = Parts(64);
  std::string expected;
  for (int i = 0; i < 64; ++i) expected += i % 2 ? "1" : "_";
  EXPECT_EQ(Text(table.getverv(joined.c_str())), expected);
  // One part over the limit: i = 64 is even, so the extra part is an underscore and not another
  // parameter.
  std::string tooLong = Parts(65);
  // The call runs in a child process, so its exit with status 2 can be checked without ending the
  // test program.
  EXPECT_EXIT(table.getverv(tooLong.c_str()), ::testing::ExitedWithCode(2), "Too much joined params!");
}

// A '!' takes the next character literally, so in "<a,!>b>" the first '>' belongs to the text and
// the second one closes it. Text that ends before a closing bracket fails, also when it ends right
// after a '!'.
TEST(BracketedTextTest, ReadsUpToTheClosingBracketWithBangEscapes) {
  struct Case {
    const char* input;
    bool ok;
    const char* text;
    const char* rest;  // where the cursor stops
  } cases[] = {
      {"<a,!>b>", true, "a,>b", ""}, {"<1, 2>, 3", true, "1, 2", ", 3"}, {"<!!>x", true, "!", "x"},
      {"<>", true, "", ""},          {"<abc", false, nullptr, nullptr},  {"<a!", false, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // The reader moves a char pointer that is not const, so it gets a writable copy of the
    // literal.
    std::string buffer(c.input);
    char* p = &buffer[0];
    std::string text;
    bool ok = GetBracketedText(p, text);
    EXPECT_EQ(ok, c.ok) << c.input;
    // A failing case has null for text and rest, which must not reach the comparisons below. A
    // mismatch of the two flags has already been recorded above.
    if (!ok || !c.ok) continue;
    EXPECT_EQ(text, c.text) << c.input;
    EXPECT_STREQ(p, c.rest) << c.input;
  }
}

}  // namespace
