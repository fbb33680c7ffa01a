// The alternative dialect's text rewrites: macro headers with the name in the
// label column, '@' outside quotations, and name@sym local labels.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "io/reader.h"
#include "modes/kelvo/rewrite.h"

namespace {

struct RewriteCase {
  const char* text;
  const char* expected;
};

// Runs one rewrite on a copy of the text in a buffer as large as the line
// buffer, as the line parser does.
std::string Rewrite(void (*rewrite)(char*), const char* text) {
  static char buffer[LINEMAX];
  strncpy(buffer, text, sizeof buffer - 1);
  buffer[sizeof buffer - 1] = 0;
  rewrite(buffer);
  return buffer;
}

class KelvoRewrite : public ::testing::Test {
 protected:
  void SetUp() override { insideKelvoStyleMacroDefinition = false; }
  void TearDown() override { insideKelvoStyleMacroDefinition = false; }
};

TEST_F(KelvoRewrite, HeaderWithTheNameInTheLabelColumnBecomesAMacroStatement) {
  const RewriteCase cases[] = {
      {"FILL: MACRO val,count", " macro FILL val,count"},
      {"FILL MACRO val,count", " macro FILL val,count"},
      {"f::\tMaCrO\t a , b ;c", " macro f a , b ;c"},
      {"m:MACRO x", " macro m x"},      // one character longer than the line it replaces
      {":macro e", " macro  e"},        // an empty label
      {"m: MACRO\xA0p", " macro m p"},  // codes from 128 separate like blanks
  };
  for (const RewriteCase& c : cases) {
    insideKelvoStyleMacroDefinition = false;
    EXPECT_EQ(Rewrite(ReformatKelvoStyleMacro, c.text), c.expected) << c.text;
    EXPECT_TRUE(insideKelvoStyleMacroDefinition) << c.text;
  }
}

TEST_F(KelvoRewrite, OtherLinesAreNoHeaders) {
  const char* const lines[] = {
      "",
      " FILL MACRO a",  // a blank in the first column
      "\xA0"
      "FILL MACRO a",    // so is a code from 128
      "NOPS: MACRO",     // no parameters
      "NOPS: MACRO \t",  // only blanks after the word
      "m:",
      "m: MACROS a",
      "m: MACR a",
      "m: nop",
      "m: ld a,1 ; MACRO x",
      "a:b MACRO x",               // the word after the label is b
      ";fill macro fills memory",  // comments in the first column
      "//x MACRO y",
      "/*x MACRO y",
  };
  for (const char* text : lines) {
    EXPECT_EQ(Rewrite(ReformatKelvoStyleMacro, text), text) << text;
    EXPECT_FALSE(insideKelvoStyleMacroDefinition) << text;
  }
}

TEST_F(KelvoRewrite, HeaderOfTheLongestLineStillFitsTheLineBuffer) {
  std::string text = "m:MACRO " + std::string(LINEMAX - 10, 'p');  // 2046 characters
  EXPECT_EQ(Rewrite(ReformatKelvoStyleMacro, text.c_str()), " macro m " + std::string(LINEMAX - 10, 'p'));
  EXPECT_TRUE(insideKelvoStyleMacroDefinition);
}

TEST_F(KelvoRewrite, AtSignsOutsideQuotationsBecomeUnderscores) {
  const RewriteCase cases[] = {
      {"ld a,@x", "ld a,_x"},           {"@a @@b", "_a __b"},
      {"db \"@x\",@y", "db \"@x\",_y"}, {"db '@',@x", "db '@',_x"},
      {"db \"'@\",@x", "db \"'@\",_x"},  // a single quote inside a double quotation
      {"db '\"@',@x", "db '\"@',_x"},    // and the other way round
      {"ex af,af' @x", "ex af,af' @x"},  // AF' opens a quotation like any single quote
      {"db \"@x", "db \"@x"},
  };
  for (const RewriteCase& c : cases) EXPECT_EQ(Rewrite(ReplaceAtToUnderscore, c.text), c.expected) << c.text;
}

TEST_F(KelvoRewrite, NameAtSymBecomesALocalLabel) {
  const RewriteCase cases[] = {
      {"loop@sym", ".loopSym"},
      {" jr nz,loop@SYM", " jr nz,.loopSYM"},  // y and m keep their case
      {"db 'q@sYm'", "db '.qSYm'"},
      {"a.b#?!_1@sym", ".a.b#?!_1Sym"},    // every identifier character is part of the name
      {"(@sym),x@sym", "(@sym),.xSym"},    // no name in front: left alone, the scan goes on
      {"@sym loop@sym", "@sym loop@sym"},  // '@' first in the text stops the whole scan
      {" @sym loop@sym", " @sym .loopSym"},
      {"x@sy x@syn x@", "x@sy x@syn x@"},
      {"a@syma@sym", "..aSymaSym"},  // the second name reaches back over the first
  };
  for (const RewriteCase& c : cases) EXPECT_EQ(Rewrite(ConvertKelvoStyleLocalLabels, c.text), c.expected) << c.text;
}

}  // namespace
