// Initial memory contents of the ZX Spectrum models.
#pragma once

constexpr int BASin48Vars_size = 257;  // system variables of a 48 KB machine, 0x5C00-0x5D00
constexpr int BASin48SP_size = 211;    // its stack and user-defined graphics, 0xFF2D-0xFFFF
constexpr int ZXSysVars_size = 291;    // system variables of a 128 KB machine, 0x5C00-0x5D22

// A 48 KB BASIC running RANDOMIZE USR 32768 (RAMTOP 0xFF57).
extern const unsigned char BASin48Vars[BASin48Vars_size];
// The top of memory of that machine: the machine stack the snapshot writer
// resumes from, then the bit patterns of the graphics letters A to U.
extern const unsigned char BASin48SP[BASin48SP_size];
// A 128 KB machine with the disk system's variables (RAMTOP 0x5FFF).
extern const unsigned char ZXSysVars[ZXSysVars_size];
