// What the readers' fuzzing harnesses share: a stream that drops what the
// readers write (echoed bytes and parse traces), and a scratch file for the
// readers that open their input by name.
#ifndef MOX_FUZZ_FUZZ_SUPPORT_H
#define MOX_FUZZ_FUZZ_SUPPORT_H

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <streambuf>
#include <string>

namespace mox_fuzz {

// An output stream that formats everything and keeps nothing.
class null_stream : public std::ostream {
 public:
  null_stream() : std::ostream(&buffer_) {}

 private:
  struct dropping_buffer : std::streambuf {
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  };
  dropping_buffer buffer_;
};

// A file in a directory of its own under $TMPDIR (else /tmp), made by the
// constructor; the destructor removes both. Nothing else is written there.
class scratch_file {
 public:
  explicit scratch_file(const std::string& name);
  ~scratch_file();
  scratch_file(const scratch_file&) = delete;
  scratch_file& operator=(const scratch_file&) = delete;

  const std::string& path() const { return path_; }
  // Replaces the file's content with the bytes.
  void write(const uint8_t* data, size_t size) const;

 private:
  std::string directory_;
  std::string path_;
};

}  // namespace mox_fuzz

#endif
