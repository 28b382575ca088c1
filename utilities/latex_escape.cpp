/*
 * Escapes names for LaTeX one character at a time. In a longer text, only the stretches between an
 * opening marker and the next closing marker are escaped, and the markers are dropped. Everything
 * outside the frames is copied unchanged.
 */
#include "utilities/latex_escape.h"

const char* const kLatexNameOpen = "\x01";
const char* const kLatexNameClose = "\x02";

std::string latex_escaped(const std::string& name) {
  std::string text;
  for (const char c : name) {
    switch (c) {
      case '_':
      case '%':
      case '#':
      case '&':
      case '$':
      case '{':
      case '}':
        text += '\\';
        text += c;
        break;
      case '~':
        text += "\\mbox{\\textasciitilde}";
        break;
      case '^':
        text += "\\mbox{\\textasciicircum}";
        break;
      case '\\':
        text += "\\mbox{\\textbackslash}";
        break;
      default:
        // A control character, DEL included, becomes two escaped carets plus the character with
        // bit 0x40 flipped, so 0x01 prints as A.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
          text += "\\mbox{\\textasciicircum\\textasciicircum}";
          text += static_cast<char>(c ^ 0x40);
        } else {
          text += c;
        }
    }
  }
  return text;
}

std::string latex_escaped_names(const std::string& framed) {
  std::string text;
  size_t from = 0;
  while (from < framed.size()) {
    const size_t open = framed.find(kLatexNameOpen, from);
    if (open == std::string::npos) break;
    const size_t close = framed.find(kLatexNameClose, open + 1);
    if (close == std::string::npos) break;
    text.append(framed, from, open - from);
    text += latex_escaped(framed.substr(open + 1, close - open - 1));
    from = close + 1;
  }
  text.append(framed, from, std::string::npos);
  return text;
}
