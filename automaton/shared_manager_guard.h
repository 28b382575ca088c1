// Working copies of an automaton's forest that share its manager: while the
// guard lives, the forest's shared-manager flag is 1, so every copy taken
// from it uses the same manager and never deletes it; the saved flag comes
// back when the guard goes, on every path.
#ifndef MOX_AUTOMATON_SHARED_MANAGER_GUARD_H
#define MOX_AUTOMATON_SHARED_MANAGER_GUARD_H

#include <memory>

#include "equations/Bddexpressionwood.h"

class shared_manager_guard {
 public:
  explicit shared_manager_guard(Bddexpressionwood& forest)
      : forest_(forest), saved_(forest.shared_manager) {
    forest_.shared_manager = 1;
  }
  ~shared_manager_guard() { forest_.shared_manager = saved_; }
  shared_manager_guard(const shared_manager_guard&) = delete;
  shared_manager_guard& operator=(const shared_manager_guard&) = delete;

  // A copy of the guarded forest over the same manager.
  std::unique_ptr<Bddexpressionwood> copy() const {
    return std::make_unique<Bddexpressionwood>(&forest_);
  }

 private:
  Bddexpressionwood& forest_;
  const int saved_;
};

#endif
