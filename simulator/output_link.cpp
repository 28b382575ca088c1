/*
 * Keeps two values for each output: current_, set during a tick by active_output, and last_, the
 * value left by the previous emit. emit sends only the outputs whose value changed, writes every
 * value to shared memory and clears current_ for the next tick. emit_initial sends every value as
 * an initial one. Connections are kept in the link table inherited from mox_link_object.
 */
#include "simulator/output_link.h"

#include "simulator/IOshare.h"

KPW_output_link_mox::KPW_output_link_mox(const std::list<std::string>& names, const std::string&,
                                         int, IOsharemem_client* shm, const std::string&)
    : mox_link_object(names), last_(names.size(), 0), current_(names.size(), 0), shm_(shm) {}

void KPW_output_link_mox::active_output(const std::string& name) {
  // Every output of that name is marked, not only the first.
  for (int i = 0; i < table_.size(); ++i) {
    if (table_.name(i) == name) current_[i] = 1;
  }
}

void KPW_output_link_mox::send_value(int i, const char* set, const char* reset) {
  if (SOCK* connection = table_.connection(i)) send_text(connection, current_[i] ? set : reset);
}

void KPW_output_link_mox::emit() {
  for (int i = 0; i < table_.size(); ++i) {
    // Example: last_ 0 and current_ 1 sends the set message; an output not marked this tick has
    // current_ 0, so after a 1 it sends reset.
    if (current_[i] != last_[i]) send_value(i, kSetMessage, kResetMessage);
    if (shm_) shm_->setreset_output(table_.name(i), current_[i]);
    last_[i] = current_[i];
    current_[i] = 0;
  }
  if (shm_) shm_->outputs_refresh();
}

void KPW_output_link_mox::emit_initial() {
  for (int i = 0; i < table_.size(); ++i) {
    send_value(i, kInitialSetMessage, kInitialResetMessage);
    if (shm_) shm_->setreset_output(table_.name(i), current_[i]);
    last_[i] = current_[i];
    current_[i] = 0;
  }
}

void KPW_output_link_mox::new_socket_client(int i, const std::string& host, int port) {
  if (!table_.open(i, host, port)) return;
  // The peer learns the value already sent to others, so a late connection starts in step with
  // them.
  send_text(table_.connection(i), last_[i] ? kInitialSetMessage : kInitialResetMessage);
  if (shm_) shm_->setreset_output(table_.name(i), current_[i]);
}
