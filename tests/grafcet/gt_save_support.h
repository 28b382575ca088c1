// Helpers of the tests of the chart model's saved files: the two writers
// that replace a file, the entries of a folder, a folder every user may
// reach, and work done in a child process, under another identity.
#ifndef TESTS_GRAFCET_GT_SAVE_SUPPORT_H
#define TESTS_GRAFCET_GT_SAVE_SUPPORT_H

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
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

// A child process that writes what its work gave into a pipe, and the end
// of the pipe its parent reads.
struct enfant_lance {
  pid_t pid = -1;
  int sortie = -1;
};

// Forks a child that runs travail and writes what it gave, into a pipe that
// the programs it starts do not keep open; pid is -1 when
// it could not. A fork copies only the calling thread, and a lock another
// thread holds stays held in the child: call it only where no other thread
// of the process runs.
inline enfant_lance lance_un_enfant(const std::function<std::string()>& travail) {
  int tube[2];
  if (pipe2(tube, O_CLOEXEC) != 0) return {};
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
  if (enfant < 0) {
    close(tube[0]);
    return {};
  }
  return {enfant, tube[0]};
}

// What each child gave, read together until every one has closed its pipe;
// "" for a child that did not end by itself with status 0 (or that was
// ended because its pipe could no longer be watched). progres, when
// given, tells how far the children have come: where its answer stays the
// same for `patience`, the children still running are killed, and each
// answers "stalled: " + that answer.
inline std::vector<std::string> recueille(
    const std::vector<enfant_lance>& enfants, const std::function<std::string()>& progres = nullptr,
    std::chrono::milliseconds patience = std::chrono::milliseconds(0)) {
  std::vector<std::string> lus(enfants.size());
  std::vector<bool> ouverts(enfants.size()), bloques(enfants.size());
  for (std::size_t i = 0; i < enfants.size(); ++i)
    ouverts[i] = enfants[i].pid > 0;
  std::string vu = progres ? progres() : "";
  auto depuis = std::chrono::steady_clock::now();
  // Kills the children still running, which are then no longer read.
  const auto arrete = [&](bool bloque) {
    for (std::size_t i = 0; i < enfants.size(); ++i) {
      if (!ouverts[i]) continue;
      kill(enfants[i].pid, SIGKILL);
      bloques[i] = bloque;
      ouverts[i] = false;
    }
  };
  char bloc[4096];
  for (;;) {
    std::vector<pollfd> attendus;
    std::vector<std::size_t> qui;
    for (std::size_t i = 0; i < enfants.size(); ++i) {
      if (!ouverts[i]) continue;
      attendus.push_back({enfants[i].sortie, POLLIN, 0});
      qui.push_back(i);
    }
    if (attendus.empty()) break;
    if (poll(attendus.data(), attendus.size(), progres ? 100 : -1) < 0 && errno != EINTR) {
      arrete(false);  // nothing more can be read
      continue;
    }
    for (std::size_t k = 0; k < attendus.size(); ++k) {
      if (attendus[k].revents == 0) continue;
      const std::size_t i = qui[k];
      const ssize_t n = read(enfants[i].sortie, bloc, sizeof bloc);
      if (n > 0) lus[i].append(bloc, static_cast<std::size_t>(n));
      if (n == 0 || (n < 0 && errno != EINTR)) ouverts[i] = false;
    }
    if (!progres) continue;
    const std::string maintenant = progres();
    if (maintenant != vu) {
      vu = maintenant;
      depuis = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - depuis > patience) {
      arrete(true);
    }
  }
  for (std::size_t i = 0; i < enfants.size(); ++i) {
    if (enfants[i].pid <= 0) continue;
    close(enfants[i].sortie);
    int etat = 0;
    while (waitpid(enfants[i].pid, &etat, 0) < 0 && errno == EINTR) {
    }
    if (bloques[i])
      lus[i] = "stalled: " + vu;
    else if (!WIFEXITED(etat) || WEXITSTATUS(etat) != 0)
      lus[i].clear();
  }
  return lus;
}

// Runs travail in a child process; answers what it gave, "" when the child
// did not end by itself. Only where no other thread of the process runs.
inline std::string dans_un_enfant(const std::function<std::string()>& travail) {
  return recueille({lance_un_enfant(travail)})[0];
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
