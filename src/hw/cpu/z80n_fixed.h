// The ZX Spectrum Next's instructions without operands, listed once: the
// includer defines Z80N_FIXED(name, byte) for the ED-prefixed ones and
// Z80N_TRAP(name, byte) for the DD-prefixed emulator traps (--zxnext=cspect).
// No include guard: this file is meant to be expanded several times.

Z80N_FIXED(SWAPNIB, 0x23)  // swap the two nibbles of A
Z80N_FIXED(OUTINB, 0x90)   // OUTI without decrementing B
Z80N_FIXED(PIXELDN, 0x93)  // HL to the screen address one pixel row down
Z80N_FIXED(PIXELAD, 0x94)  // HL to the screen address of pixel (E,D)
Z80N_FIXED(SETAE, 0x95)    // A to the pixel mask of column E
Z80N_FIXED(LDIX, 0xA4)     // LDI that skips the bytes equal to A
Z80N_FIXED(LDWS, 0xA5)     // copy (HL) to (DE), then INC L and INC D
Z80N_FIXED(LDDX, 0xAC)     // LDD that skips the bytes equal to A
Z80N_FIXED(LDIRX, 0xB4)    // LDIX repeated while BC is not zero
Z80N_FIXED(LDPIRX, 0xB7)   // fill from the 8-byte pattern around HL, skipping A
Z80N_FIXED(LDDRX, 0xBC)    // LDDX repeated while BC is not zero

Z80N_TRAP(BREAK, 0x01)  // stop in the emulator's debugger
Z80N_TRAP(EXIT, 0x00)   // end the emulator
