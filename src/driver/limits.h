// Bounds on the work and the memory of a run, so that no source, however it
// is written, makes the assembler run for minutes, fill the disk or end
// without a message when memory runs out.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Each pass may read or replay this many lines and characters and emit this
// many bytes; a run may write this many files and give its devices this much
// memory. Passing a bound is fatal.
constexpr int64_t MAX_PASS_LINES = 1 << 21;     // the number in msg::TooManyLines
constexpr int64_t MAX_PASS_TEXT = 1 << 26;      // the number in msg::TooMuchText
constexpr int64_t MAX_PASS_BYTES = 1 << 24;     // the number in msg::TooManyBytes
constexpr int MAX_FILES_WRITTEN = 1024;         // the number in msg::TooManyFilesWritten
constexpr int64_t MAX_DEVICE_MEMORY = 1 << 28;  // the number in msg::TooMuchDeviceMemory

// Work that is not the reading of a line is counted as the characters that
// take about as long to assemble.
constexpr int64_t FILE_OPEN_COST = 4096;  // a source or binary file opened and its first chunk read
constexpr int64_t TABLE_ENTRY_COST = 16;  // a table entry made: a macro argument bound, a define-array
                                          // cell, a structure member or field label copied or defined

// At every pass start: nothing read, replayed or emitted yet.
void ResetPassBounds();
// A line taken from a source file; its characters are counted as its file is read.
void CountSourceLine();
// A line taken from a macro body, a repeat block or a ".N" prefix, with its characters.
void CountReplayedLine(const char* text);
// Characters of work: text read from a file, a define-substitution step, a
// define-array cell passed, and the costs above.
void CountText(int64_t characters);
// Bytes that cost work: emitted by an instruction or a data directive (in
// every pass), written out by a fill, or brought by an included file.
void CountEmitted(uint64_t bytes);
// A file about to be created or rewritten.
void CountFileWritten();
// Memory of a device instance about to be created.
void CountDeviceMemory(int64_t bytes);

// --max-errors=N: a decimal count, 0 for no limit; false for any other text.
bool SetMaxErrors(const std::string& value);

// At start-up: exhausted memory anywhere ends the run with the fatal "No
// enough memory!" (exit status -1) instead of an abort.
void InstallMemoryHandler();
