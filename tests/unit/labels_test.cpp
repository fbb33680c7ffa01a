// Label table, stored-name composition, reference resolution and numbered
// temporary labels.
#include "tables/labels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/errors.h"
#include "io/reader.h"
#include "parser/parser.h"
#include "tables/modules.h"

namespace {

// Resets what a pass start resets, plus the label table itself, which the
// program never clears between passes.
class LabelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LabelTable.RemoveAll();
    while (!Modules.IsEmpty()) Modules.End();
    Table::Init();
    pass = 1;
    IsLabelNotFound = 0;
    PreviousErrorLine = -1;
    IsSkipErrors = false;
    ErrorLine[0] = 0;
    errorsBefore = ErrorCount;
  }
  void TearDown() override {
    while (!Modules.IsEmpty()) Modules.End();
    macrolabp = nullptr;
  }
  int NewErrors() const { return ErrorCount - errorsBefore; }
  std::string LastReport() const { return ErrorLine; }
  int errorsBefore = 0;
};

// The stored name of a definition, or "<none>" when it was refused.
std::string Validate(const char* text) {
  char* name = ValidateLabel(text);
  std::string result = name ? name : "<none>";
  delete[] name;
  return result;
}

// ---------------------------------------------------------------------------
// Table

TEST(LabelHash, IsThePjwHashOfTheSignedBytes) {
  // Values worked out by hand and with an independent script from the
  // algorithm: h = (h << 4) + c, fold the top nibble back in, keep 15 bits.
  struct Case {
    const char* name;
    int slot;
  } cases[] = {
      {"", 0},
      {"a", 97},
      {"start", 10388},
      {"abcdefghij", 9834},                      // long enough to fold the top nibble
      {"labelname_that_is_long_enough", 10408},  // folds many times
      {"\xE0", 32528},                           // sign-extended byte
      {"\xE0\xFF", 28687},
  };
  for (const Case& c : cases) EXPECT_EQ(CLabelTable::Hash(c.name), c.slot) << c.name;
}

TEST_F(LabelsTest, InsertFollowsTheDefinitionRules) {
  aint v;
  EXPECT_TRUE(LabelTable.Insert("plain", 1));
  EXPECT_FALSE(LabelTable.Insert("plain", 2)) << "an ordinary label is not redefined";
  EXPECT_TRUE(LabelTable.GetValue("plain", v));
  EXPECT_EQ(v, 1);

  EXPECT_TRUE(LabelTable.Insert("redef", 1, false, true));
  EXPECT_TRUE(LabelTable.Insert("redef", 2, false, true));
  EXPECT_TRUE(LabelTable.GetValue("redef", v));
  EXPECT_EQ(v, 2);
  EXPECT_TRUE(LabelTable.Insert("redef", 3, false, false)) << "a DEFL label accepts one more definition";
  EXPECT_FALSE(LabelTable.Insert("redef", 4, false, false)) << "then it is ordinary";

  // A referenced name gets an undefined entry that its definition fills in.
  EXPECT_FALSE(LabelTable.GetValue("later", v));
  EXPECT_EQ(v, 0);
  EXPECT_FALSE(LabelTable.Find("later"));
  EXPECT_TRUE(LabelTable.Insert("later", 7));
  EXPECT_TRUE(LabelTable.Find("later"));
  EXPECT_TRUE(LabelTable.IsUsed("later")) << "the earlier reference still counts";
  EXPECT_TRUE(LabelTable.GetValue("later", v));
  EXPECT_EQ(v, 7);
}

TEST_F(LabelsTest, GetValueMarksUseOutsidePass3AndSignalsMisses) {
  aint v;
  LabelTable.Insert("x", 5);
  EXPECT_FALSE(LabelTable.IsUsed("x"));
  pass = 3;
  EXPECT_TRUE(LabelTable.GetValue("x", v));
  EXPECT_FALSE(LabelTable.IsUsed("x")) << "pass 3 references do not count";
  pass = 2;
  EXPECT_TRUE(LabelTable.GetValue("x", v));
  EXPECT_TRUE(LabelTable.IsUsed("x"));
  EXPECT_EQ(IsLabelNotFound, 0) << "a hit leaves the flag alone";

  EXPECT_FALSE(LabelTable.GetValue("missing", v));
  EXPECT_EQ(IsLabelNotFound, 1) << "absent";
  EXPECT_FALSE(LabelTable.GetValue("missing", v));
  EXPECT_EQ(IsLabelNotFound, 2) << "present but undefined";
}

TEST_F(LabelsTest, UpdateChangesOnlyTheValueOfAPresentName) {
  aint v;
  LabelTable.Insert("x", 5);
  EXPECT_TRUE(LabelTable.Update("x", 6));
  EXPECT_TRUE(LabelTable.GetValue("x", v));
  EXPECT_EQ(v, 6);
  EXPECT_FALSE(LabelTable.Insert("x", 7)) << "still an ordinary label";
  int before = LabelTable.nextLocation;
  EXPECT_TRUE(LabelTable.Update("absent", 1));
  EXPECT_EQ(LabelTable.nextLocation, before) << "Update creates nothing";
  EXPECT_FALSE(LabelTable.Find("absent"));
}

// What pass 2 does with a definition: Insert, or Update where Insert refuses.
TEST_F(LabelsTest, InsertOrUpdateGivesEveryKindOfEntryItsNewValue) {
  auto key = [](const char* name) { return CLabelTable::KeyOf(name, strlen(name)); };
  aint v;
  LabelTable.Insert("ordinary", 1);
  LabelTable.Insert("redef", 1, false, true);
  EXPECT_FALSE(LabelTable.GetValue("referenced", v));

  LabelTable.InsertOrUpdate(key("ordinary"), 2, false);
  LabelTable.InsertOrUpdate(key("redef"), 2, false);
  LabelTable.InsertOrUpdate(key("referenced"), 2, false);
  LabelTable.InsertOrUpdate(key("new"), 2, true);
  for (const char* name : {"ordinary", "redef", "referenced", "new"}) {
    EXPECT_TRUE(LabelTable.GetValue(name, v)) << name;
    EXPECT_EQ(v, 2) << name;
  }
  EXPECT_FALSE(LabelTable.Insert("ordinary", 3)) << "an ordinary label stays ordinary";
  EXPECT_FALSE(LabelTable.Insert("redef", 3)) << "the DEFL label became ordinary";
  EXPECT_FALSE(LabelTable.Insert("referenced", 3)) << "the referenced name is defined now";
  EXPECT_TRUE(LabelTable.Insert("new", 3)) << "a new name given as DEFL";
  EXPECT_TRUE(LabelTable.IsUsed("referenced")) << "the earlier reference still counts";
}

TEST_F(LabelsTest, ProbingPassesOverRemovedEntries) {
  // "aaq", "aba" and "acQ" share slot 26497.
  ASSERT_EQ(CLabelTable::Hash("aaq"), CLabelTable::Hash("aba"));
  ASSERT_EQ(CLabelTable::Hash("aaq"), CLabelTable::Hash("acQ"));
  LabelTable.Insert("aaq", 1);
  LabelTable.Insert("aba", 2);
  LabelTable.Insert("acQ", 3);
  EXPECT_TRUE(LabelTable.Remove("aba"));
  EXPECT_FALSE(LabelTable.Remove("aba"));
  EXPECT_FALSE(LabelTable.Find("aba"));
  EXPECT_FALSE(LabelTable.IsUsed("aba"));
  aint v;
  EXPECT_TRUE(LabelTable.GetValue("acQ", v)) << "the chain runs on through the removed slot";
  EXPECT_EQ(v, 3);

  // A new definition of the removed name is a new entry at the chain's end.
  int index = LabelTable.nextLocation;
  EXPECT_TRUE(LabelTable.Insert("aba", 9));
  EXPECT_EQ(LabelTable.nextLocation, index + 1);
  EXPECT_STREQ(LabelTable.entries[index].name, "aba");
  EXPECT_EQ(LabelTable.HashSlots()[(26497 + 3) % CLabelTable::SLOTS], index);
  EXPECT_TRUE(LabelTable.GetValue("aba", v));
  EXPECT_EQ(v, 9);
}

TEST_F(LabelsTest, ProbingWrapsFromTheLastSlotToTheFirst) {
  ASSERT_EQ(CLabelTable::Hash("ahyo"), 32767);
  ASSERT_EQ(CLabelTable::Hash("ahz_"), 32767);
  LabelTable.Insert("ahyo", 1);
  LabelTable.Insert("ahz_", 2);
  EXPECT_STREQ(LabelTable.entries[LabelTable.HashSlots()[0]].name, "ahz_");
  aint v;
  EXPECT_TRUE(LabelTable.GetValue("ahz_", v));
  EXPECT_EQ(v, 2);
}

// New names take the first free slot of a linear probe from their hash, also
// across long runs of used slots and across the end of the array; the
// model here probes slot by slot.
TEST_F(LabelsTest, NewNamesTakeTheFirstFreeSlotOfTheirProbe) {
  std::vector<bool> used(CLabelTable::SLOTS, false);
  std::vector<std::string> names = {"aaq", "aba", "acQ"};                      // one slot, next to free ones
  for (int i = 0; i < 6000; ++i) names.push_back("lbl_" + std::to_string(i));  // long runs
  for (int i = 0; names.size() < 6103 && i < 2000000; ++i) {                   // names that hash to the last slots
    std::string name = "w" + std::to_string(i);
    if (CLabelTable::Hash(name.c_str()) >= CLabelTable::SLOTS - 8) names.push_back(name);
  }
  ASSERT_EQ(names.size(), 6103u);
  for (int round = 0; round < 2; ++round) {
    for (const std::string& name : names) {
      int slot = CLabelTable::Hash(name.c_str());
      while (used[slot]) slot = (slot + 1) % CLabelTable::SLOTS;
      used[slot] = true;
      int entry = LabelTable.nextLocation;
      ASSERT_TRUE(LabelTable.Insert(name.c_str(), 1)) << name;
      ASSERT_EQ(LabelTable.HashSlots()[slot], entry) << name;
    }
    LabelTable.RemoveAll();  // and again on the emptied table
    used.assign(CLabelTable::SLOTS, false);
  }
}

// Names up to 16 characters are kept in their entries, longer ones apart:
// names on both sides of that bound, and names that share the first 16
// characters, are told apart, removed and defined again.
TEST_F(LabelsTest, ShortAndLongNamesAreToldApart) {
  const std::vector<std::string> names = {
      "",
      "sixteen_chars_16",                           // the longest kept in the entry
      "sixteen_chars_16x",                          // the shortest kept apart
      "sixteen_chars_16y",                          // the same start, another end
      "sixteen_chars_1",                            // a prefix of the others
      std::string(LABEL_NAME_MAX, 'm') + ".local",  // a long composed name
  };
  for (size_t i = 0; i < names.size(); ++i) ASSERT_TRUE(LabelTable.Insert(names[i].c_str(), (aint)i)) << names[i];
  for (size_t i = 0; i < names.size(); ++i) {
    aint v = -1;
    EXPECT_TRUE(LabelTable.GetValue(names[i].c_str(), v)) << names[i];
    EXPECT_EQ(v, (aint)i) << names[i];
  }
  EXPECT_FALSE(LabelTable.Find("sixteen_chars_16z"));
  for (const char* name : {"sixteen_chars_16", "sixteen_chars_16x"}) {
    EXPECT_TRUE(LabelTable.Remove(name)) << name;
    EXPECT_FALSE(LabelTable.Find(name)) << name;
    EXPECT_TRUE(LabelTable.Insert(name, 40)) << name;
    aint v = -1;
    EXPECT_TRUE(LabelTable.GetValue(name, v)) << name;
    EXPECT_EQ(v, 40) << name;
  }
  aint v = -1;
  EXPECT_TRUE(LabelTable.GetValue("sixteen_chars_16y", v));
  EXPECT_EQ(v, 3);
}

TEST_F(LabelsTest, RemoveAllEmptiesTheTable) {
  LabelTable.Insert("a", 1);
  LabelTable.Insert("b", 2);
  LabelTable.RemoveAll();
  EXPECT_EQ(LabelTable.nextLocation, 1);
  EXPECT_FALSE(LabelTable.Find("a"));
  EXPECT_EQ(LabelTable.entries[1].name, nullptr);
  EXPECT_TRUE(LabelTable.Insert("a", 3)) << "no duplicate after emptying";
}

std::string NumberedName(int i) { return "L" + std::to_string(i); }

TEST_F(LabelsTest, TheFullTableStopsEveryFurtherInsertion) {
  for (int i = 0; i < CLabelTable::MAX_ENTRIES; ++i) ASSERT_TRUE(LabelTable.Insert(NumberedName(i).c_str(), i));
  aint v;
  EXPECT_TRUE(LabelTable.GetValue(NumberedName(CLabelTable::MAX_ENTRIES - 1).c_str(), v));
  EXPECT_EQ(v, CLabelTable::MAX_ENTRIES - 1);
  EXPECT_EXIT(LabelTable.Insert("one_more", 0), ::testing::ExitedWithCode(1), "Label table full");
  EXPECT_EXIT(LabelTable.Insert("L5", 0, false, true), ::testing::ExitedWithCode(1), "Label table full")
      << "even a call that would only update an entry";
  EXPECT_EXIT(LabelTable.GetValue("never_seen", v), ::testing::ExitedWithCode(1), "Label table full")
      << "a lookup of a new name inserts it";
  LabelTable.RemoveAll();
}

// ---------------------------------------------------------------------------
// Names of definitions

TEST_F(LabelsTest, DefinitionNamesGetPrefixesAndParents) {
  EXPECT_EQ(Validate(".x"), "_.x") << "before any ordinary label";
  EXPECT_EQ(Validate("loop"), "loop");
  EXPECT_EQ(Validate(".x"), "loop.x");
  EXPECT_EQ(Validate(".x.y"), "loop.x.y");
  Modules.Begin("m");
  Modules.Begin("n");
  EXPECT_EQ(Validate(".x"), "m.n.loop.x") << "the parent stays from outside the module";
  EXPECT_EQ(Validate("inner"), "m.n.inner");
  EXPECT_EQ(Validate(".x"), "m.n.inner.x") << "the parent has no module prefix";
  EXPECT_EQ(Validate("@top"), "top");
  EXPECT_EQ(Validate(".x"), "m.n.top.x");
  EXPECT_EQ(Validate("_a!b#c?d@e"), "m.n._a!b#c?d@e");
}

TEST_F(LabelsTest, DefinitionNamesInsideAMacroExpansion) {
  static char prefix[] = "3";
  Validate("parent");
  macrolabp = prefix;
  Modules.Begin("m");
  EXPECT_EQ(Validate(".x"), "3>x") << "no module prefix, no parent";
  EXPECT_EQ(Validate("@.x"), "m.parent.x") << "'@' bypasses the expansion prefix";
  EXPECT_EQ(Validate("@y"), "m.y") << "inside macros '@' is dropped, not global";
  EXPECT_EQ(Validate("@@z"), "z");
  EXPECT_EQ(Validate(".w"), "3>w");
  EXPECT_EQ(Validate("@.w"), "m.z.w") << "the plain labels above set the parent";
}

TEST_F(LabelsTest, RefusedAndLongDefinitionNames) {
  struct Case {
    const char* text;
    const char* report;
  } refused[] = {
      {"a-b", "error: Invalid labelname: a-b\n"},
      {"@.x", "error: Invalid labelname: .x\n"},  // global, then a name starting with '.'
      {"1x", "error: Invalid labelname: 1x\n"},
      {"..x", "error: Invalid labelname: .x\n"},
      {"", "error: Invalid labelname: \n"},
  };
  pass = 2;
  for (const Case& c : refused) {
    int before = ErrorCount;
    EXPECT_EQ(Validate(c.text), "<none>") << c.text;
    EXPECT_EQ(ErrorCount, before + 1) << c.text;
    EXPECT_NE(LastReport().find(c.report), std::string::npos) << LastReport();
  }
  pass = 1;
  int before = ErrorCount;
  EXPECT_EQ(Validate("a-b"), "<none>");
  EXPECT_EQ(ErrorCount, before) << "not reported in pass 1";

  std::string long65(64, 'a');
  long65 += 'z';
  EXPECT_EQ(Validate(long65.c_str()), std::string(64, 'a'));
  EXPECT_EQ(ErrorCount, before + 1);
  EXPECT_NE(LastReport().find("error: Label too long: " + long65), std::string::npos) << LastReport();
  EXPECT_EQ(Validate(".b"), std::string(64, 'a') + ".b") << "the cut name becomes the parent";
  pass = 2;
  before = ErrorCount;
  EXPECT_EQ(Validate(long65.c_str()), std::string(64, 'a'));
  EXPECT_EQ(ErrorCount, before) << "a long definition is reported in pass 1 only";
}

// The last EQU, field or address label is remembered for IFUSED; DEFL
// labels, numbered labels and refused names leave it alone.
TEST_F(LabelsTest, LastParsedLabelFollowsOrdinaryDefinitions) {
  Parse::Init();
  EXPECT_EQ(LastParsedLabel, nullptr);
  struct Case {
    const char* line;
    const char* last;
  } cases[] = {
      {"x equ 1", "x"},  {"y defl 2", "x"},  {"f # 1", "f"},
      {"@g", "g"},       {"1", "g"},         {"a-b equ 3", "g"},
      {".loc", "g.loc"}, {"z = 4", "g.loc"}, {"longer_name", "longer_name"},
      {"s equ 5", "s"},  {"b-c equ 6", "s"}, {".l", "s.l"},
  };
  for (const Case& c : cases) {
    snprintf(line, sizeof line, "%s", c.line);
    Parse::Line(true);
    ASSERT_NE(LastParsedLabel, nullptr) << c.line;
    EXPECT_STREQ(LastParsedLabel, c.last) << c.line;
  }
  Parse::Init();
  EXPECT_EQ(LastParsedLabel, nullptr) << "cleared at each pass start";
}

// ---------------------------------------------------------------------------
// References

struct Ref {
  int result;
  aint value;
  size_t consumed;
};

Ref Resolve(const char* text) {
  std::unique_ptr<char[]> copy(new char[strlen(text) + 1]);
  strcpy(copy.get(), text);
  char* p = copy.get();
  aint value = -99;
  int result = GetLabelValue(p, value);
  return {result, value, (size_t)(p - copy.get())};
}

TEST_F(LabelsTest, ReferencesInsideModulesFallBackToTheTopLevel) {
  LabelTable.Insert("y", 1);
  LabelTable.Insert("z", 2);
  LabelTable.Insert("m.z", 3);
  LabelTable.Insert("m.loop.x", 4);
  Validate("loop");
  Modules.Begin("m");
  struct Case {
    const char* text;
    aint value;
    size_t consumed;
    bool notFound;
  } cases[] = {
      {"y+1", 1, 1, false},                             // plain, found outside the module
      {"z", 3, 1, false},                               // the module's own label first
      {"@z", 2, 2, false},                              // '@' finds only the top level
      {"@y", 1, 2, false},       {".x)", 4, 2, false},  // local: module prefix and parent
      {"nowhere", 0, 7, true},                          // plain misses raise the flag
      {"@nowhere", 0, 8, false},                        // global and local misses do not
      {".nowhere", 0, 8, false},
  };
  for (const Case& c : cases) {
    IsLabelNotFound = 0;
    Ref r = Resolve(c.text);
    EXPECT_EQ(r.result, 1) << c.text;
    EXPECT_EQ(r.value, c.value) << c.text;
    EXPECT_EQ(r.consumed, c.consumed) << c.text;
    EXPECT_EQ(IsLabelNotFound != 0, c.notFound) << c.text;
  }
  EXPECT_FALSE(LabelTable.Find("m.y")) << "the prefixed try left an undefined entry";
  EXPECT_EQ(LabelTable.Insert("m.y", 5), true);
  EXPECT_EQ(Resolve("y").value, 5);
}

TEST_F(LabelsTest, TopLevelReferencesAreTheNameItself) {
  std::string longest(64, 'w');
  LabelTable.Insert("y", 1);
  LabelTable.Insert("a_b.c?d!e@f#g", 2);
  LabelTable.Insert(longest.c_str(), 3);
  struct Case {
    std::string text;
    aint value;
    size_t consumed;
    bool notFound;
    std::string composed;  // the name left in temp
  } cases[] = {
      {"y+1", 1, 1, false, "y"},
      {"a_b.c?d!e@f#g,", 2, 13, false, "a_b.c?d!e@f#g"},
      {longest + ")", 3, 64, false, longest},
      {"nowhere", 0, 7, true, "nowhere"},
  };
  for (const Case& c : cases) {
    IsLabelNotFound = 0;
    Ref r = Resolve(c.text.c_str());
    EXPECT_EQ(r.result, 1) << c.text;
    EXPECT_EQ(r.value, c.value) << c.text;
    EXPECT_EQ(r.consumed, c.consumed) << c.text;
    EXPECT_EQ(IsLabelNotFound != 0, c.notFound) << c.text;
    EXPECT_STREQ(temp, c.composed.c_str()) << c.text;
  }
  pass = 3;
  int before = ErrorCount;
  EXPECT_EQ(Resolve("ghost").value, 0);
  EXPECT_EQ(ErrorCount, before + 1);
  EXPECT_NE(LastReport().find("error: Label not found: ghost\n"), std::string::npos) << LastReport();
}

TEST_F(LabelsTest, ReferencesMarkTheEntryThatResolved) {
  LabelTable.Insert("y", 1);
  Modules.Begin("m");
  Resolve("y");
  EXPECT_TRUE(LabelTable.IsUsed("y"));
}

TEST_F(LabelsTest, MacroLocalReferencesTryTheExpansionsInnermostFirst) {
  static char prefix[] = "1.0";
  Validate("outer");
  LabelTable.Insert("0>a", 10);
  LabelTable.Insert("1.0>b", 11);
  LabelTable.Insert("0>b", 12);
  LabelTable.Insert("outer.c", 13);
  LabelTable.Insert("outer.d", 14);
  LabelTable.Insert("1.0>d", 15);
  macrolabp = prefix;
  struct Case {
    const char* text;
    aint value;
  } cases[] = {
      {".a", 10},   // the enclosing expansion
      {".b", 11},   // the innermost wins
      {".c", 13},   // no expansion has it: the ordinary local label
      {"@.d", 14},  // '@' skips the expansion names
      {".d", 15},
  };
  for (const Case& c : cases) {
    IsLabelNotFound = 0;
    Ref r = Resolve(c.text);
    EXPECT_EQ(r.result, 1) << c.text;
    EXPECT_EQ(r.value, c.value) << c.text;
    EXPECT_EQ(r.consumed, strlen(c.text)) << c.text;
    EXPECT_EQ(IsLabelNotFound, 0) << c.text;
  }
}

TEST_F(LabelsTest, MalformedAndLongReferences) {
  pass = 2;
  struct Case {
    const char* text;
    const char* report;
  } cases[] = {
      {"@.x", "error: Invalid labelname: \n"},  // nothing composed before the bad character
      {".1", "error: Invalid labelname: _.\n"},
  };
  for (const Case& c : cases) {
    int before = ErrorCount;
    Ref r = Resolve(c.text);
    EXPECT_EQ(r.result, 0) << c.text;
    EXPECT_EQ(r.consumed, 0u) << c.text;
    EXPECT_EQ(ErrorCount, before + 1) << c.text;
    EXPECT_NE(LastReport().find(c.report), std::string::npos) << LastReport();
  }
  std::string cut(64, 'q');
  LabelTable.Insert(cut.c_str(), 42);
  std::string longer = cut + "rest";
  int before = ErrorCount;
  Ref r = Resolve(longer.c_str());
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.value, 42) << "only 64 characters count";
  EXPECT_EQ(r.consumed, longer.size()) << "the whole name is passed over";
  EXPECT_EQ(ErrorCount, before + 1);
  EXPECT_NE(LastReport().find("error: Label too long"), std::string::npos) << LastReport();
}

TEST_F(LabelsTest, UnresolvedReferencesAreReportedInPass3Only) {
  Modules.Begin("m");
  for (int p : {1, 2, 4}) {
    pass = p;
    int before = ErrorCount;
    EXPECT_EQ(Resolve("ghost").value, 0);
    EXPECT_EQ(ErrorCount, before) << "pass " << p;
  }
  pass = 3;
  int before = ErrorCount;
  EXPECT_EQ(Resolve("ghost").value, 0);
  EXPECT_EQ(ErrorCount, before + 1);
  EXPECT_NE(LastReport().find("error: Label not found: m.ghost\n"), std::string::npos) << LastReport();
}

// ---------------------------------------------------------------------------
// Temporary labels

class LocalLabelsTest : public LabelsTest {
 protected:
  struct Row {
    aint line, number, value;
  };
  // Label 1 on lines 1 and 3, label 2 on line 5, label 3 on line 6 with
  // the value -1, which never matches.
  static constexpr Row kRows[] = {{1, 1, 100}, {3, 1, 300}, {5, 2, 500}, {6, 3, -1}};

  void SetUp() override {
    LabelsTest::SetUp();
    NewPass();  // two pass starts leave no label of an earlier test
  }
  void TearDown() override {
    SourceLinesRead = 0;
    LabelsTest::TearDown();
  }
  void NewPass() {
    LocalLabelTable.StartPass();
    SourceLinesRead = 0;
  }
  // Goes on to a line, recording the rows after the current line up to it
  // as a pass meets them.
  template <size_t N>
  void Meet(const Row (&rows)[N], aint upToLine) {
    const aint from = SourceLinesRead;
    for (const Row& row : rows) {
      if (row.line <= from) continue;
      if (row.line > upToLine) break;
      SourceLinesRead = row.line;
      LocalLabelTable.Insert(row.number, row.value);
    }
    SourceLinesRead = upToLine;
  }
  // A pass that met all the rows, then the next pass up to a line.
  template <size_t N>
  void SecondPassAt(const Row (&rows)[N], aint line) {
    NewPass();
    NewPass();
    Meet(rows, 1000);
    NewPass();
    Meet(rows, line);
  }
};

TEST_F(LocalLabelsTest, ReferencesSearchFromTheCurrentLine) {
  struct Case {
    const char* text;
    int line;
    aint value;
    size_t consumed;
  } cases[] = {
      {"1B", 3, 300, 2},                                           // a label on the current line is found backwards
      {"1b", 2, 100, 2},  {"1F", 0, 100, 2},   {"1f", 1, 300, 2},  // forwards skips the current line
      {"2F", 3, 500, 2},  {" 2B,", 9, 500, 3},                     // leading blanks are skipped
      {"01B", 9, 300, 3}, {"1F", 3, 0, 2},                         // no later 1: 0 outside pass 3
      {"2B", 4, 0, 2},    {"3B", 9, 0, 2},                         // the value -1 counts as no match
  };
  for (const Case& c : cases) {
    SecondPassAt(kRows, c.line);
    std::string text = c.text;
    char* p = &text[0];
    aint value = -99;
    EXPECT_EQ(GetLocalLabelValue(p, value), 1) << c.text;
    EXPECT_EQ(value, c.value) << c.text << " at line " << c.line;
    EXPECT_EQ((size_t)(p - &text[0]), c.consumed) << c.text;
  }
}

// Backward references read the labels of the current pass, forward ones
// those of the previous pass: a label that moved is found where this pass
// put it behind the point and where the previous pass put it ahead.
TEST_F(LocalLabelsTest, EachPassRecordsItsOwnLabels) {
  Meet(kRows, 1000);  // the first pass
  NewPass();
  const Row moved[] = {{1, 1, 101}, {3, 1, 303}, {5, 2, 505}, {6, 3, 606}};
  Meet(moved, 4);
  EXPECT_EQ(LocalLabelTable.zoekb(1), 303);
  EXPECT_EQ(LocalLabelTable.zoekf(2), 500) << "not met yet in this pass";
  EXPECT_EQ(LocalLabelTable.zoekb(2), -1) << "only the previous pass has met it";
  Meet(moved, 1000);
  EXPECT_EQ(LocalLabelTable.zoekb(3), 606);
  NewPass();  // the third pass reads what the second met
  EXPECT_EQ(LocalLabelTable.zoekf(1), 101);
  EXPECT_EQ(LocalLabelTable.zoekf(3), 606);
}

// Labels of one line (a macro or repeat body replayed there) are told apart
// by how many the pass has met on the line before them.
TEST_F(LocalLabelsTest, LabelsOfOneLineFollowEachOther) {
  const Row replayed[] = {{2, 1, 10}, {4, 1, 20}, {4, 1, 30}, {4, 1, 40}, {7, 1, 50}};
  Meet(replayed, 1000);
  NewPass();
  Meet(replayed, 3);
  EXPECT_EQ(LocalLabelTable.zoekf(1), 20);
  SourceLinesRead = 4;
  for (aint expectedNext : {30, 40, 50}) {
    LocalLabelTable.Insert(1, expectedNext - 10);
    EXPECT_EQ(LocalLabelTable.zoekb(1), expectedNext - 10);
    EXPECT_EQ(LocalLabelTable.zoekf(1), expectedNext);
  }
}

// A block that only one pass assembles (a condition that changed after
// pass 1) adds labels of its own, but shifts no label of the lines around
// it: source lines count the same whether a block is assembled or skipped.
TEST_F(LocalLabelsTest, ABlockAssembledInOnePassOnlyShiftsNothing) {
  const Row withoutBlock[] = {{1, 1, 100}, {8, 1, 800}};
  const Row withBlock[] = {{1, 1, 100}, {4, 1, 444}, {8, 1, 802}};
  Meet(withoutBlock, 1000);
  NewPass();
  Meet(withBlock, 4);
  EXPECT_EQ(LocalLabelTable.zoekb(1), 444);
  EXPECT_EQ(LocalLabelTable.zoekf(1), 800);
  Meet(withBlock, 1000);
  NewPass();
  Meet(withBlock, 2);
  EXPECT_EQ(LocalLabelTable.zoekf(1), 444);
  Meet(withBlock, 5);
  EXPECT_EQ(LocalLabelTable.zoekf(1), 802);
  NewPass();
  Meet(withoutBlock, 2);
  EXPECT_EQ(LocalLabelTable.zoekf(1), 444) << "a pass reads what the previous one met";
}

TEST_F(LocalLabelsTest, OtherOperandsAreNoReference) {
  for (const char* text : {"1bh", "1b0", "1", "1x", "label", "$1B", "(1B)", ""}) {
    std::string copy = text;
    char* p = &copy[0];
    aint value = -99;
    EXPECT_EQ(GetLocalLabelValue(p, value), 0) << text;
    EXPECT_EQ(p, &copy[0]) << text;
    EXPECT_EQ(value, -99) << text;
  }
}

TEST_F(LocalLabelsTest, AMissInPass3IsReportedAndLeavesTheCursor) {
  SecondPassAt(kRows, 9);
  pass = 3;
  std::string text = " 12F";
  char* p = &text[0];
  aint value = 0;
  EXPECT_EQ(GetLocalLabelValue(p, value), 1);
  EXPECT_EQ(p, &text[1]) << "on the digits";
  EXPECT_EQ(value, 0);
  EXPECT_EQ(NewErrors(), 1);
  EXPECT_NE(LastReport().find("error: Local label not found: 12\n"), std::string::npos) << LastReport();
}

// ---------------------------------------------------------------------------
// Modules

TEST(Modules, PrefixFollowsTheOpenModules) {
  EXPECT_EQ(Modules.GetPrefix(), "");
  Modules.Begin("a");
  EXPECT_EQ(Modules.GetPrefix(), "a.");
  Modules.Begin("p.q");
  EXPECT_EQ(Modules.GetPrefix(), "a.p.q.");
  Modules.End();
  EXPECT_EQ(Modules.GetPrefix(), "a.");
  Modules.End();
  EXPECT_TRUE(Modules.IsEmpty());
  EXPECT_EQ(Modules.GetPrefix(), "");
  Modules.Begin("");
  EXPECT_EQ(Modules.GetPrefix(), ".");
  Modules.End();
}

}  // namespace
