// Covers of a function by products: the dispatcher and the cover types 0
// (disjoint path cubes), 1 (expanded and irredundant) and 3 (exchanges of
// variables tried).
#include <cstdlib>
#include <iostream>
#include <vector>

#include "bdd/bddpp.h"

int bddpp_manager::Bdd_sop(const bdd& f, bdd* products, int type) {
  std::vector<bdd> cover;
  const int n = Bdd_sop(f, cover, type);
  for (int i = 0; i < n; ++i)
    products[i] = cover[static_cast<size_t>(i)];
  return n;
}

int bddpp_manager::Bdd_sop(const bdd& f, std::vector<bdd>& products, int type) {
  if (f.manager_ref() != this || !f.node() || f.node()->manager != this) {
    std::cerr << "ERROR in bddpp_manager::Bdd_sop():" << std::endl;
    std::cerr << "   bdd : " << f << ", is not allocated or associated with a bad BDD manager..."
              << std::endl;
    std::exit(1);
  }
  products.clear();
  switch (type) {
    case 1:
      return Bdd_sop_1(f, products);
    case 2:
      return Bdd_sop_2(f, products);
    case 3:
      return Bdd_sop_3(f, products);
    default:
      return Bdd_sop_0(f, products);
  }
}

int bddpp_manager::Bdd_sop_0(const bdd& f, std::vector<bdd>& products) {
  products.clear();
  if (Bdd_is_one_tautologic(f)) {
    products.push_back(f);
    return 1;
  }
  // Each product is the cube of the first path to true of what remains.
  bdd r = f;
  while (!Bdd_is_zero_tautologic(r)) {
    const bdd s = Bdd_satisfy(r);
    r = Bdd_and(r, Bdd_not(s));
    if (products.size() == static_cast<size_t>(Max_number_of_terms())) {
      std::cerr << "ERREUR: number of products exceeds limit of " << Max_number_of_terms()
                << std::endl;
      std::cerr << "process aborted !" << std::endl;
      std::exit(1);
    }
    products.push_back(s);
  }
  return static_cast<int>(products.size());
}

int bddpp_manager::Bdd_sop_1(const bdd& f, std::vector<bdd>& products) {
  products.clear();
  if (Bdd_is_tautology(f)) {
    products.push_back(f);
    return 1;
  }
  Bdd_sop_0(f, products);
  // Expansion: drop every literal whose removal still gives an implicant.
  std::vector<int> literals(static_cast<size_t>(var_count));
  for (bdd& p : products) {
    Bdd_to_literals(p, literals.data());
    for (int32_t k = 0; k < var_count; ++k) {
      const int literal = literals[static_cast<size_t>(k)];
      if (literal == 2) continue;
      // Quantifying a variable out of a cube is restricting the cube by its
      // own literal; the cube e still implies f exactly when f restricted by
      // it is true.
      const bdd x = Bdd_var_by_index(k);
      const bdd e = Bdd_cube_reduce(p, literal == 1 ? x : Bdd_not(x));
      if (Bdd_imply(e, f)) p = e;
    }
  }
  // Irredundancy: drop every product that the others, as they stand, cover.
  // Every product implies f and together they make f (expanding keeps both
  // true, and so does dropping a covered product): the others make f exactly
  // when they cover this one.
  std::vector<bdd_cube_cover::cube> cubes = cubes_of(products);
  for (size_t j = 0; j < products.size(); ++j) {
    if (!bdd_cube_cover::covered_by_others(cubes, j)) continue;
    products[j] = Bdd_zero();
    cubes[j].is_false = true;
  }
  drop_false_products(products);
  return static_cast<int>(products.size());
}

int bddpp_manager::Bdd_sop_3(const bdd& f, std::vector<bdd>& products) {
  Bdd_sop_0(f, products);
  // An exchanged function is kept only when it still is f (otherwise its
  // products, written in the exchanged variables, would not cover f) and its
  // cover is smaller; while exchanges are not provided the type 0 cover stands.
  // No cover is smaller than a single product: then no exchange is tried.
  if (products.size() <= 1) return static_cast<int>(products.size());
  std::vector<int> present(static_cast<size_t>(var_count));
  Present_variables(f, present.data());
  for (int32_t i = 0; i < var_count; ++i) {
    if (!present[static_cast<size_t>(i)]) continue;
    for (int32_t j = i + 1; j < var_count; ++j) {
      if (!present[static_cast<size_t>(j)]) continue;
      const bdd exchanged = Bdd_swap_vars(f, Bdd_var_by_index(i), Bdd_var_by_index(j));
      if (!Bdd_equiv(exchanged, f)) continue;
      std::vector<bdd> cover;
      if (Bdd_sop_0(exchanged, cover) < static_cast<int>(products.size())) products.swap(cover);
    }
  }
  return static_cast<int>(products.size());
}

void bddpp_manager::drop_false_products(std::vector<bdd>& products) {
  size_t kept = 0;
  for (bdd& p : products) {
    if (!Bdd_is_zero_tautologic(p)) products[kept++] = p;
  }
  products.resize(kept);
}
