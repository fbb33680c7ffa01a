// Device memory model: devices with their slots and pages, the list of
// instances and the process-wide selection.
#include "hw/devices/zx/spectrum/device.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "codegen/codegen.h"
#include "driver/errors.h"
#include "driver/limits.h"
#include "driver/messages.h"
#include "hw/devices/zx/spectrum/models.h"
#include "io/reader.h"
#include "parser/lexer.h"

CDevice* Devices = nullptr;              // every instance created so far, until program end
CDevice* Device = nullptr;               // the selected instance
char* DeviceID = nullptr;                // its name, null in plain mode
CDeviceSlot* Slot = nullptr;             // slot that PAGE and ORG's page operand remap
CDevicePage* Page = nullptr;             // page at the current physical address
unsigned char* MemoryPointer = nullptr;  // where the next emitted byte is stored

// A DEVICE with a lower-case name builds a new instance each time it runs,
// so the memory of all instances together is bounded.
CDevicePage::CDevicePage(aint psize, aint number) : Size(psize), Number(number) {
  CountDeviceMemory(psize);
  RAM = static_cast<unsigned char*>(calloc((size_t)psize, 1));
  if (!RAM) Error("No enough memory", nullptr, EStatus::Fatal, -1);
}

CDevicePage::~CDevicePage() { free(RAM); }

CDeviceSlot::CDeviceSlot(aint address, aint ssize, aint number) : Address(address), Size(ssize), Number(number) {}

CDevice::CDevice(const char* name, CDevice* parent) {
  ID = new char[strlen(name) + 1];
  strcpy(ID, name);
  if (parent) parent->Next = this;
}

CDevice::~CDevice() {
  for (CDeviceSlot* slot : Slots) delete slot;
  for (CDevicePage* page : Pages) delete page;
  delete[] ID;
  // The rest of the list goes too, one instance after the other.
  while (CDevice* next = Next) {
    Next = next->Next;
    next->Next = nullptr;
    delete next;
  }
}

void CDevice::AddSlot(aint address, aint ssize) {
  if (SlotsCount >= 256) return;
  Slots[SlotsCount] = new CDeviceSlot(address, ssize, SlotsCount);
  ++SlotsCount;
}

void CDevice::AddPage(aint psize) {
  if (PagesCount >= 256) return;
  Pages[PagesCount] = new (std::nothrow) CDevicePage(psize, PagesCount);
  if (!Pages[PagesCount]) Error("No enough memory", nullptr, EStatus::Fatal, -1);
  ++PagesCount;
}

CDeviceSlot* CDevice::GetSlot(aint n) {
  if (n >= 0 && n < 256 && Slots[n]) return Slots[n];
  Error("Wrong slot number", lp, EStatus::FromPass2);
  return Slots[0];
}

CDevicePage* CDevice::GetPage(aint n) {
  if (n >= 0 && n < 256 && Pages[n]) return Pages[n];
  Error("Wrong page number", lp, EStatus::FromPass2);
  return Pages[0];
}

namespace {

// Selects an instance: the slot that PAGE remaps is its current slot.
void Select(CDevice* device) {
  Device = device;
  DeviceID = device->ID;
  Slot = device->GetSlot(device->CurrentSlot);
  CodeGen::CheckPage();
}

CDevice* FindInstance(const char* name) {
  for (CDevice* device = Devices; device; device = device->Next)
    if (!strcmp(device->ID, name)) return device;
  return nullptr;
}

// Builds a new instance of the model and appends it to the list.
CDevice* AppendInstance(const ModelRow& model) {
  CDevice* parent = nullptr;
  CDevice** place = &Devices;
  while (*place) {
    parent = *place;
    place = &parent->Next;
  }
  BuildModel(model, place, parent);
  return *place;
}

}  // namespace

bool SetDevice(const char* name) {
  if (!name) {
    DeviceID = nullptr;
    return true;
  }
  if (DeviceID && !strcmp(DeviceID, name)) return true;
  DeviceID = nullptr;
  if (CDevice* existing = FindInstance(name)) {
    Select(existing);
    return true;
  }
  const ModelRow* model = FindModel(name);
  if (!model) return false;
  CDevice* created = AppendInstance(*model);
  Device = created;
  DeviceID = created->ID;
  Slot = created->GetSlot(3);
  Page = Slot->Page;
  CodeGen::CheckPage();
  return true;
}

char* GetDeviceName() { return DeviceID; }

bool IsZXSpectrumDevice(const char* name) {
  if (!name) return false;
  for (const ModelRow& model : Models)
    if (!strcmp(model.id, name)) return true;
  return false;
}
