// The allowed folders of --safe and the resolution of the paths checked
// against them: ".." steps, links to folders and files, links that point at
// nothing (opening them for writing creates their target), link loops.
#include "driver/safe_mode.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "driver/driver.h"
#include "driver/options.h"

namespace {

// A tree in a fresh temporary folder, the working directory inside src/:
//   src/main.asm  src/sub/  srcfoo/  lib/  outside/secret
//   src/link_in -> sub             src/link_out -> ../outside
//   src/file_link -> ../outside/secret
//   src/dangling_in -> sub/new.bin src/dangling_out -> ../outside/new.bin
//   src/loop_a -> loop_b -> loop_a
// The allowed folders are src (first source file) and lib (-I).
class SafeModeTree : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zelmar-safe-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    char real[PATH_MAX];
    ASSERT_NE(realpath(pattern, real), nullptr);
    root = real;
    for (const char* dir : {"src", "src/sub", "srcfoo", "lib", "outside"}) ASSERT_EQ(mkdir(At(dir).c_str(), 0755), 0);
    for (const char* file : {"src/main.asm", "outside/secret", "lib/lib.asm"}) Touch(At(file));
    const char* links[][2] = {{"sub", "src/link_in"},
                              {"../outside", "src/link_out"},
                              {"../outside/secret", "src/file_link"},
                              {"sub/new.bin", "src/dangling_in"},
                              {"../outside/new.bin", "src/dangling_out"},
                              {"loop_b", "src/loop_a"},
                              {"loop_a", "src/loop_b"}};
    for (const auto& link : links) ASSERT_EQ(symlink(link[0], At(link[1]).c_str()), 0);
    ASSERT_NE(getcwd(savedCwd, sizeof savedCwd), nullptr);
    ASSERT_EQ(chdir(At("src").c_str()), 0);

    Options::IsSafeMode = true;
    Options::ListingFName.clear(), Options::RAWFName.clear(), Options::ExportFName.clear();
    Options::SymbolListFName.clear();
    Options::IncludeDirsList = {".", At("lib")};
    CurrentDirectory = At("src");
    snprintf(SourceFNames[0], sizeof SourceFNames[0], "main.asm");
    SourceFNamesCount = 1;
    StartSafeMode();
  }

  void TearDown() override {
    EXPECT_EQ(chdir(savedCwd), 0);
    Options::IsSafeMode = false;
    Options::IncludeDirsList.assign(1, ".");
    SourceFNamesCount = 0;
    StartSafeMode();
    std::string command = "rm -rf '" + root + "'";
    EXPECT_EQ(system(command.c_str()), 0);
  }

  std::string At(const char* relative) const { return root + "/" + relative; }

  static void Touch(const std::string& path) {
    FILE* f = fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fclose(f);
  }

  std::string root;
  char savedCwd[PATH_MAX];
};

TEST_F(SafeModeTree, PathsInsideAndOutsideTheAllowedFolders) {
  struct {
    std::string path;
    bool allowed;
  } cases[] = {
      {"main.asm", true},
      {"new.bin", true},          // not created yet
      {"sub/x/y/new.bin", true},  // below folders not created yet
      {"../src/main.asm", true},
      {"../outside/secret", false},
      {"sub/../../outside/secret", false},
      {"link_in/new.bin", true},              // a link to a folder inside
      {"link_out/secret", false},             // a link to a folder outside
      {"link_out/../outside/secret", false},  // ".." after a link leaves the link's target
      {"link_out/../src/main.asm", true},
      {"file_link", false},     // a link to a file outside
      {"dangling_in", true},    // writing it creates src/sub/new.bin
      {"dangling_out", false},  // writing it creates outside/new.bin
      {"loop_a", true},         // a loop opens nothing; the check ends
      {"/etc/passwd", false},
      {"/", false},
      {root, false},  // the folder above the allowed ones
      {root + "/src", true},
      {root + "/srcfoo/x.asm", false},  // a name that only begins like an allowed folder
      {root + "/lib/lib.asm", true},    // an include folder of the command line
      {root + "/lib/../outside/secret", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPathAllowed(c.path.c_str()), c.allowed) << c.path;
}

TEST_F(SafeModeTree, ResolvedPathsFollowLinksBeforeDotDot) {
  struct {
    const char* path;
    const char* real;  // below the tree's root
  } cases[] = {
      {"link_out/../outside/secret", "/outside/secret"},
      {"link_in/new.bin", "/src/sub/new.bin"},
      {"dangling_out", "/outside/new.bin"},
      {"sub/x/../y/./z.bin", "/src/sub/y/z.bin"},
      {"./main.asm", "/src/main.asm"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolvedPath(c.path), root + c.real) << c.path;
}

TEST_F(SafeModeTree, WorkingDirectoryIsNoAllowedFolderOfItself) {
  // The source file lies in lib/ and no include folder is given: src/, the
  // working directory, is outside.
  Options::IncludeDirsList.assign(1, ".");
  snprintf(SourceFNames[0], sizeof SourceFNames[0], "%s", At("lib/lib.asm").c_str());
  StartSafeMode();
  EXPECT_FALSE(IsPathAllowed("main.asm"));
  EXPECT_TRUE(IsPathAllowed(At("lib/out.bin").c_str()));
}

TEST_F(SafeModeTree, EverythingIsAllowedWithoutSafeMode) {
  Options::IsSafeMode = false;
  StartSafeMode();
  for (const char* path : {"/etc/passwd", "../outside/secret", "dangling_out"})
    EXPECT_TRUE(IsPathAllowed(path)) << path;
}

}  // namespace
