// Device memory model. PROVISIONAL stubs.
#include "hw/devices/zx/spectrum/device.h"

#include <cstring>

#include "codegen/codegen.h"
#include "hw/cpu/cpu.h"
#include "modes/directives.h"

CDevice* Devices = nullptr;            // every instance created so far
CDevice* Device = nullptr;             // the selected instance
char* DeviceID = nullptr;              // its name, null in plain mode
CDeviceSlot* Slot = nullptr;           // slot that PAGE remaps
CDevicePage* Page = nullptr;           // page under the write pointer
unsigned char* MemoryPointer = nullptr;  // where the next byte is stored

bool SetDevice(const char*) { return false; }
char* GetDeviceName() { return DeviceID; }
bool IsZXSpectrumDevice(const char*) { return false; }

void dirDEVICE() {}
void dirSLOT() {}
void dirPAGE() {}
void dirSAVEBIN() {}
