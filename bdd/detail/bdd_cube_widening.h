// The widening of cubes against one off-set, each in one walk of the
// off-set: each literal, in ascending order index, is dropped when the cube
// without it still excludes the off-set.
#ifndef MOX_BDD_DETAIL_BDD_CUBE_WIDENING_H
#define MOX_BDD_DETAIL_BDD_CUBE_WIDENING_H

#include <cstddef>
#include <vector>

#include "bdd/detail/bdd_cube_cover.h"

class bdd_node;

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
//
// The off-set's nodes are numbered once, at the first cube, so that the
// walks of all the cubes keep their state in flat arrays: no lookup by
// address and no allocation once the arrays have grown.
class bdd_cube_widening {
 public:
  using literal = bdd_cube_cover::literal;

  // Cubes of a manager of var_count variables against (link, off), which
  // must stay alive as long as this.
  bdd_cube_widening(std::size_t var_count, int link, const bdd_node* off);

  // The values of the cube being widened by order index: 1 or 0 where it has
  // a literal, 2 (open) elsewhere; all 2 between two cubes.
  std::vector<int>& values() { return values_; }

  // Removes from literals (in ascending order index, each variable once) the
  // ones the greedy widening drops against the off-set.
  void widen(std::vector<literal>& literals);

 private:
  // A node of the off-set, with its children by number; number 0 is the
  // terminal.
  struct vertex {
    long index;  // order index, -1 for the terminal
    std::size_t then_k;
    std::size_t else_k;
    int else_link;
  };
  // A node reached with the link of the edge that reached it.
  struct entry {
    std::size_t k;
    int link;
  };
  // What one cube's walk knows of a node.
  struct cell {
    signed char value = -1;     // under the original cube, -1 until known
    unsigned char reached = 0;  // bit 1: with link 1, bit 2: with link -1
  };

  void number_off_set();
  void reach(entry e);
  bool drop(std::size_t t, int value);
  int known(std::size_t k) const;
  int value_of(const entry& e);
  entry then_of(const entry& e) const { return {graph_[e.k].then_k, e.link}; }
  entry else_of(const entry& e) const {
    return {graph_[e.k].else_k, e.link * graph_[e.k].else_link};
  }

  std::vector<int> values_;
  std::vector<std::size_t> positions_;  // a literal's position by order index
  int off_link_;
  const bdd_node* off_;
  std::vector<vertex> graph_;  // empty until the first cube
  std::size_t root_ = 0;       // the off-set's root in graph_
  // The state of the current cube's walk: the cells, the numbers of the
  // cells it changed, the frontier's nodes at each literal's level (by the
  // literal's position), the stacks of reach and value_of (empty between
  // calls), the literals kept, the frontier nodes not false under the
  // original cube, and whether a true terminal was reached.
  std::vector<cell> cells_;
  std::vector<std::size_t> touched_;
  std::vector<std::vector<entry>> waiting_;
  std::vector<entry> reaching_;
  std::vector<std::size_t> computing_;
  std::vector<literal> kept_;
  std::size_t not_false_ = 0;
  bool reached_true_ = false;
};

#endif
