// A directory of its own for one test, under the system's temporary
// directory, removed with everything in it at the end of the test.
#ifndef MOX_TESTS_MOX_SCRATCH_DIR_H
#define MOX_TESTS_MOX_SCRATCH_DIR_H

#include <string>

namespace mox_test {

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

}  // namespace mox_test

#endif
