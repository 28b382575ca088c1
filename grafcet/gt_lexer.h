// The scanner of .gt chart files, gtFlexLexer: it reads the chart text from
// its input stream and copies every byte that fits no token to its output
// stream (the parse trace; standard output when none is given).
//
// Other flex scanners may live in the same program: each declares its own
// class through the same header, so the macro is set around the include.
#ifndef GRAFCET_GT_LEXER_H
#define GRAFCET_GT_LEXER_H

#ifdef yyFlexLexer
#error "grafcet/gt_lexer.h must not be included inside a flex scanner"
#endif
#define yyFlexLexer gtFlexLexer
#include <FlexLexer.h>
#undef yyFlexLexer

#endif
