// The page markup read by the page viewer and its filters: line types,
// column layouts and pagination.
//
// A document is an array of lines. A line beginning with '#' and 'C' sets a
// block layout, '#' and 'P' a page layout, '#' and 'T' draws a rule; any
// other line is a text line of fields separated by '#'. Text and rule lines
// are counted: a page holds 77 of them.
#ifndef MOX_FORMS_PAGE_MARKUP_H
#define MOX_FORMS_PAGE_MARKUP_H

#include <string>
#include <vector>

// Line types.
constexpr int kTextLine = 0;
constexpr int kBlockLayoutLine = 1;
constexpr int kPageLayoutLine = 2;
constexpr int kRuleLine = 3;

// Columns a layout holds and fields a text line may fill; what lies beyond
// is ignored.
constexpr int kMaxColumns = 15;
// Counted lines a page holds.
constexpr int kLinesPerPage = 77;
// Widest column read from a layout line; wider widths are cut to it.
constexpr int kMaxColumnWidth = 100000;

// The type of a line (kTextLine to kRuleLine).
int page_line_type(const std::string& line);

// Whether a line takes a line slot of its page (text and rule lines).
bool is_counted_line(const std::string& line);

// Replaces the layout (kMaxColumns widths in characters and ruled flags)
// with the one a layout line sets: widths written as decimal numbers each
// ended by a blank, 'T' marking the column being read, or read next, as
// ruled.
void read_column_layout(const std::string& line, int* widths, char* ruled);

// Sum of the kMaxColumns widths of a layout.
int layout_width(const int* widths);

// Tells, line after line, where pages break.
class page_breaker {
 public:
  // Whether this line, the next of the document, opens a new page: the page
  // before it already holds kLinesPerPage counted lines.
  bool opens_page(const std::string& line);

 private:
  int counted_ = 0;
};

// The index of the first line of each page; a document without lines has
// one (empty) page starting at 0.
std::vector<int> page_starts(const std::string* lines, int line_count);

#endif
