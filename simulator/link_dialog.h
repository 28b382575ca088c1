// The "mox connection" dialog of a link object: one row per signal with the
// host name and port number of its peer.
#ifndef MOX_SIMULATOR_LINK_DIALOG_H
#define MOX_SIMULATOR_LINK_DIALOG_H

#include <list>
#include <string>
#include <vector>

#include "simulator/link_table.h"

class Fl_Widget;
class Fl_Window;

class KPW_link_dialog {
 public:
  // Builds the hidden form, the signals listed in the given order.
  explicit KPW_link_dialog(const std::list<std::string>& names);
  ~KPW_link_dialog();
  KPW_link_dialog(const KPW_link_dialog&) = delete;
  KPW_link_dialog& operator=(const KPW_link_dialog&) = delete;

  // Shows the table's hosts and ports and waits for OK or Cancel (closing
  // the window is Cancel). OK relinks every row, in order, to the host and
  // port typed in it (open opens the new connections); Cancel changes
  // nothing. The dialog is hidden again before returning.
  void activation(mox_link_table& table, const mox_link_table::opener& open);

  Fl_Window* form() const { return form_; }
  Fl_Widget* ok() const { return ok_; }
  Fl_Widget* cancel() const { return cancel_; }
  Fl_Widget* host_field(int row) const { return host_fields_[row]; }
  Fl_Widget* port_field(int row) const { return port_fields_[row]; }

 private:
  Fl_Window* form_;
  Fl_Widget* ok_;
  Fl_Widget* cancel_;
  std::vector<Fl_Widget*> host_fields_;
  std::vector<Fl_Widget*> port_fields_;
};

#endif
