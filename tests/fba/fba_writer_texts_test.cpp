// Every writer's text of a few random automata, at every cover type, against
// the texts kept under tests/data/fba: the engine's covers and next-state
// functions may be computed another way, never give another text.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/fba/fba_test_support.h"

namespace {

std::string expected_path(unsigned seed, int type) {
  return std::string(MOX_TEST_DATA_DIR) + "/fba/writers_" + std::to_string(seed) + "_" +
         std::to_string(type) + ".txt";
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(FbaWriterTexts, RandomAutomataAtEveryCoverType) {
  for (const unsigned seed : {5u, 6u}) {
    const fba_test::random_automaton spec(2, 3, 3, seed);
    for (int type = 0; type <= 3; ++type) {
      const std::string text = fba_test::all_writer_texts(*spec.build(), type);
      const std::string path = expected_path(seed, type);
      const std::string expected = read_file(path);
      if (text != expected) {
        // Left beside the test for a look at the difference.
        std::ofstream(std::string(MOX_BINARY_DIR) + "/writers_" + std::to_string(seed) + "_" +
                          std::to_string(type) + ".txt",
                      std::ios::binary)
            << text;
      }
      EXPECT_FALSE(expected.empty()) << path;
      EXPECT_TRUE(text == expected) << path;
    }
  }
}

}  // namespace
