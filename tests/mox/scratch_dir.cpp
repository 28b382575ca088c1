/*
 * Creates a unique directory under the system temporary directory, writes files into it, and
 * removes it with all its contents on destruction.
 */
#include "tests/mox/scratch_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace mox_test {

scratch_dir::scratch_dir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "mox_test_XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs a writable, NUL-terminated copy of the
  // pattern.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data())) path_ = name.data();
}

scratch_dir::~scratch_dir() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string scratch_dir::write(const std::string& name, const std::string& text) const {
  const std::string file = *this / name;
  // trunc replaces any earlier content, and binary writes the text byte for byte.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  return file;
}

}  // namespace mox_test
