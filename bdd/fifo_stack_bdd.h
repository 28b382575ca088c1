// A first-in first-out queue of bdd handles.
#ifndef MOX_BDD_FIFO_STACK_BDD_H
#define MOX_BDD_FIFO_STACK_BDD_H

#include <deque>
#include <queue>

#include "bdd/bdd_handle.h"

using fifo_stack_bdd = std::queue<bdd, std::deque<bdd>>;

#endif
