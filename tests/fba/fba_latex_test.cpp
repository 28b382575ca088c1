// The LaTeX and documentation writers: exact texts, and the LaTeX
// documents compiled by pdflatex.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/fba/fba_test_support.h"
#include "tests/support/programs.h"
#include "tests/support/test_files.h"

namespace {

std::string latex_text(const FBA& a, int type = 0) {
  std::ostringstream os;
  a.LATEX_put(os, type);
  return os.str();
}

std::string doc_text(const FBA& a, int type = 0) {
  std::ostringstream os;
  a.DOC_put(os, type);
  return os.str();
}

TEST(FbaLatex, Text) {
  EXPECT_EQ(latex_text(*fba_test::door()), R"(\documentclass[11pt,a4paper]{article}
\usepackage[francais]{babel}
\usepackage{epsfig}
\usepackage{float}
\usepackage{amsmath}
\usepackage{amssymb}
\usepackage{times}
\setlength{\textheight}{23.5cm}
\setlength{\hoffset}{-2cm}
\setlength{\oddsidemargin}{1cm}
\setlength{\voffset}{-1cm}
\setlength{\textwidth}{17cm}

\pagestyle{empty}

\begin{document}
{\bf \noindent Universit\'e de Karvelle}\
\vspace{1cm}
\begin{center}
{\huge Automate: door}
\end{center}
\section{Entr\'ee(s):} 
\begin{itemize}
\item $go$: bool
\item $stop$: -
\end{itemize}

\section{Sortie(s):} 
\begin{itemize}
\item $ring$: bool
\item $lamp$: bool
\end{itemize}

\section{Bascule(s) D:} 
\begin{itemize}
\item  $Xopen$: valeur initiale :$1$, nouvelle valeur sur front: $Xopen^+$
\item  $Xbusy$: valeur initiale :$0$, nouvelle valeur sur front: $Xbusy^+$
\end{itemize}

\paragraph{\'Equation(s) d'\'etat futur associee(s):}

\begin{itemize}
\item $Xopen^+ = Xbusy + \overline{Xbusy}.\overline{go}$
\item $Xbusy^+ = \overline{Xbusy}.go$
\end{itemize}
\paragraph{construit a partir de:}

\begin{itemize}
\item $Xopen_1^+ = Xopen.\overline{Xbusy}.\overline{go} + \overline{Xopen}.Xbusy.stop$
\item $Xopen_0^+ = Xopen.\overline{Xbusy}.go$
\item $Xbusy_1^+ = Xopen.\overline{Xbusy}.go$
\item $Xbusy_0^+ = Xopen.\overline{Xbusy}.\overline{go} + \overline{Xopen}.Xbusy.stop$
\end{itemize}
\section{\'Equation de(s) variables locale(s) et des sortie(s):}
\begin{itemize}
\item  $Xopennext= Xopen^+$
\item  $Xbusynext= Xbusy^+$
\item $ring= Xopen.\overline{Xbusy}.go$
\item $lamp= Xbusynext$
\end{itemize}
\end{document}

)");
}

TEST(FbaDoc, Text) {
  EXPECT_EQ(doc_text(*fba_test::door()), R"(nom de l'automate: "door"

Entree(s) booleenne(s): go, stop

Sortie(s) booleenne(s): ring, lamp

Variable(s) locale(s): Xopen, Xbusy, Xopennext, Xbusynext

Bascule(s) D: 
  Xopen: valeur initiale :1, nouvelle valeur sur front: Xopennext
  Xbusy: valeur initiale :0, nouvelle valeur sur front: Xbusynext

Equation(s) d'etat futur associee(s):
  Xopennext= Xbusy or not Xbusy and not go
   construit a partir de:
      Xopennext0= Xopen and not Xbusy and go
      Xopennext1= Xopen and not Xbusy and not go or not Xopen and Xbusy and stop
  Xbusynext= not Xbusy and go
   construit a partir de:
      Xbusynext0= Xopen and not Xbusy and not go or not Xopen and Xbusy and stop
      Xbusynext1= Xopen and not Xbusy and go

Emission de(s) sortie(s):
 ring= Xopen and not Xbusy and go
 lamp= Xbusynext

fin de la documentation ...

)");
}

TEST(FbaDoc, WithoutInputsActionsOrStates) {
  const FBA bare("bare", {}, {}, {}, {});
  EXPECT_EQ(doc_text(bare),
            "nom de l'automate: \"bare\"\n\nAucune Entree ...\n\nAucune Sortie ...\n\n"
            "Bascule(s) D: \n\nEquation(s) d'etat futur associee(s):\n\n"
            "Emission de(s) sortie(s):\n\nfin de la documentation ...\n\n");
}

// An automaton whose names hold underscores, with every input type.
std::unique_ptr<FBA> underscores() {
  auto a = std::make_unique<FBA>(
      "my_door", std::set<int>{1},
      std::list<FSM_input>{FSM_input(FSM_pure, "go_on"), FSM_input(FSM_bool, "b"),
                           FSM_input(FSM_integer, "n"), FSM_input(FSM_undefined, "u"),
                           FSM_input(static_cast<FSM_type_input>(7), "w")},
      std::list<std::string>{"ring_it"}, std::list<std::string>{"is_open", "s"});
  a->add_evolution({1}, {0}, {0}, {0}, {});
  return a;
}

// Every name is filtered, wherever it stands; every input type has its word.
TEST(FbaLatex, NamesAndTypes) {
  const std::string text = latex_text(*underscores());
  for (const char* line :
       {"{\\huge Automate: my\\_door}\n", "\\item $go\\_on$: -\n", "\\item $b$: bool\n",
        "\\item $n$: integer\n", "\\item $u$: ???\n", "\\item $w$: ???\n",
        "\\item $ring\\_it$: bool\n",
        "\\item  $Xis\\_open$: valeur initiale :$0$, nouvelle valeur sur front: $Xis\\_open^+$\n",
        "\\item $Xis\\_open_1^+ = \\overline{Xis\\_open}.Xs.go\\_on$\n",
        "\\item  $Xis\\_opennext= Xis\\_open^+$\n",
        "\\item $ring\\_it= \\overline{Xis\\_open}.Xs.go\\_on$\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << text;
}

// An automaton whose names hold every character LaTeX treats specially.
std::unique_ptr<FBA> specials() {
  auto a = std::make_unique<FBA>(
      "a%b#c", std::set<int>{0},
      std::list<FSM_input>{FSM_input(FSM_bool, "g#o"), FSM_input(FSM_pure, "b&c{d}")},
      std::list<std::string>{"r$ng", "p~q^r\\s"}, std::list<std::string>{"t%u", "v_w"});
  a->add_evolution({0}, {1}, {0}, {0}, {1});
  a->add_evolution({1}, {0, 1}, {1}, {1}, {});
  return a;
}

// Every special character is escaped, in names alone and inside sums of
// products, whose own words stay.
TEST(FbaLatex, SpecialCharactersAreEscaped) {
  const std::string text = latex_text(*specials());
  for (const char* line :
       {"{\\huge Automate: a\\%b\\#c}\n", "\\item $g\\#o$: bool\n", "\\item $b\\&c\\{d\\}$: -\n",
        "\\item $r\\$ng$: bool\n",
        "\\item $p\\mbox{\\textasciitilde}q\\mbox{\\textasciicircum}r\\mbox{\\textbackslash}s$: "
        "bool\n",
        "\\item $Xt\\%u_0^+ = Xt\\%u.\\overline{Xv\\_w}.g\\#o.\\overline{b\\&c\\{d\\}}$\n",
        "\\item $r\\$ng= Xt\\%u.\\overline{Xv\\_w}.g\\#o.\\overline{b\\&c\\{d\\}}$\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << text;
}

// No section is left with an empty list.
TEST(FbaLatex, NoEmptyList) {
  const std::string bare = latex_text(FBA("bare", {}, {}, {}, {}));
  EXPECT_EQ(bare.substr(bare.find("\\end{center}\n")), "\\end{center}\n\\end{document}\n\n");
  const std::string acts = latex_text(FBA("acts", {}, {}, {"a"}, {}));
  EXPECT_NE(acts.find("\\section{\\'Equation de(s) variables locale(s) et des sortie(s):}\n"
                      "\\begin{itemize}\n\\item $a= 0$\n\\end{itemize}\n\\end{document}\n"),
            std::string::npos)
      << acts;
}

TEST(FbaLatex, PdflatexCompilesEveryDocument) {
  if (!mox_test::on_path("pdflatex")) GTEST_SKIP() << "pdflatex is not installed";
  std::vector<std::unique_ptr<FBA>> automata = fba_test::assorted();
  automata.push_back(underscores());
  automata.push_back(specials());
  for (const auto& a : automata) {
    mox_test::scratch_dir dir;
    const std::string tex = dir.write("doc.tex", latex_text(*a, 1));
    EXPECT_EQ(mox_test::run_program({"pdflatex", "-interaction=nonstopmode", "-halt-on-error",
                                     "-output-directory", dir.path(), tex},
                                    dir / "pdflatex.txt"),
              0)
        << mox_test::file_text(dir / "pdflatex.txt") << mox_test::file_text(tex);
    EXPECT_TRUE(mox_test::file_exists(dir / "doc.pdf"));
  }
}

}  // namespace
