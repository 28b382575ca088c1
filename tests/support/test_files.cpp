/*
 * Gives a test a fresh directory, made by mkdtemp under the system temporary directory and removed
 * with all its contents by the destructor. It also provides helpers that write a file, read a
 * whole file and test whether a path exists.
 */
#include "tests/support/test_files.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace mox_test {

scratch_dir::scratch_dir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "mox_test_XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkdtemp fills in the XXXXXX in place, which is why a writable copy is used. If it fails, path_
  // stays empty and the destructor removes nothing.
  if (mkdtemp(name.data())) path_ = name.data();
}

scratch_dir::~scratch_dir() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string scratch_dir::write(const std::string& name, const std::string& text) const {
  const std::string file = *this / name;
  // The stream is a temporary, so the file is flushed and closed before the path is returned.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  return file;
}

std::string file_text(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool file_exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

}  // namespace mox_test
