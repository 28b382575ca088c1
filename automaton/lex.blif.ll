/* Scanner of the BLIF reader's second pass. Characters that no rule
   recognises are copied to the scanner's output, the parse trace. */

%option c++
%option prefix="blif"
%option noyywrap
%option nounput
%option never-interactive

%x COMMENT

%{
#include "automaton/blif_scanner_context.h"
#include "automaton/parse_blif.tab.hh"
%}

IDENT [A-Za-z@_][A-Za-z0-9@_]*

%%

"#"               { BEGIN(COMMENT); }
<COMMENT>\n       { BEGIN(INITIAL); }
<COMMENT>.        { }
[ \t]+            { }
"\\"              { lex_blif_newline_mode = 0; }
\n+               {
                    if (lex_blif_newline_mode == 1) return TOKEN_NL;
                    lex_blif_newline_mode = 1;
                  }
".model"          { return blif_context(TOKEN_model); }
".inputs"         { return blif_context(TOKEN_inputs); }
".outputs"        { return blif_context(TOKEN_outputs); }
".latch"          { return blif_context(TOKEN_latch); }
".names"          { return blif_context(TOKEN_names); }
".end"            { return blif_context(TOKEN_end); }
"0"               { return TOKEN_ZERO; }
"1"               { return TOKEN_ONE; }
"-"               { return TOKEN_indif; }
{IDENT}           { return TOKEN_ident; }
.                 { ECHO; }

%%

int lex_blif_newline_mode = 0;

int blif_context(int token) {
  switch (token) {
    case TOKEN_model:
    case TOKEN_inputs:
    case TOKEN_outputs:
    case TOKEN_latch:
    case TOKEN_end:
      lex_blif_newline_mode = 0;
      break;
    case TOKEN_names:
      lex_blif_newline_mode = 1;
      break;
    default:
      break;
  }
  return token;
}
