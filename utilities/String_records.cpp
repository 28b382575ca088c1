#include "utilities/String_records.h"

#include <algorithm>
#include <cstring>

#include "utilities/String_pieces.h"

namespace {

// Splits s at position p (a separator, or npos): answers the head and
// stores the text after the separator in rest ("" without one). rest may
// be s itself.
String split_at(const String& s, size_t p, String& rest) {
  if (p == String::npos) {
    String head(s);
    rest.clear();
    return head;
  }
  String head = s.substr(0, p);
  rest = s.substr(p + 1);
  return head;
}

}  // namespace

String next_record(const String& s, char sep, String& rest) {
  return split_at(s, s.find(sep), rest);
}

String next_record(const String& s, const char* seps, String& rest, char& found) {
  const size_t length = seps == nullptr ? 0 : std::strlen(seps);
  const size_t p = length == 0 ? String::npos : s.find_first_of(seps, 0, length);
  found = p == String::npos ? ' ' : s[p];
  return split_at(s, p, rest);
}

String last_record(const String& s, char sep, String& tail) {
  return split_at(s, s.rfind(sep), tail);
}

String next_Stringtoken_at(const String& s, char sep, size_t* position) {
  const size_t from = std::min(*position, s.size());
  const size_t start = s.find_first_not_of(sep, from);
  if (start == String::npos) {
    // Only separators (or nothing) left: one separator character, or "".
    *position = s.size();
    return s.substr(from, from < s.size() ? 1 : 0);
  }
  size_t end = start + 1;
  if (est_lc(s[start])) {
    while (end < s.size() && est_lc(s[end]) && s[end] != sep)
      ++end;
  }
  *position = end;
  return s.substr(start, end - start);
}

String next_Stringtoken(const String& s, char sep, String* rest) {
  size_t position = 0;
  String token = next_Stringtoken_at(s, sep, &position);
  if (rest != nullptr) *rest = s.substr(position);
  return token;
}
