// Every writer's text of a few random automata, at every cover type, against
// the texts kept under tests/data/fba: the engine's covers and next-state
// functions may be computed another way, never give another text.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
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

TEST(FbaWriterTexts, AChangeOfTheTablesIsSeenByTheNextWriter) {
  // Written once, then fed one more transition: the texts are those of an
  // automaton fed the same transitions and written only then.
  const fba_test::random_automaton spec(2, 3, 3, 8u);
  const auto written = spec.build();
  const auto fresh = spec.build();
  const std::set<int> sources[] = {{}, {0}, {1}, {0, 1}};
  for (int type = 0; type <= 3; ++type) {
    const std::string before = fba_test::all_writer_texts(*written, type);
    // Another transition each time: from the state of code type, with every
    // input at 1, to the state where the automaton does not go.
    const int next = spec.step(type, 7u).first;
    std::set<int> elsewhere;
    for (int i = 0; i < 2; ++i) {
      if (!(next >> i & 1)) elsewhere.insert(i);
    }
    for (FBA* a : {written.get(), fresh.get()})
      a->add_evolution(sources[type], elsewhere, {2}, {0, 1, 2}, {});
    const std::string after = fba_test::all_writer_texts(*written, type);
    EXPECT_TRUE(after != before) << type;
    EXPECT_TRUE(after == fba_test::all_writer_texts(*fresh, type)) << type;
  }
}

}  // namespace
