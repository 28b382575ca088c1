// Copies of a function from one manager (the source) into another (the
// destination), rebuilding its nodes there. Variables are matched by order
// index, through a map of order indexes, or by name.
#ifndef MOX_BDD_BDD_ISOMORPHE_H
#define MOX_BDD_BDD_ISOMORPHE_H

#include "bdd/bdd_handle.h"

class bddpp_manager;
class bdd_node;

// The node copies stand for the node's function reached through a regular
// edge; the handle forms put the source handle's link on top. A missing
// manager gives the destination's terminal node (null without destination).

// Variables matched by order index: the destination holds the source's
// variables in the same order.
bdd_node* Bdd_isomorphe(bddpp_manager* dst, bddpp_manager* src, bdd_node* n);
bdd Bdd_isomorphe(bddpp_manager* dst, bddpp_manager* src, const bdd& f);
// The source variable at order index i becomes the destination variable at
// order index index_map[i]; the map has an entry for every variable f reads.
bdd_node* Bdd_isomorphe(bddpp_manager* dst, bddpp_manager* src, bdd_node* n, const long* index_map);
bdd Bdd_isomorphe(bddpp_manager* dst, bddpp_manager* src, const bdd& f, const long* index_map);
// Variables matched by their declared names; a name missing in the
// destination is declared there, at the end of its order.
bdd_node* Bdd_isomorphe_by_name(bddpp_manager* dst, bddpp_manager* src, bdd_node* n);
bdd Bdd_isomorphe_by_name(bddpp_manager* dst, bddpp_manager* src, const bdd& f);

#endif
