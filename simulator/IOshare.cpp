/*
 * Serves the shared-memory interface with no memory attached: queries answer 0, writes are
 * dropped, and only the outputs clock reads or advances a block, when one is attached.
 */
#include "simulator/IOshare.h"

IOsharemem_client::IOsharemem_client(int) {}

int IOsharemem_client::receive() {
  return 0;
}

int IOsharemem_client::input_is_set(const std::string&) const {
  return 0;
}

void IOsharemem_client::setreset_output(const std::string&, int) {}

void IOsharemem_client::outputs_refresh() {
  // The null check covers the unattached case, where there is no clock to advance.
  if (block_) ++block_->outputs_clock;
}

IOsharemem_server::IOsharemem_server(const std::list<std::string>&, const std::list<std::string>&,
                                     int ident)
    : ident_(ident) {}

void IOsharemem_server::inputs_go() {}

int IOsharemem_server::output_value(int) const {
  return 0;
}

int IOsharemem_server::get_outputs_clock() const {
  return block_ ? static_cast<int>(block_->outputs_clock) : 0;
}

void IOsharemem_server::setreset_input(int, int) {}

void IOsharemem_server::sharing_terminate() {}
