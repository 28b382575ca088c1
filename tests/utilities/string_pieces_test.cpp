/*
 * Tests the String slicing, trimming, search and substitution functions on short texts. Positions
 * are zero-based, and out-of-range arguments are clamped rather than refused.
 */
#include <gtest/gtest.h>

#include "utilities/Stringpp.h"

namespace {

TEST(Pieces, ByPosition) {
  EXPECT_EQ(my_before("abc", 2), "ab");
  EXPECT_EQ(my_before("ab", 5), "ab");
  EXPECT_EQ(my_before("ab", 0), "");
  EXPECT_EQ(my_before("ab", -1), "");
  EXPECT_EQ(my_before("EXPORTED_ZXstep1", 11), "EXPORTED_ZX");

  EXPECT_EQ(my_after("abc", 1), "bc");
  EXPECT_EQ(my_after("ab", 2), "");
  EXPECT_EQ(my_after("ab", 9), "");
  EXPECT_EQ(my_after("ab", -3), "ab");
  EXPECT_EQ(my_after("EXPORTED_ZXstep1", 11), "step1");

  // my_at takes characters from the first index up to, but not including, the second, clamping
  // both, so -2 to 1 gives a.
  EXPECT_EQ(my_at("abc", 1, 10), "bc");
  EXPECT_EQ(my_at("abc", 2, 1), "");
  EXPECT_EQ(my_at("abc", 1, 1), "");
  EXPECT_EQ(my_at("abc", 0, 2), "ab");
  EXPECT_EQ(my_at("abc", 3, 5), "");
  EXPECT_EQ(my_at("abc", -2, 1), "a");

  // Drops the first and the last character, so two characters or fewer leave nothing.
  EXPECT_EQ(bdelete("abc"), "b");
  EXPECT_EQ(bdelete("(x+y)"), "x+y");
  EXPECT_EQ(bdelete("ab"), "");
  EXPECT_EQ(bdelete(""), "");
}

TEST(Pieces, Trimming) {
  EXPECT_EQ(cancel_begin_end_spaces("  a b  "), "a b");
  EXPECT_EQ(cancel_begin_end_spaces("   "), "");
  EXPECT_EQ(cancel_begin_end_spaces(""), "");
  // Only the space character is trimmed; tab and newline stay.
  EXPECT_EQ(cancel_begin_end_spaces("\ta\n "), "\ta\n");
  // Outer spaces are trimmed first, then each inner space becomes the given character, which gives
  // a__b.
  EXPECT_EQ(clever_substitute_space("  a  b ", '_'), "a__b");
  EXPECT_EQ(clever_substitute_space("x", '_'), "x");
  EXPECT_EQ(clever_substitute_space(" ", '_'), "");
}

TEST(Search, TextsAndCharacters) {
  // find answers the zero-based index of the first match or -1, and an empty pattern matches at 0.
  EXPECT_EQ(find("abc", ""), 0);
  EXPECT_EQ(find("abc", "x"), -1);
  EXPECT_EQ(find("abcbc", "bc"), 1);
  EXPECT_EQ(find("", "a"), -1);
  EXPECT_TRUE(contains("abc", ""));
  EXPECT_TRUE(contains("chart.gt", ".gt"));
  EXPECT_FALSE(contains("chart.g", ".gt"));
  EXPECT_EQ(char_occurences("", 'a'), 0);
  EXPECT_EQ(char_occurences("((a)(b))", '('), 3);

  // Over all byte values, est_lc accepts only digits, ASCII letters, underscore and @.
  for (int byte = 0; byte < 256; ++byte) {
    const bool word = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
                      (byte >= 'a' && byte <= 'z') || byte == '_' || byte == '@';
    EXPECT_EQ(est_lc(static_cast<char>(byte)), word) << byte;
  }
}

TEST(Search, WholeToken) {
  struct Case {
    const char* s;
    const char* t;
    bool found;
  };
  const Case cases[] = {
      {"x ab", "ab", true},    {"abc", "ab", false},   {"ab_c", "ab", true}, {"xab", "ab", true},
      {"abx ab", "ab", false}, {"ab", "ab", true},     {"x", "ab", false},   {"ab9", "ab", false},
      {"ab\xE9", "ab", false}, {"ab\xC9", "ab", true}, {"ab@", "ab", true},  {"", "", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(contains_token(c.s, c.t), c.found) << c.s << "|" << c.t;
}

TEST(Substitution, Characters) {
  EXPECT_EQ(substitute_char("a.b.c", '.', '/'), "a/b/c");
  EXPECT_EQ(substitute_char("abc", 'x', '/'), "abc");
  EXPECT_EQ(substitute_char("a\"b\"", '"', ""), "ab");
  EXPECT_EQ(substitute_char("a-b", '-', "--"), "a--b");
  EXPECT_EQ(substitute_char("", '-', "x"), "");
}

TEST(Substitution, Texts) {
  struct Case {
    const char* s;
    const char* p;
    const char* r;
    const char* result;
  };
  // Matches are replaced left to right without overlap, and scanning resumes after the inserted
  // text, so aaa gives ba and X into XX does not loop; an empty pattern changes nothing.
  const Case cases[] = {
      {"aaa", "aa", "b", "ba"},      {"a_b", "_", "\\_", "a\\_b"}, {"ab", "abc", "x", "ab"},
      {"abab", "ab", "", ""},        {"xyz", "", "-", "xyz"},      {"", "", "-", ""},
      {"aXbX", "X", "XX", "aXXbXX"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(substitute_string(c.s, c.p, c.r), c.result) << c.s;
  EXPECT_EQ(latex_String_filter("x_1_2"), "x\\_1\\_2");
  EXPECT_EQ(latex_String_filter("plain"), "plain");
}

TEST(Substitution, WholeTokens) {
  struct Case {
    const char* s;
    const char* token;
    const char* r;
    const char* result;
  };
  // A token must not touch a character accepted by est_lc on either side: aa holds no lone a, and
  // x@1 keeps its x because @ joins words.
  const Case cases[] = {
      {"a+ab+b", "a", "X", "X+ab+b"}, {"not x or xx", "x", "(a)", "not (a) or xx"},
      {"x_y", "x", "z", "x_y"},       {"(x)", "x", "y", "(y)"},
      {"aa", "a", "X", "aa"},         {"x x", "x", "y", "y y"},
      {"x@1 x", "x", "y", "x@1 y"},   {"x", "x", "", ""},
      {"abc", "", "y", "abc"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(substitute_token(c.s, c.token, c.r), c.result) << c.s;
}

}  // namespace
