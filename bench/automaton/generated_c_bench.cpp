// Writes a BLIF automaton back as BLIF and reads it again, then writes it
// as C, compiles that with gcc -O1 (-O2 takes three times as long to
// compile a module of that size, for slower code) and runs it: reports the time of each
// step and the ticks per second of the generated code beside the
// automaton's own, over the same pseudo-random inputs, with a checksum of
// every register and output on every tick to show that both agree.
//
//   generated_c_bench [FILE] [-n TICKS]      (FILE defaults to s38417)
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "automaton/blif_load.h"
#include "equations/Bddexpressionwood.h"
#include "tests/support/programs.h"

namespace {

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The inputs of both runs: bit 16 of a linear congruential sequence, one
// draw per input per tick.
const char* const kDraw = "x = x * 1103515245u + 12345u; ";
// Unsigned arithmetic wraps modulo 2^32, and the result is bit 16. Starting from x = 1, x becomes
// 1103527590, and 1103527590 >> 16 = 16838, which is even, so the first draw is 0. This must stay
// in step with kDraw, or the two checksums stop being comparable.
std::uint32_t draw(std::uint32_t& x) {
  x = x * 1103515245u + 12345u;
  return (x >> 16) & 1u;
}

// The checksum of both runs, over the registers then the outputs of each
// tick.
std::uint32_t mix(std::uint32_t sum, int value) {
  // Every nonzero value counts as 1, so a value of 2 mixes in the same way as 1. This matches the
  // expression the driver writes at its checksum loops.
  return sum * 31u + static_cast<std::uint32_t>(value != 0);
}

// Exits with status 1 on failure. The automaton is sorted before it is returned.
std::unique_ptr<b_automaton> load(const std::string& path) {
  std::ofstream trace("/dev/null");
  std::unique_ptr<b_automaton> a;
  if (blif_load(path, trace, a) != 0 || a == nullptr) {
    std::cerr << "generated_c_bench: cannot read " << path << std::endl;
    std::exit(1);
  }
  a->sort();
  return a;
}

// Writes the driver program. It declares each register as extern int m_<name> and fills an address
// array closed by 0. The driver resets the module and then, on each tick, draws the inputs, calls
// m_automaton, and mixes the registers and then the outputs in the same order as the automaton's
// own loop.
std::string c_driver(const b_automaton& a, long ticks) {
  const int n = a.nb_state_vars(), ni = a.nb_inputs(), no = a.nb_outputs();
  std::ostringstream c;
  c << "#define _POSIX_C_SOURCE 199309L\n#include <stdio.h>\n#include <time.h>\n#include \"m.h\"\n";
  for (int i = 0; i < n; ++i)
    c << "extern int m_" << a.nom_state_var(i) << ";\n";
  c << "static int *const registers[] = {";
  for (int i = 0; i < n; ++i)
    c << "&m_" << a.nom_state_var(i) << ", ";
  // The +1 keeps both arrays non-empty when the automaton has no inputs or no outputs, because C
  // does not allow arrays of size zero.
  c << "0};\nstatic int in[" << ni + 1 << "], out[" << no + 1 << "];\n";
  c << "int main(void) {\n  unsigned x = 1u, sum = 0u;\n  long t;\n  int k;\n"
    << "  struct timespec start, stop;\n";
  std::string arguments;
  // Inputs are passed by value and outputs by address, in their index order. The same argument
  // list serves both the reset and every tick.
  for (int i = 0; i < ni; ++i)
    arguments += (i > 0 ? ", " : "") + std::string("in[") + std::to_string(i) + "]";
  for (int o = 0; o < no; ++o)
    arguments += (arguments.empty() ? "" : ", ") + std::string("&out[") + std::to_string(o) + "]";
  c << "  m_reset_automaton(" << arguments << ");\n";
  // The reset is made before the clock starts, so only the tick loop is timed.
  c << "  clock_gettime(CLOCK_MONOTONIC, &start);\n";
  c << "  for (t = 0; t < " << ticks << "; ++t) {\n";
  c << "    for (k = 0; k < " << ni << "; ++k) { " << kDraw << "in[k] = (x >> 16) & 1u; }\n";
  c << "    m_automaton(" << arguments << ");\n";
  c << "    for (k = 0; k < " << n << "; ++k) sum = sum * 31u + (*registers[k] != 0);\n";
  c << "    for (k = 0; k < " << no << "; ++k) sum = sum * 31u + (out[k] != 0);\n  }\n";
  c << "  clock_gettime(CLOCK_MONOTONIC, &stop);\n";
  // The program prints its seconds and checksum separated by a blank; these are read back at the
  // result stream below.
  c << "  printf(\"%.9f %u\\n\", (stop.tv_sec - start.tv_sec) + (stop.tv_nsec - start.tv_nsec) / "
       "1e9, sum);\n  return 0;\n}\n";
  return c.str();
}

}  // namespace

int main(int argc, char** argv) {
  std::string path = std::string(MOX_BENCH_DATA_DIR) + "/s38417.blif";
  long ticks = 10000;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    // A -n without an operand reaches the usage branch. Each word without a '-' replaces the path,
    // so the last such word wins.
    if (word == "-n" && i + 1 < argc)
      ticks = std::strtol(argv[++i], nullptr, 10);
    else if (word[0] != '-')
      path = word;
    else {
      std::cerr << "usage: generated_c_bench [FILE] [-n TICKS]" << std::endl;
      return 2;
    }
  }

  auto start = std::chrono::steady_clock::now();
  const auto a = load(path);
  std::cout << "file: " << path << " (" << a->nb_state_vars() << " latches, " << a->nb_inputs()
            << " inputs, " << a->nb_outputs() << " outputs, " << a->nb_equ_def()
            << " equations)\nload: " << seconds_since(start) << " s" << std::endl;

  // The process id in the directory name keeps concurrent runs from writing the same files.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("generated_c_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto file = [&](const std::string& name) { return (dir / name).string(); };

  start = std::chrono::steady_clock::now();
  {
    std::ofstream blif(file("again.blif"));
    a->BLIF_put(blif, 0, "again");
  }
  std::cout << "BLIF_put: " << seconds_since(start) << " s" << std::endl;
  start = std::chrono::steady_clock::now();
  // The automaton that is read back is dropped; only the time is kept, and load exits if the file
  // cannot be read.
  load(file("again.blif"));
  std::cout << "reading it back: " << seconds_since(start) << " s" << std::endl;

  // The automaton's own ticks.
  const int n = a->nb_state_vars(), ni = a->nb_inputs(), no = a->nb_outputs();
  std::vector<int> current(static_cast<size_t>(a->wood_associee()->Nb_bdd_vars()));
  std::vector<int> next(current.size());
  a->etat_init(current.data());
  std::uint32_t x = 1u, sum = 0u;
  std::string message;
  start = std::chrono::steady_clock::now();
  for (long t = 0; t < ticks; ++t) {
    for (int i = 0; i < ni; ++i)
      current[static_cast<size_t>(2 * n + i)] = static_cast<int>(draw(x));
    if (a->evaluation_etat_suivant(current.data(), 0, next.data(), message) != 1) {
      std::cerr << "generated_c_bench: tick " << t << " cannot be evaluated" << std::endl;
      return 1;
    }
    // The registers are mixed from slots 0 .. n-1 and the outputs from 2n + ni onward, in the
    // order the driver uses.
    for (int i = 0; i < n; ++i)
      sum = mix(sum, next[static_cast<size_t>(i)]);
    for (int o = 0; o < no; ++o)
      sum = mix(sum, next[static_cast<size_t>(2 * n + ni + o)]);
    current.swap(next);
  }
  const double own = seconds_since(start);
  std::cout << "automaton: " << ticks << " ticks in " << own << " s ("
            << static_cast<double>(ticks) / own << " ticks/s)" << std::endl;

  // The generated C.
  start = std::chrono::steady_clock::now();
  {
    std::ofstream source(file("m.c")), header(file("m.h")), driver(file("driver.c"));
    a->C_put(source, header, 0, "m");
    driver << c_driver(*a, ticks);
  }
  std::cout << "C_put: " << seconds_since(start) << " s" << std::endl;
  start = std::chrono::steady_clock::now();
  // -I makes the module's m.h header visible to driver.c, and the compiler's messages go to
  // gcc.log.
  if (mox_test::run_program({"gcc", "-std=c99", "-O1", "-w", "-I", dir.string(), "-o",
                             file("module"), file("m.c"), file("driver.c")},
                            file("gcc.log"), true) != 0) {
    std::cerr << "generated_c_bench: gcc failed, see " << file("gcc.log") << std::endl;
    return 1;
  }
  std::cout << "gcc -O1: " << seconds_since(start) << " s" << std::endl;
  if (mox_test::run_program({file("module")}, file("run.out")) != 0) {
    std::cerr << "generated_c_bench: the generated program failed" << std::endl;
    return 1;
  }
  std::ifstream result(file("run.out"));
  double generated = 0;
  std::uint32_t generated_sum = 0;
  result >> generated >> generated_sum;
  std::cout << "generated C: " << ticks << " ticks in " << generated << " s ("
            << static_cast<double>(ticks) / generated << " ticks/s)" << std::endl;
  std::cout << "checksums: automaton " << sum << ", generated C " << generated_sum
            << (sum == generated_sum ? " (agree)" : " (DIFFER)") << std::endl;
  // The directory is removed only on this path; an early return leaves it, together with gcc.log,
  // in place.
  std::filesystem::remove_all(dir);
  // The exit status is 1 when the checksums differ, even though all the timings were reported.
  return sum == generated_sum ? 0 : 1;
}
