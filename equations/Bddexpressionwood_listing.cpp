// Text dumps of a forest: the statistics block, the listing of every variable
// and the dependency tree of one variable.

#include <algorithm>
#include <iostream>
#include <utility>
#include <vector>

#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "equations/Bddexpressionwood_walk.h"
#include "utilities/list_helpers.h"

namespace {

// Writes every index of a list, each followed by one blank, and ends the line.
void write_index_line(std::ostream& os, const std::list<long>& indexes) {
  for (const long i : indexes)
    os << i << " ";
  os << "\n";
}

// The (date, index) pairs of the given dates in ascending date, ties by
// ascending index, keeping the dates from 0 to last.
std::vector<std::pair<long, long>> by_date(const std::vector<std::pair<long, long>>& dates,
                                           long last) {
  std::vector<std::pair<long, long>> kept;
  for (const auto& p : dates) {
    if (p.first >= 0 && p.first <= last) kept.push_back(p);
  }
  std::stable_sort(kept.begin(), kept.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return kept;
}

// Writes the indexes of the pairs dated `level`, each followed by one blank,
// from position `next` on, and moves `next` past them.
void write_level(std::ostream& os, const std::vector<std::pair<long, long>>& dated,
                 std::size_t& next, long level) {
  for (; next < dated.size() && dated[next].first == level; ++next)
    os << dated[next].second << " ";
}

}  // namespace

void Bddexpressionwood::stat(std::ostream& os) const {
  const long manager_count = manager_var_count();
  os << "wood Bddexpression statistics:\n";
  os << "  - adress: " << static_cast<const void*>(this) << "\n";
  os << "  - bbd variables number of the bdd manager: " << manager_count << "\n";
  os << "  - variables number used : " << nb_bdd_vars << "\n";
  if (manager_count != nb_bdd_vars)
    os << "INTERNAL ERROR: bdd variables number doesn't corresponding !!!\n";
  os << "  - arrays's length  : " << array_length << "\n";
  os << "  - expression ids set " << exp_ids << "\n";
  os << "  - nb levels " << nb_level << "\n";

  std::vector<std::pair<long, long>> early;
  std::vector<std::pair<long, long>> late;
  for (const long i : exp_ids) {
    early.emplace_back(exp_table[i]->early_date, i);
    late.emplace_back(late_dates[i], i);
  }
  early = by_date(early, nb_level);
  late = by_date(late, nb_level);
  std::size_t next_early = 0;
  std::size_t next_late = 0;
  for (long level = 0; level <= nb_level; ++level) {
    os << "      level: " << level << "\n";
    os << "        early date: ";
    write_level(os, early, next_early, level);
    os << "\n";
    os << "        late date: ";
    write_level(os, late, next_late, level);
    os << "\n";
  }
  os << "\n";
  os << "   earliest date sorting:\n";
  write_index_line(os, earliest_sort());
  os << "\n";
  os << "   latest date sorting:\n";
  write_index_line(os, latest_sort());
  os << "\n";
}

std::ostream& operator<<(std::ostream& os, const Bddexpressionwood& w) {
  w.stat(os);
  os << "Equations list:\n";
  for (long i = 0; i < w.nb_bdd_vars; ++i) {
    os << i << ": ";
    if (const Bddexpression* e = w.exp_table[i]) {
      os << *e << " dates (" << static_cast<long>(e->early_date) << "," << w.late_dates[i] << ")"
         << " from vars " << e->var_dependances;
    } else {
      os << w.manager->Name_var_by_index(i) << " = - dates (0," << w.late_dates[i] << ")";
    }
    os << "  to vars " << w.users[i] << "\n";
  }
  return os;
}

void Bddexpressionwood::stat_early_dep(std::ostream& os, long index) {
  std::list<long> written;
  internal_stat_early_dep(os, index, 0, &written);
}

void Bddexpressionwood::internal_stat_early_dep(std::ostream& os, long index, int depth,
                                                std::list<long>* written) {
  if (written == nullptr) return;
  // The written list, as a set for the membership tests.
  std::set<long> seen(written->begin(), written->end());
  // Writes the line of one variable; the dependencies to write below it, or
  // null.
  auto write_node = [&](long i, long level) -> const std::set<long>* {
    if (!in_range(i)) return nullptr;
    for (long k = 0; k < level; ++k)
      os << "   ";
    if (level > 0) os << "| ";
    os << manager->Name_var_by_index(i) << " (" << i << ")";
    if (!seen.insert(i).second) {
      os << " -->\n";
      return nullptr;
    }
    os << "\n";
    written->push_back(i);
    return exp_table[i] != nullptr ? &exp_table[i]->var_dependances : nullptr;
  };
  forest_walk(write_node(index, depth), depth + 1L, write_node,
              [](long level) { return level + 1; });
}
