/*
 * Fixes the separators of the manager's sum-of-products printer for debug texts.
 */
#include "equations/equation_sop.h"

#include "bdd/bddpp.h"

std::string equation_sop_text(bddpp_manager* m, const bdd& f) {
  return m->Print_sop_to_String(" + ", " * ", "!", "", f, 1);
}
