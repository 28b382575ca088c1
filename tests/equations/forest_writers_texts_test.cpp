// The sum-of-products forest writers on random forests, against the texts
// kept in tests/data/equations/sop_writers.txt: however the covers and the
// products' texts are computed, the texts stay the same. Names carry the
// characters that LaTeX escapes. Then the LaTeX and Esterel writers on a
// long product and a deep chain of equations.

#include <cstdint>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "equations_test_support.h"
#include "tests/equations/deep_forests.h"
#include "tests/support/default_stack.h"
#include "tests/support/test_files.h"

namespace {

constexpr std::uint32_t kForests = 200;

const char* const kStems[] = {"a",   "b_c", "r%", "n#",   "p&q",  "$s",
                              "{w}", "t~",  "u^", "v\\w", "k\x07"};

// Inputs then equations, each equation reading earlier variables: a sum of
// up to three products of up to three literals, a constant, a literal, an
// exclusive or, or now and then an abstract equation.
std::unique_ptr<Bddexpressionwood> random_forest(std::uint32_t seed) {
  auto wood = std::make_unique<Bddexpressionwood>();
  bddpp_manager* const m = wood->my_bdd_manager();
  std::mt19937 rng(seed);
  const long inputs = 2 + static_cast<long>(rng() % 4);
  const long size = inputs + 2 + static_cast<long>(rng() % 4);
  std::vector<bdd> vars;
  for (long i = 0; i < size; ++i)
    vars.push_back(wood->New_var_last(kStems[rng() % std::size(kStems)] + std::to_string(i)));
  auto literal = [&](long own) {
    const bdd& v = vars[static_cast<std::size_t>(rng() % own)];
    return rng() % 2 != 0 ? v : m->Bdd_not(v);
  };
  for (long g = inputs; g < size; ++g) {
    const std::string name = "g" + std::to_string(g);
    const bdd v = vars[static_cast<std::size_t>(g)];
    switch (rng() % 8) {
      case 0:
        new Bddexpression(name, wood.get(), v, rng() % 2 != 0 ? m->Bdd_one() : m->Bdd_zero(), 0, 0);
        break;
      case 1:
        new Bddexpression(name, wood.get(), v, literal(g), 0, 0);
        break;
      case 2:
        new Bddexpression(name, wood.get(), v, m->Bdd_xor(literal(g), literal(g)), 0, 0);
        break;
      case 3:
        if (rng() % 3 == 0) {
          std::set<long> reads{static_cast<long>(rng() % g)};
          new Bddexpression(g, wood.get(), reads, "box", 0, 0);
          break;
        }
        [[fallthrough]];
      default: {
        bdd f = m->Bdd_zero();
        for (std::uint32_t p = 0, products = 1 + rng() % 3; p < products; ++p) {
          bdd product = m->Bdd_one();
          for (std::uint32_t l = 0, literals = 1 + rng() % 3; l < literals; ++l)
            product = m->Bdd_and(product, literal(g));
          f = m->Bdd_or(f, product);
        }
        new Bddexpression(name, wood.get(), v, f, 0, 0);
      }
    }
  }
  wood->compute_dates();
  return wood;
}

// Every forest at one cover type (seed modulo 4) through the LaTeX and
// Esterel writers, and every fourth one through the other sum-of-products
// writers too.
std::string all_texts() {
  std::ostringstream os;
  for (std::uint32_t seed = 1; seed <= kForests; ++seed) {
    const std::unique_ptr<Bddexpressionwood> wood = random_forest(seed);
    const int cover = static_cast<int>(seed % 4);
    os << "== forest " << seed << ", cover " << cover << "\n-- Put_latex\n";
    wood->Put_latex(os, cover);
    os << "-- Put_esterel\n";
    wood->Put_esterel(os, cover);
    if (seed % 4 != 0) continue;
    os << "-- Put_basic_doc\n";
    wood->Put_basic_doc(os, cover);
    os << "-- Put_systemc\n";
    wood->Put_systemc(os, cover);
    os << "-- Put_cat\n";
    wood->Put_cat(os, "T", cover);
  }
  return os.str();
}

TEST(ForestWritersTexts, RandomForestsKeepTheirTexts) {
  const std::string path = std::string(MOX_TEST_DATA_DIR) + "/equations/sop_writers.txt";
  const std::string expected = mox_test::file_text(path);
  const std::string text = all_texts();
  // Left beside the test for a look at the difference.
  if (text != expected)
    std::ofstream(std::string(MOX_BINARY_DIR) + "/sop_writers.txt", std::ios::binary) << text;
  EXPECT_FALSE(expected.empty()) << path;
  EXPECT_TRUE(text == expected) << path;
}

constexpr long kLongProduct = 2000;
constexpr long kLong = 100000;

using forest_writer = void (Bddexpressionwood::*)(std::ostream&, int);

// The whole text of a forest writer at cover type 0.
std::string written(Bddexpressionwood& wood, forest_writer write) {
  std::ostringstream os;
  (wood.*write)(os, 0);
  return os.str();
}

// p = x0.x1...x(n-1) as a dated forest.
std::unique_ptr<Bddexpressionwood> product_forest(long n) {
  auto wood = std::make_unique<Bddexpressionwood>();
  deep_forests::product_equation(*wood, n);
  wood->compute_dates();
  return wood;
}

// The texts of the product forest: the literals joined by and_word.
std::string product_literals(long n, const std::string& and_word) {
  std::string text = "x0";
  for (long i = 1; i < n; ++i)
    text += and_word + "x" + std::to_string(i);
  return text;
}

std::string latex_product(long n) {
  return "\\begin{itemize}\n\\item $p = " + product_literals(n, ".") + "$\n\\end{itemize}\n";
}

std::string esterel_product(long n) {
  return "  present [" + product_literals(n, " and ") + "] then\n    emit p\n  end present\n";
}

// The texts of the chain forest (x is before every c(i) in the order).
std::string latex_chain(long n) {
  std::string text = "\\begin{itemize}\n\\item $c0 = x$\n";
  for (long i = 1; i < n; ++i)
    text += "\\item $c" + std::to_string(i) + " = x.\\overline{c" + std::to_string(i - 1) + "}$\n";
  return text + "\\end{itemize}\n";
}

std::string esterel_chain(long n) {
  std::string text = "  present [x] then\n    emit c0\n  end present\n";
  for (long i = 1; i < n; ++i)
    text += "  ||\n  present [x and not c" + std::to_string(i - 1) + "] then\n    emit c" +
            std::to_string(i) + "\n  end present\n";
  return text;
}

TEST(ForestWritersLongShapes, ALongProductTakesNoNodePerPairOfLiterals) {
  // Its cover is the product itself, already in the manager: writing it
  // makes no node that grows with the square of its length.
  for (const forest_writer write :
       {&Bddexpressionwood::Put_latex, &Bddexpressionwood::Put_esterel}) {
    const std::unique_ptr<Bddexpressionwood> wood = product_forest(kLongProduct);
    const long before = wood->my_bdd_manager()->Bdd_total_size();
    const std::string text = written(*wood, write);
    EXPECT_LE(wood->my_bdd_manager()->Bdd_total_size() - before, kLongProduct);
    EXPECT_TRUE(text == (write == &Bddexpressionwood::Put_latex ? latex_product(kLongProduct)
                                                                : esterel_product(kLongProduct)));
  }
}

TEST(ForestWritersLongShapes, LongProductAndDeepChainOnTheDefaultStack) {
  std::string product_latex, product_esterel, chain_latex, chain_esterel;
  mox_test::on_default_stack([&] {
    const std::unique_ptr<Bddexpressionwood> product = product_forest(kLong);
    product_latex = written(*product, &Bddexpressionwood::Put_latex);
    product_esterel = written(*product, &Bddexpressionwood::Put_esterel);
    Bddexpressionwood chain;
    deep_forests::chain_forest(chain, kLong);
    chain.compute_dates();
    chain_latex = written(chain, &Bddexpressionwood::Put_latex);
    chain_esterel = written(chain, &Bddexpressionwood::Put_esterel);
  });
  EXPECT_TRUE(product_latex == latex_product(kLong));
  EXPECT_TRUE(product_esterel == esterel_product(kLong));
  EXPECT_TRUE(chain_latex == latex_chain(kLong));
  EXPECT_TRUE(chain_esterel == esterel_chain(kLong));
}

}  // namespace
