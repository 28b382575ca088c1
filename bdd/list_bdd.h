// The list and set helpers over bdd handles: positions, membership, arrays
// and the text form of a list of handles.
#ifndef MOX_BDD_LIST_BDD_H
#define MOX_BDD_LIST_BDD_H

#include <list>

#include "bdd/bdd_handle.h"
#include "utilities/list_helpers.h"

using list_bdd = std::list<bdd>;

#endif
