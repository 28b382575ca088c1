// Positional helpers over lists (positions count from 1, 0 means "not in
// the list"), set algebra, copies into plain arrays and the one-line text
// form of lists and sets.
//
// Elements match a value when `element != value` is false. The value
// arguments take part in no template deduction, so a list of String can be
// searched for a string literal.
#ifndef MOX_UTILITIES_LIST_HELPERS_H
#define MOX_UTILITIES_LIST_HELPERS_H

#include <list>
#include <ostream>
#include <set>

#include "utilities/String.h"

// Both text forms are declared first so that nested containers find each
// other.
template <class T>
std::ostream& operator<<(std::ostream& os, const std::list<T>& l);
template <class T>
std::ostream& operator<<(std::ostream& os, const std::set<T>& s);

// Position of the first element matching value, 0 when none matches.
template <class T>
int item_where(const std::list<T>& l, const typename std::list<T>::value_type& value) {
  int position = 1;
  for (const T& element : l) {
    if (!(element != value)) return position;
    ++position;
  }
  return 0;
}

// Some element of the list matches value.
template <class T>
bool item_in(const std::list<T>& l, const typename std::list<T>::value_type& value) {
  return item_where(l, value) != 0;
}

// 1 when some element of the set matches value, else 0; the set is walked
// in ascending order like a list.
template <class T>
int item_in(const std::set<T>& s, const typename std::set<T>::value_type& value) {
  for (const T& element : s) {
    if (!(element != value)) return 1;
  }
  return 0;
}

namespace list_helpers_detail {
// The element at position n (1-based), or end() when n is out of range.
template <class List>
auto at_position(List& l, int n) {
  auto it = l.begin();
  for (int counter = 1; it != l.end() && counter != n; ++it)
    ++counter;
  return it;
}
}  // namespace list_helpers_detail

// A copy of the element at position n; a default-constructed T when n is
// out of range.
template <class T>
T read_number(const std::list<T>& l, int n) {
  T result{};
  const auto it = list_helpers_detail::at_position(l, n);
  if (it != l.end()) result = *it;
  return result;
}

// Erases the element at position n; nothing when n is out of range.
template <class T>
void sup_number(std::list<T>& l, int n) {
  const auto it = list_helpers_detail::at_position(l, n);
  if (it != l.end()) l.erase(it);
}

// Assigns value to the element at position n in place; nothing when n is
// out of range.
template <class T>
void replace_number(std::list<T>& l, int n, const typename std::list<T>::value_type& value) {
  const auto it = list_helpers_detail::at_position(l, n);
  if (it != l.end()) *it = value;
}

namespace list_helpers_detail {
// A new array (new[]) of the container's elements in order, elements first
// default-constructed then assigned; a zero-length array when empty.
template <class T, class Container>
T* copy_to_array(const Container& c) {
  T* array = new T[c.size()];
  T* slot = array;
  for (const T& element : c)
    *slot++ = element;
  return array;
}
}  // namespace list_helpers_detail

// A new array holding the list's elements in order, freed by the caller
// with delete[]; null for an empty list.
template <class T>
T* array_convert(std::list<T>& l) {
  if (l.empty()) return nullptr;
  return list_helpers_detail::copy_to_array<T>(l);
}

// As above for a constant list, but an empty list gives a zero-length array
// (still freed with delete[]), never null.
template <class T>
T* array_convert(const std::list<T>& l) {
  return list_helpers_detail::copy_to_array<T>(l);
}

// A new array holding the set's elements in ascending order; null for an
// empty set.
template <class T>
T* array_convert(const std::set<T>& s) {
  if (s.empty()) return nullptr;
  return list_helpers_detail::copy_to_array<T>(s);
}

// The elements of a that b does not contain.
template <class T>
std::set<T> priv(const std::set<T>& a, const std::set<T>& b) {
  std::set<T> result;
  for (const T& element : a) {
    if (b.find(element) == b.end()) result.insert(element);
  }
  return result;
}

// The elements of a that b contains.
template <class T>
std::set<T> set_inter(const std::set<T>& a, const std::set<T>& b) {
  std::set<T> result;
  for (const T& element : a) {
    if (b.find(element) != b.end()) result.insert(element);
  }
  return result;
}

// Every element of a and of b.
template <class T>
std::set<T> set_union(const std::set<T>& a, const std::set<T>& b) {
  std::set<T> result(a);
  result.insert(b.begin(), b.end());
  return result;
}

// "(" elements separated by ", " ")", flushing after each element and after
// the closing bracket; no line end.
template <class T>
std::ostream& operator<<(std::ostream& os, const std::list<T>& l) {
  os << "(";
  const char* separator = "";
  for (const T& element : l) {
    os << separator << element;
    os.flush();
    separator = ", ";
  }
  os << ")";
  os.flush();
  return os;
}

// "{" elements in ascending order separated by "," "}"; no flush and no
// line end.
template <class T>
std::ostream& operator<<(std::ostream& os, const std::set<T>& s) {
  os << "{";
  const char* separator = "";
  for (const T& element : s) {
    os << separator << element;
    separator = ",";
  }
  return os << "}";
}

#endif
