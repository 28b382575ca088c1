// Records cut at separators, and tokens for the expression readers. The
// out-parameter may be the same object as the input text.
#ifndef MOX_UTILITIES_STRING_RECORDS_H
#define MOX_UTILITIES_STRING_RECORDS_H

#include <cstddef>

#include "utilities/String.h"

// The text before the first sep; rest receives the text after it ("" and
// all of s when sep does not occur).
String next_record(const String& s, char sep, String& rest);
// As above at the first character of s found in the NUL-terminated set
// seps, which found receives (' ' when none is found).
String next_record(const String& s, const char* seps, String& rest, char& found);
// The text before the last sep; tail receives the text after it.
String last_record(const String& s, char sep, String& tail);
// Skips leading sep characters and answers the next token: a run of word
// characters (est_lc) or one other character. *rest receives what follows
// the token (rest may be null).
String next_Stringtoken(const String& s, char sep, String* rest);
// As next_Stringtoken on the text of s from *position on, without copying
// the rest: answers the token and moves *position just past it (to the end
// of s when only separators are left).
String next_Stringtoken_at(const String& s, char sep, size_t* position);

#endif
