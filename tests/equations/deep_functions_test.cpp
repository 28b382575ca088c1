// Equations over very long products: their dependencies and their
// node-by-node code need no deep call stack.

#include <list>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "equations_test_support.h"
#include "tests/equations/deep_forests.h"
#include "tests/support/default_stack.h"

namespace {

constexpr long kLiterals = 40000;

// x0 AND x1 AND ... built from the last variable up, one node per literal,
// registered as the equation of p.
class DeepProduct : public forest_test {
 protected:
  DeepProduct() {
    const std::vector<bdd> vars = deep_forests::new_vars(*wood, kLiterals, "x");
    p = var("p");
    e = equation("p", p, deep_forests::long_product(*m, vars));
  }

  bdd p;
  Bddexpression* e = nullptr;
};

}  // namespace

TEST_F(DeepProduct, ItsDependenciesAreEveryLiteral) {
  std::set<long> all;
  for (long i = 0; i < kLiterals; ++i)
    all.insert(i);
  EXPECT_EQ(e->var_dependances, all);
  stream_capture err(std::cerr);
  wood->coherence_dependances_check(std::cout);
  EXPECT_EQ(err.text(), "");
}

TEST_F(DeepProduct, PutCWritesEveryNodeOnTheDefaultStack) {
  std::string written;
  std::vector<int> used;
  mox_test::on_default_stack([&] {
    m->Bdd_global_clear_marks();
    std::ostringstream os;
    e->put_c(os, "T", std::list<std::string>{});
    written = os.str();
    m->Bdd_global_clear_marks();
    e->Lustre_writing_node_used(used);
  });
  // The literal node of the last variable, the terminal, then each node
  // from the deepest up, and the assignment of p.
  std::vector<const bdd_node*> chain;
  for (const bdd_node* n = e->right_member.node(); n != m->Bdd_node_one(); n = n->then_node)
    chain.push_back(n);
  ASSERT_EQ(chain.size(), static_cast<std::size_t>(kLiterals));
  const auto ref = [](const bdd_node* n) { return "T[" + std::to_string(n->global_id) + "]"; };
  std::string expected = "  " + ref(chain.back()) + "= x" + std::to_string(kLiterals - 1) +
                         ";\n   " + ref(m->Bdd_node_one()) + "= !0;\n";
  for (long i = kLiterals - 2; i >= 0; --i) {
    const bdd_node* n = chain[static_cast<std::size_t>(i)];
    const std::string x = "x" + std::to_string(i);
    expected += "  " + ref(n) + "= " + x + " && " + ref(n->then_node) + " || !" + x + " && !" +
                ref(m->Bdd_node_one()) + ";\n";
  }
  expected += "   p= " + ref(chain.front()) + ";";
  EXPECT_EQ(written, expected);
  long marked = 0;
  for (const int u : used)
    marked += u;
  EXPECT_EQ(marked, kLiterals + 1);
  for (const bdd_node* n : chain)
    EXPECT_EQ(used[static_cast<std::size_t>(n->global_id)], 1);
}
