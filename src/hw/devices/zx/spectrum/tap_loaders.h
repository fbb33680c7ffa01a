// Machine-code loaders of the tape writer (they run at 5E00h).
#pragma once

constexpr int SaveTAP_ZX_Spectrum_48K_size = 52;
constexpr int SaveTAP_ZX_Spectrum_128K_size = 116;
constexpr int SaveTAP_ZX_Spectrum_256K_size = 757;

extern const unsigned char SaveTAP_ZX_Spectrum_48K[SaveTAP_ZX_Spectrum_48K_size];
extern const unsigned char SaveTAP_ZX_Spectrum_128K[SaveTAP_ZX_Spectrum_128K_size];
extern const unsigned char SaveTAP_ZX_Spectrum_256K[SaveTAP_ZX_Spectrum_256K_size];
