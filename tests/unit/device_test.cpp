// Device memory: the five models, their preloaded memory and the rules by
// which a name selects or creates an instance.
#include <gtest/gtest.h>

#include <cstring>

#include "codegen/codegen.h"
#include "driver/driver.h"
#include "driver/errors.h"
#include "hw/devices/zx/spectrum/device.h"
#include "io/reader.h"

namespace {

// The devices live in a global list, and SetDevice changes the globals Device, DeviceID, Slot,
// Page and MemoryPointer. The list is emptied before and after a test, because an upper-case name
// would otherwise find an instance, with changed memory, that another test had created.
class DeviceModels : public ::testing::Test {
 protected:
  void SetUp() override {
    hw::devices::Deinit();
    pass = 1;
    // The write pointer that SetDevice leaves depends on the current address and its displacement,
    // so both start at zero together with the displacement flag.
    CurAddress = adrdisp = 0;
    PseudoORG = 0;
  }
  void TearDown() override { hw::devices::Deinit(); }
  // Walks the global list, so it counts the instances that exist and not only the selected one.
  static int InstanceCount() {
    int n = 0;
    for (CDevice* d = Devices; d; d = d->Next) ++n;
    return n;
  }
};

// Byte of the selected device's memory at an address, through the mapping.
unsigned char At(unsigned address) { return Device->GetSlot((aint)(address / 0x4000))->Page->RAM[address % 0x4000]; }

TEST_F(DeviceModels, EveryModelHasFourSlotsOfSixteenKilobytes) {
  struct Model {
    const char* name;
    int pages;
    int mapping[4];
  } models[] = {
      {"ZXSPECTRUM48", 4, {0, 1, 2, 3}},    {"ZXSPECTRUM128", 8, {0, 5, 2, 7}},
      {"ZXSPECTRUM256", 16, {0, 5, 2, 7}},  {"ZXSPECTRUM512", 32, {0, 5, 2, 7}},
      {"ZXSPECTRUM1024", 64, {0, 5, 2, 7}},
  };
  for (const Model& m : models) {
    SCOPED_TRACE(m.name);
    // An ASSERT, because the lines below dereference Device and would crash if the selection had
    // failed.
    ASSERT_TRUE(SetDevice(m.name));
    EXPECT_STREQ(DeviceID, m.name);
    EXPECT_TRUE(IsZXSpectrumDevice(DeviceID));
    ASSERT_EQ(Device->SlotsCount, 4);
    EXPECT_EQ(Device->PagesCount, m.pages);
    // Slot 3 is the one at 0xC000. The global Slot must name the same slot as the number kept in
    // the device.
    EXPECT_EQ(Device->CurrentSlot, 3);
    EXPECT_EQ(Slot, Device->GetSlot(3));
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(Device->GetSlot(s)->Address, s * 0x4000);
      EXPECT_EQ(Device->GetSlot(s)->Size, 0x4000);
      // The mapping gives page numbers, not addresses: on the 128 KB model slot 1 at 0x4000 shows
      // page 5 and slot 2 at 0x8000 shows page 2.
      EXPECT_EQ(Device->GetSlot(s)->Page->Number, m.mapping[s]);
    }
    for (int p = 0; p < m.pages; ++p) EXPECT_EQ(Device->GetPage(p)->Size, 0x4000);
    // The pass starts at address 0: the write pointer is in the page of slot 0.
    EXPECT_EQ(Page->Number, 0);
    EXPECT_EQ(MemoryPointer, Device->GetPage(0)->RAM);
  }
}

// The documented landmarks of the 48 KB image; every other byte is zero.
TEST_F(DeviceModels, The48KModelStartsWithABasicProgramRunning) {
  ASSERT_TRUE(SetDevice("ZXSPECTRUM48"));
  struct Byte {
    unsigned address;
    unsigned char value;
  } landmarks[] = {
      {0x5800, 0x38}, {0x5AFF, 0x38}, {0x5C00, 0xFF}, {0x5CB2, 0x57}, {0x5CB3, 0xFF},
      {0x5CCC, 0xF9}, {0x5CCD, 0xC0}, {0xFF2D, 0xB1}, {0xFFFD, 0x3C}, {0xFFFE, 0x00},
  };
  // A 16-bit value is stored low byte first, so 0x57 at 0x5CB2 and 0xFF at 0x5CB3 together hold
  // 0xFF57.
  for (const Byte& b : landmarks) EXPECT_EQ(At(b.address), b.value) << std::hex << b.address;
  for (unsigned a = 0; a < 0x10000; ++a) {
    // The ranges that hold preloaded bytes: the screen attributes, the system variables with what
    // follows them up to 0x5D00, and the top of memory from 0xFF2D. Inside them only the landmarks
    // above are checked; outside them one stray byte fails the test.
    bool preloaded = (a >= 0x5800 && a < 0x5B00) || (a >= 0x5C00 && a <= 0x5D00) || a >= 0xFF2D;
    if (!preloaded) {
      ASSERT_EQ(At(a), 0) << std::hex << a;
    }
  }
}

TEST_F(DeviceModels, The128KFamilyKeepsScreenAndSystemVariablesInPageFive) {
  for (const char* name : {"ZXSPECTRUM128", "ZXSPECTRUM256", "ZXSPECTRUM512", "ZXSPECTRUM1024"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(SetDevice(name));
    // Page 5 is mapped at 0x4000, so an offset here plus 0x4000 is the address: 0x1800 is 0x5800,
    // the start of the attributes.
    unsigned char* page5 = Device->GetPage(5)->RAM;
    EXPECT_EQ(page5[0x1800], 0x38);
    EXPECT_EQ(page5[0x1AFF], 0x38);
    EXPECT_EQ(page5[0x1B00], 0x00);
    EXPECT_EQ(page5[0x1CB2], 0xFF);  // RAMTOP 0x5FFF
    EXPECT_EQ(page5[0x1CB3], 0x5F);
    // Compares 7 bytes, the quotes included. The literal's terminating zero is left out because it
    // is not part of the expected memory.
    EXPECT_EQ(memcmp(page5 + 0x1CCF, "\"15616\"", 7), 0);
    EXPECT_EQ(memcmp(page5 + 0x1CDD, "boot    B", 9), 0);
    EXPECT_EQ(page5[0x1D22], 0x62);
    EXPECT_EQ(page5[0x1D23], 0x00);
    for (int p = 0; p < Device->PagesCount; ++p) {
      if (p == 5) continue;
      const unsigned char* ram = Device->GetPage(p)->RAM;
      for (int i = 0; i < 0x4000; ++i) ASSERT_EQ(ram[i], 0) << "page " << p << " offset " << i;
    }
    hw::devices::Deinit();
  }
}

TEST_F(DeviceModels, UpperCaseNamesReturnToTheFirstInstance) {
  ASSERT_TRUE(SetDevice("ZXSPECTRUM48"));
  CDevice* first = Device;
  // Leaves two marks on this instance, a byte in page 2 and the current slot 1. Finding both again
  // later shows that the old instance was selected with its state, not rebuilt.
  first->GetPage(2)->RAM[0] = 0x5A;
  first->CurrentSlot = 1;
  ASSERT_TRUE(SetDevice("ZXSPECTRUM128"));
  ASSERT_TRUE(SetDevice("ZXSPECTRUM128"));
  EXPECT_EQ(InstanceCount(), 2);
  ASSERT_TRUE(SetDevice("ZXSPECTRUM48"));
  EXPECT_EQ(Device, first);
  EXPECT_EQ(Slot, first->GetSlot(1));
  // On this model slot 2 at 0x8000 shows page 2, so the mapping leads to the marked byte.
  EXPECT_EQ(At(0x8000), 0x5A);
  EXPECT_EQ(InstanceCount(), 2);
}

TEST_F(DeviceModels, LowerCaseNamesBuildAFreshInstanceEveryTime) {
  ASSERT_TRUE(SetDevice("zxspectrum128"));
  CDevice* first = Device;
  // Changes both the mapping and the memory of the first instance. The second one must show page 7
  // in slot 3 and a zero byte, so it shares neither.
  first->GetSlot(3)->Page = first->GetPage(0);
  first->GetPage(7)->RAM[0] = 1;
  ASSERT_TRUE(SetDevice("zxspectrum128"));
  EXPECT_NE(Device, first);
  // The lower-case spelling affects only how the instance is chosen; DeviceID holds the upper-case
  // name afterwards.
  EXPECT_STREQ(DeviceID, "ZXSPECTRUM128");
  EXPECT_EQ(Device->GetSlot(3)->Page->Number, 7);
  EXPECT_EQ(Device->GetPage(7)->RAM[0], 0);
  EXPECT_EQ(InstanceCount(), 2);
  // New instances are appended, so the oldest one stays at the head of the list.
  EXPECT_EQ(Devices, first);
  EXPECT_EQ(first->Next, Device);
}

TEST_F(DeviceModels, OtherSpellingsSelectNothing) {
  for (const char* name : {"ZxSpectrum48", "zxSPECTRUM48", "ZXSPECTRUM", "zxspectrum4", "zxspectrum480",
                           "ZXSPECTRUM48 ", "48", "", "ZXSPECTRUM2048"}) {
    SCOPED_TRACE(name);
    // A valid device is selected again before each wrong name. Only then does the null DeviceID
    // show that the failed call itself cleared the selection.
    ASSERT_TRUE(SetDevice("ZXSPECTRUM48"));
    EXPECT_FALSE(SetDevice(name));
    EXPECT_EQ(DeviceID, nullptr);
    EXPECT_FALSE(IsZXSpectrumDevice(name));
  }
  // Nine upper-case selections share one instance, and the rejected names have created none.
  EXPECT_EQ(InstanceCount(), 1);
  // SetDevice takes this spelling, but IsZXSpectrumDevice knows only the names in the form that
  // DeviceID holds.
  EXPECT_FALSE(IsZXSpectrumDevice("zxspectrum48"));
  EXPECT_FALSE(IsZXSpectrumDevice(nullptr));
}

TEST_F(DeviceModels, NoNameMeansPlainModeAndKeepsTheDevices) {
  ASSERT_TRUE(SetDevice("ZXSPECTRUM512"));
  CDevice* selected = Device;
  EXPECT_TRUE(SetDevice(nullptr));
  EXPECT_EQ(DeviceID, nullptr);
  EXPECT_EQ(GetDeviceName(), nullptr);
  // Device still points to the last instance in plain mode, so DeviceID and not Device tells
  // whether a device is selected.
  EXPECT_EQ(Device, selected);
  EXPECT_TRUE(SetDevice("ZXSPECTRUM512"));
  EXPECT_EQ(Device, selected);
}

TEST_F(DeviceModels, WrongSlotAndPageNumbersFallBackToTheFirstEntry) {
  ASSERT_TRUE(SetDevice("ZXSPECTRUM48"));
  line[0] = 0;
  lp = line;
  pass = 2;
  int errors = ErrorCount;
  // Slots are numbered 0 to 3 and so are the pages of this model, so 4 is the first number past
  // the end. The caller gets a usable entry instead of null, and each of the three wrong calls
  // adds one error.
  EXPECT_EQ(Device->GetSlot(4), Device->GetSlot(0));
  EXPECT_EQ(Device->GetPage(4), Device->GetPage(0));
  EXPECT_EQ(Device->GetPage(-1), Device->GetPage(0));
  EXPECT_EQ(ErrorCount, errors + 3);
}

TEST_F(DeviceModels, EveryPassStartsWithoutDisplacementAtTheFirstPage) {
  ASSERT_TRUE(SetDevice("ZXSPECTRUM128"));
  CurAddress = 0xC123;
  PseudoORG = 1;
  adrdisp = 0x8000;
  // Runs while the displacement is in force, so that hw::Init has to bring back the write pointer
  // as well as the two variables.
  CodeGen::CheckPage();
  CurAddress = 0;  // what the reader's pass start does before the hardware start
  hw::Init();
  EXPECT_EQ(PseudoORG, 0);
  EXPECT_EQ(adrdisp, 0);
  EXPECT_EQ(MemoryPointer, Device->GetPage(0)->RAM);
}

}  // namespace
