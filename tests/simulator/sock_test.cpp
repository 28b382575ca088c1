/*
 * Tests the C socket helpers. SOCK_make_client and SOCK_make_server create records, SOCK_accept
 * attaches an incoming connection to a server record, SOCK_read and SOCK_write move bytes, and
 * SOCK_dup copies a record. SOCK_shutdown closes a record, and with 1 also frees it. Each failure
 * is expected to reach the error handler as exactly one message, which the sock_errors member
 * collects. A null record is expected to give a neutral answer with no message.
 */
#include "simulator/sock.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "sock_errors.h"
#include "tcp_peer.h"

namespace {

using mox_test::bound;
using mox_test::peer_connection;
using mox_test::tcp_listener;
using Texts = std::vector<std::string>;

// /proc/self/fd also lists ".", ".." and the descriptor of the directory being read. Only the
// difference between two counts is used, so these extra entries cancel. The count is 0 where the
// directory cannot be opened.
int open_descriptors() {
  int count = 0;
  if (DIR* dir = opendir("/proc/self/fd")) {
    while (readdir(dir))
      ++count;
    closedir(dir);
  }
  return count;
}

class Sock : public ::testing::Test {
 protected:
  // A client record connected to the test's listener, and the peer's side.
  SOCK* connect_client(peer_connection& peer) {
    // If creation fails, no accept is made and peer is left as it was.
    SOCK* rec = SOCK_make_client("127.0.0.1", listener.port());
    if (rec) {
      bound(rec);
      peer = listener.accept();
    }
    return rec;
  }

  mox_test::sock_errors errors;
  tcp_listener listener;
};

TEST_F(Sock, InitNeedsNothing) {
  EXPECT_EQ(SOCK_init(), 0);
}

TEST_F(Sock, ClientConnectsAndDescribesThePeer) {
  peer_connection peer;
  SOCK* rec = connect_client(peer);
  ASSERT_NE(rec, nullptr);
  ASSERT_TRUE(peer.valid());
  EXPECT_EQ(SOCK_port_number(rec), listener.port());
  EXPECT_STREQ(SOCK_host_address(rec), "127.0.0.1");
  // The host name may be any name the address resolves to, so only its presence is checked.
  ASSERT_NE(SOCK_hostname(rec), nullptr);
  EXPECT_STREQ(SOCK_local_address(rec), "127.0.0.1");
  EXPECT_TRUE(errors.take().empty());
  SOCK_shutdown(rec, 1);
}

TEST_F(Sock, ClientResolvesAHostName) {
  SOCK* rec = SOCK_make_client("localhost", listener.port());
  ASSERT_NE(rec, nullptr);
  EXPECT_STREQ(SOCK_hostname(rec), "localhost");
  EXPECT_STREQ(SOCK_host_address(rec), "127.0.0.1");
  SOCK_shutdown(rec, 1);
}

TEST_F(Sock, ReadAndWriteCarryBytesBothWays) {
  peer_connection peer;
  SOCK* rec = connect_client(peer);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(SOCK_write(rec, "set\n", 4), 4);
  EXPECT_EQ(peer.receive(4), "set\n");
  peer.send("go\n");
  char buffer[16] = {};
  EXPECT_EQ(SOCK_read(rec, buffer, sizeof buffer), 3);
  EXPECT_EQ(std::string(buffer, 3), "go\n");
  // A read takes at most the size given, the rest waits for the next read.
  peer.send("abcdef");
  // A read of 4 takes "abcd", so the next read gets only "ef".
  EXPECT_EQ(SOCK_read(rec, buffer, 4), 4);
  EXPECT_EQ(SOCK_read(rec, buffer, sizeof buffer), 2);
  EXPECT_EQ(std::string(buffer, 2), "ef");
  SOCK_shutdown(rec, 1);
}

TEST_F(Sock, AClosedPeerReadsAsNoBytesAndWritesFailWithoutASignal) {
  peer_connection peer;
  SOCK* rec = connect_client(peer);
  ASSERT_NE(rec, nullptr);
  peer.close();
  char buffer[16];
  // A read returns 0 once the peer has closed.
  EXPECT_EQ(SOCK_read(rec, buffer, sizeof buffer), 0);
  int result = 0;
  // The first writes after the peer closes can still succeed while the local kernel accepts them,
  // so the loop tries up to 100 writes until one returns -1. A SIGPIPE on the way would stop the
  // test process.
  for (int i = 0; i < 100 && result >= 0; ++i)
    result = SOCK_write(rec, "set\n", 4);
  EXPECT_EQ(result, -1);
  SOCK_shutdown(rec, 1);
}

TEST_F(Sock, ShutdownClosesAndKeepsOrFreesTheRecord) {
  peer_connection peer;
  SOCK* rec = connect_client(peer);
  ASSERT_NE(rec, nullptr);
  // Argument 0 closes the socket but keeps the record: sock becomes -1, the names stay readable,
  // and reads and writes return -1.
  SOCK_shutdown(rec, 0);
  EXPECT_EQ(rec->sock, -1);
  EXPECT_STREQ(SOCK_host_address(rec), "127.0.0.1");
  EXPECT_NE(SOCK_hostname(rec), nullptr);
  EXPECT_TRUE(peer.closed_by_other_side());
  char buffer[4];
  EXPECT_EQ(SOCK_read(rec, buffer, sizeof buffer), -1);
  EXPECT_EQ(SOCK_write(rec, "x", 1), -1);
  // Argument 1 frees the record, and a null record is accepted without a message.
  SOCK_shutdown(rec, 1);
  SOCK_shutdown(nullptr, 1);
  EXPECT_TRUE(errors.take().empty());
}

TEST_F(Sock, ANullRecordAnswersNeutrallyWithoutAMessage) {
  char buffer[4];
  EXPECT_EQ(SOCK_port_number(nullptr), 0);
  EXPECT_EQ(SOCK_hostname(nullptr), nullptr);
  EXPECT_EQ(SOCK_host_address(nullptr), nullptr);
  EXPECT_EQ(SOCK_local_address(nullptr), nullptr);
  EXPECT_EQ(SOCK_dup(nullptr), nullptr);
  EXPECT_EQ(SOCK_accept(nullptr), 0);
  EXPECT_EQ(SOCK_read(nullptr, buffer, 4), -1);
  EXPECT_EQ(SOCK_write(nullptr, "x", 1), -1);
  EXPECT_TRUE(errors.take().empty());
}

// Stands for a port of 127.0.0.1 where nothing listens, or for the port of
// the test's listener.
constexpr int kClosedPort = -1000000;
constexpr int kBusyPort = -2000000;

struct ClientFailure {
  std::string title;
  std::string host;
  int port;
  std::string message;
};

void PrintTo(const ClientFailure& c, std::ostream* os) {
  *os << c.title;
}

class SockClientFailure : public Sock, public ::testing::WithParamInterface<ClientFailure> {};

TEST_P(SockClientFailure, ShowsWhyAndGivesNoRecord) {
  const ClientFailure& c = GetParam();
  // The closed port is looked up only when the case runs.
  const int port = c.port == kClosedPort ? mox_test::closed_port() : c.port;
  EXPECT_EQ(SOCK_make_client(c.host.c_str(), port), nullptr);
  EXPECT_EQ(errors.take(), Texts{c.message});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SockClientFailure,
    ::testing::Values(
        ClientFailure{"nothing_listens", "127.0.0.1", kClosedPort, "cannot set connexion"},
        ClientFailure{"empty_host", "", 3000, "unknown or misspelled host name `'"},
        // A host name longer than any DNS label fails before any query, and
        // the message holds all of it.
        ClientFailure{"long_host", std::string(200, 'h'), 3000,
                      "unknown or misspelled host name `" + std::string(200, 'h') + "'"},
        ClientFailure{"port_0", "127.0.0.1", 0, "port number 0 out of range (1..65535)"},
        ClientFailure{"negative_port", "127.0.0.1", -80, "port number -80 out of range (1..65535)"},
        ClientFailure{"port_65536", "127.0.0.1", 65536,
                      "port number 65536 out of range (1..65535)"},
        ClientFailure{"port_70000", "127.0.0.1", 70000,
                      "port number 70000 out of range (1..65535)"}),
    [](const auto& info) { return info.param.title; });

TEST_F(Sock, ANullHostIsAnUnknownHost) {
  EXPECT_EQ(SOCK_make_client(nullptr, 3000), nullptr);
  EXPECT_EQ(errors.take(), Texts{"unknown or misspelled host name `'"});
}

TEST_F(Sock, ServerRecordsThePortTheSystemChoseAndAccepts) {
  // Port 0 lets the system choose a free port, which the record then reports. Before an accept, no
  // peer is known and the local address is the wildcard 0.0.0.0.
  SOCK* server = SOCK_make_server(0);
  ASSERT_NE(server, nullptr);
  EXPECT_GT(SOCK_port_number(server), 0);
  EXPECT_EQ(SOCK_hostname(server), nullptr);
  EXPECT_EQ(SOCK_host_address(server), nullptr);
  EXPECT_STREQ(SOCK_local_address(server), "0.0.0.0");

  SOCK* client = SOCK_make_client("127.0.0.1", SOCK_port_number(server));
  ASSERT_NE(client, nullptr);
  // A successful accept returns 1 and fills the record with the peer's address and name.
  ASSERT_EQ(SOCK_accept(server), 1);
  bound(server);
  EXPECT_STREQ(SOCK_host_address(server), "127.0.0.1");
  ASSERT_NE(SOCK_hostname(server), nullptr);
  EXPECT_NE(std::string(SOCK_hostname(server)), "");
  EXPECT_EQ(SOCK_write(client, "go\n", 3), 3);
  char buffer[8];
  EXPECT_EQ(SOCK_read(server, buffer, sizeof buffer), 3);

  // The listening socket stays reachable: a second accept serves a second
  // client and closes the first connection of the record.
  SOCK* second = SOCK_make_client("127.0.0.1", SOCK_port_number(server));
  ASSERT_NE(second, nullptr);
  bound(client);
  ASSERT_EQ(SOCK_accept(server), 1);
  // The first client reads 0 because the second accept closed the record's earlier connection.
  EXPECT_EQ(SOCK_read(client, buffer, sizeof buffer), 0);
  EXPECT_EQ(SOCK_write(second, "set\n", 4), 4);
  EXPECT_EQ(SOCK_read(server, buffer, sizeof buffer), 4);

  SOCK_shutdown(second, 1);
  SOCK_shutdown(client, 1);
  SOCK_shutdown(server, 1);
  EXPECT_TRUE(errors.take().empty());
}

TEST_F(Sock, ServerAndAcceptLeaveNoDescriptorOpen) {
  const int before = open_descriptors();
  SOCK* server = SOCK_make_server(0);
  ASSERT_NE(server, nullptr);
  SOCK* client = SOCK_make_client("127.0.0.1", SOCK_port_number(server));
  ASSERT_NE(client, nullptr);
  ASSERT_EQ(SOCK_accept(server), 1);
  SOCK* copy = SOCK_dup(server);
  ASSERT_NE(copy, nullptr);
  SOCK_shutdown(copy, 1);
  SOCK_shutdown(client, 1);
  SOCK_shutdown(server, 1);
  // Equal counts show that creating, accepting, duplicating and shutting down with 1 leave none of
  // their descriptors open.
  EXPECT_EQ(open_descriptors(), before);
}

struct ServerFailure {
  std::string title;
  int port;
  std::string message;
};

void PrintTo(const ServerFailure& c, std::ostream* os) {
  *os << c.title;
}

class SockServerFailure : public Sock, public ::testing::WithParamInterface<ServerFailure> {};

TEST_P(SockServerFailure, ShowsWhyAndGivesNoRecord) {
  const ServerFailure& c = GetParam();
  // The listener already holds its port, so binding it again fails. Server ports may be 0, so the
  // message gives the range 0..65535.
  EXPECT_EQ(SOCK_make_server(c.port == kBusyPort ? listener.port() : c.port), nullptr);
  EXPECT_EQ(errors.take(), Texts{c.message});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SockServerFailure,
    ::testing::Values(ServerFailure{"port_in_use", kBusyPort, "Cannot create socket"},
                      ServerFailure{"port_65536", 65536,
                                    "port number 65536 out of range (0..65535)"},
                      ServerFailure{"negative_port", -2, "port number -2 out of range (0..65535)"}),
    [](const auto& info) { return info.param.title; });

TEST_F(Sock, AcceptOnAConnectionThatDoesNotListenFails) {
  peer_connection peer;
  SOCK* rec = connect_client(peer);
  ASSERT_NE(rec, nullptr);
  // A client record is not listening, so accepting on it fails with a message.
  EXPECT_EQ(SOCK_accept(rec), 0);
  EXPECT_EQ(errors.take(), Texts{"unable to make connexion"});
  SOCK_shutdown(rec, 1);
}

TEST_F(Sock, DupGivesAnIndependentRecordOfTheSameConnection) {
  peer_connection peer;
  SOCK* rec = connect_client(peer);
  ASSERT_NE(rec, nullptr);
  SOCK* copy = SOCK_dup(rec);
  ASSERT_NE(copy, nullptr);
  // The copy has its own descriptor and its own name strings, which hold the same text.
  EXPECT_NE(copy->sock, rec->sock);
  EXPECT_EQ(SOCK_port_number(copy), SOCK_port_number(rec));
  EXPECT_NE(SOCK_hostname(copy), SOCK_hostname(rec));
  EXPECT_STREQ(SOCK_hostname(copy), SOCK_hostname(rec));
  EXPECT_NE(SOCK_host_address(copy), SOCK_host_address(rec));
  EXPECT_STREQ(SOCK_host_address(copy), "127.0.0.1");
  SOCK_shutdown(rec, 1);
  // Freeing the original leaves the copy's descriptor open, so the connection still carries bytes.
  EXPECT_EQ(SOCK_write(copy, "reset\n", 6), 6);
  EXPECT_EQ(peer.receive(6), "reset\n");
  SOCK_shutdown(copy, 1);
  EXPECT_TRUE(peer.closed_by_other_side());
}

TEST_F(Sock, DupAndLocalAddressOfAClosedRecordFail) {
  peer_connection peer;
  SOCK* rec = connect_client(peer);
  ASSERT_NE(rec, nullptr);
  SOCK_shutdown(rec, 0);
  EXPECT_EQ(SOCK_dup(rec), nullptr);
  EXPECT_EQ(SOCK_local_address(rec), nullptr);
  // The two messages come in call order.
  EXPECT_EQ(errors.take(), (Texts{"cannot duplicate socket", "cannot get socket name"}));
  SOCK_shutdown(rec, 1);
}

TEST_F(Sock, TheErrorHandlerCanBeRestored) {
  // Each call returns the handler it replaces: first the fixture's collect(), then the null just
  // set. Restoring mine before the fixture's destructor runs lets that destructor put back the
  // earlier handler.
  const SOCK_error_handler mine = SOCK_set_error_handler(nullptr);
  EXPECT_NE(mine, nullptr);
  EXPECT_EQ(SOCK_set_error_handler(mine), nullptr);
}

}  // namespace
