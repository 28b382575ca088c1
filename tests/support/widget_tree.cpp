/*
 * Turns a widget tree into rows that can be compared. collect walks the tree depth first from the
 * root, making each row with widget_row and descending into groups. widget_kind names each widget
 * by its demangled dynamic type. to_string and operator<< print a row on one line. find_widget
 * searches a tree for the first widget of a given kind, and of a given label when one is passed.
 */
#include "tests/support/widget_tree.h"

#include <FL/Fl_Browser_.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <typeinfo>

namespace mox_test {

namespace {

void collect(const Fl_Widget& w, int depth, int max_depth, std::vector<WidgetRow>& rows) {
  rows.push_back(widget_row(w, depth));
  // Depth starts at 0 and only grows, so a max_depth of -1 is never reached and the walk goes to
  // the leaves. Browsers are not entered, so their inner scroll bars are left out.
  if (depth == max_depth || dynamic_cast<const Fl_Browser_*>(&w)) return;
  // The const_cast is needed because as_group is not const. It gives null for widgets that are not
  // groups.
  const Fl_Group* group = const_cast<Fl_Widget&>(w).as_group();
  if (!group) return;
  for (int i = 0; i < group->children(); ++i) {
    collect(*group->child(i), depth + 1, max_depth, rows);
  }
}

}  // namespace

bool WidgetRow::operator==(const WidgetRow& o) const {
  return depth == o.depth && kind == o.kind && x == o.x && y == o.y && w == o.w && h == o.h &&
         label == o.label && box == o.box && type == o.type && align == o.align &&
         labelfont == o.labelfont && labelsize == o.labelsize;
}

std::string widget_kind(const Fl_Widget& w) {
  const char* mangled = typeid(w).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  // Falls back to the mangled name when demangling fails. The unique_ptr frees the buffer that
  // __cxa_demangle allocated.
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

WidgetRow widget_row(const Fl_Widget& w, int depth) {
  WidgetRow row;
  row.depth = depth;
  row.kind = widget_kind(w);
  row.x = w.x();
  row.y = w.y();
  row.w = w.w();
  row.h = w.h();
  row.label = w.label() ? w.label() : "";
  row.box = w.box();
  row.type = w.type();
  row.align = w.align();
  row.labelfont = w.labelfont();
  row.labelsize = w.labelsize();
  return row;
}

std::vector<WidgetRow> widget_rows(const Fl_Widget& root, int max_depth) {
  std::vector<WidgetRow> rows;
  collect(root, 0, max_depth, rows);
  return rows;
}

std::string to_string(const WidgetRow& row) {
  std::ostringstream os;
  os << row.depth << ' ' << row.kind << ' ' << row.x << ' ' << row.y << ' ' << row.w << ' ' << row.h
     << " \"" << row.label << "\" box=" << row.box << " type=" << row.type << " align=" << row.align
     << " font=" << row.labelfont << " size=" << row.labelsize;
  return os.str();
}

std::ostream& operator<<(std::ostream& os, const WidgetRow& row) {
  return os << to_string(row);
}

// The root is tested before its children. Unlike widget_rows, this search also enters browsers.
Fl_Widget* find_widget(Fl_Widget& root, const std::string& kind, const char* label) {
  if (widget_kind(root) == kind &&
      (!label || (root.label() && std::string(root.label()) == label))) {
    return &root;
  }
  Fl_Group* group = root.as_group();
  if (!group) return nullptr;
  for (int i = 0; i < group->children(); ++i) {
    if (Fl_Widget* found = find_widget(*group->child(i), kind, label)) return found;
  }
  return nullptr;
}

}  // namespace mox_test
