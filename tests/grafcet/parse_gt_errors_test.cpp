// Syntax errors of the .gt reader: the message names the token found and,
// when at most four would have been accepted, those tokens in code order.
#include <gtest/gtest.h>

#include <string>

#include "gt_test_support.h"

namespace {

// H is the smallest header, a module name and empty input and output sections. S, T, L and A are
// empty sections, to be chained up to the point of each error.
const std::string H = "Name: M Input: EndInput: Output: EndOutput: ";
const std::string S = "Step: EndStep: ";
const std::string T = "Transition: EndTransition: ";
const std::string L = "Link: EndLinkTable: ";
const std::string A = "Assertion: EndAssertion: ";
// ETAPE stops inside a step after its type and three numbers; TRANS opens the transition section,
// and LIEN opens a convergence link.
const std::string ETAPE = H + "Step: IS: 1 2 3 ";
const std::string TRANS = H + S + "Transition: ";
const std::string LIEN = H + S + T + "Link: BeginLink: Conv: ";

struct cas_erreur {
  // point says where the error lies, and it is printed when a case fails.
  const char* point;
  std::string texte;
  std::string message;
};

// Every message starts with the token found; $end names the end of input, both for an empty file
// and for text after EndAssertion:.
const std::string E = "syntax error, unexpected ";

// Rows with no "expecting" part are points where more tokens would be accepted. Keywords are
// case-sensitive and need their colon, else they scan as a WORD. In "M-2" the dash is echoed, so 2
// is a NUMBER. A Line: takes four coordinates and then whole pairs, so three or five fail at
// EndLine:. The slash splits "a/b" into words, and the first WORD is the error.
const cas_erreur CAS[] = {
    {"empty file", "", E + "$end, expecting NAME"},
    {"start of the file", "Input:", E + "INPUT, expecting NAME"},
    {"after Name:", "Name: 12", E + "NUMBER, expecting WORD"},
    {"Name: or", "Name: or", E + "O_R, expecting WORD"},
    {"Name: bool", "Name: bool", E + "BOOL, expecting WORD"},
    {"Name: event", "Name: event", E + "EVENT, expecting WORD"},
    {"after the module name", "Name: M Output:", E + "OUTPUT, expecting INPUT"},
    {"module name with an echoed byte", "Name: M-2", E + "NUMBER, expecting INPUT"},
    {"Input section", "Name: M Input: Output:", E + "OUTPUT, expecting ENDINPUT or STRING"},
    {"after a declaration",
     "Name: M Input: \"a\": bool Output:", E + "OUTPUT, expecting ENDINPUT or STRING"},
    {"after a declaration's name", "Name: M Input: \"a\" bool", E + "BOOL, expecting DEUX_POINTS"},
    {"after a declaration's colon", "Name: M Input: \"a\": \"b\"",
     E + "STRING, expecting BOOL or EVENT"},
    {"case of keywords", "Name: M Input: \"a\": Bool", E + "WORD, expecting BOOL or EVENT"},
    {"after EndInput:", "Name: M Input: EndInput: Step:", E + "STEP, expecting OUTPUT"},
    {"Output section",
     "Name: M Input: EndInput: Output: EndInput:", E + "ENDINPUT, expecting ENDOUTPUT or STRING"},
    {"after EndOutput:", H + "Transition:", E + "TRANSITION, expecting STEP"},
    {"after Step:", H + "Step: Transition:", E + "TRANSITION"},
    {"lower-case keyword", H + "step:", E + "WORD, expecting STEP"},
    {"after a step's y", ETAPE + "Transition:", E + "TRANSITION"},
    {"after EndAction:", ETAPE + "Action: EndAction: Transition:", E + "TRANSITION"},
    {"keyword without colon", ETAPE + "EndStep", E + "WORD"},
    {"after a step's type", H + "Step: IS: Action:", E + "ACTION, expecting NUMBER"},
    {"after a step's number", H + "Step: IS: 1 Action:", E + "ACTION, expecting NUMBER"},
    {"after a step's x", H + "Step: IS: 1 2 Action:", E + "ACTION, expecting NUMBER"},
    {"after Action:", ETAPE + "Action: EndStep:", E + "ENDSTEP, expecting ENDACTION or NUMBER"},
    {"after an action",
     ETAPE + "Action: 0 \"N\" : \"1\" EndStep:", E + "ENDSTEP, expecting ENDACTION or NUMBER"},
    {"after an action's output", ETAPE + "Action: 0 :", E + "DEUX_POINTS, expecting STRING"},
    {"after an action's qualifier", ETAPE + "Action: 0 \"N\" \"1\"",
     E + "STRING, expecting DEUX_POINTS"},
    {"after an action's colon", ETAPE + "Action: 0 \"N\" : 1", E + "NUMBER, expecting STRING"},
    {"after EndStep:", H + S + "Link:", E + "LINK, expecting TRANSITION"},
    {"after Transition:", TRANS + "\"x\"", E + "STRING, expecting VIRGULE or ENDTRANSITION"},
    {"after a transition", TRANS + "1 2 3 FR: TO: : \"x\" 2",
     E + "NUMBER, expecting VIRGULE or ENDTRANSITION"},
    {"two leading commas", TRANS + ", ,", E + "VIRGULE, expecting NUMBER"},
    {"after a transition's number", TRANS + "1 FR:", E + "FROM, expecting NUMBER"},
    {"after a transition's x", TRANS + "1 2 FR:", E + "FROM, expecting NUMBER"},
    {"after a transition's y", TRANS + "1 2 3 TO:", E + "TO, expecting FROM"},
    {"after FR:", TRANS + "1 2 3 FR: \"x\"", E + "STRING, expecting TO"},
    {"after the FR: list", TRANS + "1 2 3 FR: (0) :", E + "DEUX_POINTS, expecting TO"},
    {"after TO:", TRANS + "1 2 3 FR: TO: \"x\"", E + "STRING, expecting DEUX_POINTS"},
    {"after the TO: list", TRANS + "1 2 3 FR: TO: (0) \"x\"", E + "STRING, expecting DEUX_POINTS"},
    {"empty brackets", TRANS + "1 2 3 FR: ()", E + "PARENTHESE_FERMANTE, expecting NUMBER"},
    {"after a comma in a step list", TRANS + "1 2 3 FR: (0,)",
     E + "PARENTHESE_FERMANTE, expecting NUMBER"},
    {"after a number in a step list", TRANS + "1 2 3 FR: (0 1)",
     E + "NUMBER, expecting VIRGULE or PARENTHESE_FERMANTE"},
    {"after a transition's colon", TRANS + "1 2 3 FR: TO: : 1", E + "NUMBER, expecting STRING"},
    {"operator outside a string", TRANS + "1 2 3 FR: TO: : and", E + "A_N_D, expecting STRING"},
    {"after EndTransition:", H + S + T + "Assertion:", E + "ASSERTION, expecting LINK"},
    {"Link section",
     H + S + T + "Link: EndLink:", E + "ENDLINK, expecting ENDLINKTABLE or BEGINLINK"},
    {"after a link", LIEN + "IdentT: 0 Line: 1 2 3 4 EndLine: EndLink: Assertion:",
     E + "ASSERTION, expecting ENDLINKTABLE or BEGINLINK"},
    {"after BeginLink:", H + S + T + "Link: BeginLink: EndLink:",
     E + "ENDLINK, expecting CONVERGENCE or DIVERGENCE"},
    {"after Conv:", LIEN + "EndLink:", E + "ENDLINK, expecting IDENTS or IDENTT"},
    {"after a sub-link", LIEN + "IdentT: 0 Line: 1 2 3 4 EndLine: EndLinkTable:",
     E + "ENDLINKTABLE, expecting ENDLINK or IDENTS or IDENTT"},
    {"after IdentS:", LIEN + "IdentS: Line:", E + "LIGNE, expecting NUMBER"},
    {"after IdentT:", LIEN + "IdentT: Line:", E + "LIGNE, expecting NUMBER"},
    {"after a sub-link's position", LIEN + "IdentS: 0 EndLine:", E + "ENDLIGNE, expecting LIGNE"},
    {"after Line:", LIEN + "IdentS: 0 Line: EndLine:", E + "ENDLIGNE, expecting NUMBER"},
    {"three coordinates",
     LIEN + "IdentS: 0 Line: 1 2 3 EndLine:", E + "ENDLIGNE, expecting NUMBER"},
    {"five coordinates",
     LIEN + "IdentS: 0 Line: 1 2 3 4 5 EndLine:", E + "ENDLIGNE, expecting NUMBER"},
    {"after four coordinates",
     LIEN + "IdentS: 0 Line: 1 2 3 4 EndLink:", E + "ENDLINK, expecting ENDLIGNE or NUMBER"},
    {"after a further pair",
     LIEN + "IdentS: 0 Line: 1 2 3 4 5 6 EndLink:", E + "ENDLINK, expecting ENDLIGNE or NUMBER"},
    {"after EndLinkTable:", H + S + T + L + "EndAssertion:",
     E + "ENDASSERTION, expecting ASSERTION"},
    {"after Assertion:", H + S + T + L + "Assertion: 1",
     E + "NUMBER, expecting VIRGULE or ENDASSERTION"},
    {"after an assertion", H + S + T + L + "Assertion: \"a\" \"b\"",
     E + "STRING, expecting VIRGULE or ENDASSERTION"},
    {"after a comma of the assertions",
     H + S + T + L + "Assertion: \"a\", EndAssertion:", E + "ENDASSERTION, expecting STRING"},
    {"two leading commas in the assertions", H + S + T + L + "Assertion: , ,",
     E + "VIRGULE, expecting STRING"},
    {"after EndAssertion:", H + S + T + L + A + "Name:", E + "NAME, expecting $end"},
    {"string with a slash", H + S + T + L + "Assertion: \"a/b\"",
     E + "WORD, expecting VIRGULE or ENDASSERTION"},
};

// The parameter is one row of CAS.
class GtSyntaxError : public ::testing::TestWithParam<cas_erreur> {};

TEST_P(GtSyntaxError, WritesOneMessageAndAnswers1) {
  // lire_gt reads the text and keeps the reader's result and whatever it wrote as errors.
  const lecture_gt l = lire_gt(GetParam().texte);
  EXPECT_EQ(l.resultat, 1) << GetParam().point;
  // The whole error text must be exactly the message and one newline, so a second message fails
  // the case.
  EXPECT_EQ(l.erreurs, GetParam().message + "\n") << GetParam().point;
}

// Each row of CAS becomes its own test.
INSTANTIATE_TEST_SUITE_P(GtReader, GtSyntaxError, ::testing::ValuesIn(CAS));

}  // namespace
