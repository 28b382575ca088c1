// Walks a widget tree into rows (kind, geometry, label and looks) for
// table-driven layout checks.
#ifndef MOX_TESTS_SUPPORT_WIDGET_TREE_H
#define MOX_TESTS_SUPPORT_WIDGET_TREE_H

#include <ostream>
#include <string>
#include <vector>

class Fl_Widget;

namespace mox_test {

struct WidgetRow {
  int depth = 0;     // 0 for the root, 1 for its children, ...
  std::string kind;  // the widget's class, e.g. "Fl_Button"
  int x = 0, y = 0, w = 0, h = 0;
  std::string label;  // empty for no label
  int box = 0;        // Fl_Boxtype
  int type = 0;       // Fl_Widget::type()
  unsigned align = 0;
  int labelfont = 0;
  int labelsize = 0;

  bool operator==(const WidgetRow& o) const;
  bool operator!=(const WidgetRow& o) const { return !(*this == o); }
};

// The class name of a widget, from its dynamic type.
std::string widget_kind(const Fl_Widget& w);

// The row of one widget at the given depth.
WidgetRow widget_row(const Fl_Widget& w, int depth = 0);

// The root and every widget below it down to max_depth (-1: all), depth
// first, children in their order. The scroll bars inside a browser are part
// of the browser and are not listed.
std::vector<WidgetRow> widget_rows(const Fl_Widget& root, int max_depth = -1);

// One line: depth, kind, x y w h, quoted label, box, type, align, font, size.
std::string to_string(const WidgetRow& row);
std::ostream& operator<<(std::ostream& os, const WidgetRow& row);

// The first widget below `root` (root included) whose kind is `kind` and,
// when `label` is given, whose label is `label`; null when none.
Fl_Widget* find_widget(Fl_Widget& root, const std::string& kind, const char* label = nullptr);

}  // namespace mox_test

#endif
