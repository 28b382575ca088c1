// A 64-bit signed value held as a signed upper and an unsigned lower 32-bit
// word: the signature of a BDD node.
#ifndef MOX_BDD_G_LONGLONG_H
#define MOX_BDD_G_LONGLONG_H

#include <cstdint>
#include <ostream>

class g_longlong {
 public:
  g_longlong() = default;
  g_longlong(long high, unsigned long low);
  g_longlong(int high, unsigned int low);
  // v sign-extended to 64 bits.
  g_longlong(long v);  // NOLINT(google-explicit-constructor): a value type
  g_longlong(const g_longlong&) = default;
  g_longlong& operator=(const g_longlong&) = default;
  g_longlong& operator=(const int& v);

  int32_t high() const { return high_; }
  uint32_t low() const { return low_; }
  void high(const long& h) { high_ = static_cast<int32_t>(h); }
  void low(const unsigned long& l) { low_ = static_cast<uint32_t>(l); }

  // In place: the 64-bit value shifted left by n bits (0 beyond 63).
  void lshift(unsigned n);
  // In place: the 64-bit value shifted right by n bits, the sign copied in.
  void rshift(unsigned n);

  // The value as a signed 64-bit number.
  int64_t value() const;

 private:
  void set_value(uint64_t v);

  int32_t high_ = 0;
  uint32_t low_ = 0;
};

bool operator==(const g_longlong& a, const g_longlong& b);
bool operator!=(const g_longlong& a, const g_longlong& b);
bool operator<(const g_longlong& a, const g_longlong& b);
bool operator>(const g_longlong& a, const g_longlong& b);
bool operator<=(const g_longlong& a, const g_longlong& b);
bool operator>=(const g_longlong& a, const g_longlong& b);

// Writes high as a signed number, " *2E32 + " and low as an unsigned number.
std::ostream& operator<<(std::ostream& os, const g_longlong& g);
// A copy of g shifted left by n bits.
g_longlong operator<<(const g_longlong& g, const long& n);
// A copy of g with m ORed into its lower word.
g_longlong operator|(const g_longlong& g, const unsigned long& m);

#endif
