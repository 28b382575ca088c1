/*
 * Checks a 64-bit signed number kept as a signed high word and an unsigned 32-bit low word. The
 * tests cover construction from longs, ints and a single long, comparison, printing, shifts and
 * the word setters. The expected values are written as high and low pairs, so each test also fixes
 * how bits split between the two words.
 */
#include "bdd/g_longlong.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Renders g through its stream operator, so the printing test compares whole strings.
std::string text(const g_longlong& g) {
  std::ostringstream os;
  os << g;
  return os.str();
}

TEST(GLongLong, ConstructorsSetBothWords) {
  EXPECT_EQ(g_longlong().high(), 0);
  EXPECT_EQ(g_longlong().low(), 0u);
  const g_longlong from_longs(-2L, 7UL);
  EXPECT_EQ(from_longs.high(), -2);
  EXPECT_EQ(from_longs.low(), 7u);
  const g_longlong from_ints(5, 4294967295u);
  EXPECT_EQ(from_ints.high(), 5);
  EXPECT_EQ(from_ints.low(), 4294967295u);
}

// A single long is sign-extended into the high word: -3 gives high -1 and low 2^32 - 3 =
// 4294967293, and value() returns -3.
TEST(GLongLong, LongIsSignExtended) {
  const g_longlong minus_three(-3L);
  EXPECT_EQ(minus_three.high(), -1);
  EXPECT_EQ(minus_three.low(), 4294967293u);
  EXPECT_EQ(minus_three.value(), -3);
  g_longlong assigned;
  assigned = -1;
  EXPECT_EQ(assigned, g_longlong(-1L, 4294967295UL));
  assigned = 12;
  EXPECT_EQ(assigned, g_longlong(0L, 12UL));
}

// The high words are compared as signed first, and the low words as unsigned only on a tie, so
// (-1, 0) is below (0, 0) and (0, 4294967295) is above (0, 1).
TEST(GLongLong, OrderIsSignedHighThenUnsignedLow) {
  EXPECT_LT(g_longlong(-1L, 0UL), g_longlong(0L, 0UL));
  EXPECT_GT(g_longlong(0L, 4294967295UL), g_longlong(0L, 1UL));
  EXPECT_LE(g_longlong(3L, 3UL), g_longlong(3L, 3UL));
  EXPECT_GE(g_longlong(3L, 3UL), g_longlong(3L, 3UL));
  EXPECT_FALSE(g_longlong(3L, 4UL) <= g_longlong(3L, 3UL));
  EXPECT_NE(g_longlong(1L, 0UL), g_longlong(0L, 1UL));
}

TEST(GLongLong, PrintsHighAndLow) {
  EXPECT_EQ(text(g_longlong(-1L)), "-1 *2E32 + 4294967295");
  EXPECT_EQ(text(g_longlong(512L, 2097154UL)), "512 *2E32 + 2097154");
}

// 0x80000001 shifted left by one moves its top bit into the high word, giving (1, 2); shifting by
// 20 more gives (1<<20, 1<<21), and shifting right by 21 restores the start.
TEST(GLongLong, ShiftsCarryBetweenWords) {
  g_longlong g(0L, 0x80000001UL);
  g.lshift(1);
  EXPECT_EQ(g, g_longlong(1L, 2UL));
  g.lshift(20);
  EXPECT_EQ(g, g_longlong(1L << 20, 1UL << 21));
  g.rshift(21);
  EXPECT_EQ(g, g_longlong(0L, 0x80000001UL));

  // rshift keeps the sign: -4 >> 1 is -2, and -2 >> 31 is -1.
  g_longlong negative(-4L);
  negative.rshift(1);
  EXPECT_EQ(negative.value(), -2);
  negative.rshift(31);
  EXPECT_EQ(negative.value(), -1);

  // 3 << 31 puts bit 0 at 0x80000000 of the low word and carries bit 1 into the high word.
  EXPECT_EQ(g_longlong(0L, 3UL) << 31L, g_longlong(1L, 0x80000000UL));
  EXPECT_EQ(g_longlong(7L, 0UL) | 5UL, g_longlong(7L, 5UL));
}

// A shift of 64 or more clears a value on the left and leaves -1 for a negative value on the
// right; 1 << 40 lands on bit 8 of the high word, which is 256.
TEST(GLongLong, ShiftsBeyondTheWidth) {
  g_longlong g(5L, 5UL);
  g.lshift(64);
  EXPECT_EQ(g.value(), 0);
  g_longlong n(-5L);
  n.rshift(70);
  EXPECT_EQ(n.value(), -1);
  g_longlong w(0L, 1UL);
  w.lshift(40);
  EXPECT_EQ(w, g_longlong(256L, 0UL));
}

TEST(GLongLong, SetsWords) {
  g_longlong g;
  g.high(-7L);
  g.low(9UL);
  EXPECT_EQ(g.high(), -7);
  EXPECT_EQ(g.low(), 9u);
}

}  // namespace
