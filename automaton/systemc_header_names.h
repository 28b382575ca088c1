// The names a generated SystemC module cannot give its signals because the
// headers it includes or the macros it expands already take them.
#ifndef MOX_AUTOMATON_SYSTEMC_HEADER_NAMES_H
#define MOX_AUTOMATON_SYSTEMC_HEADER_NAMES_H

#include <string>

namespace writer_spelling {

bool systemc_header_name(const std::string& name);

}  // namespace writer_spelling

#endif
