// Expression evaluator: operators, precedence, prefixes, wrapping arithmetic,
// special terms and failures, as tables of {text, value, ok, rest, reports}.
#include <climits>
#include <cstring>
#include <string>

#include "scan_fixture.h"

namespace {

struct ExprCase {
  const char* text;
  aint value;  // 0 whenever ok is false
  bool ok;
  const char* rest;     // text left at the cursor; null: not checked
  const char* reports;  // reports without location, one per line
};

// Runs tables of expressions through one reader and compares the five things a caller can notice:
// success, value, cursor, and the reports or their absence. The tables can be sent through another
// reader by changing the read member.
class ExpressionTest : public ScanTest {
 protected:
  void Check(const ExprCase& c) {
    SCOPED_TRACE(c.text);
    // The reader advances a pointer to writable text, so it works on a copy and not on the
    // literal.
    std::string text = c.text;
    char* p = text.data();
    // A value that no case expects. A reader that returns without storing a result is noticed,
    // also on failure, where it has to store 0.
    aint value = 12345;
    // Starts as the opposite of what is expected, so the case fails unless the reader's answer is
    // really stored.
    bool ok = !c.ok;
    const std::string reports = Reports([&] { ok = read(p, value); });
    EXPECT_EQ(c.ok, ok);
    EXPECT_EQ(c.value, value);
    if (c.rest) {
      EXPECT_STREQ(c.rest, p);
    }
    EXPECT_EQ(c.reports, reports);
  }
  void CheckAll(std::initializer_list<ExprCase> cases) {
    for (const ExprCase& c : cases) Check(c);
  }
  bool (*read)(char*&, aint&) = Parse::Expression;  // the reader under test
};

// A true comparison or logical result is -1, which has all bits set, and a false one is 0.
// Operands of the logical operators count as true when they are not zero, so "0 || 7" is -1 and
// not 7. The word forms are known in lower and in upper case.
TEST_F(ExpressionTest, EveryTwoOperandOperator) {
  CheckAll({
      {"0 || 0", 0, true, "", ""},     {"0 || 7", -1, true, "", ""},
      {"1||0", -1, true, "", ""},      {"1 && 2", -1, true, "", ""},
      {"1 && 0", 0, true, "", ""},     {"3 | 4", 7, true, "", ""},
      {"3 or 4", 7, true, "", ""},     {"3 OR 4", 7, true, "", ""},
      {"6 ^ 3", 5, true, "", ""},      {"6 xor 3", 5, true, "", ""},
      {"6 XOR 3", 5, true, "", ""},    {"3 & 5", 1, true, "", ""},
      {"3 and 5", 1, true, "", ""},    {"3 AND 5", 1, true, "", ""},
      {"1 = 1", -1, true, "", ""},     {"1 = 2", 0, true, "", ""},
      {"1 == 1", -1, true, "", ""},    {"1 == 2", 0, true, "", ""},
      {"1 != 2", -1, true, "", ""},    {"2 != 2", 0, true, "", ""},
      {"1 < 2", -1, true, "", ""},     {"2 < 1", 0, true, "", ""},
      {"2 <= 2", -1, true, "", ""},    {"3 <= 2", 0, true, "", ""},
      {"2 > 1", -1, true, "", ""},     {"1 > 1", 0, true, "", ""},
      {"2 >= 2", -1, true, "", ""},    {"1 >= 2", 0, true, "", ""},
      {"-1 < 1", -1, true, "", ""},  // comparisons are signed
      {"-1 > 1", 0, true, "", ""},     {"5 <? 3", 3, true, "", ""},
      {"5 >? 3", 5, true, "", ""},     {"-1 <? 1", -1, true, "", ""},
      {"-1 >? 1", 1, true, "", ""},    {"2 << 3", 16, true, "", ""},
      {"2 shl 3", 16, true, "", ""},   {"2 SHL 3", 16, true, "", ""},
      {"1 << 33", 2, true, "", ""},                                       // counts modulo 32
      {"256 >> 36", 16, true, "", ""}, {"-16 >> 2", -4, true, "", ""},    // arithmetic
      {"-8 shr 1", -4, true, "", ""},  {"-16 >>> 28", 15, true, "", ""},  // logical
      {"2 + 3", 5, true, "", ""},      {"2 - 3", -1, true, "", ""},
      {"6 * 7", 42, true, "", ""},     {"7 / 2", 3, true, "", ""},
      {"-7 / 2", -3, true, "", ""},  // truncated towards zero
      {"7 % 4", 3, true, "", ""},      {"7%4", 3, true, "", ""},
      {"-7 % 2", -1, true, "", ""},  // sign of the dividend
      {"7 % -2", 1, true, "", ""},     {"7 mod 4", 3, true, "", ""},
      {"7 MOD 4", 3, true, "", ""},
  });
}

// The operands are picked so that a wrong grouping usually changes the value: "3 & 1 = 1" is 3 &
// -1 = 3, while taking & first would give -1. In the long row 1 + 2 * 3 - 4 is 3, shifted it is 6,
// with 8 it is 14, and the logical operators turn that into -1.
TEST_F(ExpressionTest, PrecedenceFromLoosestToTightest) {
  CheckAll({
      {"1 || 0 && 0", -1, true, "", ""},  // && over ||
      {"1 | 2 && 0", 0, true, "", ""},    // | over &&
      {"5 ^ 1 | 1", 5, true, "", ""},     // ^ over |
      {"2 & 3 ^ 1", 3, true, "", ""},     // & over ^
      {"3 & 1 = 1", 3, true, "", ""},     // = over &
      {"1 < 2 = -1", -1, true, "", ""},   // < over =
      {"3 < 5 <? 2", 0, true, "", ""},    // <? over <
      {"1 <? 1 << 2", 1, true, "", ""},   // << over <?
      {"1 << 2 + 1", 8, true, "", ""},    // + over <<
      {"2 * 3 << 1", 12, true, "", ""},
      {"1 + 2 * 3", 7, true, "", ""},  // * over +
      {"(1 + 2) * 3", 9, true, "", ""},
      {"~1 * 2", -4, true, "", ""},  // prefix over *
      // left to right within a level
      {"10 - 3 - 2", 5, true, "", ""},
      {"100 / 10 / 5", 2, true, "", ""},
      {"2 - 3 + 4", 3, true, "", ""},
      {"1 << 2 << 3", 32, true, "", ""},
      {"1 = 1 = -1", -1, true, "", ""},
      // a looser operator after a run of tighter ones, and tighter ones again
      {"1 + 2 * 3 - 4 << 1 | 8 && 1 || 0", -1, true, "", ""},
      {"1 << 1 + 1 < 5 = 0", 0, true, "", ""},
      {"2 * 3 + 1 * 2 & 7 ^ 1", 1, true, "", ""},
      {"8 >? 3 * 4 <? 10", 10, true, "", ""},
      {"1 | 2 * 3 , 4", 7, true, ", 4", ""},
      {"1 + 2 * (3", 0, false, nullptr, "error: ')' expected"},
  });
}

// A prefix takes only the next term, so "!1 + 1" is 0 + 1 = 1, and "high 1234h + 1" is 12h + 1.
// The high operator picks bits 8 to 15 and drops those above them, which is why 0FF1234h also
// gives 12h. Prefixes can be stacked and then apply from the inside out.
TEST_F(ExpressionTest, PrefixOperatorsTakeATermOfTheTightestLevel) {
  CheckAll({
      {"!5", 0, true, "", ""},
      {"!0", -1, true, "", ""},
      {"not 0", -1, true, "", ""},
      {"NOT 5", 0, true, "", ""},
      {"not not 7", -1, true, "", ""},
      {"~0", -1, true, "", ""},
      {"~5", -6, true, "", ""},
      {"+5", 5, true, "", ""},
      {"-5", -5, true, "", ""},
      {"--5", 5, true, "", ""},
      {"- -5", 5, true, "", ""},
      {"-(2 + 3)", -5, true, "", ""},
      {"!1 + 1", 1, true, "", ""},
      {"-2 * -3", 6, true, "", ""},
      {"low 1234h", 0x34, true, "", ""},
      {"LOW 1234h", 0x34, true, "", ""},
      {"high 1234h", 0x12, true, "", ""},
      {"HIGH 1234h", 0x12, true, "", ""},
      {"high 0FF1234h", 0x12, true, "", ""},
      {"high 1234h + 1", 0x13, true, "", ""},
      {"high (1234h)", 0x12, true, "", ""},
      {"low -1", 255, true, "", ""},
      {"high -1", 255, true, "", ""},
      {"low high 1234h", 0x12, true, "", ""},
  });
}

// Results keep their low 32 bits: 65535 * 65537 is 2^32 - 1 and so reads as -1. The smallest
// number is written as a difference, since the literal #80000000 reports an overflow. Dividing it
// by -1 is undefined for a C++ int, so the evaluator needs its own answer there: the number
// itself, with remainder 0.
TEST_F(ExpressionTest, ArithmeticWrapsAt32Bits) {
  CheckAll({
      {"2147483647 + 1", INT32_MIN, true, "", ""},
      {"-2147483647 - 2", INT32_MAX, true, "", ""},
      {"65536 * 65536", 0, true, "", ""},
      {"65535 * 65537", -1, true, "", ""},
      {"1 << 31", INT32_MIN, true, "", ""},
      {"-(-2147483647 - 1)", INT32_MIN, true, "", ""},
      {"(-2147483647 - 1) * -1", INT32_MIN, true, "", ""},
      {"(-2147483647 - 1) / -1", INT32_MIN, true, "", ""},
      {"(-2147483647 - 1) % -1", 0, true, "", ""},
      {"(-2147483647 - 1) >> 31", -1, true, "", ""},
      {"(-2147483647 - 1) >>> 31", 1, true, "", ""},
  });
}

// A word that is not accepted as an operator is no error at this level. The expression ends in
// front of it, succeeds with the value read so far and leaves the word to the caller. Blanks
// before it have been passed, so the rest starts at the word itself.
TEST_F(ExpressionTest, WordOperatorsNeedAKeywordEndAfterThem) {
  CheckAll({
      {"3 and(5)", 3, true, "and(5)", ""},
      {"3 and5", 3, true, "and5", ""},
      {"3 And 5", 3, true, "And 5", ""},  // mixed case is no keyword
      {"7 mod\t2", 1, true, "", ""},
      {"1 or 2 ,x", 3, true, ",x", ""},
      {"3 oR 4", 3, true, "oR 4", ""},  // an operator's first character alone is none
      {"6 Xor 3", 6, true, "Xor 3", ""},
      {"2 shlx 1", 2, true, "shlx 1", ""},
      {"7 modulo", 7, true, "modulo", ""},
      {"1 ! 2", 1, true, "! 2", ""},
      {"1 \t ,x", 1, true, ",x", ""},  // blanks before a non-operator are passed
  });
  // Directly before '(' the word is a label name: the reference stops in
  // front of the parenthesis instead of taking it as the operand.
  for (const char* text : {"high(1234h)", "low(1234h)", "not(0)"}) {
    SCOPED_TRACE(text);
    std::string s = text;
    char* p = s.data();
    aint value;
    // The returned flag and the value are ignored, since they depend on whether a label of that
    // name exists. Only the cursor matters here.
    Reports([&] { Parse::Expression(p, value); });
    // strcspn gives the position of the parenthesis, for example 4 in "high(1234h)". The cursor
    // may stop there or earlier, but not beyond it.
    EXPECT_LE(p - s.data(), (std::ptrdiff_t)strcspn(text, "("));
  }
}

// Success means that an expression was read, not that the text is used up: "1 2" gives 1 and
// leaves "2" for the caller to judge. A '$' followed by hex digits is a number, and alone it is
// the current address. In a two-character string the first is the high byte: 41h * 256 + 42h =
// 16706.
TEST_F(ExpressionTest, PrimariesAndWhereTheCursorStops) {
  CurAddress = 0x8000;
  CheckAll({
      {"$", 0x8000, true, "", ""},   {"$ + 2", 0x8002, true, "", ""},
      {"$$", 0x8000, true, "$", ""},  // without a device: '$' and a stray '$'
      {"$ff", 255, true, "", ""},    {"#10", 16, true, "", ""},
      {"&h10", 16, true, "", ""},    {"&h", 0, true, "", ""},
      {"&b11", 3, true, "", ""},     {"%101", 5, true, "", ""},
      {"0FFh", 255, true, "", ""},   {"12h+1", 19, true, "", ""},
      {"'A' + 1", 66, true, "", ""}, {"\"AB\"", 16706, true, "", ""},
      {"'\\n'", 10, true, "", ""},   {"  7  ", 7, true, "", ""},
      {"(((1)))", 1, true, "", ""},  {"1 2", 1, true, "2", ""},
      {"1+2 ,x", 3, true, ",x", ""}, {"(1)]", 1, true, "]", ""},
  });
}

// Three outcomes have to be kept apart. Text that ends where a term is needed fails without a
// message, and an unreadable term fails with one. A division by zero or an overflow is reported
// but still succeeds: the quotient counts as 0, so "1 / 0 + 5" goes on to 5. In "1 <> 2" the '<'
// is taken as the operator, so the report starts at '>'.
TEST_F(ExpressionTest, FailuresAndTheirReports) {
  CheckAll({
      {"", 0, false, nullptr, ""},  // end of text: no message
      {"   ", 0, false, nullptr, ""},
      {"1 +", 0, false, nullptr, ""},
      {"(1 + 2", 0, false, nullptr, "error: ')' expected"},
      {"((1 + 2)", 0, false, nullptr, "error: ')' expected"},
      {"(1 +", 0, false, nullptr, ""},
      {"1 / 0", 0, true, "", "error: Division by zero"},
      {"1 % 0", 0, true, "", "error: Division by zero"},
      {"1 mod 0", 0, true, "", "error: Division by zero"},
      {"1 / 0 + 5", 5, true, "", "error: Division by zero"},
      // no short-circuit: the right operand is evaluated anyway
      {"0 && 1 / 0", 0, true, "", "error: Division by zero"},
      {"1 || 1 / 0", -1, true, "", "error: Division by zero"},
      {"#", 0, false, nullptr, "error: Syntax error: #"},
      {"&", 0, false, nullptr, "error: Syntax error: &"},
      {"?", 0, false, nullptr, "error: Syntax error: ?"},
      {"%", 0, false, nullptr, "error: Syntax error: %"},
      {"1 + )", 0, false, nullptr, "error: Syntax error: )"},
      {"1 <> 2", 0, false, nullptr, "error: Syntax error: > 2"},
      {"1 + \"\"", 0, false, nullptr, "error: Syntax error: \"\""},
      {"'abc", 0, false, nullptr, "error: Syntax error: 'abc"},
      {"{1}", 0, false, nullptr, "error: Syntax error: {1}"},  // no device selected
      {"0FF", 0, false, nullptr, ""},                          // no suffix: no number
      {"19b", 0, false, nullptr, "error: Digit not in base: 19b"},
      {"#80000000", INT32_MIN, true, "", "error: Overflow"},
  });
}

// A data list item is read as an expression; a short number alone takes a
// shorter way, which must stop where the evaluator stops and leave any
// operator after the number to it.
TEST_F(ExpressionTest, DataItemsReadAsExpressions) {
  // One table serves both readers, so a difference between the short way and the full evaluator
  // shows up as a failure for one of them.
  for (auto reader : {Parse::Expression, Parse::DataValue}) {
    read = reader;
    // Nine decimal digits reach 999999999 at most, which fits into 32 signed bits, while ten may
    // not. The rows lie on both sides of that length, and others put an operator, a blank or a
    // closing bracket right behind the number.
    CheckAll({
        {"12", 12, true, "", ""},
        {"  12  ,3", 12, true, ",3", ""},
        {"12+3", 15, true, "", ""},
        {"12 - 3,4", 9, true, ",4", ""},
        {"1 2", 1, true, "2", ""},
        {"0x1F,2", 31, true, ",2", ""},
        {"01Fh)", 31, true, ")", ""},
        {"12h+1", 19, true, "", ""},
        {"999999999", 999999999, true, "", ""},    // nine digits: the short way
        {"1000000000", 1000000000, true, "", ""},  // ten: the full reader
        {"0x7FFFFFF", 0x7FFFFFF, true, "", ""},
        {"0x12345678", 0x12345678, true, "", ""},
        {"12 mod 5", 2, true, "", ""},  // word operators after a number
        {"10 shl 2", 40, true, "", ""},
        {"5 and 3", 1, true, "", ""},
        {"6 or 1", 7, true, "", ""},
        {"2 xor 3", 1, true, "", ""},
        {"7 high", 7, true, "high", ""},  // a prefix operator is no operator here
        {"3<?2", 2, true, "", ""},
        {"1=1", -1, true, "", ""},
        {"0FF", 0, false, nullptr, ""},
        {"19b", 0, false, nullptr, "error: Digit not in base: 19b"},
        {"", 0, false, nullptr, ""},
    });
  }
}

// Division by zero, a missing parenthesis, a wrong digit and an overflow are reported from pass 2
// on, an unreadable term from pass 3 on. A caller therefore cannot take silence in an early pass
// as a sign of success.
TEST_F(ExpressionTest, ReportClassesFollowThePass) {
  struct Case {
    const char* text;
    int pass;
    const char* reports;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"1/0", 1, ""},
           {"1/0", 2, "error: Division by zero"},
           {"(1", 1, ""},
           {"(1", 2, "error: ')' expected"},
           {"19b", 1, ""},
           {"19b", 2, "error: Digit not in base: 19b"},
           {"#80000000", 1, ""},
           {"#80000000", 2, "error: Overflow"},
           {"#", 2, ""},
           {"#", 3, "error: Syntax error: #"},
           {"#", 4, "error: Syntax error: #"},
           {"#80000000 + #", 3, "error: Overflow"},    // the overflow silences the rest of the line
           {"1/0 + #", 3, "error: Division by zero"},  // a syntax error only as the line's first
       }) {
    // The same text occurs with several passes, so the pass is needed to tell which case failed.
    SCOPED_TRACE(std::string(c.text) + " in pass " + std::to_string(c.pass));
    pass = c.pass;
    std::string s = c.text;
    char* p = s.data();
    aint value;
    EXPECT_EQ(c.reports, Reports([&] { Parse::Expression(p, value); }));
  }
}

TEST_F(ExpressionTest, SynerrOffFailsSilentlyOnUnreadablePrimaries) {
  // Turns off only the syntax error message. The reader still returns false and stores 0, so a
  // caller can try a text as an expression and go on to something else. The missing parenthesis is
  // a different report and stays.
  synerr = false;
  CheckAll({
      {"#", 0, false, nullptr, ""},
      {"1 + )", 0, false, nullptr, ""},
      {"?", 0, false, nullptr, ""},
      {"(1", 0, false, nullptr, "error: ')' expected"},  // not a syntax error
      {"1 + 1", 2, true, "", ""},
  });
}

TEST_F(ExpressionTest, DeviceTermsReadPageAndMemory) {
  // Static, so that the global pointer set below stays valid after the test function has returned.
  static char deviceName[] = "ZXSPECTRUM128";
  // Only the name is set and no device is created. That is enough for the terms to be accepted, as
  // long as no memory is read.
  DeviceID = deviceName;
  pass = 2;  // memory reads give 0 before pass 3
  // In pass 2 the braces yield 0, so "{ 0FFFEh } + 1" is 1, but the address is checked already:
  // 0FFFFh and -1 are refused. An unreadable address fails without a second message about the
  // missing brace.
  CheckAll({
      {"{4000h}", 0, true, "", ""},
      {"{ 0FFFEh } + 1", 1, true, "", ""},
      {"{0FFFFh}", 0, false, nullptr, "error: Address in {..} must be less than FFFEh"},
      {"{-1}", 0, false, nullptr, "error: Address in {..} must be less than FFFEh"},
      {"{4000h", 0, false, nullptr, "error: '}' expected"},
      {"{)}", 0, false, nullptr, ""},
  });
  // Checks only that the term is accepted and used up. Without a device the same "$$" leaves its
  // second '$' behind.
  std::string s = "$$+1";
  char* p = s.data();
  aint value;
  EXPECT_TRUE(Parse::Expression(p, value));
  EXPECT_STREQ("", p);  // "$$" is one term with a device
}

// A level reads its own operators and the tighter ones and stops at the first looser one.
// ParseExpLogAnd turns "1&&0||1" into 0 and leaves "||1" to its caller. Called from the outermost
// level, the remainder would have been taken as well.
TEST_F(ExpressionTest, EachLevelCanBeEnteredDirectly) {
  struct Case {
    bool (*level)(char*&, aint&);
    const char* text;
    aint value;
    const char* rest;
  };
  for (const Case& c : std::initializer_list<Case>{
           {ParseExpLogOr, "0||1", -1, ""},
           {ParseExpLogAnd, "1&&0||1", 0, "||1"},
           {ParseExpBitOr, "1|2&&0", 3, "&&0"},
           {ParseExpBitXor, "3^1|4", 2, "|4"},
           {ParseExpBitAnd, "3&1^1", 1, "^1"},
           {ParseExpEqu, "1=1&0", -1, "&0"},
           {ParseExpCmp, "1<2=0", -1, "=0"},
           {ParseExpMinMax, "5<?3<4", 3, "<4"},
           {ParseExpShift, "1<<2<3", 4, "<3"},
           {ParseExpAdd, "1+2<<1", 3, "<<1"},
           {ParseExpMul, "2*3+1", 6, "+1"},
           {ParseExpUnair, "-2*3", -2, "*3"},
       }) {
    SCOPED_TRACE(c.text);
    std::string s = c.text;
    char* p = s.data();
    aint value = 12345;
    // The reader succeeds although text is left over, because a looser operator is the normal end
    // of a level.
    EXPECT_TRUE(c.level(p, value));
    EXPECT_EQ(c.value, value);
    EXPECT_STREQ(c.rest, p);
  }
}

TEST_F(ExpressionTest, DeepNestingIsEvaluated) {
  const int depth = 2000;
  std::string nested = std::string(depth, '(') + "1" + std::string(depth, ')');
  // An even number of minus signs, 4000, so they cancel out and the result is 1, the same as for
  // the nested parentheses.
  std::string negations = std::string(2 * depth, '-') + "1";
  // 4000 parentheses are opened and none is closed.
  std::string open = std::string(2 * depth, '(') + "1";
  for (std::string* s : {&nested, &negations}) {
    char* p = s->data();
    aint value = 0;
    EXPECT_TRUE(Parse::Expression(p, value));
    EXPECT_EQ(1, value);
    EXPECT_STREQ("", p);
  }
  char* p = open.data();
  aint value;
  // Starts as true, so the final check proves that the reader reported failure.
  bool ok = true;
  // One message is expected although 4000 parentheses are missing: the levels further out must
  // pass the failure on without adding their own report.
  EXPECT_EQ("error: ')' expected", Reports([&] { ok = Parse::Expression(p, value); }));
  EXPECT_FALSE(ok);
}

}  // namespace
