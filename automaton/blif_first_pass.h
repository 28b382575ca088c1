// First pass of the BLIF reader: the signal names of a file, read word by
// word, and the latch naming that makes every name declarable once.
#ifndef MOX_AUTOMATON_BLIF_FIRST_PASS_H
#define MOX_AUTOMATON_BLIF_FIRST_PASS_H

#include <istream>
#include <list>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct blif_signal_sets {
  std::set<std::string> inputs;
  std::set<std::string> outputs;
  std::set<std::string> latch_inputs;
  std::set<std::string> latch_outputs;
  // Other names of the covers, none of them an input, an output or a latch
  // input or output.
  std::set<std::string> locals;
  // Latch outputs and latch inputs, in the order of the ".latch" lines.
  std::list<std::string> state_names;
  std::list<std::string> next_state_names;
};

// Reads the stream as words separated by white space, without knowledge of
// lines, and collects the names of each kind. A comment, from "#" to the end
// of its line, is skipped as the second pass skips it: its words are no
// names. Every word after ".end" writes "preparsing file ..." on the error
// stream.
blif_signal_sets blif_collect_signals(std::istream& in);

// Whether every input and output name is an identifier (a letter, "@" or
// "_", then letters, digits, "@" and "_"), as the second pass reads names.
// Any other word on an ".inputs" or ".outputs" line would be declared
// although the second pass reads it otherwise (as a keyword, or as pieces):
// the function writes a line naming the first such word on the error stream
// and returns false.
bool blif_check_port_names(const blif_signal_sets& sets);

// A next-state variable created for a latch whose input is already the name
// of another variable, and the name it copies.
struct blif_latch_identity {
  std::string next_state_name;
  std::string source_name;
};

// Makes the latch names declarable once each. A latch output that is also an
// input, an output or another latch's output has no sound reading: the
// function writes a line naming it on the error stream and returns false. A
// latch input that is also an input, an output, a latch output or an earlier
// latch's input is replaced in next_state_names by a fresh name, which
// identities records together with the name the latch reads.
bool blif_separate_latch_names(blif_signal_sets& sets,
                               std::vector<blif_latch_identity>& identities);

#endif
