// Emulated ZX Spectrum memory: devices, slots and pages.
#pragma once
#include "driver/types.h"

class CDevicePage {
 public:
  CDevicePage(aint psize, aint number);
  ~CDevicePage();
  aint Size;
  aint Number;
  unsigned char* RAM;
};

class CDeviceSlot {
 public:
  CDeviceSlot(aint address, aint ssize, aint number);
  aint Address;
  aint Size;
  CDevicePage* Page = nullptr;
  aint Number;
};

class CDevice {
 public:
  CDevice(const char* name, CDevice* parent);
  ~CDevice();
  void AddSlot(aint address, aint ssize);
  void AddPage(aint psize);
  CDeviceSlot* GetSlot(aint n);
  CDevicePage* GetPage(aint n);
  char* ID;
  CDevice* Next = nullptr;
  aint CurrentSlot = 0;
  aint SlotsCount = 0;
  aint PagesCount = 0;
  CDeviceSlot* Slots[256] = {};
  CDevicePage* Pages[256] = {};
};

extern CDevice* Devices;
extern CDevice* Device;
extern char* DeviceID;
extern CDeviceSlot* Slot;
extern CDevicePage* Page;
extern unsigned char* MemoryPointer;

bool SetDevice(const char* name);
// A slot or page number below count; false after the negative or range
// report (range is a format with the highest number allowed).
bool CheckDeviceIndex(aint number, aint count, const char* negative, const char* range);
char* GetDeviceName();
bool IsZXSpectrumDevice(const char* name);

namespace hw {
void Init();
void Deinit();
namespace devices {
void Init();
void Deinit();
namespace zx::spectrum {
void Init();
void InsertDirectives();
}  // namespace zx::spectrum
}  // namespace devices
}  // namespace hw
