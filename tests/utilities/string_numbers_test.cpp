/*
 * Pins the conversions between numbers and text: decimal, octal-letter, binary, hexadecimal and
 * fixed-point printing, and parsing text back into 32- and 64-bit integers, doubles, hexadecimal
 * and binary values. Most cases are tables with exact expected results, including wraparound and
 * characters that are not digits. Two tests capture standard output to check the trace line that
 * one parser prints.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "tests/support/stream_capture.h"
#include "utilities/Stringpp.h"

namespace {

TEST(NumbersToText, DecimalOctalLettersAndBinary) {
  EXPECT_EQ(unslong2S(0), "0");
  EXPECT_EQ(unslong2S(7), "7");
  EXPECT_EQ(unslong2S(4294967295u), "4294967295");
  EXPECT_EQ(unslong2S(static_cast<uint32_t>(-1)), "4294967295");
  EXPECT_EQ(long2S(0), "0");
  EXPECT_EQ(long2S(42), "42");
  EXPECT_EQ(long2S(-7), "-7");
  EXPECT_EQ(long2S(INT32_MIN), "-2147483648");
  EXPECT_EQ(long2S(INT32_MAX), "2147483647");

  struct Case {
    uint32_t n;
    const char* letters;
  };
  for (const Case& c :
       {Case{0, "A"}, Case{7, "H"}, Case{8, "BA"}, Case{511, "HHH"}, Case{1000, "BHFA"}}) {
    // Base-8 digits are written as the letters A to H: 1000 is 1750 in octal, hence BHFA.
    EXPECT_EQ(unslongbyS(c.n), c.letters) << c.n;
  }

  EXPECT_EQ(bin8toS(5), "00000101");
  EXPECT_EQ(bin8toS(-1), "11111111");
  EXPECT_EQ(bin8toS(256), "00000000");
  EXPECT_EQ(bin8toS(0x1A5), "10100101");
}

TEST(NumbersToText, Hexadecimal) {
  EXPECT_EQ(hex1toS(0), "0");
  EXPECT_EQ(hex1toS(9), "9");
  EXPECT_EQ(hex1toS(10), "a");
  EXPECT_EQ(hex1toS(15), "f");
  // Each hex function keeps only its count of low hex digits of the value, so -16 ends in 0 and
  // 0x123 gives 23.
  EXPECT_EQ(hex1toS(-16), "0");
  EXPECT_EQ(hex1toS(-1), "f");
  EXPECT_EQ(hex2toS(255), "ff");
  EXPECT_EQ(hex2toS(0x123), "23");
  EXPECT_EQ(hex2toS(-1), "ff");
  EXPECT_EQ(hex4toS(0xBEEF), "beef");
  EXPECT_EQ(hex4toS(0x12345), "2345");
  EXPECT_EQ(hex8toS(-1), "ffffffff");
  EXPECT_EQ(hex8toS(0x12AB), "000012ab");
  EXPECT_EQ(hex8toS(INT32_MIN), "80000000");
}

TEST(NumbersToText, FixedPoint) {
  struct Case {
    double x;
    int n;
    const char* text;
  };
  // Places are rounded rather than cut, so 0.999 gives 1.00 and 12.7 gives 13., yet 0.125 to two
  // places gives 0.12; negative zero loses its sign, and a negative count acts as zero.
  const Case cases[] = {
      {3.14159, 2, "3.14"}, {-0.5, 1, "-0.5"},  {2.0, 3, "2.000"}, {0.125, 2, "0.12"},
      {0.999, 2, "1.00"},   {12.3, 0, "12."},   {12.7, 0, "13."},  {-0.0, 2, "0.00"},
      {0.05, 3, "0.050"},   {-1.25, -3, "-1."}, {0.0, 0, "0."},    {7.5, 1, "7.5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dtoS(c.x, c.n), c.text) << c.x << " " << c.n;
}

TEST(NumbersToText, FixedPointClampsOutOfRangeArguments) {
  // Values beyond the int range, infinities included, print as 2147483647 with their sign, NaN
  // prints as zero, and more than nine places are cut to nine.
  EXPECT_EQ(dtoS(1e12, 2), "2147483647.00");
  EXPECT_EQ(dtoS(-1e300, 1), "-2147483647.0");
  EXPECT_EQ(dtoS(INFINITY, 0), "2147483647.");
  EXPECT_EQ(dtoS(-INFINITY, 0), "-2147483647.");
  EXPECT_EQ(dtoS(NAN, 2), "0.00");
  EXPECT_EQ(dtoS(0.5, 20), "0.500000000");
  EXPECT_EQ(dtoS(2147483646.9999999, 2), "2147483647.00");
}

TEST(NumbersToText, CharactersAndArrays) {
  EXPECT_EQ(ctoS('x'), "x");
  EXPECT_EQ(ctoS('\0').size(), 1u);
  EXPECT_EQ(ctoS('\0')[0], '\0');

  const std::unique_ptr<char[]> empty(Stoa(""));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty[0], '\0');

  const String with_nul("a\0b", 3);
  const std::unique_ptr<char[]> copy(Stoa(with_nul));
  EXPECT_EQ(copy[0], 'a');
  EXPECT_EQ(copy[1], '\0');
  EXPECT_EQ(copy[2], 'b');
  EXPECT_EQ(copy[3], '\0');
}

TEST(TextToNumbers, SignedDecimal) {
  struct Case {
    const char* text;
    int32_t value;
  };
  // The expected values follow ten times the running value plus the character code minus '0', with
  // no check of the character: '+' gives -5, so +5 is -50 + 5 = -45, and 1a is 10 + 49 = 59.
  const Case cases[] = {
      {"", 0},
      {"123", 123},
      {"-45", -45},
      {"-", 0},
      {"+5", -45},
      {"1a", 59},
      {" 7", -153},
      {"0", 0},
      {"007", 7},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"4294967296", 0},            // wraps modulo 2^32
      {"2147483648", INT32_MIN},    // wraps to the most negative value
      {"99999999999", 1215752191},  // 99999999999 mod 2^32
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Stoi(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(Stol(c.text), c.value) << '"' << c.text << '"';
  }
  EXPECT_EQ(Stoi("\xE9"), -71);  // a high byte counts as a negative character

  EXPECT_EQ(Stoll("-9000000000"), INT64_C(-9000000000));
  EXPECT_EQ(Stoll("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(Stoll("9223372036854775808"), INT64_MIN);
  EXPECT_EQ(Stoll("+5"), -45);
  EXPECT_EQ(Stoll(""), 0);
}

TEST(TextToNumbers, DecimalWithSeparator) {
  struct Case {
    const char* text;
    char sep;
    double value;
  };
  // Leading spaces are skipped and reading stops at a character that is neither a digit nor the
  // separator, so 3.25 read with a comma gives 3.
  const Case cases[] = {
      {"  -12.5", '.', -12.5},
      {"3,25", ',', 3.25},
      {"3.25", ',', 3.0},
      {"1.2.3", '.', 12.3},
      {"7.", '.', 7.0},
      {"12abc", '.', 12.0},
      {"", '.', 0.0},
      {"+3", '.', 0.0},
      {"   ", '.', 0.0},
      {"--1", '.', -0.0},
      {"0.001", '.', 0.001},
      {"15", '1', 0.5},  // a separator that is also a digit is the separator
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Stod(c.text, c.sep), c.value) << c.text;
  // A lone minus sign gives negative zero, which compares equal to 0.0, so only signbit shows the
  // sign.
  const double minus_zero = Stod("-", '.');
  EXPECT_EQ(minus_zero, 0.0);
  EXPECT_TRUE(std::signbit(minus_zero));
  EXPECT_NEAR(Stod("0.123456789012345", '.'), 0.123456789012345, 1e-15);
}

TEST(TextToNumbers, Hexadecimal) {
  struct Case {
    const char* text;
    uint32_t unsigned_value;
    int32_t signed_value;
  };
  // The signed reading takes the top bit of the digits given as the sign: F alone is 4 bits and so
  // -1, and 80 is -128; only 32 bits survive, so a ninth digit is shifted out.
  const Case cases[] = {
      {"1F", 31, 31},
      {"FF", 255, -1},
      {"F", 15, -1},
      {"7F", 127, 127},
      {"80", 128, -128},
      {"FFFFFFFF", 0xFFFFFFFFu, -1},
      {"80000000", 0x80000000u, INT32_MIN},
      {"G1", 1, -255},
      {"0x1F", 31, 31},
      {"", 0, 0},
      {"abcdef", 0xABCDEF, 0xABCDEF - 0x1000000},
      {"123456789", 0x23456789, 0x23456789},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Stouhex(c.text), c.unsigned_value) << c.text;
    EXPECT_EQ(Stoshex(c.text), c.signed_value) << c.text;
  }
  EXPECT_EQ(Stouhex("123456789"), Stouhex("23456789"));
}

TEST(TextToNumbers, HexadecimalWithMarkers) {
  mox_test::stream_capture capture;
  // The marker is stripped when present, a text without it is read as decimal, and an empty marker
  // reads the whole text as hex.
  EXPECT_EQ(Stoloruhex("0x", "0x1F"), 31);
  EXPECT_EQ(Stoloruhex("$", "$ff"), 255);
  EXPECT_EQ(Stoloruhex("0x", "42"), 42);
  EXPECT_EQ(Stoloruhex("", "10"), 16);
  EXPECT_EQ(Stoloruhex("0x", "0xFFFFFFFF"), -1);
  EXPECT_EQ(capture.text(), "");

  EXPECT_EQ(Stohex("1Fh", "h"), 31);
  EXPECT_EQ(Stohex("ffh", ""), 0);
  EXPECT_EQ(capture.text(), "");
  // A text lacking the suffix is read as decimal and prints a trace line; the capture keeps
  // everything printed since it was made, so the next check sees both lines.
  EXPECT_EQ(Stohex("12", "h"), 12);
  EXPECT_EQ(capture.text(), "Decimal Conversion 12\n");
  EXPECT_EQ(Stohex("-3", "h"), -3);
  EXPECT_EQ(capture.text(), "Decimal Conversion 12\nDecimal Conversion -3\n");
}

TEST(TextToNumbers, Binary) {
  struct Case {
    const char* text;
    uint32_t unsigned_value;
    int32_t signed_value;
  };
  const Case cases[] = {
      {"", 0, 0},     {"0", 0, 0},      {"1", 1, -1},   {"10", 2, -2},
      {"101", 5, -3}, {"1111", 15, -1}, {"0101", 5, 5}, {"0111", 7, 7},
  };
  // The signed binary reading treats the first digit as the sign: 101 is 5 - 8 = -3.
  for (const Case& c : cases) {
    EXPECT_EQ(Stoubin(c.text), c.unsigned_value) << c.text;
    EXPECT_EQ(Stosbin(c.text), c.signed_value) << c.text;
  }
  EXPECT_EQ(Stoubin("2"), 2u);  // no check: '2' adds 2
  EXPECT_EQ(Stoubin(String(33, '1')), 0xFFFFFFFFu);
  EXPECT_EQ(Stosbin(String(32, '1')), -1);
}

}  // namespace
