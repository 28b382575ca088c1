// Opening a reader's input file: what opens, from its start, and what is
// refused before any reading.
#include "utilities/input_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <iterator>
#include <string>

#include "tests/support/test_files.h"

namespace {

using mox_test::scratch_dir;

// Reads every character left in the stream, so matching the written text shows that opening
// consumed nothing.
std::string rest_of(std::ifstream& in) {
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(InputFile, AFileOpensAtItsStartEvenWhenEmpty) {
  const scratch_dir dir;
  for (const std::string text : {"Name: M\n", "", "x"}) {
    std::ifstream in;
    ASSERT_TRUE(open_input_file(in, dir.write("chart.gt", text))) << text;
    // An empty file is still good right after opening, because end of file is only noticed by a
    // read.
    EXPECT_TRUE(in.good()) << text;
    EXPECT_EQ(rest_of(in), text);
  }
}

TEST(InputFile, AMissingPathOrADirectoryIsRefused) {
  const scratch_dir dir;
  ASSERT_EQ(mkdir((dir / "folder.blif").c_str(), 0700), 0);
  // The directory made above and the scratch directory itself must be refused like the absent
  // file, with the stream left closed.
  for (const std::string& path : {dir / "absent.blif", dir / "folder.blif", dir.path()}) {
    std::ifstream in;
    EXPECT_FALSE(open_input_file(in, path)) << path;
    EXPECT_FALSE(in.is_open()) << path;
  }
}

}  // namespace
