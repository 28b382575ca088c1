// Covers by products with the four cover types, prime, essential and single
// implicants, the ternary tree and the widening of prime implicants.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bdd/bddpp.h"
#include "bdd/tdd.h"
#include "tests/bdd/function_fixture.h"
#include "tests/support/default_stack.h"
#include "tests/support/stream_capture.h"

namespace {

class Cover : public FunctionTest {
 protected:
  // A random function of the four variables, as the OR of random minterms.
  bdd random_function(std::mt19937& random) {
    bdd f = m.Bdd_zero();
    const bdd vars[] = {a, b, c, d};
    for (int code = 0; code < 16; ++code) {
      if (random() % 2) f = Or(f, m.Minterm(code, 4, vars));
    }
    return f;
  }
  // No literal of the cube p can be dropped with p still implying f.
  bool is_prime(const bdd& p, const bdd& f) {
    for (int i = 0; i < m.var_count; ++i) {
      const bdd x = m.Bdd_var_by_index(i);
      if (!m.Bdd_depends_on(p, x)) continue;
      if (m.Bdd_imply(m.Bdd_exist(p, x), f)) return false;
    }
    return true;
  }
};

TEST_F(Cover, ConstantsPerType) {
  for (int type : {0, 1, 2, 3, 7, -1}) {
    std::vector<bdd> products;
    EXPECT_EQ(m.Bdd_sop(m.Bdd_one(), products, type), 1) << type;
    EXPECT_EQ(products, std::vector<bdd>{m.Bdd_one()}) << type;
    const int n = m.Bdd_sop(m.Bdd_zero(), products, type);
    if (type == 1) {
      EXPECT_EQ(n, 1);
      EXPECT_EQ(products, std::vector<bdd>{m.Bdd_zero()});
    } else {
      EXPECT_EQ(n, 0) << type;
      EXPECT_TRUE(products.empty()) << type;
    }
  }
}

TEST_F(Cover, ProductsOfEachType) {
  const bdd consensus = Or(Or(And(a, b), And(Not(a), c)), And(b, c));
  const struct {
    bdd f;
    int type;
    const char* text;
  } cases[] = {
      {Or(a, b), 0, "a + !a.b"},
      {Or(a, b), 1, "a + b"},
      {Or(a, b), 2, "a + b"},
      {Or(a, b), 5, "a + !a.b"},
      {consensus, 0, "a.b + !a.c"},
      {consensus, 1, "a.b + !a.c"},
      // The consensus b.c is prime but not essential.
      {consensus, 2, "a.b + !a.c"},
      {m.Bdd_xor(a, b), 1, "a.!b + !a.b"},
      // Primes in the order the tree walk stores them.
      {Or(And(a, Not(b)), And(c, d)), 2, "c.d + a.!b"},
      {Not(And(a, b)), 0, "a.!b + !a"},
      {Not(And(a, b)), 1, "!b + !a"},
      {Not(And(a, b)), 2, "!b + !a"},
  };
  for (const auto& t : cases)
    EXPECT_EQ(sop(t.f, t.type), t.text) << t.text;
}

TEST_F(Cover, TypeTwoCompletesWithOtherPrimes) {
  // No prime of the cyclic cover is essential.
  const bdd f = Or(Or(And(a, Not(b)), And(b, Not(c))), And(c, Not(a)));
  std::vector<bdd> essential;
  std::vector<bdd> others;
  m.Bdd_essential_implicants(f, essential, others);
  EXPECT_TRUE(essential.empty());
  EXPECT_EQ(others.size(), 6u);
  std::vector<bdd> products;
  m.Bdd_sop(f, products, 2);
  bdd sum = m.Bdd_zero();
  for (const bdd& p : products)
    sum = Or(sum, p);
  EXPECT_EQ(sum, f);
  EXPECT_EQ(products.size(), 3u);
}

TEST_F(Cover, EveryTypeCoversRandomFunctionsByCubes) {
  std::mt19937 random(7);
  for (int round = 0; round < 40; ++round) {
    const bdd f = random_function(random);
    for (int type = 0; type <= 3; ++type) {
      std::vector<bdd> products;
      const int n = [&] {
        const mox_test::stream_capture quiet;  // type 3's notices have their own test
        return m.Bdd_sop(f, products, type);
      }();
      ASSERT_EQ(n, static_cast<int>(products.size()));
      bdd sum = m.Bdd_zero();
      for (const bdd& p : products) {
        EXPECT_EQ(m.Bdd_is_cube(p), 1);
        if (type == 1 || type == 2) {
          EXPECT_TRUE(is_prime(p, f) || m.Bdd_is_tautology(f));
        }
        sum = Or(sum, p);
      }
      EXPECT_EQ(sum, f) << "type " << type << " round " << round;
      if (type == 0) {
        // Disjoint path cubes.
        for (size_t i = 0; i < products.size(); ++i)
          for (size_t j = i + 1; j < products.size(); ++j)
            EXPECT_EQ(m.Bdds_excl(products[i], products[j]), 1);
      }
    }
  }
}

TEST_F(Cover, TypeThreeIsTheTypeZeroCoverWhileExchangesAreNotProvided) {
  const bdd f = Or(And(a, b), c);
  mox_test::stream_capture err;
  const std::string text = sop(f, 3);
  const std::string errors = err.take();
  EXPECT_EQ(text, sop(f, 0));
  std::string expected;
  for (int pair = 0; pair < 3; ++pair)
    expected += "bddpp_manager::Bdd_swap_vars(bdd f) A FAIRE\n";
  EXPECT_EQ(errors, expected);
}

TEST_F(Cover, TheArrayFormFillsTheCallersArray) {
  std::vector<bdd> products(3);
  EXPECT_EQ(m.Bdd_sop(Or(a, b), products.data(), 0), 2);
  EXPECT_EQ(products[0], a);
  EXPECT_EQ(products[1], And(Not(a), b));
  EXPECT_EQ(products[2], bdd());
}

// Every cover and implicant entry given an empty handle or a function of
// another manager ends the process with its own name and the handle's
// description, and builds nothing: an empty handle has no cofactors to walk.
TEST_F(Cover, AFunctionOfAnotherManagerEndsTheProcess) {
  bddpp_manager other;
  const bdd x = other.New_var_last("x");
  // The entries that fill a vector of products, and the others.
  using filling = int (bddpp_manager::*)(const bdd&, std::vector<bdd>&);
  const std::pair<const char*, filling> fillings[] = {
      {"Bdd_sop_0", &bddpp_manager::Bdd_sop_0},
      {"Bdd_sop_1", &bddpp_manager::Bdd_sop_1},
      {"Bdd_sop_2", &bddpp_manager::Bdd_sop_2},
      {"Bdd_sop_3", &bddpp_manager::Bdd_sop_3},
      {"Bdd_prime_implicants", &bddpp_manager::Bdd_prime_implicants},
  };
  struct entry {
    std::string name;
    std::function<void(const bdd&)> call;
  };
  std::vector<entry> entries = {
      {"Bdd_sop",
       [this](const bdd& f) {
         std::vector<bdd> products;
         m.Bdd_sop(f, products, 2);
       }},
      {"Bdd_sop",
       [this](const bdd& f) {
         std::vector<bdd> products(4);
         m.Bdd_sop(f, products.data(), 0);
       }},
      {"Bdd_one_implicant", [this](const bdd& f) { m.Bdd_one_implicant(f); }},
      {"Bdd_prime_implicants",
       [this](const bdd& f) {
         std::vector<bdd> primes(4);
         m.Bdd_prime_implicants(f, primes.data());
       }},
      {"Bdd_essential_implicants",
       [this](const bdd& f) {
         std::vector<bdd> essential;
         std::vector<bdd> others;
         m.Bdd_essential_implicants(f, essential, others);
       }},
      {"Bdd_essential_implicants",
       [this](const bdd& f) {
         std::vector<bdd> essential(4);
         std::vector<bdd> others(4);
         int n_essential = 0;
         int n_others = 0;
         m.Bdd_essential_implicants(f, &n_essential, essential.data(), &n_others, others.data(), 4);
       }},
  };
  for (const auto& [name, fill] : fillings) {
    entries.push_back({name, [this, fill = fill](const bdd& f) {
                         std::vector<bdd> products;
                         (m.*fill)(f, products);
                       }});
  }
  for (const auto& entry : entries) {
    for (const bdd& f : {bdd(), x}) {
      EXPECT_EXIT(entry.call(f), testing::ExitedWithCode(1),
                  std::string("^ERROR in bddpp_manager::") + entry.name +
                      "\\(\\):\n   bdd : adr manager= .*, is not allocated or associated with a "
                      "bad BDD manager\\.\\.\\.\n$")
          << entry.name << (f.node() ? " of another manager" : " of an empty handle");
    }
  }
}

using Implicants = Cover;

// The roads the implicants were first computed by, kept as references: an
// unshared ternary tree walked with its path as a BDD, and every test by the
// BDD of an implication.
class ReferenceRoad {
 public:
  explicit ReferenceRoad(bddpp_manager& manager) : m(manager) {}

  bool imply(const bdd& f, const bdd& g) {
    return m.Bdd_is_one_tautologic(m.Bdd_or(m.Bdd_not(f), g));
  }

  std::vector<bdd> prime_implicants(const bdd& f) {
    if (m.Bdd_is_tautology(f)) return {f};
    std::vector<bdd> products;
    collect(f, m.Bdd_one(), products);
    for (size_t i = 0; i < products.size(); ++i) {
      for (size_t j = i + 1; j < products.size(); ++j) {
        if (imply(products[j], products[i])) products[j] = m.Bdd_zero();
      }
    }
    std::vector<bdd> primes;
    for (const bdd& p : products) {
      if (!m.Bdd_is_zero_tautologic(p)) primes.push_back(p);
    }
    return primes;
  }

  // The OR of every product but the one at skip, compared with f.
  bool others_make(const std::vector<bdd>& products, size_t skip, const bdd& f) {
    bdd others = m.Bdd_zero();
    for (size_t i = 0; i < products.size(); ++i) {
      if (i != skip) others = m.Bdd_or(others, products[i]);
    }
    return m.Bdd_is_one_tautologic(m.Bdd_xnor(others, f));
  }

  std::vector<bdd> sop_1(const bdd& f) {
    if (m.Bdd_is_tautology(f)) return {f};
    std::vector<bdd> products;
    m.Bdd_sop(f, products, 0);
    for (bdd& p : products) {
      std::vector<int> present(static_cast<size_t>(m.var_count));
      m.Present_variables(p, present.data());
      for (int k = 0; k < m.var_count; ++k) {
        if (!present[static_cast<size_t>(k)]) continue;
        const bdd e = m.Bdd_exist(p, m.Bdd_var_by_index(k));
        if (m.Bdd_is_one_tautologic(m.Bdd_reduce(f, e))) p = e;
      }
    }
    for (size_t j = 0; j < products.size(); ++j) {
      if (others_make(products, j, f)) products[j] = m.Bdd_zero();
    }
    std::vector<bdd> kept;
    for (const bdd& p : products) {
      if (!m.Bdd_is_zero_tautologic(p)) kept.push_back(p);
    }
    return kept;
  }

  std::pair<std::vector<bdd>, std::vector<bdd>> essential_implicants(const bdd& f) {
    const std::vector<bdd> primes = prime_implicants(f);
    std::pair<std::vector<bdd>, std::vector<bdd>> split;
    for (size_t i = 0; i < primes.size(); ++i)
      (others_make(primes, i, f) ? split.second : split.first).push_back(primes[i]);
    return split;
  }

  bdd simplify3(const bdd& f, const bdd& off) {
    if (m.Bdd_is_tautology(f)) return f;
    bdd result = m.Bdd_zero();
    for (bdd p : prime_implicants(f)) {
      for (const long id : m.set_of_id_depend_on(p)) {
        const bdd c = m.Bdd_exist(p, m.Bdd_var_by_id(id));
        if (m.Bdd_is_zero_tautologic(m.Bdd_and(c, off))) p = c;
      }
      result = m.Bdd_or(result, p);
    }
    return result;
  }

 private:
  void collect(const bdd& f, const bdd& path, std::vector<bdd>& products) {
    if (m.Bdd_is_zero_tautologic(f)) return;
    if (m.Bdd_is_one_tautologic(f)) {
      for (bdd& p : products) {
        if (imply(p, path)) {
          p = path;
          return;
        }
      }
      products.push_back(path);
      return;
    }
    const bdd x = m.Bdd_if(f);
    const bdd t = m.Bdd_then(f);
    const bdd e = m.Bdd_else(f);
    collect(t, m.Bdd_and(path, x), products);
    collect(e, m.Bdd_and(path, m.Bdd_not(x)), products);
    collect(m.Bdd_and(t, e), path, products);
  }

  bddpp_manager& m;
};

// Random functions of 1 to 12 of the variables vars as ORs of up to 14 random
// cubes, each cube missing two of the variables on average; the complements
// of those of up to six variables. Their prime implicants share many
// subfunctions, and they stay few enough for the unshared tree.
std::vector<bdd> random_functions(bddpp_manager& m, const std::vector<bdd>& vars, unsigned seed,
                                  int count) {
  std::mt19937 random(seed);
  std::vector<bdd> functions;
  for (int k = 0; k < count; ++k) {
    const int n = 1 + static_cast<int>(random() % 12);
    const int cubes = 1 + static_cast<int>(random() % 14);
    bdd f = m.Bdd_zero();
    for (int c = 0; c < cubes; ++c) {
      bdd cube = m.Bdd_one();
      for (int i = 0; i < n; ++i) {
        if (random() % static_cast<unsigned>(n) < 2) continue;
        const bdd& x = vars[static_cast<size_t>(i)];
        cube = m.Bdd_and(cube, random() % 2 ? x : m.Bdd_not(x));
      }
      f = m.Bdd_or(f, cube);
    }
    functions.push_back(n <= 6 && k % 2 ? m.Bdd_not(f) : f);
  }
  return functions;
}

// The same over the manager's first 12 variables, v0 to v11, made here.
std::vector<bdd> random_functions(bddpp_manager& m, unsigned seed, int count) {
  std::vector<bdd> vars;
  for (int i = 0; i < 12; ++i)
    vars.push_back(m.New_var_last("v" + std::to_string(i)));
  return random_functions(m, vars, seed, count);
}

// Each cube of the list as text, the variables by name.
std::vector<std::string> texts(bddpp_manager& m, const std::vector<bdd>& cubes) {
  std::vector<std::string> written;
  for (const bdd& c : cubes)
    written.push_back(m.Print_sop_to_String(" + ", ".", "!", "", c, 0));
  return written;
}

TEST(ImplicantsRoad, PrimeImplicantsAreTheListOfTheUnsharedTreeInItsOrder) {
  bddpp_manager m;
  ReferenceRoad reference(m);
  for (const bdd& f : random_functions(m, 31, 150)) {
    std::vector<bdd> primes;
    const int n = m.Bdd_prime_implicants(f, primes);
    EXPECT_EQ(n, static_cast<int>(primes.size()));
    EXPECT_EQ(primes, reference.prime_implicants(f)) << m.Bdd_size(f) << " nodes";
  }
}

TEST(ImplicantsRoad, CoversOfTypeOneAndEssentialPrimesAreThoseOfTheReference) {
  bddpp_manager m;
  ReferenceRoad reference(m);
  std::vector<bdd> functions = random_functions(m, 41, 80);
  functions.push_back(m.Bdd_zero());
  functions.push_back(m.Bdd_one());
  for (const bdd& f : functions) {
    std::vector<bdd> cover;
    m.Bdd_sop(f, cover, 1);
    EXPECT_EQ(cover, reference.sop_1(f)) << m.Bdd_size(f) << " nodes";
    std::vector<bdd> essential;
    std::vector<bdd> others;
    m.Bdd_essential_implicants(f, essential, others);
    EXPECT_EQ(std::make_pair(essential, others), reference.essential_implicants(f));
  }
}

// A manager of 50,000 variables, the functions' 12 variables spread among
// them, gives the covers and the splits of a manager of 12 variables.
TEST(ImplicantsRoad, SpareVariablesOfTheManagerChangeNoCover) {
  bddpp_manager few;
  ReferenceRoad reference(few);
  const std::vector<bdd> small = random_functions(few, 43, 24);
  bddpp_manager many;
  std::vector<bdd> spread;
  for (int i = 0; i < 50000; ++i) {
    const bool used = i % 4000 == 1000 && spread.size() < 12;
    const bdd x = many.New_var_last((used ? "v" : "u") + std::to_string(used ? i / 4000 : i));
    if (used) spread.push_back(x);
  }
  const std::vector<bdd> large = random_functions(many, spread, 43, 24);
  for (size_t k = 0; k < small.size(); ++k) {
    std::vector<bdd> cover;
    few.Bdd_sop(small[k], cover, 1);
    EXPECT_EQ(cover, reference.sop_1(small[k])) << k;
    std::vector<bdd> wide_cover;
    many.Bdd_sop(large[k], wide_cover, 1);
    EXPECT_EQ(texts(many, wide_cover), texts(few, cover)) << k;

    std::vector<bdd> essential;
    std::vector<bdd> others;
    few.Bdd_essential_implicants(small[k], essential, others);
    EXPECT_EQ(std::make_pair(essential, others), reference.essential_implicants(small[k])) << k;
    std::vector<bdd> wide_essential;
    std::vector<bdd> wide_others;
    many.Bdd_essential_implicants(large[k], wide_essential, wide_others);
    EXPECT_EQ(texts(many, wide_essential), texts(few, essential)) << k;
    EXPECT_EQ(texts(many, wide_others), texts(few, others)) << k;
  }
}

// Products of 40,000 literals: x0 OR (x1 AND ... AND xn) is covered by its two
// primes, both essential, and a product by itself, on the default stack.
TEST(ImplicantsRoad, LongProductsAreCoveredWhole) {
  constexpr int kLiterals = 40000;
  bddpp_manager m;
  std::vector<bdd> vars;
  for (int i = 0; i <= kLiterals; ++i)
    vars.push_back(m.New_var_last("x" + std::to_string(i)));
  // x1 AND NOT x2 AND x3 ..., built from the last literal up.
  bdd product = m.Bdd_one();
  for (int i = kLiterals; i >= 1; --i) {
    const bdd& x = vars[static_cast<size_t>(i)];
    product = m.Bdd_and(i % 2 ? x : m.Bdd_not(x), product);
  }
  const bdd f = m.Bdd_or(vars[0], product);
  std::vector<bdd> cover_f;
  std::vector<bdd> cover_product;
  std::vector<bdd> essential_f;
  std::vector<bdd> others_f;
  std::vector<bdd> essential_product;
  std::vector<bdd> others_product;
  mox_test::on_default_stack([&] {
    m.Bdd_sop(f, cover_f, 1);
    m.Bdd_sop(product, cover_product, 1);
    m.Bdd_essential_implicants(f, essential_f, others_f);
    m.Bdd_essential_implicants(product, essential_product, others_product);
  });
  // The type 0 cover's second product, NOT x0 AND the product, loses NOT x0.
  EXPECT_EQ(cover_f, (std::vector<bdd>{vars[0], product}));
  EXPECT_EQ(cover_product, std::vector<bdd>{product});
  ASSERT_EQ(essential_f.size(), 2u);
  EXPECT_EQ(m.Bdd_or(essential_f[0], essential_f[1]), f);
  EXPECT_TRUE(others_f.empty());
  EXPECT_EQ(essential_product, std::vector<bdd>{product});
  EXPECT_TRUE(others_product.empty());
}

TEST(ImplicantsRoad, SimplifyThreeGivesTheFunctionOfTheWidenedPrimes) {
  bddpp_manager m;
  ReferenceRoad reference(m);
  const std::vector<bdd> functions = random_functions(m, 37, 150);
  for (size_t i = 0; i + 1 < functions.size(); i += 2) {
    // On- and off-sets that overlap, as the forcing tables of a careless
    // automaton may, and disjoint ones.
    const bdd& on = functions[i];
    const bdd off = i % 4 ? functions[i + 1] : m.Bdd_and(functions[i + 1], m.Bdd_not(on));
    EXPECT_EQ(m.Bdd_simplify3(on, off, 0), reference.simplify3(on, off)) << i;
  }
}

TEST_F(Implicants, PrimeImplicants) {
  std::vector<bdd> primes;
  EXPECT_EQ(m.Bdd_prime_implicants(m.Bdd_zero(), primes), 1);
  EXPECT_EQ(primes, std::vector<bdd>{m.Bdd_zero()});
  EXPECT_EQ(m.Bdd_prime_implicants(m.Bdd_one(), primes), 1);
  const bdd consensus = Or(Or(And(a, b), And(Not(a), c)), And(b, c));
  EXPECT_EQ(m.Bdd_prime_implicants(consensus, primes), 3);
  EXPECT_EQ(primes, (std::vector<bdd>{And(a, b), And(Not(a), c), And(b, c)}));
  std::vector<bdd> array(3);
  EXPECT_EQ(m.Bdd_prime_implicants(Or(a, b), array.data()), 2);
  EXPECT_EQ(array[0], a);
  EXPECT_EQ(array[1], b);
}

TEST_F(Implicants, EssentialAndOtherPrimes) {
  const bdd consensus = Or(Or(And(a, b), And(Not(a), c)), And(b, c));
  std::vector<bdd> essential;
  std::vector<bdd> others;
  m.Bdd_essential_implicants(consensus, essential, others);
  EXPECT_EQ(essential, (std::vector<bdd>{And(a, b), And(Not(a), c)}));
  EXPECT_EQ(others, std::vector<bdd>{And(b, c)});
}

TEST_F(Implicants, TheArrayFormNeverWritesPastItsCapacity) {
  const bdd consensus = Or(Or(And(a, b), And(Not(a), c)), And(b, c));
  std::vector<bdd> essential(2);
  std::vector<bdd> others(2);
  int n_essential = -1;
  int n_others = -1;
  m.Bdd_essential_implicants(consensus, &n_essential, essential.data(), &n_others, others.data(),
                             2);
  EXPECT_EQ(n_essential, 2);
  EXPECT_EQ(n_others, 1);
  mox_test::stream_capture err;
  m.Bdd_essential_implicants(consensus, &n_essential, essential.data(), &n_others, others.data(),
                             1);
  EXPECT_EQ(err.take(),
            "Error in bddpp_manager::Bdd_essential_implicants(): more than 1 implicants, the "
            "lists are cut\n");
  EXPECT_EQ(n_essential, 1);
  EXPECT_EQ(n_others, 1);
  EXPECT_EQ(essential[0], And(a, b));
  EXPECT_EQ(essential[1], And(Not(a), c));  // left from the first call
}

TEST_F(Implicants, OneImplicant) {
  const struct {
    bdd f;
    bdd implicant;
  } cases[] = {
      {m.Bdd_zero(), m.Bdd_zero()},
      {m.Bdd_one(), m.Bdd_one()},
      {b, b},
      {Not(b), Not(b)},
      // The else side has the smaller support.
      {Or(And(a, b), c), And(Not(a), c)},
      // Supports tie: the then side.
      {Or(And(a, b), And(Not(a), c)), And(a, b)},
      {And(Not(a), b), And(Not(a), b)},
      {Or(a, b), a},
      {Or(Not(a), b), Not(a)},
      {And(a, Not(c)), And(a, Not(c))},
  };
  for (const auto& t : cases) {
    EXPECT_EQ(m.Bdd_one_implicant(t.f), t.implicant) << sop(t.f);
  }
}

TEST_F(Implicants, TheTernaryTreePrintsItsThreeSubtrees) {
  Tdd tree(&m, And(a, b));
  std::ostringstream os;
  tree.Print_bdd_structure(os);
  EXPECT_EQ(os.str(),
            "if a\n"
            "  if b\n"
            "    1\n"
            "  else if !b\n"
            "    0\n"
            "  dont care b\n"
            "    0\n"
            "else if !a\n"
            "  0\n"
            "dont care a\n"
            "  0\n");
}

// A tree without a manager, or of an empty handle or a function of another
// manager, says so and stays an empty node: nothing to print, no implicant.
TEST_F(Implicants, ATreeWithoutManagerStaysEmpty) {
  bddpp_manager other;
  const struct {
    bddpp_manager* manager;
    bdd f;
    const char* message;
  } cases[] = {
      {nullptr, a, "in Tdd::Tdd() : error: bdd manager not yet created !\n"},
      {&m, bdd(), "in Tdd::Tdd() : error: bdd not allocated or of another manager !\n"},
      {&m, other.New_var_last("x"),
       "in Tdd::Tdd() : error: bdd not allocated or of another manager !\n"},
  };
  for (const auto& c : cases) {
    mox_test::stream_capture err;
    Tdd tree(c.manager, c.f);
    EXPECT_EQ(err.take(), c.message);
    std::ostringstream os;
    tree.Print_bdd_structure(os);
    EXPECT_EQ(os.str(), "");
    std::vector<bdd> products = {a};
    EXPECT_EQ(tree.Bdd_prime_implicants(products), 0);
    EXPECT_TRUE(products.empty());
    EXPECT_EQ(tree.Bdd_implicants_loc(m.Bdd_one(), 0, products), 0);
  }
}

// The path and the stored products are cubes of the tree's manager: an
// empty handle or a function of another manager among them ends the
// process, before anything is collected.
TEST_F(Implicants, TheCollectionOfABadCubeEndsTheProcess) {
  bddpp_manager other;
  for (const char* name : {"p", "q", "r", "s", "t", "u"})
    other.New_var_last(name);
  const bdd foreign = other.Bdd_var_by_name("u");
  Tdd tree_of_ab(&m, And(a, b));
  Tdd leaf(&m, m.Bdd_one());
  const struct {
    const char* what;
    Tdd* tree;
    bdd path;
    std::vector<bdd> products;
  } cases[] = {
      {"an empty path", &tree_of_ab, bdd(), {}},
      {"an empty path to a leaf", &leaf, bdd(), {a}},
      {"a path of another manager", &tree_of_ab, foreign, {}},
      {"a path of another manager to a leaf", &leaf, foreign, {a}},
      {"an empty stored product", &tree_of_ab, m.Bdd_one(), {a, bdd()}},
      {"a stored product of another manager", &leaf, c, {a, foreign}},
  };
  for (const auto& t : cases) {
    EXPECT_EXIT(
        {
          std::vector<bdd> products = t.products;
          t.tree->Bdd_implicants_loc(t.path, static_cast<int>(products.size()), products);
        },
        testing::ExitedWithCode(1),
        "^in Tdd::Bdd_implicants_loc\\(\\) : error: bdd not allocated or of another manager !\n$")
        << t.what;
  }
}

TEST_F(Implicants, TheCollectionHoldsAMillionProducts) {
  // A million stored products that do not imply the new implicant b.
  const int limit = bddpp_manager::Max_number_of_terms();
  std::vector<bdd> products(static_cast<size_t>(limit) - 1, a);
  Tdd leaf(&m, m.Bdd_one());
  EXPECT_EQ(leaf.Bdd_implicants_loc(b, limit - 1, products), limit);
  EXPECT_EQ(products.back(), b);
  products.back() = a;
  EXPECT_EXIT(leaf.Bdd_implicants_loc(b, limit, products), testing::ExitedWithCode(1),
              "error in Tdd::Bdd_implicants_loc\\(\\) \nexcessive number of products ...\n");
}

TEST_F(Implicants, EntriesBeyondTheCountStayUntilAnImplicantIsAppended) {
  std::vector<bdd> products = {And(a, b), c, d};
  Tdd leaf(&m, m.Bdd_one());
  // a AND b implies a, which takes its place.
  EXPECT_EQ(leaf.Bdd_implicants_loc(a, 1, products), 1);
  EXPECT_EQ(products, (std::vector<bdd>{a, c, d}));
  // a does not imply b, which is appended after the count.
  EXPECT_EQ(leaf.Bdd_implicants_loc(b, 1, products), 2);
  EXPECT_EQ(products, (std::vector<bdd>{a, b}));
  // Constant false implies every path.
  products = {m.Bdd_zero(), a};
  EXPECT_EQ(leaf.Bdd_implicants_loc(b, 2, products), 2);
  EXPECT_EQ(products, (std::vector<bdd>{b, a}));
}

TEST_F(Implicants, SimplifyThreeWidensEachPrime) {
  EXPECT_EQ(m.Bdd_simplify3(And(a, b), And(Not(a), Not(b)), 0), b);
  EXPECT_EQ(m.Bdd_simplify3(m.Bdd_zero(), a, 1), m.Bdd_zero());
  // Two primes, each widened on its own.
  const bdd on = Or(And(a, Not(c)), And(Not(a), And(b, c)));
  const bdd off = And(Not(a), Not(b));
  const bdd r = m.Bdd_simplify3(on, off, 2);
  EXPECT_EQ(m.Bdd_imply(on, r), 1);
  EXPECT_EQ(m.Bdds_excl(r, off), 1);
  EXPECT_EQ(r, Or(a, b));
}

using ImplicantsDeathTest = Cover;

// An empty off-set ends the process as every test against an empty handle
// does, in the conjunction's check of its operands; an empty function, or a
// constant one, comes back as it is, without a word.
TEST_F(ImplicantsDeathTest, SimplifyThreeGivenAnEmptyHandle) {
  const bdd off = And(Not(a), Not(b));
  for (const bdd& on : {Or(And(a, Not(c)), And(Not(a), And(b, c))), Not(d)}) {
    EXPECT_EXIT(m.Bdd_simplify3(on, bdd(), 0), testing::ExitedWithCode(1),
                "^ERROR: call bddpp_manager::Bdd_and\\(\\) with null reference\n"
                "Bdd_and\\(0x[0-9a-f]+,0\\)\n$");
  }
  const struct {
    bdd on;
    bdd off;
  } unchanged[] = {{bdd(), off}, {bdd(), bdd()}, {m.Bdd_one(), bdd()}, {m.Bdd_zero(), bdd()}};
  mox_test::stream_capture err;
  for (size_t i = 0; i < std::size(unchanged); ++i)
    EXPECT_EQ(m.Bdd_simplify3(unchanged[i].on, unchanged[i].off, 0), unchanged[i].on) << i;
  EXPECT_EQ(err.text(), "");
}

// Eight variables appended last, so that ids and order indexes agree (the
// road of simplify3 that widens a cube in one walk of the off-set), and
// random functions of them, some with variables quantified away so that
// on- and off-sets may share few variables or none.
class WideningAgainstAnOffSet : public testing::Test {
 protected:
  static constexpr int kWide = 8;

  WideningAgainstAnOffSet() {
    for (int i = 0; i < kWide; ++i)
      vars.push_back(m.New_var_last("v" + std::to_string(i)));
  }

  bdd random_function(std::mt19937& random) {
    bdd f = m.Bdd_zero();
    const int density = static_cast<int>(random() % 4);
    for (int k = 0; k < 1 << kWide; ++k) {
      bool in = random() % 2 == 0;
      for (int d = 0; d < density; ++d)
        in = in && random() % 2 == 0;
      if (in) f = m.Bdd_or(f, m.Minterm(k, kWide, vars.data()));
    }
    for (const bdd& x : vars) {
      if (random() % 3 == 0) f = m.Bdd_exist(f, x);
    }
    return f;
  }

  bddpp_manager m;
  std::vector<bdd> vars;
  ReferenceRoad reference{m};
};

TEST_F(WideningAgainstAnOffSet, RandomOffSetsThatMayMeetTheFunction) {
  std::mt19937 random(3107);
  for (int round = 0; round < 300; ++round) {
    const bdd f = random_function(random);
    // Now and then a constant off-set, else a random one.
    const bdd off = round % 25 == 0   ? m.Bdd_zero()
                    : round % 25 == 1 ? m.Bdd_one()
                                      : random_function(random);
    EXPECT_EQ(m.Bdd_simplify3(f, off, 0), reference.simplify3(f, off)) << "round " << round;
  }
}

TEST_F(WideningAgainstAnOffSet, TheComplementAsOffSet) {
  std::mt19937 random(38);
  for (int round = 0; round < 200; ++round) {
    const bdd f = random_function(random);
    const bdd off = m.Bdd_not(f);
    const bdd widened = m.Bdd_simplify3(f, off, 0);
    EXPECT_EQ(widened, reference.simplify3(f, off)) << "round " << round;
    // Nothing outside f may be added: the primes stay as they are.
    EXPECT_EQ(widened, f) << "round " << round;
  }
}

TEST_F(WideningAgainstAnOffSet, OffSetsOfPartOfTheCube) {
  // The cube v0 !v2 v3 v5 !v7 widened against parts of its complement.
  const bdd v0 = vars[0];
  const bdd not_v2 = m.Bdd_not(vars[2]);
  const bdd v3 = vars[3];
  const bdd v5 = vars[5];
  const bdd not_v7 = m.Bdd_not(vars[7]);
  const bdd cube = m.Bdd_and(m.Bdd_and(m.Bdd_and(v0, not_v2), m.Bdd_and(v3, v5)), not_v7);
  const auto all_of = [&](std::initializer_list<bdd> literals) {
    bdd r = m.Bdd_one();
    for (const bdd& l : literals)
      r = m.Bdd_and(r, l);
    return r;
  };
  const struct {
    bdd off;
    bdd expected;
  } cases[] = {
      {m.Bdd_zero(), m.Bdd_one()},
      {m.Bdd_one(), cube},
      {m.Bdd_not(cube), cube},
      // Only the literals that tell the cube from the off-set stay.
      {m.Bdd_not(v3), v3},
      {m.Bdd_or(m.Bdd_not(v0), vars[7]), all_of({v0, not_v7})},
      // Of two literals that each exclude the off-set, the earlier one is
      // dropped while the later still does.
      {m.Bdd_and(m.Bdd_not(v0), m.Bdd_not(v5)), v5},
      {m.Bdd_and(m.Bdd_not(cube), v0), all_of({not_v2, v3, v5, not_v7})},
      {m.Bdd_and(m.Bdd_not(cube), not_v7), all_of({v0, not_v2, v3, v5})},
      // Variables the cube does not have: v1 and v4.
      {m.Bdd_and(vars[1], m.Bdd_not(vars[4])), cube},
      {m.Bdd_and(m.Bdd_xor(vars[1], vars[4]), m.Bdd_not(v5)), v5},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(m.Bdd_simplify3(cube, cases[i].off, 0), cases[i].expected) << "case " << i;
    EXPECT_EQ(reference.simplify3(cube, cases[i].off), cases[i].expected) << "case " << i;
  }
}

}  // namespace
