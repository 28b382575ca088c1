// Shared-memory link between simulator instances: the interface only.
//
// The platform offers no shared memory between simulators, so no block is
// ever attached: the client answers as an empty link (no tick requests,
// every input 0, outputs written nowhere) and the server publishes nothing.
#ifndef MOX_SIMULATOR_IOSHARE_H
#define MOX_SIMULATOR_IOSHARE_H

#include <cstdint>
#include <list>
#include <string>

// The memory the two sides share.
struct IOshare_block {
  // Advanced by the client once per clock tick, after the tick's outputs.
  uint32_t outputs_clock = 0;
};

// The simulator's side, given to both signal links.
class IOsharemem_client {
 public:
  // Attaches to the memory of that identifier (none on this platform).
  explicit IOsharemem_client(int ident);

  // -1 when the sharing ended, 1 to ask for a clock tick, otherwise 0.
  int receive();
  // The value (0 or 1) of the named input.
  int input_is_set(const std::string& name) const;
  void setreset_output(const std::string& name, int value);
  // Advances the outputs clock of the attached block, if any.
  void outputs_refresh();

 private:
  IOshare_block* block_ = nullptr;
};

// The side of the program that creates the shared memory.
class IOsharemem_server {
 public:
  IOsharemem_server(const std::list<std::string>& inputs, const std::list<std::string>& outputs,
                    int ident = 0);

  // The identifier that clients are given.
  int memory_ident() const { return ident_; }
  void inputs_go();
  int output_value(int i) const;
  // The outputs clock of the attached block; 0 when none is attached.
  int get_outputs_clock() const;
  void setreset_input(int i, int value);
  void sharing_terminate();

 private:
  int ident_;
  IOshare_block* block_ = nullptr;
};

#endif
