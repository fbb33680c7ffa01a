// The five ZX Spectrum models: four 16 KB slots over the address space,
// 16 KB pages, the initial mapping and the preloaded memory of each.
#include "hw/devices/zx/spectrum/models.h"

#include <cstring>

#include "hw/devices/zx/spectrum/device.h"
#include "hw/devices/zx/spectrum/preload.h"
#include "parser/lexer.h"

namespace {

constexpr aint BANK = 0x4000;                 // size of every slot and page
constexpr aint ATTRIBUTES = 0x1800;           // offset of the screen attributes in a page
constexpr aint ATTRIBUTES_SIZE = 0x300;       // 768 attribute bytes
constexpr unsigned char INK_ON_PAPER = 0x38;  // black ink on white paper
constexpr aint SYSTEM_VARIABLES = 0x1C00;     // offset of 0x5C00 in the page of slot 1
constexpr aint STACK_TOP_48 = 0x3F2D;         // offset of 0xFF2D in the page of slot 3

void Copy(CDevice* device, int page, aint offset, const unsigned char* data, int length) {
  memcpy(device->GetPage(page)->RAM + offset, data, (size_t)length);
}

void WhiteScreen(CDevice* device, int page) {
  memset(device->GetPage(page)->RAM + ATTRIBUTES, INK_ON_PAPER, ATTRIBUTES_SIZE);
}

// 48 KB: screen and system variables in page 1, the stack top in page 3.
void Preload48(CDevice* device) {
  WhiteScreen(device, 1);
  Copy(device, 1, SYSTEM_VARIABLES, BASin48Vars, BASin48Vars_size);
  Copy(device, 3, STACK_TOP_48, BASin48SP, BASin48SP_size);
}

// The 128 KB family: screen and system variables in page 5.
void Preload128(CDevice* device) {
  WhiteScreen(device, 5);
  Copy(device, 5, SYSTEM_VARIABLES, ZXSysVars, ZXSysVars_size);
}

}  // namespace

// Searched in this order by DEVICE.
const ModelRow Models[MODELS_COUNT] = {
    {"zxspectrum48", "ZXSPECTRUM48", 4, {0, 1, 2, 3}, Preload48},
    {"zxspectrum128", "ZXSPECTRUM128", 8, {0, 5, 2, 7}, Preload128},
    {"zxspectrum256", "ZXSPECTRUM256", 16, {0, 5, 2, 7}, Preload128},
    {"zxspectrum512", "ZXSPECTRUM512", 32, {0, 5, 2, 7}, Preload128},
    {"zxspectrum1024", "ZXSPECTRUM1024", 64, {0, 5, 2, 7}, Preload128},
};

void BuildModel(const ModelRow& model, CDevice** place, CDevice* parent) {
  CDevice* device = new CDevice(model.id, parent);
  *place = device;
  for (aint address = 0; address < 0x10000; address += BANK) device->AddSlot(address, BANK);
  for (int i = 0; i < model.pages; ++i) device->AddPage(BANK);
  for (int slot = 0; slot < 4; ++slot) device->GetSlot(slot)->Page = device->GetPage(model.mapping[slot]);
  model.preload(device);
  device->CurrentSlot = 3;
}

void DeviceZXSpectrum48(CDevice** place, CDevice* parent) { BuildModel(Models[0], place, parent); }
void DeviceZXSpectrum128(CDevice** place, CDevice* parent) { BuildModel(Models[1], place, parent); }
void DeviceZXSpectrum256(CDevice** place, CDevice* parent) { BuildModel(Models[2], place, parent); }
void DeviceZXSpectrum512(CDevice** place, CDevice* parent) { BuildModel(Models[3], place, parent); }
void DeviceZXSpectrum1024(CDevice** place, CDevice* parent) { BuildModel(Models[4], place, parent); }

const ModelRow* FindModel(const char* name) {
  for (const ModelRow& model : Models) {
    char* p = const_cast<char*>(name);  // cmphstr only reads the text
    if (cmphstr(p, model.keyword) && !*p) return &model;
  }
  return nullptr;
}
