#include "bdd/bdd_isomorphe.h"

#include <iostream>

#include "bdd/bddpp.h"
#include "bdd/detail/bdd_node_memo.h"

namespace {

const char kMapMismatch[] = "erreur inattendue dans Bdd_isomorphe() avec correspondance!";
const char kNameMismatch[] = "erreur inattendue dans Bdd_isomorphe_by_name() !";

bool is_bad_call(bddpp_manager* dst, bddpp_manager* src, const bdd& f) {
  if (dst && src && f.node() && f.manager_ref() == src && f.node()->manager == src) return false;
  std::cerr << "ERROR: Bad call of Bdd_isomorphe() !" << std::endl;
  return true;
}

bdd bad_call_result(bddpp_manager* dst) {
  return dst ? dst->Bdd_zero() : bdd();
}

bdd_node* checked(bdd_node* n, int link, const char* mismatch) {
  if (n && link != 1) std::cerr << mismatch << std::endl;
  return n;
}

// (NOT v AND else_part) OR (v AND then_part), built in the destination in
// this order.
bdd expansion(bddpp_manager* dst, const bdd& v, const bdd& then_part, const bdd& else_part) {
  const bdd low = dst->Bdd_and(dst->Bdd_not(v), else_part);
  const bdd high = dst->Bdd_and(v, then_part);
  return dst->Bdd_or(low, high);
}

// The node at destination order index q over the copies t and e of a
// source node's children: built directly when q comes before both children,
// else by expansion (never with a terminal child, whose index is -1).
bdd_node* rebuild(bddpp_manager* dst, long q, int else_link, bdd_node* t, bdd_node* e,
                  const char* mismatch) {
  if (!t || !e) return nullptr;
  if (q < t->var_index() && q < e->var_index()) {
    int link = 1;
    return checked(dst->Find_or_create_bdd_node(q, 1, else_link, t, e, link), link, mismatch);
  }
  const bdd v = dst->Bdd_var_by_index(q);
  if (!v.node()) return nullptr;
  const bdd result = expansion(dst, v, bdd(dst, 1, t), bdd(dst, else_link, e));
  ++result.node()->ref_count;
  return checked(result.node(), result.link_type(), mismatch);
}

// Copies the node below n with copy_node(n) for every inner node met first
// time; memo holds the copies already made in this operation.
template <class CopyNode>
bdd_node* copy_below(bddpp_manager* dst, bddpp_manager* src, bdd_node* n, bdd_node_memo& memo,
                     const CopyNode& copy_node) {
  if (!dst) return nullptr;
  if (!src || n == src->one_node) return dst->one_node;
  if (!n || n->manager != src) {
    std::cerr << "ERROR: Bad call of Bdd_isomorphe() !" << std::endl;
    return dst->one_node;
  }
  bdd_node* copy = nullptr;
  int link = 1;
  if (memo.find(1, n, copy, link)) return copy;
  copy = copy_node(n);
  memo.store(1, n, copy, 1);
  return copy;
}

bdd_node* copy_by_index(bddpp_manager* dst, bddpp_manager* src, bdd_node* n, bdd_node_memo& memo) {
  return copy_below(dst, src, n, memo, [&](bdd_node* m) -> bdd_node* {
    bdd_node* t = copy_by_index(dst, src, m->then_node, memo);
    bdd_node* e = copy_by_index(dst, src, m->else_node, memo);
    if (!t || !e) return nullptr;
    int link = 1;
    bdd_node* copy = dst->Find_or_create_bdd_node(m->var_index(), 1, m->else_link_type, t, e, link);
    return checked(copy, link, kMapMismatch);
  });
}

bdd_node* copy_by_map(bddpp_manager* dst, bddpp_manager* src, bdd_node* n, const long* index_map,
                      bdd_node_memo& memo) {
  return copy_below(dst, src, n, memo, [&](bdd_node* m) {
    bdd_node* t = copy_by_map(dst, src, m->then_node, index_map, memo);
    bdd_node* e = copy_by_map(dst, src, m->else_node, index_map, memo);
    return rebuild(dst, index_map[m->var_index()], m->else_link_type, t, e, kMapMismatch);
  });
}

bdd_node* copy_by_name(bddpp_manager* dst, bddpp_manager* src, bdd_node* n, bdd_node_memo& memo) {
  return copy_below(dst, src, n, memo, [&](bdd_node* m) {
    // The node's variable first, then those of its then part, then those of
    // its else part are declared in the destination.
    const std::string name = src->Name_var_by_id(m->var_id);
    long id = dst->Id_var_by_name(name);
    if (id < 0) id = dst->New_node_var_last(name)->var_id;
    bdd_node* t = copy_by_name(dst, src, m->then_node, memo);
    bdd_node* e = copy_by_name(dst, src, m->else_node, memo);
    return rebuild(dst, dst->index_of_id[static_cast<size_t>(id)], m->else_link_type, t, e,
                   kNameMismatch);
  });
}

// {dst, f's link, copy of f's node}; the destination's false when the copy fails.
bdd handle_copy(bddpp_manager* dst, const bdd& f, bdd_node* copy) {
  if (!copy) return dst->Bdd_zero();
  return bdd(dst, f.link_type(), copy);
}

// The copy of f through the map: each level rebuilt by expansion.
bdd copy_handle_by_map(bddpp_manager* dst, bddpp_manager* src, const bdd& f, const long* index_map,
                       bdd_node_memo& memo) {
  if (src->Bdd_is_zero_tautologic(f)) return dst->Bdd_zero();
  if (src->Bdd_is_one_tautologic(f)) return dst->Bdd_one();
  bdd_node* node = nullptr;
  int link = 1;
  if (memo.find(f.link_type(), f.node(), node, link)) return bdd(dst, link, node);
  const bdd then_copy = copy_handle_by_map(dst, src, src->Bdd_then(f), index_map, memo);
  const bdd else_copy = copy_handle_by_map(dst, src, src->Bdd_else(f), index_map, memo);
  const bdd v = dst->Bdd_var_by_index(index_map[f.node()->var_index()]);
  if (!v.node()) return dst->Bdd_zero();
  const bdd result = expansion(dst, v, then_copy, else_copy);
  memo.store(f.link_type(), f.node(), result.node(), result.link_type());
  return result;
}

}  // namespace

bdd_node* Bdd_isomorphe(bddpp_manager* dst, bddpp_manager* src, bdd_node* n) {
  bdd_node_memo memo;
  return copy_by_index(dst, src, n, memo);
}

bdd Bdd_isomorphe(bddpp_manager* dst, bddpp_manager* src, const bdd& f) {
  if (is_bad_call(dst, src, f)) return bad_call_result(dst);
  return handle_copy(dst, f, Bdd_isomorphe(dst, src, f.node()));
}

bdd_node* Bdd_isomorphe(bddpp_manager* dst, bddpp_manager* src, bdd_node* n,
                        const long* index_map) {
  bdd_node_memo memo;
  return copy_by_map(dst, src, n, index_map, memo);
}

bdd Bdd_isomorphe(bddpp_manager* dst, bddpp_manager* src, const bdd& f, const long* index_map) {
  if (is_bad_call(dst, src, f)) return bad_call_result(dst);
  bdd_node_memo memo;
  return copy_handle_by_map(dst, src, f, index_map, memo);
}

bdd_node* Bdd_isomorphe_by_name(bddpp_manager* dst, bddpp_manager* src, bdd_node* n) {
  bdd_node_memo memo;
  return copy_by_name(dst, src, n, memo);
}

bdd Bdd_isomorphe_by_name(bddpp_manager* dst, bddpp_manager* src, const bdd& f) {
  if (is_bad_call(dst, src, f)) return bad_call_result(dst);
  return handle_copy(dst, f, Bdd_isomorphe_by_name(dst, src, f.node()));
}
