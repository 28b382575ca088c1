#include "bdd/bdd_eval_program.h"

#include <algorithm>

#include "bdd/bddpp.h"

namespace {

constexpr bdd_eval_program::entry complemented(bdd_eval_program::entry edge, bool negate) {
  return edge ^ (negate ? 1u : 0u);
}

}  // namespace

bdd_eval_program::entry bdd_eval_program::add(const bddpp_manager& m, const bdd& f) {
  std::unordered_map<const bdd_node*, entry> copied{{m.Bdd_node_one(), 0}};
  const entry start = complemented(copy(f.node(), copied), f.link_type() == -1);
  // The open evaluations find their scratch ready: they allocate nothing.
  stamps.resize(nodes.size(), 0);
  settled.resize(nodes.size());
  path.reserve(nodes.size());
  return start;
}

void bdd_eval_program::clear() {
  nodes.resize(1);
}

bool bdd_eval_program::two_variables(entry e, std::int32_t& first, std::int32_t& second) const {
  if ((e >> 1) == 0) return false;
  const node& root = nodes[e >> 1];
  first = second = root.index;
  for (const entry child : root.edges) {
    if ((child >> 1) == 0) continue;
    const node& n = nodes[child >> 1];
    // Reduced and ordered: a child of one variable has two constant children.
    if ((n.edges[0] >> 1) != 0 || (n.edges[1] >> 1) != 0) return false;
    if (second != first && n.index != second) return false;
    second = n.index;
  }
  return true;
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
  if (++generation == 0) {
    std::fill(stamps.begin(), stamps.end(), 0);
    generation = 1;
  }
  return settled_value(e, values);
}

// Every edge met on the way down from e leads to the same value: the defined
// steps pass it on and the last edge either reaches a settled node, the
// terminal, or an undefined variable whose two sides decide it. All those
// edges are settled with it on the way back.
int bdd_eval_program::settled_value(entry e, const int* values) const {
  const auto flipped = [](int value, entry edge) {
    return (edge & 1u) != 0 && value != 2 ? 1 - value : value;
  };
  const size_t base = path.size();
  int value;
  for (;;) {
    const entry position = e >> 1;
    if (position == 0) {
      value = flipped(1, e);
      break;
    }
    if (stamps[position] == generation) {
      value = flipped(settled[position], e);
      break;
    }
    path.push_back(e);
    const node& n = nodes[position];
    const int v = values[n.index];
    if (v != 2) {
      e = n.edges[v == 1 ? 1 : 0] ^ (e & 1u);
      continue;
    }
    const entry flag = e & 1u;
    const entry else_edge = n.edges[0] ^ flag;
    value = settled_value(n.edges[1] ^ flag, values);
    // An open then side leaves the result open whatever the else side gives.
    if (value != 2 && settled_value(else_edge, values) != value) value = 2;
    break;
  }
  for (size_t i = base; i < path.size(); ++i) {
    stamps[path[i] >> 1] = generation;
    settled[path[i] >> 1] = static_cast<std::int8_t>(flipped(value, path[i]));
  }
  path.resize(base);
  return value;
}
