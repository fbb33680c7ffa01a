// The source reader: cutting bytes into logical lines, the line counters,
// chunk boundaries, the length limit, the block readers and file opening.
#include "io/reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/options.h"
#include "hw/cpu/cpu.h"
#include "parser/parser.h"
#include "tables/defines.h"

namespace {

// One logical line as the reader delivered it, paired with the counter value at that moment, so a
// test can check how the bytes were cut and how the lines were counted in a single comparison.
struct Cut {
  std::string text;
  int line;  // CurrentLocalLine after the logical line was read
  bool operator==(const Cut& o) const { return text == o.text && line == o.line; }
};

// googletest prints a failed comparison through this operator. Bytes outside 32 to 126 become hex
// escapes, so a tab shows as \x09. The cast to unsigned char matters where char is signed: 0xFF
// would otherwise reach the format as a negative int and print as FFFFFFFF.
std::ostream& operator<<(std::ostream& os, const Cut& c) {
  os << '{';
  for (char ch : c.text) {
    unsigned char u = (unsigned char)ch;
    if (u < 32 || u >= 127) {
      char hex[8];
      snprintf(hex, sizeof hex, "\\x%02X", u);
      os << hex;
    } else {
      os << ch;
    }
  }
  return os << ", " << c.line << '}';
}

using Cuts = std::vector<Cut>;

class Reader : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // BlockReader inherits this function, so it can run twice in one process. Finding "endm" in
    // the table shows that the directives are already there and skips the second insertion.
    if (!DirectivesTable.Find("endm")) InsertDirectives();  // once per process
    hw::cpu::Init();
  }
  // Puts the globals the reader works with into a known state before a test. The table-driven
  // block tests also call it between cases. The name "r.asm" set here is the one the expected
  // error messages begin with.
  void SetUp() override {
    Options::IsKelvoCompatibilityMode = false;
    Options::IsShowFullPath = false;
    DvioInit();
    ResetLineCutter();
    pass = 1;
    ErrorCount = 0;
    PreviousErrorLine = -1;
    IsSkipErrors = false;
    IncludeLevel = 0;
    strcpy(filename, "r.asm");
  }
  void TearDown() override {
    if (FP_Input) fclose(FP_Input);
    FP_Input = nullptr;
    // List mode has to be switched off here because a test may have pointed lijstp at a list on
    // its own stack, which is gone once the test body returns.
    lijst = false;
    lijstp = nullptr;
    IncludeLevel = -1;
  }
  // Makes `bytes` the file being read, from its start.
  static void Source(const std::string& bytes) {
    // A test calls this once per case, so the temporary file of the previous case is closed first.
    // tmpfile removes it on closing.
    if (FP_Input) fclose(FP_Input);
    FP_Input = tmpfile();
    ASSERT_TRUE(FP_Input);
    fwrite(bytes.data(), 1, bytes.size(), FP_Input);
    // A stream that was just written needs a repositioning call before it may be read. This one
    // also puts the position back at byte 0.
    rewind(FP_Input);
    ResetLineCutter();
    // Starting from 0 makes the first line read count as 1.
    CurrentLocalLine = 0;
  }
  // Every logical line ReadLine gives, up to and including the one that
  // reports the end of the file.
  static Cuts ReadAll(bool splitByColon) {
    // The line is stored before the return value is tested, so the last entry is the one read when
    // ReadLine returned false. That is why "a\n" gives two entries, "a" at 1 and an empty one at
    // 2. The limit of 10000 ends the loop if the end of the file is never reported.
    Cuts out;
    bool more;
    do {
      more = ReadLine(splitByColon);
      out.push_back({line, CurrentLocalLine});
    } while (more && out.size() < 10000);
    return out;
  }
  static Cuts CutText(const std::string& bytes, bool splitByColon = true) {
    Source(bytes);
    return ReadAll(splitByColon);
  }
};

TEST_F(Reader, ColonsQuotationsAndComments) {
  struct {
    const char* source;
    Cuts cuts;
  } cases[] = {
      {"label:ld a,1:ld b,2\n", {{"label: ld a,1", 1}, {"\tld b,2", 1}, {"", 2}}},
      {" ld a,1 : ld b,2\n", {{" ld a,1 ", 1}, {"\t ld b,2", 1}, {"", 2}}},
      {" a::: b\n", {{" a", 1}, {"\t b", 1}, {"", 2}}},
      {"lab::nop\n", {{"lab: nop", 1}, {"", 2}}},
      {" db \"a:b\",':' : x\n", {{" db \"a:b\",':' ", 1}, {"\t x", 1}, {"", 2}}},
      {" db \";\",\"//\" : x\n", {{" db \";\",\"//\" ", 1}, {"\t x", 1}, {"", 2}}},
      {" ex af,af' : x\n", {{" ex af,af' : x", 1}, {"", 2}}},  // the prime opens a quotation
      {" nop ; a : b\n", {{" nop ; a : b", 1}, {"", 2}}},
      {" nop // a : b\n", {{" nop // a : b", 1}, {"", 2}}},
      {" ld a,4/2 : x\n", {{" ld a,4/2 ", 1}, {"\t x", 1}, {"", 2}}},
      {" db \"x\n a : b\n", {{" db \"x", 1}, {" a ", 2}, {"\t b", 2}, {"", 3}}},  // quotes end with the line
      {"; x\n a : b\n", {{"; x", 1}, {" a ", 2}, {"\t b", 2}, {"", 3}}},          // comments too
      {"\xA0:x\n", {{"\xA0", 1}, {"\tx", 1}, {"", 2}}},  // a code of 128 or more is a blank here
      {"x\"a b\":y\n", {{"x\"a b\": y", 1}, {"", 2}}},     // blanks inside quotations do not count
      {"x'a\tb':y\n", {{"x'a\tb': y", 1}, {"", 2}}},
      {"x\"';\":y\n", {{"x\"';\": y", 1}, {"", 2}}},       // nor quotes and comment starts
      {"x'\";//':y\n", {{"x'\";//': y", 1}, {"", 2}}},
  };
  for (const auto& c : cases) EXPECT_EQ(CutText(c.source), c.cuts) << c.source;
}

// The extra count appears with the last piece of the physical line. In "endm:a : b" the pieces
// "endm" and "\ta " are at 1, "\t b" is at 2, and the end of the file is at 3 although the source
// has one line end.
TEST_F(Reader, DirectiveBeforeAColonEndsTheStatementAndCountsTwice) {
  struct {
    const char* source;
    bool splitByColon;
    Cuts cuts;
  } cases[] = {
      {"endm:nop\n", true, {{"endm", 1}, {"\tnop", 2}, {"", 3}}},
      {"ENDM::nop\n", true, {{"ENDM", 1}, {"\tnop", 2}, {"", 3}}},
      {".endm:nop\n", true, {{".endm", 1}, {"\tnop", 2}, {"", 3}}},
      {"endm:nop\n", false, {{"endm", 1}, {"\tnop", 2}, {"", 3}}},               // in both modes
      {"Endm:nop\n", true, {{"Endm: nop", 1}, {"", 2}}},                         // no directive: a label
      {" endm:nop\n", true, {{" endm", 1}, {"\tnop", 1}, {"", 2}}},              // after a blank: a split
      {"endm:a : b\n", true, {{"endm", 1}, {"\ta ", 1}, {"\t b", 2}, {"", 3}}},  // counted again at its end
  };
  for (const auto& c : cases) EXPECT_EQ(CutText(c.source, c.splitByColon), c.cuts) << c.source;
}

TEST_F(Reader, WithoutSplittingOnlyTheFirstColonCounts) {
  struct {
    const char* source;
    Cuts cuts;
  } cases[] = {
      {" a : b\n", {{" a : b", 1}, {"", 2}}},
      {"x = a:b\n", {{"x = a:b", 1}, {"", 2}}},
      {"lab:a:b\n", {{"lab: a:b", 1}, {"", 2}}},
  };
  for (const auto& c : cases) EXPECT_EQ(CutText(c.source, false), c.cuts) << c.source;
}

TEST_F(Reader, LineEnds) {
  struct {
    const char* source;
    Cuts cuts;
  } cases[] = {
      {"a\nb\rc\r\nd\n\re", {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}, {"", 6}}},
      {"a\r\n\r\nb\n", {{"a", 1}, {"", 2}, {"b", 3}, {"", 4}}},
      {"a\n\nb\r\rc\n\r\n\rd", {{"a", 1}, {"", 2}, {"b", 3}, {"", 4}, {"c", 5}, {"", 6}, {"d", 7}, {"", 8}}},
      {"a\n", {{"a", 1}, {"", 2}}},
      {"", {{"", 1}, {"", 2}}},
      {"a;x\rb;y\r\nc;z\n\rd;\"\n", {{"a;x", 1}, {"b;y", 2}, {"c;z", 3}, {"d;\"", 4}, {"", 5}}},  // in comments
      {"a \"x\rb 'y\n", {{"a \"x", 1}, {"b 'y", 2}, {"", 3}}},  // and quotations
  };
  for (const auto& c : cases) EXPECT_EQ(CutText(c.source), c.cuts) << c.source;
}

// Two comment lines of 2002 bytes put the next line's bytes at 4004.
std::string FirstChunkPrefix() {
  // Two comments are used because a single one of 4003 characters would go over the length limit,
  // which applies to comments as well.
  std::string comment = ';' + std::string(2000, '-') + "\n";
  return comment + comment;
}

TEST_F(Reader, PairsAndColonRunsAcrossChunks) {
  std::string prefix = FirstChunkPrefix();
  ASSERT_EQ(prefix.size(), 4004u);
  std::string pair = prefix + std::string(91, 'x') + "\r\ny\n";  // CR is byte 4095, LF byte 4096
  Cuts got = CutText(pair);
  // The five entries are the two prefix comments, the x line, "y" and the end of the file. Taking
  // the LF in the next chunk for a line end of its own would add an empty line and move "y" to 5.
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[2], (Cut{std::string(91, 'x'), 3}));
  EXPECT_EQ(got[3], (Cut{"y", 4}));
  // The leading blank keeps the run of a's from being a label, so the colons split. The second
  // colon must still be swallowed when it is the first byte of the next chunk.
  std::string colons = prefix + " " + std::string(90, 'a') + "::b\n";  // colons at 4095 and 4096
  got = CutText(colons);
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[2], (Cut{" " + std::string(90, 'a'), 3}));
  EXPECT_EQ(got[3], (Cut{"\tb", 3}));
  std::string comment = prefix + "; " + std::string(200, 'c') + "\r\nx\n";  // a comment across the chunk end
  got = CutText(comment);
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[2], (Cut{"; " + std::string(200, 'c'), 3}));
  EXPECT_EQ(got[3], (Cut{"x", 4}));
}

TEST_F(Reader, LongestLogicalLines) {
  std::string longest(2046, 'x');
  EXPECT_EQ(CutText(longest + "\n")[0].text, longest);
  std::string statements;  // a long physical line of short statements is fine
  // Each statement takes 203 bytes, so the physical line has 4060, about twice the limit, which
  // applies to each logical line separately. The 22 entries are the 20 statements, the piece after
  // the last colon and the end of the file.
  for (int i = 0; i < 20; ++i) statements += " " + std::string(200, 'a') + " :";
  Cuts got = CutText(statements + "\n");
  ASSERT_EQ(got.size(), 22u);
  EXPECT_EQ(got[19], (Cut{"\t " + std::string(200, 'a') + " ", 1}));
}

// The limit is checked on the text after cutting, so the inserted tab or blank counts, and so do
// quotations and comments. 2046 characters pass and 2047 do not. The error ends the process, hence
// a child process for each case.
TEST_F(Reader, LineTooLongIsFatal) {
  struct {
    std::string source;
    const char* message;
  } cases[] = {
      {std::string(2047, 'x') + "\n", "^r.asm\\(1\\):: error: Line too long\n$"},
      {"a\n" + std::string(3000, 'x'), "^r.asm\\(2\\):: error: Line too long\n$"},
      {std::string(2044, 'l') + ":x\n", "^r.asm\\(1\\):: error: Line too long\n$"},   // "lll: x" has 2047
      {" a : " + std::string(2045, 'x'), "^r.asm\\(1\\):: error: Line too long\n$"},  // tab + blank + 2045
      {"a\n db \"" + std::string(2100, 'x') + "\"\n", "^r.asm\\(2\\):: error: Line too long\n$"},
      {"a\n; " + std::string(2100, ' ') + "\n", "^r.asm\\(2\\):: error: Line too long\n$"},
  };
  for (const auto& c : cases) EXPECT_EXIT(CutText(c.source), testing::ExitedWithCode(2), c.message);
}

// Whatever the bytes, every logical line is short and free of line ends,
// and assembling them counts each physical line once.
TEST_F(Reader, RandomBytes) {
  char pattern[] = "/tmp/zelmar-random-XXXXXX";
  ASSERT_TRUE(mkdtemp(pattern));
  std::string path = std::string(pattern) + "/r.asm";
  // With 'a' as the only letter, words such as "end" or "endm", which would stop the run or add to
  // the line count, cannot arise.
  const char alphabet[] = {'a', ' ', ':', ';', '"', '\'', '/', '\n', '\r', '\0', '\xFF', '\t'};
  // The fixed seed gives the same bytes on every run, so a failing round can be repeated.
  std::mt19937 random(12345);
  for (int round = 0; round < 200; ++round) {
    std::string bytes;
    size_t size = random() % 3000;
    for (size_t i = 0; i < size; ++i) bytes += alphabet[random() % sizeof alphabet];
    int physicalLines = 1;  // the text after the last line end is one too, even when empty
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] != '\n' && bytes[i] != '\r') continue;
      ++physicalLines;
      // Skips the second byte of a mixed pair. In "\n\r\n" the first two bytes are one line end
      // and the last is another, which makes three physical lines.
      if (i + 1 < bytes.size() && (bytes[i + 1] == '\n' || bytes[i + 1] == '\r') && bytes[i + 1] != bytes[i]) ++i;
    }
    for (const Cut& c : CutText(bytes)) {
      ASSERT_LT(strlen(c.text.c_str()), 2047u);
      ASSERT_EQ(c.text.find_first_of("\r\n"), std::string::npos);
    }
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    // The global counter is not reset between rounds, so only its growth during OpenFile is
    // compared.
    int before = CurrentGlobalLine;
    OpenFile(path.c_str(), true);
    EXPECT_EQ(CurrentGlobalLine - before, physicalLines) << "round " << round;
  }
  std::string command = "rm -rf '" + std::string(pattern) + "'";
  ASSERT_EQ(system(command.c_str()), 0);
}

// Block readers assemble in pass 3, so that assembled lines show up as errors.
class BlockReader : public Reader {
 protected:
  void SetUp() override {
    // The base version sets pass to 1, so the 3 has to be assigned after it.
    Reader::SetUp();
    pass = 3;
  }
  // Runs a block reader on `source`; returns what it wrote to standard error.
  static std::string Run(int (*reader)(), const std::string& source, int& result) {
    Source(source);
    testing::internal::CaptureStderr();
    result = reader();
    return testing::internal::GetCapturedStderr();
  }
  // The return value is ignored: at the end of the file the line is empty, which the cases expect
  // as "".
  static std::string NextLine() {
    ReadLine(true);
    return line;
  }
};

struct BlockCase {
  const char* source;
  bool kelvo;
  // 1 when the block ended at an ELSE, 2 at an ENDIF, or at an ENDC in the compatibility mode.
  int result;
  const char* rest;       // lp after the block, null: left unchanged
  const char* assembled;  // errors of the assembled lines
  const char* next;       // the next line read after the block
};

// Recognized by its address, not its text: lp still pointing here proves that the reader did not
// set it.
char sentinel[] = "untouched";

void CheckBlock(int (*reader)(), const BlockCase& c, const std::string& stderrText, int result) {
  EXPECT_EQ(result, c.result) << c.source;
  if (c.rest) {
    EXPECT_STREQ(lp, c.rest) << c.source;
  } else {
    // Both sides are char pointers, so this compares addresses, while EXPECT_STREQ above compares
    // characters.
    EXPECT_EQ(lp, sentinel) << c.source;
  }
  EXPECT_EQ(stderrText, c.assembled) << c.source;
  (void)reader;
}

// The keywords count in all lower or all upper case, with or without a leading dot. "EndIf" and
// "endifx" are assembled like other lines and show up as unrecognized instructions.
TEST_F(BlockReader, ReadFileAssemblesUpToElseOrEndif) {
  const BlockCase cases[] = {
      {" frob1\n frob2\n endif rest\n after\n", false, 2, " rest",
       "r.asm(1):: error: Unrecognized instruction: frob1\nr.asm(2):: error: Unrecognized instruction: frob2\n",
       " after"},
      {" frob1\n ELSE x\n frob2\n", false, 1, " x", "r.asm(1):: error: Unrecognized instruction: frob1\n", " frob2"},
      {"\t.endif\n", false, 2, "", "", ""},
      {" EndIf\n endifx\n endif\n", false, 2, "",
       "r.asm(1):: error: Unrecognized instruction: EndIf\nr.asm(2):: error: Unrecognized instruction: endifx\n", ""},
      {" endif: frob\n", false, 2, "", "", "\t frob"},
      {" frob\n endc\n", true, 2, nullptr, "r.asm(1):: error: Unrecognized instruction: frob\n", ""},
  };
  for (const auto& c : cases) {
    SetUp();
    Options::IsKelvoCompatibilityMode = c.kelvo;
    lp = sentinel;
    int result = 0;
    std::string assembled = Run(ReadFile, c.source, result);
    CheckBlock(ReadFile, c, assembled, result);
    EXPECT_EQ(NextLine(), c.next) << c.source;
  }
}

// Nested conditions are counted, and only an ELSE or ENDIF at depth 0 ends the skipping. In the
// fourth case IFN, ifused and IFNUSED raise the depth to 3, three ENDIFs bring it back to 0, and
// ".else q" then gives 1. The expected error text is empty throughout, as skipped lines are not
// assembled.
TEST_F(BlockReader, SkipFileFindsTheMatchingEnd) {
  const BlockCase cases[] = {
      {" frob\n if x\n endif\n else y\n after\n", false, 1, " y", "", " after"},
      {" ifdef a\n else\n endif\n endif z\n", false, 2, " z", "", ""},
      {" ifndef a\n endif\n endif\n", false, 2, "", "", ""},
      {" IFN a\n ifused\n IFNUSED b\n endif\n endif\n ENDIF\n .else q\n", false, 1, " q", "", ""},
      {" if 1\n else\n endif\n .ENDIF t\n", false, 2, " t", "", ""},
      {" Else\n Endif\n\tELSE\n", false, 1, "", "", ""},
      {" if x\n endc\n endif e\n", true, 2, " e", "", ""},   // ENDC closes like ENDIF
      {" cond x\n endc\n endc r\n", true, 2, " r", "", ""},  // a nested COND is counted
  };
  for (const auto& c : cases) {
    SetUp();
    Options::IsKelvoCompatibilityMode = c.kelvo;
    int result = 0;
    std::string assembled = Run(SkipFile, c.source, result);
    CheckBlock(SkipFile, c, assembled, result);
    EXPECT_EQ(NextLine(), c.next) << c.source;
  }
}

TEST_F(BlockReader, EndStopsABlock) {
  int result = -1;
  std::string assembled = Run(ReadFile, " end\n frob\n endif\n", result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(assembled, "");
  EXPECT_FALSE(IsRunning);
  // A new source does not start the run again: the reader returns 0 instead of finding the endif
  // and returning 2.
  EXPECT_EQ(Run(SkipFile, " endif\n", result), "");
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(ReadLine(true));
}

TEST_F(BlockReader, ListModeTakesTheReplayedLines) {
  Source("");  // the file is at its end: list mode does not look at it
  CurrentLocalLine = 42;
  CStringsList body(" frob1", new CStringsList(" endif r", new CStringsList(" never")));
  lijst = true;
  lijstp = &body;
  testing::internal::CaptureStderr();
  EXPECT_EQ(ReadFile(), 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "r.asm(42):: error: Unrecognized instruction: frob1\n");
  EXPECT_STREQ(lp, " r");
  // The list pointer stays on the line after the one that ended the block, so the next reader goes
  // on from there.
  EXPECT_EQ(lijstp, body.next->next);
  testing::internal::CaptureStderr();
  // Running out of list lines returns 0, whereas the end of a file inside a block is a fatal
  // error.
  EXPECT_EQ(ReadFile(), 0);  // " never" is assembled, then the list is exhausted
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "r.asm(42):: error: Unrecognized instruction: never\n");
  EXPECT_EQ(lijstp, nullptr);
  EXPECT_EQ(CurrentLocalLine, 42);

  CStringsList skipped(" if", new CStringsList(" endif", new CStringsList(" else x", new CStringsList(" after"))));
  lijstp = &skipped;
  EXPECT_EQ(SkipFile(), 1);
  EXPECT_STREQ(lp, " x");
  EXPECT_STREQ(lijstp->string, " after");
}

TEST_F(BlockReader, MacroBodyIsCollectedUpToItsKeyword) {
  Source(" ld a,1\n\n nop ; endm\n .ENDM tail\n after\n");
  CStringsList* body = nullptr;
  // The keyword must be the statement itself: the "endm" in the comment is collected as text, and
  // ".ENDM" ends the body. Empty lines are kept, and the caller deletes the list.
  EXPECT_TRUE(ReadFileToCStringsList(body, "endm"));
  EXPECT_STREQ(lp, " tail");
  std::vector<std::string> lines;
  for (CStringsList* l = body; l; l = l->next) lines.push_back(l->string);
  EXPECT_EQ(lines, (std::vector<std::string>{" ld a,1", "", " nop ; endm"}));
  delete body;
  EXPECT_EQ(NextLine(), " after");

  Source("endm:nop\n");
  EXPECT_TRUE(ReadFileToCStringsList(body, "endm"));
  // body still held the deleted pointer before this call, so the null comes from the reader, which
  // clears it for an empty body.
  EXPECT_EQ(body, nullptr);
  EXPECT_STREQ(lp, "");
  EXPECT_EQ(NextLine(), "\tnop");

  IsRunning = false;
  EXPECT_FALSE(ReadFileToCStringsList(body, "endm"));
  EXPECT_EQ(body, nullptr);
}

TEST_F(BlockReader, EndOfFileInsideABlockIsFatal) {
  pass = 1;  // only the fatal error is shown
  const char* message = "^r.asm\\(1\\):: error: Unexpected end of file\n$";
  // The extra parentheses keep the comma expression a single macro argument. Source runs inside
  // the child, just before the reader.
  EXPECT_EXIT((Source(" frob\n"), ReadFile()), testing::ExitedWithCode(2), message);
  EXPECT_EXIT((Source(" if x\n"), SkipFile()), testing::ExitedWithCode(2), message);
  CStringsList* body = nullptr;
  EXPECT_EXIT((Source(" nop\n"), ReadFileToCStringsList(body, "endm")), testing::ExitedWithCode(2), message);
}

// Opening a file names it in messages as written or by its full path, and
// puts the name, the line number and the directory back afterwards.
TEST_F(BlockReader, OpenFileRestoresTheOpenersState) {
  char pattern[] = "/tmp/zelmar-open-XXXXXX";
  ASSERT_TRUE(mkdtemp(pattern));
  std::string dir = pattern;
  FILE* f = fopen((dir + "/x.asm").c_str(), "w");
  ASSERT_TRUE(f);
  fputs(" frob\n frob2\n", f);
  fclose(f);
  for (bool fullPath : {false, true}) {
    Options::IsShowFullPath = fullPath;
    std::string shown = fullPath ? dir + "/x.asm" : "x.asm";
    // "x.asm" is opened by its bare name, so it has to be found through this directory. The name
    // and line number set next are arbitrary values that OpenFile must bring back.
    CurrentDirectory = dir;
    strcpy(filename, "outer.asm");
    CurrentLocalLine = 7;
    testing::internal::CaptureStderr();
    OpenFile("x.asm", true);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), shown + "(1):: error: Unrecognized instruction: frob\n" + shown +
                                                          "(2):: error: Unrecognized instruction: frob2\n");
    EXPECT_STREQ(filename, "outer.asm");
    EXPECT_EQ(CurrentLocalLine, 7);
    EXPECT_EQ(CurrentDirectory, dir);
    EXPECT_EQ(IncludeLevel, 0);
    // Two lines of text count up to 3 at the end of the file. This is only a lower bound, because
    // the fixture does not reset maxlin.
    EXPECT_GE(maxlin, 3);
  }
  Options::IsShowFullPath = false;
  std::string command = "rm -rf '" + dir + "'";
  ASSERT_EQ(system(command.c_str()), 0);
}

}  // namespace
