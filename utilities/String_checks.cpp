/*
 * Character classes are tested with explicit ASCII ranges, not locale functions, so bytes 0x80 and
 * above fail every digit and letter test whatever the platform. The public checks apply one of
 * these predicates to each byte of the text. Both name checks share check_name and differ only in
 * the test of the first character.
 */
#include "utilities/String_checks.h"

#include <algorithm>
#include <iostream>

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_upper(char c) {
  return c >= 'A' && c <= 'Z';
}
bool is_lower(char c) {
  return c >= 'a' && c <= 'z';
}
bool is_letter(char c) {
  return is_upper(c) || is_lower(c);
}
bool is_hex_digit(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// The cast makes the test the same whether char is signed or unsigned.
bool is_high_byte(char c) {
  return static_cast<unsigned char>(c) >= 0x80;
}
char to_upper(char c) {
  return is_lower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

// The plain capital of an ISO 8859-1 accented letter, or 0 when the byte
// has none.
char accent_capital(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 0xE9:
    case 0xE8:
    case 0xEA:
      return 'E';
    case 0xE0:
    case 0xE2:
      return 'A';
    case 0xF4:
      return 'O';
    case 0xE7:
      return 'C';
    case 0x8C:
      return 'I';
    default:
      return 0;
  }
}

bool all_of(const String& s, bool (*test)(char)) {
  return std::all_of(s.begin(), s.end(), test);
}

bool is_name_middle(char c) {
  return is_letter(c) || is_digit(c) || c == '_';
}

// A name whose first character passes first_ok, whose middle characters are
// letters, digits or '_' and whose last character is a letter or a digit.
bool check_name(const String& s, bool (*first_ok)(char)) {
  if (s.empty() || !first_ok(s[0])) return false;
  const char last = s.back();
  if (!is_letter(last) && !is_digit(last)) return false;
  // For names of one or two characters the middle range is empty; the size test also keeps
  // begin()+1 from passing end()-1 for a single character. "a" passes, while "_" fails both name
  // checks because its last character is no letter or digit.
  return s.size() < 3 || std::all_of(s.begin() + 1, s.end() - 1, is_name_middle);
}

}  // namespace

String downcase(const String& s) {
  String result(s);
  for (char& c : result) {
    if (is_upper(c)) c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

String upcase(const String& s) {
  String result;
  for (const char c : s) {
    if (!is_high_byte(c)) result += to_upper(c);
  }
  return result;
}

String upcase_accent(const String& s) {
  String result;
  for (const char c : s) {
    if (!is_high_byte(c)) {
      result += to_upper(c);
    } else if (const char capital = accent_capital(c)) {
      result += capital;
    }
  }
  return result;
}

bool checkuint(const String& s) {
  return !s.empty() && all_of(s, is_digit);
}

bool checkint(const String& s) {
  // "-" alone fails because its remainder is empty, and "--5" fails because its remainder starts
  // with '-'.
  return checkuint(s) || (!s.empty() && s[0] == '-' && checkuint(s.substr(1)));
}

bool beginbynumber(const String& s) {
  return !s.empty() && is_digit(s[0]);
}

bool checkdouble(const String&) {
  std::cerr << "checkdouble() a ecrire" << std::endl;
  return true;
}

bool checkhex(const String& s) {
  return all_of(s, is_hex_digit);
}

bool checkhexintel(const String& s) {
  // Only a lowercase 'h' ends the text, and "h" alone passes because the range of digits before it
  // is empty.
  return !s.empty() && s.back() == 'h' && std::all_of(s.begin(), s.end() - 1, is_hex_digit);
}

bool checkbin(const String& s) {
  return all_of(s, [](char c) { return c == '0' || c == '1'; });
}

bool checkvarname(const String& s) {
  return check_name(s, is_letter);
}

bool checkvarname_with_pre_underscore(const String& s) {
  return check_name(s, [](char c) { return is_letter(c) || c == '_'; });
}

bool check_ISO_8859_1_alphabetical_letter(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  // 0xD7, 0xD8, 0xF7, 0xF8 and 0xFE fall outside these ranges and give false.
  return is_letter(c) || u == 0xB5 || (u >= 0xC0 && u <= 0xD6) || (u >= 0xD9 && u <= 0xF6) ||
         (u >= 0xF9 && u <= 0xFD) || u == 0xFF;
}
