// A handle on a Boolean function of one BDD manager: {manager, link, root}.
#ifndef MOX_BDD_BDD_HANDLE_H
#define MOX_BDD_BDD_HANDLE_H

#include <ostream>
#include <string>

#include "bdd/bdd_node.h"

class bddpp_manager;

// link is +1 for the function of the root node, -1 for its complement, 0 in
// the empty handle. A handle counts one reference on its root node and never
// frees it; within one manager two handles denote the same function exactly
// when their three fields are equal.
class bdd {
 public:
  bdd() = default;
  bdd(bddpp_manager* manager, int link_type, bdd_node* node)
      : manager(manager), link(link_type), root(node) {
    if (root) ++root->ref_count;
  }
  bdd(const bdd& g) : manager(g.manager), link(g.link), root(g.root) {
    if (root) ++root->ref_count;
  }
  bdd& operator=(const bdd& g) {
    manager = g.manager;
    link = g.link;
    if (root != g.root) {
      if (root) --root->ref_count;
      root = g.root;
      if (root) ++root->ref_count;
    }
    return *this;
  }
  ~bdd() {
    if (root) --root->ref_count;
  }

  bddpp_manager* manager_ref() const { return manager; }
  int link_type() const { return link; }
  bdd_node* node() const { return root; }
  // Whether the handle is a function of m: not empty, and its root a node
  // of m.
  bool of_manager(const bddpp_manager* m) const {
    return manager == m && root != nullptr && root->manager == m;
  }

  // "not " for a complemented handle, then prefix, "(", the root's global id, ")".
  std::string vhdl_node_name(const std::string& prefix) const;

 private:
  bddpp_manager* manager = nullptr;
  int link = 0;
  bdd_node* root = nullptr;
};

inline bool operator==(const bdd& f, const bdd& g) {
  return f.manager_ref() == g.manager_ref() && f.link_type() == g.link_type() &&
         f.node() == g.node();
}
inline bool operator!=(const bdd& f, const bdd& g) {
  return !(f == g);
}

// "adr manager= ", the manager, ", link type =", the link, ", adr node= ", the
// node, ", " and, for a node, "node signature: " and its signature.
std::ostream& operator<<(std::ostream& os, const bdd& f);

#endif
