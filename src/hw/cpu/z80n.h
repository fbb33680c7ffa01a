// The ZX Spectrum Next's extra instructions (option --zxnext), kept in the Z80
// mnemonic table beside the Z80 ones.
#pragma once

namespace hw::cpu::Z80N {
// Registers the Next mnemonics, and with --zxnext=cspect the emulator traps.
// It runs before the Z80 registration, so that its handlers of ADD, JP and
// PUSH, which take the Z80 forms too, are the ones in the table.
void Init();
}  // namespace hw::cpu::Z80N
