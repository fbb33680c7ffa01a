// Scanner: words and keywords, punctuation, numbers, character constants,
// strings and file names, byte lists, range checks and the code-page table.
#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "scan_fixture.h"

namespace {

using LexerTest = ScanTest;

// A case for the literal readers: {text, value, ok, rest, reports}.
struct LiteralCase {
  // Each row's text is copied into a writable buffer before reading, so the literal itself stays
  // untouched and a text may appear in several rows.
  const char* text;
  std::optional<aint> value;  // none: not meaningful
  bool ok;
  // What must be left at the cursor afterwards. In the failing rows of this fixture it equals the
  // whole text, because a refused constant puts the cursor back at its start.
  const char* rest;
  // The exact text that Reports must collect; an empty string demands silence. It is independent
  // of ok: "2147483648" is accepted and still reports an overflow, while "0FF" is refused without
  // a word.
  const char* reports;
};

// Shared by the tests of GetConstant and GetCharConst, which have the same signature and the same
// contract: result flag, value, cursor and reports are checked together for each row.
class LiteralTest : public ScanTest {
 protected:
  // The reader is a plain function pointer, so one table runner serves both literal readers. The
  // checks in Check do not abort, so a failing row does not hide the rows after it.
  void CheckAll(bool (*reader)(char*&, aint&), std::initializer_list<LiteralCase> cases) {
    for (const LiteralCase& c : cases) Check(reader, c);
  }
  // Runs one row on its own copy of the text. The cursor p points into s, so s has to live until
  // the last comparison.
  void Check(bool (*reader)(char*&, aint&), const LiteralCase& c) {
    SCOPED_TRACE(c.text);
    // The readers take a char*& and a string literal is const, hence the copy. An empty text still
    // yields a valid pointer to a terminator.
    std::string s = c.text;
    char* p = s.data();
    // No row expects 12345, so the start value shows up if the reader leaves value alone. Failing
    // rows expect 0, which means that a reader must store 0 even when it returns false.
    aint value = 12345;
    // Starts as the opposite of the expected result, so the comparison below can pass only if the
    // reader ran and its result was assigned.
    bool ok = !c.ok;
    const std::string reports = Reports([&] { ok = reader(p, value); });
    EXPECT_EQ(c.ok, ok);
    // A row without a value skips this comparison, as for 'ABCDE': five characters do not fit in
    // 32 bits, and the test pins down the overflow report but not the number that remains.
    if (c.value) {
      EXPECT_EQ(*c.value, value);
    }
    EXPECT_STREQ(c.rest, p);
    EXPECT_EQ(c.reports, reports);
  }
};

// ---- blanks, words and keywords ----

TEST_F(LexerTest, BlanksAreCodesOneToThirtyTwo) {
  // Code 0 ends the text. If it counted as a blank, a loop that skips blanks would run past the
  // end of the buffer.
  EXPECT_FALSE(IsBlank('\0'));
  EXPECT_TRUE(IsBlank('\x01'));
  EXPECT_TRUE(IsBlank('\t'));
  EXPECT_TRUE(IsBlank(' '));
  EXPECT_FALSE(IsBlank('!'));
  // Where char is signed, '\xA0' is -96, so a bare "c <= 32" would take it for a blank. The
  // expected answer needs a lower bound or an unsigned comparison.
  EXPECT_FALSE(IsBlank('\xA0'));
  // The escape \x01 ends at the 'x', which is not a hexadecimal digit, so the array holds a space,
  // a tab, code 1 and the letter x.
  char text[] = " \t\x01x";
  lp = text;
  // SkipBlanks works on the parse cursor lp instead of taking a pointer. Its result answers
  // whether the text is used up: false here with "x" left, true below for a text of blanks alone.
  EXPECT_FALSE(SkipBlanks());
  EXPECT_STREQ("x", lp);
  char empty[] = "  ";
  lp = empty;
  EXPECT_TRUE(SkipBlanks());
}

// Both readers skip leading blanks but differ in what may start a word. GetID takes a letter or
// '_' and refuses '.', whereas getinstr takes a letter or '.' and refuses '_'. A digit starts
// neither, although ".3" is a word for getinstr.
TEST_F(LexerTest, IdentifiersAndInstructionWords) {
  struct Case {
    char* (*reader)(char*&);
    const char* text;
    // Null and "" are different answers: at the end of the text GetID gives an empty word and
    // getinstr gives null, so a caller of GetID cannot rely on a null check alone.
    const char* word;  // null: no word
    const char* rest;
  };
  for (const Case& c : std::initializer_list<Case>{
           {GetID, " abc.d?x!@#  z", "abc.d?x!@#", "  z"},
           {GetID, "_a1+", "_a1", "+"},
           {GetID, "a-b", "a", "-b"},
           {GetID, "  1abc", nullptr, "1abc"},
           {GetID, " .x", nullptr, ".x"},
           {GetID, "  ", "", ""},  // the end of text gives an empty identifier
           {getinstr, " ld a", "ld", " a"},
           {getinstr, "LD_X.y", "LD_X", ".y"},
           {getinstr, ".3 nop", ".3", " nop"},
           {getinstr, ".(2) nop", ".", "(2) nop"},
           {getinstr, "  1x", nullptr, "1x"},  // cursor stays past the blanks
           {getinstr, "_x", nullptr, "_x"},
           {getinstr, "", nullptr, ""},
       }) {
    SCOPED_TRACE(c.text);
    std::string s = c.text;
    char* p = s.data();
    const char* word = c.reader(p);
    // The null case is split off so that a row expecting no word cannot be satisfied by an empty
    // one.
    if (c.word) {
      ASSERT_NE(nullptr, word);
      EXPECT_STREQ(c.word, word);
    } else {
      EXPECT_EQ(nullptr, word);
    }
    EXPECT_STREQ(c.rest, p);
  }
}

// A word of 3000 letters comes back as its first 2047, yet the cursor lands on " z". If it stopped
// at the cut, the remaining 953 letters would be read as another word.
TEST_F(LexerTest, OverlongWordsAreCutButSkippedWhole) {
  for (char* (*reader)(char*&) : {GetID, getinstr}) {
    std::string s(3000, 'a');
    s += " z";
    char* p = s.data();
    const char* word = reader(p);
    ASSERT_NE(nullptr, word);
    EXPECT_EQ(2047u, strlen(word));
    EXPECT_STREQ(" z", p);
  }
}

TEST_F(LexerTest, LabelCharacters) {
  for (char c : std::string("azAZ09_.?!@#")) EXPECT_TRUE(islabchar(c)) << c;
  for (char c : std::string(" +-,:()$%&'\"\xC0")) EXPECT_FALSE(islabchar(c)) << c;
  // Tested apart from the loops, because a std::string built from a C string ends before its
  // terminator and so cannot carry this code.
  EXPECT_FALSE(islabchar('\0'));
}

// Every code, the high ones included, falls in the ASCII classes only.
TEST_F(LexerTest, CharacterClassesOverEveryCode) {
  const std::string marks = "_.?!@#";
  // The counter is an int because a char cannot count up to 256; the conversion to char happens
  // inside the loop.
  for (int code = 0; code < 256; ++code) {
    SCOPED_TRACE(code);
    // Codes from 128 on become negative where char is signed. They must still fall in no class,
    // which catches a comparison or table index that forgets the sign.
    const char c = (char)code;
    const bool digit = code >= '0' && code <= '9';
    const bool letter = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
    EXPECT_EQ(code >= 1 && code <= 32, IsBlank(c));
    EXPECT_EQ(digit, IsDigitChar(c));
    EXPECT_EQ(letter, IsLetterChar(c));
    EXPECT_EQ(digit || letter, IsAlnumChar(c));
    // A label character is a letter, a digit or one of the six marks. Code 0 is ruled out
    // explicitly, so the end of the text also ends a label.
    EXPECT_EQ(digit || letter || (code && marks.find(c) != std::string::npos), islabchar(c));
  }
}

// The keyword must be wholly lower or wholly upper case, and the character after it decides too:
// the end of the text, a blank or a high code ends it, while a letter, a digit, ':' or '.' makes
// the match fail.
TEST_F(LexerTest, KeywordsMatchInOneCaseFollowedByAKeywordEnd) {
  struct Case {
    const char* text;
    bool ok;
    const char* rest;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"endif", true, ""},
           {"ENDIF", true, ""},
           {"endif x", true, " x"},
           {"endif\tx", true, "\tx"},
           {"endif\xC0", true, "\xC0"},  // codes of 128 and more end a keyword
           {"EndIf", false, "EndIf"},
           {"Endif", false, "Endif"},
           {"eNDIF", false, "eNDIF"},
           {"endif:", false, "endif:"},
           {"endif.", false, "endif."},
           {"endifx", false, "endifx"},
           {"endif1", false, "endif1"},
           {"endi", false, "endi"},
           {" endif", false, " endif"},  // no blanks are skipped
       }) {
    SCOPED_TRACE(c.text);
    std::string s = c.text;
    char* p = s.data();
    // The pattern is given in lower case and covers the upper-case spelling as well. The cursor
    // moves past the keyword on a match and stays put otherwise, so a caller can try one keyword
    // after another.
    EXPECT_EQ(c.ok, cmphstr(p, "endif"));
    EXPECT_STREQ(c.rest, p);
  }
}

TEST_F(LexerTest, DefinitionKeywordsOnTheParseCursor) {
  struct Case {
    // These functions take no cursor argument: they read and move lp, which is why the rows can
    // share one pointer type.
    bool (*need)();
    const char* text;
    bool ok;
    // On success the cursor stands right after the keyword, with the following blank still there.
    // On failure even the leading blanks are given back, so another definition keyword can be
    // tried from the same place.
    const char* rest;
  };
  for (const Case& c : std::initializer_list<Case>{
           {NeedEQU, " equ 5", true, " 5"},
           {NeedEQU, ".equ 5", true, " 5"},
           {NeedEQU, " .EQU 5", true, " 5"},
           {NeedEQU, " Equ 5", false, " Equ 5"},  // put back where it was
           {NeedEQU, " equate", false, " equate"},
           {NeedEQU, " = 5", false, " = 5"},
           {NeedDEFL, " = 5", true, " 5"},
           {NeedDEFL, "=5", true, "5"},
           {NeedDEFL, " defl 1", true, " 1"},
           {NeedDEFL, " .DEFL 1", true, " 1"},
           {NeedDEFL, " equ 1", false, " equ 1"},
           {NeedField, " # 2", true, " 2"},
           {NeedField, " field 2", true, " 2"},
           {NeedField, " .FIELD 2", true, " 2"},
           {NeedField, " fields 2", false, " fields 2"},
       }) {
    SCOPED_TRACE(c.text);
    std::string s = c.text;
    // lp must be set to this row's buffer before the call, since the functions have no other
    // source of text.
    lp = s.data();
    EXPECT_EQ(c.ok, c.need());
    EXPECT_STREQ(c.rest, lp);
  }
}

// The comma itself is not consumed: ",x" leaves the cursor where it was, and the caller has to
// step over the comma to reach the next parameter. Without a comma the cursor goes to the end of
// the text.
TEST_F(LexerTest, SkipParamStopsOnTheNextComma) {
  struct Case {
    const char* text;
    const char* rest;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"  a b, c", ", c"},
           {",x", ",x"},
           {"abc", ""},
       }) {
    std::string s = c.text;
    char* p = s.data();
    SkipParam(p);
    EXPECT_STREQ(c.rest, p) << c.text;
  }
}

// ---- punctuation ----

TEST_F(LexerTest, CommaAndNeedcomma) {
  // The two functions differ on a miss. comma stays silent and leaves the cursor on the first
  // non-blank, whereas needcomma reports and also consumes that character, so " x y" leaves " y".
  // On an empty text it must not step over the terminator.
  struct Case {
    bool needs;  // needcomma (reports) instead of comma
    const char* text;
    bool ok;
    const char* rest;
    const char* reports;
  };
  for (const Case& c : std::initializer_list<Case>{
           {false, " , x", true, " x", ""},
           {false, "  x", false, "x", ""},
           {true, " ,x", true, "x", ""},
           {true, " x y", false, " y", "error: Comma expected"},  // steps over the wrong character
           {true, "", false, "", "error: Comma expected"},
       }) {
    SCOPED_TRACE(c.text);
    std::string s = c.text;
    char* p = s.data();
    // Inverted start value, so that a result which was not assigned inside the lambda fails the
    // check below.
    bool ok = !c.ok;
    EXPECT_EQ(c.reports, Reports([&] { ok = c.needs ? needcomma(p) : comma(p); }));
    EXPECT_EQ(c.ok, ok);
    EXPECT_STREQ(c.rest, p);
  }
}

// cparen gets no bracket argument, so the kind to look for must have been recorded by the
// preceding oparen. After '[' only ']' closes, and a ')' is left unread.
TEST_F(LexerTest, BracketsRememberTheirClosingPartner) {
  struct Case {
    char open;
    const char* text;  // opening bracket, then text that cparen tries
    bool closes;
    const char* rest;
  };
  for (const Case& c : std::initializer_list<Case>{
           {'[', " [ ] x", true, " x"},
           {'[', "[)", false, ")"},
           {'(', "( ) x", true, " x"},
           {'(', "(]", false, "]"},
           {'{', "{ }", true, ""},
       }) {
    SCOPED_TRACE(c.text);
    std::string s = c.text;
    char* p = s.data();
    // Opening is a precondition for the rest of the row: cparen means nothing without a recorded
    // partner, so a failure here ends the test.
    ASSERT_TRUE(oparen(p, c.open));
    EXPECT_EQ(c.closes, cparen(p));
    EXPECT_STREQ(c.rest, p);
  }
  std::string s = " x";
  char* p = s.data();
  // A failed oparen has still skipped the blank, leaving "x" and not " x". Callers that need the
  // original position must save it themselves.
  EXPECT_FALSE(oparen(p, '('));
  EXPECT_STREQ("x", p);
}

TEST_F(LexerTest, NeedOneCharacter) {
  std::string s = " ) x";
  char* p = s.data();
  // The miss on ',' must not consume the ')', because the next line asks for it from the same
  // cursor.
  EXPECT_FALSE(need(p, ','));
  EXPECT_TRUE(need(p, ')'));
  EXPECT_STREQ(" x", p);
}

// A table is a row of two-character entries. A space as second character means a single-character
// operator, '_' means single but not doubled, and otherwise both characters must match. So "<=>=<
// > " holds "<=", ">=", "<" and ">".
TEST_F(LexerTest, OperatorTables) {
  struct Case {
    const char* table;
    const char* text;
    // The code is the sum of the operator's characters: '<' alone gives 60, and "<=" gives 60 + 61
    // = 121. 0 means that no entry matched.
    int code;
    const char* rest;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"&_", "&x", '&', "x"},
           {"&_", "&&x", 0, "&&x"},  // '_': not when doubled
           {"&&", " &&x", '&' + '&', "x"},
           {"&&", "&x", 0, "&x"},
           {"<=>=< > ", " <3", '<', "3"},
           {"<=>=< > ", "<=3", '<' + '=', "3"},
           {"<=>=< > ", ">=3", '>' + '=', "3"},
           {"=_==!=", "=1", '=', "1"},
           {"=_==!=", "==1", '=' + '=', "1"},
           {"=_==!=", "!=1", '!' + '=', "1"},
           {"=_==!=", "!1", 0, "!1"},
           {"+ - ", "  x", 0, "x"},  // blanks are skipped even without a match
       }) {
    // The table belongs in the trace because the same text occurs with two tables: "&x" matches
    // "&_" but not "&&".
    SCOPED_TRACE(std::string(c.table) + " on " + c.text);
    std::string s = c.text;
    char* p = s.data();
    EXPECT_EQ(c.code, need(p, c.table));
    EXPECT_STREQ(c.rest, p);
  }
}

// Each word is followed by the code to return for it, and 0 means none matched, so a word must not
// be given the code 0. The words obey the keyword rule on what may follow: "and(1)" is refused
// because '(' does not end a keyword.
TEST_F(LexerTest, WordOperatorMatcher) {
  struct Case {
    const char* text;
    int code;
    const char* rest;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"and 1", 1, " 1"},
           {"OR 1", 2, " 1"},
           {"xor 1", 3, " 1"},
           {"and(1)", 0, "and(1)"},
           {" and 1", 0, " and 1"},  // no blanks are skipped
           {"1", 0, "1"},
       }) {
    SCOPED_TRACE(c.text);
    std::string s = c.text;
    char* p = s.data();
    EXPECT_EQ(c.code, needa(p, "and", 1, "or", 2, "xor", 3));
    EXPECT_STREQ(c.rest, p);
  }
  std::string s = "or 1";
  char* p = s.data();
  // The second and third pairs may be left out; "or" is then simply an unknown word and gives 0.
  EXPECT_EQ(0, needa(p, "and", 1));
}

// Nesting is counted, so in "  ((a)) , b" the first ')' only returns to depth one and the second
// one closes. Blanks after the closing parenthesis are skipped too, which is why the result is ",
// b".
TEST_F(LexerTest, GetparenFindsTheCloseOfTheFirstParenthesis) {
  struct Case {
    const char* text;
    const char* after;  // null: no closing parenthesis
  };
  for (const Case& c : std::initializer_list<Case>{
           {"(1+2)*3", "*3"},
           {"  ((a)) , b", ", b"},
           {"(a)", ""},
           {"(1+(2)", nullptr},
           {"x", nullptr},
           // Brackets inside character constants count for nothing.
           {"(')')+1", "+1"},
           {"(\"(\")", ""},
           {"('\\'', ')') ,a", ",a"},
           {"(' ) x", "x"},  // a quote without its closing one is a plain character
       }) {
    SCOPED_TRACE(c.text);
    std::string s = c.text;
    // The result points into s, so it can be used only while this row's copy is alive.
    const char* after = getparen(s.data());
    if (c.after) {
      ASSERT_NE(nullptr, after);
      EXPECT_STREQ(c.after, after);
    } else {
      EXPECT_EQ(nullptr, after);
    }
  }
}

// ---- numbers ----

TEST_F(LiteralTest, EveryNumberNotation) {
  // Most rows spell the same 255, so a notation read in the wrong base stands out: 377q is 3*64 +
  // 7*8 + 7 = 255. The letters b and d are both hexadecimal digits and suffixes; without a final h
  // they act as suffixes, so 12d is 12 while 12h is 18.
  CheckAll(GetConstant, {
                            {"255", 255, true, "", ""},
                            {"0FFh", 255, true, "", ""},
                            {"0ffH", 255, true, "", ""},
                            {"#FF", 255, true, "", ""},
                            {"#ff", 255, true, "", ""},
                            {"$FF", 255, true, "", ""},
                            {"0xFF", 255, true, "", ""},
                            {"0XFF", 255, true, "", ""},
                            {"&hFF", 255, true, "", ""},
                            {"&HFF", 255, true, "", ""},
                            {"%11111111", 255, true, "", ""},
                            {"11111111b", 255, true, "", ""},
                            {"11111111B", 255, true, "", ""},
                            {"&b11111111", 255, true, "", ""},
                            {"&B11111111", 255, true, "", ""},
                            {"377q", 255, true, "", ""},
                            {"377Q", 255, true, "", ""},
                            {"377o", 255, true, "", ""},
                            {"377O", 255, true, "", ""},
                            {"255d", 255, true, "", ""},
                            {"255D", 255, true, "", ""},
                            {"12H", 18, true, "", ""},
                            {"12h", 18, true, "", ""},
                            {"12d", 12, true, "", ""},
                            {"1b", 1, true, "", ""},
                            {"&h", 0, true, "", ""},  // &h and &b alone are 0
                            {"&b", 0, true, "", ""},
                            {"  7", 7, true, "", ""},
                            {"12h+1", 18, true, "+1", ""},
                            {"255,1", 255, true, ",1", ""},
                            {"12 34h", 12, true, " 34h", ""},
                            {"%101b", 5, true, "b", ""},  // '%' reads decimal digits only
                            {"00000000000000000001", 1, true, "", ""},
                            {"12.5", 12, true, ".5", ""},  // a digit run ends at a non-letter
                            {"7_x", 7, true, "_x", ""},
                            {"09", 9, true, "", ""},
                            {"999999999,", 999999999, true, ",", ""},  // the longest that cannot overflow
                            {"1000000000", 1000000000, true, "", ""},
                        });
}

// "0b" or "0B" followed by digits is a binary number, unless the token ends in
// a suffix letter, which keeps the base it gives.
TEST_F(LiteralTest, BinaryNumbersWithThePrefix0b) {
  // The last letter is decisive. In "0b1h" the h makes everything in front of it hexadecimal, so b
  // is a digit and the value is 0xB1 = 177. In "0b1b" the final b asks for base 2, where the inner
  // b is no digit. The prefix counts only at the very start, hence the failure of "00b1".
  CheckAll(GetConstant, {
                            {"0b1010", 10, true, "", ""},
                            {"0B1010", 10, true, "", ""},
                            {"0b0", 0, true, "", ""},
                            {"0b11111111,1", 255, true, ",1", ""},
                            {"0b101+1", 5, true, "+1", ""},
                            {"0b1h", 0xB1, true, "", ""},  // a hexadecimal number
                            {"0B1H", 0xB1, true, "", ""},
                            {"0b", 0, true, "", ""},  // 0 with the binary suffix
                            {"0bh", 0xB, true, "", ""},
                            {"0b1_0", 1, true, "_0", ""},  // the token ends at a non-letter
                            {"0b11111111111111111111111111111111", -1, true, "", "error: Overflow"},
                            {"0b102", 0, false, "0b102", "error: Digit not in base: 0b102"},
                            {"0b2", 0, false, "0b2", "error: Digit not in base: 0b2"},
                            {"0b1b", 0, false, "0b1b", "error: Digit not in base: 0b1b"},  // binary suffix
                            {"0b1d", 0, false, "0b1d", "error: Digit not in base: 0b1d"},  // decimal suffix
                            {"0b1x", 0, false, "0b1x", ""},  // no suffix: no number, as before
                            {"00b1", 0, false, "00b1", "error: Digit not in base: 00b1"},
                        });
}

// There are two kinds of refusal. A digit run that ends in a letter which is no suffix is silently
// not a number, as is a text that starts like none, such as "+1". Once a prefix or suffix has
// fixed the base, a wrong digit or a lack of digits is reported. The cursor stays at the start in
// both.
TEST_F(LiteralTest, NumberFailures) {
  CheckAll(GetConstant, {
                            {"0FF", 0, false, "0FF", ""},  // no suffix: not a number, cursor kept
                            {"1f", 0, false, "1f", ""},
                            {"+1", 0, false, "+1", ""},
                            {"", 0, false, "", ""},
                            {"19b", 0, false, "19b", "error: Digit not in base: 19b"},
                            {"%12", 0, false, "%12", "error: Digit not in base: %12"},
                            {"#12G4", 0, false, "#12G4", "error: Digit not in base: #12G4"},
                            {"8o", 0, false, "8o", "error: Digit not in base: 8o"},
                            {"0xFFh", 0, false, "0xFFh", "error: Digit not in base: 0xFFh"},
                            {"#", 0, false, "#", "error: Syntax error: #"},
                            {"$", 0, false, "$", "error: Syntax error: $"},
                            {"0x", 0, false, "0x", "error: Syntax error: 0x"},
                            {"%", 0, false, "%", "error: Syntax error: %"},
                            {"&x1", 0, false, "&x1", "error: Syntax error: &x1"},
                            {"&", 0, false, "&", "error: Syntax error: &"},
                        });
}

// Overflow is a report and not a refusal: the reader returns true with the value modulo 2^32, and
// the cursor moves past the number. 2147483648 is 2^31 and becomes INT32_MIN. 10000000000 -
// 2*4294967296 = 1410065408 is positive again, so looking at the sign of the final value would not
// detect it.
TEST_F(LiteralTest, NumbersBeyond31BitsReportOverflowAndWrap) {
  CheckAll(GetConstant, {
                            {"2147483647", INT32_MAX, true, "", ""},
                            {"#7FFFFFFF", INT32_MAX, true, "", ""},
                            {"2147483648", INT32_MIN, true, "", "error: Overflow"},
                            {"4294967295", -1, true, "", "error: Overflow"},
                            {"#80000000", INT32_MIN, true, "", "error: Overflow"},
                            {"0FFFFFFFFh", -1, true, "", "error: Overflow"},
                            {"%11111111111111111111111111111111", -1, true, "", "error: Overflow"},
                            // wrapped values that happen to look small are caught as well
                            {"10000000000", 1410065408, true, "", "error: Overflow"},
                            {"#123456789", 0x23456789, true, "", "error: Overflow"},
                        });
}

TEST_F(LiteralTest, AlternativeDialectNumbers) {
  // The reader consults this flag, so it is set before the table runs. With it, blanks inside a
  // plain number are dropped: "12 34h" is 1234h = 4660, where the default mode stops at 12 and
  // leaves " 34h".
  Options::IsKelvoCompatibilityMode = true;
  CheckAll(GetConstant, {
                            {"12 34h", 0x1234, true, "", ""},
                            {"1 2 3", 123, true, "", ""},
                            {"12 ,3", 12, true, ",3", ""},
                            {"0FFh\t", 255, true, "", ""},
                            {"12 or 3", 0, false, "12 or 3", "error: Digit not in base: 12 or 3"},
                            {"#12 34", 0x12, true, "", ""},  // words after the number are skipped
                            {"#12 34,5", 0x12, true, ",5", ""},
                            {"%1 0", 1, true, "", ""},
                            {"0b1 0", 2, true, "", ""},  // blanks belong to the token, as for decimals
                            {"0b 1", 0, false, "0b 1", "error: Digit not in base: 0b 1"},
                        });
}

// ---- character constants ----

TEST_F(LiteralTest, CharacterConstants) {
  // Characters are packed with the first one highest: 'AB' is 65*256 + 66 = 16706. Escapes are
  // decoded in both kinds of quotes, and an unknown one keeps its backslash as a character of its
  // own, so '\x' is 92*256 + 120. The "\x80" literal is split in the source because a following A
  // would be read as part of the hexadecimal escape.
  CheckAll(GetCharConst, {
                             {"'A'", 65, true, "", ""},
                             {"'AB'", 16706, true, "", ""},
                             {"\"ABCD\"", 1094861636, true, "", ""},
                             {"'A'+1", 65, true, "+1", ""},
                             {"\"a'b\"", 0x612762, true, "", ""},
                             {"'a\"b'", 0x612262, true, "", ""},
                             {"'\xE0'", -32, true, "", ""},  // codes from 128 count negative
                             {"'\x80"
                              "A'",
                              -128 * 256 + 65, true, "", ""},
                             {"'\\n'", 10, true, "", ""},
                             {"'\\0'", 0, true, "", ""},
                             {"'A\\0'", 65 * 256, true, "", ""},
                             {"'\\''", 39, true, "", ""},
                             {"'\\x'", 92 * 256 + 'x', true, "", "error: Unknown escape: x'"},
                             {"'ABCDE'", std::nullopt, true, "", "error: Overflow"},
                             {"''", 0, false, "''", ""},
                             {"'abc", 0, false, "'abc", ""},
                             {"'\\'", 0, false, "'\\'", ""},  // the escaped quote leaves it unclosed
                             {"'\\q", 0, false, "'\\q", ""},  // no escape report for a non-constant
                             {"'", 0, false, "'", ""},
                             {"x", 0, false, "x", ""},
                         });
}

TEST_F(LiteralTest, AlternativeDialectAcceptsAnEmptyConstant) {
  // The flag changes the answer for '' from a refusal with the cursor kept to the value 0 with the
  // cursor past the quotes. The 'A' row guards against the flag disturbing ordinary constants.
  Options::IsKelvoCompatibilityMode = true;
  CheckAll(GetCharConst, {
                             {"''", 0, true, "", ""},
                             {"\"\",1", 0, true, ",1", ""},
                             {"'A'", 65, true, "", ""},
                         });
}

// Escape letters work in either case. For an unknown escape only the backslash is consumed and
// returned, so "\q1" leaves "q1" and the q is read next as an ordinary character. A backslash at
// the end of the text must leave the cursor on the terminator.
TEST_F(LexerTest, EscapeSequences) {
  struct Case {
    const char* text;
    // A high code comes back as its unsigned value here, 0xE0 = 224, although the same character
    // inside a character constant counts as -32.
    aint value;
    const char* rest;
    const char* reports;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"\\\"", '"', "", ""},
           {"\\'", '\'', "", ""},
           {"\\?", '?', "", ""},
           {"\\\\", '\\', "", ""},
           {"\\a", 7, "", ""},
           {"\\A", 7, "", ""},
           {"\\b", 8, "", ""},
           {"\\B", 8, "", ""},
           {"\\d", 127, "", ""},
           {"\\D", 127, "", ""},
           {"\\e", 27, "", ""},
           {"\\E", 27, "", ""},
           {"\\f", 12, "", ""},
           {"\\F", 12, "", ""},
           {"\\n", 10, "", ""},
           {"\\N", 10, "", ""},
           {"\\r", 13, "", ""},
           {"\\R", 13, "", ""},
           {"\\t", 9, "", ""},
           {"\\T", 9, "", ""},
           {"\\v", 11, "", ""},
           {"\\V", 11, "", ""},
           {"\\0", 0, "", ""},
           {"\\012", 0, "12", ""},  // no octal: the digits after \0 are characters
           {"x", 'x', "", ""},
           {"\xE0", 0xE0, "", ""},
           {"\\q1", '\\', "q1", "error: Unknown escape: q1"},
           {"\\", '\\', "", "error: Unknown escape"},
       }) {
    SCOPED_TRACE(c.text);
    std::string s = c.text;
    char* p = s.data();
    // No row expects -1, so a value left unset cannot pass.
    aint value = -1;
    EXPECT_EQ(c.reports, Reports([&] { GetCharConstChar(p, value); }));
    EXPECT_EQ(c.value, value);
    EXPECT_STREQ(c.rest, p);
  }
}

// This reader decodes \' and nothing else: for "\n" it returns the backslash and leaves the n. It
// is the raw treatment that single-quoted strings get in byte lists.
TEST_F(LexerTest, SingleCharacterWithOnlyTheQuoteEscape) {
  struct Case {
    const char* text;
    aint value;
    const char* rest;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"\\'x", '\'', "x"},
           {"\\n", '\\', "n"},
           {"a", 'a', ""},
       }) {
    std::string s = c.text;
    char* p = s.data();
    aint value = -1;
    GetCharConstCharSingle(p, value);
    EXPECT_EQ(c.value, value) << c.text;
    EXPECT_STREQ(c.rest, p) << c.text;
  }
}

// ---- strings and file names ----

TEST_F(LexerTest, StringsAndFileNames) {
  struct Case {
    int form;  // 0 GetString, 1 GetFileName, 2 GetFileName with the search order
    const char* text;
    const char* result;
    const char* rest;
    // Checked for form 2 alone. Among those rows it is false for a name in angle brackets and true
    // for a name in quotes or without any.
    bool currentDirFirst;
    const char* reports;
  };
  for (const Case& c : std::initializer_list<Case>{
           {0, "  \"a b\" rest", "a b", " rest", true, ""},
           {0, "abc, def ", "abc, def ", "", true, ""},  // unquoted: the rest of the text
           {0, "", "", "", true, ""},
           {0, "\"a\\\"b\"", "a\\", "b\"", true, ""},  // no escapes
           {0, "\"abc", "abc", "", true, "error: No closing '\"'"},
           {1, " \"f.bin\",1", "f.bin", ",1", true, ""},
           {2, " <inc.asm> x", "inc.asm", " x", false, ""},
           {2, "\"inc.asm\"", "inc.asm", "", true, ""},
           {2, "inc.asm", "inc.asm", "", true, ""},
           {2, "", "", "", true, ""},
           {2, "<inc", "inc", "", false, "error: No closing '>'"},
           // file names in single quotes; other strings keep their quotes
           {1, " 'f.bin',1", "f.bin", ",1", true, ""},
           {1, "'a b'c", "a b", "c", true, ""},
           {1, "''", "", "", true, ""},
           {1, "'f.bin", "'f.bin", "", true, ""},  // no closing quote: the rest, as before
           {1, "\"it's\"", "it's", "", true, ""},
           {2, "'inc.asm' x", "inc.asm", " x", true, ""},
           {0, "'a',1", "'a',1", "", true, ""},
       }) {
    SCOPED_TRACE(c.text);
    std::string s = c.text;
    char* p = s.data();
    char* result = nullptr;
    // Set to the opposite of the expectation, so form 2 passes only if GetFileName stores the
    // flag.
    bool currentDirFirst = !c.currentDirFirst;
    EXPECT_EQ(c.reports, Reports([&] {
                // The two GetFileName calls are overloads; the one with a second argument returns
                // the search order through it. GetString treats single quotes as ordinary
                // characters, so "'a',1" comes back whole.
                result = c.form == 0 ? GetString(p) : c.form == 1 ? GetFileName(p) : GetFileName(p, currentDirFirst);
              }));
    // Even an empty name must be a real array and not null, since the comparisons and callers
    // treat the result as a string.
    ASSERT_NE(nullptr, result);
    EXPECT_STREQ(c.result, result);
    EXPECT_STREQ(c.rest, p);
    if (c.form == 2) {
      EXPECT_EQ(c.currentDirFirst, currentDirFirst);
    }
    // The readers hand over an array that the caller owns, so it is released here with delete[],
    // also when the string is empty.
    delete[] result;
  }
}

// ---- byte lists ----

struct BytesCase {
  const char* text;
  // Added to every byte, and the sum is cut to eight bits: 255 with an offset of 1 is stored as 0.
  int add;
  // When not 0, the last character of each string gets bit 7 set. Numbers and one-character
  // constants in single quotes are left alone.
  int dc;
  std::vector<int> bytes;
  // May be null where the position after an error is not pinned down; ErrorsEndTheList then skips
  // the comparison, while Check needs a real string.
  const char* rest;
  const char* reports;
};

class ByteListTest : public ScanTest {
 protected:
  void Check(const BytesCase& c) {
    SCOPED_TRACE(c.text);
    std::string s = c.text;
    char* p = s.data();
    // One element more than the largest list, because the end mark -1 goes after the last byte.
    int out[BYTELIST_MAX + 1];
    // The filler is neither a byte value nor -1, so an element that GetBytes did not write cannot
    // pass as data or as the end mark.
    std::fill(std::begin(out), std::end(out), 0x5A5A);
    int count = -1;
    EXPECT_EQ(c.reports, Reports([&] { count = GetBytes(p, out, c.add, c.dc); }));
    // Has to stop the test on a mismatch: count is used below as the end of a range and as an
    // index into out, and a wrong one would read outside the array.
    ASSERT_EQ((int)c.bytes.size(), count);
    EXPECT_EQ(c.bytes, std::vector<int>(out, out + count));
    // The list ends in -1. That cannot be confused with data, because a stored -1 is reduced to
    // 0xFF first.
    EXPECT_EQ(-1, out[count]);
    EXPECT_STREQ(c.rest, p);
  }
};

// A quoted item in single quotes with one character is an expression, so 'a'+1 stores 'b'; with
// two it is a string, and the list stops before "+1". Numbers keep their low eight bits: 300 gives
// 0x2C silently, whereas -200 gives 56 = 0x38 with a warning, as only values below -128 are
// reported.
TEST_F(ByteListTest, ItemForms) {
  for (const BytesCase& c : std::initializer_list<BytesCase>{
           {"\"ab\",'cd',1", 0, 0, {97, 98, 99, 100, 1}, "", ""},
           {"1,\"AB\",'CD',-1", 0, 0, {1, 0x41, 0x42, 0x43, 0x44, 0xFF}, "", ""},
           {" 1 , 2 ,3 ", 0, 0, {1, 2, 3}, "", ""},
           {"1 2", 0, 0, {1}, "2", ""},  // the list ends at an item without a comma
           {"\"A\\nB\"", 0, 0, {65, 10, 66}, "", ""},
           {"'a\\'b'", 0, 0, {'a', '\'', 'b'}, "", ""},  // raw but for \'
           {"'a\\nb'", 0, 0, {'a', '\\', 'n', 'b'}, "", ""},
           {"'a'", 0, 0, {'a'}, "", ""},  // one character: a constant
           {"'\\''", 0, 0, {'\''}, "", ""},
           {"'ab'+1", 0, 0, {'a', 'b'}, "+1", ""},
           {"'a'+1", 0, 0, {'b'}, "", ""},
           {"300", 0, 0, {0x2C}, "", ""},
           {"-128", 0, 0, {0x80}, "", ""},
           {"-200", 0, 0, {0x38}, "", "warning: Bytes lost"},
           {"\"\\q\"", 0, 0, {'\\', 'q'}, "", "error: Unknown escape: q\""},
           {"\"a\\0b\"", 0, 0, {'a', 0, 'b'}, "", ""},
           {"'a\\0'", 0, 0, {'a', '\\', '0'}, "", ""},  // single quotes stay raw
           {"'\\0'", 0, 0, {'\\', '0'}, "", ""},        // three characters: a raw string too
       })
    Check(c);
}

// The offset comes first and the mark is then set as a bit. "HAL" plus 1 becomes 49 42 4D. In the
// last row 0x41 + 0x80 = 0xC1 already has bit 7 set and stays so; adding 0x80 a second time would
// wrap round to 0x41.
TEST_F(ByteListTest, OffsetAndLastCharacterMark) {
  for (const BytesCase& c : std::initializer_list<BytesCase>{
           {"\"HAL\"", 1, 0, {0x49, 0x42, 0x4D}, "", ""},
           {"255, -1", 1, 0, {0, 0}, "", ""},
           {"\"ab\"", 0, 1, {97, 226}, "", ""},
           {"\"a\"", 0, 1, {0xE1}, "", ""},
           {"'ab'", 0, 1, {0x61, 0xE2}, "", ""},
           {"'a'", 0, 1, {0x61}, "", ""},  // a character constant is not marked
           {"\"ab\",1,\"cd\"", 0, 1, {0x61, 0xE2, 0x01, 0x63, 0xE4}, "", ""},
           {"\"A\"", 0x80, 1, {0xC1}, "", ""},  // the stored byte keeps its mark
       })
    Check(c);
}

// The bytes collected ahead of the bad item are kept, counted and closed with -1, so a caller gets
// a well-formed list even after an error. A trailing comma counts as an error because an item must
// follow it.
TEST_F(ByteListTest, ErrorsEndTheList) {
  for (const BytesCase& c : std::initializer_list<BytesCase>{
           {"", 0, 0, {}, "", "error: Expression expected"},
           {"  ", 0, 0, {}, "", "error: Expression expected"},
           {"1,", 0, 0, {1}, "", "error: Expression expected"},
           {"1, ", 0, 0, {1}, "", "error: Expression expected"},
           {"''", 0, 0, {}, nullptr, "error: Syntax error: ''"},
           {"\"\",1", 0, 0, {}, nullptr, "error: Syntax error: \"\",1"},
           {"1,\"ab", 0, 0, {1}, nullptr, "error: Syntax error: \"ab"},
           {"1,'ab", 0, 0, {1}, nullptr, "error: Syntax error: 'ab"},
           {"'", 0, 0, {}, nullptr, "error: Syntax error: '"},
           // the evaluator's own report comes first, then the list's
           {"1,,2", 0, 0, {1}, nullptr, "error: Syntax error: ,2\nerror: Syntax error: ,2"},
           {"1,(2", 0, 0, {1}, nullptr, "error: ')' expected\nerror: Syntax error: (2"},
       }) {
    SCOPED_TRACE(c.text);
    std::string s = c.text;
    char* p = s.data();
    int out[BYTELIST_MAX + 1];
    int count = -1;
    EXPECT_EQ(c.reports, Reports([&] { count = GetBytes(p, out, c.add, c.dc); }));
    ASSERT_EQ((int)c.bytes.size(), count);
    EXPECT_EQ(c.bytes, std::vector<int>(out, out + count));
    EXPECT_EQ(-1, out[count]);
    // Rows with a null rest leave the cursor unspecified after a syntax error; those that ran out
    // of text must stand on the terminator.
    if (c.rest) {
      EXPECT_STREQ(c.rest, p);
    }
  }
}

// The limit counts bytes, not items: after 127 numbers only the 'a' of "abc" still fits, and the
// whole string is named in the report. With 129 numbers the report names the one that does not
// fit, which is 128 since counting starts at 0.
TEST_F(ByteListTest, AtMost128Bytes) {
  struct Case {
    int numbers;       // items 0, 1, 2, ...
    const char* tail;  // appended after them
    const char* reports;
  };
  for (const Case& c : std::initializer_list<Case>{
           {128, "", ""},
           {129, "", "error: Too many arguments: 128"},
           {127, ",\"abc\"", "error: Too many arguments: \"abc\""},
       }) {
    std::string s;
    // Builds "0,1,2,..." with a comma in front of each number but the first, so every byte equals
    // its index and a shifted or lost one is visible.
    for (int i = 0; i < c.numbers; ++i) s += (i ? "," : "") + std::to_string(i);
    s += c.tail;
    SCOPED_TRACE(s);
    char* p = s.data();
    int out[BYTELIST_MAX + 1];
    int count = -1;
    EXPECT_EQ(c.reports, Reports([&] { count = GetBytes(p, out, 0, 0); }));
    ASSERT_EQ(BYTELIST_MAX, count);
    for (int i = 0; i < 127; ++i) EXPECT_EQ(i, out[i]);
    // The last place is the one that differs between the rows: with 128 or more numbers it holds
    // the number 127, with 127 numbers it holds the first character of the tail.
    EXPECT_EQ(c.numbers >= 128 ? 127 : 'a', out[127]);
    // Even a full or overfilled list must have its end mark, and it lands in the extra element of
    // out.
    EXPECT_EQ(-1, out[BYTELIST_MAX]);
  }
}

// After the list's own error, two further errors on the same line are raised by hand with
// different statuses, and neither may appear. One mistake thus gives one message.
TEST_F(ByteListTest, ListErrorsSilenceTheRestOfTheLine) {
  std::string s = "";
  char* p = s.data();
  int out[BYTELIST_MAX + 1];
  EXPECT_EQ("error: Expression expected", Reports([&] {
              GetBytes(p, out, 0, 0);
              Error("Syntax error", "later", EStatus::FromPass3OncePerLine);
              Error("Operand expected", "later", EStatus::FromPass3);
            }));
  // With pass set to 1 the same faulty list must report nothing at all.
  pass = 1;
  // The first call may have moved the cursor, so it is put back to the start of the text.
  p = s.data();
  EXPECT_EQ("", Reports([&] { GetBytes(p, out, 0, 0); }));
}

// ---- range checks ----

TEST_F(LexerTest, RangeChecks) {
  // The three width checks look at the lower limit: 300 passes check8, but -129 does not. check8o
  // guards both ends, -128 to 127, and raises an error where the others only warn.
  struct Case {
    int check;  // 8, 80 (offset), 16 or 24
    aint v;
    // Passed on to the width checks; check8o has no such argument. With false they give no warning
    // and also return true for a value that is too low, so the result is meaningful only together
    // with true.
    bool report;
    bool ok;
    const char* reports;
  };
  for (const Case& c : std::initializer_list<Case>{
           {8, -128, true, true, ""},
           {8, 255, true, true, ""},
           {8, 300, true, true, ""},  // above the width: the caller keeps the low bits
           {8, -129, true, false, "warning: Bytes lost"},
           {8, -129, false, true, ""},
           {80, 127, true, true, ""},
           {80, -128, true, true, ""},
           {80, 128, true, false, "error: Offset out of range"},
           {80, -129, true, false, "error: Offset out of range"},
           {16, -32768, true, true, ""},
           {16, 65535, true, true, ""},
           {16, 70000, true, true, ""},
           {16, -32769, true, false, "warning: Bytes lost"},
           {16, -32769, false, true, ""},
           {24, -8388608, true, true, ""},
           {24, 16777215, true, true, ""},
           {24, -8388609, true, false, "warning: Bytes lost"},
           {24, -8388609, false, true, ""},
       }) {
    SCOPED_TRACE(std::to_string(c.check) + ": " + std::to_string(c.v));
    bool ok = !c.ok;
    EXPECT_EQ(c.reports, Reports([&] {
                // The number 80 is just this table's selector for check8o, and anything other than
                // 8, 80 or 16 goes to check24.
                ok = c.check == 8    ? check8(c.v, c.report)
                     : c.check == 80 ? check8o(c.v)
                     : c.check == 16 ? check16(c.v, c.report)
                                     : check24(c.v, c.report);
              }));
    EXPECT_EQ(c.ok, ok);
  }
  // Lost bytes count among the warnings, never among the errors.
  const int errors = ErrorCount, warnings = WarningCount;
  // Each value lies below its limit of -128, -32768 or -8388608. The second argument is left to
  // its default, which must be the reporting one for the three warnings below to be counted.
  Reports([] {
    check8(-200);
    check16(-40000);
    check24(-9000000);
  });
  EXPECT_EQ(errors, ErrorCount);
  // One warning per call, with the error count unchanged, so lost bytes alone do not make a run
  // count as failed by its errors.
  EXPECT_EQ(warnings + 3, WarningCount);
  pass = 1;  // reported from pass 2 on
  EXPECT_EQ("", Reports([] { check8(-200); }));
  EXPECT_EQ("", Reports([] { check8o(200); }));
}

// ---- code page ----

TEST_F(LexerTest, Win2DosTable) {
  struct Range {
    int from, to, dest;  // Windows-1251 codes from..to go to dest onwards
  };
  // The ranges join without a gap from 0x80 to 0xFF, so all 128 entries are checked. The table
  // starts at code 128, hence the index code - 128: 0xE5 is entry 101 and must hold 0xA0 + 5 =
  // 0xA5.
  for (const Range& r : std::initializer_list<Range>{
           {0x80, 0xA7, 0xB0},
           {0xA8, 0xA8, 0xF0},
           {0xA9, 0xB0, 0xD8},
           {0xB1, 0xB7, 0xF2},
           {0xB8, 0xB8, 0xF1},
           {0xB9, 0xBE, 0xF9},
           {0xBF, 0xBF, 0x20},
           {0xC0, 0xDF, 0x80},
           {0xE0, 0xEF, 0xA0},
           {0xF0, 0xFF, 0xE0},
       })
    for (int code = r.from; code <= r.to; ++code)
      EXPECT_EQ(r.dest + code - r.from, win2dos[code - 128]) << std::hex << code;
}

}  // namespace
