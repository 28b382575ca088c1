// The functions the engine's benchmarks of covers and small calls work on:
// ORs of random cubes over a manager's first variables.
#ifndef MOX_BENCH_BDD_RANDOM_COVER_H
#define MOX_BENCH_BDD_RANDOM_COVER_H

#include <random>
#include <vector>

#include "bdd/bddpp.h"

// The OR of `cubes` random cubes of `literals` distinct variables among the
// first `support` ones of vars, each literal positive or negative at random.
inline bdd random_cover(bddpp_manager& m, const std::vector<bdd>& vars, int support, int cubes,
                        int literals, std::mt19937& random) {
  bdd f = m.Bdd_zero();
  for (int c = 0; c < cubes; ++c) {
    std::vector<int> picked;
    while (static_cast<int>(picked.size()) < literals) {
      const int v = static_cast<int>(random() % static_cast<unsigned>(support));
      bool seen = false;
      for (const int p : picked)
        seen = seen || p == v;
      if (!seen) picked.push_back(v);
    }
    bdd cube = m.Bdd_one();
    for (const int v : picked) {
      const bdd& x = vars[static_cast<size_t>(v)];
      cube = m.Bdd_and(cube, random() % 2 ? x : m.Bdd_not(x));
    }
    f = m.Bdd_or(f, cube);
  }
  return f;
}

#endif
