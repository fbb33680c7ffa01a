// State of the address and layout directives.
#pragma once
#include "driver/types.h"

// Saved MAP counters, pushed by MAP and popped by ENDMAP; survives passes.
struct CAddressList {
  aint value;
  CAddressList* next;
};

extern CAddressList* AddressList;
extern aint StartAddress;  // set by END, -1 when none
