// Pieces of texts, trimming, search and substitution. Positions are 0-based.
#ifndef MOX_UTILITIES_STRING_PIECES_H
#define MOX_UTILITIES_STRING_PIECES_H

#include "utilities/String.h"

// The first n characters (all of s when n is at least its length).
String my_before(const String& s, int n);
// The characters from position i to the end.
String my_after(const String& s, int i);
// The characters at positions i to j - 1, cut at the end of s.
String my_at(const String& s, int i, int j);
// s without its first and last character.
String bdelete(const String& s);
// s without its leading and trailing blanks (0x20 only).
String cancel_begin_end_spaces(const String& s);
// As cancel_begin_end_spaces, then every remaining blank becomes c.
String clever_substitute_space(const String& s, char c);

// Position of the first occurrence of t in s, -1 when none (0 for "").
int find(const String& s, const String& t);
// t occurs in s.
bool contains(const String& s, const String& t);
// The first occurrence of t in s is not followed by a letter, a digit or an
// ISO 8859-1 accented letter.
bool contains_token(const String& s, const String& t);
int char_occurences(const String& s, char c);
// c is a word character: a digit, an ASCII letter, '_' or '@'.
bool est_lc(char c);

String substitute_char(const String& s, char c, char d);
// Every c replaced by t; an empty t removes every c.
String substitute_char(const String& s, char c, const String& t);
// Every non-overlapping occurrence of p replaced by r, left to right. An
// empty p leaves s unchanged.
String substitute_string(const String& s, const String& p, const String& r);
// Every whole-token occurrence of token (no word character on either side)
// replaced by r. An empty token leaves s unchanged.
String substitute_token(const String& s, const String& token, const String& r);
// Every "_" preceded by a backslash, for LaTeX text.
String latex_String_filter(const String& s);

#endif
