// Functions of one BDD manager copied into one flat array for repeated
// three-valued evaluation on value arrays.
#ifndef MOX_BDD_BDD_EVAL_PROGRAM_H
#define MOX_BDD_BDD_EVAL_PROGRAM_H

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "bdd/bdd_handle.h"

class bddpp_manager;

// A walk of a function evaluated over and over (one per equation and clock
// tick) spends its time fetching nodes scattered over the manager's heap.
// The program keeps a private copy of each function added to it, its nodes
// stored one after the other and already numbered by order index, so that a
// walk reads a few neighbouring words. Within one function shared nodes stay
// shared, so a copy is as large as the function's graph; functions added
// apart do not share.
//
// The copy does not follow later changes of the manager, and the program
// does not judge its own staleness: its owner rebuilds it (clear(), then
// add()) when the functions it was made from, or the variable order, change.
class bdd_eval_program {
 public:
  // Where a function starts in the program: a node position with the edge's
  // complement flag in the low bit.
  using entry = std::uint32_t;

  // Copies f, a non-empty function of manager m (whose order indexes the
  // copy takes), and returns where it starts.
  entry add(const bddpp_manager& m, const bdd& f);
  void clear();

  // Whether the function at e reads one or two variables (a constant reads
  // none); if so, first and second are their order indexes, the same one
  // twice for a function of one variable.
  bool two_variables(entry e, std::int32_t& first, std::int32_t& second) const;

  // The value of the function at e for the values of the variables by order
  // index (0 false, 1 true, 2 undefined; any other number reads as false),
  // as bddpp_manager::Bdd_eval_for_literal gives it: 2 when the undefined
  // variables leave the result open. Along defined variables it reads only
  // and allocates nothing; an undefined variable costs at most one visit of
  // each node below it. Not to be called from two threads at once.
  int value(entry e, const int* values) const {
    for (;;) {
      if ((e >> 1) == 0) return (e & 1u) != 0 ? 0 : 1;
      const node& n = nodes[e >> 1];
      const int v = values[n.index];
      if (v == 2) return open_value(e, values);
      // Values are as good as random from one tick to the next: the edge is
      // picked without a branch to mispredict.
      e = n.edges[v == 1 ? 1 : 0] ^ (e & 1u);
    }
  }

 private:
  // A decision node: if values[index] then edges[1] else edges[0]. An edge
  // is a node position shifted left by one with the complement flag in the
  // low bit; position 0 is the constant true.
  struct node {
    std::int32_t index;
    entry edges[2];
  };

  // Copies the nodes below root not copied yet (copied maps a node of the
  // manager to its edge here) and answers root's edge.
  entry copy(const bdd_node* root, std::unordered_map<const bdd_node*, entry>& copied);
  // The value at e, whose variable is undefined: a walk that keeps the value
  // of every node it settles for the rest of this evaluation, so that its
  // cost follows the number of nodes below e, not the number of paths.
  int open_value(entry e, const int* values) const;
  // The value at e within the current open evaluation.
  int settled_value(entry e, const int* values) const;

  std::vector<node> nodes{node{-1, {0, 0}}};

  // Scratch of the open evaluations, sized by add() so that they allocate
  // nothing: settled[p] holds the
  // value of node p reached through a regular edge, valid while stamps[p]
  // equals generation; a new evaluation makes every entry stale by taking
  // the next generation. path holds the edges walked but not settled yet.
  mutable std::vector<std::uint32_t> stamps;
  mutable std::vector<std::int8_t> settled;
  mutable std::vector<entry> path;
  mutable std::uint32_t generation = 0;
};

#endif
