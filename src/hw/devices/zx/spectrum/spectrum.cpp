// Hardware start of every pass, the ZX Spectrum directive set and the
// directives that select a device, map its memory and save it raw.
#include <cstdio>
#include <memory>

#include "codegen/codegen.h"
#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/messages.h"
#include "hw/cpu/cpu.h"
#include "hw/devices/zx/spectrum/device.h"
#include "io/output.h"
#include "io/reader.h"
#include "modes/base/layout.h"
#include "modes/directives.h"
#include "modes/registry.h"
#include "parser/expression.h"
#include "parser/lexer.h"
#include "parser/parser.h"

namespace hw {

void Init() {
  cpu::Init();
  devices::Init();
}

void Deinit() { devices::Deinit(); }

namespace devices {

void Init() { zx::spectrum::Init(); }

void Deinit() {
  delete Devices;
  Devices = Device = nullptr;
  DeviceID = nullptr;
  Slot = nullptr;
  Page = nullptr;
  MemoryPointer = nullptr;
  while (CAddressList* saved = AddressList) {
    AddressList = saved->next;
    delete saved;
  }
}

namespace zx::spectrum {

namespace {
// Registered in every dialect. The save directives only work once DEVICE has
// selected a model; EMPTYTAP and TAPOUT ... TAPEND work without one.
const DirectiveRow SpectrumDirectives[] = {
    {"savetap", dirSAVETAP}, {"savehob", dirSAVEHOB}, {"savebin", dirSAVEBIN},
    {"emptytrd", dirEMPTYTRD}, {"savetrd", dirSAVETRD}, {"savesna", dirSAVESNA},
    {"emptytap", dirEMPTYTAP}, {"tapout", dirTAPOUT}, {"tapend", dirTAPEND},
};
}  // namespace

void Init() {
  PseudoORG = 0;
  adrdisp = 0;
  // The pass starts again at address 0; a device selected at the end of the
  // previous pass is still selected, so its write pointer follows.
  CodeGen::CheckPage();
}

void InsertDirectives() { RegisterDirectives(DirectivesTable, SpectrumDirectives, true); }

}  // namespace zx::spectrum
}  // namespace devices
}  // namespace hw

bool CheckDeviceIndex(aint number, aint count, const char* negative, const char* range) {
  if (number < 0) {
    Error(negative, lp, EStatus::FromPass2);
    return false;
  }
  if (number >= count) {
    char text[96];
    snprintf(text, sizeof text, range, (unsigned long)(count - 1));
    Error(text, nullptr, EStatus::FromPass3OncePerLine);
    return false;
  }
  return true;
}

namespace {

// Reads the slot or page number of SLOT and PAGE, below count; false after a
// report. In plain mode the operand is skipped with a warning.
bool DeviceNumber(const char* plainWarning, const char* negative, const char* range, aint count, aint& number) {
  if (!DeviceID) {
    Warning(plainWarning, nullptr, EStatus::FromPass2);
    SkipParam(lp);
    return false;
  }
  if (!Parse::Expression(lp, number)) {
    Error(msg::SyntaxError, nullptr, EStatus::FromPass3OncePerLine);
    return false;
  }
  return CheckDeviceIndex(number, count, negative, range);
}

// One numeric operand of SAVEBIN; false after a report.
bool SaveBinValue(aint& value) {
  if (Parse::Expression(lp, value)) return true;
  Error("[SAVEBIN] Syntax error", bp, EStatus::FromPass3);
  return false;
}

// The start address and optional length of SAVEBIN; false after a report.
bool SaveBinRange(aint& start, aint& length) {
  if (!SaveBinValue(start)) return false;
  if (start < 0) {
    Error("[SAVEBIN] Values less than 0000h are not allowed", bp, EStatus::FromPass3);
    return false;
  }
  if (start > 0xFFFF) {
    Error("[SAVEBIN] Values more than FFFFh are not allowed", bp, EStatus::FromPass3);
    return false;
  }
  length = 0;  // up to the end of memory
  if (!comma(lp)) return true;
  if (!SaveBinValue(length)) return false;
  if (length >= 0) return true;
  Error("[SAVEBIN] Negative values are not allowed", bp, EStatus::FromPass3);
  return false;
}

}  // namespace

// DEVICE model
void dirDEVICE() {
  char* name = GetID(lp);
  if (!name) return Error("[DEVICE] Syntax error", nullptr, EStatus::FromPass3OncePerLine);
  if (!SetDevice(name)) Error("[DEVICE] Invalid parameter", nullptr, EStatus::FromPass3OncePerLine);
}

// SLOT number
void dirSLOT() {
  aint number;
  if (!DeviceNumber("SLOT only allowed in real device emulation mode (See DEVICE)",
                    "[SLOT] Negative slot number are not allowed", "[SLOT] Slot number must be in range 0..%lu",
                    Device ? Device->SlotsCount : 0, number))
    return;
  Slot = Device->GetSlot(number);
  Device->CurrentSlot = Slot->Number;
  CodeGen::CheckPage();
}

// PAGE number
void dirPAGE() {
  aint number;
  if (!DeviceNumber("PAGE only allowed in real device emulation mode (See DEVICE)",
                    "[PAGE] Negative page number are not allowed", "[PAGE] Page number must be in range 0..%lu",
                    Device ? Device->PagesCount : 0, number))
    return;
  Slot->Page = Device->GetPage(number);
  CodeGen::CheckPage();
}

// SAVEBIN filename, start [, length]
void dirSAVEBIN() {
  bool write = pass == 3 && DeviceID;
  if (pass == 3 && !DeviceID)
    Error("SAVEBIN only allowed in real device emulation mode (See DEVICE)", nullptr, EStatus::FromPass2);
  std::unique_ptr<char[]> name(GetFileName(lp));
  if (!comma(lp) || comma(lp)) return Error("[SAVEBIN] Syntax error. No parameters", bp, EStatus::FromPass3);
  aint start, length;
  if (!SaveBinRange(start, length) || !write) return;
  if (!SaveBinary(name.get(), (unsigned)start, (unsigned)length))
    Error("[SAVEBIN] Error writing file (Disk full?)", bp, EStatus::FromPass3OncePerLine);
}
