// The n-queens function of nqueens_bench.cpp built, in the same order, with
// BuDDy: the reference the engine's time and memory are compared with.
// Prints the same line as nqueens_bench, for BuDDy, with the sizes its
// tables started with. By default they are sized as BuDDy's own n-queens
// example sizes them (N*N*256 nodes, 10,000 cache entries); "large" starts
// them at 1,000,000 nodes and 100,000 cache entries, which costs set-up
// time; "both" runs each set-up in a process of its own, one after the
// other.
//
//   nqueens_buddy [N [example|large|both]]     (default 10 example)
#include <bdd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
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

struct setup {
  int nodes;
  int cache;
};

// Builds the function with tables of that set-up and prints its line.
void run(int n, const setup& tables) {
  const auto start = std::chrono::steady_clock::now();
  bdd_init(tables.nodes, tables.cache);
  bdd_setvarnum(n * n);
  bdd_gbc_hook(nullptr);
  const bdd board = queens(n);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::cout << "BuDDy (" << tables.nodes << " nodes, " << tables.cache << " cache entries): N=" << n
            << " time " << seconds.count() << " s, result size " << bdd_nodecount(board)
            << ", solutions " << bdd_satcount(board) << ", peak memory " << usage.ru_maxrss / 1024
            << " MiB" << std::endl;
}

// Runs the set-up in a child process, so that its time and peak memory are
// its own.
bool run_apart(int n, const setup& tables) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    run(n, tables);
    std::exit(0);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 10;
  const char* mode = argc > 2 ? argv[2] : "example";
  const bool known_mode = std::strcmp(mode, "example") == 0 || std::strcmp(mode, "large") == 0 ||
                          std::strcmp(mode, "both") == 0;
  if (n < 1 || n > 14 || argc > 3 || !known_mode) {
    std::cerr << "usage: nqueens_buddy [N from 1 to 14 [example|large|both]]" << std::endl;
    return 2;
  }
  const setup example{n * n * 256, 10000};
  const setup large{1000000, 100000};
  if (std::strcmp(mode, "example") == 0) {
    run(n, example);
  } else if (std::strcmp(mode, "large") == 0) {
    run(n, large);
  } else if (!run_apart(n, example) || !run_apart(n, large)) {
    return 1;
  }
  return 0;
}
