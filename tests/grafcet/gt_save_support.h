// Helpers of the tests of the chart model's saved files: the two writers
// that replace a file, the entries of a folder, a folder every user may
// reach, and work done in a child process, under another identity.
#ifndef TESTS_GRAFCET_GT_SAVE_SUPPORT_H
#define TESTS_GRAFCET_GT_SAVE_SUPPORT_H

#include <grp.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "grafcet/gt_norm.h"

// The two files the chart model writes, both through the safe replacement:
// the chart at its path, and the drawing at its name with ".ps" appended.
struct ecrivain {
  const char* message;  // the start of the message of a refusal
  const char* fait;     // the start of the message of a save made but not synced
  const char* suffixe;  // what the writer appends to the name it is given
  std::function<bool(const tpen_fichier&, const std::string&, std::string*)> ecrit;
};

// The chart saved under the module name "M".
inline const ecrivain ecrivains[] = {
    {"chart not saved to ", "chart saved to ", "",
     [](const tpen_fichier& f, const std::string& nom, std::string* erreur) {
       return f.put_gt(nom, "M", f.ens_ident_etapes(), f.ens_ident_transitions(), erreur);
     }},
    {"drawing not written to ", "drawing written to ", ".ps",
     [](const tpen_fichier& f, const std::string& nom, std::string* erreur) {
       return f.put_postscripts(nom, 10, erreur);
     }},
};

// The chart saved under its own module name, so that it reads back equal.
inline const ecrivain ecrivains_du_chart[] = {
    {"chart not saved to ", "chart saved to ", "",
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

// A folder of its own for one test, of mode 0777, that every user may
// reach: under the system's temporary folder when every folder above it
// lets others through, else under /tmp or /var/tmp; path() is empty when
// none does. Removed with everything in it at the end of the test.
class dossier_commun {
 public:
  dossier_commun() {
    for (const std::string& base : {std::filesystem::temp_directory_path().string(),
                                    std::string("/tmp"), std::string("/var/tmp")}) {
      std::string modele = base + "/mox_test_XXXXXX";
      if (traversable(base) && mkdtemp(modele.data()) && chmod(modele.c_str(), 0777) == 0) {
        path_ = modele;
        return;
      }
    }
  }
  ~dossier_commun() {
    std::error_code ignore;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignore);
  }
  dossier_commun(const dossier_commun&) = delete;
  dossier_commun& operator=(const dossier_commun&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& nom) const { return path_ + "/" + nom; }
  // Writes texte into the file nom of the folder; answers its path.
  std::string write(const std::string& nom, const std::string& texte) const {
    std::ofstream(*this / nom, std::ios::binary | std::ios::trunc) << texte;
    return *this / nom;
  }

 private:
  // Whether every folder from the root down to dossier lets others through.
  static bool traversable(const std::string& dossier) {
    std::error_code erreur;
    std::filesystem::path chemin = std::filesystem::canonical(dossier, erreur);
    for (; !erreur; chemin = chemin.parent_path()) {
      struct stat info;
      if (stat(chemin.c_str(), &info) != 0 || !(info.st_mode & S_IXOTH)) return false;
      if (chemin == chemin.root_path()) return true;
    }
    return false;
  }

  std::string path_;
};

// Why a test that saves under other identities is skipped when a
// dossier_commun has no path.
constexpr char kHorsDAtteinte[] = "no temporary folder that every user may reach";

// Runs travail in a child process; answers what it gave, "" when the child
// did not end by itself.
inline std::string dans_un_enfant(const std::function<std::string()>& travail) {
  int tube[2];
  if (pipe(tube) != 0) return "";
  const pid_t enfant = fork();
  if (enfant == 0) {
    close(tube[0]);
    const std::string sortie = travail();
    std::size_t ecrit = 0;
    while (ecrit < sortie.size()) {
      const ssize_t n = write(tube[1], sortie.data() + ecrit, sortie.size() - ecrit);
      if (n <= 0 && errno != EINTR) _exit(1);
      if (n > 0) ecrit += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  close(tube[1]);
  std::string lu;
  char bloc[4096];
  for (ssize_t n; enfant > 0 && (n = read(tube[0], bloc, sizeof bloc)) != 0;) {
    if (n > 0) lu.append(bloc, static_cast<std::size_t>(n));
    if (n < 0 && errno != EINTR) break;
  }
  close(tube[0]);
  int etat = 0;
  while (enfant > 0 && waitpid(enfant, &etat, 0) < 0 && errno == EINTR) {
  }
  return enfant > 0 && WIFEXITED(etat) && WEXITSTATUS(etat) == 0 ? lu : "";
}

// Takes the identity uid with groupes (its primary group first), or keeps
// the process's own when groupes is empty; false when it could not. Meant
// for a child process.
inline bool devient(uid_t uid, const std::vector<gid_t>& groupes) {
  return groupes.empty() || (setgroups(groupes.size(), groupes.data()) == 0 &&
                             setgid(groupes[0]) == 0 && setuid(uid) == 0);
}

// Runs `sauve` in a child process under the identity uid with `groupes`
// (its primary group first), or under the test's own identity when
// `groupes` is empty; answers whether the child saved.
inline bool sauve_en_tant_que(uid_t uid, const std::vector<gid_t>& groupes,
                              const std::function<bool()>& sauve) {
  return dans_un_enfant([&] { return devient(uid, groupes) && sauve() ? "saved" : "not"; }) ==
         "saved";
}

#endif
