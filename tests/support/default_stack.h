// Runs a piece of work on a thread whose stack has the usual default size
// (8 MiB), whatever the process's own stack limit: what a deep function does
// to the call stack shows the same everywhere.
#ifndef MOX_TESTS_SUPPORT_DEFAULT_STACK_H
#define MOX_TESTS_SUPPORT_DEFAULT_STACK_H

#include <pthread.h>

#include <cstddef>
#include <functional>
#include <stdexcept>

namespace mox_test {

inline void on_default_stack(std::function<void()> work) {
  constexpr std::size_t kStackBytes = 8 * 1024 * 1024;
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) throw std::runtime_error("pthread_attr_init");
  pthread_t thread;
  const bool started = pthread_attr_setstacksize(&attributes, kStackBytes) == 0 &&
                       pthread_create(
                           &thread, &attributes,
                           [](void* w) -> void* {
                             (*static_cast<std::function<void()>*>(w))();
                             return nullptr;
                           },
                           &work) == 0;
  pthread_attr_destroy(&attributes);
  if (!started) throw std::runtime_error("cannot start a thread of an 8 MiB stack");
  pthread_join(thread, nullptr);
}

}  // namespace mox_test

#endif
