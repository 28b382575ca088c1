// The system's own wall clock and busy wait.
#include <time.h>

#include "utilities/g_time.h"

namespace {

// Microseconds of the given clock.
int64_t microseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

}  // namespace

namespace mox {

int gettimeofday(timeval* tv, struct timezone*) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tv->tv_sec = now.tv_sec;
  tv->tv_usec = static_cast<suseconds_t>(now.tv_nsec / 1000);
  return 0;
}

void usleep(int us) {
  // A monotonic clock, so that setting the wall clock back cannot stretch
  // the wait.
  const int64_t deadline = microseconds(CLOCK_MONOTONIC) + us;
  while (microseconds(CLOCK_MONOTONIC) < deadline) {
  }
}

}  // namespace mox
