// The ZX Spectrum models that DEVICE can select.
#pragma once

class CDevice;

struct ModelRow {
  const char* keyword;             // the name DEVICE accepts, in lower case
  const char* id;                  // the canonical name of its instances
  int pages;                       // 16 KB pages
  int mapping[4];                  // page shown in slots 0 to 3 at creation
  void (*preload)(CDevice* device);  // fills the initial memory contents
};

constexpr int MODELS_COUNT = 5;
extern const ModelRow Models[MODELS_COUNT];

// Creates an instance of the model at *place, after parent in the list of
// instances: slots, pages, initial mapping and preloaded memory.
void BuildModel(const ModelRow& model, CDevice** place, CDevice* parent);
void DeviceZXSpectrum48(CDevice** place, CDevice* parent);
void DeviceZXSpectrum128(CDevice** place, CDevice* parent);
void DeviceZXSpectrum256(CDevice** place, CDevice* parent);
void DeviceZXSpectrum512(CDevice** place, CDevice* parent);
void DeviceZXSpectrum1024(CDevice** place, CDevice* parent);

// The model whose keyword the name is (entirely in lower case, or entirely
// in upper case when the name begins with an upper-case letter), or null.
const ModelRow* FindModel(const char* name);
