// The engine's small calls in loops: 50 functions over 12 variables, each
// the OR of 10 random cubes of 5 literals, each with an off-set that excludes
// it (NOT f AND the OR of 10 random cubes of 3 literals). Each line gives a
// call kind, the processor seconds of its loop (less sensitive than the
// elapsed time to other programs sharing the machine), the calls made, the
// time of one call and a checksum of the answers, which must not change with the engine's
// inner workings:
//   exclude    Bdds_exclude of every function with its own off-set (yes,
//              after a walk of both) and with the next function's (mostly no);
//   imply      Bdd_imply of every function into the complements of the same
//              two off-sets;
//   simplify3  Bdd_simplify3 of every function against its own off-set;
//   cover2     Bdd_sop of type 2 of every function;
//   print2     Print_sop_to_String of type 2 of every function;
//   deep-imply (only when asked, as deep-simp3) the implication and
//              exclusion tests of a product of 100,000 literals, on a thread
//              of the usual 8 MiB stack;
//   deep-simp3 Bdd_simplify3 of that product against two off-sets.
//
//   small_calls_bench [seed [scale [kinds]]]
// seed 1, scale 1 and kinds "eiscp" by default: scale multiplies the rounds
// of every loop, and kinds picks the loops by their first letters.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "bdd/bddpp.h"
#include "bench/bdd/random_cover.h"
#include "tests/support/default_stack.h"

namespace {

constexpr int kVariables = 12;
constexpr int kFunctions = 50;
constexpr int kCubes = 10;

// FNV-1a, one value at a time.
struct checksum {
  std::uint64_t value = 14695981039346656037ULL;
  void add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      value ^= (v >> (8 * i)) & 0xff;
      value *= 1099511628211ULL;
    }
  }
  void add(const std::string& text) {
    for (const char c : text)
      add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
  }
};

// Adds f's truth table over the kVariables variables: the same function
// gives the same sum whatever nodes stand for it.
void add_truth_table(checksum& sum, bddpp_manager& m, const bdd& f) {
  int values[kVariables];
  std::uint64_t word = 0;
  for (unsigned point = 0; point < (1u << kVariables); ++point) {
    for (int v = 0; v < kVariables; ++v)
      values[v] = static_cast<int>((point >> v) & 1u);
    word = (word << 1) | static_cast<std::uint64_t>(m.Bdd_eval_for_literal(f, values));
    if (point % 64 == 63) sum.add(word);
  }
}

template <class Round>
void run(const std::string& kinds, const char* name, int rounds, int calls_a_round, Round round) {
  if (kinds.find(name[0]) == std::string::npos) return;
  checksum sum;
  const std::clock_t start = std::clock();
  for (int r = 0; r < rounds; ++r)
    round(sum, r == 0);
  const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  const double calls = static_cast<double>(rounds) * calls_a_round;
  std::cout << std::left << std::setw(11) << name << std::right << std::fixed
            << std::setprecision(3) << std::setw(8) << seconds << " s " << std::setw(10)
            << static_cast<long>(calls) << " calls " << std::setprecision(3) << std::setw(9)
            << 1e6 * seconds / calls << " us/call  checksum " << std::hex << sum.value << std::dec
            << std::endl;
}

// x0 AND NOT x1 AND NOT x2 AND x3 ... (every third literal positive) over
// kDeepLiterals variables of their own manager, with the calls that walk all
// of it.
void run_deep(const std::string& kinds, double scale) {
  if (kinds.find('d') == std::string::npos) return;
  constexpr long kDeepLiterals = 100000;
  bddpp_manager m;
  std::vector<bdd> vars;
  for (long i = 0; i < kDeepLiterals; ++i)
    vars.push_back(m.New_var_last("x" + std::to_string(i)));
  const auto literal = [&](long i) {
    const bdd& x = vars[static_cast<size_t>(i)];
    return i % 3 == 0 ? x : m.Bdd_not(x);
  };
  bdd product = m.Bdd_one();
  for (long i = kDeepLiterals - 1; i >= 0; --i)
    product = m.Bdd_and(literal(i), product);
  const bdd last = literal(kDeepLiterals - 1);
  const bdd both = m.Bdd_and(literal(kDeepLiterals / 2), last);
  const bdd kept = literal(kDeepLiterals / 3);
  const bdd outside = m.Bdd_not(product);
  const int rounds = 10 * scale < 1 ? 1 : static_cast<int>(10 * scale);
  mox_test::on_default_stack([&] {
    run(kinds, "deep-imply", rounds, 4, [&](checksum& sum, bool first) {
      const int answers[] = {m.Bdd_imply(product, both), m.Bdd_imply(product, m.Bdd_not(last)),
                             m.Bdds_exclude(product, m.Bdd_not(last)),
                             m.Bdds_exclude(product, last)};
      if (!first) return;
      for (const int answer : answers)
        sum.add(static_cast<std::uint64_t>(answer));
    });
    run(kinds, "deep-simp3", rounds, 2, [&](checksum& sum, bool first) {
      const bool answers[] = {m.Bdd_simplify3(product, m.Bdd_not(kept), 0) == kept,
                              m.Bdd_simplify3(product, outside, 0) == product};
      if (!first) return;
      for (const bool answer : answers)
        sum.add(answer ? 1 : 0);
    });
  });
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned seed = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 1u;
  const double scale = argc > 2 ? std::atof(argv[2]) : 1.0;
  const std::string kinds = argc > 3 ? argv[3] : "eiscp";
  if (scale <= 0) {
    std::cerr << "usage: small_calls_bench [seed [scale [kinds]]]" << std::endl;
    return 2;
  }
  const auto rounds = [&](int n) { return n * scale < 1 ? 1 : static_cast<int>(n * scale); };

  bddpp_manager m;
  std::vector<bdd> vars;
  for (int i = 0; i < kVariables; ++i)
    vars.push_back(m.New_var_last("v" + std::to_string(i)));
  std::mt19937 random(seed);
  std::vector<bdd> on;
  std::vector<bdd> off;
  std::vector<bdd> outside;  // the complements of the off-sets
  for (int i = 0; i < kFunctions; ++i) {
    on.push_back(random_cover(m, vars, kVariables, kCubes, 5, random));
    off.push_back(
        m.Bdd_and(m.Bdd_not(on.back()), random_cover(m, vars, kVariables, kCubes, 3, random)));
    outside.push_back(m.Bdd_not(off.back()));
  }

  // Each answer counts in the checksum of the first round only. A test of
  // every function with the same and the next function's second operand.
  const auto pairs = [&](const std::vector<bdd>& second,
                         int (bddpp_manager::*test)(const bdd&, const bdd&)) {
    return [&second, test, &on, &m](checksum& sum, bool first) {
      for (int i = 0; i < kFunctions; ++i) {
        const bdd& f = on[static_cast<size_t>(i)];
        for (const int j : {i, (i + 1) % kFunctions}) {
          const int answer = (m.*test)(f, second[static_cast<size_t>(j)]);
          if (first) sum.add(static_cast<std::uint64_t>(answer));
        }
      }
    };
  };
  run(kinds, "exclude", rounds(5000), 2 * kFunctions, pairs(off, &bddpp_manager::Bdds_exclude));
  run(kinds, "imply", rounds(5000), 2 * kFunctions, pairs(outside, &bddpp_manager::Bdd_imply));
  run(kinds, "simplify3", rounds(30), kFunctions, [&](checksum& sum, bool first) {
    for (int i = 0; i < kFunctions; ++i) {
      const bdd wide = m.Bdd_simplify3(on[static_cast<size_t>(i)], off[static_cast<size_t>(i)], 0);
      if (first) add_truth_table(sum, m, wide);
    }
  });
  run(kinds, "cover2", rounds(20), kFunctions, [&](checksum& sum, bool first) {
    std::vector<bdd> products;
    for (const bdd& f : on) {
      const int n = m.Bdd_sop(f, products, 2);
      if (!first) continue;
      sum.add(static_cast<std::uint64_t>(n));
      for (int p = 0; p < n; ++p)
        add_truth_table(sum, m, products[static_cast<size_t>(p)]);
    }
  });
  run(kinds, "print2", rounds(20), kFunctions, [&](checksum& sum, bool first) {
    for (const bdd& f : on) {
      const std::string text = m.Print_sop_to_String(" + ", ".", "!", "", f, 2);
      if (first) sum.add(text);
    }
  });
  run_deep(kinds, scale);
  return 0;
}
