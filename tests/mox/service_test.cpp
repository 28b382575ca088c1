// The real program paced by a controlling service that the test plays on
// 127.0.0.1: connection requests and their 81-byte replies, what the output
// links receive tick by tick, the five-pass rule, inputs driven by their
// links, and INIT, zoom and Quit clicked while the service paces the ticks.
#include <gtest/gtest.h>

#include <string>

#include "tests/mox/charts.h"
#include "tests/mox/program_run.h"
#include "tests/mox/window_layout.h"
#include "tests/simulator/tcp_peer.h"

namespace mox_test {
namespace {

// Where the steps of the ring chart are drawn.
constexpr point kStep1 = in_step(3, 2);
constexpr point kStep2 = in_step(3, 6);
constexpr point kStep3 = in_step(3, 10);

// A reply block: the text, its NUL and zero filler up to 81 bytes.
std::string block(const std::string& text) {
  std::string bytes = text;
  bytes.resize(81, '\0');
  return bytes;
}

const std::string kOk = block("ok\n");
const std::string kUnknown = block("unknown\n");

class MoxService : public testing::Test {
 protected:
  void SetUp() override {
    const std::string base = write_chart(dir, "ring", kRingChart, kRingAutomaton);
    run.start({base, "-autosocklink", "127.0.0.1", std::to_string(listener.port())});
    service = listener.accept();
    ASSERT_TRUE(service.valid()) << run.process().err();
    ASSERT_NE(run.wait_main_window(), 0ul) << run.process().err();
  }

  // One message of the service: one pass of the program's loop.
  void say(const std::string& message) { service.send(message); }
  std::string reply() { return service.receive(81); }

  // Asks for the connection of an output or an input; the new link to the
  // test's port is accepted and the reply checked.
  peer_connection connect(const std::string& kind, const std::string& name) {
    say(kind + " " + name + "\n");
    peer_connection link = listener.accept();
    EXPECT_TRUE(link.valid()) << kind << " " << name;
    EXPECT_EQ(reply(), kOk) << kind << " " << name;
    return link;
  }

  // A pass without tick request whose reply tells that the program got
  // there: whatever the ticks of earlier passes sent has been sent.
  void barrier() {
    say("connectin nosuch\n");
    EXPECT_EQ(reply(), kUnknown);
  }

  scratch_dir dir;
  tcp_listener listener;
  program_run run{dir};
  peer_connection service;
};

TEST_F(MoxService, OutputsTickByTickAndTheFivePassRule) {
  // Pass 1: a new link first learns the value sent last; then the first
  // tick, from the initial situation, sends initial values.
  peer_connection toggle = connect("connectout", "toggle");
  EXPECT_EQ(toggle.receive(14), "initial_reset\n");
  EXPECT_EQ(toggle.receive(12), "initial_set\n");
  EXPECT_TRUE(run.shows(kStep2, kRed));
  EXPECT_TRUE(run.shows(kStep1, kWhite));

  // Passes 2 and 3: no tick.
  peer_connection copy = connect("connectout", "copy");
  EXPECT_EQ(copy.receive(14), "initial_reset\n");
  say("connectout nosuch\n");
  EXPECT_EQ(reply(), kUnknown);
  EXPECT_FALSE(listener.pending());

  // "go": a tick; only the outputs that changed send.
  say("go\n");
  EXPECT_EQ(toggle.receive(6), "reset\n");
  EXPECT_TRUE(run.shows(kStep3, kRed));

  // Four passes without "go" run no tick, the fifth runs one.
  for (int pass = 1; pass <= 4; ++pass)
    barrier();
  EXPECT_EQ(toggle.receive_available(200), "");
  barrier();
  EXPECT_EQ(toggle.receive(4), "set\n");
  EXPECT_TRUE(run.shows(kStep1, kRed));
  barrier();
  EXPECT_EQ(toggle.receive_available(200), "");
  EXPECT_EQ(copy.receive_available(), "");

  // A message that is not "go" (the last byte is the terminator).
  say("go");
  EXPECT_EQ(toggle.receive_available(200), "");
  say("go go\n");
  EXPECT_EQ(toggle.receive(6), "reset\n");
}

TEST_F(MoxService, InputsDrivenByTheirLinks) {
  peer_connection copy = connect("connectout", "copy");
  EXPECT_EQ(copy.receive(14), "initial_reset\n");
  EXPECT_EQ(copy.receive(14), "initial_reset\n");
  peer_connection pulse = connect("connectout", "pulse");
  EXPECT_EQ(pulse.receive(14), "initial_reset\n");

  // The new input is read in the same pass: "set go" sets it and asks
  // for a tick.
  peer_connection a = connect("connectin", "a");
  a.send("set go\n");
  EXPECT_EQ(copy.receive(4), "set\n");

  // Passes with "go" do not read the inputs; a linked Boolean keeps its
  // value.
  say("go\n");
  barrier();
  a.send("reset\n");
  EXPECT_EQ(copy.receive_available(200), "");
  say("go\n");
  EXPECT_EQ(copy.receive(6), "reset\n");

  // A linked event lasts one tick.
  peer_connection e = connect("connectin", "e");
  a.send("set\n");
  e.send("set go\n");
  EXPECT_EQ(pulse.receive(4), "set\n");
  EXPECT_EQ(copy.receive(4), "set\n");
  say("go\n");
  EXPECT_EQ(pulse.receive(6), "reset\n");
  barrier();
  a.send("\n");
  e.send("\n");
  EXPECT_EQ(copy.receive_available(200), "");
}

TEST_F(MoxService, ClicksAreObeyedWhateverPassReadsThem) {
  peer_connection toggle = connect("connectout", "toggle");
  EXPECT_EQ(toggle.receive(14), "initial_reset\n");
  EXPECT_EQ(toggle.receive(12), "initial_set\n");

  // While the program waits for its input link, INIT is clicked; the input
  // asks for a tick, during which INIT is read. The tick after starts again
  // from the initial situation and sends initial values.
  peer_connection a = connect("connectin", "a");
  ASSERT_TRUE(run.click(kInit));
  a.send("go\n");
  EXPECT_EQ(toggle.receive(6), "reset\n");
  say("go\n");
  EXPECT_EQ(toggle.receive(12), "initial_set\n");
  EXPECT_TRUE(run.shows(kStep2, kRed));

  // "+" read at the end of a pass without tick is served although the next
  // pass runs a tick, which reads the next object.
  barrier();
  ASSERT_TRUE(run.click(kZoomIn));
  a.send("\n");
  say("go\n");
  EXPECT_EQ(toggle.receive(6), "reset\n");
  EXPECT_TRUE(run.shows(in_step(3, 10, 40), kRed));
  EXPECT_TRUE(run.shows(in_step(3, 6, 40), kWhite));

  // Quit read during a tick ends the program after its pass; nothing is
  // said to the peers or to the service.
  barrier();
  ASSERT_TRUE(run.click(kQuit));
  a.send("go\n");
  EXPECT_EQ(run.wait_end(), 0) << run.process().err();
  EXPECT_EQ(toggle.receive_available(), "set\n");
  EXPECT_TRUE(toggle.closed_by_other_side());
  EXPECT_EQ(a.receive_available(), "");
  EXPECT_TRUE(a.closed_by_other_side());
  EXPECT_EQ(service.receive_available(), "");
  EXPECT_TRUE(service.closed_by_other_side());

  const std::string err = run.process().err();
  EXPECT_NE(err.find("demande de connexion de la sortie toggle\n"), std::string::npos) << err;
  EXPECT_NE(err.find("demande de connexion de l'entree a\n"), std::string::npos) << err;
  EXPECT_NE(err.find("top d'horloge\n"), std::string::npos) << err;
}

}  // namespace
}  // namespace mox_test
