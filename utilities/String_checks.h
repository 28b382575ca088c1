// Case mapping and form checks of texts. Bytes 0x80 to 0xFF are never
// digits or ASCII letters.
#ifndef MOX_UTILITIES_STRING_CHECKS_H
#define MOX_UTILITIES_STRING_CHECKS_H

#include "utilities/String.h"

// 'A'-'Z' to 'a'-'z'; every other byte unchanged.
String downcase(const String& s);
// 'a'-'z' to 'A'-'Z'; bytes 0x80 to 0xFF removed.
String upcase(const String& s);
// As upcase, but the ISO 8859-1 accented letters e, a, o, c (and 0x8C) give
// their plain capital; other bytes 0x80 to 0xFF are removed.
String upcase_accent(const String& s);

bool checkuint(const String& s);      // not empty, digits only
bool checkint(const String& s);       // checkuint, or '-' then checkuint
bool beginbynumber(const String& s);  // first character is a digit
bool checkdouble(const String& s);    // not provided: traces and answers true
bool checkhex(const String& s);       // hexadecimal digits only ("" is true)
bool checkhexintel(const String& s);  // hexadecimal digits then 'h'
bool checkbin(const String& s);       // '0' and '1' only ("" is true)
// A letter, then letters, digits or '_', ending with a letter or digit.
bool checkvarname(const String& s);
// As checkvarname, but the first character may be '_'.
bool checkvarname_with_pre_underscore(const String& s);
// c is an ASCII letter or an ISO 8859-1 letter.
bool check_ISO_8859_1_alphabetical_letter(char c);

#endif
