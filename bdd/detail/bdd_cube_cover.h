// Whether a list of cubes covers a cube, decided on their literals without
// building any node. A cube is the list of its literals in ascending order
// index, so that the cost follows the cubes' lengths, never the number of
// variables of their manager.
#ifndef MOX_BDD_DETAIL_BDD_CUBE_COVER_H
#define MOX_BDD_DETAIL_BDD_CUBE_COVER_H

#include <cstddef>
#include <utility>
#include <vector>

namespace bdd_cube_cover {

// One literal: the variable's order index and its value (1 positive, 0
// negative).
struct literal {
  long index = 0;
  int value = 1;
};

struct cube {
  bool is_false = false;  // constant false: no literal
  // In ascending order index; none for constant true.
  std::vector<literal> literals;
};

namespace detail {

// A cube of a cofactor: the literals of a cube from position first on (the
// cofactors only ever take literals from the front).
struct view {
  const std::vector<literal>* literals;
  size_t first;

  bool empty() const { return first == literals->size(); }
  const literal& front() const { return (*literals)[first]; }
};

// The cofactor of the list on the split variable at value: the cubes that
// meet it, without their literal of the split variable. Answers false when
// the cofactor is known to be constant true (a cube without literals is
// left), true when it still has to be checked.
inline bool cofactor(const std::vector<view>& list, long split, int value, std::vector<view>& out) {
  out.clear();
  for (const view& v : list) {
    if (v.front().index != split) {
      out.push_back(v);
      continue;
    }
    if (v.front().value != value) continue;
    const view rest{v.literals, v.first + 1};
    if (rest.empty()) return false;
    out.push_back(rest);
  }
  return true;
}

}  // namespace detail

// Whether the OR of the cubes is constant true: Shannon expansion on the
// first variable in the order that a cube still holds, until every cofactor
// holds a cube without literals (true) or one holds no cube (false). The
// cofactors still to check wait on a stack of their own, so the calls are
// never as deep as the variables.
inline bool covers_everything(const std::vector<std::vector<literal>>& cubes) {
  std::vector<std::vector<detail::view>> pending(1);
  for (const std::vector<literal>& c : cubes) {
    if (c.empty()) return true;
    pending.back().push_back({&c, 0});
  }
  std::vector<detail::view> part;
  while (!pending.empty()) {
    const std::vector<detail::view> list = std::move(pending.back());
    pending.pop_back();
    if (list.empty()) return false;
    long split = list.front().front().index;
    for (const detail::view& v : list) {
      if (v.front().index < split) split = v.front().index;
    }
    for (const int value : {1, 0}) {
      if (detail::cofactor(list, split, value, part)) pending.push_back(part);
    }
  }
  return true;
}

// Whether cubes[j] implies the OR of the other cubes: constant false always
// does; otherwise the others that meet it, restricted to it, cover everything.
inline bool covered_by_others(const std::vector<cube>& cubes, size_t j) {
  const cube& covered = cubes[j];
  if (covered.is_false) return true;
  const std::vector<literal>& fixed = covered.literals;
  std::vector<std::vector<literal>> restricted;
  for (size_t i = 0; i < cubes.size(); ++i) {
    if (i == j || cubes[i].is_false) continue;
    // Both lists ascend: one merge finds the clashes and the literals left.
    std::vector<literal> r;
    bool meets = true;
    size_t k = 0;
    for (const literal& l : cubes[i].literals) {
      while (k < fixed.size() && fixed[k].index < l.index)
        ++k;
      if (k == fixed.size() || fixed[k].index != l.index) {
        r.push_back(l);
      } else if (fixed[k].value != l.value) {
        meets = false;
        break;
      }
    }
    if (!meets) continue;
    if (r.empty()) return true;
    restricted.push_back(std::move(r));
  }
  return covers_everything(restricted);
}

}  // namespace bdd_cube_cover

#endif
