// Constant-time tests on handles and the dependency and size queries.
#include <iostream>
#include <vector>

#include "bdd/bddpp.h"
#include "bdd/detail/bdd_order_index.h"

int bddpp_manager::Bdd_is_tautology(const bdd& f, int one) const {
  return one ? Bdd_is_one_tautologic(f) : Bdd_is_zero_tautologic(f);
}

int bddpp_manager::Bdd_is_tautology(const bdd& f) const {
  return f.node() == one_node ? 1 : 0;
}

int bddpp_manager::Bdd_is_one_tautologic(const bdd& f) const {
  return f.link_type() == 1 && f.node() == one_node ? 1 : 0;
}

int bddpp_manager::Bdd_is_zero_tautologic(const bdd& f) const {
  return f.link_type() == -1 && f.node() == one_node ? 1 : 0;
}

bool bddpp_manager::is_variable_node(const bdd_node* n) const {
  return n && n != one_node && n->then_node == one_node && n->else_node == one_node &&
         n->else_link_type == -1;
}

int bddpp_manager::Bdd_is_var(const bdd& f) const {
  return is_variable_node(f.node()) && f.link_type() == 1 ? 1 : 0;
}

int bddpp_manager::Bdd_is_negvar(const bdd& f) const {
  return is_variable_node(f.node()) && f.link_type() == -1 ? 1 : 0;
}

int bddpp_manager::Bdd_is_cube(const bdd& f) {
  if (refuse_foreign("Bdd_is_cube", f) || !f.node()) return 0;
  if (Bdd_is_tautology(f)) return 1;
  const bdd then_part = Bdd_then(f);
  if (Bdd_is_zero_tautologic(then_part)) return Bdd_is_cube(Bdd_else(f));
  const bdd else_part = Bdd_else(f);
  if (Bdd_is_zero_tautologic(else_part)) return Bdd_is_cube(then_part);
  return 0;
}

// The three tests below build no node: two handles of one manager denote
// the same function exactly when their links and roots are equal, and the
// implication is decided on the operands' graphs. A missing node takes the
// road of the connectives, which ends the process with their message.

int bddpp_manager::Bdds_exclude(const bdd& f, const bdd& g) {
  if (refuse_foreign("Bdds_exclude", f, g)) return 0;
  if (!f.node() || !g.node()) return Bdd_is_zero_tautologic(Bdd_and(f, g));
  imply_memo.clear();
  return implies(f.link_type(), f.node(), -g.link_type(), g.node()) ? 1 : 0;
}

int bddpp_manager::Bdd_equiv(const bdd& f, const bdd& g) {
  if (refuse_foreign("Bdd_equiv", f, g)) return 0;
  if (!f.node() || !g.node()) return Bdd_is_one_tautologic(Bdd_xnor(f, g));
  return f.link_type() == g.link_type() && f.node() == g.node() ? 1 : 0;
}

int bddpp_manager::Bdd_imply(const bdd& f, const bdd& g) {
  if (refuse_foreign("Bdd_imply", f, g)) return 0;
  if (!f.node() || !g.node()) return Bdd_is_one_tautologic(Bdd_implication(f, g));
  imply_memo.clear();
  return implies(f.link_type(), f.node(), g.link_type(), g.node()) ? 1 : 0;
}

namespace {

using operands = bdd_imply_memo::operands;

// Whether p's first operand implies its second is told by the operands
// alone: a constant or equal nodes; answer receives it.
inline bool implication_settled(const bdd_node* one, const operands& p, bool& answer) {
  // Constant false implies everything; constant true only constant true.
  if (p.x == one) {
    answer = p.a < 0 || (p.b > 0 && p.y == one);
    return true;
  }
  // From here on f is no constant: it implies true, never false.
  if (p.y == one) {
    answer = p.b > 0;
    return true;
  }
  if (p.x == p.y) {
    answer = p.a == p.b;
    return true;
  }
  return false;
}

// The same, or an answer of this test.
inline bool implication_known(const bdd_node* one, const bdd_imply_memo& memo, const operands& p,
                              bool& answer) {
  return implication_settled(one, p, answer) || memo.find(p, answer);
}

// The cofactors of both operands on the first variable of the two: the then
// pair is returned, the else pair written to else_pair.
inline operands split(const operands& p, operands& else_pair) {
  const long ix = order_index(p.x);
  const long iy = order_index(p.y);
  operands then_pair = p;
  else_pair = p;
  if (ix <= iy) {
    then_pair.x = p.x->then_node;
    else_pair.x = p.x->else_node;
    else_pair.a = p.a * p.x->else_link_type;
  }
  if (iy <= ix) {
    then_pair.y = p.y->then_node;
    else_pair.y = p.y->else_node;
    else_pair.b = p.b * p.y->else_link_type;
  }
  return then_pair;
}

// Below this many levels of calls the questions wait on a stack of their own.
constexpr int kCallLevels = 256;

// The answer of next, not known yet. The open questions wait on a stack of
// their own rather than the call stack, which operands of many variables
// would exhaust.
bool implies_deep(const bdd_node* one, bdd_imply_memo& memo, operands next) {
  bool answer = false;
  std::vector<bdd_imply_memo::question>& open = memo.questions();
  const size_t base = open.size();
  for (;;) {
    // Down the then pairs until one is known.
    do {
      open.push_back({next, operands(), false});
      bdd_imply_memo::question& q = open.back();
      next = split(q.pair, q.else_pair);
    } while (!implication_known(one, memo, next, answer));
    // Up: a no, or the answer of an else pair, settles a question; a yes
    // from a then pair asks the else pair, which may lead down again.
    bool down = false;
    while (!down && open.size() > base) {
      bdd_imply_memo::question& q = open.back();
      if (answer && !q.else_asked) {
        q.else_asked = true;
        next = q.else_pair;
        down = !implication_known(one, memo, next, answer);
        continue;
      }
      memo.store(q.pair, answer);
      open.pop_back();
    }
    if (!down) return answer;
  }
}

// Whether (a, x) implies (b, y), a pair its operands do not settle: when
// both pairs of cofactors do. Asked by calls for the first levels, the
// quicker road, then on a stack.
bool implies_below(const bdd_node* one, bdd_imply_memo& memo, int a, const bdd_node* x, int b,
                   const bdd_node* y, int level) {
  const operands p{a, x, b, y};
  bool answer = false;
  if (memo.find(p, answer)) return answer;
  if (level == kCallLevels) return implies_deep(one, memo, p);
  operands else_pair;
  const operands then_pair = split(p, else_pair);
  // A pair settled by its operands alone is not worth a call.
  if (!implication_settled(one, then_pair, answer))
    answer =
        implies_below(one, memo, then_pair.a, then_pair.x, then_pair.b, then_pair.y, level + 1);
  if (answer && !implication_settled(one, else_pair, answer))
    answer =
        implies_below(one, memo, else_pair.a, else_pair.x, else_pair.b, else_pair.y, level + 1);
  memo.store(p, answer);
  return answer;
}

}  // namespace

bool bddpp_manager::implies(int a, const bdd_node* x, int b, const bdd_node* y) {
  bool answer = false;
  if (implication_settled(one_node, operands{a, x, b, y}, answer)) return answer;
  return implies_below(one_node, imply_memo, a, x, b, y, 0);
}

int bddpp_manager::Bdd_depends_on(const bdd& f, const bdd& x) const {
  return Bdd_node_depends_on(f.node(), x.node());
}

int bddpp_manager::Bdd_node_depends_on(const bdd_node* f, const bdd_node* x) const {
  if (!f || !x || f->manager != this || x->manager != this) {
    std::cerr << "Error in bddpp_manager::Bdd_node_depends_on():  bad Bdd manager or bdd(s) not "
                 "initialized!"
              << std::endl;
    return 0;
  }
  if (f->var_id == x->var_id) return 1;
  if (f == one_node) return 0;
  return f->support().count(x->var_id) ? 1 : 0;
}

namespace {

// Whether f belongs to m; says so on the error stream when it does not.
bool of_manager(const bddpp_manager* m, const bdd& f) {
  if (f.manager_ref() == m && (!f.node() || f.node()->manager == m)) return true;
  std::cerr << "Warning: call  bddpp_manager::set_of_index_depend_on() with a bad manager"
            << std::endl;
  return false;
}

}  // namespace

std::set<long> bddpp_manager::set_of_id_depend_on(const bdd& f) const {
  if (!of_manager(this, f)) return std::set<long>();
  return f.node() ? f.node()->support().as_set() : std::set<long>();
}

// One walk of f's nodes rather than the supports the nodes keep: along a
// long product those would be a set per node, quadratic in its length.
std::set<long> bddpp_manager::set_of_index_depend_on(const bdd& f) const {
  if (!of_manager(this, f)) return std::set<long>();
  return support_indexes(f.node());
}

long bddpp_manager::Bdd_node_size(bdd_node* n) {
  Bdd_clear_marks(n);
  return Bdd_incremental_id(n, 0);
}

long bddpp_manager::Bdd_size(const bdd& f) {
  return Bdd_node_size(f.node());
}
