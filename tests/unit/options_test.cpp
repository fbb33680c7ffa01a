// Command-line options, the file search and the defines that show the
// options to sources.
#include "driver/options.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "tables/defines.h"

namespace {

void ResetOptions() {
  using namespace Options;
  IsHelp = HideLogo = AddLabelListing = IsShowFullPath = IsReversePOP = IsPseudoOpBOF = false;
  IsTarvexCompatibilityMode = IsKelvoCompatibilityMode = IsSafeMode = false;
  LuaMemoryMiB = 1024;
  ConvertEncoding = 1;
  DefaultCpu = 0;
  ListingFName.clear(), SymbolListFName.clear(), ExportFName.clear(), RAWFName.clear();
  IncludeDirsList.assign(1, ".");
}

struct Parsed {
  bool ok;
  int next;           // index of the first argument that is no option
  std::string error;  // what was written to standard error
};

// Runs GetOptions on the arguments after a program name.
Parsed ParseArgs(std::vector<const char*> args) {
  ResetOptions();
  args.insert(args.begin(), "zelmar");
  args.push_back(nullptr);
  int i = 1;
  testing::internal::CaptureStderr();
  bool ok = Options::GetOptions(args.data(), i);
  return {ok, i, testing::internal::GetCapturedStderr()};
}

TEST(Options, RefusedOptionsAndTheirMessages) {
  struct {
    std::vector<const char*> args;
    const char* message;
  } cases[] = {
      {{"--lst="}, "No parameters found in --lst=\n"},  // --lst alone names the listing after the source
      {{"--sld="}, "No parameters found in --sld=\n"},
      {{"--msg"}, "No parameters found in --msg\n"},
      {{"--msg=ALL"}, "Invalid value in --msg=ALL\n"},
      {{"--syntax"}, "No parameters found in --syntax\n"},
      {{"-sym"}, "No parameters found in -sym\n"},
      {{"--exp"}, "No parameters found in --exp\n"},
      {{"--raw="}, "No parameters found in --raw=\n"},
      {{"--inc"}, "No parameters found in --inc\n"},
      {{"--default-cpu"}, "No parameters found in --default-cpu\n"},
      {{"--default-cpu=z80"}, "Invalid value in --default-cpu=z80\n"},
      {{"-default-cpu=Z80-strict"}, "Invalid value in -default-cpu=Z80-strict\n"},
      {{"--lua-memory"}, "No parameters found in --lua-memory\n"},
      {{"--lua-memory=0"}, "Invalid value in --lua-memory=0\n"},
      {{"--lua-memory=1048577"}, "Invalid value in --lua-memory=1048577\n"},  // over 1 TiB
      {{"--lua-memory=99999999999"}, "Invalid value in --lua-memory=99999999999\n"},
      {{"--lua-memory=16M"}, "Invalid value in --lua-memory=16M\n"},
      {{"--lua-memory=-1"}, "Invalid value in --lua-memory=-1\n"},
      {{"-I"}, "Unrecognized option: I\n"},
      {{"--i"}, "Unrecognized option: i\n"},
      {{"--frob=1"}, "Unrecognized option: frob=1\n"},
      {{"--HELP"}, "Unrecognized option: HELP\n"},
      {{"---help"}, "Unrecognized option: -help\n"},
      {{"-"}, "Unrecognized option: \n"},
      {{"--nologo", "--bad", "--help"}, "Unrecognized option: bad\n"},  // stops at the first
  };
  for (const auto& c : cases) {
    Parsed p = ParseArgs(c.args);
    EXPECT_FALSE(p.ok) << c.args[0];
    EXPECT_EQ(p.error, c.message) << c.args[0];
  }
}

TEST(Options, FlagsWithOneOrTwoDashes) {
  struct {
    const char* arg;
    bool* flag;
  } cases[] = {
      {"--help", &Options::IsHelp},
      {"-help", &Options::IsHelp},
      {"--help=1", &Options::IsHelp},
      {"--lstlab", &Options::AddLabelListing},
      {"--fullpath", &Options::IsShowFullPath},
      {"--reversepop", &Options::IsReversePOP},
      {"-nologo", &Options::HideLogo},
      {"--dirbol", &Options::IsPseudoOpBOF},
      {"--tarvex-mode", &Options::IsTarvexCompatibilityMode},
      {"-kelvo-mode", &Options::IsKelvoCompatibilityMode},
      {"--safe", &Options::IsSafeMode},
  };
  for (const auto& c : cases) {
    Parsed p = ParseArgs({c.arg});
    EXPECT_TRUE(p.ok && p.error.empty()) << c.arg;
    EXPECT_TRUE(*c.flag) << c.arg;
  }
  EXPECT_TRUE(ParseArgs({"--dos866"}).ok);
  EXPECT_EQ(Options::ConvertEncoding, 0);
}

TEST(Options, ValuesAndTheLastOneWins) {
  Parsed p = ParseArgs({"--sym=a.sym", "-lst=a.lst", "--exp=e=1", "--raw=r.bin", "--lst=b.lst"});
  EXPECT_TRUE(p.ok);
  EXPECT_EQ(Options::SymbolListFName, "a.sym");
  EXPECT_EQ(Options::ListingFName, "b.lst");
  EXPECT_EQ(Options::ExportFName, "e=1");  // the value is everything after the first "="
  EXPECT_EQ(Options::RAWFName, "r.bin");
}

// The limit as the program starts, read before any test can set it: the
// variable is initialised as a constant, ahead of this dynamic initialiser,
// and ResetOptions writes 1024 itself, so a test that ran before in the same
// process would otherwise hide another default.
const unsigned StartupLuaMemoryMiB = Options::LuaMemoryMiB;

TEST(Options, ScriptMemoryLimitInMiB) {
  EXPECT_EQ(StartupLuaMemoryMiB, 1024u);  // 1 GiB unless the command line says otherwise
  struct {
    const char* arg;
    unsigned mib;
  } cases[] = {{"--lua-memory=16", 16}, {"-lua-memory=1", 1}, {"--lua-memory=0064", 64}, {"--lua-memory=1048576", 1048576}};
  for (const auto& c : cases) {
    Parsed p = ParseArgs({c.arg});
    EXPECT_TRUE(p.ok && p.error.empty()) << c.arg;
    EXPECT_EQ(Options::LuaMemoryMiB, c.mib) << c.arg;
  }
}

TEST(Options, DefaultCpuByExactName) {
  EXPECT_TRUE(ParseArgs({"--default-cpu=Z80-STRICT"}).ok);
  EXPECT_EQ(Options::DefaultCpu, 1);
  EXPECT_TRUE(ParseArgs({"--default-cpu=Z80-STRICT", "-default-cpu=Z80"}).ok);
  EXPECT_EQ(Options::DefaultCpu, 0);
}

TEST(Options, IncludeDirectories) {
  using Dirs = std::list<std::string>;
  struct {
    std::vector<const char*> args;
    Dirs dirs;
  } cases[] = {
      {{"-Isrc"}, {".", "src"}},
      {{"--Isrc"}, {".", "src"}},
      {{"-isrc"}, {".", "src"}},
      {{"--inc=src"}, {".", "src"}},
      {{"-inc=src"}, {".", "src"}},
      {{"-Ia=b"}, {".", "a=b"}},             // everything after the letter
      {{"--include=x"}, {".", "nclude=x"}},  // no such option: the i form
      {{"--inc=a", "--inc=b", "-Ia"}, {".", "a", "b", "a"}},
  };
  for (const auto& c : cases) {
    Parsed p = ParseArgs(c.args);
    EXPECT_TRUE(p.ok && p.error.empty()) << c.args[0];
    EXPECT_EQ(Options::IncludeDirsList, c.dirs) << c.args[0];
  }
}

TEST(Options, ReadingStopsAtTheFirstFileName) {
  Parsed p = ParseArgs({"--nologo", "main.asm", "--help"});
  EXPECT_TRUE(p.ok);
  EXPECT_EQ(p.next, 2);
  EXPECT_TRUE(Options::HideLogo);
  EXPECT_FALSE(Options::IsHelp);
  EXPECT_EQ(ParseArgs({}).next, 1);
  p = ParseArgs({"--nologo", "--", "--help"});  // "--" is left to the caller, which ends the options there
  EXPECT_TRUE(p.ok && p.error.empty());
  EXPECT_EQ(p.next, 2);
  EXPECT_FALSE(Options::IsHelp);
}

TEST(Options, PredefinedDefinesShowTheDialects) {
  struct {
    bool tarvex, kelvo;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    ResetOptions();
    Options::IsTarvexCompatibilityMode = c.tarvex;
    Options::IsKelvoCompatibilityMode = c.kelvo;
    DefineTable.Init();  // only what InitPass itself defines is looked at
    InitPass(2);
    EXPECT_STREQ(DefineTable.Get("_DRAVIK"), "1");
    EXPECT_EQ(DefineTable.Get("_TARVEX") != nullptr, c.tarvex);
    EXPECT_EQ(DefineTable.Get("_KELVO") != nullptr, c.kelvo);
    if (c.tarvex) {
      EXPECT_STREQ(DefineTable.Get("_TARVEX"), "1");
    }
    if (c.kelvo) {
      EXPECT_STREQ(DefineTable.Get("_KELVO"), "1");
    }
    EXPECT_STREQ(DefineTable.Get("_ZELMAR"), "1");
    EXPECT_STREQ(DefineTable.Get("_VERSION"), "1.8");
    EXPECT_STREQ(DefineTable.Get("_PASS"), "2");
    EXPECT_STREQ(DefineTable.Get("_RELEASE"), "5");
  }
}

// A scratch directory that the test works in; removed afterwards.
class FileSearch : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zelmar-path-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    root = pattern;
    ASSERT_TRUE(getcwd(savedCwd, sizeof savedCwd));
    ASSERT_EQ(chdir(root.c_str()), 0);
    ResetOptions();
    Options::IncludeDirsList = {".", "a", "b"};
    for (const char* dir : {"cur", "a", "b"}) mkdir((root + "/" + dir).c_str(), 0755);
    for (const char* file : {"f", "cur/f", "a/f", "b/f", "cur/onlycur", "b/onlyb"}) Touch(file);
    CurrentDirectory = root + "/cur";
  }
  void TearDown() override {
    ASSERT_EQ(chdir(savedCwd), 0);
    std::string command = "rm -rf '" + root + "'";
    ASSERT_EQ(system(command.c_str()), 0);
  }
  void Touch(const std::string& relative) {
    FILE* f = fopen((root + "/" + relative).c_str(), "w");
    ASSERT_TRUE(f) << relative;
    fclose(f);
  }
  // GetPath's result relative to the scratch directory ("" when not found).
  std::string Found(const char* name, bool currentDirFirst) {
    char* filePart = nullptr;
    char* path = GetPath(name, &filePart, currentDirFirst);
    std::string result = path;
    if (*path) {
      const char* slash = strrchr(path, '/');
      EXPECT_EQ(filePart, slash + 1) << name;
    }
    delete[] path;
    if (result.compare(0, root.size() + 1, root + "/") == 0) return result.substr(root.size() + 1);
    return result.empty() ? result : "outside:" + result;
  }
  std::string root;
  char savedCwd[4096];
};

TEST_F(FileSearch, OrderOfTheDirectories) {
  struct {
    const char* name;
    bool currentDirFirst, tarvex;
    const char* found;
  } cases[] = {
      {"f", true, false, "cur/f"},               // the including file's directory first
      {"f", false, false, "f"},                  // "." first, then the include dirs
      {"<f", false, false, "f"},                 // the angle bracket is not part of the name
      {"f", false, true, "cur/f"},               // extended dialect: its directory first
      {"onlyb", true, false, "b/onlyb"},         // include dirs in order
      {"onlycur", false, false, "cur/onlycur"},  // its directory last
      {"../a/f", true, false, "a/f"},            // "." and ".." steps are resolved
      {"none", true, false, ""},                 // found nowhere: empty path
      {"cur", true, true, ""},                   // directories are not files
  };
  for (const auto& c : cases) {
    Options::IsTarvexCompatibilityMode = c.tarvex;
    EXPECT_EQ(Found(c.name, c.currentDirFirst), c.found) << c.name;
  }
  std::string absolute = root + "/b/f";
  EXPECT_EQ(Found(absolute.c_str(), false), "b/f");
  char* path = GetPath("a/f", false);  // the form without the file part
  EXPECT_EQ(std::string(path), root + "/a/f");
  delete[] path;
}

// A name with '\\' that is found nowhere as written is searched again, in
// the same order, with '/' in its place.
TEST_F(FileSearch, BackslashesAreTriedAsSlashes) {
  mkdir((root + "/cur/lit").c_str(), 0755);
  Touch("cur/lit/f");
  Touch("cur/lit\\f");  // a file with a backslash in its name
  struct {
    const char* name;
    bool currentDirFirst;
    const char* found;
  } cases[] = {
      {"a\\f", true, "a/f"},  // as written nowhere: then as a/f
      {"..\\b\\onlyb", true, "b/onlyb"},
      {"<b\\onlyb", false, "b/onlyb"},
      {"lit\\f", true, "cur/lit\\f"},  // a file of that very name comes first
      {"none\\f", true, ""},
      {"a/f", true, "a/f"},
  };
  for (const auto& c : cases) EXPECT_EQ(Found(c.name, c.currentDirFirst), c.found) << c.name;
  std::string absolute = root + "/b/f";
  for (char& ch : absolute)
    if (ch == '/') ch = '\\';
  EXPECT_EQ(Found(absolute.c_str(), false), "b/f");
}

TEST_F(FileSearch, FullPathsHoldAtMostTwoHundredFiftyNineCharacters) {
  std::string dir(200 - root.size(), 'd');
  mkdir((root + "/" + dir).c_str(), 0755);
  CurrentDirectory = root + "/" + dir;
  size_t fits = 259 - CurrentDirectory.size() - 1;  // name length giving 259 in all
  std::string name259(fits, 'x'), name260(fits + 1, 'y');
  Touch(dir + "/" + name259);
  Touch(dir + "/" + name260);
  EXPECT_EQ(Found(name259.c_str(), true), dir + "/" + name259);
  EXPECT_EQ(Found(name260.c_str(), true), "");
}

TEST_F(FileSearch, FileExists) {
  EXPECT_TRUE(FileExists((root + "/a/f").c_str()));
  EXPECT_TRUE(FileExists("cur/f"));
  EXPECT_FALSE(FileExists("cur/none"));
  EXPECT_FALSE(FileExists("cur"));
  EXPECT_FALSE(FileExists(""));
}

}  // namespace
