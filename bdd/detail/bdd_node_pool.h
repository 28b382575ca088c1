// Where the nodes of every manager live: blocks of equal cells handed out and
// taken back through a free list, so that a node costs exactly its size (the
// general allocator adds a header and rounds up) and freeing a large graph
// is a walk along a list, not a general heap's merging of free chunks.
// Blocks are kept by the process once made and reused by later nodes of any
// manager. One lock guards the list, so managers may live in other threads.
#ifndef MOX_BDD_DETAIL_BDD_NODE_POOL_H
#define MOX_BDD_DETAIL_BDD_NODE_POOL_H

#include <cstddef>

namespace bdd_node_pool {

// A cell of `size` bytes (at most the node's size), aligned for a node.
void* take(std::size_t size);
// Gives back a cell that take returned.
void give_back(void* cell);

}  // namespace bdd_node_pool

#endif
