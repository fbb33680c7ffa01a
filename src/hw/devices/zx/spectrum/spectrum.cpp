// Hardware start of every pass and the ZX Spectrum directive set.
#include "codegen/codegen.h"
#include "hw/cpu/cpu.h"
#include "hw/devices/zx/spectrum/device.h"
#include "modes/directives.h"
#include "modes/registry.h"
#include "parser/parser.h"

namespace hw {

void Init() {
  cpu::Init();
  devices::Init();
}

void Deinit() { devices::Deinit(); }

namespace devices {

void Init() { zx::spectrum::Init(); }
void Deinit() {}

namespace zx::spectrum {

namespace {
// Registered in every dialect; they only work once DEVICE has selected a model.
const DirectiveRow SpectrumDirectives[] = {
    {"savetap", dirSAVETAP}, {"savehob", dirSAVEHOB}, {"savebin", dirSAVEBIN},
    {"emptytrd", dirEMPTYTRD}, {"savetrd", dirSAVETRD}, {"savesna", dirSAVESNA},
};
}  // namespace

void Init() {
  PseudoORG = 0;
  adrdisp = 0;
}

void InsertDirectives() { RegisterDirectives(DirectivesTable, SpectrumDirectives, true); }

}  // namespace zx::spectrum
}  // namespace devices
}  // namespace hw
