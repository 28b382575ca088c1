// Whether a list of cubes covers a cube, decided on their literal arrays (one
// int per order index: 1 positive, 0 negative, 2 absent) without building any
// node.
#ifndef MOX_BDD_DETAIL_BDD_CUBE_COVER_H
#define MOX_BDD_DETAIL_BDD_CUBE_COVER_H

#include <cstddef>
#include <vector>

namespace bdd_cube_cover {

struct cube {
  bool is_false = false;  // constant false: no literal array
  std::vector<int> literals;
};

// Whether the OR of the literal arrays is constant true: Shannon expansion on
// a variable of the first array until one without literals shows up (true)
// or none is left (false).
inline bool covers_everything(const std::vector<std::vector<int>>& cubes) {
  if (cubes.empty()) return false;
  size_t split = 0;
  for (size_t k = 0; k < cubes.size(); ++k) {
    const std::vector<int>& c = cubes[k];
    size_t first = 0;
    while (first < c.size() && c[first] == 2)
      ++first;
    if (first == c.size()) return true;
    if (k == 0) split = first;
  }
  for (const int value : {1, 0}) {
    std::vector<std::vector<int>> cofactor;
    for (const std::vector<int>& c : cubes) {
      if (c[split] == 1 - value) continue;
      cofactor.push_back(c);
      cofactor.back()[split] = 2;
    }
    if (!covers_everything(cofactor)) return false;
  }
  return true;
}

// Whether cubes[j] implies the OR of the other cubes: constant false always
// does; otherwise the others that meet it, restricted to it, cover everything.
inline bool covered_by_others(const std::vector<cube>& cubes, size_t j) {
  const cube& covered = cubes[j];
  if (covered.is_false) return true;
  std::vector<std::vector<int>> restricted;
  for (size_t i = 0; i < cubes.size(); ++i) {
    if (i == j || cubes[i].is_false) continue;
    std::vector<int> r = cubes[i].literals;
    bool meets = true;
    for (size_t v = 0; v < r.size() && meets; ++v) {
      if (covered.literals[v] == 2) continue;
      meets = r[v] == 2 || r[v] == covered.literals[v];
      r[v] = 2;
    }
    if (meets) restricted.push_back(r);
  }
  return covers_everything(restricted);
}

}  // namespace bdd_cube_cover

#endif
