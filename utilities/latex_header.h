// The opening of the LaTeX documents that the automaton writers produce.
#ifndef MOX_UTILITIES_LATEX_HEADER_H
#define MOX_UTILITIES_LATEX_HEADER_H

#include <ostream>
#include <string>

// The document class, packages and page geometry, "\begin{document}", the
// institution line, then title in huge type, centred; each line ended by
// std::endl. title is written as given.
void latex_document_header(std::ostream& os, const std::string& title);

#endif
