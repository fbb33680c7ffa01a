// Listing file. PROVISIONAL: no listing lines are written yet; the per-line
// state is reset as the listing would reset it.
#include "io/listing.h"

#include "codegen/codegen.h"
#include "driver/errors.h"
#include "driver/messages.h"
#include "driver/options.h"

FILE* FP_ListingFile = nullptr;  // the listing, from pass 1 to the final Close
int reglenwidth = 1;             // digits of the line-number column
aint epadres = 0;                // CurAddress after the last listed line
bool listmacro = false;          // lines of a macro or repeat expansion are being assembled
bool donotlist = false;          // the next listing call drops its line once
const char hd[] = "0123456789ABCDEF";

void OpenList() {
  if (Options::ListingFName.empty()) return;
  FP_ListingFile = fopen(Options::ListingFName.c_str(), "w");
  if (!FP_ListingFile) Error(msg::ErrorOpeningFile, Options::ListingFName.c_str(), EStatus::Fatal, 4);
}

namespace CodeGen {

void ListFile() {
  donotlist = false;
  nEB = 0;
  PreviousAddress = -1;
  epadres = CurAddress;
}

void ListFileSkip(char*) {
  donotlist = false;
  nEB = 0;
  PreviousAddress = -1;
  epadres = CurAddress;
}

}  // namespace CodeGen

void PrintHEX32(char*& p, aint v) {
  for (int shift = 28; shift >= 0; shift -= 4) *p++ = hd[((uint32_t)v >> shift) & 15];
}

void PrintHEX16(char*& p, aint v) {
  for (int shift = 12; shift >= 0; shift -= 4) *p++ = hd[((uint32_t)v >> shift) & 15];
}

void PrintHEX8(char*& p, aint v) {
  *p++ = hd[((uint32_t)v >> 4) & 15];
  *p++ = hd[(uint32_t)v & 15];
}

void PrintHEXAlt(char*& p, aint v) {
  uint32_t u = (uint32_t)v;
  int digits = 8;
  while (digits > 4 && !(u >> ((digits - 1) * 4))) --digits;
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) *p++ = hd[(u >> shift) & 15];
}
