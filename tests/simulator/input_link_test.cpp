/*
 * Tests KPW_input_link_mox against real TCP peers. Each input can be pointed at a listener;
 * receive reads a chunk from every connected input and acts on its words. set and reset change the
 * input's value, and go makes receive return true. The fixture's link helper connects an input,
 * bounds its reads and returns the accepted peer, so each test writes as the peer and then calls
 * receive.
 */
#include "simulator/input_link.h"

#include <gtest/gtest.h>

#include <list>
#include <ostream>
#include <string>
#include <vector>

#include "simulator/IOshare.h"
#include "sock_errors.h"
#include "tcp_peer.h"
#include "tests/support/stream_capture.h"

namespace {

using mox_test::bound;
using mox_test::peer_connection;
using mox_test::tcp_listener;
using Texts = std::vector<std::string>;

class InputLink : public ::testing::Test {
 protected:
  // Points the input at the test's listener and takes the peer's side.
  peer_connection link(const std::string& name, int receive_limit_ms = mox_test::kWaitMs) {
    // first gives the input's index, negative for an unknown name. The bound is only set on an
    // input that got a connection, so a receive with nothing sent gives up after receive_limit_ms.
    EXPECT_TRUE(inputs.connect("127.0.0.1", listener.port(), name));
    const int i = inputs.links().first(name);
    if (i >= 0 && inputs.links().connection(i))
      bound(inputs.links().connection(i), receive_limit_ms);
    return listener.accept();
  }

  std::list<std::string> names{"a", "b", "ev"};
  // Collects the socket error reports, which RepointingSaysEndToTheOldPeer expects to stay empty.
  mox_test::sock_errors errors;
  tcp_listener listener;
  // Declared after names, which it is built from, since members are initialised in declaration
  // order.
  KPW_input_link_mox inputs{names, "localhost", 0, nullptr, "chart"};
};

TEST_F(InputLink, StartsUnlinkedAtZero) {
  for (const std::string& name : names) {
    EXPECT_FALSE(inputs.input_is_set(name));
    EXPECT_FALSE(inputs.input_is_connect(name));
  }
  EXPECT_FALSE(inputs.input_is_connect("unknown"));
  EXPECT_FALSE(inputs.input_is_set("unknown"));
  EXPECT_FALSE(inputs.receive());  // nothing connected: nothing read
}

TEST_F(InputLink, ConnectingSendsNothing) {
  peer_connection peer = link("b");
  ASSERT_TRUE(peer.valid());
  EXPECT_TRUE(inputs.input_is_connect("b"));
  EXPECT_FALSE(inputs.input_is_connect("a"));
  EXPECT_EQ(peer.receive_available(), "");
}

struct ReceiveCase {
  std::string title;
  int before;  // value of the input before the chunk
  std::string chunk;
  int after;
  bool go;
};

// Lets gtest print a case as its title instead of a dump of its bytes.
void PrintTo(const ReceiveCase& c, std::ostream* os) {
  *os << c.title;
}

class InputLinkReceive : public InputLink, public ::testing::WithParamInterface<ReceiveCase> {};

TEST_P(InputLinkReceive, ActsOnTheWordsOfOneChunk) {
  const ReceiveCase& c = GetParam();
  peer_connection peer = link("a");
  // A set with no go makes receive return false but leaves the input at 1 before the chunk under
  // test.
  if (c.before) {
    peer.send("set\n");
    ASSERT_FALSE(inputs.receive());
  }
  ASSERT_EQ(inputs.input_is_set("a"), c.before != 0);
  peer.send(c.chunk);
  EXPECT_EQ(inputs.receive(), c.go);
  EXPECT_EQ(inputs.input_is_set("a"), c.after != 0);
  EXPECT_TRUE(inputs.input_is_connect("a"));
}

// From the table: from 0, "set go\n" gives 1 and a tick. "set." and "set\0" set the input as
// "set\n" does, but "set" alone changes nothing. "set\nreset\n" acts on both words in order and
// ends at 0, while "set\ngo." changes nothing. Titles also name the tests, so they must be unique
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Chunks, InputLinkReceive,
    ::testing::Values(
        ReceiveCase{"set", 0, "set\n", 1, false}, ReceiveCase{"reset", 1, "reset\n", 0, false},
        ReceiveCase{"go", 0, "go\n", 0, true}, ReceiveCase{"set_go", 0, "set go\n", 1, true},
        ReceiveCase{"go_reset", 1, " go   reset \n", 0, true},
        ReceiveCase{"set_then_reset", 0, "set reset\n", 0, false},
        ReceiveCase{"initial_set_is_ignored", 0, "initial_set\n", 0, false},
        ReceiveCase{"initial_reset_is_ignored", 1, "initial_reset\n", 1, false},
        ReceiveCase{"end_is_ignored", 1, "end\n", 1, false},
        ReceiveCase{"any_terminator", 0, "set.", 1, false},
        ReceiveCase{"nul_terminator", 0, std::string("set\0", 4), 1, false},
        ReceiveCase{"no_terminator", 0, "set", 0, false},
        ReceiveCase{"go_without_terminator", 0, "go", 0, false},
        ReceiveCase{"newline_is_no_separator", 0, "set\ngo.", 0, false},
        ReceiveCase{"coalesced_set_reset", 0, "set\nreset\n", 0, false},
        ReceiveCase{"coalesced_reset_set", 1, "reset\nset\n", 1, false},
        ReceiveCase{"coalesced_with_go", 0, "set\ngo\n", 1, true},
        ReceiveCase{"coalesced_blocks", 0, std::string("set\n\0\0\0\ngo\n", 11), 1, true}),
    [](const auto& info) { return info.param.title; });

// One receive reads a chunk from each connected input. A go from b makes it true while a is set;
// b's set in the next round gives false.
TEST_F(InputLink, EveryConnectedInputIsReadOnce) {
  peer_connection a = link("a");
  peer_connection b = link("b");
  a.send("set\n");
  b.send("go\n");
  EXPECT_TRUE(inputs.receive());
  EXPECT_TRUE(inputs.input_is_set("a"));
  EXPECT_FALSE(inputs.input_is_set("b"));
  a.send("reset\n");
  b.send("set\n");
  EXPECT_FALSE(inputs.receive());
  EXPECT_FALSE(inputs.input_is_set("a"));
  EXPECT_TRUE(inputs.input_is_set("b"));
}

// Each read is taken alone: "se" and then "t\n" are two unknown words, so a stays 0.
TEST_F(InputLink, AMessageSplitOverTwoReadsIsTwoMessages) {
  peer_connection peer = link("a");
  peer.send("se");
  EXPECT_FALSE(inputs.receive());
  peer.send("t\n");
  EXPECT_FALSE(inputs.receive());
  EXPECT_FALSE(inputs.input_is_set("a"));
}

TEST_F(InputLink, AFailedReceiveSkipsTheInput) {
  peer_connection peer = link("a", 50);
  peer.send("set\n");
  ASSERT_FALSE(inputs.receive());
  EXPECT_FALSE(inputs.receive());  // nothing within the time-out: -1
  EXPECT_TRUE(inputs.input_is_set("a"));
  EXPECT_TRUE(inputs.input_is_connect("a"));
}

// When the peer closes, the input is marked unconnected but keeps its value 1 and its port.
TEST_F(InputLink, AClosedPeerLeavesTheInputUnconnectedWithItsValue) {
  peer_connection peer = link("a");
  peer.send("set\n");
  ASSERT_FALSE(inputs.receive());
  peer.close();
  EXPECT_FALSE(inputs.receive());
  EXPECT_FALSE(inputs.input_is_connect("a"));
  EXPECT_TRUE(inputs.input_is_set("a"));
  EXPECT_EQ(inputs.links().port(0), listener.port());
  EXPECT_FALSE(inputs.receive());  // not read any more, so no wait
}

// With two inputs named e, connect points index 0, while the queries answer from the other one,
// unconnected and at 0.
TEST_F(InputLink, ConnectPointsTheFirstInputOfANameAndQueriesTheLast) {
  KPW_input_link_mox twice{std::list<std::string>{"e", "e"}, "localhost", 0, nullptr, ""};
  ASSERT_TRUE(twice.connect("127.0.0.1", listener.port(), "e"));
  ASSERT_NE(twice.links().connection(0), nullptr);
  bound(twice.links().connection(0));
  peer_connection peer = listener.accept();
  peer.send("set\n");
  twice.receive();
  EXPECT_FALSE(twice.input_is_connect("e"));
  EXPECT_FALSE(twice.input_is_set("e"));
}

TEST_F(InputLink, ResetInputEndsAnEvent) {
  peer_connection peer = link("ev");
  peer.send("set\n");
  inputs.receive();
  ASSERT_TRUE(inputs.input_is_set("ev"));
  inputs.reset_input("ev");
  EXPECT_FALSE(inputs.input_is_set("ev"));
}

// Repointing sends end and closes the old peer; port 0 then unlinks the input with no socket error
// reported.
TEST_F(InputLink, RepointingSaysEndToTheOldPeer) {
  peer_connection old_peer = link("a");
  tcp_listener other;
  ASSERT_TRUE(inputs.connect("127.0.0.1", other.port(), "a"));
  EXPECT_EQ(old_peer.receive(4), "end\n");
  EXPECT_TRUE(old_peer.closed_by_other_side());
  EXPECT_TRUE(other.accept().valid());
  ASSERT_TRUE(inputs.connect("127.0.0.1", 0, "a"));
  EXPECT_FALSE(inputs.input_is_connect("a"));
  EXPECT_TRUE(errors.take().empty());
}

// With a shared-memory client, every name counts as connected, even an unknown one.
TEST_F(InputLink, ASharedMemoryClientStandsForEveryInput) {
  IOsharemem_client shm(3);
  KPW_input_link_mox shared{names, "localhost", 0, &shm, "chart"};
  ASSERT_TRUE(shared.connect("127.0.0.1", listener.port(), "a"));
  peer_connection peer = listener.accept();
  peer.send("set go\n");
  EXPECT_TRUE(shared.input_is_connect("b"));
  EXPECT_TRUE(shared.input_is_connect("unknown"));
  // The empty shared memory asks for no tick and reads every input as 0;
  // the sockets are not read.
  EXPECT_FALSE(shared.receive());
  EXPECT_FALSE(shared.input_is_set("a"));
  EXPECT_EQ(peer.receive_available(), "");
}

TEST_F(InputLink, DebugListsTheConnectedInputs) {
  peer_connection peer = link("b");
  mox_test::stream_capture err(std::cerr);
  inputs.debug();
  const std::string line = err.take();
  const std::string head = "connecte : n=1  :0x";
  EXPECT_EQ(line.substr(0, head.size()), head) << line;
  EXPECT_GT(line.size(), head.size() + 1);
  // Only the final newline is not a hex digit, so everything after 0x is hex, with at least one
  // digit by the check above.
  EXPECT_EQ(line.find_first_not_of("0123456789abcdef", head.size()), line.size() - 1) << line;
  EXPECT_EQ(line.back(), '\n');
}

// peer is declared outside the block so that it outlives the link, whose destruction sends end and
// closes.
TEST_F(InputLink, DestructionSaysEnd) {
  peer_connection peer;
  {
    KPW_input_link_mox gone{names, "localhost", 0, nullptr, "chart"};
    gone.connect("127.0.0.1", listener.port(), "ev");
    peer = listener.accept();
  }
  EXPECT_EQ(peer.receive_available(), "end\n");
  EXPECT_TRUE(peer.closed_by_other_side());
}

}  // namespace
