// The BLIF scanner class, blifFlexLexer. Other flex C++ scanners may be
// included in the same translation unit: each one defines yyFlexLexer to its
// own class name before including FlexLexer.h.
#ifndef MOX_AUTOMATON_BLIF_LEXER_H
#define MOX_AUTOMATON_BLIF_LEXER_H

#undef yyFlexLexer
#define yyFlexLexer blifFlexLexer
#include <FlexLexer.h>
#undef yyFlexLexer

#endif
