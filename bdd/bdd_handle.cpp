/*
 * Writes a handle as a VHDL node reference and, for debugging, as its manager, link, node and
 * signature.
 */
#include "bdd/bdd_handle.h"

std::string bdd::vhdl_node_name(const std::string& prefix) const {
  // An empty handle is named "?".
  if (!root) return "?";
  return (link == -1 ? "not " : "") + prefix + "(" + std::to_string(root->global_id) + ")";
}

std::ostream& operator<<(std::ostream& os, const bdd& f) {
  os << "adr manager= " << static_cast<const void*>(f.manager_ref())
     << ", link type =" << f.link_type() << ", adr node= " << static_cast<const void*>(f.node())
     << ", ";
  if (f.node()) os << "node signature: " << f.node()->signature();
  return os;
}
