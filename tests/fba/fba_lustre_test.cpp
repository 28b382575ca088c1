// The Lustre and QX writers: exact texts, and every variable of a node
// declared once and defined once (no Lustre compiler is packaged).
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "tests/fba/fba_test_support.h"

namespace {

// Writes the node for the given type, 0 by default.
std::string lustre_text(const FBA& a, int type = 0) {
  std::ostringstream os;
  a.LUSTRE_put(os, type);
  return os.str();
}

std::string qx_text(const FBA& a, int type = 0) {
  std::ostringstream os;
  a.QX_put(os, type);
  return os.str();
}

// Each register is its initial constant followed by pre of its next value; next values come before
// outputs, so lamp can read Xbusynext.
TEST(FbaLustre, Text) {
  EXPECT_EQ(lustre_text(*fba_test::door()), R"(node door(go, stop: bool)
     returns (ring, lamp: bool);

var Xopen, Xbusy, Xopennext, Xbusynext :bool;

let
  Xopen= true-> pre(Xopennext);
  Xbusy= false-> pre(Xbusynext);

  Xopennext= Xbusy or not Xbusy and not go;
  Xbusynext= not Xbusy and go;

  ring= Xopen and not Xbusy and go;
  lamp= Xbusynext;

tel

)");
}

// Register entries read name, initial bit, next variable; they are separated by commas and the
// last ends with a semicolon.
TEST(FbaQx, Text) {
  EXPECT_EQ(qx_text(*fba_test::door()), R"(module door:
Input: go, stop;
Output: ring, lamp;

Mealy Machine
Register:
  Xopen: 1: Xopennext,
  Xbusy: 0: Xbusynext;

  Xopennext= Xbusy or not Xbusy and not go;
  Xbusynext= not Xbusy and go;

  ring= Xopen and not Xbusy and go;
  lamp= Xbusynext;

end

)");
}

// Lustre spells its constants true and false; QX writes 0 and 1.
TEST(FbaLustre, ConstantsAndEdges) {
  // The set {0} makes Xv start true in both texts; the two evolutions make Xvnext and on constant
  // one.
  FBA c("c", {0}, {}, {"on", "off"}, {"v"});
  c.add_evolution({0}, {0}, {0}, {}, {});
  c.add_evolution({}, {0}, {0}, {}, {});
  EXPECT_EQ(lustre_text(c),
            "node c()\n     returns (on, off: bool);\n\nvar Xv, Xvnext :bool;\n\nlet\n"
            "  Xv= true-> pre(Xvnext);\n\n  Xvnext= true;\n\n  on= true;\n  off= false;\n\n"
            "tel\n\n");
  EXPECT_EQ(qx_text(c),
            "module c:\nOutput: on, off;\n\nMealy Machine\nRegister:\n  Xv: 1: Xvnext;\n\n"
            "  Xvnext= 1;\n\n  on= 1;\n  off= 0;\n\nend\n\n");
}

// A node without actions returns its state; with no state either, a
// constant output named after no input.
TEST(FbaLustre, NodesWithoutActions) {
  // With no actions, the registers Xa and Xb become the node's outputs, and only the next values
  // stay local.
  FBA s("s", {}, {FSM_input(FSM_bool, "go")}, {}, {"a", "b"});
  EXPECT_EQ(lustre_text(s),
            "node s(go: bool)\n     returns (Xa, Xb: bool);\n\nvar Xanext, Xbnext :bool;\n\n"
            "let\n  Xa= false-> pre(Xanext);\n  Xb= false-> pre(Xbnext);\n\n"
            "  Xanext= false;\n  Xbnext= false;\n\n\ntel\n\n");
  // With neither, the node still needs an output: the text names it after the input with a
  // trailing underscore and makes it true.
  const FBA none("none", {}, {FSM_input(FSM_bool, "alive")}, {}, {});
  EXPECT_EQ(lustre_text(none),
            "node none(alive: bool)\n     returns (alive_: bool);\n\nlet\n\n\n\n"
            "  alive_= true;\n\ntel\n\n");
  EXPECT_EQ(qx_text(none),
            "module none:\nInput: alive;\n\nMealy Machine\nRegister:\n\n\n\nend\n\n");
}

TEST(FbaQx, RegisterList) {
  // Only the second register starts at 1, as the list shows.
  const FBA three("t", {1}, {}, {}, {"a", "b", "c"});
  const std::string text = qx_text(three);
  EXPECT_NE(text.find("Register:\n  Xa: 0: Xanext,\n  Xb: 1: Xbnext,\n  Xc: 0: Xcnext;\n\n"),
            std::string::npos)
      << text;
}

// The names of a node: inputs, outputs and locals from its header, and
// how often each is defined between let and tel. Answers the first fault.
std::string definition_fault(const std::string& text) {
  // Collects the comma-separated names between from and the next to, with leading blanks trimmed;
  // if from is missing the list is empty.
  const auto names_between = [&](const std::string& from, const std::string& to) {
    std::vector<std::string> names;
    const size_t at = text.find(from);
    if (at == std::string::npos) return names;
    const size_t begin = at + from.size();
    std::string list = text.substr(begin, text.find(to, begin) - begin);
    std::istringstream items(list);
    for (std::string item; std::getline(items, item, ',');) {
      item.erase(0, item.find_first_not_of(' '));
      names.push_back(item);
    }
    return names;
  };
  // The node must open the text, with its parameter list starting on the first line.
  if (text.find("node ") != 0 || text.find("(") > text.find("\n")) return "header";
  std::map<std::string, int> defined;
  // Outputs start at zero definitions; inputs are never added, so a line defining an input is
  // reported as undeclared.
  for (const std::string& out : names_between("returns (", ": bool);"))
    defined[out] = 0;
  // A local that repeats an output or another local fails here.
  for (const std::string& local : names_between("\nvar ", " :bool;"))
    if (!defined.emplace(local, 0).second) return "declared twice: " + local;
  const size_t let = text.find("\nlet\n"), tel = text.find("\ntel\n");
  if (let == std::string::npos || tel == std::string::npos || tel < let) return "let tel";
  // The offset 5 skips "\nlet\n"; the body ends at the newline before tel.
  std::istringstream body(text.substr(let + 5, tel - let - 5));
  for (std::string line; std::getline(body, line);) {
    if (line.empty()) continue;
    // Definitions are indented two spaces, so "  Xopen= true-> pre(Xopennext);" yields Xopen.
    const std::string name = line.substr(2, line.find('=') - 2);
    if (!defined.count(name)) return "undeclared: " + name;
    if (line.back() != ';') return "unended: " + line;
    ++defined[name];
  }
  // Every output and local must be defined exactly once; an output with no definition fails with a
  // count of 0.
  for (const auto& [name, count] : defined)
    if (count != 1) return "defined " + std::to_string(count) + " times: " + name;
  return "";
}

TEST(FbaLustre, EveryVariableDefinedOnce) {
  for (const auto& a : fba_test::assorted()) {
    // Type 1 is used for every assorted automaton.
    const std::string text = lustre_text(*a, 1);
    EXPECT_EQ(definition_fault(text), "") << text;
  }
}

}  // namespace
