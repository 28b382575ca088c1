// What the input and the output links share: the table of their signals, its
// "mox connection" dialog, and new connections opened by the link's own
// new_socket_client (an input connection is just opened, an output one is
// first told the value sent last).
#ifndef MOX_SIMULATOR_LINK_OBJECT_H
#define MOX_SIMULATOR_LINK_OBJECT_H

#include <list>
#include <string>

#include "simulator/link_dialog.h"
#include "simulator/link_table.h"

template <class Link>
class mox_link_object {
 public:
  explicit mox_link_object(const std::list<std::string>& names) : dialog_(names), table_(names) {}

  // Runs the connection dialog.
  void activation() { dialog_.activation(table_, opener()); }
  // Points the first signal of that name at host:port; false when there is
  // no such signal.
  bool connect(const std::string& host, int port, const std::string& name) {
    return table_.connect(host, port, name, opener());
  }

  const mox_link_table& links() const { return table_; }
  KPW_link_dialog& dialog() { return dialog_; }

 protected:
  KPW_link_dialog dialog_;
  mox_link_table table_;

 private:
  mox_link_table::opener opener() {
    return [this](int i, const std::string& host, int port) {
      static_cast<Link*>(this)->new_socket_client(i, host, port);
    };
  }
};

#endif
