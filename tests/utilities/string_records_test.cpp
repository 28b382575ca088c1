/*
 * Tests the text-splitting helpers. `next_record` cuts a string at the first separator, either one
 * character or any character of a set, and `last_record` cuts at the last one. Both return the
 * head and write the remainder to an out-parameter. `next_Stringtoken` and `next_Stringtoken_at`
 * take one token at a time, either from a shrinking string or from a moving index. Each table case
 * presets the out-value to "unchanged?", so the case fails if the helper leaves it untouched, even
 * where the expected remainder is empty. The chained calls pass the same String as source and
 * out-parameter, so the head must come out before the remainder is written back.
 */
#include <gtest/gtest.h>

#include "utilities/Stringpp.h"

namespace {

TEST(Records, OneSeparator) {
  struct Case {
    const char* s;
    const char* head;
    const char* rest;
  };
  const Case cases[] = {
      {"a,b,c", "a", "b,c"}, {"abc,", "abc", ""}, {",abc", "", "abc"},
      {"abc", "abc", ""},    {"", "", ""},        {",", "", ""},
  };
  for (const Case& c : cases) {
    // Preset so that "abc" and "" prove the remainder is overwritten with an empty string rather
    // than left as it was.
    String rest = "unchanged?";
    EXPECT_EQ(next_record(c.s, ',', rest), c.head) << c.s;
    EXPECT_EQ(rest, c.rest) << c.s;
  }
  // `text` is both the source and the remainder; three calls walk it line by line, and the last
  // line, which has no separator, leaves it empty.
  String text = "line one\nline two\nend";
  EXPECT_EQ(next_record(text, '\n', text), "line one");
  EXPECT_EQ(text, "line two\nend");
  EXPECT_EQ(next_record(text, '\n', text), "line two");
  EXPECT_EQ(next_record(text, '\n', text), "end");
  EXPECT_EQ(text, "");
}

TEST(Records, SeparatorSet) {
  struct Case {
    const char* s;
    const char* seps;
    const char* head;
    const char* rest;
    // The separator met. A case with no separator expects ' ', but in "a b;c" the space is a real
    // separator, so ' ' alone does not tell the two apart.
    char found;
  };
  // The first matching character of the set wins, whatever its place in the set. With an empty set
  // the whole string is the head.
  const Case cases[] = {
      {"a;b c", " ;", "a", "b c", ';'},
      {"abc", ";", "abc", "", ' '},
      {"a b;c", ";  ", "a", "b;c", ' '},
      {"a;b", "", "a;b", "", ' '},
      {"", ";", "", "", ' '},
      {";x", ";", "", "x", ';'},
  };
  for (const Case& c : cases) {
    String rest = "unchanged?";
    char found = '?';
    EXPECT_EQ(next_record(c.s, c.seps, rest, found), c.head) << c.s;
    EXPECT_EQ(rest, c.rest) << c.s;
    EXPECT_EQ(found, c.found) << c.s;
  }
  String text = "k=v;w";
  char found = 0;
  char seps[] = "=;";  // the callers' mutable separator arrays are accepted
  EXPECT_EQ(next_record(text, seps, text, found), "k");
  EXPECT_EQ(text, "v;w");
  EXPECT_EQ(found, '=');
}

TEST(Records, LastSeparator) {
  struct Case {
    const char* s;
    const char* head;
    const char* tail;
  };
  // With no '/' the whole string is the head and the tail is empty. A leading or trailing '/'
  // gives an empty head or an empty tail.
  const Case cases[] = {
      {"a/b/c", "a/b", "c"}, {"/abc", "", "abc"}, {"abc/", "abc", ""},
      {"abc", "abc", ""},    {"", "", ""},
  };
  for (const Case& c : cases) {
    String tail = "unchanged?";
    EXPECT_EQ(last_record(c.s, '/', tail), c.head) << c.s;
    EXPECT_EQ(tail, c.tail) << c.s;
  }
  String path = "dir/file";
  EXPECT_EQ(last_record(path, '/', path), "dir");
  EXPECT_EQ(path, "file");
}

TEST(Tokens, NextToken) {
  struct Case {
    const char* s;
    char sep;
    const char* token;
    const char* rest;
  };
  // Leading separators are skipped. A token is a run of letters, digits, '_' or '@', or else one
  // other character on its own. Text of separators only gives a single " ". A separator that is
  // itself a letter, as 'a', is skipped like a space.
  const Case cases[] = {
      {"  abc def", ' ', "abc", " def"},
      {"x1_y+1", ' ', "x1_y", "+1"},
      {"not(x)", ' ', "not", "(x)"},
      {"(a)", ' ', "(", "a)"},
      {" a", ' ', "a", ""},
      {"   ", ' ', " ", ""},
      {"", ' ', "", ""},
      {"a", ' ', "a", ""},
      {"ab", ' ', "ab", ""},
      {"@v_2 x", ' ', "@v_2", " x"},
      {"\xE9t\xE9", ' ', "\xE9", "t\xE9"},
      {"aab", 'a', "b", ""},
      {"xaay", 'a', "x", "aay"},
      {",,a,b", ',', "a", ",b"},
  };
  for (const Case& c : cases) {
    String rest = "unchanged?";
    EXPECT_EQ(next_Stringtoken(c.s, c.sep, &rest), c.token) << '"' << c.s << '"';
    EXPECT_EQ(rest, c.rest) << '"' << c.s << '"';
  }
  String text = "a and (b)";
  String tokens;
  // The loop stops on "" or " ", because trailing separators come back as " " rather than as an
  // empty token.
  for (String token = next_Stringtoken(text, ' ', &text); token != "" && token != " ";
       token = next_Stringtoken(text, ' ', &text)) {
    tokens += "[" + token + "]";
  }
  EXPECT_EQ(tokens, "[a][and][(][b][)]");
  // A null remainder pointer is accepted and only the token is returned.
  EXPECT_EQ(next_Stringtoken("x", ' ', nullptr), "x");
}

TEST(Tokens, NextTokenFromPosition) {
  const String text = " ab+ c ";
  // `at` is an index into the unchanged text. After "ab" it is 3, the index of '+'. After "c" it
  // is 6, the index of the last space.
  size_t at = 0;
  EXPECT_EQ(next_Stringtoken_at(text, ' ', &at), "ab");
  EXPECT_EQ(at, 3u);
  EXPECT_EQ(next_Stringtoken_at(text, ' ', &at), "+");
  EXPECT_EQ(next_Stringtoken_at(text, ' ', &at), "c");
  EXPECT_EQ(at, 6u);
  EXPECT_EQ(next_Stringtoken_at(text, ' ', &at), " ");
  EXPECT_EQ(at, text.size());
  EXPECT_EQ(next_Stringtoken_at(text, ' ', &at), "");
  // An index past the end gives an empty token and is pulled back to text.size(), here 7.
  at = 100;
  EXPECT_EQ(next_Stringtoken_at(text, ' ', &at), "");
  EXPECT_EQ(at, text.size());
}

}  // namespace
