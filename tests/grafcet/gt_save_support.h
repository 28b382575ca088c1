// Helpers of the tests of the chart model's saved files: the two writers
// that replace a file, the entries of a folder, and a save under another
// identity.
#ifndef TESTS_GRAFCET_GT_SAVE_SUPPORT_H
#define TESTS_GRAFCET_GT_SAVE_SUPPORT_H

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "grafcet/gt_norm.h"

// The two files the chart model writes, both through the safe replacement:
// the chart at its path, and the drawing at its name with ".ps" appended.
struct ecrivain {
  const char* message;  // the start of the message of a refusal
  const char* suffixe;  // what the writer appends to the name it is given
  std::function<bool(const tpen_fichier&, const std::string&, std::string*)> ecrit;
};

// The chart saved under the module name "M".
inline const ecrivain ecrivains[] = {
    {"chart not saved to ", "",
     [](const tpen_fichier& f, const std::string& nom, std::string* erreur) {
       return f.put_gt(nom, "M", f.ens_ident_etapes(), f.ens_ident_transitions(), erreur);
     }},
    {"drawing not written to ", ".ps",
     [](const tpen_fichier& f, const std::string& nom, std::string* erreur) {
       return f.put_postscripts(nom, 10, erreur);
     }},
};

// The chart saved under its own module name, so that it reads back equal.
inline const ecrivain ecrivains_du_chart[] = {
    {"chart not saved to ", "",
     [](const tpen_fichier& f, const std::string& nom, std::string* erreur) {
       return f.put_gt(nom, f.mon_nom_module(), f.ens_ident_etapes(), f.ens_ident_transitions(),
                       erreur);
     }},
    ecrivains[1],
};

// The entries of a directory, by name.
inline std::set<std::string> entrees(const std::string& dir) {
  std::set<std::string> noms;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    noms.insert(e.path().filename().string());
  return noms;
}

// Runs `sauve` in a child process under the identity uid with `groupes`
// (its primary group first), or under the test's own identity when
// `groupes` is empty; answers whether the child saved.
inline bool sauve_en_tant_que(uid_t uid, const std::vector<gid_t>& groupes,
                              const std::function<bool()>& sauve) {
  const pid_t enfant = fork();
  if (enfant == 0) {
    const bool devenu = groupes.empty() || (setgroups(groupes.size(), groupes.data()) == 0 &&
                                            setgid(groupes[0]) == 0 && setuid(uid) == 0);
    _exit(devenu && sauve() ? 0 : 1);
  }
  int etat = 0;
  while (enfant > 0 && waitpid(enfant, &etat, 0) < 0 && errno == EINTR) {
  }
  return enfant > 0 && WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
}

#endif
