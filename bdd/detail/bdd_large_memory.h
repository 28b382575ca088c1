// Large zero-filled blocks for the engine's big tables and node blocks, taken
// straight from the system and, where it allows, backed by large pages: a
// graph of a million nodes is read at random all over, and with small pages
// nearly every read would first miss the address translation cache.
#ifndef MOX_BDD_DETAIL_BDD_LARGE_MEMORY_H
#define MOX_BDD_DETAIL_BDD_LARGE_MEMORY_H

#include <cstddef>

namespace bdd_large_memory {

// The alignment and the granule of the blocks: one large page.
constexpr std::size_t kGranule = std::size_t{2} << 20;

// bytes rounded up to the granule.
std::size_t rounded(std::size_t bytes);
// A zero-filled block of rounded(bytes) bytes aligned on the granule; its
// pages are only given memory when first written. Throws std::bad_alloc.
void* take(std::size_t bytes);
// Gives back a block that take(bytes) returned (null: nothing).
void give_back(void* block, std::size_t bytes);
// Asks that the whole granules within [start, start + bytes) be backed by
// large pages; a hint, which the system may ignore.
void advise_large_pages(void* start, std::size_t bytes);

}  // namespace bdd_large_memory

#endif
