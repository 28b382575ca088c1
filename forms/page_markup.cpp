/*
 * Lines are classified by their first two characters and layout lines are parsed into fixed-size
 * width and ruled arrays. Pages are found with page_breaker, whose count carries from one call to
 * the next, so lines must be fed to it in document order.
 */
#include "forms/page_markup.h"

#include <algorithm>

int page_line_type(const std::string& line) {
  // A lone '#', or any line shorter than two characters, is text.
  if (line.size() < 2 || line[0] != '#') return kTextLine;
  switch (line[1]) {
    case 'T':
      return kRuleLine;
    case 'C':
      return kBlockLayoutLine;
    case 'P':
      return kPageLayoutLine;
    default:
      return kTextLine;
  }
}

bool is_counted_line(const std::string& line) {
  const int type = page_line_type(line);
  return type == kTextLine || type == kRuleLine;
}

void read_column_layout(const std::string& line, int* widths, char* ruled) {
  std::fill(widths, widths + kMaxColumns, 0);
  std::fill(ruled, ruled + kMaxColumns, 0);
  int pending = 0;
  int next = 0;  // the column whose width is read now
  for (const char c : line) {
    if (c == ' ') {
      // A width of zero closes no column, so "0 " is skipped. Example "12 T5 ": widths[0]=12, then
      // 'T' sets ruled[1], then widths[1]=5.
      if (pending == 0) continue;
      if (next < kMaxColumns) widths[next] = pending;
      // next stops at kMaxColumns, so widths beyond it are parsed but dropped.
      next = std::min(next + 1, kMaxColumns);
      pending = 0;
    } else if (c == 'T') {
      if (next < kMaxColumns) ruled[next] = 1;
    } else if (c >= '0' && c <= '9') {
      // Capping at each digit keeps pending from overflowing on long digit runs.
      pending = std::min(pending * 10 + (c - '0'), kMaxColumnWidth);
    }
  }
}

int layout_width(const int* widths) {
  int sum = 0;
  for (int i = 0; i < kMaxColumns; ++i)
    sum += widths[i];
  return sum;
}

bool page_breaker::opens_page(const std::string& line) {
  // The test comes before this line is counted: once 77 lines are counted, the next line of any
  // type opens the page.
  const bool opens = counted_ == kLinesPerPage;
  if (opens) counted_ = 0;
  if (is_counted_line(line)) ++counted_;
  return opens;
}

std::vector<int> page_starts(const std::string* lines, int line_count) {
  // The first page always starts at 0, so the result is never empty.
  std::vector<int> starts{0};
  page_breaker breaker;
  for (int j = 0; j < line_count; ++j) {
    if (breaker.opens_page(lines[j])) starts.push_back(j);
  }
  return starts;
}
