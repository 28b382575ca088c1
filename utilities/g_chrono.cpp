// Stopwatch over the processor time of the process.
#include <sys/resource.h>

#include <ctime>

#include "utilities/g_time.h"

namespace {

// User processor time of the process in milliseconds, modulo 2^32.
uint32_t user_milliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const uint64_t ms = static_cast<uint64_t>(usage.ru_utime.tv_sec) * 1000 +
                      static_cast<uint64_t>(usage.ru_utime.tv_usec) / 1000;
  return static_cast<uint32_t>(ms);
}

// The C library's processor clock brought to milliseconds, modulo 2^32.
uint32_t clock_milliseconds() {
  const std::clock_t ticks = std::clock();
  if (ticks == static_cast<std::clock_t>(-1)) return 0;
  return static_cast<uint32_t>(static_cast<uint64_t>(ticks) * 1000 / CLOCKS_PER_SEC);
}

}  // namespace

g_chrono::g_chrono() : start_ms(0), cumul_ms(0) {}

void g_chrono::Go() {
  start_ms = user_milliseconds();
}

int g_chrono::Stop() const {
  return static_cast<int>(user_milliseconds() - start_ms);
}

void g_chrono::StopAndAdd() {
  cumul_ms += user_milliseconds() - start_ms;
}

int g_chrono::Get() const {
  return static_cast<int>(clock_milliseconds() - start_ms);
}

int g_chrono::CumulGet() const {
  return static_cast<int>(cumul_ms);
}

int g_chrono::resolution() const {
  return 1000;
}
