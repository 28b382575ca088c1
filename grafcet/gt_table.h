// A table of chart elements: an array allocated with new[] whose ownership
// is shared by every chart that holds it, so that a copied chart and its
// source see the same elements and the last of them frees the array.
#ifndef GRAFCET_GT_TABLE_H
#define GRAFCET_GT_TABLE_H

#include <list>
#include <memory>

#include "utilities/list_helpers.h"

template <class T>
using gt_table = std::shared_ptr<T[]>;

// A table holding the list's elements in order; a null table for an empty
// list.
template <class T>
gt_table<T> gt_table_from_list(std::list<T>& l) {
  return gt_table<T>(array_convert(l));
}

#endif
