// Macro headers with the macro's name in the label column: which substituted
// lines are rewritten into the MACRO statement, and which keep their meaning.
#include "parser/label_macro.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "driver/options.h"
#include "parser/substitution.h"
#include "tables/macros.h"

namespace {

class LabelMacro : public ::testing::Test {
 protected:
  void SetUp() override {
    Options::IsKelvoCompatibilityMode = false;
    MacroTable.Init();
  }
  void TearDown() override { Options::IsKelvoCompatibilityMode = false; }
  // The text after the rewrite, in a buffer as large as the substitution
  // buffers the line parser hands over; "=" when it was left alone.
  static std::string Rewrite(const char* text) {
    static char buffer[SUBST_BUFLEN];
    snprintf(buffer, sizeof buffer, "%s", text);
    char* columnEnd = buffer;
    while ((unsigned char)*columnEnd > ' ' && *columnEnd != ':' && *columnEnd != '=') ++columnEnd;
    const bool rewritten = RewriteLabelColumnMacro(buffer, columnEnd);
    EXPECT_EQ(rewritten, strcmp(buffer, text) != 0) << text;
    return rewritten ? std::string(buffer) : std::string("=");
  }
};

TEST_F(LabelMacro, HeadersBecomeMacroStatements) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"pair: MACRO a,b", "MACRO pair a,b"},
      {"pair MACRO a, b", "MACRO pair a, b"},
      {"p:macro x", "macro p x"},
      {"p\tmacro\tx", "macro p\tx"},
      {"none macro", "macro none"},  // no parameters
      {"none: MACRO  ", "MACRO none  "},
      {"d: .macro q,", ".macro d q,"},  // the dotted spellings, one trailing comma
      {"d .MACRO", ".MACRO d"},
      {"_x.y?1 MACRO a@b,c", "MACRO _x.y?1 a@b,c"},
  };
  for (const auto& c : cases) EXPECT_EQ(Rewrite(c.text), c.expected) << c.text;
}

TEST_F(LabelMacro, OtherLinesKeepTheirMeaning) {
  for (const char* text : {
           "lbl MACRO m x",   // a label before a header written the usual way
           "lbl MACRO m, 1",  // no parameter list
           "lbl MACRO m,,n",
           "1 MACRO a",     // a numbered label is no macro name
           ".loc MACRO a",  // nor is a local label
           "@g MACRO a",
           "a-b MACRO a",
           "x = MACRO",
           "x:: MACRO a",
           "x MACROS a",
           "x Macro a",  // not a spelling of the directive
           "x macro,a",
           "x ..macro a",
           "x: EQU 1",
           "x: nop",
           " MACRO m a",
           "x",
           "",
       })
    EXPECT_EQ(Rewrite(text), "=") << text;
}

// The alternative dialect rewrites its own headers before substitution, and
// keeps a header without parameters a label followed by a nameless MACRO.
TEST_F(LabelMacro, NotInTheAlternativeDialect) {
  Options::IsKelvoCompatibilityMode = true;
  EXPECT_EQ(Rewrite("NOPS: MACRO"), "=");
  EXPECT_EQ(Rewrite("pair MACRO a,b"), "=");
}

}  // namespace
