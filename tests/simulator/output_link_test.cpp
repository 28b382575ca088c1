/*
 * Tests the output side of the simulator's mox links: a table of named outputs, each linked over
 * TCP to a peer that the test plays through tcp_listener and peer_connection. connect() points one
 * output at a host and port, and the new connection first receives the last value sent, as
 * "initial_reset\n" or "initial_set\n". active_output() marks an output as set for the current
 * tick. emit() then sends "set\n" or "reset\n" only when the value changed, and emit_initial()
 * sends the initial form. Socket failures go to the error handler, and the sock_errors member
 * collects them.
 */
#include "simulator/output_link.h"

#include <gtest/gtest.h>

#include <list>
#include <ostream>
#include <string>
#include <vector>

#include "simulator/IOshare.h"
#include "sock_errors.h"
#include "tcp_peer.h"

namespace {

using mox_test::peer_connection;
using mox_test::tcp_listener;
using Texts = std::vector<std::string>;

class OutputLink : public ::testing::Test {
 protected:
  // Points the output at the listener and takes the peer's side.
  peer_connection link(KPW_output_link_mox& outputs, const std::string& name,
                       const tcp_listener& to) {
    EXPECT_TRUE(outputs.connect("127.0.0.1", to.port(), name));
    return to.accept();
  }

  // Members are built in declaration order. errors comes first, so its handler is in place before
  // the listener or the link makes any socket call. outputs is destroyed first, while the listener
  // still exists.
  std::list<std::string> names{"X", "Y", "X2"};
  mox_test::sock_errors errors;
  tcp_listener listener;
  KPW_output_link_mox outputs{names, "localhost", 0, nullptr, "chart"};
};

TEST_F(OutputLink, StartsUnlinked) {
  const mox_link_table& table = outputs.links();
  // Three names give three rows in list order, so index 2 is "X2".
  ASSERT_EQ(table.size(), 3);
  for (int i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table.host(i), "localhost");
    EXPECT_EQ(table.port(i), 0);
    EXPECT_EQ(table.connection(i), nullptr);
  }
  EXPECT_EQ(table.name(2), "X2");
}

// One tick: the outputs set during it, and whether it is the first tick
// after start or INIT.
struct Tick {
  // Chooses emit_initial() over emit() for this tick.
  bool initial;
  // Whether X is marked before emitting; an unmarked tick reads as 0.
  bool x;
};

struct EmitCase {
  std::string title;
  std::vector<Tick> ticks;
  std::string sent;  // after "initial_reset\n", sent on connecting
};

void PrintTo(const EmitCase& c, std::ostream* os) {
  *os << c.title;
}

class OutputLinkEmit : public OutputLink, public ::testing::WithParamInterface<EmitCase> {};

TEST_P(OutputLinkEmit, SendsInitialValuesThenChanges) {
  peer_connection peer = link(outputs, "X", listener);
  ASSERT_TRUE(peer.valid());
  EXPECT_EQ(peer.receive(14), "initial_reset\n");
  for (const Tick& tick : GetParam().ticks) {
    if (tick.x) outputs.active_output("X");
    if (tick.initial) {
      outputs.emit_initial();
    } else {
      outputs.emit();
    }
  }
  // receive_available() takes only the bytes already arrived, so an empty expectation checks that
  // nothing was sent.
  EXPECT_EQ(peer.receive_available(), GetParam().sent);
}

// Trace of init_sends_initial_again: tick 1 sends initial_set. Tick 2 is still 1 and sends
// nothing. Tick 3 is an initial tick, so it sends initial_set again without any change. Tick 4 is
// unmarked and sends reset.
INSTANTIATE_TEST_SUITE_P(
    Ticks, OutputLinkEmit,
    ::testing::Values(EmitCase{"first_tick_at_1", {{true, true}}, "initial_set\n"},
                      EmitCase{"first_tick_at_0", {{true, false}}, "initial_reset\n"},
                      EmitCase{"staying_at_1_sends_one_set",
                               {{true, false}, {false, true}, {false, true}, {false, true}},
                               "initial_reset\nset\n"},
                      EmitCase{"one_zero_one",
                               {{true, false}, {false, true}, {false, false}, {false, true}},
                               "initial_reset\nset\nreset\nset\n"},
                      EmitCase{"no_change_sends_nothing", {{false, false}, {false, false}}, ""},
                      EmitCase{"init_sends_initial_again",
                               {{true, true}, {false, true}, {true, true}, {false, false}},
                               "initial_set\ninitial_set\nreset\n"}),
    [](const auto& info) { return info.param.title; });

TEST_F(OutputLink, ConnectingSendsTheValueSentLast) {
  outputs.active_output("X");
  outputs.emit_initial();
  peer_connection peer = link(outputs, "X", listener);
  // The value emitted before linking is what a new connection receives: the 12 bytes of
  // "initial_set\n" in place of "initial_reset\n".
  EXPECT_EQ(peer.receive(12), "initial_set\n");
}

TEST_F(OutputLink, ActiveOutputMarksEveryOutputOfThatName) {
  KPW_output_link_mox twice{std::list<std::string>{"A", "B", "A"}, "localhost", 0, nullptr, ""};
  twice.connect("127.0.0.1", listener.port(), "A");
  peer_connection first = listener.accept();
  ASSERT_EQ(first.receive(14), "initial_reset\n");
  // Only the first output of a name can be connected by name; the dialog
  // links the second one.
  EXPECT_EQ(twice.links().connection(2), nullptr);
  // Marking by name sets both "A" outputs. Only row 0 has a connection, so exactly one "set\n"
  // arrives.
  twice.active_output("A");
  twice.emit();
  EXPECT_EQ(first.receive_available(), "set\n");
}

TEST_F(OutputLink, AnUnknownNameChangesNothing) {
  // An unknown or empty name returns false, no connection arrives, and no row changes.
  EXPECT_FALSE(outputs.connect("127.0.0.1", listener.port(), "Z"));
  EXPECT_FALSE(outputs.connect("127.0.0.1", listener.port(), ""));
  EXPECT_FALSE(listener.pending());
  EXPECT_EQ(outputs.links().port(0), 0);
}

TEST_F(OutputLink, TheSameHostAndPortAgainChangeNothing) {
  peer_connection peer = link(outputs, "X", listener);
  ASSERT_EQ(peer.receive(14), "initial_reset\n");
  // The same host and port return true without reopening or resending the initial value.
  EXPECT_TRUE(outputs.connect("127.0.0.1", listener.port(), "X"));
  EXPECT_FALSE(listener.pending());
  EXPECT_EQ(peer.receive_available(), "");
}

TEST_F(OutputLink, RepointingEndsTheOldConnection) {
  tcp_listener other;
  peer_connection old_peer = link(outputs, "Y", listener);
  ASSERT_EQ(old_peer.receive(14), "initial_reset\n");
  // Y is row 1. The old peer is told "end\n" and closed, and the new peer gets the initial value.
  peer_connection new_peer = link(outputs, "Y", other);
  EXPECT_EQ(old_peer.receive(4), "end\n");
  EXPECT_TRUE(old_peer.closed_by_other_side());
  EXPECT_EQ(new_peer.receive(14), "initial_reset\n");
  EXPECT_EQ(outputs.links().port(1), other.port());
}

TEST_F(OutputLink, ChangingOnlyTheHostReopens) {
  peer_connection old_peer = link(outputs, "X", listener);
  ASSERT_EQ(old_peer.receive(14), "initial_reset\n");
  EXPECT_TRUE(outputs.connect("localhost", listener.port(), "X"));
  EXPECT_EQ(old_peer.receive(4), "end\n");
  peer_connection new_peer = listener.accept();
  EXPECT_EQ(new_peer.receive(14), "initial_reset\n");
  EXPECT_EQ(outputs.links().host(0), "localhost");
}

TEST_F(OutputLink, PortZeroUnlinks) {
  peer_connection peer = link(outputs, "X", listener);
  ASSERT_EQ(peer.receive(14), "initial_reset\n");
  // Port 0 returns true and unlinks without any error message, and it opens nothing.
  EXPECT_TRUE(outputs.connect("127.0.0.1", 0, "X"));
  EXPECT_EQ(peer.receive(4), "end\n");
  EXPECT_TRUE(peer.closed_by_other_side());
  EXPECT_EQ(outputs.links().connection(0), nullptr);
  EXPECT_FALSE(listener.pending());
  EXPECT_TRUE(errors.take().empty());
}

TEST_F(OutputLink, AFailedOpeningKeepsHostAndPortAndIsRetriedOnlyAfterAChange) {
  const int closed = mox_test::closed_port();
  // A failed opening still returns true and keeps the new host and port. A second call with the
  // same values therefore counts as no change, retries nothing and adds no message.
  EXPECT_TRUE(outputs.connect("127.0.0.1", closed, "X"));
  EXPECT_EQ(errors.take(), Texts{"cannot set connexion"});
  EXPECT_EQ(outputs.links().port(0), closed);
  EXPECT_EQ(outputs.links().connection(0), nullptr);
  EXPECT_TRUE(outputs.connect("127.0.0.1", closed, "X"));
  EXPECT_TRUE(errors.take().empty());
  outputs.emit();  // nothing to send on, nothing breaks
}

TEST_F(OutputLink, APortOutOfRangeIsRefused) {
  // This port is above 65535 whatever the listener's port is, so it is refused before connecting.
  // The message gives the client range 1..65535.
  EXPECT_TRUE(outputs.connect("127.0.0.1", 65536 + listener.port(), "X"));
  EXPECT_EQ(errors.take(), Texts{"port number " + std::to_string(65536 + listener.port()) +
                                 " out of range (1..65535)"});
  EXPECT_FALSE(listener.pending());
}

TEST_F(OutputLink, AClosedPeerDoesNotStopTheSimulator) {
  peer_connection peer = link(outputs, "X", listener);
  ASSERT_EQ(peer.receive(14), "initial_reset\n");
  peer.close();
  // Odd ticks mark X, so the value flips every tick and each emit after the first tries to send to
  // the closed peer. The test passes if these sends neither crash nor stop the process.
  for (int tick = 0; tick < 20; ++tick) {
    if (tick % 2) outputs.active_output("X");
    outputs.emit();
  }
  SUCCEED();
}

TEST_F(OutputLink, DestructionSaysEndOnEveryConnection) {
  peer_connection x;
  peer_connection y;
  {
    // Leaving this scope destroys the link, which sends "end\n" on each of its connections and
    // closes them. Both peer objects outlive it.
    KPW_output_link_mox gone{names, "localhost", 0, nullptr, "chart"};
    x = link(gone, "X", listener);
    y = link(gone, "Y", listener);
  }
  EXPECT_EQ(x.receive_available(), "initial_reset\nend\n");
  EXPECT_EQ(y.receive_available(), "initial_reset\nend\n");
  EXPECT_TRUE(x.closed_by_other_side());
  EXPECT_TRUE(y.closed_by_other_side());
}

TEST_F(OutputLink, ASharedMemoryClientLeavesTheSocketsAtWork) {
  IOsharemem_client shm(7);
  // Passing a shared-memory client leaves the socket output the same: the connect message, then
  // the initial value, then the change.
  KPW_output_link_mox shared{names, "localhost", 0, &shm, "chart"};
  peer_connection peer = link(shared, "X", listener);
  shared.active_output("X");
  shared.emit_initial();
  shared.emit();
  EXPECT_EQ(peer.receive_available(), "initial_reset\ninitial_set\nreset\n");
}

}  // namespace
