// Collects what a standard stream receives for the life of the object.
#ifndef MOX_TESTS_SUPPORT_STREAM_CAPTURE_H
#define MOX_TESTS_SUPPORT_STREAM_CAPTURE_H

#include <iostream>
#include <sstream>
#include <string>

namespace mox_test {

class stream_capture {
 public:
  explicit stream_capture(std::ostream& stream = std::cerr)
      : stream_(stream), saved_(stream.rdbuf(text_.rdbuf())) {}
  ~stream_capture() { stream_.rdbuf(saved_); }
  stream_capture(const stream_capture&) = delete;
  stream_capture& operator=(const stream_capture&) = delete;

  // What was written so far.
  std::string text() const { return text_.str(); }

  // What was written so far; taking it empties the capture.
  std::string take() {
    std::string written = text_.str();
    text_.str("");
    return written;
  }

 private:
  std::ostream& stream_;
  std::ostringstream text_;
  std::streambuf* saved_;
};

}  // namespace mox_test

#endif
