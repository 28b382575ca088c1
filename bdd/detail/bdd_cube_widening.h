// The widening of a cube against an off-set in one walk of the off-set: each
// literal, in ascending order index, is dropped when the cube without it still
// excludes the off-set.
#ifndef MOX_BDD_DETAIL_BDD_CUBE_WIDENING_H
#define MOX_BDD_DETAIL_BDD_CUBE_WIDENING_H

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "bdd/bdd_node.h"
#include "bdd/detail/bdd_cube_cover.h"
#include "bdd/detail/bdd_order_index.h"

// The walk goes down the off-set level by level with the set of (node, link)
// pairs reached under the literals decided above the current level (the
// frontier). Below the current level nothing has changed yet, so a node
// there has its three-valued value under the original cube (computed once
// per node and kept for the cube). The literal of level k can be dropped when
// no true terminal has been reached, every frontier node below k is false
// under the original cube, and both children of every frontier node at k
// are. Levels without a literal are open: their nodes pass both children on
// as soon as they are reached. Each node enters the frontier at most once
// per link, and no call goes deeper than a constant.
class bdd_cube_widening {
 public:
  using literal = bdd_cube_cover::literal;

  explicit bdd_cube_widening(std::size_t var_count)
      : values_(var_count, 2), positions_(var_count) {}

  // The values of the cube being widened by order index: 1 or 0 where it has
  // a literal, 2 (open) elsewhere; all 2 between two cubes.
  std::vector<int>& values() { return values_; }

  // Removes from literals (in ascending order index, each variable once) the
  // ones the greedy widening drops against (link, off).
  void widen(int link, const bdd_node* off, std::vector<literal>& literals) {
    for (std::size_t t = 0; t < literals.size(); ++t) {
      const std::size_t i = static_cast<std::size_t>(literals[t].index);
      values_[i] = literals[t].value;
      positions_[i] = t;
    }
    walk pass(*this, literals.size());
    pass.reach(off, link);
    std::vector<literal> kept;
    for (std::size_t t = 0; t < literals.size(); ++t) {
      if (!pass.drop(t, literals[t].value)) kept.push_back(literals[t]);
    }
    for (const literal& l : literals)
      values_[static_cast<std::size_t>(l.index)] = 2;
    literals.swap(kept);
  }

 private:
  // A node reached with the link of the edge that reached it.
  struct entry {
    const bdd_node* node;
    int link;
  };

  static int linked(int value, int link) { return link == -1 && value != 2 ? 1 - value : value; }

  // The frontier and the values of one cube; the values hold for the cube
  // as given, so they go stale with it.
  class walk {
   public:
    walk(const bdd_cube_widening& cube, std::size_t literal_count)
        : values_(cube.values_), positions_(cube.positions_), waiting_(literal_count) {}

    // Adds (n, link) to the frontier: through open levels down to the
    // nodes of a literal's level and the terminals.
    void reach(const bdd_node* n, int link) {
      std::vector<entry>& pending = reaching_;
      pending.push_back({n, link});
      while (!pending.empty()) {
        const entry e = pending.back();
        pending.pop_back();
        const long i = order_index(e.node);
        if (i < 0) {
          reached_true_ = reached_true_ || e.link == 1;
          continue;
        }
        node_state& state = states_[e.node];
        const unsigned char bit = e.link == 1 ? 1 : 2;
        if (state.reached & bit) continue;
        state.reached |= bit;
        if (values_[static_cast<std::size_t>(i)] == 2) {
          pending.push_back({e.node->then_node, e.link});
          pending.push_back({e.node->else_node, e.link * e.node->else_link_type});
        } else {
          waiting_[positions_[static_cast<std::size_t>(i)]].push_back(e);
          if (value_of(e) != 0) ++not_false_;
        }
      }
    }

    // Decides the literal at position t (value its value), all literals
    // before it decided: whether it is dropped. The frontier moves below its
    // level.
    bool drop(std::size_t t, int value) {
      if (reached_true_) return false;
      std::vector<entry> here;
      here.swap(waiting_[t]);
      for (const entry& e : here) {
        if (value_of(e) != 0) --not_false_;
      }
      bool dropped = not_false_ == 0;
      for (std::size_t k = 0; dropped && k < here.size(); ++k)
        dropped = value_of(then_of(here[k])) == 0 && value_of(else_of(here[k])) == 0;
      for (const entry& e : here) {
        if (dropped || value == 1) reach(e.node->then_node, e.link);
        if (dropped || value == 0) reach(e.node->else_node, e.link * e.node->else_link_type);
      }
      return dropped;
    }

   private:
    struct node_state {
      signed char value = -1;     // under the original cube, -1 until known
      unsigned char reached = 0;  // bit 1: with link 1, bit 2: with link -1
    };

    static entry then_of(const entry& e) { return {e.node->then_node, e.link}; }
    static entry else_of(const entry& e) {
      return {e.node->else_node, e.link * e.node->else_link_type};
    }

    // The known value of n through a regular edge, -1 if not yet known.
    int known(const bdd_node* n) {
      if (order_index(n) < 0) return 1;
      const auto found = states_.find(n);
      return found == states_.end() ? -1 : found->second.value;
    }

    // The three-valued value of e under the original cube. The nodes whose
    // value waits on a child's are kept on a stack of their own.
    int value_of(const entry& e) {
      const int v = known(e.node);
      if (v >= 0) return linked(v, e.link);
      std::vector<const bdd_node*>& pending = computing_;
      pending.push_back(e.node);
      while (!pending.empty()) {
        const bdd_node* n = pending.back();
        const int at = values_[static_cast<std::size_t>(order_index(n))];
        const int then_value = at == 0 ? 0 : known(n->then_node);
        if (then_value < 0) {
          pending.push_back(n->then_node);
          continue;
        }
        // An open then side leaves the value open whatever the else side is.
        const bool needs_else = at == 0 || (at == 2 && then_value != 2);
        const int else_known = needs_else ? known(n->else_node) : 0;
        if (else_known < 0) {
          pending.push_back(n->else_node);
          continue;
        }
        const int else_value = linked(else_known, n->else_link_type);
        const int value = at == 1                    ? then_value
                          : at == 0                  ? else_value
                          : then_value == else_value ? then_value
                                                     : 2;
        states_[n].value = static_cast<signed char>(value);
        pending.pop_back();
      }
      return linked(known(e.node), e.link);
    }

    const std::vector<int>& values_;
    const std::vector<std::size_t>& positions_;
    std::unordered_map<const bdd_node*, node_state> states_;
    // The frontier's nodes at each literal's level, by the literal's position.
    std::vector<std::vector<entry>> waiting_;
    // The stacks of reach and value_of, empty between calls.
    std::vector<entry> reaching_;
    std::vector<const bdd_node*> computing_;
    // Frontier nodes not false under the original cube.
    std::size_t not_false_ = 0;
    bool reached_true_ = false;
  };

  std::vector<int> values_;
  std::vector<std::size_t> positions_;
};

#endif
