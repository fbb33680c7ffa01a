// The hashed word table behind the directive and mnemonic lookups.
#include "parser/functable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

int lastRun = 0;  // id of the handler that ran last, 0 for none

void H1() { lastRun = 1; }
void H2() { lastRun = 2; }
void H3() { lastRun = 3; }

// Runs zoek and tells which handler ran (0: none).
int Lookup(CFunctionTable& table, const char* word, bool atLineStart = false) {
  lastRun = 0;
  bool ran = table.zoek(word, atLineStart);
  EXPECT_EQ(ran, lastRun != 0) << word;
  return lastRun;
}

std::unique_ptr<CFunctionTable> NewTable() { return std::make_unique<CFunctionTable>(); }

TEST(FunctionTable, DottedInsertionKnowsFourFormsOnly) {
  auto table = NewTable();
  table->Insert_dot("org", H1);
  struct {
    const char* word;
    int handler;
  } cases[] = {
      {"org", 1}, {"ORG", 1},  {".org", 1},  {".ORG", 1},  // the four stored forms
      {"Org", 0}, {".Org", 0}, {"oRG", 0},                 // mixed case is not stored
      {"or", 0},  {"orgx", 0}, {"..org", 0}, {"", 0},      // near misses
  };
  for (const auto& c : cases) EXPECT_EQ(Lookup(*table, c.word), c.handler) << c.word;
}

TEST(FunctionTable, SecondInsertionWithoutDuplicatesIsRefused) {
  auto table = NewTable();
  EXPECT_TRUE(table->Insert("nop", H1));
  EXPECT_FALSE(table->Insert("nop", H2));
  EXPECT_EQ(Lookup(*table, "nop"), 1);
  EXPECT_EQ(Lookup(*table, "NOP"), 1);
}

TEST(FunctionTable, NameWithoutLowerCaseIsStoredOnceAndReportedFalse) {
  auto table = NewTable();
  EXPECT_FALSE(table->Insert("D24", H1));
  EXPECT_EQ(Lookup(*table, "D24"), 1);
  EXPECT_EQ(Lookup(*table, "d24"), 0);
}

TEST(FunctionTable, UpperCaseFormAlreadyPresentRefusesTheInsertion) {
  auto table = NewTable();
  EXPECT_FALSE(table->Insert("LD", H1));
  EXPECT_FALSE(table->Insert("ld", H2));  // "ld" is stored, its copy "LD" is refused
  EXPECT_EQ(Lookup(*table, "ld"), 2);
  EXPECT_EQ(Lookup(*table, "LD"), 1);
}

TEST(FunctionTable, DuplicatesAllowedFindTheEarlierEntry) {
  auto table = NewTable();
  EXPECT_TRUE(table->Insert("lua", H1, true));
  EXPECT_FALSE(table->Insert("lua", H2, true));  // stored, but its "LUA" is refused
  EXPECT_EQ(Lookup(*table, "lua"), 1);
  EXPECT_EQ(Lookup(*table, "LUA"), 1);
}

TEST(FunctionTable, DottedEndAtLineStartRunsNothing) {
  auto table = NewTable();
  table->Insert_dot("end", H1);
  struct {
    const char* word;
    bool atLineStart;
    int handler;
  } cases[] = {
      {".end", true, 0}, {".END", true, 0},  // with --dirbol these are labels
      {"end", true, 1},  {"END", true, 1},  {".end", false, 1}, {".END", false, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(Lookup(*table, c.word, c.atLineStart), c.handler) << c.word;
}

TEST(FunctionTable, FindRunsNoHandler) {
  auto table = NewTable();
  table->Insert_dot("include", H1);
  lastRun = 0;
  EXPECT_TRUE(table->Find("include"));
  EXPECT_TRUE(table->Find(".INCLUDE"));
  EXPECT_TRUE(table->Find(".end") == false);
  EXPECT_FALSE(table->Find("Include"));
  EXPECT_EQ(lastRun, 0);
}

// h = h * 8 + c over the bytes taken as signed, slot = the low 12 bits of h.
TEST(FunctionTable, SlotOfAWord) {
  struct {
    const char* word;
    int slot;
  } cases[] = {
      {"", 0},       {"a", 97},      {"ab", 874},         // 8*97+98
      {"`j", 874},   {"z(?", 4095},  {"z)7", 4095},       // 64*122+8*40+63 = 8191
      {"org", 4023}, {"\x80", 3968}, {"\xF8\x80", 3904},  // 8119; -128; 8*-8-128 = -192
  };
  for (const auto& c : cases) EXPECT_EQ(CFunctionTable::Slot(c.word), c.slot) << c.word;
}

// Words of one slot are stored in the following free slots; after the last
// slot, probing goes on at slot 0.
TEST(FunctionTable, CollidingWordsKeepTheirOwnHandlers) {
  auto table = NewTable();
  table->Insert("ab", H1);
  table->Insert("`j", H2);
  table->Insert("z(?", H1);
  table->Insert("z)7", H2);
  table->Insert("a", H3);
  EXPECT_EQ(Lookup(*table, "ab"), 1);
  EXPECT_EQ(Lookup(*table, "`j"), 2);
  EXPECT_EQ(Lookup(*table, "z(?"), 1);
  EXPECT_EQ(Lookup(*table, "z)7"), 2);
  EXPECT_EQ(Lookup(*table, "a"), 3);
  EXPECT_EQ(Lookup(*table, "z(!"), 0);
}

// 1364 names make 2728 entries. The next name is stored as the 2729th entry,
// and the capacity check before its upper-case copy then stops the program.
void FillToTheLimit(CFunctionTable& table) {
  for (int i = 0; i < 1364; ++i) table.Insert(("n" + std::to_string(i)).c_str(), H1);
}

TEST(FunctionTable, HoldsTwoThousandSevenHundredTwentyEightEntriesOfPairs) {
  auto table = NewTable();
  FillToTheLimit(*table);
  for (int i = 0; i < 1364; ++i) {
    std::string name = "n" + std::to_string(i);
    ASSERT_TRUE(table->Find(name.c_str())) << name;
    ASSERT_TRUE(table->Find(("N" + std::to_string(i)).c_str())) << name;
  }
}

TEST(FunctionTableDeathTest, EntryBeyondTheLimitIsFatal) {
  EXPECT_EXIT(
      {
        auto table = NewTable();
        FillToTheLimit(*table);
        table->Insert("y", H3);
      },
      testing::ExitedWithCode(1), "error: Functions Table is full\n");
}

TEST(FunctionTableDeathTest, RefusedDottedInsertionIsFatal) {
  EXPECT_EXIT(
      {
        auto table = NewTable();
        table->Insert_dot("org", H1);
        table->Insert_dot("org", H2);
      },
      testing::ExitedWithCode(1), "error: Directive \\[org\\] could not be inserted!\n");
}

}  // namespace
