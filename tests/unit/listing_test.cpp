// The hexadecimal writers shared by the listing, the symbol dumps and the
// export file: fixed widths of the low bits, and the short form of at least
// four digits.
#include <gtest/gtest.h>

#include <string>

#include "io/listing.h"

namespace {

using Writer = void (*)(char*&, aint);

struct HexCase {
  Writer write;
  aint value;
  const char* text;  // the digits, exactly; nothing may follow them
};

const HexCase kHexCases[] = {
    {PrintHEX32, 0, "00000000"},
    {PrintHEX32, -2, "FFFFFFFE"},           // two's complement
    {PrintHEX32, 0x1234ABCD, "1234ABCD"},   // upper-case digits
    {PrintHEX16, 0x12345, "2345"},          // low 16 bits only
    {PrintHEX16, -1, "FFFF"},
    {PrintHEX8, 0x1FE, "FE"},               // low 8 bits only
    {PrintHEX8, 5, "05"},
    {PrintHEXAlt, 0x42, "0042"},            // never fewer than four digits
    {PrintHEXAlt, 0, "0000"},
    {PrintHEXAlt, 0xFFFF, "FFFF"},
    {PrintHEXAlt, 0x12345, "12345"},        // no leading zeros beyond four
    {PrintHEXAlt, 1048576, "100000"},
    {PrintHEXAlt, 268500992, "10010000"},   // zeros inside are kept
    {PrintHEXAlt, -1, "FFFFFFFF"},
};

TEST(HexWriters, DigitsAndCursor) {
  for (const HexCase& c : kHexCases) {
    char buffer[16];
    std::string(sizeof buffer, '#').copy(buffer, sizeof buffer);
    char* p = buffer;
    c.write(p, c.value);
    std::string written(buffer, (size_t)(p - buffer));
    EXPECT_EQ(written, c.text) << "value " << c.value;
    EXPECT_EQ(*p, '#') << "value " << c.value << ": the writer stored past its digits";
  }
}

}  // namespace
