// The manager: variables and their order, names, lookups, handles, garbage
// collection and the statistics text.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bdd/bddpp.h"
#include "bdd/detail/bdd_node_map.h"
#include "tests/support/stream_capture.h"

namespace {

// Lists the names by order index, not by id.
std::vector<std::string> order_of(const bddpp_manager& m) {
  std::vector<std::string> names;
  for (long i = 0; i < m.var_count; ++i)
    names.push_back(m.Name_var_by_index(i));
  return names;
}

// Formats a pointer the way the stream prints it, matching the addresses in the stats and handle
// text.
std::string address_of(const void* p) {
  std::ostringstream os;
  os << p;
  return os.str();
}

std::string stats_of(const bddpp_manager& m) {
  std::ostringstream os;
  m.Bdd_stats(os);
  return os.str();
}

// The fixed start of Bdd_stats: the manager's address, the version, the constant count and the
// terminal's line.
std::string stats_head(const bddpp_manager& m) {
  return "BDD MANAGER statistics:\nmemory adress: " + address_of(&m) +
         " Version: 4.0b\nbdd constant number: 1\n-: 1 --> -1 *2E32 + 4294967295\n";
}

const char* const kHyphens = "----------------------------------------------\n";
const char* const kMapHeader =
    "Map:\nglobal id: var_index then_node else_node else_link_type (refs number)\n";

// A new manager has no variables, room for 16 and only the terminal with id 1; Bdd_total_size is
// 2, the next id to hand out, as later tests bear out (4 after two variables, 7 after five nodes).
TEST(Manager, NewManager) {
  bddpp_manager m;
  EXPECT_EQ(m.var_count, 0);
  EXPECT_EQ(m.var_capacity, 16);
  EXPECT_EQ(m.Bdd_total_size(), 2);
  EXPECT_EQ(m.Bdd_node_one()->global_id, 1);
  EXPECT_EQ(m.Bdd_node_one()->var_id, -1);
  EXPECT_EQ(m.Bdd_node_one()->ref_count, 1);
  EXPECT_EQ(m.Bdd_version(), "4.0b");
  EXPECT_EQ(Bdd_version(), "4.0b");
  EXPECT_EQ(stats_of(m), stats_head(m) + "bdd variables number: 0\n\n" + kMapHeader +
                             "Map Nodes number: 0 --> useless: 0\nGlobal references number :0\n" +
                             kHyphens);
}

// Each variable line gives index, name and node signature; each map line gives global id,
// signature and reference count, here 1 each because the returned handles were dropped.
TEST(Manager, StatsOfTwoVariables) {
  bddpp_manager m;
  m.New_var_last("a");
  m.New_var_last("b");
  EXPECT_EQ(stats_of(m), stats_head(m) +
                             "bdd variables number: 2\n"
                             "Index: name --> signature\n"
                             "0: a --> 0 *2E32 + 2097154\n"
                             "1: b --> 512 *2E32 + 2097154\n\n" +
                             kMapHeader +
                             "2: 0 *2E32 + 2097154 (1)\n"
                             "3: 512 *2E32 + 2097154 (1)\n"
                             "Map Nodes number: 2 --> useless: 0\n"
                             "Global references number :2\n" +
                             kHyphens);
}

// Once the handles are gone, node 4 keeps 2 references and y's node 3; the map lines come in
// signature order, 2, 4, 3, and the global total is 1 + 2 + 3 = 6.
TEST(Manager, StatsShowTheCountsAnApplyLeaves) {
  bddpp_manager m;
  {
    const bdd x = m.New_var_last("x");
    const bdd y = m.New_var_last("y");
    const bdd f = m.Bdd_and(x, y);
    EXPECT_EQ(f.node()->global_id, 4);
    EXPECT_EQ(f.node()->ref_count, 3);  // created, returned by the apply, held
  }
  const std::string stats = stats_of(m);
  const std::string map = stats.substr(stats.find(kMapHeader));
  EXPECT_EQ(map, std::string(kMapHeader) +
                     "2: 0 *2E32 + 2097154 (1)\n"
                     "4: 0 *2E32 + 6291458 (2)\n"
                     "3: 512 *2E32 + 2097154 (3)\n"
                     "Map Nodes number: 3 --> useless: 0\n"
                     "Global references number :6\n" +
                     kHyphens);
}

// The 17th variable overflows the capacity of 16, which doubles to 32; the name and node tables
// grow to the capacity and keep the first entries.
TEST(Manager, TablesGrowByDoubling) {
  bddpp_manager m;
  std::vector<bdd_node*> nodes;
  for (int i = 0; i < 17; ++i)
    nodes.push_back(m.New_node_var_last("v" + std::to_string(i)));
  EXPECT_EQ(m.var_count, 17);
  EXPECT_EQ(m.var_capacity, 32);
  EXPECT_EQ(m.var_names.size(), 32u);
  EXPECT_EQ(m.assoc_nodes.size(), 32u);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(m.Name_var_by_index(i), "v" + std::to_string(i));
    EXPECT_EQ(m.Bdd_var_by_index(i).node(), nodes[static_cast<size_t>(i)]);
    EXPECT_EQ(m.assoc_nodes[static_cast<size_t>(i)], nodes[static_cast<size_t>(i)]);
  }
}

// Declaring a known name, last or before an index, returns that variable and adds no node, so two
// variables leave the total at 4.
TEST(Manager, RedeclaringANameReturnsTheFirstVariable) {
  bddpp_manager m;
  const bdd a = m.New_var_last("a");
  m.New_var_last("b");
  EXPECT_EQ(m.New_var_last("a"), a);
  EXPECT_EQ(m.New_var_before(1L, "a"), a);
  EXPECT_EQ(m.var_count, 2);
  EXPECT_EQ(m.Bdd_total_size(), 4);
  EXPECT_EQ(order_of(m), (std::vector<std::string>{"a", "b"}));
}

// Inserting d before index 1 shifts b and c up by one, while ids stay in declaration order: d gets
// id 3.
TEST(Manager, InsertingBeforeAnIndex) {
  bddpp_manager m;
  m.New_var_last("a");
  m.New_var_last("b");
  m.New_var_last("c");
  m.New_var_before(1L, "d");
  EXPECT_EQ(order_of(m), (std::vector<std::string>{"a", "d", "b", "c"}));
  EXPECT_EQ(m.Id_var_by_name("a"), 0);
  EXPECT_EQ(m.Id_var_by_name("b"), 1);
  EXPECT_EQ(m.Id_var_by_name("c"), 2);
  EXPECT_EQ(m.Id_var_by_name("d"), 3);
  // The order is a, d, b, c, so index 3 holds c; e goes before it and c moves to index 4.
  m.New_var_before(3L, "e");
  EXPECT_EQ(order_of(m), (std::vector<std::string>{"a", "d", "b", "e", "c"}));
  EXPECT_EQ(m.Id_var_by_name("e"), 4);
  EXPECT_EQ(m.Index_var_by_name("c"), 4);
  EXPECT_EQ(m.Index_var_by_name("b"), 2);
  EXPECT_EQ(m.Bdd_var_by_name("b").node()->var_index(), 2);
  // Nodes keep their meaning: a function of b and c still reads them.
  const bdd f = m.Bdd_and(m.Bdd_var_by_name("b"), m.Bdd_var_by_name("c"));
  // The dependence set holds the current order indexes of b and c, 2 and 4, after both shifts.
  EXPECT_EQ(m.set_of_index_depend_on(f), (std::set<long>{2, 4}));
}

// After index 1 puts c at index 2; after -1 puts top first; after a handle inserts after that
// variable's index.
TEST(Manager, InsertingAfterAnIndex) {
  bddpp_manager m;
  const bdd a = m.New_var_last("a");
  const bdd b = m.New_var_last("b");
  m.New_var_after(1L, "c");
  m.New_node_var_after(-1, "top");
  m.New_var_after(a, "after_a");
  EXPECT_EQ(order_of(m), (std::vector<std::string>{"top", "a", "after_a", "b", "c"}));
  // After the constant one, whose index reads as -1, the new variable goes first.
  m.New_var_after(m.Bdd_one(), "first");
  EXPECT_EQ(m.Name_var_by_index(0), "first");

  mox_test::stream_capture err;
  // An index past var_count for after, var_count itself for before, or -3 for after are each
  // refused with nullptr and one message.
  EXPECT_EQ(m.New_node_var_after(m.var_count + 2, "x"), nullptr);
  EXPECT_EQ(m.New_node_var_before(m.var_count, "x"), nullptr);
  EXPECT_EQ(m.New_node_var_after(-3, "x"), nullptr);
  EXPECT_EQ(err.take(),
            "Error in new_node_var_after(): abnormal id ...\n"
            "Error in new_node_var_before(): abnormal index ...\n"
            "Error in new_node_var_before(): abnormal index ...\n");
  // Before the constant zero is refused too: the handle keeps the manager but has no node, and x
  // stays undeclared.
  const bdd none = m.New_var_before(m.Bdd_zero(), "x");
  EXPECT_EQ(err.take(), "Error in new_node_var_before(): abnormal index ...\n");
  EXPECT_EQ(none.node(), nullptr);
  EXPECT_EQ(none.manager_ref(), &m);
  EXPECT_EQ(m.Id_var_by_name("x"), -1);
}

// One and zero share the terminal node and differ only by link type, 1 against -1.
TEST(Manager, ConstantsAndCofactors) {
  bddpp_manager m;
  const bdd x = m.New_var_last("x");
  EXPECT_EQ(m.Bdd_one(), bdd(&m, 1, m.Bdd_node_one()));
  EXPECT_EQ(m.Bdd_zero(), bdd(&m, -1, m.Bdd_node_one()));
  for (const bdd& constant : {m.Bdd_one(), m.Bdd_zero()}) {
    // A constant's cofactors are both one, whichever link type the handle has.
    EXPECT_EQ(m.Bdd_then(constant), m.Bdd_one());
    EXPECT_EQ(m.Bdd_else(constant), m.Bdd_one());
  }
  EXPECT_EQ(m.Bdd_then(x), m.Bdd_one());
  EXPECT_EQ(m.Bdd_else(x), m.Bdd_zero());
  // Negating x swaps its cofactors: then gives zero and else gives one.
  EXPECT_EQ(m.Bdd_then(m.Bdd_not(x)), m.Bdd_zero());
  EXPECT_EQ(m.Bdd_else(m.Bdd_not(x)), m.Bdd_one());
}

// Bdd_if returns the top variable as a plain literal even when f reads it negated.
TEST(Manager, TopVariableLookups) {
  bddpp_manager m;
  const bdd x = m.New_var_last("x");
  const bdd y = m.New_var_last("y");
  const bdd f = m.Bdd_and(m.Bdd_not(x), y);
  EXPECT_EQ(m.Bdd_if(f), x);
  EXPECT_EQ(m.Bdd_if_id(f), 0);
  EXPECT_EQ(m.Id_var_by_bdd(y), 1);
  EXPECT_EQ(m.Bdd_if_index(y), 1);
  EXPECT_EQ(m.Index_var_by_bdd(m.Bdd_one()), -1);
  EXPECT_EQ(m.Name_var_by_bdd(m.Bdd_not(y)), "y");
  EXPECT_EQ(m.Name_var_by_bdd(m.Bdd_one()), "1");
  EXPECT_EQ(m.Name_var_by_bdd(m.Bdd_zero()), "0");
  EXPECT_EQ(m.Name_var_by_id(1), "y");

  mox_test::stream_capture err;
  // Bdd_if on a constant reports the range error and gives zero; an empty handle makes both id and
  // index lookups give -3.
  EXPECT_EQ(m.Bdd_if(m.Bdd_one()), m.Bdd_zero());
  EXPECT_EQ(m.Bdd_if_id(bdd()), -3);
  EXPECT_EQ(m.Bdd_if_index(bdd()), -3);
  EXPECT_EQ(err.take(),
            "\ncalling bddpp_manager::Bdd_if() with bdd index= -1 :out of range!\n"
            "Error in bddpp_manager::Bdd_if_id(): bad Bdd manager or bdd not initialized!\n"
            "Error in bddpp_manager::Bdd_if_index(): bad Bdd manager or bdd not initialized!\n");
}

// Index -1 gives one, the terminal; unknown names give zero and -1 silently, while out-of-range
// lookups print a message.
TEST(Manager, VariableLookups) {
  bddpp_manager m;
  const bdd x = m.New_var_last("x");
  EXPECT_EQ(m.Bdd_var_by_index(-1), m.Bdd_one());
  EXPECT_EQ(m.Bdd_var_by_index(0), x);
  EXPECT_EQ(m.Bdd_var_by_id(0), x);
  mox_test::stream_capture err;
  EXPECT_EQ(m.Bdd_var_by_name("never"), m.Bdd_zero());
  EXPECT_EQ(m.Id_var_by_name("never"), -1);
  EXPECT_EQ(m.Index_var_by_name("never"), -1);
  EXPECT_EQ(err.take(), "");
  // An out-of-range index gives an empty handle, an id of -2 gives zero and an index of 5 gives an
  // empty name.
  EXPECT_EQ(m.Bdd_var_by_index(1), bdd());
  EXPECT_EQ(m.Bdd_var_by_id(-2), m.Bdd_zero());
  EXPECT_EQ(m.Name_var_by_index(5), "");
  EXPECT_EQ(err.take(),
            "calling bddpp_manager::Bdd_var_by_index() with index= 1 :out of range!\n"
            "calling bddpp_manager::Bdd_var_by_id() with id= -2 :out of range!\n"
            "calling bddpp_manager::Name_var_by_index() with index= 5 :out of range!\n");
}

// Rename_var takes the new name first; it changes the shown name only, while name lookups and
// redeclaring keep using the declared name.
TEST(Manager, RenamingChangesOnlyTheShownNames) {
  bddpp_manager m;
  const bdd x = m.New_var_last("x");
  m.New_var_last("z");
  m.Rename_var("y", "x");
  EXPECT_EQ(m.Name_var_by_index(0), "y");
  EXPECT_EQ(m.Name_var_by_bdd(x), "y");
  EXPECT_EQ(m.Bdd_var_by_name("y"), m.Bdd_zero());
  EXPECT_EQ(m.Bdd_var_by_name("x"), x);
  // The declared name still counts as declared.
  EXPECT_EQ(m.New_var_last("x"), x);

  mox_test::stream_capture err;
  // Renaming to a name already shown or from a name not found is aborted with a warning and leaves
  // the names as they were.
  m.Rename_var("z", "y");
  m.Rename_var("w", "nobody");
  EXPECT_EQ(err.take(),
            "in bdd_manager::Rename_var(): WARNING z ALREADY DEFINED !\n"
            "renaming process aborted ...\n"
            "in bdd_manager::Rename_var(): WARNING nobody NOT FOUND !\n"
            "renaming process aborted ...\n");
  EXPECT_EQ(order_of(m), (std::vector<std::string>{"y", "z"}));

  // No_begin_underscore_name puts a v before each name that starts with an underscore;
  // Replace_char_in_all_names then changes the given character in each name.
  m.Change_name_by_index(1, "_a.b");
  m.Change_name_by_id(0, "__c.d");
  m.No_begin_underscore_name();
  EXPECT_EQ(order_of(m), (std::vector<std::string>{"v__c.d", "v_a.b"}));
  m.Replace_char_in_all_names('.', '_');
  EXPECT_EQ(order_of(m), (std::vector<std::string>{"v__c_d", "v_a_b"}));
}

// The size adds the capacities of the first n strings; a count of zero or below gives 0.
TEST(Manager, StringTableMemorySize) {
  std::string table[2] = {std::string(40, 'a'), std::string(3, 'b')};
  EXPECT_EQ(String_table_memory_size(table, 2),
            static_cast<long>(table[0].capacity() + table[1].capacity()));
  EXPECT_EQ(String_table_memory_size(table, 1), static_cast<long>(table[0].capacity()));
  EXPECT_EQ(String_table_memory_size(table, 0), 0);
  EXPECT_EQ(String_table_memory_size(table, -4), 0);
}

// The copy gets variables, order and the id-to-index table, but only the terminal and one node per
// variable: 3 + 2 = 5, with 3 map entries, so the xor is left behind.
TEST(Manager, CopyHasTheSameVariablesAndNoOtherNode) {
  bddpp_manager source;
  const bdd a = source.New_var_last("a");
  const bdd c = source.New_var_last("c");
  source.New_var_before(1L, "b");
  const bdd f = source.Bdd_xor(a, c);
  bddpp_manager copy(&source);
  EXPECT_EQ(order_of(copy), order_of(source));
  EXPECT_EQ(copy.Bdd_total_size(), 5);
  EXPECT_EQ(copy.node_map->size(), 3u);
  for (long id = 0; id < 3; ++id) {
    // Ids follow declaration order, so b has id 2 but index 1 and c moves to index 2.
    EXPECT_EQ(copy.Bdd_var_by_id(id).node()->global_id, id + 2);
    EXPECT_EQ(copy.Name_var_by_id(id), source.Name_var_by_id(id));
    EXPECT_EQ(copy.index_of_id[static_cast<size_t>(id)],
              source.index_of_id[static_cast<size_t>(id)]);
    EXPECT_EQ(copy.assoc_nodes[static_cast<size_t>(id)], copy.Bdd_var_by_id(id).node());
  }
  EXPECT_EQ(copy.Index_var_by_name("c"), 2);
}

// Two nodes are built by hand: kept keeps its reference, unused and x's variable node are set to
// zero.
TEST(Manager, GarbageCollection) {
  bddpp_manager m;
  const bdd x = m.New_var_last("x");
  const bdd y = m.New_var_last("y");
  const bdd z = m.New_var_last("z");
  int link = 1;
  bdd_node* kept = m.Find_or_create_bdd_node(0, 1, 1, y.node(), z.node(), link);
  bdd_node* unused = m.Find_or_create_bdd_node(1, 1, -1, z.node(), z.node(), link);
  unused->ref_count = 0;
  x.node()->ref_count = 0;
  // The collection drops unused but keeps kept and all three variable nodes, four map entries in
  // all.
  m.Bdd_gc();
  EXPECT_EQ(m.node_map->size(), 4u);
  EXPECT_EQ(m.node_map->find(bdd_node_key::of(*kept)), kept);
  EXPECT_EQ(m.node_map->find(bdd_node_key{1, -1, z.node(), z.node()}), nullptr);
  EXPECT_EQ(m.Bdd_var_by_id(0).node(), x.node());
  // Ids are never reused.
  EXPECT_EQ(m.Bdd_total_size(), 7);
  // Restores x's count before its handle is destroyed.
  x.node()->ref_count = 2;
}

// A new variable's node has 2 references, one of them the handle's.
TEST(Manager, HandleCounts) {
  bddpp_manager m;
  bdd x = m.New_var_last("x");
  bdd_node* n = x.node();
  EXPECT_EQ(n->ref_count, 2);
  {
    // Copying a handle adds a reference and destroying the copy takes it away again.
    const bdd copy = x;
    EXPECT_EQ(n->ref_count, 3);
  }
  EXPECT_EQ(n->ref_count, 2);
  bdd& same = x;
  // Assigning a handle to itself leaves the count unchanged.
  x = same;
  EXPECT_EQ(n->ref_count, 2);
  x = m.Bdd_not(x);  // same node, other link
  EXPECT_EQ(n->ref_count, 2);
  // Resetting the handle leaves only the manager's reference; an empty handle has link type 0 and
  // no manager.
  x = bdd();
  EXPECT_EQ(n->ref_count, 1);
  EXPECT_EQ(x.link_type(), 0);
  EXPECT_EQ(x.manager_ref(), nullptr);
}

// The text gives the manager's address, the link type, the node's address and its signature; an
// empty handle shows null addresses and nothing after the last comma.
TEST(Manager, HandleText) {
  bddpp_manager m;
  const bdd x = m.New_var_last("x");
  std::ostringstream os;
  os << m.Bdd_not(x);
  EXPECT_EQ(os.str(), "adr manager= " + address_of(&m) + ", link type =-1, adr node= " +
                          address_of(x.node()) + ", node signature: 0 *2E32 + 2097154");
  std::ostringstream empty;
  empty << bdd();
  EXPECT_EQ(empty.str(), "adr manager= " + address_of(nullptr) +
                             ", link type =0, adr node= " + address_of(nullptr) + ", ");
}

// Bdd_is_correct gives 1 for a valid handle and 0 with a warning for an empty one; Bdd_free and
// Bdd_var_reorder only print a message here.
TEST(Manager, CheckAndPlaceholders) {
  bddpp_manager m;
  const bdd x = m.New_var_last("x");
  const bdd y = m.New_var_last("y");
  EXPECT_EQ(m.Bdd_is_correct(m.Bdd_or(x, y)), 1);
  EXPECT_EQ(m.Bdd_or(x, y).node()->incremental_id, 1);
  mox_test::stream_capture err;
  EXPECT_EQ(m.Bdd_is_correct(bdd()), 0);
  m.Bdd_free(x);
  m.Bdd_var_reorder();
  EXPECT_EQ(err.take(),
            "Warning: call  bddpp_manager::Bdd_is_correct() with a null reference!\n"
            "bddpp_manager::Bdd_free() is now became useless\n"
            "bddpp_manager::Bdd_var_reorder(void) A FAIRE\n");
}

// Asking a manager for the name of another manager's variable prints the errors shown and ends the
// process with code 1.
TEST(ManagerDeathTest, NameOfAForeignNodeEndsTheProcess) {
  bddpp_manager m;
  bddpp_manager other;
  other.New_var_last("a");
  const bdd a = other.New_var_last("b");
  EXPECT_EXIT(m.Name_var_by_bdd(a), testing::ExitedWithCode(1),
              "Error in bddpp_manager::Bdd_if_id\\(\\): bad Bdd manager or bdd not initialized!\n"
              "error in bddpp_manager::Name_var_by_bdd\\(\\)\n"
              "bdd defined by: adr manager= .*, is not correct ...\n"
              "\\(typebdd = 1\\)\n");
}

}  // namespace
