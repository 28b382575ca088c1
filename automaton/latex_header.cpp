#include "automaton/latex_header.h"

#include <ostream>

void latex_document_header(std::ostream& os, const std::string& title) {
  for (const char* line :
       {"\\documentclass[11pt,a4paper]{article}", "\\usepackage[francais]{babel}",
        "\\usepackage{epsfig}", "\\usepackage{float}", "\\usepackage{amsmath}",
        "\\usepackage{amssymb}", "\\usepackage{times}", "\\setlength{\\textheight}{23.5cm}",
        "\\setlength{\\hoffset}{-2cm}", "\\setlength{\\oddsidemargin}{1cm}",
        "\\setlength{\\voffset}{-1cm}", "\\setlength{\\textwidth}{17cm}", "", "\\pagestyle{empty}",
        "", "\\begin{document}", "{\\bf \\noindent Universit\\'e de Karvelle}\\", "\\vspace{1cm}",
        "\\begin{center}"})
    os << line << std::endl;
  os << "{\\huge " << title << "}" << std::endl << "\\end{center}" << std::endl;
}
