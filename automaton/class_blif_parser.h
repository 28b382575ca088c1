// The two-pass BLIF reader. The first pass (preparse) reads the file word by
// word, collects the signal names and builds the declarations, which fix the
// variable numbering. The second pass (parse) runs the scanner and the
// grammar over the file, turns every cover into an equation, records the
// latches' initial values and builds the automaton at ".end", writing one
// trace line per grammar reduction.
//
// Calling order: construct the reader; open the BLIF file and the trace
// file; give the reader a scanner reading the BLIF stream and writing to the
// trace stream; preparse(path); restart the scanner on the BLIF stream;
// parse(trace, 1); on 0, result holds the automaton, for the caller to take.
#ifndef MOX_AUTOMATON_CLASS_BLIF_PARSER_H
#define MOX_AUTOMATON_CLASS_BLIF_PARSER_H

#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "utilities/parse_arena.h"

class b_autom_dec;
class b_automaton;
class blifFlexLexer;

class class_blif_parser {
 public:
  // Every field 0 or null; the new reader becomes the current one.
  class_blif_parser();
  // The scanner belongs to the caller.
  ~class_blif_parser();
  class_blif_parser(const class_blif_parser&) = delete;
  class_blif_parser& operator=(const class_blif_parser&) = delete;

  // First pass over the file at path. Returns 1; preparse_ok tells whether
  // declarations were built (0 when the file cannot be opened or read as a
  // file, when inputs and outputs share a name, when an input or output
  // name is no identifier, or when a latch output is also an input, an
  // output or another latch's output).
  int preparse(const char* path);
  // Second pass with the given trace stream and flag (the trace is written
  // when the flag is 1). 0 when the file was read and result holds the
  // automaton, 1 on a syntax error or a file the reader refuses, 2 when the
  // parser ran out of stack.
  int parse(std::ostream& trace, int flag);

  // Grammar actions of the current reader. Each returns false after a line
  // naming the signal on the error stream when the file cannot be read
  // soundly.
  bool latch_rule(const std::string& next_state, const std::string& state, int initial_value);
  bool cover_rule(const std::list<std::string>& names, const std::list<std::list<int>>& rows);
  bool end_rule();

  int preparse_ok = 0;
  int trace_on = 0;
  // The trace stream while parse runs; if the process ends meanwhile, the
  // trace is flushed first.
  std::ostream* trace_stream = nullptr;
  blifFlexLexer* lexer = nullptr;
  std::unique_ptr<b_autom_dec> declarations;
  std::unique_ptr<b_automaton> result;
  // One per state variable, by order index.
  std::vector<int> initial_values;
  // The grammar's semantic values while parse runs.
  parse_arena values;

 private:
  // Per state variable: the latch input its ".latch" line names, and
  // whether the second pass has read that line.
  std::vector<std::string> latch_inputs;
  std::vector<char> latch_read;
};

// The reader constructed last.
extern class_blif_parser* pblif_parser;

#endif
