/*
 * Exercises the container helpers for lists and sets: search, then reading, erasing and replacing
 * by 1-based position, copying into heap arrays, set difference, intersection and union, and
 * printing to a stream. Each is tried on int, long, String, nested containers and a type that
 * offers only inequality, so none of them may rely on other operators. Printing goes through a
 * buffer that counts flushes, which pins how often each printer flushes as well as the text it
 * writes.
 */
#include "utilities/list_helpers.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <set>
#include <sstream>

namespace {

// A stream buffer that counts the flushes of its stream.
class CountingBuffer : public std::stringbuf {
 public:
  // Incremented by sync, which a stream flush reaches through pubsync; it starts at zero for each
  // new buffer.
  int flushes = 0;

 protected:
  int sync() override {
    ++flushes;
    return std::stringbuf::sync();
  }
};

// An element type with only the operations the helpers need, whose
// inequality is the only comparison it offers.
struct Tagged {
  int key = 0;
  // Ignored by inequality, so elements sharing a key compare equal.
  int identity = 0;
  bool operator!=(const Tagged& other) const { return key != other.key; }
};

TEST(ListHelpers, Search) {
  const std::list<int> empty;
  const std::list<int> l{5, 7, 5};
  struct Case {
    int value;
    int where;
  };
  for (const Case& c : {Case{5, 1}, Case{7, 2}, Case{9, 0}}) {
    // Positions count from 1, with 0 meaning absent, and the first match wins, so the 5 found at
    // both ends gives 1.
    EXPECT_EQ(item_where(l, c.value), c.where) << c.value;
    EXPECT_EQ(item_in(l, c.value), c.where != 0) << c.value;
  }
  EXPECT_EQ(item_where(empty, 5), 0);
  EXPECT_FALSE(item_in(empty, 5));

  const std::list<String> names{"a", "b"};
  EXPECT_EQ(item_where(names, "b"), 2);
  EXPECT_TRUE(item_in(names, "a"));
  EXPECT_FALSE(item_in(names, "c"));

  const std::list<std::list<int>> nested{{1, 2}, {3}};
  EXPECT_EQ(item_where(nested, std::list<int>{3}), 2);
  EXPECT_EQ(item_where(nested, std::list<int>{1}), 0);

  const std::list<Tagged> tagged{{1, 10}, {2, 20}, {2, 30}};
  // Two elements share key 2, and the first of them, at position 2, is reported.
  EXPECT_EQ(item_where(tagged, Tagged{2, 0}), 2);

  const std::set<int> set{2, 4};
  // On a set, the membership test yields 1 or 0 rather than a bool.
  EXPECT_EQ(item_in(set, 4), 1);
  EXPECT_EQ(item_in(set, 3), 0);
  EXPECT_EQ(item_in(std::set<int>{}, 3), 0);
  EXPECT_EQ(item_in(std::set<String>{"x"}, "x"), 1);
}

TEST(ListHelpers, PositionalAccess) {
  const std::list<int> l{10, 20, 30};
  struct Case {
    int position;
    int value;
  };
  for (const Case& c :
       {Case{1, 10}, Case{2, 20}, Case{3, 30}, Case{0, 0}, Case{-1, 0}, Case{4, 0}}) {
    // Positions outside 1 to size, including 0 and negatives, give a default-constructed element:
    // 0 here, and an empty String or an empty set below.
    EXPECT_EQ(read_number(l, c.position), c.value) << c.position;
  }
  EXPECT_EQ(read_number(std::list<String>{"a"}, 2), "");
  EXPECT_EQ(read_number(std::list<String>{"a"}, 1), "a");
  EXPECT_EQ(read_number(std::list<std::set<int>>{{1}}, 5), std::set<int>{});
}

TEST(ListHelpers, Erase) {
  struct Case {
    int position;
    std::list<int> result;
  };
  const Case cases[] = {
      {0, {10, 20, 30}}, {4, {10, 20, 30}}, {-2, {10, 20, 30}},
      {1, {20, 30}},     {2, {10, 30}},     {3, {10, 20}},
  };
  for (const Case& c : cases) {
    std::list<int> l{10, 20, 30};
    // Out-of-range positions leave the list as it was, and erasing from an empty list leaves it
    // empty.
    sup_number(l, c.position);
    EXPECT_EQ(l, c.result) << c.position;
  }
  std::list<int> empty;
  sup_number(empty, 1);
  EXPECT_TRUE(empty.empty());
}

TEST(ListHelpers, ReplaceInPlace) {
  std::list<Tagged> l{{10, 1}, {20, 2}, {30, 3}};
  // Remembered so that the check below can tell assignment into the existing node from the
  // insertion of a new one.
  const Tagged* second = &*std::next(l.begin());
  replace_number(l, 2, Tagged{99, 9});
  EXPECT_EQ(&*std::next(l.begin()), second);  // the element keeps its identity
  EXPECT_EQ(second->key, 99);
  EXPECT_EQ(l.front().key, 10);
  EXPECT_EQ(l.back().key, 30);

  std::list<int> numbers{10, 20, 30};
  for (const int position : {0, 4, -1}) {
    replace_number(numbers, position, 99);
    EXPECT_EQ(numbers, (std::list<int>{10, 20, 30})) << position;
  }
  std::list<String> names{"a", "b"};
  replace_number(names, 1, "z");
  EXPECT_EQ(names, (std::list<String>{"z", "b"}));
}

TEST(ListHelpers, Arrays) {
  std::list<String> names{"b", "a"};
  // The result is freed with delete[], which is what unique_ptr of an array type does here and
  // what the explicit delete[] below mirrors.
  const std::unique_ptr<String[]> from_list(array_convert(names));
  ASSERT_NE(from_list, nullptr);
  EXPECT_EQ(from_list[0], "b");
  EXPECT_EQ(from_list[1], "a");

  const std::set<String> name_set{"b", "a"};
  const std::unique_ptr<String[]> from_set(array_convert(name_set));
  ASSERT_NE(from_set, nullptr);
  // A set fills the array in its sorted order, so b and a come out as a, b.
  EXPECT_EQ(from_set[0], "a");
  EXPECT_EQ(from_set[1], "b");

  std::list<int> empty;
  // A non-constant empty container gives a null pointer instead of an array.
  EXPECT_EQ(array_convert(empty), nullptr);
  EXPECT_EQ(array_convert(std::set<int>{}), nullptr);

  // A constant list always gives an array, of length zero when empty.
  const std::list<String> const_empty;
  String* zero_length = array_convert(const_empty);
  EXPECT_NE(zero_length, nullptr);
  delete[] zero_length;
  const std::list<int> const_numbers{4, 5};
  const std::unique_ptr<int[]> numbers(array_convert(const_numbers));
  EXPECT_EQ(numbers[0], 4);
  EXPECT_EQ(numbers[1], 5);

  std::list<std::list<int>> nested{{1}, {2, 3}};
  const std::unique_ptr<std::list<int>[]> lists(array_convert(nested));
  EXPECT_EQ(lists[1], (std::list<int>{2, 3}));
}

TEST(SetHelpers, Algebra) {
  const std::set<int> a{1, 2, 3};
  const std::set<int> b{2, 5};
  // priv keeps the elements of the first set that are absent from the second: {1,2,3} less {2,5}
  // is {1,3}.
  EXPECT_EQ(priv(a, b), (std::set<int>{1, 3}));
  EXPECT_EQ(set_inter(a, b), (std::set<int>{2}));
  EXPECT_EQ(set_union(std::set<int>{1, 2}, b), (std::set<int>{1, 2, 5}));
  EXPECT_EQ(priv(std::set<int>{}, b), std::set<int>{});
  EXPECT_EQ(set_inter(std::set<int>{}, b), std::set<int>{});
  EXPECT_EQ(set_union(std::set<int>{}, b), b);
  EXPECT_EQ(priv(a, std::set<int>{}), a);

  const std::set<long> la{1, 2, 3};
  const std::set<long> lb{3, 4};
  EXPECT_EQ(priv(la, lb), (std::set<long>{1, 2}));
  EXPECT_EQ(set_inter(la, lb), (std::set<long>{3}));
  EXPECT_EQ(set_union(la, lb), (std::set<long>{1, 2, 3, 4}));
  EXPECT_EQ(priv(std::set<String>{"x", "y"}, std::set<String>{"y"}), std::set<String>{"x"});
}

TEST(TextForm, Lists) {
  struct Case {
    std::list<int> list;
    const char* text;
    int flushes;
  };
  // Each list print flushes once per element plus once more, so three elements give 4 flushes and
  // the empty list gives 1.
  const Case cases[] = {{{1, 2, 3}, "(1, 2, 3)", 4}, {{}, "()", 1}, {{-7}, "(-7)", 2}};
  for (const Case& c : cases) {
    CountingBuffer buffer;
    std::ostream os(&buffer);
    os << c.list;
    EXPECT_EQ(buffer.str(), c.text);
    EXPECT_EQ(buffer.flushes, c.flushes) << c.text;
  }
  std::ostringstream os;
  os << std::list<String>{"a", "b"} << "|" << std::list<std::list<int>>{{1, 2}, {3}} << "|"
     << std::list<std::set<int>>{{1, 2}, {3}} << "|" << std::list<long>{-1L, 4L};
  // A list separates its elements with a comma and a space inside parentheses, a set with a bare
  // comma inside braces, and nested elements keep their own form.
  EXPECT_EQ(os.str(), "(a, b)|((1, 2), (3))|({1,2}, {3})|(-1, 4)");
}

TEST(TextForm, Sets) {
  struct Case {
    std::set<int> set;
    const char* text;
  };
  for (const Case& c : {Case{{3, 1, 2}, "{1,2,3}"}, Case{{}, "{}"}, Case{{-4}, "{-4}"}}) {
    CountingBuffer buffer;
    std::ostream os(&buffer);
    os << c.set;
    EXPECT_EQ(buffer.str(), c.text);
    // None of these set prints flushes.
    EXPECT_EQ(buffer.flushes, 0) << c.text;
  }
  std::ostringstream os;
  os << std::set<String>{"b", "a"} << std::set<long>{20L, 10L};
  EXPECT_EQ(os.str(), "{a,b}{10,20}");
}

}  // namespace
