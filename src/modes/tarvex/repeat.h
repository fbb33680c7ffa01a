// Repetition blocks (DUP/REPT ... EDUP/ENDR).
#pragma once
#include <deque>

class CStringsList;

struct SRepeatStack {
  int count;
  int globalLine;
  int localLine;
  CStringsList* first;
  CStringsList* last;
  bool replaying;
  int nestLevel;
  char* lineStart;
};

extern std::deque<SRepeatStack> RepeatStack;
