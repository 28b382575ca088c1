/*
 * Checks that the shared-memory client and server, with no memory block behind them, act as inert
 * links. The client asks for no tick and reads inputs as 0; the server keeps its identifier and
 * reports outputs and clock as 0.
 */
#include "simulator/IOshare.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

namespace {

TEST(IOshareClient, AnswersAsAnEmptyLink) {
  IOsharemem_client client(42);
  EXPECT_EQ(client.receive(), 0);
  EXPECT_EQ(client.input_is_set("a"), 0);
  client.setreset_output("x", 1);
  client.outputs_refresh();  // no block attached: nothing to advance
  EXPECT_EQ(client.receive(), 0);
  EXPECT_EQ(client.input_is_set("x"), 0);
}

TEST(IOshareServer, KeepsItsIdentifierAndPublishesNothing) {
  const std::list<std::string> inputs{"a", "b"};
  const std::list<std::string> outputs{"x"};
  IOsharemem_server server(inputs, outputs, 1234);
  EXPECT_EQ(server.memory_ident(), 1234);
  server.inputs_go();
  server.setreset_input(0, 1);
  EXPECT_EQ(server.output_value(0), 0);
  EXPECT_EQ(server.get_outputs_clock(), 0);
  server.sharing_terminate();
  // Without an identifier, the server's is 0.
  EXPECT_EQ(IOsharemem_server(inputs, outputs).memory_ident(), 0);
}

}  // namespace
