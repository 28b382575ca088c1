// The depth-first walk the forest's dating, closures and listing share: private
// to the forest's sources.
#pragma once

#include <set>
#include <vector>

// Walks on an explicit stack in exactly the order a recursive walk would take
// (the dates on a cycle depend on it), so that long chains and cycles of many
// thousands of equations cannot exhaust the call stack. Every index of first
// is reached in turn with value, and everything below it before the next one:
// visit(i, v) handles index i reached with v and answers the indexes below it
// (null for none), each of which is reached with step(v). first may be null.
template <class Visit, class Step>
void forest_walk(const std::set<long>* first, long value, Visit visit, Step step) {
  struct pending {
    std::set<long>::const_iterator next;
    std::set<long>::const_iterator end;
    long value;
  };
  std::vector<pending> stack;
  if (first != nullptr) stack.push_back({first->begin(), first->end(), value});
  while (!stack.empty()) {
    pending& top = stack.back();
    if (top.next == top.end) {
      stack.pop_back();
      continue;
    }
    const long i = *top.next++;
    const long reached = top.value;
    if (const std::set<long>* below = visit(i, reached))
      stack.push_back({below->begin(), below->end(), step(reached)});
  }
}
