// The processor time of the calling thread. A time bound that guards against
// a blow-up (exponential time, a walk that does not end) measures it rather
// than the elapsed time: a busy machine holds the thread back for any while,
// but adds little to the processor time that the work itself takes.
#ifndef MOX_TESTS_SUPPORT_PROCESSOR_TIME_H
#define MOX_TESTS_SUPPORT_PROCESSOR_TIME_H

#include <time.h>

#include <chrono>

namespace mox_test {

inline std::chrono::nanoseconds thread_processor_time() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// The processor time the calling thread has used since the stopwatch was made.
class processor_stopwatch {
 public:
  std::chrono::nanoseconds elapsed() const { return thread_processor_time() - start_; }

 private:
  std::chrono::nanoseconds start_ = thread_processor_time();
};

}  // namespace mox_test

#endif
