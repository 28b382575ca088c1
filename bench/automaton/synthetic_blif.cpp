// Writes a random synchronous automaton in BLIF on the standard output, for
// sizes the standard circuits do not reach: gates of two inputs with a
// random function among AND, OR, NAND, NOR, XOR and AND-NOT, reading the
// inputs, the latch outputs and earlier gates (so the gates form no cycle),
// latches fed by the last gates and outputs read from them.
//
//   synthetic_blif [-gates N] [-latches N] [-inputs N] [-outputs N] [-seed S]
//
// The defaults (20,000 gates, 1,600 latches, 32 inputs, 100 outputs, seed 1)
// give the automaton the simulator's tick rate is measured on.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <random>
#include <string>

namespace {

struct sizes {
  long gates = 20000;
  long latches = 1600;
  long inputs = 32;
  long outputs = 100;
  std::uint32_t seed = 1;
};

[[noreturn]] void usage() {
  std::cerr << "usage: synthetic_blif [-gates N] [-latches N] [-inputs N] [-outputs N] [-seed S]"
            << std::endl;
  std::exit(2);
}

sizes read_sizes(int argc, char** argv) {
  sizes s;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (i + 1 >= argc) usage();
    const long number = std::strtol(argv[++i], nullptr, 10);
    if (word == "-gates")
      s.gates = number;
    else if (word == "-latches")
      s.latches = number;
    else if (word == "-inputs")
      s.inputs = number;
    else if (word == "-outputs")
      s.outputs = number;
    else if (word == "-seed")
      s.seed = static_cast<std::uint32_t>(number);
    else
      usage();
  }
  if (s.gates < 1 || s.latches < 0 || s.inputs < 0 || s.outputs < 0 || s.inputs + s.latches < 1)
    usage();
  return s;
}

// The covers of the gate functions, rows separated by newlines.
constexpr const char* kFunctions[] = {
    "11 1\n",        // AND
    "1- 1\n-1 1\n",  // OR
    "0- 1\n-0 1\n",  // NAND
    "00 1\n",        // NOR
    "10 1\n01 1\n",  // XOR
    "10 1\n",        // AND-NOT
};

void write_names(const char* prefix, long count) {
  for (long i = 0; i < count; ++i)
    std::cout << ' ' << prefix << i;
}

}  // namespace

int main(int argc, char** argv) {
  const sizes s = read_sizes(argc, argv);
  std::mt19937 random(s.seed);
  auto pick = [&random](long count) {
    return static_cast<long>(std::uniform_int_distribution<long>(0, count - 1)(random));
  };
  // Signal k: inputs first, then latch outputs, then gates.
  const long sources = s.inputs + s.latches;
  auto signal = [&s](long k) {
    if (k < s.inputs) return "i" + std::to_string(k);
    if (k < s.inputs + s.latches) return "q" + std::to_string(k - s.inputs);
    return "g" + std::to_string(k - s.inputs - s.latches);
  };

  std::cout << ".model synthetic\n.inputs";
  write_names("i", s.inputs);
  std::cout << "\n.outputs";
  write_names("o", s.outputs);
  std::cout << '\n';
  for (long g = 0; g < s.gates; ++g) {
    const long readable = sources + g;
    std::cout << ".names " << signal(pick(readable)) << ' ' << signal(pick(readable)) << " g" << g
              << '\n'
              << kFunctions[pick(std::size(kFunctions))];
  }
  const auto last_gate = [&s](long k) { return "g" + std::to_string(s.gates - 1 - k % s.gates); };
  for (long l = 0; l < s.latches; ++l)
    std::cout << ".names " << last_gate(l) << " d" << l << "\n1 1\n";
  for (long o = 0; o < s.outputs; ++o)
    std::cout << ".names " << last_gate(s.latches + o) << " o" << o << "\n1 1\n";
  for (long l = 0; l < s.latches; ++l)
    std::cout << ".latch d" << l << " q" << l << " 0\n";
  std::cout << ".end\n";
  return 0;
}
