// Reading of a .gt chart: the parse context that the grammar's actions
// work through, and the parse trace.
//
//   std::ifstream in(path);
//   std::ofstream trace(path + ".log");
//   gtFlexLexer scanner(&in, &trace);
//   class_gt_parser parser;
//   parser.lexer = &scanner;
//   if (parser.parse(trace, 1) == 0) ... parser.result ...
//
// The caller owns the scanner and, in every case, the chart in result.
#ifndef GRAFCET_CLASS_GT_PARSER_H
#define GRAFCET_CLASS_GT_PARSER_H

#include <ostream>
#include <string>

#include "utilities/parse_arena.h"

class gtFlexLexer;
class tpen_fichier;

class class_gt_parser {
 public:
  // Makes this object the parser in use (pgt_parser).
  class_gt_parser();
  // Frees neither the scanner nor the chart.
  ~class_gt_parser();
  class_gt_parser(const class_gt_parser&) = delete;
  class_gt_parser& operator=(const class_gt_parser&) = delete;

  // Runs the grammar over the scanner's input, one trace line per
  // reduction on trace when flag is non-zero. 0: the chart was read and
  // result holds it; 1: a syntax error or a chart that refers to a step,
  // transition or output it does not have (after a message on std::cerr);
  // 2: the parser's stack was exhausted ("memory exhausted").
  int parse(std::ostream& trace, int flag);

  int trace_flag = 0;
  std::ostream* trace_stream = nullptr;
  gtFlexLexer* lexer = nullptr;
  tpen_fichier* result = nullptr;
  // The grammar's semantic values while parse runs.
  parse_arena values;
};

// The parser in use: one parse runs at a time.
extern class_gt_parser* pgt_parser;

// One trace line when flag is non-zero: the code, ",code2" unless code2 is
// 1, " --> ", the text and a line end; the stream is flushed.
void gt_debuger_law(int code, int code2, const char* text, int flag, std::ostream& os);

// Writes a parse error message and a line end on std::cerr.
void gterror(const char* message);

// The name of a token code of the .gt syntax, "OTHER" for the codes it
// does not name.
std::string type_lexeme(int code);

#endif
