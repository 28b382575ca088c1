/*
 * Numbers become text digit by digit, each new digit inserted at the front, in unsigned
 * arithmetic. Texts become numbers by accumulating in an unsigned type, so overflow wraps with
 * defined behaviour before the final cast to a signed result. The hexadecimal and binary readers
 * shift or double the value once per character. dtoS scales the fraction with a leading 1 so that
 * its leading zeros survive.
 */
#include "utilities/String_numbers.h"

#include <cmath>
#include <cstring>
#include <iostream>

namespace {

// A character as the signed 8-bit value the reading rules compute with.
int32_t signed_char(char c) {
  // Going through signed char gives bytes 0x80 and above a negative value whether char is signed
  // or not.
  return static_cast<signed char>(c);
}

// c - '0' as an amount of the unsigned type U, wrapping (characters below
// '0' give a negative amount).
template <class U>
U digit_amount(char c) {
  // For example '+' (0x2B) gives -5, wrapped into U.
  return static_cast<U>(static_cast<int64_t>(signed_char(c) - '0'));
}

// Signed decimal in the unsigned type U, wrapping.
template <class U>
U read_decimal(const String& s) {
  if (s.empty()) return 0;
  const bool negative = s[0] == '-';
  // A leading '-' starts the value at 0 and contributes no digit, so "-12" reads 12 and is
  // negated, and "-" alone gives 0.
  U value = negative ? 0 : digit_amount<U>(s[0]);
  for (size_t i = 1; i < s.size(); ++i)
    value = value * 10 + digit_amount<U>(s[i]);
  // Negation is done in U, so "-2147483648" reads 2147483648, and 0 minus that wraps to the bit
  // pattern of INT32_MIN.
  return negative ? static_cast<U>(U{0} - value) : value;
}

// The value of a hexadecimal digit; 0 for any other character.
uint32_t hex_digit_value(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<uint32_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<uint32_t>(c - 'A' + 10);
  return 0;
}

}  // namespace

String unslong2S(uint32_t n) {
  String digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + n % 10));
    n /= 10;
  } while (n != 0);
  return digits;
}

String long2S(int32_t n) {
  // Taking the magnitude in uint32_t also covers INT32_MIN, whose magnitude 2147483648 does not
  // fit in int32_t.
  if (n < 0) return "-" + unslong2S(0u - static_cast<uint32_t>(n));
  return unslong2S(static_cast<uint32_t>(n));
}

String unslongbyS(uint32_t n) {
  String digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('A' + n % 8));
    n /= 8;
  } while (n != 0);
  return digits;
}

String bin8toS(int n) {
  String bits;
  for (int bit = 7; bit >= 0; --bit)
    bits += ((n >> bit) & 1) ? '1' : '0';
  return bits;
}

String hex1toS(int n) {
  // Masking with 15 keeps the index inside the 16 digits, also for negative n.
  return String(1, "0123456789abcdef"[n & 15]);
}
String hex2toS(int n) {
  return hex1toS(n >> 4) + hex1toS(n);
}
String hex4toS(int n) {
  return hex2toS(n >> 8) + hex2toS(n);
}
String hex8toS(int32_t n) {
  // Each half prints only its low 16 bits, so the bits an arithmetic shift copies in from the sign
  // never reach the text.
  return hex4toS(n >> 16) + hex4toS(n);
}

String dtoS(double x, int n) {
  constexpr double kLargest = 2147483647.0;
  constexpr int kMostDigits = 9;
  String sign;
  if (x < 0) {
    sign = "-";
    x = -x;
  }
  if (std::isnan(x)) x = 0;
  if (x > kLargest) x = kLargest;
  if (n > kMostDigits) n = kMostDigits;

  // x is at most 2147483647 here, so the int32_t cast cannot overflow.
  int64_t integer = static_cast<int32_t>(x);
  const double fraction = x - static_cast<double>(integer);
  int64_t p = 1;
  for (int i = 0; i < n; ++i)
    p *= 10;
  // Adding 1 keeps the leading zeros of the fraction. For x 3.05 and n 2, y is about
  // 104.99999999999998, k is 104 and the remainder above 0.5 raises k to 105, so "105" without its
  // first digit gives "3.05".
  const double y = (fraction + 1) * static_cast<double>(p);
  int64_t k = static_cast<int64_t>(y);
  if (y - static_cast<double>(k) > 0.5) ++k;
  String digits;
  // When k reaches 2p, the fraction has rounded up to a whole unit. For x 2.999 and n 2, k is 200,
  // so the text is "3.00". For x 2.6 and n 0, k is 2, so the text is "3.".
  if (k >= 2 * p) {
    ++integer;
    digits.assign(n > 0 ? static_cast<size_t>(n) : 0, '0');
  } else {
    digits = unslong2S(static_cast<uint32_t>(k)).substr(1);
  }
  return sign + unslong2S(static_cast<uint32_t>(integer)) + "." + digits;
}

String ctoS(char c) {
  return String(1, c);
}

char* Stoa(const String& s) {
  char* array = new char[s.size() + 1];
  // memcpy copies by size, so NUL characters inside s are kept.
  std::memcpy(array, s.data(), s.size());
  array[s.size()] = '\0';
  return array;
}

int32_t Stoi(const String& s) {
  return static_cast<int32_t>(read_decimal<uint32_t>(s));
}
int32_t Stol(const String& s) {
  return Stoi(s);
}
int64_t Stoll(const String& s) {
  return static_cast<int64_t>(read_decimal<uint64_t>(s));
}

double Stod(const String& s, char sep) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ')
    ++i;
  double sign = 1.0;
  if (i < s.size() && s[i] == '-') {
    sign = -1.0;
    ++i;
  }
  double value = 0.0;
  // divisor grows tenfold per digit after a separator. For "12,34" with sep ',', the value 1234 is
  // divided by 100. Without a separator, 0 times 10 stays 0 and no division happens. "12," leaves
  // divisor at 1 and gives 12. A second separator resets the count, so "1,2,3" gives 12.3.
  double divisor = 0.0;  // stays 0 until a separator is seen
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c == sep) {
      divisor = 1.0;
    } else if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      divisor *= 10;
    } else {
      break;
    }
  }
  const double result = value * sign;
  return divisor >= 2 ? result / divisor : result;
}

uint32_t Stouhex(const String& s) {
  uint32_t value = 0;
  for (const char c : s)
    value = (value << 4) + hex_digit_value(c);
  return value;
}

int32_t Stoshex(const String& s) {
  const uint32_t value = Stouhex(s);
  // Any first character above '7' is read as a set sign bit: "ff" gives 255 - 256 = -1. With 8
  // characters the cast to int32_t already wraps.
  if (!s.empty() && s.size() < 8 && signed_char(s[0]) > '7') {
    return static_cast<int32_t>(static_cast<int64_t>(value) - (int64_t{1} << (4 * s.size())));
  }
  return static_cast<int32_t>(value);
}

int32_t Stoloruhex(const String& marker, const String& s) {
  const size_t p = s.find(marker);
  // The text handed on starts at the marker itself, whose characters count as 0 unless they are
  // hexadecimal digits. For marker "0x", "0x1F" reads as 0x1F.
  if (p != String::npos) return static_cast<int32_t>(Stouhex(s.substr(p)));
  return Stol(s);
}

int32_t Stohex(const String& s, const String& marker) {
  const size_t p = s.find(marker);
  // Here the marker follows the digits: "1Fh" with marker "h" gives 0x1F.
  if (p != String::npos) return static_cast<int32_t>(Stouhex(s.substr(0, p)));
  const int32_t result = Stol(s);
  std::cerr << "Decimal Conversion " << result << std::endl;
  return result;
}

uint32_t Stoubin(const String& s) {
  uint32_t value = 0;
  for (const char c : s)
    value = value * 2 + digit_amount<uint32_t>(c);
  return value;
}

int32_t Stosbin(const String& s) {
  if (s.empty()) return 0;
  if (s[0] == '0') return static_cast<int32_t>(Stoubin(s.substr(1)));
  uint32_t a = 0;
  for (size_t i = 1; i < s.size(); ++i)
    a = 2 * a + static_cast<uint32_t>('1' - signed_char(s[i]));
  return static_cast<int32_t>(~a);
}
