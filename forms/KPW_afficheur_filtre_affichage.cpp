/*
 * Renders a document page for the browser, one screen line per document line. visu_page finds the
 * page's lines through page_starts and passes each one to visu_ligne. visu_ligne keeps widths and
 * ruled across calls, because each layout line it meets replaces them for the text lines that
 * follow. For that reason, lines seen on an earlier page set the columns until a new layout line
 * appears.
 */
#include "forms/KPW_afficheur_filtre_affichage.h"

#include <vector>

namespace {

// Width in characters of a rule line on screen.
constexpr size_t kScreenRuleLength = 122;

}  // namespace

KPW_afficheur_filtre_affichage::KPW_afficheur_filtre_affichage(const std::string* lines,
                                                               int line_count)
    : line_count(line_count), lines(lines) {}

std::string KPW_afficheur_filtre_affichage::visu_ligne(const std::string& line) {
  switch (typeligne(line)) {
    case kRuleLine:
      return std::string(kScreenRuleLength, '-');
    case kBlockLayoutLine:
    case kPageLayoutLine:
      read_column_layout(line, widths, ruled);
      return "";
    default:
      break;
  }
  std::string shown = screen_prefix;
  size_t start = 0;
  // At most kMaxColumns fields are shown, and text after the last of them is dropped. For example,
  // with widths {3, 4}, the line "ab#cdefg" gives the prefix, then "ab ", then "cdef". While no
  // layout has been read, every width is 0, so every field is empty.
  for (int k = 0; k < kMaxColumns; ++k) {
    const size_t width = static_cast<size_t>(widths[k]);
    const size_t end = line.find('#', start);
    if (end == std::string::npos) {
      shown += line.substr(start, width);
      break;
    }
    const std::string field = line.substr(start, std::min(end - start, width));
    shown += field;
    // Cannot underflow, because field was cut to width above.
    shown.append(width - field.size(), ' ');
    start = end + 1;
  }
  return shown;
}

std::string KPW_afficheur_filtre_affichage::visu_page(int page) {
  page_text.clear();
  // Page boundaries are computed again on each call, from the whole document.
  const std::vector<int> starts = page_starts(lines, line_count);
  if (page < 0 || static_cast<size_t>(page) >= starts.size()) return page_text;
  const size_t next = static_cast<size_t>(page) + 1;
  // The last page runs to the end of the document.
  const int end = next < starts.size() ? starts[next] : line_count;
  for (int j = starts[static_cast<size_t>(page)]; j < end; ++j) {
    page_text += visu_ligne(lines[j]);
    page_text += '\n';
  }
  return page_text;
}

int KPW_afficheur_filtre_affichage::nb_pages() const {
  // The number of page starts, less one.
  return static_cast<int>(page_starts(lines, line_count).size()) - 1;
}
