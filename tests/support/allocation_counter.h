// Counts every allocation made through operator new in a test binary that
// has allocation_counter.cpp among its sources (it replaces the global
// operators new and delete for the whole binary).
#ifndef MOX_TESTS_SUPPORT_ALLOCATION_COUNTER_H
#define MOX_TESTS_SUPPORT_ALLOCATION_COUNTER_H

namespace mox_test {

// The number of allocations so far.
long allocation_count();
// The bytes asked by those allocations, freed ones included.
long long allocated_bytes();

}  // namespace mox_test

#endif
