// The semantic values a generated reader builds during one read.
#ifndef MOX_UTILITIES_PARSE_ARENA_H
#define MOX_UTILITIES_PARSE_ARENA_H

#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

// A grammar action makes each value in the reader's arena and hands the plain
// pointer up the parser's stack; a rule that consumes a value reads it (or
// moves from it) and never deletes it. The arena frees every value at clear()
// or with itself, whether the read succeeded, failed or was aborted, so no
// value depends on a hand-written delete.
//
// Values of one type are stored together, many to an allocation, and never
// move while the arena holds them.
class parse_arena {
 public:
  template <class T, class... Args>
  T* make(Args&&... args) {
    return &values_of<T>().emplace_back(std::forward<Args>(args)...);
  }
  void clear() { stores.clear(); }

 private:
  struct store_base {
    virtual ~store_base() = default;
  };
  template <class T>
  struct store final : store_base {
    std::deque<T> values;
  };

  // One number per type of value, the same in every arena.
  static std::size_t next_type_number() {
    static std::atomic<std::size_t> count{0};
    return count++;
  }
  template <class T>
  static std::size_t type_number() {
    static const std::size_t number = next_type_number();
    return number;
  }

  template <class T>
  std::deque<T>& values_of() {
    const std::size_t n = type_number<T>();
    if (stores.size() <= n) stores.resize(n + 1);
    if (!stores[n]) stores[n] = std::make_unique<store<T>>();
    return static_cast<store<T>&>(*stores[n]).values;
  }

  std::vector<std::unique_ptr<store_base>> stores;
};

#endif
