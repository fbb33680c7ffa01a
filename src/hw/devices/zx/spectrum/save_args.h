// The start-address operand shared by the snapshot and tape directives.
#pragma once

struct SaveStartMessages {
  const char* noParameters;  // no address anywhere, or a stray comma
  const char* syntaxError;   // the address expression cannot be read
  const char* negative;      // the address is below zero
};

// Reads ", start" after the file name, or takes the address given to END.
// With explicitOverEnd false, an explicit address is refused once END has
// given one. False after a report; start is the address cut to 16 bits.
bool ReadSaveStart(const SaveStartMessages& messages, bool explicitOverEnd, unsigned short& start);
