/*
 * Wraps std::string operations, taking int positions that are clipped to the text so that negative
 * or too large positions never throw. The substitution scans copy each unmatched run, then resume
 * after the match, so replaced text is never searched again.
 */
#include "utilities/String_pieces.h"

#include <algorithm>

namespace {

// A position argument clipped to 0..size.
size_t clip(const String& s, int position) {
  // A negative position counts as 0, so my_before(s, -1) is "".
  if (position <= 0) return 0;
  return std::min(static_cast<size_t>(position), s.size());
}

// Letters, digits and the ISO 8859-1 accented letters that continue a token
// for contains_token.
bool continues_token(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 0xE9:
    case 0xE8:
    case 0xEA:
    case 0xE0:
    case 0xE2:
    case 0xF4:
    case 0xE7:
    case 0x8C:
      return true;
    default:
      return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  }
}

}  // namespace

String my_before(const String& s, int n) {
  return s.substr(0, clip(s, n));
}

String my_after(const String& s, int i) {
  return s.substr(clip(s, i));
}

String my_at(const String& s, int i, int j) {
  if (i >= j) return "";
  const size_t from = clip(s, i);
  // Both ends are clipped, so an i past the end gives "" through substr(size), which is allowed.
  return s.substr(from, clip(s, j) - from);
}

String bdelete(const String& s) {
  // Texts of 0, 1 or 2 characters all give "".
  if (s.size() <= 2) return "";
  return s.substr(1, s.size() - 2);
}

String cancel_begin_end_spaces(const String& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == String::npos) return "";
  // When some character is not a blank, find_last_not_of also finds one, so no npos enters the
  // arithmetic.
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

String clever_substitute_space(const String& s, char c) {
  return substitute_char(cancel_begin_end_spaces(s), ' ', c);
}

int find(const String& s, const String& t) {
  const size_t p = s.find(t);
  return p == String::npos ? -1 : static_cast<int>(p);
}

bool contains(const String& s, const String& t) {
  return s.find(t) != String::npos;
}

bool contains_token(const String& s, const String& t) {
  const size_t p = s.find(t);
  if (p == String::npos) return false;
  const size_t after = p + t.size();
  // Only the first occurrence is checked, and the character before it is not: contains_token("ab
  // a", "a") is false.
  return after == s.size() || !continues_token(s[after]);
}

int char_occurences(const String& s, char c) {
  return static_cast<int>(std::count(s.begin(), s.end(), c));
}

bool est_lc(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
         c == '@';
}

String substitute_char(const String& s, char c, char d) {
  String result(s);
  std::replace(result.begin(), result.end(), c, d);
  return result;
}

String substitute_char(const String& s, char c, const String& t) {
  String result;
  for (const char x : s) {
    if (x == c) {
      result += t;
    } else {
      result += x;
    }
  }
  return result;
}

String substitute_string(const String& s, const String& p, const String& r) {
  if (p.empty()) return s;
  String result;
  size_t from = 0;
  // The search resumes after the whole match, so "aaa" with p "aa" gives one replacement.
  for (size_t match = s.find(p); match != String::npos; match = s.find(p, from)) {
    result.append(s, from, match - from);
    result += r;
    from = match + p.size();
  }
  result.append(s, from, String::npos);
  return result;
}

String substitute_token(const String& s, const String& token, const String& r) {
  if (token.empty()) return s;
  String result;
  size_t from = 0;
  for (size_t match = s.find(token); match != String::npos; match = s.find(token, from)) {
    const size_t after = match + token.size();
    const bool whole =
        (match == 0 || !est_lc(s[match - 1])) && (after == s.size() || !est_lc(s[after]));
    result.append(s, from, match - from);
    // A match that is not whole is copied unchanged, and the scan still moves past it.
    result += whole ? r : token;
    from = after;
  }
  result.append(s, from, String::npos);
  return result;
}

String latex_String_filter(const String& s) {
  return substitute_string(s, "_", "\\_");
}
