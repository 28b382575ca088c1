/*
 * Checks the character-level String functions: case mapping with and without accent folding, the
 * predicates on the shape of numbers, variable-name validity and the ISO 8859-1 letter test. Each
 * predicate is driven from a table of texts that holds one expected answer per function. High
 * bytes are fed in throughout to pin how non-ASCII input is handled.
 */
#include <gtest/gtest.h>

#include "tests/support/stream_capture.h"
#include "utilities/Stringpp.h"

namespace {

TEST(CaseMapping, AsciiAndIso8859_1) {
  EXPECT_EQ(downcase("AbC-9z"), "abc-9z");
  EXPECT_EQ(upcase("AbC-9z"), "ABC-9Z");
  EXPECT_EQ(upcase_accent("AbC-9z"), "ABC-9Z");
  EXPECT_EQ(downcase(""), "");

  // "été" and "ÉTÉ" in ISO 8859-1.
  EXPECT_EQ(upcase("\xE9t\xE9"), "T");
  // upcase drops bytes outside ASCII, while upcase_accent folds them through its table and
  // downcase leaves them as they are.
  EXPECT_EQ(upcase_accent("\xE9t\xE9"), "ETE");
  EXPECT_EQ(downcase("\xC9T\xC9"), "\xC9t\xC9");

  // The accent table, and a high byte it does not list (0xC9, 0xFF).
  EXPECT_EQ(upcase_accent("\xE9\xE8\xEA\xE0\xE2\xF4\xE7\x8C"), "EEEAAOCI");
  // The literal is split because \xFF followed directly by b would be read as one longer hex
  // escape; bytes the table lacks are dropped.
  EXPECT_EQ(upcase_accent("a\xC9\xFF"
                          "b"),
            "AB");
  // Built with an explicit length so that the embedded NUL reaches the function, which keeps it
  // and upcases the letters around it.
  EXPECT_EQ(upcase_accent(String("a\0b", 3)), String("A\0B", 3));
}

TEST(Checks, Numbers) {
  struct Case {
    const char* text;
    bool uint, sint, number_first, hex, hexintel, bin;
  };
  // An empty text passes the hex and binary checks but not the decimal ones; checkhexintel wants a
  // trailing lowercase h, so 1FH fails and a lone h passes.
  const Case cases[] = {
      {"", false, false, false, true, false, true},
      {"0", true, true, true, true, false, true},
      {"0123", true, true, true, true, false, false},
      {"-12", false, true, false, false, false, false},
      {"-", false, false, false, false, false, false},
      {"1-", false, false, true, false, false, false},
      {"12a", false, false, true, true, false, false},
      {"1FH", false, false, true, false, false, false},
      {"1Fh", false, false, true, false, true, false},
      {"h", false, false, false, false, true, false},
      {"abcdefABCDEF", false, false, false, true, false, false},
      {"g", false, false, false, false, false, false},
      {"1011", true, true, true, true, false, true},
      {" 1", false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(checkuint(c.text), c.uint);
    EXPECT_EQ(checkint(c.text), c.sint);
    EXPECT_EQ(beginbynumber(c.text), c.number_first);
    EXPECT_EQ(checkhex(c.text), c.hex);
    EXPECT_EQ(checkhexintel(c.text), c.hexintel);
    EXPECT_EQ(checkbin(c.text), c.bin);
  }
  EXPECT_FALSE(checkuint("\xB9"));  // a high byte is no digit
}

TEST(Checks, DoubleIsNotProvided) {
  mox_test::stream_capture capture;
  EXPECT_TRUE(checkdouble("not a number"));
  EXPECT_EQ(capture.text(), "checkdouble() a ecrire\n");
}

TEST(Checks, VariableNames) {
  struct Case {
    const char* text;
    bool plain, with_underscore;
  };
  // A name starts with a letter, continues with letters, digits and underscores, and may not end
  // in an underscore; the second function also allows leading underscores, but _ alone still
  // fails.
  const Case cases[] = {
      {"", false, false},          {"a", true, true},      {"Z", true, true},
      {"1", false, false},         {"_", false, false},    {"a_", false, false},
      {"a_b", true, true},         {"1a", false, false},   {"_a", false, true},
      {"ab9", true, true},         {"a9_Z_0", true, true}, {"a-b", false, false},
      {"a b", false, false},       {"__a", false, true},   {"a\xE9", false, false},
      {"\xE9t\xE9", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(checkvarname(c.text), c.plain);
    EXPECT_EQ(checkvarname_with_pre_underscore(c.text), c.with_underscore);
  }
}

TEST(Checks, Iso8859_1Letters) {
  for (int byte = 0; byte < 256; ++byte) {
    const bool letter = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                        byte == 0xB5 || (byte >= 0xC0 && byte <= 0xD6) ||
                        (byte >= 0xD9 && byte <= 0xF6) || (byte >= 0xF9 && byte <= 0xFD) ||
                        byte == 0xFF;
    // Every byte value goes through a char cast, so bytes from 128 up arrive as negative chars
    // where char is signed.
    EXPECT_EQ(check_ISO_8859_1_alphabetical_letter(static_cast<char>(byte)), letter) << byte;
  }
  for (const int byte : {0xD7, 0xD8, 0xF7, 0xF8, 0xFE, int{'_'}, int{'0'}, int{'@'}}) {
    EXPECT_FALSE(check_ISO_8859_1_alphabetical_letter(static_cast<char>(byte))) << byte;
  }
}

}  // namespace
