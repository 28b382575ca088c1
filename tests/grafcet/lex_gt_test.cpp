// Token rules of the .gt scanner.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "gt_test_support.h"

namespace {

// The names of the tokens of texte, blank-separated, and the echoed bytes.
std::string jetons(const std::string& texte, std::string* echo = nullptr) {
  // The text is read from a string stream, so each call scans only the given text and nothing
  // else.
  std::istringstream in(texte);
  // The scanner writes every byte that starts no token to this stream, and that becomes the echo
  // that the callers check.
  std::ostringstream out;
  gtFlexLexer scanner(&in, &out);
  std::string noms;
  // yylex answers 0 once the input is used up, which ends the loop; every other code is one token.
  for (int code = scanner.yylex(); code != 0; code = scanner.yylex()) {
    if (!noms.empty()) noms += " ";
    // type_lexeme answers "OTHER" for a code it has no name for, so such a token is shown by its
    // number, as the 263 to 266, 293 and 294 of the table below.
    noms += type_lexeme(code) == "OTHER" ? std::to_string(code) : type_lexeme(code);
    // Only these three codes also get their matched text after "=", which the table shows as
    // NUMBER, WORD and STRING.
    if (code == 300 || code == 301 || code == 302) noms += std::string("=") + scanner.YYText();
  }
  if (echo) *echo = out.str();
  return noms;
}

// "Name:" is a keyword only with its colon: "Name" is a word, and "Names:" is the longer word
// followed by a separate colon.
TEST(GtScanner, LongestMatchKeywordsBeforeNumbersBeforeWords) {
  struct cas {
    std::string texte, attendu;
  };
  const cas table[] = {
      {"Name:", "NAME"},
      {"Name", "WORD=Name"},
      {"Names:", "WORD=Names DEUX_POINTS"},
      {"bool boolean event", "BOOL WORD=boolean EVENT"},
      {"12 12a 1_ _", "NUMBER=12 WORD=12a WORD=1_ WORD=_"},
      {"or OR + and AND * not NOT ! pre PRE",
       "O_R O_R O_R A_N_D A_N_D A_N_D N_O_T N_O_T N_O_T P_R_E P_R_E"},
      {"( [ ) ] , :",
       "PARENTHESE_OUVRANTE PARENTHESE_OUVRANTE PARENTHESE_FERMANTE "
       "PARENTHESE_FERMANTE VIRGULE DEUX_POINTS"},
      {"IS: NS: MS: BMS: EMS:", "I_S N_S M_S B_M_S E_M_S"},
      {"ES: EIS: SES: SEIS: Conv: Div:", "263 264 265 266 293 294"},
      {"step: EndStep", "WORD=step DEUX_POINTS WORD=EndStep"},
      {"\"a b ( ) ~ ]\"", "STRING=\"a b ( ) ~ ]\""},
      {"\"\"", "STRING=\"\""},
      {"TO: FR: Line: EndLine: IdentS: IdentT:", "TO FROM LIGNE ENDLIGNE IDENTS IDENTT"},
  };
  // The input is streamed after a failure, so the failing row can be found.
  for (const cas& c : table)
    EXPECT_EQ(jetons(c.texte), c.attendu) << c.texte;
}

TEST(GtScanner, BytesThatFitNoTokenAreEchoed) {
  std::string echo;
  // The minus sign and the slash fit no token and are echoed, so "-3" gives a plain NUMBER of 3.
  EXPECT_EQ(jetons("-3 a/b", &echo), "NUMBER=3 WORD=a WORD=b");
  EXPECT_EQ(echo, "-/");
  // A dash can't sit inside a string token, so both quotes and the dash are echoed and x and y
  // come out as words.
  EXPECT_EQ(jetons("\"x-y\"", &echo), "WORD=x WORD=y");
  EXPECT_EQ(echo, "\"-\"");
  // The length of 9 keeps the embedded NUL. The tab is skipped without echo, while NUL, the high
  // bytes, carriage return, vertical tab and DEL are echoed.
  EXPECT_EQ(jetons(std::string("a\0b\x80\xff\r\t\v\x7f", 9), &echo), "WORD=a WORD=b");
  EXPECT_EQ(echo, std::string("\0\x80\xff\r\v\x7f", 6));
  // A string does not span lines.
  EXPECT_EQ(jetons("\"a\nb\"", &echo), "WORD=a WORD=b");
  // Only the two quotes are echoed: the newline between the two words is dropped without echo.
  EXPECT_EQ(echo, "\"\"");
}

}  // namespace
