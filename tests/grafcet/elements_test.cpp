// Chart elements: declarations, actions, steps and transitions.
#include <gtest/gtest.h>

#include <list>
#include <sstream>
#include <string>

#include "grafcet/gt_declaration_variables.h"
#include "grafcet/tpe_transition.h"
#include "grafcet/tpen_action.h"
#include "grafcet/tpen_etape.h"
#include "grafcet/tpen_transition.h"

namespace {

// Renders any value through its operator<< so that dumps can be compared as strings.
template <class T>
std::string texte(const T& v) {
  std::ostringstream os;
  os << v;
  return os.str();
}

// The default declaration and a null name pointer both give "?". The dump is written as "name :
// type", and the type can be given either as a string or through a pointer.
TEST(GtDeclaration, DefaultsCopiesAndDump) {
  const gt_declaration_variables defaut;
  EXPECT_EQ(defaut.typev(), "?");
  EXPECT_EQ(defaut.nom(), "?");
  std::string type = "event", nom = "a";
  const gt_declaration_variables d(&type, &nom);
  EXPECT_EQ(d.typev(), "event");
  EXPECT_EQ(d.nom(), "a");
  EXPECT_EQ(texte(d), "a : event");
  const gt_declaration_variables e(std::string("bool"), &nom);
  EXPECT_NE(d, e);
  gt_declaration_variables copie;
  copie = e;
  EXPECT_EQ(copie, e);
  EXPECT_EQ(gt_declaration_variables(&type, nullptr).nom(), "?");
}

// A default action has ident -1, the empty qualifier and condition "1"; a null condition also
// becomes "1". Codes 0 and 11, and negative codes, give an empty qualifier text, while code 10
// gives "VIDE".
TEST(GtAction, DefaultsAndQualifierTexts) {
  const tpen_action defaut;
  EXPECT_EQ(defaut.mon_ident(), -1);
  EXPECT_EQ(defaut.mon_qualificatif(), QUALIFICATIF_VIDE);
  EXPECT_EQ(defaut.ma_condition(), "1");
  EXPECT_EQ(tpen_action(0, 1, nullptr).ma_condition(), "1");
  const char* const textes[] = {"", "N", "R", "S", "P", "L", "D", "SD", "DS", "SL", "VIDE", ""};
  for (int code = 0; code <= 11; ++code)
    EXPECT_EQ(tpen_action(0, code, "1").convert_qualificatif(), textes[code]) << code;
  EXPECT_EQ(tpen_action(-1, -5, "1").convert_qualificatif(), "");
}

// Equality compares the ident, the qualifier and the condition. The dump writes the qualifier as
// its number, so N appears as 1.
TEST(GtAction, ComparisonAndDump) {
  const tpen_action a(3, QUALIFICATIF_N, "x");
  EXPECT_EQ(a, tpen_action(3, QUALIFICATIF_N, "x"));
  EXPECT_NE(a, tpen_action(3, QUALIFICATIF_N, "y"));
  EXPECT_NE(a, tpen_action(2, QUALIFICATIF_N, "x"));
  EXPECT_NE(a, tpen_action(3, QUALIFICATIF_P, "x"));
  EXPECT_EQ(texte(a), "3 1 x");
}

// A step's name is its number as text. Type codes 1 to 9 have texts, and 0 and 10 give an empty
// string.
TEST(GtEtape, ConstructionAndTypes) {
  const tpen_etape defaut;
  EXPECT_EQ(defaut.mon_type(), ETAPE_NS);
  EXPECT_EQ(defaut.mon_nom(), "");
  EXPECT_EQ(defaut.mon_xpos(), 0);
  EXPECT_TRUE(defaut.actions.empty());
  const tpen_etape e(ETAPE_IS, 12, 2, 3, nullptr);
  EXPECT_EQ(e.mon_nom(), "12");
  EXPECT_TRUE(e.actions.empty());
  EXPECT_TRUE(e.pre.empty() && e.post.empty());
  const char* const textes[] = {"", "IS", "NS", "MS", "BMS", "EMS", "ES", "EIS", "SES", "SEIS", ""};
  for (int code = 0; code <= 10; ++code) {
    tpen_etape t;
    t.mon_type(code);
    EXPECT_EQ(t.convert_type(), textes[code]) << code;
  }
}

// Each change below starts again from a fresh copy, so a single member alone (post, one action,
// the name or ypos) is enough to make the steps differ.
TEST(GtEtape, InequalityLooksAtEveryMember) {
  const std::list<tpen_action> actions{tpen_action(0, 1, "1")};
  const tpen_etape e(ETAPE_NS, 4, 1, 2, &actions);
  tpen_etape f = e;
  EXPECT_FALSE(e != f);
  f.post.insert(3);
  EXPECT_TRUE(e != f);
  f = e;
  f.actions.front() = tpen_action(0, 1, "x");
  EXPECT_TRUE(e != f);
  f = e;
  f.mon_nom("5");
  EXPECT_TRUE(e != f);
  f = e;
  f.mon_ypos(9);
  EXPECT_TRUE(e != f);
}

// A step without actions is dumped as "type name x y " with a trailing space. With actions, a
// table follows in which each action is written as ": ident \"qualifier code\" : \"condition\"".
TEST(GtEtape, Dump) {
  EXPECT_EQ(texte(tpen_etape(ETAPE_IS, 1, 2, 3, nullptr)), "IS 1 2 3 ");
  const std::list<tpen_action> actions{tpen_action(0, 1, "1"), tpen_action(2, 4, "a")};
  EXPECT_EQ(texte(tpen_etape(ETAPE_NS, 7, 0, 5, &actions)),
            "NS 7 0 5 table des actions:\n: 0 \"1\" : \"1\": 2 \"4\" : \"a\"");
}

// map[i] is the new ident for the action whose ident is i, and -1 drops it. With {2,-1,0}, "a"
// moves from 0 to 2, "b" at 1 is removed and "c" moves from 2 to 0. The identity map changes
// nothing.
TEST(GtEtape, UpdateOutputsIdent) {
  const std::list<tpen_action> actions{tpen_action(0, 1, "a"), tpen_action(1, 4, "b"),
                                       tpen_action(2, 1, "c")};
  tpen_etape e(ETAPE_NS, 1, 0, 0, &actions);
  const int identite[] = {0, 1, 2};
  e.update_outputs_ident(identite, 3);
  EXPECT_EQ(e.actions, actions);
  const int map[] = {2, -1, 0};
  e.update_outputs_ident(map, 3);
  EXPECT_EQ(e.actions, (std::list<tpen_action>{tpen_action(2, 1, "a"), tpen_action(0, 1, "c")}));
  const int tout_retire[] = {-1, -1, -1};
  e.update_outputs_ident(tout_retire, 3);
  EXPECT_TRUE(e.actions.empty());
}

TEST(GtEtape, UpdateOutputsIdentNeverReadsOutsideTheMap) {
  // The default action's -1 and a position beyond the map are dropped.
  const std::list<tpen_action> actions{tpen_action(), tpen_action(5, 1, "x"),
                                       tpen_action(1, 1, "y")};
  // With map {0,0} of size 2, the default action's -1 and ident 5 are dropped, while "y" moves
  // from 1 to 0. A null map of size 0 drops every action.
  tpen_etape e(ETAPE_NS, 1, 0, 0, &actions);
  const int map[] = {0, 0};
  e.update_outputs_ident(map, 2);
  EXPECT_EQ(e.actions, std::list<tpen_action>{tpen_action(0, 1, "y")});
  e.update_outputs_ident(nullptr, 0);
  EXPECT_TRUE(e.actions.empty());
}

// The constructor's arguments are x, y and the chart number. A default transition has an empty
// receptivity and chart 0, and a copy keeps the receptivity, the number and the pre set.
TEST(GtTransition, Accessors) {
  const tpen_transition defaut;
  EXPECT_EQ(defaut.ma_receptivite(), "");
  EXPECT_EQ(defaut.mon_numero_grafcet(), 0);
  tpen_transition t(3, 4, 7);
  EXPECT_EQ(t.mon_xpos(), 3);
  EXPECT_EQ(t.mon_ypos(), 4);
  EXPECT_EQ(t.mon_numero_grafcet(), 7);
  t.ma_receptivite("a + b");
  t.mon_numero_grafcet(8);
  t.pre.insert(1);
  const tpen_transition copie = t;
  EXPECT_EQ(copie.ma_receptivite(), "a + b");
  EXPECT_EQ(copie.mon_numero_grafcet(), 8);
  EXPECT_EQ(copie.pre, std::set<int>{1});
}

// The from and to lists are lists, not sets, so the duplicate 0 is kept and dumped. The dump's
// second field is the receptivity, which is why a default transition shows two spaces in a row.
TEST(GtParsedTransition, ListsComparisonAndDump) {
  const std::list<int> fr{0, 0}, to{2};
  const std::string r = "x";
  const tpe_transition t(1, 2, 3, &fr, &to, &r);
  EXPECT_EQ(t.mon_numero(), 1);
  EXPECT_EQ(t.liste_fr, fr);
  EXPECT_EQ(texte(t), "1 x 2 3 (0, 0) (2)\n");
  EXPECT_FALSE(t != tpe_transition(t));
  tpe_transition u = t;
  u.liste_to.push_back(3);
  EXPECT_TRUE(t != u);
  EXPECT_EQ(texte(tpe_transition()), "0  0 0 () ()\n");
}

}  // namespace
