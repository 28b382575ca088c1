// One line of the BLIF parse trace.
#ifndef MOX_AUTOMATON_BLIF_TRACE_H
#define MOX_AUTOMATON_BLIF_TRACE_H

#include <ostream>

// When flag is exactly 1, writes code, then "," and sub when sub is not 1,
// then " --> ", text and a line end. Any other flag writes nothing. The
// stream is not flushed here: the reader flushes it when it ends.
void blif_debuger_law(int code, int sub, const char* text, int flag, std::ostream& os);

#endif
