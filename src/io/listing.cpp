// Listing file: one text line for every source line of pass 3, with line
// number, include depth, address, emitted bytes and source text.
#include "io/listing.h"

#include <cstring>

#include "codegen/codegen.h"
#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/messages.h"
#include "driver/options.h"
#include "io/output_guard.h"
#include "io/reader.h"

FILE* FP_ListingFile = nullptr;  // the listing, from pass 1 to the final Close
int reglenwidth = 1;             // digits of the line-number column
aint epadres = 0;                // CurAddress after the last listed line
bool listmacro = false;          // lines of a macro or repeat expansion are being assembled
bool donotlist = false;          // the next listing call drops its line once
const char hd[] = "0123456789ABCDEF";

namespace {

constexpr int BYTES_FIELD = 12;    // width of the bytes column
constexpr int BYTES_PER_ROW = 32;  // bytes on a continuation line

char pline[4096];  // the listing line under construction

// True when the line is not to be listed; clears the per-line state then.
bool ListingOff() {
  if (pass != 3 || donotlist) {
    nEB = 0;
    donotlist = false;
    return true;
  }
  if (!FP_ListingFile) {
    nEB = 0;
    return true;
  }
  return false;
}

// A line number in decimal, padded with zeros to the width; at most 15
// characters. Written by hand: formatted printing costs more than the rest
// of a listed line.
char* PutLineNumber(char* p, int number, int width) {
  char digits[16];
  int n = 0;
  unsigned v = number < 0 ? 0u : (unsigned)number;
  do digits[n++] = (char)('0' + v % 10);
  while (v /= 10);
  for (int i = n; i < width && i < 15; ++i) *p++ = '0';
  while (n) *p++ = digits[--n];
  return p;
}

// Line number, three include markers and the address; returns the end.
char* LinePrefix(char* p, aint address) {
  p = PutLineNumber(p, CurrentLocalLine, reglenwidth);
  for (int k = 1; k <= 3; ++k) *p++ = IncludeLevel >= k ? '+' : ' ';
  PrintHEX16(p, address);
  return p;
}

// Copies the text, ending it with exactly one newline when it has none.
void AppendText(char* p, const char* text) {
  char* end = pline + sizeof pline - 2;
  char last = 0;
  while (*text && p < end) last = *p++ = *text++;
  if (last != '\n') *p++ = '\n';
  *p = 0;
}

char* BytesField(char* p) {
  char* start = p;
  if (nEB >= 1 && nEB <= 4) {
    for (int i = 0; i < nEB; ++i) {
      PrintHEX8(p, EB[i]);
      *p++ = ' ';
    }
  } else if (nEB == 5) {
    for (int i = 0; i < 5; ++i) PrintHEX8(p, EB[i]);
  }
  while (p < start + BYTES_FIELD) *p++ = ' ';
  return p;
}

void ContinuationLines(aint address) {
  for (int done = 0; done < nEB; done += BYTES_PER_ROW, address += BYTES_PER_ROW) {
    char* p = LinePrefix(pline, address);
    *p++ = ' ';
    for (int i = done; i < nEB && i < done + BYTES_PER_ROW; ++i) PrintHEX8(p, EB[i]);
    *p++ = '\n';
    *p = 0;
    fputs(pline, FP_ListingFile);
  }
}

void EndOfListedLine() {
  PreviousAddress = -1;
  nEB = 0;
  epadres = CurAddress;
}

}  // namespace

void OpenList() {
  if (Options::ListingFName.empty()) return;
  CheckOutputPath(Options::ListingFName.c_str(), OutputKind::Listing);
  FP_ListingFile = OpenListingFile(Options::ListingFName.c_str());
  if (!FP_ListingFile) Error(msg::ErrorOpeningFile, Options::ListingFName.c_str(), EStatus::Fatal, 4);
}

namespace CodeGen {

void ListFile() {
  if (ListingOff()) return;
  if (listmacro && !nEB) return;
  aint address = PreviousAddress == -1 ? epadres : PreviousAddress;
  char* p = LinePrefix(pline, address);
  *p++ = ' ';
  p = BytesField(p);
  if (listmacro) *p++ = '>';
  AppendText(p, line);
  fputs(pline, FP_ListingFile);
  if (nEB > 5) ContinuationLines(address);
  EndOfListedLine();
}

void ListFileSkip(char* text) {
  if (ListingOff() || listmacro) return;
  if (nEB) Error("Internal error lfs", nullptr, EStatus::Fatal, 1);
  char* p = LinePrefix(pline, PreviousAddress == -1 ? epadres : PreviousAddress);
  *p++ = '~';
  for (int i = 0; i < BYTES_FIELD; ++i) *p++ = ' ';
  AppendText(p, text);
  fputs(pline, FP_ListingFile);
  EndOfListedLine();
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
