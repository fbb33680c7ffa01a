// The syntax letter a in the encoder: each row assembled without the letter
// and with it. With a, only ",," separates repeated operand sets, a single
// comma ends the instruction (the rest is left to the line parser), and
// "A," before the source of SUB, AND, XOR, OR and CP is the accumulator
// written out. The letter-a bytes agree with the GNU assembler for z80 in
// its -sdcc syntax, each ",," set written as an instruction of its own.
#include "hw/cpu/syntax.h"
#include "z80_fixture.h"

namespace z80test {
namespace {

struct Form {
  const char* bytes;
  const char* messages = "";
  const char* rest = "";
};

struct Row {
  const char* text;
  Form letterA;
  Form plain;              // without the letter
  bool plainShown = true;  // false where the text is an error without the letter
};

class Z80Syntax : public Z80Encoder {
 protected:
  void TearDown() override { hw::cpu::syntax::Current = hw::cpu::syntax::Letters(); }

  void Expect(const char* text, const Form& want, bool letterA) {
    hw::cpu::syntax::Current.doubleCommaSets = letterA;
    Assembled got = Assemble(text);
    EXPECT_EQ(got.bytes, want.bytes) << (letterA ? "with a" : "without a");
    EXPECT_EQ(got.messages, want.messages) << (letterA ? "with a" : "without a");
    EXPECT_EQ(got.rest, want.rest) << (letterA ? "with a" : "without a");
  }
};

TEST_F(Z80Syntax, LetterA) {
  static const Row rows[] = {
      // A, before the source means the one-operand instruction.
      {"and a,224", {"E6 E0"}, {"A7 E6 E0"}},
      {"xor a,a", {"AF"}, {"AF AF"}},
      {"or a,(ix+1)", {"DD B6 01"}, {"B7 DD B6 01"}},
      {"cp a,ixl", {"DD BD"}, {"BF DD BD"}},
      {"sub a,b", {"90"}, {"97 90"}},
      {"sub a", {"97"}, {"97"}},
      {"sub a,,b", {"97 90"}, {}, false},
      {"sub hl,de", {"B7 ED 52"}, {"B7 ED 52"}},
      {"sub a,hl", {"", "error: Illegal instruction: sub a,hl\n"}, {}, false},
      {"adc a,b", {"88"}, {"88"}},
      {"add a,,b", {"87 80"}, {}, false},
      // A single comma never repeats; a double one always does.
      {"push af,bc", {"F5", "", ",bc"}, {"F5 C5"}},
      {"push af,,bc,,ix", {"F5 C5 DD E5"}, {}, false},
      {"push af, ,bc", {"F5", "", ", ,bc"}, {}, false},  // the two commas must touch
      {"pop bc,,af", {"C1 F1"}, {}, false},
      {"inc b,c", {"04", "", ",c"}, {"04 0C"}},
      {"inc b,,c,,(hl)", {"04 0C 34"}, {}, false},
      {"ld a,b,c,d", {"78", "", ",c,d"}, {"78 4A"}},
      {"ld a,b,,c,d", {"78 4A"}, {}, false},
      {"bit 0,a,1,b", {"CB 47", "", ",1,b"}, {"CB 47 CB 48"}},
      {"ret z,nz", {"C8", "", ",nz"}, {"C8 C0"}},
      {"rst 0,,8", {"C7 CF"}, {}, false},
      {"jp 1234h,,(hl)", {"C3 34 12 E9"}, {}, false},
      {"out (c),a,,(254),a", {"ED 79 D3 FE"}, {}, false},
      // Commas inside one set keep their meaning, also before a ",," set.
      {"ex de,hl", {"EB"}, {"EB"}},
      {"rl (ix+3),b", {"DD CB 03 10"}, {"DD CB 03 10"}},
      {"rl (ix+3),,b", {"DD CB 03 16 CB 10"}, {}, false},
      {"res 0,(iy+1),,1,a", {"FD CB 01 86 CB 8F"}, {}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    Expect(row.text, row.letterA, true);
    if (row.plainShown) Expect(row.text, row.plain, false);
  }
}

}  // namespace
}  // namespace z80test
