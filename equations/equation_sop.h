#pragma once

#include <string>

#include "bdd/bdd_handle.h"

// The sum of products of f in the form the equations' debug texts show: " + "
// between products, " * " between literals, "!" before a negated variable,
// cover algorithm 1.
std::string equation_sop_text(bddpp_manager* m, const bdd& f);
