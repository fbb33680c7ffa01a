// Repetition blocks (DUP/REPT ... EDUP/ENDR).
#pragma once
#include <deque>
#include <string>

class CStringsList;

struct SRepeatStack {
  int count;             // repetitions still to run
  int globalLine;        // CurrentGlobalLine of the DUP line
  int localLine;         // CurrentLocalLine of the DUP line
  CStringsList* first;   // first recorded line (owned)
  CStringsList* last;    // last recorded line, where the next one is appended
  bool replaying;        // false while recording, true once EDUP has started the replay
  int nestLevel;         // nested DUP lines recorded and not yet closed
  char* lineStart;       // start of the most recently recorded line in the line buffer
  int openPass;          // the pass in which DUP opened the block
  std::string fileName;  // file of the DUP line, for the report of a block never closed
};

// Open blocks, the top at the back; survives from pass to pass.
extern std::deque<SRepeatStack> RepeatStack;

// The line parser's recording hook: while the top block records, the raw
// line in `line` is appended to it and searched for the block words, and the
// result is true (the line is done); otherwise false.
bool RecordRepeatLine();
