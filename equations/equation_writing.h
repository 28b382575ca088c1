// What the writers of one equation share.
#pragma once

#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"

// The manager the writers of e write with: null when e has no forest, its
// forest no manager, or its left member (and, when asked, its right member)
// is empty.
inline bddpp_manager* writing_manager(const Bddexpression& e, bool needs_right_member) {
  bddpp_manager* m = e.wood != nullptr ? e.wood->my_bdd_manager() : nullptr;
  if (m == nullptr || !bdd_is_set(e.left_member)) return nullptr;
  if (needs_right_member && !bdd_is_set(e.right_member)) return nullptr;
  return m;
}
