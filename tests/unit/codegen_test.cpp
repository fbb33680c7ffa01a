// Emission: the address counters in each pass, the output buffer, device
// memory, the end of memory, binary inclusion and reading memory back.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "codegen/codegen.h"
#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/options.h"
#include "hw/devices/zx/spectrum/device.h"
#include "io/output.h"
#include "io/reader.h"

namespace {

// Resets what a pass start resets, drops every device, and sends the output
// buffer to a scratch raw file so that a test can read back what pass 3 wrote.
class Emission : public ::testing::Test {
 protected:
  // The generator keeps its state in globals, so each one a test reads is set here; otherwise a
  // device, a displacement or buffered bytes from one test would change the next. PseudoORG = 0
  // means CurAddress is also the physical address.
  void SetUp() override {
    hw::devices::Deinit();
    pass = 1;
    CurAddress = PreviousAddress = adrdisp = 0;
    PseudoORG = 0;
    WBLength = nEB = 0;
    FP_Output = nullptr;
    FP_RAW = tmpfile();
    ASSERT_NE(FP_RAW, nullptr);
    line[0] = 0;
    lp = line;
    PreviousErrorLine = -1;  // a report once per line is not held back by an earlier test's
  }
  // Bytes a test left in the output buffer are dropped by zeroing WBLength before the file they
  // were meant for is closed.
  void TearDown() override {
    WBLength = 0;
    if (FP_RAW) fclose(FP_RAW);
    FP_RAW = nullptr;
    hw::devices::Deinit();
  }
  // Everything that reached the raw file, after a flush of the buffer.
  std::vector<unsigned char> Written() {
    // Two buffers lie between an emitted byte and the file: the generator's own, emptied by
    // WriteDest, and stdio's, emptied by fflush. The read starts at the front of the file, so a
    // second call returns the earlier bytes again unless the test truncates the file in between.
    WriteDest();
    fflush(FP_RAW);
    std::vector<unsigned char> bytes;
    rewind(FP_RAW);
    // c is an int so that a 0xFF byte stays distinct from EOF.
    for (int c; (c = fgetc(FP_RAW)) != EOF;) bytes.push_back((unsigned char)c);
    return bytes;
  }
  // CheckPage must follow the change of CurAddress: it sets Page and MemoryPointer, which would
  // otherwise still belong to the previous address.
  static void SelectDevice(const char* name, aint address) {
    ASSERT_TRUE(SetDevice(name));
    CurAddress = address;
    CodeGen::CheckPage();
  }
  // The byte of device memory at a physical address, through the mapping.
  static unsigned char Memory(unsigned address) {
    // Slots are 0x4000 bytes each: 0x8001 is slot 2, offset 1. The address must lie below 0x10000,
    // and the result follows whatever page the slot holds now.
    CDeviceSlot* slot = Device->GetSlot((aint)(address / 0x4000));
    return slot->Page->RAM[address % 0x4000];
  }
};

// The address and the listing bytes in EB advance in each of the four passes; only the output is
// tied to pass 3. EB keeps the value as given, 0x1AB, while the output gets its low byte, 0xAB.
TEST_F(Emission, OnlyPassThreeFillsTheOutputBuffer) {
  for (int p = 1; p <= 4; ++p) {
    SCOPED_TRACE(p);
    pass = p;
    CurAddress = 0x100;
    WBLength = nEB = 0;
    CodeGen::EmitByte(0x1AB);
    EXPECT_EQ(CurAddress, 0x101);
    EXPECT_EQ(PreviousAddress, 0x100);
    ASSERT_EQ(nEB, 1);
    EXPECT_EQ(EB[0], 0x1AB);
    EXPECT_EQ(WBLength, p == 3 ? 1 : 0);
    if (p == 3) {
      EXPECT_EQ(WriteBuffer[0], 0xAB);
    }
  }
}

// The low byte is value % 256 and the high byte value / 256, with C's division towards zero, each
// cut to eight bits. So -1 gives remainder -1 (0xFF) and quotient 0, where a shift would give 0xFF
// twice. 70000 is 273 * 256 + 112, so 0x70 and then 273 cut to 0x11.
TEST_F(Emission, WordIsRemainderThenQuotient) {
  struct Case {
    int value, low, high;
  } cases[] = {
      {0x1234, 0x34, 0x12}, {0xFFFF, 0xFF, 0xFF}, {70000, 0x70, 0x11},
      {-1, 0xFF, 0x00},     {-256, 0x00, 0xFF},   {0, 0, 0},
  };
  pass = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    WBLength = 0;
    CodeGen::EmitWord(c.value);
    ASSERT_EQ(WBLength, 2);
    EXPECT_EQ(WriteBuffer[0], c.low);
    EXPECT_EQ(WriteBuffer[1], c.high);
  }
}

// The mark is the int -1, so 255 and 0xFFFF are still data, and the 7 behind the mark is not
// emitted. Three bytes and two words make the final address 7. A list with content leaves the
// parse position lp alone.
TEST_F(Emission, ByteListsStopAtTheEndMark) {
  pass = 3;
  int bytes[] = {1, 0x80, 255, -1, 7};
  int words[] = {0x1234, 0xFFFF, -1};
  strcpy(line, " ld a,b,c");
  lp = line + 7;
  CodeGen::EmitBytes(bytes);
  EXPECT_EQ(lp, line + 7);
  EXPECT_STREQ(line, " ld a,b,c");
  CodeGen::EmitWords(words);
  EXPECT_EQ(Written(), (std::vector<unsigned char>{1, 0x80, 0xFF, 0x34, 0x12, 0xFF, 0xFF}));
  EXPECT_EQ(CurAddress, 7);
}

// An empty list is how an operand combination without an encoding arrives here. Besides counting
// one error, EmitBytes moves lp to the terminating zero, so the rest of the line is not parsed as
// more source.
TEST_F(Emission, EmptyByteListIsAnIllegalInstructionAndEndsTheLine) {
  pass = 3;
  int empty[] = {-1};
  strcpy(line, " ld q,1 junk");
  lp = line + 4;
  int errors = ErrorCount;
  CodeGen::EmitBytes(empty);
  EXPECT_EQ(ErrorCount, errors + 1);
  EXPECT_EQ(*lp, 0);
  EXPECT_EQ(CurAddress, 0);
  EXPECT_EQ(WBLength, 0);
  // An empty word list is no error.
  CodeGen::EmitWords(empty);
  EXPECT_EQ(ErrorCount, errors + 1);
}

// EB gets one entry per block, however long. A block of length 0 adds no entry and no output, but
// still moves PreviousAddress up to the current address.
TEST_F(Emission, BlockListsItsFillValueOnce) {
  pass = 3;
  CurAddress = 0x8000;
  CodeGen::EmitBlock(0xAA, 5, false);
  EXPECT_EQ(CurAddress, 0x8005);
  EXPECT_EQ(PreviousAddress, 0x8000);
  ASSERT_EQ(nEB, 1);
  EXPECT_EQ(EB[0], 0xAA);
  CodeGen::EmitBlock(0x1FF, 0, false);
  EXPECT_EQ(nEB, 1);
  EXPECT_EQ(PreviousAddress, 0x8005);
  EXPECT_EQ(Written(), std::vector<unsigned char>(5, 0xAA));
}

// The fill value is cut to its low byte, 0x1FF to 0xFF. The second block runs in pass 1, where
// nothing is written, and ends at 0xFFF0 + 0x7FFF0000 = 0x7FFFFFF0, just inside a signed 32-bit
// address.
TEST_F(Emission, LargeBlocksCrossTheBufferAndCountOnWithoutADevice) {
  pass = 3;
  CodeGen::EmitBlock(0x1FF, 20000, false);
  std::vector<unsigned char> out = Written();
  EXPECT_EQ(out, std::vector<unsigned char>(20000, 0xFF));
  pass = 1;
  CurAddress = 0xFFF0;
  CodeGen::EmitBlock(0, 0x7FFF0000u, false);
  EXPECT_EQ(CurAddress, (aint)0x7FFFFFF0);
}

// With true as the third argument the block advances the address and writes its fill to the output
// file, but leaves device memory as it was. The file therefore holds three zeros where memory
// still holds 0x11 and 0x33.
TEST_F(Emission, AlignmentFillKeepsDeviceMemory) {
  SelectDevice("ZXSPECTRUM48", 0x8001);
  Device->GetSlot(2)->Page->RAM[1] = 0x11;
  Device->GetSlot(2)->Page->RAM[3] = 0x33;
  pass = 3;
  CodeGen::EmitBlock(0, 3, true);
  EXPECT_EQ(Memory(0x8001), 0x11);
  EXPECT_EQ(Memory(0x8003), 0x33);
  CodeGen::EmitBlock(0x55, 2, false);
  EXPECT_EQ(Memory(0x8004), 0x55);
  EXPECT_EQ(Memory(0x8005), 0x55);
  EXPECT_EQ(CurAddress, 0x8006);
  EXPECT_EQ(Written(), (std::vector<unsigned char>{0, 0, 0, 0x55, 0x55}));
}

// On this device slot 1 holds page 5 and slot 2 page 2. The byte for 0x8000 must go to the start
// of page 2; the check of page 5 offset 0 shows that the store did not wrap within the old page.
TEST_F(Emission, BytesContinueInThePageOfTheNextSlot) {
  SelectDevice("ZXSPECTRUM128", 0x7FFF);
  pass = 3;
  CodeGen::EmitByte(0xA1);
  CodeGen::EmitByte(0xA2);
  EXPECT_EQ(Device->GetPage(5)->RAM[0x3FFF], 0xA1);
  EXPECT_EQ(Device->GetPage(5)->RAM[0], 0);
  EXPECT_EQ(Device->GetPage(2)->RAM[0], 0xA2);
  EXPECT_EQ(Page->Number, 2);
}

// Under PseudoORG, adrdisp is the physical address where bytes are stored and CurAddress the one
// the code is assembled for. Both advance by one per byte.
TEST_F(Emission, DisplacedBytesLandAtThePhysicalAddress) {
  SelectDevice("ZXSPECTRUM48", 0x8000);
  pass = 3;
  PseudoORG = 1;
  adrdisp = 0x8000;
  CurAddress = 0x4000;
  CodeGen::EmitByte(0x77);
  EXPECT_EQ(Memory(0x8000), 0x77);
  EXPECT_EQ(Memory(0x4000), 0);
  EXPECT_EQ(CurAddress, 0x4001);
  EXPECT_EQ(adrdisp, 0x8001);
}

TEST_F(Emission, WithoutADeviceTheAddressCountsOnPastTheEnd) {
  pass = 3;
  CurAddress = 0xFFFF;
  CodeGen::EmitByte(1);
  CodeGen::EmitByte(2);
  EXPECT_EQ(CurAddress, 0x10001);
}

// The last byte of memory can be written; the byte after it stops the run
// with the address in the message, in every pass.
TEST_F(Emission, TheByteAfterTheLastAddressIsFatal) {
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    // The byte emitted below moves the address to 0x10000, so each pass has to start again from
    // the last address.
    SelectDevice("ZXSPECTRUM48", 0xFFFF);
    pass = p;
    CodeGen::EmitByte(0x42);
    EXPECT_EQ(CurAddress, 0x10000);
    if (p == 3) {
      EXPECT_EQ(Memory(0xFFFF), 0x42);
    }
    // EXPECT_EXIT runs its statement in a child process. The fatal exit leaves this process
    // untouched, and the next check starts from 0x10000 too.
    EXPECT_EXIT(CodeGen::EmitByte(0x43), ::testing::ExitedWithCode(2), "RAM limit exceeded 65536");
    EXPECT_EXIT(CodeGen::EmitBlock(0, 2, false), ::testing::ExitedWithCode(2), "RAM limit exceeded 65536");
    hw::devices::Deinit();
  }
}

// The displaced address is at the limit although the physical one, 0x8000, still has room: either
// of the two can stop the run. Scripts see status 1 for a single byte here, but 2 for a block.
TEST_F(Emission, InsideADisplacementTheLimitStopsWithStatusOneForSingleBytes) {
  SelectDevice("ZXSPECTRUM48", 0x8000);
  pass = 3;
  PseudoORG = 1;
  adrdisp = 0x8000;
  CurAddress = 0x10000;
  EXPECT_EXIT(CodeGen::EmitByte(0), ::testing::ExitedWithCode(1), "RAM limit exceeded 65536");
  EXPECT_EXIT(CodeGen::EmitBlock(0, 1, false), ::testing::ExitedWithCode(2), "RAM limit exceeded 65536");
}

// The displaced address may stay low while the physical one reaches the end
// of memory: nothing may be stored past the last page.
TEST_F(Emission, ThePhysicalAddressCannotPassTheEndOfMemory) {
  SelectDevice("ZXSPECTRUM48", 0xFFFF);
  pass = 3;
  PseudoORG = 1;
  adrdisp = 0xFFFF;
  CurAddress = 0x100;
  CodeGen::EmitByte(0x99);
  EXPECT_EQ(Memory(0xFFFF), 0x99);
  EXPECT_EQ(adrdisp, 0x10000);
  EXPECT_EXIT(CodeGen::EmitByte(0), ::testing::ExitedWithCode(1), "RAM limit exceeded 65536");
  // The same overflow ends with status 2 in pass 1, against 1 in pass 3.
  pass = 1;
  EXPECT_EXIT(CodeGen::EmitByte(0), ::testing::ExitedWithCode(2), "RAM limit exceeded 65536");
}

// 0x10000 is accepted as the state after the last byte was written: the last slot's page, with
// MemoryPointer one past its end. That pointer may be held but not stored through.
TEST_F(Emission, CheckPageFindsTheSlotOfTheAddress) {
  ASSERT_TRUE(SetDevice("ZXSPECTRUM128"));
  struct Case {
    aint address;
    int page;
    unsigned offset;
  } cases[] = {{0, 0, 0}, {0x3FFF, 0, 0x3FFF}, {0x4000, 5, 0}, {0xBFFF, 2, 0x3FFF}, {0xC000, 7, 0}, {0x10000, 7, 0x4000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    CurAddress = c.address;
    CodeGen::CheckPage();
    EXPECT_EQ(Page->Number, c.page);
    EXPECT_EQ(MemoryPointer, Page->RAM + c.offset);
  }
  // Under a displacement adrdisp alone selects the slot: 0x4001 is page 5, offset 1, while the
  // CurAddress of 0x20000 lies in no slot and is ignored.
  PseudoORG = 1;
  adrdisp = 0x4001;
  CurAddress = 0x20000;
  CodeGen::CheckPage();
  EXPECT_EQ(MemoryPointer, Device->GetPage(5)->RAM + 1);
}

// 0x10001 is the first address above the accepted 0x10000, and -1 the first one below memory.
TEST_F(Emission, CheckPageStopsWhenNoSlotHoldsTheAddress) {
  ASSERT_TRUE(SetDevice("ZXSPECTRUM48"));
  for (aint address : {0x10001, -1}) {
    CurAddress = address;
    EXPECT_EXIT(CodeGen::CheckPage(), ::testing::ExitedWithCode(1),
                "Error in CheckPage\\(\\)\\. Please, contact with the author of this program\\.");
  }
}

// Length 0 means up to the end of memory, so start 0x8000 gives 0x8000 bytes. In the case with
// length 0xFFFFFFFF, start plus length would wrap to 0x7FFF in 32 bits; the clipping must still
// give 0x8000.
TEST_F(Emission, SavedRangesAreClippedToTheEndOfMemory) {
  struct Case {
    unsigned start, length;
    size_t written;
  } cases[] = {
      {0xC000, 0x8000, 0x4000}, {0x8000, 0, 0x8000}, {0xF000, 0x2000, 0x1000}, {0, 1, 1},
      {0xF000, 0xFFF, 0xFFF},   {0x8000, 0xFFFFFFFFu, 0x8000}, {0, 0, 0x10000},
  };
  ASSERT_TRUE(SetDevice("ZXSPECTRUM48"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    FILE* file = tmpfile();
    ASSERT_EQ(CodeGen::SaveRAMToFile(file, c.start, c.length), 1);
    EXPECT_EQ((size_t)ftell(file), c.written);
    fclose(file);
  }
}

// SaveRAMToBuffer returns the position after the last byte copied, so calls can be chained.
TEST_F(Emission, SavedRangesFollowTheMappingAcrossSlots) {
  ASSERT_TRUE(SetDevice("ZXSPECTRUM128"));
  Device->GetPage(5)->RAM[0x3FFF] = 0x51;
  Device->GetPage(2)->RAM[0] = 0x21;
  Device->GetPage(4)->RAM[0] = 0x41;
  unsigned char buffer[4] = {};
  unsigned char* end = static_cast<unsigned char*>(CodeGen::SaveRAMToBuffer(buffer, 0x7FFF, 2));
  EXPECT_EQ(end, buffer + 2);
  EXPECT_EQ(buffer[0], 0x51);
  EXPECT_EQ(buffer[1], 0x21);
  // Swapping the page in the slot changes what 0x8000 reads at once, with no CheckPage call in
  // between.
  Device->GetSlot(2)->Page = Device->GetPage(4);
  CodeGen::SaveRAMToBuffer(buffer, 0x7FFF, 2);
  EXPECT_EQ(buffer[1], 0x41);
}

TEST_F(Emission, NothingIsSavedOrReadWithoutADevice) {
  FILE* file = tmpfile();
  EXPECT_EQ(CodeGen::SaveRAMToFile(file, 0, 0), 0);
  EXPECT_EQ(ftell(file), 0);
  fclose(file);
  unsigned char buffer[1];
  EXPECT_EQ(CodeGen::SaveRAMToBuffer(buffer, 0, 1), nullptr);
  // Reads give 0 outside pass 3 anyway; pass 3 makes the missing device the reason for the 0.
  pass = 3;
  EXPECT_EQ(CodeGen::MemGetByte(0x5C00), 0);
}

// Words are read low byte first: 0x34 + 0x12 * 256 = 0x1234.
TEST_F(Emission, MemoryReadsGiveZeroBeforePassThree) {
  ASSERT_TRUE(SetDevice("ZXSPECTRUM48"));
  Device->GetPage(2)->RAM[0] = 0x34;
  Device->GetPage(2)->RAM[1] = 0x12;
  for (int p = 1; p <= 4; ++p) {
    SCOPED_TRACE(p);
    pass = p;
    EXPECT_EQ(CodeGen::MemGetByte(0x8000), p == 3 ? 0x34 : 0);
    EXPECT_EQ(CodeGen::MemGetWord(0x8000), p == 3 ? 0x1234 : 0);
  }
}

// Reading is stricter than CheckPage, which accepts 0x10000 as a position: no byte exists there.
TEST_F(Emission, MemoryReadOutsideEverySlotIsFatal) {
  ASSERT_TRUE(SetDevice("ZXSPECTRUM48"));
  pass = 3;
  EXPECT_EXIT(CodeGen::MemGetByte(0x10000), ::testing::ExitedWithCode(1), "Error with MemGetByte!");
}

// A file of 20000 bytes whose byte i is (i * 7 + 3) mod 256.
class BinaryInclusion : public Emission {
 protected:
  void SetUp() override {
    Emission::SetUp();
    char pattern[] = "/tmp/zelmar-incbin-XXXXXX";
    int fd = mkstemp(pattern);
    ASSERT_GE(fd, 0);
    path = pattern;
    // The step of 7 is odd, so the values repeat only every 256 bytes, and a slice shifted by
    // anything but a multiple of 256 fails to match.
    for (int i = 0; i < 20000; ++i) content.push_back((unsigned char)(i * 7 + 3));
    ASSERT_EQ(write(fd, content.data(), content.size()), (ssize_t)content.size());
    close(fd);
  }
  void TearDown() override {
    unlink(path.c_str());
    Emission::TearDown();
  }
  // from + count must not exceed the 20000 bytes of content.
  std::vector<unsigned char> Slice(size_t from, size_t count) {
    return std::vector<unsigned char>(content.begin() + (long)from, content.begin() + (long)(from + count));
  }
  std::string path;
  std::vector<unsigned char> content;
};

// 0xFFFFFFFF stands for an option not given: offset 0, or a length up to the end of the file.
// Length 0 also means up to the end, and an offset equal to the file size includes nothing without
// an error. The last case covers bytes 8191 to 16384, so it starts just before one multiple of
// 8192 and ends on the next.
TEST_F(BinaryInclusion, OffsetsAndLengthsSelectTheBytes) {
  struct Case {
    unsigned offset, length;
    size_t from, count;
  } cases[] = {
      {0xFFFFFFFFu, 0xFFFFFFFFu, 0, 20000}, {0, 0, 0, 20000},         {16, 4, 16, 4},
      {0xFFFFFFFFu, 16, 0, 16},             {19990, 0xFFFFFFFFu, 19990, 10}, {20000, 0, 20000, 0},
      {8191, 8194, 8191, 8194},
  };
  pass = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    rewind(FP_RAW);
    // Written reads from the front of the file, so the bytes of the previous case must go first.
    ASSERT_EQ(ftruncate(fileno(FP_RAW), 0), 0);
    CurAddress = 0x8000;
    CodeGen::BinIncFile(path.c_str(), c.offset, c.length);
    EXPECT_EQ(CurAddress, (aint)(0x8000 + c.count));
    EXPECT_EQ(Written(), Slice(c.from, c.count));
  }
  // Included bytes are not listed: EB stays empty and PreviousAddress keeps its value from SetUp.
  EXPECT_EQ(nEB, 0);
  EXPECT_EQ(PreviousAddress, 0);
}

// The address must advance by the same 20000 - 100 = 19900 in passes that write nothing, or labels
// after the inclusion would differ between passes.
TEST_F(BinaryInclusion, OtherPassesOnlyCount) {
  for (int p : {1, 2, 4}) {
    pass = p;
    CurAddress = 0x8000;
    CodeGen::BinIncFile(path.c_str(), 100, 0xFFFFFFFFu);
    EXPECT_EQ(CurAddress, 0x8000 + 19900);
    EXPECT_EQ(WBLength, 0);
  }
  EXPECT_TRUE(Written().empty());
}

// From 0xA000, 8192 bytes fill the rest of slot 2 and the other 11808 go on in slot 3, which is
// why Page ends as page 3.
TEST_F(BinaryInclusion, DeviceMemoryReceivesTheBytesAcrossPages) {
  SelectDevice("ZXSPECTRUM48", 0xA000);
  pass = 3;
  CodeGen::BinIncFile(path.c_str(), 0, 0);
  for (unsigned i = 0; i < 20000; ++i) ASSERT_EQ(Memory(0xA000 + i), content[i]) << i;
  EXPECT_EQ(Page->Number, 3);
  SelectDevice("ZXSPECTRUM48", 0x4000);
  CodeGen::BinIncFile(path.c_str(), 10, 3);
  EXPECT_EQ(Memory(0x4000), content[10]);
  EXPECT_EQ(Memory(0x4002), content[12]);
  EXPECT_EQ(CurAddress, 0x4003);
}

TEST_F(BinaryInclusion, TooLargeForMemoryIsFatal) {
  for (unsigned length : {0xFFFFFFFFu, 20000u}) {
    SelectDevice("ZXSPECTRUM48", 0xC000);
    for (int p : {1, 3}) {
      pass = p;
      CurAddress = 0xC000;
      CodeGen::CheckPage();
      // From 0xC000 only 16384 bytes are left for the 20000. The message lacks the address only in
      // pass 3 with an open length; the newline in that pattern keeps it from matching the form
      // with 65536.
      const char* text = p == 3 && length == 0xFFFFFFFFu ? "RAM limit exceeded\n" : "RAM limit exceeded 65536";
      EXPECT_EXIT(CodeGen::BinIncFile(path.c_str(), 0, length), ::testing::ExitedWithCode(2), text);
    }
  }
}

TEST_F(BinaryInclusion, ShortFilesAndMissingFilesAreFatal) {
  pass = 3;
  // One past the file size is refused, while offset 20000 itself is allowed. Likewise 16 + 19985
  // asks for one byte too many.
  EXPECT_EXIT(CodeGen::BinIncFile(path.c_str(), 20001, 0), ::testing::ExitedWithCode(3), "Offset beyond file length");
  EXPECT_EXIT(CodeGen::BinIncFile(path.c_str(), 16, 19985), ::testing::ExitedWithCode(3), "Unexpected end of file");
  EXPECT_EXIT(CodeGen::BinIncFile(path.c_str(), 0x7FFFFFFF, 1), ::testing::ExitedWithCode(3),
              "Offset beyond file length");
  EXPECT_EXIT(CodeGen::BinIncFile("/nonexistent/none.bin", 0, 0), ::testing::ExitedWithCode(4),
              "Error opening file: /nonexistent/none.bin");
  // On Linux fopen can open a directory for reading, so a successful open is not enough to accept
  // the path.
  EXPECT_EXIT(CodeGen::BinIncFile("/tmp", 0, 0), ::testing::ExitedWithCode(4), "Error opening file: /tmp");
  // A device file has no end: it is refused instead of read for ever, and
  // a named pipe without a writer is refused instead of waited for.
  EXPECT_EXIT(CodeGen::BinIncFile("/dev/zero", 0, 0), ::testing::ExitedWithCode(3), "Read error");
  std::string pipe = path + ".pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EXIT(CodeGen::BinIncFile(pipe.c_str(), 0, 0), ::testing::ExitedWithCode(3), "Read error");
  unlink(pipe.c_str());
}

}  // namespace

namespace {

// The export file: one line per exported label, created on the first one.
TEST(ExportFile, EachLineIsNameEquAndEightHexDigits) {
  char pattern[] = "/tmp/zelmar-exp-XXXXXX";
  int fd = mkstemp(pattern);
  ASSERT_GE(fd, 0);
  close(fd);
  Options::ExportFName = pattern;
  // Values are printed as unsigned 32-bit numbers, so -1 becomes 0xFFFFFFFF and there is never a
  // minus sign.
  WriteExp("start", 0x1234);
  WriteExp("minus", -1);
  WriteExp("m.x", (aint)0x80000000u);
  // Closing brings the buffered lines to disk before the file is read back, and the null pointer
  // keeps later code from using the closed stream.
  fclose(FP_ExportFile);
  FP_ExportFile = nullptr;
  FILE* file = fopen(pattern, "r");
  ASSERT_NE(file, nullptr);
  char text[256] = {};
  size_t got = fread(text, 1, sizeof text - 1, file);
  fclose(file);
  unlink(pattern);
  EXPECT_EQ(std::string(text, got), "start: EQU 0x00001234\nminus: EQU 0xFFFFFFFF\nm.x: EQU 0x80000000\n");
}

}  // namespace

namespace {

// OUTPUT's rewind and append modes position an existing file; a file that
// cannot be positioned (here a pipe) stops the run with status 3.
TEST(OutputFile, RewindAndAppendStopWhenTheFileCannotBePositioned) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // The path names the pipe's write end through the process's own descriptor table. The child that
  // runs OpenDest inherits both ends, so they stay open until the loop is done.
  std::string name = "/proc/self/fd/" + std::to_string(ends[1]);
  Options::NoDestinationFile = false;
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    Options::DestionationFName = name;
    EXPECT_EXIT(OpenDest(mode), ::testing::ExitedWithCode(3), "File seek error \\(OUTPUT\\)");
  }
  close(ends[0]);
  close(ends[1]);
}

}  // namespace
