#include "bdd/bdd_eval_program.h"

#include "bdd/bddpp.h"

namespace {

constexpr bdd_eval_program::entry complemented(bdd_eval_program::entry edge, bool negate) {
  return edge ^ (negate ? 1u : 0u);
}

}  // namespace

bdd_eval_program::entry bdd_eval_program::add(const bddpp_manager& m, const bdd& f) {
  std::unordered_map<const bdd_node*, entry> copied{{m.Bdd_node_one(), 0}};
  return complemented(copy(f.node(), copied), f.link_type() == -1);
}

void bdd_eval_program::clear() {
  nodes.resize(1);
}

// Children are copied before their parent, without recursion: a function's
// graph can be as deep as the manager has variables.
bdd_eval_program::entry bdd_eval_program::copy(const bdd_node* root,
                                               std::unordered_map<const bdd_node*, entry>& copied) {
  std::vector<const bdd_node*> pending{root};
  while (!pending.empty()) {
    const bdd_node* n = pending.back();
    if (copied.count(n) != 0) {
      pending.pop_back();
      continue;
    }
    const auto then_copy = copied.find(n->then_node);
    const auto else_copy = copied.find(n->else_node);
    if (then_copy == copied.end() || else_copy == copied.end()) {
      if (then_copy == copied.end()) pending.push_back(n->then_node);
      if (else_copy == copied.end()) pending.push_back(n->else_node);
      continue;
    }
    const entry position = static_cast<entry>(nodes.size()) << 1;
    nodes.push_back(
        node{static_cast<std::int32_t>(n->var_index()),
             {complemented(else_copy->second, n->else_link_type == -1), then_copy->second}});
    copied.emplace(n, position);
    pending.pop_back();
  }
  return copied.at(root);
}

int bdd_eval_program::open_value(entry e, const int* values) const {
  const node& n = nodes[e >> 1];
  const int then_value = value(complemented(n.edges[1], (e & 1u) != 0), values);
  // An open then side leaves the result open whatever the else side gives.
  if (then_value == 2) return 2;
  const int else_value = value(complemented(n.edges[0], (e & 1u) != 0), values);
  return then_value == else_value ? then_value : 2;
}
