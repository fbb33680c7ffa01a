// SNA snapshot writer.
#pragma once

// Writes the selected device's memory as a snapshot that starts at start.
// The 48 KB variant may plant the start address in memory. False on failure.
bool SaveSNA_ZX(const char* fname, unsigned short start);
