// The n-queens function of nqueens_bench.cpp built, in the same order, with
// BuDDy: the reference the engine's time and memory are compared with.
// Prints the same line as nqueens_bench, for BuDDy.
//
//   nqueens_buddy [N]     (default 10)
#include <bdd.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

namespace {

bdd queens(int n) {
  const auto at = [n](int i, int j) { return bdd_ithvar(i * n + j); };
  bdd board = bddtrue;
  for (int i = 0; i < n; ++i) {
    bdd row = bddfalse;
    for (int j = 0; j < n; ++j)
      row = row | at(i, j);
    board = board & row;
  }
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      bdd others = bddtrue;
      for (int k = 0; k < n; ++k) {
        if (k != j) others = others & bdd_not(at(i, k));
        if (k != i) others = others & bdd_not(at(k, j));
        const int d = k - i;
        if (d != 0 && j + d >= 0 && j + d < n) others = others & bdd_not(at(k, j + d));
        if (d != 0 && j - d >= 0 && j - d < n) others = others & bdd_not(at(k, j - d));
      }
      board = board & (bdd_not(at(i, j)) | others);
    }
  }
  return board;
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 10;
  if (n < 1 || n > 14) {
    std::cerr << "usage: nqueens_buddy [N from 1 to 14]" << std::endl;
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  bdd_init(1000000, 100000);
  bdd_setvarnum(n * n);
  bdd_gbc_hook(nullptr);
  const bdd board = queens(n);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::cout << "BuDDy: N=" << n << " time " << seconds.count() << " s, result size "
            << bdd_nodecount(board) << ", solutions " << bdd_satcount(board) << ", peak memory "
            << usage.ru_maxrss / 1024 << " MiB" << std::endl;
  return 0;
}
