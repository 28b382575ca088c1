// Collects what std::cerr receives while it lives.
#ifndef MOX_TESTS_UTILITIES_CERR_CAPTURE_H
#define MOX_TESTS_UTILITIES_CERR_CAPTURE_H

#include <iostream>
#include <sstream>
#include <string>

class CerrCapture {
 public:
  // Switches std::cerr onto the member string buffer and keeps the old buffer. Because text_ is
  // declared before saved_, it is constructed before this initializer uses it.
  CerrCapture() : saved_(std::cerr.rdbuf(text_.rdbuf())) {}
  ~CerrCapture() { std::cerr.rdbuf(saved_); }
  CerrCapture(const CerrCapture&) = delete;
  CerrCapture& operator=(const CerrCapture&) = delete;

  std::string text() const { return text_.str(); }

 private:
  std::ostringstream text_;
  std::streambuf* saved_;
};

#endif
