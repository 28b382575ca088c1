// The conjunction and disjunction apply: the only operations of the
// connectives that build nodes.
#include <cstdlib>
#include <iostream>

#include "bdd/bddpp.h"
#include "bdd/detail/bdd_apply_memo.h"
#include "bdd/detail/bdd_order_index.h"

namespace {

const char* apply_name(int absorbing) {
  return absorbing < 0 ? "Bdd_and" : "Bdd_or";
}

// The result of a step whose operands (both given) are a constant or the
// same node, with its count raised; null for any other step.
inline bdd_node* settled(bdd_node* one, int absorbing, int a, bdd_node* x, int b, bdd_node* y,
                         int& link) {
  bdd_node* result = nullptr;
  if (x == one) {
    result = a == absorbing ? x : y;
    link = a == absorbing ? absorbing : b;
  } else if (y == one) {
    result = b == absorbing ? y : x;
    link = b == absorbing ? absorbing : a;
  } else if (x == y) {
    result = a == b ? y : one;
    link = a == b ? b : absorbing;
  } else {
    return nullptr;
  }
  ++result->ref_count;
  return result;
}

}  // namespace

bdd_apply_memo& bddpp_manager::fresh_apply_memo() {
  apply_memo->clear();
  return *apply_memo;
}

bdd_node* bddpp_manager::Bdd_and(int a, bdd_node* x, int b, bdd_node* y, int& link) {
  return apply(-1, a, x, b, y, link, fresh_apply_memo());
}

bdd_node* bddpp_manager::Bdd_or(int a, bdd_node* x, int b, bdd_node* y, int& link) {
  return apply(1, a, x, b, y, link, fresh_apply_memo());
}

// absorbing is the link of the constant that decides the result alone: -1
// (false) for the conjunction, +1 (true) for the disjunction. Every call adds
// one reference to the node it returns. The then side is computed before the
// else side, which fixes the creation order of the nodes and so their ids.
bdd_node* bddpp_manager::apply(int absorbing, int a, bdd_node* x, int b, bdd_node* y, int& link,
                               bdd_apply_memo& memo) {
  if (!x || !y) {
    std::cerr << "ERROR: call bddpp_manager::" << apply_name(absorbing) << "() with null reference"
              << std::endl;
    if (absorbing < 0) {
      std::cerr << "Bdd_and(" << static_cast<const void*>(x) << "," << static_cast<const void*>(y)
                << ")" << std::endl;
    }
    std::exit(1);
  }
  if (bdd_node* result = settled(one_node, absorbing, a, x, b, y, link)) return result;
  const bdd_apply_memo::operands operands(a, x, b, y);
  bdd_memo_table_position end;
  bdd_node* result = nullptr;
  if (memo.find(operands, result, link, end)) {
    ++result->ref_count;
    return result;
  }
  // A step on a constant or equal operands settled here, without a call.
  const auto step = [&](int c, bdd_node* u, int d, bdd_node* v, int& step_link) {
    if (u && v) {
      if (bdd_node* r = settled(one_node, absorbing, c, u, d, v, step_link)) return r;
    }
    return apply(absorbing, c, u, d, v, step_link, memo);
  };
  const long ix = order_index(x);
  const long iy = order_index(y);
  long level = ix;
  int then_link = 1;
  int else_link = 1;
  bdd_node* then_result = nullptr;
  bdd_node* else_result = nullptr;
  if (ix < iy) {
    then_result = step(a, x->then_node, b, y, then_link);
    else_result = step(a * x->else_link_type, x->else_node, b, y, else_link);
  } else if (iy < ix) {
    level = iy;
    then_result = step(b, y->then_node, a, x, then_link);
    else_result = step(b * y->else_link_type, y->else_node, a, x, else_link);
  } else {
    then_result = step(a, x->then_node, b, y->then_node, then_link);
    else_result =
        step(a * x->else_link_type, x->else_node, b * y->else_link_type, y->else_node, else_link);
  }
  result = join_results(level, then_result, then_link, else_result, else_link, link);
  ++result->ref_count;
  if (result != one_node) {
    const long r = order_index(result);
    if (r < ix && r < iy) apply_order_failure(absorbing, a, x, b, y, link, result);
  }
  memo.store(operands, end, result, link);
  return result;
}

void bddpp_manager::apply_order_failure(int absorbing, int a, bdd_node* x, int b, bdd_node* y,
                                        int link, bdd_node* result) {
  std::cerr << "INTERNAL ERROR in " << apply_name(absorbing) << "(): result has an index ("
            << result->var_index() << ") less than the operands (" << x->var_index() << ") and ("
            << y->var_index() << ")!" << std::endl;
  Bdd_global_clear_marks();
  long next = Bdd_incremental_id(x, 0);
  next = Bdd_incremental_id(y, next);
  Bdd_incremental_id(result, next);
  Bdd_clear_marks(x);
  Bdd_clear_marks(y);
  Bdd_clear_marks(result);
  std::cerr << std::endl << std::endl;
  const struct {
    const char* title;
    int link;
    bdd_node* node;
  } dumps[] = {{"x= ", a, x}, {"y=", b, y}, {"result=", link, result}};
  for (const auto& dump : dumps) {
    std::cerr << dump.title << (dump.link == -1 ? "NOT" : "") << std::endl;
    Print_bdd_structure_loc(std::cerr, 5, dump.node);
  }
  std::exit(1);
}
