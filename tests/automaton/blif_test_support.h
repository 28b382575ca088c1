// Small fixtures for the automaton tests: temporary BLIF files and a whole
// read of a BLIF text with its trace.
#ifndef MOX_TESTS_AUTOMATON_BLIF_TEST_SUPPORT_H
#define MOX_TESTS_AUTOMATON_BLIF_TEST_SUPPORT_H

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "tests/support/stream_capture.h"
#include "tests/support/test_files.h"

namespace blif_test {

// A path in the temporary directory, unique to this process and test.
std::string temp_path(const std::string& name);
// A temporary file holding the given bytes, removed with the object.
class temp_file {
 public:
  temp_file(const std::string& name, const std::string& text);
  ~temp_file();
  temp_file(const temp_file&) = delete;
  temp_file& operator=(const temp_file&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
// A BLIF fixture of tests/data.
std::string data_path(const std::string& name);

struct read_outcome {
  int status = 0;
  std::string trace;
  std::string errors;
  std::unique_ptr<b_automaton> automaton;
};

// Reads the BLIF file at path with both passes.
read_outcome read_blif_path(const std::string& path);
// Writes text into a temporary file and reads it.
read_outcome read_blif_text(const std::string& text);

// The lines of a text, without their line ends.
std::vector<std::string> lines_of(const std::string& text);

}  // namespace blif_test

#endif
