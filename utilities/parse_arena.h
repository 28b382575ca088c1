// The semantic values a generated reader builds during one read.
#ifndef MOX_UTILITIES_PARSE_ARENA_H
#define MOX_UTILITIES_PARSE_ARENA_H

#include <memory>
#include <utility>
#include <vector>

// A grammar action makes each value in the reader's arena and hands the plain
// pointer up the parser's stack; a rule that consumes a value reads it (or
// moves from it) and never deletes it. The arena frees every value at clear()
// or with itself, whether the read succeeded, failed or was aborted, so no
// value depends on a hand-written delete.
class parse_arena {
 public:
  template <class T, class... Args>
  T* make(Args&&... args) {
    auto held = std::make_unique<holder<T>>(std::forward<Args>(args)...);
    T* value = &held->value;
    values.push_back(std::move(held));
    return value;
  }
  void clear() { values.clear(); }

 private:
  struct value_base {
    virtual ~value_base() = default;
  };
  template <class T>
  struct holder final : value_base {
    template <class... Args>
    explicit holder(Args&&... args) : value(std::forward<Args>(args)...) {}
    T value;
  };

  std::vector<std::unique_ptr<value_base>> values;
};

#endif
