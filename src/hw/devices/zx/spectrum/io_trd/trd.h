// TR-DOS disk images (TRD) and single TR-DOS files (Hobeta).
#pragma once
#include <string>

#include "driver/types.h"

// A TR-DOS file name: 8 characters of name, then a type of 1 to 3 characters.
using HobetaFilename = std::string;

constexpr int TRD_IMAGE_SIZE = 655360;  // 160 tracks of 16 sectors of 256 bytes

// Reads a string operand and splits it at its first '.' into a TR-DOS name.
HobetaFilename GetHobetaFileName(char*& p);
// A BASIC file: the type is exactly "B".
bool IsBasic(const HobetaFilename& name);

bool TRD_SaveEmpty(const char* file);
bool TRD_AddFile(const char* image, const HobetaFilename& name, aint start, aint length, aint autostart);
bool SaveHobeta(const char* file, const HobetaFilename& name, aint start, aint length);
