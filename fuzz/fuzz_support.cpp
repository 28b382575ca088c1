/*
 * Backs the harnesses' scratch file: the constructor makes a private directory with mkdtemp and
 * names the file in it, write replaces its bytes, and the destructor removes the file and then the
 * directory.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace mox_fuzz {

scratch_file::scratch_file(const std::string& name) {
  const char* tmp = std::getenv("TMPDIR");
  const std::string pattern =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/mox-fuzz-XXXXXX";
  // mkdtemp fills in the XXXXXX in place, so it needs a writable copy that ends in NUL.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) {
    std::perror("mox fuzzing: scratch directory");
    std::abort();
  }
  directory_ = buffer.data();
  path_ = directory_ + "/" + name;
}

scratch_file::~scratch_file() {
  std::remove(path_.c_str());
  rmdir(directory_.c_str());
}

void scratch_file::write(const uint8_t* data, size_t size) const {
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  if (!out) {
    std::perror(path_.c_str());
    std::abort();
  }
}

}  // namespace mox_fuzz
