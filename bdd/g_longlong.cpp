/*
 * Keeps the value as two words: the shifts join them with value(), shift the 64-bit number and
 * split it back with set_value, while the comparisons read the words directly.
 */
#include "bdd/g_longlong.h"

g_longlong::g_longlong(long high, unsigned long low)
    : high_(static_cast<int32_t>(high)), low_(static_cast<uint32_t>(low)) {}

g_longlong::g_longlong(int high, unsigned int low) : high_(high), low_(low) {}

// The upper word is the sign alone: v = -5 gives high -1 and low 0xFFFFFFFB, which join back to
// -5.
g_longlong::g_longlong(long v) : high_(v < 0 ? -1 : 0), low_(static_cast<uint32_t>(v)) {}

g_longlong& g_longlong::operator=(const int& v) {
  *this = g_longlong(static_cast<long>(v));
  return *this;
}

int64_t g_longlong::value() const {
  // Going through uint32_t keeps high's sign from spreading over the low word: high -1 and low 5
  // join to 0xFFFFFFFF00000005.
  const uint64_t bits = (static_cast<uint64_t>(static_cast<uint32_t>(high_)) << 32) | low_;
  return static_cast<int64_t>(bits);
}

void g_longlong::set_value(uint64_t v) {
  high_ = static_cast<int32_t>(static_cast<uint32_t>(v >> 32));
  low_ = static_cast<uint32_t>(v);
}

void g_longlong::lshift(unsigned n) {
  // A shift by 64 or more is undefined for a 64-bit integer, so it gives 0 here.
  set_value(n < 64 ? static_cast<uint64_t>(value()) << n : 0);
}

void g_longlong::rshift(unsigned n) {
  const int64_t v = value();
  if (n >= 64) {
    set_value(v < 0 ? ~uint64_t{0} : 0);
    return;
  }
  // Arithmetic shift written without relying on the shift of a negative number.
  const uint64_t shifted = static_cast<uint64_t>(v) >> n;
  // For a negative value the top n bits are set: v = -8 and n = 2 give shifted 0x3FFFFFFFFFFFFFFE
  // and fill 0xC000000000000000, which together make -2.
  const uint64_t fill = (v < 0 && n > 0) ? ~(~uint64_t{0} >> n) : 0;
  set_value(shifted | fill);
}

bool operator==(const g_longlong& a, const g_longlong& b) {
  return a.high() == b.high() && a.low() == b.low();
}

bool operator!=(const g_longlong& a, const g_longlong& b) {
  return !(a == b);
}

bool operator<(const g_longlong& a, const g_longlong& b) {
  // Comparing the signed upper words first, then the unsigned lower words, gives the order of the
  // signed 64-bit values.
  if (a.high() != b.high()) return a.high() < b.high();
  return a.low() < b.low();
}

bool operator>(const g_longlong& a, const g_longlong& b) {
  return b < a;
}
bool operator<=(const g_longlong& a, const g_longlong& b) {
  return !(a > b);
}
bool operator>=(const g_longlong& a, const g_longlong& b) {
  return !(a < b);
}

std::ostream& operator<<(std::ostream& os, const g_longlong& g) {
  return os << g.high() << " *2E32 + " << g.low();
}

g_longlong operator<<(const g_longlong& g, const long& n) {
  g_longlong r = g;
  if (n > 0) r.lshift(static_cast<unsigned>(n));
  return r;
}

g_longlong operator|(const g_longlong& g, const unsigned long& m) {
  g_longlong r = g;
  r.low(r.low() | static_cast<uint32_t>(m));
  return r;
}
