/*
 * Tests single passes of mox_service::test_demande_service(), with the test in the place of the
 * controlling service. Each pass handles at most one message. "go" makes the pass return true and
 * print the tick line on standard error. "connectin" or "connectout" connects the named input or
 * output to the service's host and port and answers with an 81-byte block reading ok or unknown.
 * Messages left over from one read are answered on later passes. A service that closes its
 * connection ends the process with code 1.
 */
#include "simulator/mox_service.h"

#include <gtest/gtest.h>

#include <list>
#include <ostream>
#include <string>
#include <vector>

#include "simulator/input_link.h"
#include "simulator/output_link.h"
#include "sock_errors.h"
#include "tcp_peer.h"
#include "tests/support/stream_capture.h"

namespace {

using mox_test::bound;
using mox_test::peer_connection;
using mox_test::tcp_listener;
using Texts = std::vector<std::string>;

// An 81-byte reply block: the text, its NUL, zero filler.
std::string block(const std::string& text) {
  // resize pads with NUL bytes. A text of 81 bytes or more would be cut and lose its NUL.
  std::string b = text;
  b.resize(81, '\0');
  return b;
}

// The test plays the controlling service: it listens, the simulator's
// service connection comes in first, the connections of the signals the
// service asks for come in after it.
class Service : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(connection, nullptr);
    bound(connection);
    ASSERT_TRUE(service_side.valid());
  }
  // The destructor body runs before the members are destroyed. The argument 1 shuts the record
  // down and frees it.
  ~Service() override { SOCK_shutdown(connection, 1); }

  mox_test::sock_errors errors;
  tcp_listener listener;
  // Members are built in declaration order. The simulator's client connects before service_side
  // accepts it, and the service is built last, on that connection and both links.
  SOCK* connection = SOCK_make_client("127.0.0.1", listener.port());
  peer_connection service_side = listener.accept();
  KPW_input_link_mox inputs{std::list<std::string>{"A", "B", "C"}, "localhost", 0, nullptr, "m"};
  KPW_output_link_mox outputs{std::list<std::string>{"A", "S"}, "localhost", 0, nullptr, "m"};
  mox_service service{connection, "127.0.0.1", listener.port(), inputs, outputs};
};

// One pass: the bytes the service sends before it (none: it sends
// nothing), the answer of the pass, the bytes sent back, the lines on the
// error stream and the inputs and outputs connected afterwards.
struct Pass {
  std::string sent;
  // The value the pass is expected to return.
  bool go;
  std::string replies;
  std::string err;
  Texts connected_inputs;
  Texts connected_outputs;
};

struct ServiceCase {
  std::string title;
  std::vector<Pass> passes;
};

void PrintTo(const ServiceCase& c, std::ostream* os) {
  *os << c.title;
}

class ServiceMessages : public Service, public ::testing::WithParamInterface<ServiceCase> {};

// Names of the rows that hold a connection, in table order.
Texts connected(const mox_link_table& table) {
  Texts names;
  for (int i = 0; i < table.size(); ++i) {
    if (table.connection(i)) names.push_back(table.name(i));
  }
  return names;
}

TEST_P(ServiceMessages, AnswersOneMessagePerPass) {
  int pass = 0;
  for (const Pass& p : GetParam().passes) {
    SCOPED_TRACE("pass " + std::to_string(++pass));
    if (!p.sent.empty()) service_side.send(p.sent);
    // Only this pass's standard error is captured, so err holds exactly the lines the pass
    // printed.
    mox_test::stream_capture err(std::cerr);
    EXPECT_EQ(service.test_demande_service(), p.go);
    EXPECT_EQ(err.take(), p.err);
    EXPECT_EQ(service_side.receive_available(), p.replies);
    EXPECT_EQ(connected(inputs.links()), p.connected_inputs);
    EXPECT_EQ(connected(outputs.links()), p.connected_outputs);
  }
  // No pass is expected to show a socket error.
  EXPECT_TRUE(errors.take().empty());
}

const std::string kOk = block("ok\n");
const std::string kUnknown = block("unknown\n");
const std::string kIn = "demande de connexion de l'entree ";
const std::string kOut = "demande de connexion de la sortie ";
const std::string kTop = "top d'horloge\n";

// In coalesced_messages_one_per_pass, three messages arrive in one read and are answered on three
// passes, the second and third with nothing new sent. In split_message_reads_as_two, "connectin "
// loses its last blank as the terminator, so no name is left and the answer is unknown; "A\n" then
// holds no command. In long_message_read_81_bytes_at_a_time, the first read takes 79 blanks and
// "go", whose "o" is dropped, leaving "g", which is no command. The remaining bytes are read on
// pass 2.
INSTANTIATE_TEST_SUITE_P(
    Messages, ServiceMessages,
    ::testing::Values(
        ServiceCase{"go", {{"go\n", true, "", kTop, {}, {}}}},
        ServiceCase{"go_without_terminator_is_a_name", {{"go", false, "", "", {}, {}}}},
        ServiceCase{"blanks_around_go", {{"   go  \n", true, "", kTop, {}, {}}}},
        ServiceCase{"other_words", {{"hello world\n", false, "", "", {}, {}}}},
        ServiceCase{"connectin_and_go",
                    {{"connectin A go\n", true, kOk, kIn + "A\n" + kTop, {"A"}, {}}}},
        ServiceCase{"go_before_connectin",
                    {{"go connectin B\n", true, kOk, kIn + "B\n" + kTop, {"B"}, {}}}},
        ServiceCase{"connectout", {{"connectout S\n", false, kOk, kOut + "S\n", {}, {"S"}}}},
        ServiceCase{"both_kinds_input_first",
                    {{"connectout connectin A\n",
                      false,
                      kOk + kOk,
                      kIn + "A\n" + kOut + "A\n",
                      {"A"},
                      {"A"}}}},
        ServiceCase{"unknown_input", {{"connectin Z\n", false, kUnknown, kIn + "Z\n", {}, {}}}},
        ServiceCase{"output_name_is_no_input",
                    {{"connectin S\n", false, kUnknown, kIn + "S\n", {}, {}}}},
        ServiceCase{"both_kinds_one_known",
                    {{"connectin connectout B\n",
                      false,
                      kOk + kUnknown,
                      kIn + "B\n" + kOut + "B\n",
                      {"B"},
                      {}}}},
        ServiceCase{"no_name", {{"connectin\n", false, kUnknown, kIn + "\n", {}, {}}}},
        ServiceCase{"last_name_counts", {{"connectin A C\n", false, kOk, kIn + "C\n", {"C"}, {}}}},
        ServiceCase{"asked_twice",
                    {{"connectin A\n", false, kOk, kIn + "A\n", {"A"}, {}},
                     {"connectin A\n", false, kOk, kIn + "A\n", {"A"}, {}}}},
        ServiceCase{"coalesced_messages_one_per_pass",
                    {{"go\nconnectin A\ngo\n", true, "", kTop, {}, {}},
                     {"", false, kOk, kIn + "A\n", {"A"}, {}},
                     {"", true, "", kTop, {"A"}, {}},
                     {"connectout S\n", false, kOk, kOut + "S\n", {"A"}, {"S"}}}},
        ServiceCase{
            "split_message_reads_as_two",
            {{"connectin ", false, kUnknown, kIn + "\n", {}, {}}, {"A\n", false, "", "", {}, {}}}},
        ServiceCase{"long_message_read_81_bytes_at_a_time",
                    {{std::string(79, ' ') + "go" + " connectin A\n", false, "", "", {}, {}},
                     {"", false, kOk, kIn + "A\n", {"A"}, {}}}},
        // A newline is part of its word: "go\n" and NUL filler is no tick.
        ServiceCase{"newline_before_nul_filler", {{block("go\n"), false, "", "", {}, {}}}},
        ServiceCase{"nul_filled_blocks",
                    {{block("go") + block("connectin C"), true, "", kTop, {}, {}},
                     {"", false, kOk, kIn + "C\n", {"C"}, {}}}}),
    [](const auto& info) { return info.param.title; });

// The output connection reaches the listener before the reply block. Row 0 ("A") takes the
// service's host and port.
TEST_F(Service, AKnownSignalConnectsToTheServiceBeforeTheReply) {
  service_side.send("connectout A\n");
  EXPECT_FALSE(service.test_demande_service());
  peer_connection output_peer = listener.accept();
  ASSERT_TRUE(output_peer.valid());
  EXPECT_EQ(output_peer.receive(14), "initial_reset\n");
  EXPECT_EQ(service_side.receive(81), block("ok\n"));
  EXPECT_EQ(outputs.links().host(0), "127.0.0.1");
  EXPECT_EQ(outputs.links().port(0), listener.port());
}

TEST_F(Service, RepointingAnInputSaysEndToItsOldPeer) {
  tcp_listener elsewhere;
  // B is first linked elsewhere, so the service's request must repoint it.
  ASSERT_TRUE(inputs.connect("127.0.0.1", elsewhere.port(), "B"));
  peer_connection old_peer = elsewhere.accept();
  service_side.send("connectin B\n");
  EXPECT_FALSE(service.test_demande_service());
  EXPECT_EQ(old_peer.receive(4), "end\n");
  EXPECT_TRUE(old_peer.closed_by_other_side());
  // The new connection comes in on the service's own listener.
  EXPECT_TRUE(listener.accept().valid());
  EXPECT_EQ(service_side.receive(81), block("ok\n"));
}

TEST_F(Service, AFailedOpeningStillAnswersOk) {
  const int closed = mox_test::closed_port();
  // This second service on the same connection points at a port where nothing listens. The reply
  // is still ok, the failure goes to the error handler, and A stays unlinked.
  mox_service elsewhere{connection, "127.0.0.1", closed, inputs, outputs};
  service_side.send("connectin A\n");
  EXPECT_FALSE(elsewhere.test_demande_service());
  EXPECT_EQ(service_side.receive(81), block("ok\n"));
  EXPECT_EQ(errors.take(), Texts{"cannot set connexion"});
  EXPECT_FALSE(inputs.input_is_connect("A"));
}

TEST_F(Service, AFailedReceiveAnswersNothing) {
  bound(connection, 50);
  // With nothing sent by the service, the pass returns false and writes no reply.
  EXPECT_FALSE(service.test_demande_service());
  EXPECT_EQ(service_side.receive_available(), "");
}

TEST_F(Service, TheServiceClosingEndsTheSimulation) {
  service_side.close();
  // EXPECT_EXIT runs the pass in a child process, which must exit with code 1 after printing the
  // message on standard error.
  EXPECT_EXIT(service.test_demande_service(), ::testing::ExitedWithCode(1),
              "the controlling service closed the connection");
}

}  // namespace
