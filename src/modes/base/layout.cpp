// Address and layout directives: the assembly address, displaced assembly,
// the output file and its position and size, the MAP counter and END.
#include "modes/base/layout.h"

#include <cstdio>
#include <memory>

#include "codegen/codegen.h"
#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/messages.h"
#include "hw/devices/zx/spectrum/device.h"
#include "io/output.h"
#include "io/reader.h"
#include "modes/directives.h"
#include "parser/expression.h"
#include "parser/lexer.h"
#include "parser/parser.h"
#include "tables/labels.h"

CAddressList* AddressList = nullptr;  // saved MAP counters; survives passes, freed by hw::Deinit
aint StartAddress = -1;               // start address given to END, -1 when none; never reset

namespace {

// One operand of ORG; false after a report. Only the address under a device
// quotes the rest of the line.
bool OrgValue(aint& value, bool quote) {
  if (Parse::Expression(lp, value)) return true;
  Error("[ORG] Syntax error", quote ? lp : nullptr, EStatus::FromPass3OncePerLine);
  return false;
}

// The page operand of ORG maps a page into the slot chosen by SLOT, whatever
// slot the new address lies in.
void MapOrgPage() {
  aint page;
  if (!OrgValue(page, false)) return;
  if (page < 0) return Error("[ORG] Negative page number are not allowed", lp, EStatus::FromPass2);
  if (page >= Device->PagesCount) {
    char text[64];
    snprintf(text, sizeof text, "[ORG] Page number must be in range 0..%lu", (unsigned long)(Device->PagesCount - 1));
    return Error(text, nullptr, EStatus::FromPass3OncePerLine);
  }
  Slot->Page = Device->GetPage(page);
}

// The mode letter after OUTPUT's comma: truncate, rewind or append.
int OutputMode(char letter) {
  switch (letter) {
    case 't': case 'T': return 0;
    case 'r': case 'R': return 1;
    case 'a': case 'A': return 2;
    default: return -1;
  }
}

}  // namespace

// ORG address [, page]
void dirORG() {
  aint address;
  if (!OrgValue(address, DeviceID != nullptr)) return;
  CurAddress = address;
  if (!DeviceID) return;
  if (comma(lp)) MapOrgPage();
  // Also after a refused page: the write pointer must follow the new address.
  CodeGen::CheckPage();
}

// FPOS [+|-]offset: from the start of the output file, or relative to the
// current position when the operand begins with a sign
void dirFORG() {
  SkipBlanks(lp);
  bool relative = *lp == '+' || *lp == '-';
  aint offset;
  if (!Parse::Expression(lp, offset)) return Error("[FORG] Syntax error", nullptr, EStatus::FromPass3OncePerLine);
  if (pass == 3) SeekDest(offset, relative ? SEEK_CUR : SEEK_SET);
}

// OUTPUT filename [,t|r|a]
void dirOUTPUT() {
  std::unique_ptr<char[]> name(GetFileName(lp));
  int mode = 0;
  if (comma(lp)) {
    // The letter must follow the comma at once; only that character is taken.
    mode = OutputMode(*lp);
    if (mode < 0) {
      Error(msg::SyntaxError, bp, EStatus::FromPass3OncePerLine);
      mode = 0;
    }
    if (*lp) ++lp;
  }
  if (pass == 3) NewDest(name.get(), mode);
}

// SIZE length: the output file is padded with zero bytes up to length
void dirSIZE() {
  aint length;
  if (!Parse::Expression(lp, length)) return Error("[SIZE] Syntax error", bp, EStatus::FromPass3OncePerLine);
  // A negative size would read as a padding of almost 4 GB.
  if (length < 0) return Error("[SIZE] Negative values are not allowed", bp, EStatus::FromPass3OncePerLine);
  if (pass != 1) return;
  if (size != -1) return Error("[SIZE] Multiple sizes?", nullptr, EStatus::FirstPass);
  size = length;
}

// TEXTAREA address (DISP, PHASE): labels take the displaced address while
// the bytes go on at the real one
void dirTEXTAREA() {
  aint address;
  if (!Parse::Expression(lp, address)) return Error("[TEXTAREA] Syntax error", nullptr, EStatus::FromPass3OncePerLine);
  // Blocks do not nest: a second one takes the displaced address as the real one.
  bool nested = PseudoORG;
  PseudoORG = 1;
  adrdisp = CurAddress;
  CurAddress = address;
  if (nested) CodeGen::CheckPage();
}

// ENDT (ENT, UNPHASE, DEPHASE): back to the real address reached
void dirENDTEXTAREA() {
  if (!PseudoORG) return Error("ENDT should be after TEXTAREA", nullptr, EStatus::FromPass2);
  PseudoORG = 0;
  CurAddress = adrdisp;
}

// MAP address: field labels count on from address until ENDMAP
void dirMAP() {
  AddressList = new CAddressList{AddressOfMAP, AddressList};
  IsLabelNotFound = 0;
  aint address;
  if (!Parse::Expression(lp, address)) return Error("[MAP] Syntax error", nullptr, EStatus::FromPass3OncePerLine);
  AddressOfMAP = address;
  if (IsLabelNotFound) Warning("[MAP] Forward reference", nullptr, EStatus::EveryPass);
}

// ENDMAP: the MAP counter saved by the matching MAP comes back
void dirENDMAP() {
  CAddressList* saved = AddressList;
  if (!saved) return Error("ENDMAP without MAP", nullptr, EStatus::FromPass2);
  AddressOfMAP = saved->value;
  AddressList = saved->next;
  delete saved;
}

// END [address]: stops reading the sources for the rest of the pass
void dirEND() {
  char* start = lp;
  aint address;
  if (Parse::Expression(lp, address)) {
    if ((uint32_t)address > 0xFFFF) {
      char text[48];
      snprintf(text, sizeof text, "[END] Invalid address: %x", (unsigned)address);
      return Error(text, nullptr, EStatus::FromPass3OncePerLine);
    }
    StartAddress = address;
  } else {
    lp = start;
  }
  IsRunning = false;
}
