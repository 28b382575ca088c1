// The head of every LaTeX document the system writes: the preamble, the
// opening of the document and its centred title.
#ifndef MOX_AUTOMATON_LATEX_HEADER_H
#define MOX_AUTOMATON_LATEX_HEADER_H

#include <iosfwd>
#include <string>

// Writes the header with "{\huge " title "}" as its title line; title is
// written as given (the caller filters the names in it).
void latex_document_header(std::ostream& os, const std::string& title);

#endif
