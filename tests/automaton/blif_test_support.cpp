/*
 * Test helpers that give each process and test its own temporary file names, write BLIF text to
 * such files and read BLIF through blif_load. A read collects the returned status, the trace
 * written to a stream and the error text captured while loading. read_blif_text chains these: it
 * writes a temporary file, reads it and removes it on return.
 */
#include "tests/automaton/blif_test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "automaton/blif_load.h"

namespace blif_test {

std::string temp_path(const std::string& name) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string stem = "mox_automaton_" + std::to_string(getpid());
  // Including the test name keeps files of different tests apart within one process.
  if (test != nullptr) stem += std::string("_") + test->name();
  for (char& c : stem) {
    // Parameterized test names contain '/', for example "AgreesWithAGateLevelInterpreter/0".
    // Replacing it keeps the name a single path component.
    if (c == '/') c = '_';
  }
  return ::testing::TempDir() + stem + "_" + name;
}

temp_file::temp_file(const std::string& name, const std::string& text) : path_(temp_path(name)) {
  std::ofstream out(path_, std::ios::binary);
  out << text;
}

temp_file::~temp_file() {
  std::remove(path_.c_str());
}

std::string data_path(const std::string& name) {
  return std::string(MOX_TEST_DATA_DIR) + "/" + name;
}

read_outcome read_blif_path(const std::string& path) {
  read_outcome outcome;
  std::ostringstream trace;
  {
    // Errors are captured only while blif_load runs; the text is taken before the capture object
    // leaves scope.
    mox_test::stream_capture errors;
    outcome.status = blif_load(path, trace, outcome.automaton);
    outcome.errors = errors.text();
  }
  outcome.trace = trace.str();
  return outcome;
}

read_outcome read_blif_text(const std::string& text) {
  // The file exists until this function returns, which is after the read has finished.
  const temp_file file("model.blif", text);
  return read_blif_path(file.path());
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

}  // namespace blif_test
