// The guard of output files: which files a writer may create or rewrite
// after the run has read some files and written others. Each case runs in
// a child process, because the guard's record of the run only grows and a
// refusal ends the process.
#include "io/output_guard.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Step {
  enum { Read, Write, Announce } op;  // Announce: checked, but the writer never creates the file
  const char* file;
  OutputKind kind;
};

struct Case {
  const char* what;
  std::vector<Step> before;
  Step check;
  const char* refusal;  // null when the check is passed
};

class OutputGuard : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zelmar-guard-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    dir = pattern;
    for (const char* name : {"src.asm", "data.bin", "out.bin", "disk.trd"}) Create(name);
    ASSERT_EQ(link(Path("src.asm").c_str(), Path("hardlink.bin").c_str()), 0);
    ASSERT_EQ(symlink(Path("src.asm").c_str(), Path("symlink.bin").c_str()), 0);
    ASSERT_EQ(mkdir(Path("sub").c_str(), 0700), 0);
  }
  void TearDown() override { ASSERT_EQ(system(("rm -rf '" + dir + "'").c_str()), 0); }

  std::string Path(const char* name) const { return dir + "/" + name; }
  void Create(const char* name) const {
    FILE* f = fopen(Path(name).c_str(), "w");
    ASSERT_TRUE(f);
    fclose(f);
  }
  // How a refusal names the file: a read file as the source wrote it, a
  // written one by the path its writer gave.
  std::string Shown(const Step& s) const { return s.op == Step::Read ? s.file : Path(s.file); }
  void Do(const Step& s) const {
    const std::string path = Path(s.file);
    if (s.op == Step::Read) return NoteSourceFile(path.c_str(), s.file);
    CheckOutputPath(path.c_str(), s.kind);
    if (s.op == Step::Write) Create(s.file);
  }

  std::string dir;
};

const OutputKind Out = OutputKind::Output, Raw = OutputKind::Raw, Lst = OutputKind::Listing,
                 Disk = OutputKind::DiskImage, Bin = OutputKind::MemoryImage;

TEST_F(OutputGuard, WritersAfterReadsAndWrites) {
  const char* source = "Output file is also a source file";
  const char* other = "Output file is also another output file";
  const Case cases[] = {
      {"a source", {{Step::Read, "src.asm", Out}}, {Step::Write, "src.asm", Out}, source},
      {"a hard link to a source", {{Step::Read, "src.asm", Out}}, {Step::Write, "hardlink.bin", Bin}, source},
      {"a symbolic link to a source", {{Step::Read, "src.asm", Out}}, {Step::Write, "symlink.bin", Raw}, source},
      {"a binary input", {{Step::Read, "data.bin", Out}}, {Step::Write, "data.bin", Disk}, source},
      {"another file", {{Step::Read, "src.asm", Out}}, {Step::Write, "out.bin", Out}, nullptr},
      {"a file not read", {}, {Step::Write, "data.bin", Out}, nullptr},
      {"the same writer again", {{Step::Write, "out.bin", Out}}, {Step::Write, "out.bin", Out}, nullptr},
      {"a disk image of this run", {{Step::Write, "disk.trd", Disk}}, {Step::Write, "disk.trd", Out}, other},
      {"a new file of another writer", {{Step::Write, "new.bin", Raw}}, {Step::Write, "new.bin", Bin}, other},
      {"an announced path, written another way",
       {{Step::Announce, "later.bin", Lst}},
       {Step::Write, "sub/../later.bin", Out},
       other},
      {"a file written, then read", {{Step::Write, "out.bin", Bin}}, {Step::Read, "out.bin", Out}, source},
  };
  for (const Case& c : cases) {
    if (c.refusal) {
      EXPECT_EXIT(
          {
            for (const Step& s : c.before) Do(s);
            Do(c.check);
          },
          testing::ExitedWithCode(4), std::string(c.refusal) + ": " + Shown(c.check) + "\n$")
          << c.what;
    } else {
      EXPECT_EXIT(
          {
            for (const Step& s : c.before) Do(s);
            Do(c.check);
            exit(0);
          },
          testing::ExitedWithCode(0), "^$")
          << c.what;
    }
  }
}

// Devices hold nothing that writing could lose: they are never refused.
TEST_F(OutputGuard, DevicesAreNeverCompared) {
  EXPECT_EXIT(
      {
        NoteSourceFile("/dev/null", "/dev/null");
        CheckOutputPath("/dev/null", OutputKind::Listing);
        CheckOutputPath("/dev/null", OutputKind::Raw);
        exit(0);
      },
      testing::ExitedWithCode(0), "^$");
}

}  // namespace
