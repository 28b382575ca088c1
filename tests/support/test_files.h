// Files of the tests: scratch directories and whole-file reads.
#ifndef MOX_TESTS_SUPPORT_TEST_FILES_H
#define MOX_TESTS_SUPPORT_TEST_FILES_H

#include <string>

namespace mox_test {

// A directory of its own for one test, under the system's temporary
// directory, removed with everything in it at the end of the test.
class scratch_dir {
 public:
  scratch_dir();
  ~scratch_dir();
  scratch_dir(const scratch_dir&) = delete;
  scratch_dir& operator=(const scratch_dir&) = delete;

  const std::string& path() const { return path_; }
  // path() + "/" + name.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  // Writes text into the file name of the directory; returns its path.
  std::string write(const std::string& name, const std::string& text) const;

 private:
  std::string path_;
};

// The whole content of a file; empty when it cannot be read.
std::string file_text(const std::string& path);

bool file_exists(const std::string& path);

}  // namespace mox_test

#endif
