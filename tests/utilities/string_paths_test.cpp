/*
 * Tests the path helpers: stripping a file name extension, reading the current directory, and
 * expressing one directory relative to another. The directory tests run under a fixture that makes
 * a unique temporary directory and restores the working directory afterwards, since the tests move
 * into it. relative_directory_path prints a trace to standard output, so every call runs under a
 * stream capture, and one test checks that trace line by line.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/stream_capture.h"
#include "utilities/Stringpp.h"

namespace {

namespace fs = std::filesystem;

TEST(Paths, FileNameExtension) {
  struct Case {
    const char* s;
    const char* result;
  };
  const Case cases[] = {
      {"file.txt", "file"},
      {"dir/file.tar.gz", "dir/file.tar"},
      {"dir.d/file", "dir.d/file"},
      {"file.", "file"},
      {".profile", ""},
      {"dir/.profile", "dir/"},
      {"a..b", "a..b"},
      {"a.\\c", "a.\\c"},
      {"a.b\\c", "a"},
      {"..", "."},
      {"x/..", "x/."},
      {"file", "file"},
      {".", ""},
      {"", ""},
      {"chart.gt", "chart"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(supress_filename_extension(c.s), c.result) << c.s;
}

// Runs a test in a fresh directory of its own and comes back afterwards.
class InDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = fs::current_path();
    // mkdtemp replaces the six X characters in place, hence the writable copy.
    const std::string pattern = (fs::temp_directory_path() / "mox_paths_XXXXXX").string();
    std::string buffer = pattern;
    // A fatal failure here makes gtest skip the test body.
    ASSERT_NE(mkdtemp(buffer.data()), nullptr);
    root_ = buffer;
  }
  void TearDown() override {
    // The old directory is restored first, so the tree is never removed while it is current, and
    // the error_code form keeps a failed removal from throwing.
    fs::current_path(saved_);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  fs::path saved_;
  fs::path root_;
};

TEST_F(InDirectory, CurrentDirectoryOfAnyLength) {
  fs::current_path(root_);
  EXPECT_EQ(my_current_directory(), fs::current_path().string());

  // A directory whose absolute name is far longer than 1024 characters.
  fs::path deep = fs::current_path();
  // Each of the eight components is 200 characters, under the usual 255-byte name limit, and they
  // are created and entered one at a time relative to the current directory.
  const std::string component(200, 'd');
  for (int i = 0; i < 8; ++i) {
    ASSERT_EQ(mkdir(component.c_str(), 0700), 0);
    ASSERT_EQ(chdir(component.c_str()), 0);
    deep /= component;
  }
  const String current = my_current_directory();
  EXPECT_GT(current.size(), 1600u);
  EXPECT_EQ(current, deep.string());
}

TEST_F(InDirectory, CurrentDirectoryThatNoLongerExists) {
  ASSERT_TRUE(fs::create_directory(root_ / "gone"));
  fs::current_path(root_ / "gone");
  // Removing the current directory makes the lookup fail, which shows as an empty result.
  ASSERT_EQ(rmdir((root_ / "gone").c_str()), 0);
  EXPECT_EQ(my_current_directory(), "");
}

TEST_F(InDirectory, CurrentDirectoryTurnsBackslashesToSlashes) {
  // On POSIX the backslash is an ordinary name character, so this is one directory, yet it is
  // reported as two components.
  ASSERT_TRUE(fs::create_directory(root_ / "a\\b"));
  fs::current_path(root_ / "a\\b");
  EXPECT_EQ(my_current_directory(), root_.string() + "/a/b");
}

TEST(Paths, RelativeDirectoryPath) {
  struct Case {
    const char* path;
    const char* base;
    const char* result;
  };
  const Case cases[] = {
      {"/home/u/proj/src", "/home/u/proj/doc", "../src"},
      {"/a/b/c", "/a", "b/c"},
      {"/a", "/a/b/c", "../.."},
      {"/x", "/a", "../x"},
      {"x/y", "/a", "x/y"},
      {"/a/b", "/a/b", "."},
      // Same components, different texts: the walk ends and answers ".".
      {"/a/b/", "/a/b", "."},
      {"/a/b", "/a/b/", "."},
      {"a/", "a", "."},
  };
  for (const Case& c : cases) {
    mox_test::stream_capture capture;
    EXPECT_EQ(relative_directory_path(c.path, c.base), c.result) << c.path << " " << c.base;
  }
}

TEST(Paths, RelativeDirectoryPathTrace) {
  {
    mox_test::stream_capture capture;
    relative_directory_path("/home/u/proj/src", "/home/u/proj/doc");
    EXPECT_EQ(capture.text(),
              "demarrage /home/u/proj/src|/home/u/proj/doc\n"
              "intermediaire: src|doc\n"
              "--> ../src\n");
  }
  {
    mox_test::stream_capture capture;
    relative_directory_path("/a/b", "/a/b");
    // Identical paths stop after the first trace line.
    EXPECT_EQ(capture.text(), "demarrage /a/b|/a/b\n");
  }
  {
    mox_test::stream_capture capture;
    relative_directory_path("/a/b/", "/a/b");
    EXPECT_EQ(capture.text(),
              "demarrage /a/b/|/a/b\n"
              "intermediaire: |\n"
              "--> .\n");
  }
}

TEST_F(InDirectory, RelativeDirectoryPathFromCurrentDirectory) {
  ASSERT_TRUE(fs::create_directories(root_ / "doc"));
  fs::current_path(root_ / "doc");
  const String current = my_current_directory();
  mox_test::stream_capture capture;
  // An empty base stands for the current directory; the second call's trace, printed last, names
  // that directory twice.
  EXPECT_EQ(relative_directory_path(root_.string() + "/src", ""), "../src");
  EXPECT_EQ(relative_directory_path(current, ""), ".");
  const std::string last_line = "demarrage " + current + "|" + current + "\n";
  const std::string text = capture.text();
  ASSERT_GE(text.size(), last_line.size());
  EXPECT_EQ(text.substr(text.size() - last_line.size()), last_line);
}

}  // namespace
