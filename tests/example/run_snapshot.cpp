// Runs a 48K SNA snapshot on a small emulated ZX Spectrum 48K for a scripted
// number of frames with scripted key presses, and records what a person
// would see and hear: the screen memory after each phase and every write to
// the ULA port (border colour and beeper).
//
//     run_snapshot SNAPSHOT OUTDIR PHASE...
//
// A PHASE is FRAMES or FRAMES:KEYS, e.g. "50" (50 frames, no key down) or
// "3:P" (3 frames with P held down). KEYS are letters and digits of the
// Spectrum keyboard, also "^" (CAPS SHIFT), "$" (SYMBOL SHIFT), "#" (ENTER)
// and "_" (SPACE). After phase N the 6912 bytes of screen memory
// (4000h-5AFFh) are written to OUTDIR/phaseN.scr; OUTDIR/ports.txt gets one
// line per write to an even port: "phase frame tstate value", the value in
// hexadecimal.
//
// The CPU is the z80ex core. The machine around it is as small as the check
// needs: 48K of RAM, the frame interrupt every 69888 T-states (held for 32
// T-states, as the ULA does), the keyboard half-rows on the even ports, and
// no ROM but the few bytes a 48K snapshot and an IM 1 program run through
// (see ROM_PIECES). A program that runs any other ROM address stops the run
// with a message. Memory contention and the screen timing are not emulated.
#include <z80ex/z80ex.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int FRAME_TSTATES = 69888;  // one 50 Hz frame of the 48K machine
constexpr int INT_LENGTH = 32;        // T-states the ULA holds /INT low
constexpr int SNA_HEADER = 27;
constexpr int SNA_48K_SIZE = SNA_HEADER + 49152;
constexpr int SCREEN_START = 0x4000;
constexpr int SCREEN_SIZE = 6912;
constexpr int RAM_START = 0x4000;

struct RomPiece {
  int address;
  int length;
  unsigned char bytes[32];
};

// The ROM routines at the addresses where the 48K machine has them. A 48K
// snapshot resumes on the BASIC stack of a machine that has just entered a
// USR call: the stack returns through the end of the memory test (33B1h)
// and the end of the frame interrupt (004Dh) into the program's start.
// clang-format off
constexpr RomPiece ROM_PIECES[] = {
    {0x0038, 27, {0xF5,                  // frame interrupt: PUSH AF
                  0xE5,                  //   PUSH HL
                  0x2A, 0x78, 0x5C,      //   LD HL,(5C78h)   the frame counter
                  0x23,                  //   INC HL
                  0x22, 0x78, 0x5C,      //   LD (5C78h),HL
                  0x7C, 0xB5,            //   LD A,H : OR L
                  0x20, 0x03,            //   JR NZ,+3
                  0xFD, 0x34, 0x40,      //   INC (IY+40h)    its third byte
                  0xC5, 0xD5,            //   PUSH BC : PUSH DE
                  0xCD, 0xBF, 0x02,      //   CALL 02BFh      the keyboard scan
                  0xD1, 0xC1, 0xE1, 0xF1,  // 004Dh: POP DE : POP BC : POP HL : POP AF
                  0xFB, 0xC9}},          //   EI : RET
    {0x02BF, 1, {0xC9}},                 // keyboard scan: left out, the programs read the ports
    {0x33B1, 3, {0xE1, 0xD1, 0xC9}},     // end of the memory test: POP HL : POP DE : RET
};
// clang-format on

struct KeyRow {
  char key;     // the character that names the key in a phase
  int halfRow;  // 0-7: address line A8+halfRow low selects it
  int bit;      // its bit in the port value, 0 while it is down
};

// The keyboard matrix, half-row by half-row (port FEFEh is half-row 0).
// clang-format off
constexpr KeyRow KEYS[] = {
    {'^', 0, 0}, {'Z', 0, 1}, {'X', 0, 2}, {'C', 0, 3}, {'V', 0, 4},  // FEFEh
    {'A', 1, 0}, {'S', 1, 1}, {'D', 1, 2}, {'F', 1, 3}, {'G', 1, 4},  // FDFEh
    {'Q', 2, 0}, {'W', 2, 1}, {'E', 2, 2}, {'R', 2, 3}, {'T', 2, 4},  // FBFEh
    {'1', 3, 0}, {'2', 3, 1}, {'3', 3, 2}, {'4', 3, 3}, {'5', 3, 4},  // F7FEh
    {'0', 4, 0}, {'9', 4, 1}, {'8', 4, 2}, {'7', 4, 3}, {'6', 4, 4},  // EFFEh
    {'P', 5, 0}, {'O', 5, 1}, {'I', 5, 2}, {'U', 5, 3}, {'Y', 5, 4},  // DFFEh
    {'#', 6, 0}, {'L', 6, 1}, {'K', 6, 2}, {'J', 6, 3}, {'H', 6, 4},  // BFFEh
    {'_', 7, 0}, {'$', 7, 1}, {'M', 7, 2}, {'N', 7, 3}, {'B', 7, 4},  // 7FFEh
};
// clang-format on

struct Machine {
  unsigned char memory[65536];  // the ROM pieces, then 48K of RAM from 4000h
  unsigned char halfRows[8];    // key bits of each half-row, 1 = up
  int phase;                    // the phase being run, from 1
  int frame;                    // frames run so far
  int tstate;                   // T-states into the current frame
  FILE* ports;                  // the log of port writes
};

Z80EX_BYTE ReadMemory(Z80EX_CONTEXT*, Z80EX_WORD addr, int, void* data) {
  return static_cast<Machine*>(data)->memory[addr];
}

void WriteMemory(Z80EX_CONTEXT*, Z80EX_WORD addr, Z80EX_BYTE value, void* data) {
  if (addr >= RAM_START) static_cast<Machine*>(data)->memory[addr] = value;
}

// Even ports answer with the half-rows whose address lines are low; bits
// 5-7 read as 1 (no tape signal).
Z80EX_BYTE ReadPort(Z80EX_CONTEXT*, Z80EX_WORD port, void* data) {
  const Machine* m = static_cast<Machine*>(data);
  if (port & 1) return 0xFF;
  unsigned char value = 0x1F;
  for (int row = 0; row < 8; ++row) {
    if (!(port & (0x100 << row))) value &= m->halfRows[row];
  }
  return value | 0xE0;
}

void WritePort(Z80EX_CONTEXT*, Z80EX_WORD port, Z80EX_BYTE value, void* data) {
  Machine* m = static_cast<Machine*>(data);
  if (!(port & 1)) fprintf(m->ports, "%d %d %d %02X\n", m->phase, m->frame, m->tstate, value);
}

Z80EX_BYTE ReadIntVector(Z80EX_CONTEXT*, void*) { return 0xFF; }

bool InRomPiece(int pc) {
  for (const RomPiece& piece : ROM_PIECES) {
    if (pc >= piece.address && pc < piece.address + piece.length) return true;
  }
  return false;
}

void LoadRom(Machine& m) {
  memset(m.memory, 0xFF, RAM_START);
  for (const RomPiece& piece : ROM_PIECES) memcpy(m.memory + piece.address, piece.bytes, piece.length);
}

bool ReadSnapshot(const char* name, unsigned char* to) {
  FILE* f = fopen(name, "rb");
  if (!f) return false;
  bool ok = fseek(f, 0, SEEK_END) == 0 && ftell(f) == SNA_48K_SIZE && fseek(f, 0, SEEK_SET) == 0 &&
            fread(to, 1, SNA_48K_SIZE, f) == static_cast<size_t>(SNA_48K_SIZE);
  fclose(f);
  return ok;
}

int Word(const unsigned char* p) { return p[0] | p[1] << 8; }

// Sets the registers from the snapshot header and resumes the program as
// the format asks: by a RETN, popping the program counter.
void LoadRegisters(Z80EX_CONTEXT* cpu, const unsigned char* h, const Machine& m) {
  z80ex_set_reg(cpu, regI, h[0]);
  z80ex_set_reg(cpu, regHL_, Word(h + 1));
  z80ex_set_reg(cpu, regDE_, Word(h + 3));
  z80ex_set_reg(cpu, regBC_, Word(h + 5));
  z80ex_set_reg(cpu, regAF_, Word(h + 7));
  z80ex_set_reg(cpu, regHL, Word(h + 9));
  z80ex_set_reg(cpu, regDE, Word(h + 11));
  z80ex_set_reg(cpu, regBC, Word(h + 13));
  z80ex_set_reg(cpu, regIY, Word(h + 15));
  z80ex_set_reg(cpu, regIX, Word(h + 17));
  z80ex_set_reg(cpu, regIFF1, (h[19] >> 2) & 1);
  z80ex_set_reg(cpu, regIFF2, (h[19] >> 2) & 1);
  z80ex_set_reg(cpu, regR, h[20]);
  z80ex_set_reg(cpu, regAF, Word(h + 21));
  z80ex_set_reg(cpu, regIM, h[25]);
  int sp = Word(h + 23);
  z80ex_set_reg(cpu, regPC, m.memory[sp] | m.memory[(sp + 1) & 0xFFFF] << 8);
  z80ex_set_reg(cpu, regSP, (sp + 2) & 0xFFFF);
}

// Holds down the keys named in text, all others up; false for an unknown key.
bool PressKeys(Machine& m, const char* text) {
  memset(m.halfRows, 0x1F, sizeof m.halfRows);
  for (; *text; ++text) {
    bool found = false;
    for (const KeyRow& k : KEYS) {
      if (k.key != *text) continue;
      m.halfRows[k.halfRow] &= ~(1 << k.bit);
      found = true;
    }
    if (!found) return false;
  }
  return true;
}

// One frame; false when the program ran ROM code that this machine lacks.
bool RunFrame(Z80EX_CONTEXT* cpu, Machine& m) {
  bool interruptPending = true;
  for (m.tstate = 0; m.tstate < FRAME_TSTATES;) {
    if (interruptPending && m.tstate < INT_LENGTH) {
      int taken = z80ex_int(cpu);
      if (taken) {
        interruptPending = false;
        m.tstate += taken;
        continue;
      }
    }
    m.tstate += z80ex_step(cpu);
    int pc = z80ex_get_reg(cpu, regPC);
    if (pc < RAM_START && !InRomPiece(pc)) {
      fprintf(stderr, "run_snapshot: the program runs ROM code at %04X (frame %d)\n", pc, m.frame);
      return false;
    }
  }
  ++m.frame;
  return true;
}

bool WriteScreen(const Machine& m, const std::string& dir) {
  std::string name = dir + "/phase" + std::to_string(m.phase) + ".scr";
  FILE* f = fopen(name.c_str(), "wb");
  if (!f) return false;
  bool ok = fwrite(m.memory + SCREEN_START, 1, SCREEN_SIZE, f) == SCREEN_SIZE;
  return fclose(f) == 0 && ok;
}

int Fail(const char* what, const char* name) {
  fprintf(stderr, "run_snapshot: %s: %s\n", what, name);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: run_snapshot SNAPSHOT OUTDIR PHASE...\n");
    return 2;
  }
  static Machine m;
  static unsigned char sna[SNA_48K_SIZE];
  if (!ReadSnapshot(argv[1], sna)) return Fail("not a 48K snapshot", argv[1]);
  LoadRom(m);
  memcpy(m.memory + RAM_START, sna + SNA_HEADER, SNA_48K_SIZE - SNA_HEADER);
  std::string portsName = std::string(argv[2]) + "/ports.txt";
  m.ports = fopen(portsName.c_str(), "w");
  if (!m.ports) return Fail("cannot write", portsName.c_str());

  Z80EX_CONTEXT* cpu = z80ex_create(ReadMemory, &m, WriteMemory, &m, ReadPort, &m, WritePort, &m, ReadIntVector, &m);
  LoadRegisters(cpu, sna, m);
  int status = 0;
  for (int i = 3; i < argc && status == 0; ++i) {
    m.phase = i - 2;
    char* keys = nullptr;
    long frames = strtol(argv[i], &keys, 10);
    if (frames <= 0 || (*keys && *keys != ':')) return Fail("bad phase", argv[i]);
    if (!PressKeys(m, *keys ? keys + 1 : keys)) return Fail("unknown key in phase", argv[i]);
    for (long f = 0; f < frames && status == 0; ++f) status = RunFrame(cpu, m) ? 0 : 1;
    if (!WriteScreen(m, argv[2])) status = Fail("cannot write the screen of phase", argv[i]);
  }
  z80ex_destroy(cpu);
  if (fclose(m.ports) != 0) status = Fail("cannot write", portsName.c_str());
  return status;
}
