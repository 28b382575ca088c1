#pragma once

#include <cstdint>

// The early date of an equation. It reads and writes like a plain long, and
// every write also advances one process-wide counter, so that a forest can
// tell whether the evaluation order it keeps is still the one the current
// dates give, even when a caller wrote the dates directly.
class equation_date {
 public:
  equation_date(long value = 0) : value_(value) { ++writes_; }
  equation_date(const equation_date& other) : value_(other.value_) { ++writes_; }
  equation_date& operator=(const equation_date& other) {
    value_ = other.value_;
    ++writes_;
    return *this;
  }
  equation_date& operator=(long value) {
    value_ = value;
    ++writes_;
    return *this;
  }
  operator long() const { return value_; }

  // Number of date writes since the process started.
  static std::uint64_t writes() { return writes_; }

 private:
  long value_;
  inline static std::uint64_t writes_ = 0;
};
