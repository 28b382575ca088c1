// The print filter's line layout, shared by both formats, and PostScript.
#include "forms/KPW_afficheur_filtre_impression.h"

#include <algorithm>

namespace {

// Points a character takes across, and between two line slots.
constexpr int kCharWidth = 5;
constexpr int kSlotHeight = 10;

// The field as it goes into a string of either format: '(' and ')' left out,
// a backslash doubled.
std::string string_text(const std::string& field) {
  std::string text;
  for (const char c : field) {
    if (c == '(' || c == ')') continue;
    if (c == '\\') text += '\\';
    text += c;
  }
  return text;
}

}  // namespace

KPW_afficheur_filtre_impression::KPW_afficheur_filtre_impression(const std::string* lines,
                                                                 int line_count)
    : lines(lines), line_count(line_count) {}

void KPW_afficheur_filtre_impression::print_line(std::ostream& sink, format f,
                                                 const std::string& line) {
  switch (typeligne(line)) {
    case kTextLine:
      print_fields(sink, f, line);
      ++cur_slot;
      break;
    case kRuleLine: {
      const int y = top(f) - kSlotHeight * cur_slot;
      const int x2 = left_margin + kCharWidth * layout_width(widths);
      if (f == format::postscript) {
        sink << "newpath " << left_margin << ' ' << y << " moveto " << x2 << ' ' << y
             << " lineto stroke \n";
      } else {
        sink << "    " << left_margin << ' ' << y << " m\n"
             << "    " << x2 << ' ' << y << " l\n"
             << "       S\n";
      }
      ++cur_slot;
      break;
    }
    case kBlockLayoutLine:
      block_rules(sink, f, "    ");
      block_start = cur_slot;
      read_column_layout(line, widths, ruled);
      break;
    case kPageLayoutLine:
      cur_slot = 0;
      read_column_layout(line, widths, ruled);
      break;
    default:
      break;
  }
}

// A field runs from its start up to the next '#' (the last one to the
// line's end), cut to its column's width; the character right after each
// '#' is skipped. A field of one blank is not written.
void KPW_afficheur_filtre_impression::print_fields(std::ostream& sink, format f,
                                                   const std::string& line) {
  const int y = top(f) - kSlotHeight * cur_slot;
  int offset = kCharWidth;
  size_t start = 0;
  for (int k = 0; k < kMaxColumns; ++k) {
    const size_t end = line.find('#', start);
    const size_t stop = std::min(end, line.size());
    const size_t length = start < stop ? stop - start : 0;
    const std::string raw =
        start < line.size() ? line.substr(start, std::min(length, size_t(widths[k]))) : "";
    const std::string text = string_text(raw);
    if (text != " ") {
      const int x = left_margin + offset;
      if (f == format::postscript) {
        sink << x << ' ' << y << " moveto (" << text << ") show\n";
      } else {
        sink << "   BT\n"
             << "     /F1 7 Tf\n"
             << "     " << x << ' ' << y << " Td\n"
             << "(" << text << ") Tj\n"
             << "   ET\n";
      }
    }
    if (end == std::string::npos) break;
    offset += kCharWidth * widths[k];
    start = end + 2;
  }
}

// For each ruled column, a rule along its left edge from the base line of
// the block's last line up to 10 points above its first line's base line.
void KPW_afficheur_filtre_impression::block_rules(std::ostream& sink, format f,
                                                  const char* indent) {
  const int y1 = top(f) - kSlotHeight * cur_slot + kSlotHeight;
  const int y2 = top(f) - kSlotHeight * block_start + kSlotHeight;
  int x = left_margin;
  for (int i = 0; i < kMaxColumns; ++i) {
    if (ruled[i]) {
      if (f == format::postscript) {
        sink << "newpath " << x << ' ' << y1 << " moveto " << x << ' ' << y2 << " lineto stroke \n";
      } else {
        sink << indent << x << ' ' << y1 << " m\n"
             << indent << x << ' ' << y2 << " l\n"
             << "       S\n";
      }
    }
    x += kCharWidth * widths[i];
  }
}

void KPW_afficheur_filtre_impression::print_document(std::ostream& out, const steps& format) {
  (this->*format.begin)(out);
  page_breaker breaker;
  int breaks = 0;
  for (int j = 0; j < line_count; ++j) {
    if (breaker.opens_page(lines[j])) (this->*format.next_page)(out, ++breaks);
    (this->*format.line)(out, lines[j]);
  }
  (this->*format.end)(out);
}

void KPW_afficheur_filtre_impression::imprime_postscript(std::ostream& out) {
  print_document(out, {&KPW_afficheur_filtre_impression::begin_postscript,
                       &KPW_afficheur_filtre_impression::postscript,
                       &KPW_afficheur_filtre_impression::next_page_postscript,
                       &KPW_afficheur_filtre_impression::end_postscript});
}

void KPW_afficheur_filtre_impression::begin_postscript(std::ostream& out) {
  cur_slot = block_start = 1;
  out << "%!PS-Adobe-2.0\n"
      << "%%Creator: pelorin\n"
      << "%%Title: tmp.ps\n"
      << "%%Pages: 1\n"
      << "%%PageOrder: Ascend\n"
      << "%%BoundingBox: 0 0 612 792\n"
      << "%%DocumentPaperSizes: a4\n"
      << "%%EndComments\n"
      << "a4\n"
      << "/Times-Roman findfont\n"
      << "7 scalefont\n"
      << "setfont\n";
}

void KPW_afficheur_filtre_impression::postscript(std::ostream& out, const std::string& line) {
  print_line(out, format::postscript, line);
}

void KPW_afficheur_filtre_impression::next_page_postscript(std::ostream& out, int n) {
  block_rules(out, format::postscript, "");
  out << "showpage\n"
      << "%%page : " << n << ' ' << n << "\n"
      << "a4\n"
      << "/Times-Roman findfont\n"
      << "7 scalefont\n"
      << "setfont\n";
  cur_slot = block_start = 1;
}

void KPW_afficheur_filtre_impression::end_postscript(std::ostream& out) {
  block_rules(out, format::postscript, "");
  out << "showpage\n";
}
