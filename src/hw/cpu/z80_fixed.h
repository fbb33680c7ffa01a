// The instructions without operands, listed once: the includer defines
// Z80_FIXED(name, byte) and Z80_FIXED2(name, prefix, byte) and gets one
// expansion per row (handlers in z80.cpp, registration, declarations).
// No include guard: this file is meant to be expanded several times.

Z80_FIXED(NOP, 0x00)
Z80_FIXED(RLCA, 0x07)
Z80_FIXED(EXA, 0x08)  // EX AF,AF'
Z80_FIXED(RRCA, 0x0F)
Z80_FIXED(RLA, 0x17)
Z80_FIXED(RRA, 0x1F)
Z80_FIXED(DAA, 0x27)
Z80_FIXED(CPL, 0x2F)
Z80_FIXED(SCF, 0x37)
Z80_FIXED(CCF, 0x3F)
Z80_FIXED(HALT, 0x76)
Z80_FIXED(EXX, 0xD9)
Z80_FIXED(EXD, 0xEB)  // EX DE,HL
Z80_FIXED(DI, 0xF3)
Z80_FIXED(EI, 0xFB)

Z80_FIXED2(NEG, 0xED, 0x44)
Z80_FIXED2(RETN, 0xED, 0x45)
Z80_FIXED2(RETI, 0xED, 0x4D)
Z80_FIXED2(RRD, 0xED, 0x67)
Z80_FIXED2(RLD, 0xED, 0x6F)
Z80_FIXED2(INF, 0xED, 0x70)  // IN F,(C): input that only sets the flags
Z80_FIXED2(LDIR, 0xED, 0xB0)
Z80_FIXED2(CPI, 0xED, 0xA1)
Z80_FIXED2(CPIR, 0xED, 0xB1)
Z80_FIXED2(INI, 0xED, 0xA2)
Z80_FIXED2(INIR, 0xED, 0xB2)
Z80_FIXED2(OUTI, 0xED, 0xA3)
Z80_FIXED2(OTIR, 0xED, 0xB3)
Z80_FIXED2(LDDR, 0xED, 0xB8)
Z80_FIXED2(CPD, 0xED, 0xA9)
Z80_FIXED2(CPDR, 0xED, 0xB9)
Z80_FIXED2(IND, 0xED, 0xAA)
Z80_FIXED2(INDR, 0xED, 0xBA)
Z80_FIXED2(OUTD, 0xED, 0xAB)
Z80_FIXED2(OTDR, 0xED, 0xBB)
