// Shared pieces of the equation and forest tests: capture of the error and
// output streams, and a forest over a manager with named variables.
#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "tests/support/stream_capture.h"

using mox_test::stream_capture;

// A forest over its own manager. Handles taken in a test body are destroyed
// before the fixture, hence before the manager.
class forest_test : public ::testing::Test {
 protected:
  forest_test() : wood(std::make_unique<Bddexpressionwood>()), m(wood->my_bdd_manager()) {}

  bdd var(const std::string& name) { return wood->New_var_last(name); }
  bdd AND(const bdd& f, const bdd& g) { return m->Bdd_and(f, g); }
  bdd OR(const bdd& f, const bdd& g) { return m->Bdd_or(f, g); }
  bdd NOT(const bdd& f) { return m->Bdd_not(f); }
  // A new equation name = function, registered in the forest.
  Bddexpression* equation(const std::string& name, const bdd& v, const bdd& f) {
    return new Bddexpression(name, wood.get(), v, f, 0, 0);
  }

  std::unique_ptr<Bddexpressionwood> wood;
  bddpp_manager* m;
};

// The capacity of a forest's arrays, read from its statistics block.
inline long capacity_of(const Bddexpressionwood& w) {
  std::ostringstream os;
  w.stat(os);
  const std::string key = "  - arrays's length  : ";
  const std::string text = os.str();
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return -1;
  return std::stol(text.substr(at + key.size()));
}

// The address of an object as a stream writes a pointer.
inline std::string address_of(const void* p) {
  std::ostringstream os;
  os << p;
  return os.str();
}

inline std::string listing_of(const Bddexpressionwood& w) {
  std::ostringstream os;
  os << w;
  return os.str();
}

// The readers set of variable i as the forest's listing writes it.
inline std::string readers_of(const Bddexpressionwood& w, long i) {
  const std::string text = listing_of(w);
  const std::string head = "\n" + std::to_string(i) + ": ";
  const std::size_t at = text.find(head, text.find("Equations list:"));
  if (at == std::string::npos) return "no line";
  const std::string line = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
  const std::string key = "  to vars ";
  return line.substr(line.rfind(key) + key.size());
}
