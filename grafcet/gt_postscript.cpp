// PostScript drawing of a chart on one A4 page: steps with their numbers
// and actions, transitions with their receptivities and numbers, links with
// their bars and routes. A grid unit is `a` millimetres; y is mirrored
// against 297, the height of the page.
#include <cctype>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "grafcet/gt_norm.h"
#include "grafcet/gt_remplace_fichier.h"
#include "grafcet/lien_unites.h"

namespace {

// Definitions that every drawing needs. The null entry is where put_postscripts writes /a, which
// has to come before epaisseur, the line width, derived as a over 20, so an a of 7 gives 0.35.
// ecrit_chiffre picks the text size by the step number: below 10, below 100, or from 100 on.
const char* const PROLOGUE[] = {
    "%!PS-Adobe-2.0",
    "%%BoundingBox 0 0 70 100",
    "35 -50 translate",
    "2.8346 2.8346 scale",
    nullptr,  // the definition of a
    "/epaisseur a 20 div  def",
    "epaisseur setlinewidth",
    "/translate_coord_etape {a 2 div sub exch a 2 div sub exch} def",
    "/translate_coord_trans {exch a 2 div sub exch} def",
    "/carre {a 0 rlineto 0 a rlineto a neg 0 rlineto closepath stroke}def",
    "/etape_initiale {carre moveto currentpoint a 7 div dup rmoveto a 5 7 div mul 0 rlineto 0 a 5 "
    "7 div mul rlineto a neg 5 7 div mul 0 rlineto closepath stroke}def",
    "/taille_defaut {/Times-Roman findfont a 4 7 div mul scalefont setfont show} def",
    "/taille_reduite {/Times-Roman findfont a 0.4 mul scalefont setfont show} def",
    "/etape_unite {3 1 roll moveto a 1 3 div mul a 2 7 div mul rmoveto /ch 1 string def ch cvs "
    "taille_defaut}def",
    "/etape_dizaine {3 1 roll moveto a 21 100 div mul a 2 7 div mul rmoveto /ch 2 string def ch "
    "cvs taille_defaut}def",
    // From 100 on, in a string that holds any step number (cvs stops the
    // drawing with a rangecheck on a string too short).
    "/etape_centaine {3 1 roll moveto a 1 5 div mul a 0.35 mul rmoveto /ch 16 string def ch cvs "
    "taille_reduite}def",
    "/ecrit_chiffre {3 2 roll dup 10 lt {etape_unite} {dup 100 lt {etape_dizaine} "
    "{etape_centaine} ifelse}ifelse} def",
    "/trace_etape {translate_coord_etape moveto currentpoint carre ecrit_chiffre} def ",
    "/trace_etape_initiale {translate_coord_etape moveto currentpoint etape_initiale "
    "ecrit_chiffre} def ",
    "/taille_var { exch a 2 mul add exch 2 copy a 2 7 div mul add exch a 2 15 div mul add exch "
    "moveto 3 2 roll dup taille_defaut stringwidth pop a 4 15 div mul add dup 4 2 roll moveto 0 "
    "rlineto 0 a rlineto neg 0 rlineto closepath stroke} def",
    "/taille_min { dup stringwidth pop a 2 mul exch sub 2 div 4 2 roll exch a 2 mul add exch 2 "
    "copy moveto 4 2 roll a 2 7 div mul rmoveto taille_defaut moveto a 2 mul 0 rlineto 0 a "
    "rlineto a 2 mul neg 0 rlineto closepath stroke } def",
    "/lien_direct {translate_coord_etape a 2 div add exch a add exch moveto epaisseur 0 rmoveto "
    "a epaisseur 2 mul sub 0 rlineto stroke} def",
    "/lien_decale { 3 1 roll translate_coord_etape moveto a 3 2 div mul a 2 div rmoveto a mul "
    "neg 0 exch rlineto a 2 div 0 rlineto stroke} def",
    "/trace_action { translate_coord_etape 2 copy exch a 2 mul add exch 2 copy a 2 7 div mul add "
    "exch a 2 15 div mul add exch moveto 5 4 roll taille_defaut (N) stringwidth pop a 4 15 div "
    "mul add dup dup 5 3 roll moveto 0 rlineto 0 a rlineto neg 0 rlineto closepath stroke exch 3 "
    "1 roll add exch taille_texte} def ",
    "/taille_texte { 3 2 roll dup stringwidth pop a 2 mul lt {taille_min} {3 1 roll taille_var} "
    "ifelse} def",
    "/transition { moveto a 0 rlineto 0 a 5 div rlineto a neg 0 rlineto closepath fill stroke } "
    "def",
    "/texte_transition { translate_coord_trans 2 copy transition 3 2 roll dup stringwidth pop 4 "
    "2 roll 2 copy 6 2 roll 3 1 roll sub neg a 5 div sub exch a 15 div sub moveto taille_defaut "
    "moveto a 6 5 div mul a 15 div neg rmoveto taille_defaut} def",
    "/addcondition { translate_coord_etape a add exch a 2.2 mul add exch moveto 0 a 4 div "
    "rlineto a 5 div neg a 10 div rmoveto taille_defaut stroke} def",
    "/trace_trait {moveto lineto stroke} def",
    "/trace_double_barre {a add dup dup 2 div 5 4 roll exch sub 4 1 roll 4 2 roll a 8 div add "
    "moveto 0 rlineto 0 a 4 div neg rmoveto neg 0 rlineto stroke} def",
    "/trace_simple_barre {epaisseur add dup 2 div 4 3 roll exch sub 3 1 roll 3 1 roll moveto 0 "
    "rlineto stroke} def",
};

// A text of the chart inside a PostScript string: "(", the text with
// backslashes and brackets escaped and the other bytes that are not
// printable written as octal escapes, ")".
std::string chaine_ps(const std::string& texte) {
  // Escapes keep a text from closing the string early: a(b) becomes (a\(b\)) and a newline byte
  // becomes \012. The buffer holds a backslash, three octal digits and the terminator; 255 is 377
  // in octal, so three digits always suffice.
  std::string r = "(";
  for (unsigned char c : texte) {
    if (c == '\\' || c == '(' || c == ')') {
      r += '\\';
      r += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7f) {
      r += static_cast<char>(c);
    } else {
      char octal[5];
      std::snprintf(octal, sizeof octal, "\\%03o", c);
      r += octal;
    }
  }
  return r + ")";
}

// A step's number as PostScript reads it: the digits the name begins
// with, "0" when it begins with none, so that no other text reaches the
// page description.
std::string numero_ps(const std::string& nom) {
  // Counts the leading digits: 12a gives 12, and S1 gives 0.
  std::size_t n = 0;
  while (n < nom.size() && std::isdigit(static_cast<unsigned char>(nom[n])))
    ++n;
  return n ? nom.substr(0, n) : "0";
}

// A link coordinate as a grid value.
double grille(long c) {
  // The division is in floating point, so a coordinate between grid lines keeps its fraction.
  return static_cast<double>(c) / LIEN_UNITES_PAR_GRILLE;
}

void put_etape(std::ostream& os, const tpen_fichier& f, int i) {
  const tpen_etape& e = f.table_etapes[i];
  const int X = e.mon_xpos(), Y = e.mon_ypos();
  // The step is placed at x = a*X and y = 297 - a*Y; an initial step gets the initial-step symbol
  // instead of the plain square.
  os << numero_ps(f.nom_etape(i)) << " a " << X << " mul"
     << " 297 a " << Y << " mul sub"
     << (f.etape_initiale(i) ? " trace_etape_initiale" : " trace_etape") << std::endl;
  // A step without actions is only its square and number; otherwise lien_direct joins it to its
  // first action.
  if (f.nbr_actions(i) == 0) return;
  os << "a " << X << " mul 297 a " << Y << " mul sub"
     << " lien_direct" << std::endl;
  int k = 0;
  for (const tpen_action& action : e.actions) {
    const std::string condition = action.ma_condition();
    const bool conditionnelle = condition != "1";
    os << chaine_ps(f.nom_output(action.mon_ident())) << " "
       << chaine_ps(action.convert_qualificatif()) << " a " << X << " mul  297 a " << Y
       << " mul sub ";
    // k is the action's row below the step, in grid units. The first action is on the step's row;
    // each later one is a row lower, and each later conditional one (condition other than 1) one
    // more row, to leave room for its condition. Actions plain, conditional, plain go to rows 0, 2
    // and 3.
    if (k == 0) {
      os << " trace_action" << std::endl;
      if (conditionnelle)
        os << chaine_ps(condition) << " a " << X << " mul  297 a " << Y << " mul sub addcondition"
           << std::endl;
    } else {
      if (conditionnelle) ++k;
      os << k << " a mul sub"
         << " trace_action" << std::endl;
      if (conditionnelle)
        os << chaine_ps(condition) << " a " << X << " mul  297 a " << Y << " mul sub a " << k
           << " mul sub addcondition" << std::endl;
    }
    // Every action after the first gets an offset link from the step down k rows.
    if (k > 0) os << X << " a mul 297 " << Y << " a  mul sub " << k << " lien_decale" << std::endl;
    ++k;
  }
}

void put_transition(std::ostream& os, const tpen_transition& t) {
  // The number is written as ((n)): PostScript keeps balanced brackets inside a string, so the
  // page shows the number in brackets.
  os << chaine_ps(t.ma_receptivite()) << " ((" << t.mon_numero_grafcet() << ")) " << t.mon_xpos()
     << " a mul 297 " << t.mon_ypos() << " a mul sub texte_transition" << std::endl;
}

// The route of one branch; double is the double-bar variant.
void put_route(std::ostream& os, const lien_graphique_elem& e, bool double_barre) {
  // Coordinates alternate x then y, with p counting from 1, so odd positions are x and even ones
  // y.
  const std::list<long>& c = e.my_line().my_coords();
  const long fy = e.first_y(), ly = e.last_y();
  const bool etape = e.type_of_link() != SOUSLIEN_TRANSITION;
  // The fourth coordinate, the second point's y, decides whether a double bar's start is moved a/8
  // one way or the other; it is 0 when the route has fewer than four coordinates.
  const long c4 = e.my_line().nb_coords() >= 4 ? *std::next(c.begin(), 3) : 0;
  long py = 0;
  int p = 1;
  for (long v : c) {
    if (p % 2 == 1) {
      os << grille(v) << " a mul ";
    } else {
      // Any y equal to the first y starts a new subpath with moveto; every other one extends it
      // with lineto.
      if (v == fy) {
        os << " 297 a " << grille(v);
        if (double_barre)
          os << " mul a 8 div " << (c4 > v ? " add sub " : " sub sub ") << " moveto" << std::endl;
        else
          os << " mul sub moveto" << std::endl;
      } else {
        os << " 297 a " << grille(v);
        // The last point of a route to a step is moved by half a grid unit: a/2 is added to a
        // times the grid y when ly is smaller than the previous y, subtracted otherwise, and the
        // sum is taken from 297.
        if (etape && v == ly) {
          const bool dessous = ly < py;
          if (double_barre)
            os << " mul a 2 div " << (dessous ? " add sub " : " sub sub ");
          else
            os << " mul a 2 div " << (dessous ? "add sub " : "sub sub ");
        } else {
          os << " mul sub ";
        }
        os << "lineto" << std::endl;
      }
      // py keeps the last y written, for the comparison at the route's end.
      py = v;
    }
    ++p;
  }
  os << "stroke" << std::endl;
}

void put_lien(std::ostream& os, const lien_graphique& l) {
  const std::list<lien_graphique_elem>& branches = l.ma_liste_liens_elem();
  int W = 0;
  for (const lien_graphique_elem& e : branches)
    if (e.line_nb_coords() > W) W = e.line_nb_coords();
  const bool deux = branches.size() == 2;
  // Two branches with no width and at most two points each are drawn as a single line between the
  // branches' last points, with a step end again moved by a/2.
  if (deux && l.ma_largeur() == 0 && W <= 4) {
    for (const lien_graphique_elem& e : branches) {
      os << grille(e.last_x()) << " a mul 297 " << grille(e.last_y());
      if (e.type_of_link() == SOUSLIEN_TRANSITION)
        os << " a mul sub ";
      else
        os << " a mul a 2 div" << (e.first_y() > e.last_y() ? " add sub " : " sub sub ");
    }
    os << "trace_trait" << std::endl;
    return;
  }
  // A two-branch link draws its bar only when it has a width.
  if (!deux || l.ma_largeur() != 0)
    os << grille(l.mon_x()) << " a mul 297 " << grille(l.mon_y()) << " a mul sub "
       << grille(l.ma_largeur())
       << (deux ? " a mul trace_simple_barre" : " a mul trace_double_barre") << std::endl;
  // Every branch then gets its route; the double-bar variant applies to links that do not have
  // exactly two branches.
  for (const lien_graphique_elem& e : branches)
    put_route(os, e, !deux);
}

}  // namespace

bool tpen_fichier::put_postscripts(const std::string& name, float a, std::string* erreur) const {
  const std::string fichier = name + ".ps";
  // The file name is printed on standard output before anything is drawn.
  std::cout << fichier << std::endl;
  std::ostringstream os;
  // The whole text is built in memory first, so remplace_fichier gets it in one piece.
  for (const char* ligne : PROLOGUE) {
    if (ligne)
      os << ligne << std::endl;
    else
      os << "/a " << a << " def" << std::endl;
  }
  // Steps, transitions and links are drawn in that order, then showpage ends the page.
  for (int i = 0; table_etapes && i < nb_etapes; ++i)
    put_etape(os, *this, i);
  for (int i = 0; table_transitions && i < nb_transitions; ++i)
    put_transition(os, table_transitions[i]);
  for (int l = 0; table_liens && l < nb_liens; ++l)
    put_lien(os, table_liens[l]);
  os << "showpage" << std::endl;
  // True only when the save reports no reason. A file put in place whose folder could not be
  // synced still gives false, with a message saying it was written.
  return dit_sauvegarde(remplace_fichier(fichier, os.str()), fichier, "drawing written to ",
                        "drawing not written to ", erreur);
}
