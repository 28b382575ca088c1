// Numbers and characters to text, and text to numbers.
//
// Conversions follow 32-bit two's-complement arithmetic: integer results
// wrap modulo 2^32 (2^64 for Stoll) and nothing is validated; a text that
// is no number still gives the number the reading rules compute. Only
// Stohex writes to the error stream.
#ifndef MOX_UTILITIES_STRING_NUMBERS_H
#define MOX_UTILITIES_STRING_NUMBERS_H

#include <cstdint>

#include "utilities/String.h"

// Decimal digits of n, no sign, no leading zeros ("0" for 0).
String unslong2S(uint32_t n);
// "-" and the magnitude for a negative n, else unslong2S(n).
String long2S(int32_t n);
// Base-8 digits of n written as the letters "A" (0) to "H" (7).
String unslongbyS(uint32_t n);
// Bits 7 down to 0 of n as eight '0' or '1' characters.
String bin8toS(int n);
// Lowercase hexadecimal digits of the low 4, 8, 16 and 32 bits of n.
String hex1toS(int n);
String hex2toS(int n);
String hex4toS(int n);
String hex8toS(int32_t n);
// Fixed-point text of x with n digits after the point (n of 0 or below:
// the text ends with the point). An exact half rounds down. |x| is clamped
// to 2147483647 (NaN counts as 0) and n to 9 digits.
String dtoS(double x, int n);
// A text of length 1 holding c, also for the NUL character.
String ctoS(char c);
// A new NUL-terminated copy of s (embedded NULs kept); never null. The
// caller frees it with delete[].
char* Stoa(const String& s);

// Signed decimal without validation: a leading '-' gives the sign, every
// other character c adds c - '0' to ten times the value.
int32_t Stoi(const String& s);
int32_t Stol(const String& s);
int64_t Stoll(const String& s);
// Decimal text with the decimal separator sep, after leading blanks and an
// optional '-'; reading stops at the first other character.
double Stod(const String& s, char sep);
// Hexadecimal; characters that are no hexadecimal digit count as 0.
uint32_t Stouhex(const String& s);
// Hexadecimal in two's complement of as many digits as s has characters.
int32_t Stoshex(const String& s);
// Stouhex from the first occurrence of marker on, else Stol(s).
int32_t Stoloruhex(const String& marker, const String& s);
// Stouhex of the text before the first occurrence of marker; without the
// marker Stol(s), with the line "Decimal Conversion <value>" on std::cerr.
int32_t Stohex(const String& s, const String& marker);
// Binary: every character c adds c - '0' to twice the value.
uint32_t Stoubin(const String& s);
// Binary in two's complement whose first character is the sign bit.
int32_t Stosbin(const String& s);

#endif
