/*
 * Reads the controlling service's messages and turns them into signal connections and clock ticks.
 * next_message reads a block only when nothing is left from the last read, since one block may
 * hold several messages, kept in order in pending_. test_demande_service splits one message into
 * words, answers each connection request it holds and reports whether "go" was among them.
 */
#include "simulator/mox_service.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "simulator/input_link.h"
#include "simulator/output_link.h"
#include "simulator/peer_messages.h"

mox_service::mox_service(SOCK* connection, const std::string& host, int port,
                         KPW_input_link_mox& inputs, KPW_output_link_mox& outputs)
    : connection_(connection), host_(host), port_(port), inputs_(inputs), outputs_(outputs) {}

bool mox_service::next_message(std::string& message) {
  if (pending_.empty()) {
    char buffer[kBlockSize];
    const int n = SOCK_read(connection_, buffer, kBlockSize);
    // A failed read leaves pending_ empty and says nothing to the service.
    if (n < 0) return false;
    if (n == 0) {
      std::cerr << "the controlling service closed the connection: end of the simulation"
                << std::endl;
      std::exit(1);
    }
    // Every message of the block is queued, so the following calls take them without reading.
    for (std::string& m : received_messages(buffer, n))
      pending_.push_back(std::move(m));
  }
  message = std::move(pending_.front());
  pending_.pop_front();
  return true;
}

void mox_service::reply(bool known) {
  // Zero-filled, so after the reply text and its NUL the fixed block carries only zero bytes.
  char block[kBlockSize] = {};
  std::strcpy(block, known ? "ok\n" : "unknown\n");
  SOCK_write(connection_, block, kBlockSize);
}

bool mox_service::test_demande_service() {
  std::string message;
  if (!next_message(message)) return false;
  bool input = false;
  bool output = false;
  bool go = false;
  std::string name;
  // Any word other than the three keywords is the signal name; with several, the last one wins,
  // and the same name serves a connectin and a connectout in one message.
  for (std::string& word : message_words(message)) {
    if (word == "connectin") {
      input = true;
    } else if (word == "connectout") {
      output = true;
    } else if (word == "go") {
      go = true;
    } else {
      name = std::move(word);
    }
  }
  if (input) {
    std::cerr << "demande de connexion de l'entree " << name << std::endl;
    // The input is answered before the output, so a message asking for both gets two replies in
    // that order.
    reply(inputs_.connect(host_, port_, name));
  }
  if (output) {
    std::cerr << "demande de connexion de la sortie " << name << std::endl;
    reply(outputs_.connect(host_, port_, name));
  }
  if (go) std::cerr << "top d'horloge" << std::endl;
  return go;
}
