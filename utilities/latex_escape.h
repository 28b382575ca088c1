// Names written into LaTeX documents: every character that LaTeX treats
// specially is escaped, so that any name typesets as itself, in text as in
// mathematics.
#ifndef MOX_UTILITIES_LATEX_ESCAPE_H
#define MOX_UTILITIES_LATEX_ESCAPE_H

#include <string>

// The name with "\_", "\%", "\#", "\&", "\$", "\{" and "\}" for those
// characters, "\mbox{\textasciitilde}", "\mbox{\textasciicircum}" and
// "\mbox{\textbackslash}" for "~", "^" and "\", and a control character c
// as "\mbox{\textasciicircum\textasciicircum}" followed by the character
// 64 above it. Any other character stays.
std::string latex_escaped(const std::string& name);

// A text whose names, and only they, are framed by kLatexNameOpen and
// kLatexNameClose, with each name escaped and the frames dropped. A sum of
// products comes so framed from a printer given them as prefix and suffix.
extern const char* const kLatexNameOpen;
extern const char* const kLatexNameClose;
std::string latex_escaped_names(const std::string& framed);

#endif
