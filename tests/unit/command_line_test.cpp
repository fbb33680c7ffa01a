// The whole command line: options wherever they stand, file names, "--", the
// default listing name, and the values of the options added for build
// scripts.
#include "driver/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/console.h"
#include "driver/driver.h"
#include "driver/options.h"
#include "hw/cpu/cpu.h"
#include "hw/cpu/syntax.h"

namespace {

struct Read {
  int status;
  std::vector<std::string> files;
  std::string error;     // what was written to standard error
  std::string warnings;  // what ReportOptionWarnings wrote then
};

// The settings that the tests below change, as a process starts with them.
void ResetSettings() {
  using namespace Options;
  IsHelp = HideLogo = IsVersion = IsDefaultListing = false;
  ListingFName.clear();
  DefaultCpu = 0;
  Messages = MsgLevel::All;
  hw::cpu::syntax::CommandLine = hw::cpu::syntax::Letters();
  SourceFNamesCount = 0;
}

class CommandLine : public testing::Test {
 protected:
  void TearDown() override { ResetSettings(); }
};

// Runs ReadCommandLine on the arguments after a program name, from the
// settings a process starts with.
Read ReadArgs(std::vector<const char*> args) {
  ResetSettings();
  args.insert(args.begin(), "zelmar");
  args.push_back(nullptr);
  testing::internal::CaptureStderr();
  int status = ReadCommandLine((int)args.size() - 1, args.data());
  std::string error = testing::internal::GetCapturedStderr();
  pass = 0;  // before the first pass, as in the program
  testing::internal::CaptureStderr();
  ReportOptionWarnings();
  std::string warnings = testing::internal::GetCapturedStderr();
  return {status, std::vector<std::string>(SourceFNames, SourceFNames + SourceFNamesCount), error, warnings};
}

using Files = std::vector<std::string>;

TEST_F(CommandLine, OptionsWhereverTheyStand) {
  struct {
    std::vector<const char*> args;
    Files files;
    bool* flag;  // set by an option among the arguments, or null
  } cases[] = {
      {{"a.asm", "--nologo", "b.asm"}, {"a.asm", "b.asm"}, &Options::HideLogo},
      {{"a.asm", "-help"}, {"a.asm"}, &Options::IsHelp},  // one dash is enough
      {{"a.asm", "--help=1"}, {"a.asm"}, &Options::IsHelp},
      {{"a.asm", "-x.asm"}, {"a.asm", "-x.asm"}, nullptr},  // names no option
      {{"a.asm", "--frob"}, {"a.asm", "--frob"}, nullptr},  // names no option
      {{"a.asm", "-Iinc"}, {"a.asm", "-Iinc"}, nullptr},    // the -I form is no option name
      {{"a.asm", "--HELP"}, {"a.asm", "--HELP"}, nullptr},  // names are compared exactly
      {{"a.asm", "-"}, {"a.asm", "-"}, nullptr},
      {{"--", "-x.asm", "--help"}, {"-x.asm", "--help"}, nullptr},
      {{"--nologo", "--", "--"}, {"--"}, &Options::HideLogo},  // only the first "--" ends the options
      {{"a.asm", "--", "--nologo"}, {"a.asm", "--nologo"}, nullptr},
      {{"--nologo"}, {}, &Options::HideLogo},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    Read r = ReadArgs(c.args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.files, c.files);
    if (c.flag) {
      EXPECT_TRUE(*c.flag);
    }
  }
}

TEST_F(CommandLine, RefusedArgumentsWherever) {
  struct {
    std::vector<const char*> args;
    int status;
    const char* error;
  } cases[] = {
      {{"-x.asm"}, -3, "Unrecognized option: x.asm\n"},  // before the first file name
      {{"a.asm", "--lst="}, -3, "No parameters found in --lst=\n"},
      {{"a.asm", "--inc"}, -3, "No parameters found in --inc\n"},
      {{"a.asm", "--msg=loud"}, -3, "Invalid value in --msg=loud\n"},
      {{"a.asm", "--default-cpu=z80"}, -3, "Invalid value in --default-cpu=z80\n"},
      {{"a.asm", "--nologo", "--msg", "b.asm"}, -3, "No parameters found in --msg\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    Read r = ReadArgs(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.error, c.error);
  }
  std::vector<const char*> many(MAX_SOURCE_FILES + 1, "a.asm");
  Read r = ReadArgs(many);
  EXPECT_EQ(r.status, -2);
  EXPECT_EQ(r.error, "Too many source files (at most 128)\n");
}

TEST_F(CommandLine, ListingWithoutAName) {
  struct {
    std::vector<const char*> args;
    const char* listing;
  } cases[] = {
      {{"--lst", "src/prog.asm", "b.asm"}, "src/prog.lst"},  // the first source names it
      {{"prog.asm", "--lst"}, "prog.lst"},
      {{"--lst=x.lst", "prog.asm", "--lst"}, "prog.lst"},  // the last one wins
      {{"--lst", "prog.asm", "--lst=x.lst"}, "x.lst"},
      {{"--lst"}, ""},  // no source: nothing to name it after
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.listing);
    EXPECT_EQ(ReadArgs(c.args).status, 0);
    EXPECT_EQ(Options::ListingFName, c.listing);
  }
}

TEST_F(CommandLine, DefaultListingName) {
  struct {
    const char* source;
    const char* listing;
  } cases[] = {
      {"main.asm", "main.lst"},     {"src/main.asm", "src/main.lst"}, {"main", "main.lst"},
      {"main.", "main.lst"},        {"a.b.asm", "a.b.lst"},           {"dir.v2/main", "dir.v2/main.lst"},
      {".hidden", ".hidden.lst"},   {"src/.z80", "src/.z80.lst"},     {"../x.asm", "../x.lst"},
      {"prog.lst", "prog.lst.lst"},  // never the source itself
  };
  for (const auto& c : cases) EXPECT_EQ(DefaultListingName(c.source), c.listing) << c.source;
}

TEST_F(CommandLine, ValuesOfTheBuildScriptOptions) {
  ReadArgs({"--msg=war", "a.asm"});
  EXPECT_EQ(Options::Messages, MsgLevel::Warnings);
  ReadArgs({"--msg=none", "a.asm", "--msg=err"});
  EXPECT_EQ(Options::Messages, MsgLevel::Errors);
  ReadArgs({"--nofakes"});
  EXPECT_EQ(Options::DefaultCpu, (int)hw::cpu::ID::Z80_STRICT);
  ReadArgs({"--nofakes", "--default-cpu=Z80"});
  EXPECT_EQ(Options::DefaultCpu, (int)hw::cpu::ID::Z80);
  ReadArgs({"a.asm", "--syntax=xa"});
  EXPECT_TRUE(hw::cpu::syntax::CommandLine.doubleCommaSets);
  ReadArgs({"--syntax=b"});
  EXPECT_FALSE(hw::cpu::syntax::CommandLine.doubleCommaSets);
  Read r = ReadArgs({"--version", "a.asm"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(Options::IsVersion);
  EXPECT_EQ(r.files, Files{"a.asm"});
}

TEST_F(CommandLine, WarningsLeftByTheOptions) {
  struct {
    std::vector<const char*> args;
    const char* warnings;  // in the order of the options, without a place
  } cases[] = {
      {{"--sld", "a.asm"}, "warning: Source-level debug file not written: --sld\n"},
      {{"a.asm", "--sld=a.sld", "--sld"}, "warning: Source-level debug file not written: --sld\n"},  // once
      {{"--syntax=abz"}, "warning: Syntax option 'b' is not supported\nwarning: Syntax option 'z' is not supported\n"},
      {{"--syntax=A", "--sld"},
       "warning: Syntax option 'A' is not supported\nwarning: Source-level debug file not written: --sld\n"},
      {{"--syntax=a", "--lst", "a.asm"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front());
    Read r = ReadArgs(c.args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.warnings, c.warnings);
  }
}

}  // namespace
