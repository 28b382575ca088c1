/*
 * Writes the preamble and the start of the body of a LaTeX article, then the given title centred
 * in huge type. The caller writes the rest of the document, including its end.
 */
#include "utilities/latex_header.h"

void latex_document_header(std::ostream& os, const std::string& title) {
  os << "\\documentclass[11pt,a4paper]{article}" << std::endl;
  os << "\\usepackage[francais]{babel}" << std::endl;
  os << "\\usepackage{epsfig}" << std::endl;
  os << "\\usepackage{float}" << std::endl;
  os << "\\usepackage{amsmath}" << std::endl;
  os << "\\usepackage{amssymb}" << std::endl;
  os << "\\usepackage{times}" << std::endl;
  os << "\\setlength{\\textheight}{23.5cm}" << std::endl;
  os << "\\setlength{\\hoffset}{-2cm}" << std::endl;
  os << "\\setlength{\\oddsidemargin}{1cm}" << std::endl;
  os << "\\setlength{\\voffset}{-1cm}" << std::endl;
  os << "\\setlength{\\textwidth}{17cm}" << std::endl;
  os << std::endl;
  os << "\\pagestyle{empty}" << std::endl;
  os << std::endl;
  os << "\\begin{document}" << std::endl;
  os << "{\\bf \\noindent Universit\\'e de Karvelle}\\" << std::endl;
  os << "\\vspace{1cm}" << std::endl;
  os << "\\begin{center}" << std::endl;
  // title is inserted as given, so any LaTeX special characters in it must already be escaped.
  os << "{\\huge " << title << "}" << std::endl;
  os << "\\end{center}" << std::endl;
}
