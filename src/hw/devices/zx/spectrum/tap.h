// TAP blocks, shared by the loader tape and the block-by-block directives.
// Every block is its length (2 bytes, low first), a flag byte, the payload
// and a checksum: the XOR of the flag and every payload byte.
#pragma once
#include <cstdio>

constexpr int TAPE_NAME_LENGTH = 10;  // characters of a header's name, padded with blanks

// Every tape file is opened here: created or emptied, or with append set
// opened at its end (created when missing). Null when it cannot be opened.
FILE* OpenTapeFile(const char* name, bool append);
// Closes a tape; false when some of its bytes did not reach the file.
bool CloseTapeFile(FILE* f);
// A standard header (flag 00h): type, the ten bytes of name, data length and
// the two parameters.
void WriteHeaderBlock(unsigned char type, const unsigned char* name, unsigned length, unsigned param1, unsigned param2,
                      FILE* f);
// A block of length bytes after the flag byte; length is at most 65533.
void WriteDataBlock(unsigned char flag, const unsigned char* data, unsigned length, FILE* f);

// Writes the selected device's memory as a tape with a BASIC loader that
// ends by starting the program at start. False after a write error report.
bool SaveTAP_ZX(const char* fname, unsigned short start);
