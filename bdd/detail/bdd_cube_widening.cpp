#include "bdd/detail/bdd_cube_widening.h"

#include <cstdint>
#include <utility>

#include "bdd/bdd_node.h"
#include "bdd/detail/bdd_memo_table.h"
#include "bdd/detail/bdd_order_index.h"

namespace {

// The number given to a node of the off-set.
struct numbered {
  const bdd_node* n = nullptr;
  std::size_t k = 0;

  std::size_t hash() const {
    std::uint64_t h = reinterpret_cast<std::uintptr_t>(n) * 0x9e3779b97f4a7c15ULL;
    h ^= h >> 29;
    return static_cast<std::size_t>(h);
  }
  bool same_operands(const numbered& s) const { return n == s.n; }
};

int linked(int value, int link) {
  return link == -1 && value != 2 ? 1 - value : value;
}

}  // namespace

bdd_cube_widening::bdd_cube_widening(std::size_t var_count, int link, const bdd_node* off)
    : values_(var_count, 2), positions_(var_count), off_link_(link), off_(off) {}

// Every node of the off-set once, from its root down; the terminal first.
void bdd_cube_widening::number_off_set() {
  bdd_memo_table<numbered> numbers;
  std::vector<std::pair<const bdd_node*, std::size_t>> pending;
  const auto number_of = [&](const bdd_node* n) {
    if (order_index(n) < 0) return std::size_t{0};
    if (const numbered* found = numbers.find(numbered{n, 0})) return found->k;
    const std::size_t k = graph_.size();
    graph_.push_back(vertex{order_index(n), 0, 0, n->else_link_type});
    numbers.store(numbered{n, k});
    pending.emplace_back(n, k);
    return k;
  };
  graph_.push_back(vertex{-1, 0, 0, 1});
  root_ = number_of(off_);
  while (!pending.empty()) {
    const auto [n, k] = pending.back();
    pending.pop_back();
    const std::size_t then_k = number_of(n->then_node);
    graph_[k].then_k = then_k;
    const std::size_t else_k = number_of(n->else_node);
    graph_[k].else_k = else_k;
  }
  cells_.resize(graph_.size());
}

void bdd_cube_widening::widen(std::vector<literal>& literals) {
  if (graph_.empty()) number_off_set();
  for (std::size_t t = 0; t < literals.size(); ++t) {
    const std::size_t i = static_cast<std::size_t>(literals[t].index);
    values_[i] = literals[t].value;
    positions_[i] = t;
  }
  if (waiting_.size() < literals.size()) waiting_.resize(literals.size());
  reach(entry{root_, off_link_});
  kept_.clear();
  for (std::size_t t = 0; t < literals.size(); ++t) {
    if (!drop(t, literals[t].value)) kept_.push_back(literals[t]);
  }
  // Open values, clean cells and an empty frontier for the next cube.
  for (std::size_t t = 0; t < literals.size(); ++t) {
    values_[static_cast<std::size_t>(literals[t].index)] = 2;
    waiting_[t].clear();
  }
  literals.swap(kept_);
  for (const std::size_t k : touched_)
    cells_[k] = cell();
  touched_.clear();
  not_false_ = 0;
  reached_true_ = false;
}

// Adds e to the frontier: through open levels down to the nodes of a
// literal's level and the terminals.
void bdd_cube_widening::reach(entry first) {
  std::vector<entry>& pending = reaching_;
  pending.push_back(first);
  while (!pending.empty()) {
    const entry e = pending.back();
    pending.pop_back();
    const vertex& v = graph_[e.k];
    if (v.index < 0) {
      reached_true_ = reached_true_ || e.link == 1;
      continue;
    }
    cell& c = cells_[e.k];
    const unsigned char bit = e.link == 1 ? 1 : 2;
    if (c.reached & bit) continue;
    if (c.reached == 0 && c.value < 0) touched_.push_back(e.k);
    c.reached |= bit;
    if (values_[static_cast<std::size_t>(v.index)] == 2) {
      pending.push_back(then_of(e));
      pending.push_back(else_of(e));
    } else {
      waiting_[positions_[static_cast<std::size_t>(v.index)]].push_back(e);
      if (value_of(e) != 0) ++not_false_;
    }
  }
}

// Decides the literal at position t (value its value), all literals before
// it decided: whether it is dropped. The frontier moves below its level.
bool bdd_cube_widening::drop(std::size_t t, int value) {
  if (reached_true_) return false;
  std::vector<entry>& here = waiting_[t];
  for (const entry& e : here) {
    if (value_of(e) != 0) --not_false_;
  }
  bool dropped = not_false_ == 0;
  for (std::size_t k = 0; dropped && k < here.size(); ++k)
    dropped = value_of(then_of(here[k])) == 0 && value_of(else_of(here[k])) == 0;
  // reach adds only to the lists of later literals: here stays as it is.
  for (const entry& e : here) {
    if (dropped || value == 1) reach(then_of(e));
    if (dropped || value == 0) reach(else_of(e));
  }
  return dropped;
}

// The known value of node k through a regular edge, -1 if not yet known.
int bdd_cube_widening::known(std::size_t k) const {
  return k == 0 ? 1 : cells_[k].value;
}

// The three-valued value of e under the original cube. The nodes whose value
// waits on a child's are kept on a stack of their own.
int bdd_cube_widening::value_of(const entry& e) {
  const int v = known(e.k);
  if (v >= 0) return linked(v, e.link);
  std::vector<std::size_t>& pending = computing_;
  pending.push_back(e.k);
  while (!pending.empty()) {
    const std::size_t k = pending.back();
    const vertex& n = graph_[k];
    const int at = values_[static_cast<std::size_t>(n.index)];
    const int then_value = at == 0 ? 0 : known(n.then_k);
    if (then_value < 0) {
      pending.push_back(n.then_k);
      continue;
    }
    // An open then side leaves the value open whatever the else side is.
    const bool needs_else = at == 0 || (at == 2 && then_value != 2);
    const int else_known = needs_else ? known(n.else_k) : 0;
    if (else_known < 0) {
      pending.push_back(n.else_k);
      continue;
    }
    const int else_value = linked(else_known, n.else_link);
    const int value = at == 1                    ? then_value
                      : at == 0                  ? else_value
                      : then_value == else_value ? then_value
                                                 : 2;
    cell& c = cells_[k];
    if (c.reached == 0) touched_.push_back(k);
    c.value = static_cast<signed char>(value);
    pending.pop_back();
  }
  return linked(known(e.k), e.link);
}
