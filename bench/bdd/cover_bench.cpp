// Cover type 1 and the split into essential and other prime implicants of
// one function of few variables, in managers of more and more variables: the
// cost should follow the function's support, not the manager's size. The
// function is the OR of 20 random cubes of 4 literals over the manager's
// first 12 variables. Each line gives the manager's size, the seconds taken
// and the products found; the prime implicants alone, which the split starts
// from, are timed apart.
//
//   cover_bench [seed [variables...]]     (default 1, and 12 2000 50000)
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "bdd/bddpp.h"
#include "bench/bdd/random_cover.h"

namespace {

constexpr int kSupport = 12;
constexpr int kCubes = 20;
constexpr int kLiterals = 4;

template <class Work>
double seconds_of(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count();
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned seed = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 1u;
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i)
    sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {kSupport, 2000, 50000};
  for (const int n : sizes) {
    if (n < kSupport) {
      std::cerr << "usage: cover_bench [seed [variables (at least " << kSupport << ")...]]"
                << std::endl;
      return 2;
    }
    bddpp_manager m;
    std::vector<bdd> vars;
    for (int i = 0; i < n; ++i)
      vars.push_back(m.New_var_last("v" + std::to_string(i)));
    std::mt19937 random(seed);
    const bdd f = random_cover(m, vars, kSupport, kCubes, kLiterals, random);
    std::vector<bdd> cover;
    const double sop_seconds = seconds_of([&] { m.Bdd_sop(f, cover, 1); });
    std::vector<bdd> primes;
    const double prime_seconds = seconds_of([&] { m.Bdd_prime_implicants(f, primes); });
    std::vector<bdd> essential;
    std::vector<bdd> others;
    const double split_seconds =
        seconds_of([&] { m.Bdd_essential_implicants(f, essential, others); });
    std::cout << n << " variables: type 1 " << sop_seconds << " s, " << cover.size()
              << " products; essential split " << split_seconds << " s, " << essential.size()
              << " essential, " << others.size() << " others; of which primes " << prime_seconds
              << " s" << std::endl;
  }
  return 0;
}
