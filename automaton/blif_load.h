// Reading a BLIF automaton in one call: both passes of the reader, in the
// order the reader asks for.
#ifndef MOX_AUTOMATON_BLIF_LOAD_H
#define MOX_AUTOMATON_BLIF_LOAD_H

#include <memory>
#include <ostream>
#include <string>

#include "automaton/b_automaton.h"

// Reads the BLIF file at path, writing the second pass's trace to trace.
// Returns -1, before any scanning, when the file cannot be opened or read as
// a file (a directory); otherwise what the second pass returned (0 when the
// file was read). automaton receives the automaton built at ".end", if any
// (it may exist although a syntax error followed ".end").
// The reader's fatal conditions end the process as the reader does.
int blif_load(const std::string& path, std::ostream& trace,
              std::unique_ptr<b_automaton>& automaton);

#endif
