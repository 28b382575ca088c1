// The safe save of the chart and of its drawing keeps what the old file
// carries beyond its text, its extended attributes and its access ACL
// among them, and puts the new name on disk by syncing its folder.
#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "gt_save_support.h"
#include "gt_test_support.h"
#include "tests/support/programs.h"
#include "tests/support/test_files.h"

namespace {

constexpr char kAcl[] = "system.posix_acl_access";
constexpr char kAclParDefaut[] = "system.posix_acl_default";

// One entry of an ACL, as the system stores it.
struct entree_acl {
  std::uint16_t etiquette;
  std::uint16_t droits;
  std::uint32_t id;
};
constexpr std::uint16_t kUserObj = 0x01, kUser = 0x02, kGroupObj = 0x04, kMask = 0x10,
                        kOther = 0x20;
constexpr std::uint32_t kSansId = 0xffffffff;  // the id of an entry that names no one

// The value of an ACL attribute: the version 2, then the entries sorted by
// tag and id, all little-endian.
std::string acl(std::initializer_list<entree_acl> entrees) {
  std::string valeur;
  const auto ajoute = [&valeur](std::uint32_t v, int octets) {
    for (int i = 0; i < octets; ++i)
      valeur += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  ajoute(2, 4);
  for (const entree_acl& e : entrees) {
    ajoute(e.etiquette, 2);
    ajoute(e.droits, 2);
    ajoute(e.id, 4);
  }
  return valeur;
}

// Every extended attribute of a file, by name.
std::map<std::string, std::string> attributs(const std::string& chemin) {
  std::vector<char> noms(65536), valeur(65536);
  const ssize_t taille = listxattr(chemin.c_str(), noms.data(), noms.size());
  std::map<std::string, std::string> lus;
  for (ssize_t debut = 0; debut < taille;) {
    const std::string nom(&noms[static_cast<std::size_t>(debut)]);
    const ssize_t n = getxattr(chemin.c_str(), nom.c_str(), valeur.data(), valeur.size());
    lus[nom] = n < 0 ? "unreadable" : std::string(valeur.data(), static_cast<std::size_t>(n));
    debut += static_cast<ssize_t>(nom.size()) + 1;
  }
  return lus;
}

bool pose(const std::string& chemin, const char* nom, const std::string& valeur) {
  return setxattr(chemin.c_str(), nom, valeur.data(), valeur.size(), 0) == 0;
}

// The chart of the fixture machine.gt, which its writer gives back as it
// stands.
std::unique_ptr<tpen_fichier> machine() {
  lecture_gt lu = lire_gt(donnees("machine.gt"));
  EXPECT_EQ(lu.resultat, 0) << lu.erreurs;
  return std::move(lu.chart);
}

// What a writer puts in a new file.
std::string texte_neuf(const ecrivain& e, const tpen_fichier& f) {
  mox_test::scratch_dir dir;
  mox_test::stream_capture sortie(std::cout);
  EXPECT_TRUE(e.ecrit(f, dir / "new", nullptr));
  return mox_test::file_text(dir / (std::string("new") + e.suffixe));
}

// A chart with an access ACL (user::rw-, user:4321:rw-, group::r--,
// mask::rw-, other::r--, so mode 0664), a user attribute, a trusted one and
// a security one, saved over by root or by its owner: every attribute the
// saver may set comes back equal (the owner may set neither a trusted nor a
// security one: the save goes on without them), and so do the owner, the
// group and the mode. In a folder whose default ACL a new file inherits, a
// file without an access ACL is saved without one. Both files of the chart
// model are saved so.
TEST(SafeSave, KeepsTheAccessAclAndTheExtendedAttributes) {
  if (geteuid() != 0) GTEST_SKIP() << "giving files away and setting trusted attributes need root";
  constexpr uid_t kProprietaire = 1234, kNomme = 4321;
  constexpr gid_t kGroupe = 5678;
  const std::string liste = acl({{kUserObj, 6, kSansId},
                                 {kUser, 6, kNomme},
                                 {kGroupObj, 4, kSansId},
                                 {kMask, 6, kSansId},
                                 {kOther, 4, kSansId}});
  const std::unique_ptr<tpen_fichier> f = machine();
  ASSERT_TRUE(f);
  {
    mox_test::scratch_dir essai;
    const std::string fichier = essai.write("probe", "");
    for (const char* nom : {"user.probe", kAcl}) {
      if (!pose(fichier, nom, nom == kAcl ? liste : "1") && errno == ENOTSUP)
        GTEST_SKIP() << "the file system of " << essai.path() << " takes no " << nom;
    }
  }
  const struct {
    const char* qui;
    bool par_le_proprietaire;
    bool acl_par_defaut;  // the folder's default ACL, none on the file
  } cas[] = {
      {"root", false, false},
      {"the owner", true, false},
      {"root, default ACL of the folder", false, true},
      {"the owner, default ACL of the folder", true, true},
  };
  for (const auto& c : cas) {
    for (const ecrivain& e : ecrivains_du_chart) {
      SCOPED_TRACE(std::string(c.qui) + (*e.suffixe ? ", drawing" : ", chart"));
      mox_test::scratch_dir dir;
      ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
      if (c.acl_par_defaut) {
        ASSERT_TRUE(pose(dir.path(), kAclParDefaut, liste));
      }
      const std::string nom = dir / "chart";
      const std::string cible = dir.write(std::string("chart") + e.suffixe, "old text");
      ASSERT_EQ(chown(cible.c_str(), kProprietaire, kGroupe), 0);
      if (c.acl_par_defaut) {
        ASSERT_EQ(removexattr(cible.c_str(), kAcl), 0);
      } else {
        ASSERT_TRUE(pose(cible, kAcl, liste));
      }
      ASSERT_EQ(chmod(cible.c_str(), 0664), 0);
      ASSERT_TRUE(pose(cible, "user.note", "a note"));
      ASSERT_TRUE(pose(cible, "trusted.note", "for root"));
      ASSERT_TRUE(pose(cible, "security.note", "set by root"));
      std::map<std::string, std::string> attendus = attributs(cible);
      ASSERT_EQ(attendus.count(kAcl), c.acl_par_defaut ? 0u : 1u);
      if (!c.acl_par_defaut) {
        ASSERT_EQ(attendus[kAcl], liste);
      }

      const auto sauve = [&] {
        mox_test::stream_capture sortie(std::cout);
        return e.ecrit(*f, nom, nullptr);
      };
      if (c.par_le_proprietaire) {
        ASSERT_TRUE(sauve_en_tant_que(kProprietaire, {kGroupe}, sauve));
        attendus.erase("trusted.note");
        attendus.erase("security.note");
      } else {
        ASSERT_TRUE(sauve());
      }
      EXPECT_EQ(attributs(cible), attendus);
      struct stat info;
      ASSERT_EQ(stat(cible.c_str(), &info), 0);
      EXPECT_EQ(info.st_uid, kProprietaire);
      EXPECT_EQ(info.st_gid, kGroupe);
      EXPECT_EQ(info.st_mode & 07777, 0664u) << std::oct << (info.st_mode & 07777);
      EXPECT_EQ(mox_test::file_text(cible), *e.suffixe ? texte_neuf(e, *f) : donnees("machine.gt"));
      EXPECT_EQ(entrees(dir.path()).size(), 1u);
    }
  }
}

// A record of the calls of a save that reach the disk, as strace saw them
// in the process that saved.
struct appels_traces {
  bool suivi = false;  // strace followed the save
  std::string raison;  // why not, otherwise
  pid_t pid = -1;      // the process that saved
  bool sauve = false;  // it saved
  std::string appels;  // one line a call, a file descriptor shown as "<path>"
};

// Whether strace follows the process, waiting for it at most a few seconds
// or until strace has ended.
bool suivi_par_un_traceur(pid_t pid, const std::atomic<bool>& fini) {
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!fini && std::chrono::steady_clock::now() < fin) {
    std::ifstream etat("/proc/" + std::to_string(pid) + "/status");
    for (std::string ligne; std::getline(etat, ligne);) {
      if (ligne.rfind("TracerPid:", 0) == 0 && std::stoi(ligne.substr(10)) != 0) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Runs `sauve` in a child process that waits until strace follows it;
// journal is strace's record.
appels_traces trace_la_sauvegarde(const std::string& journal, const std::function<bool()>& sauve) {
  appels_traces t;
  int tube[2];
  if (pipe(tube) != 0) return t;
  t.pid = fork();
  if (t.pid == 0) {
    close(tube[1]);
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
    char va = 'n';
    while (read(tube[0], &va, 1) < 0 && errno == EINTR) {
    }
    _exit(va == 'y' && sauve() ? 0 : 1);
  }
  close(tube[0]);
  int statut = -1;
  std::atomic<bool> fini = false;
  std::thread traceur([&] {
    statut = mox_test::run_program(
        {"strace", "-qq", "-y", "-e", "trace=fsync,fdatasync,sync,syncfs,rename,renameat,renameat2",
         "-e", "signal=none", "-o", journal, "-p", std::to_string(t.pid)},
        journal + ".out", true);
    fini = true;
  });
  t.suivi = t.pid > 0 && suivi_par_un_traceur(t.pid, fini);
  const char va = t.suivi ? 'y' : 'n';
  if (write(tube[1], &va, 1) != 1) t.suivi = false;
  close(tube[1]);
  int etat = 0;
  while (t.pid > 0 && waitpid(t.pid, &etat, 0) < 0 && errno == EINTR) {
  }
  traceur.join();
  t.sauve = WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
  if (!t.suivi || statut != 0) {
    t.suivi = false;
    t.raison = "strace could not follow the save: " + mox_test::file_text(journal + ".out");
    return t;
  }
  // Without the numbers of the file descriptors and the blanks that align
  // the results.
  for (const char c : mox_test::file_text(journal)) {
    while (c == '<' && !t.appels.empty() &&
           std::isdigit(static_cast<unsigned char>(t.appels.back())))
      t.appels.pop_back();
    if (c != ' ' || t.appels.empty() || t.appels.back() != ' ') t.appels += c;
  }
  return t;
}

// The chart and its drawing reach the disk in order: the new text, then
// the rename over the old file, then the folder that holds the new name.
TEST(SafeSave, TheFolderIsSyncedAfterTheRename) {
  if (!mox_test::on_path("strace")) GTEST_SKIP() << "strace is not installed";
  const std::unique_ptr<tpen_fichier> f = machine();
  ASSERT_TRUE(f);
  for (const ecrivain& e : ecrivains_du_chart) {
    SCOPED_TRACE(*e.suffixe ? "drawing" : "chart");
    mox_test::scratch_dir dir, traces;
    const std::string cible = std::string("chart") + e.suffixe;
    dir.write(cible, "old text");
    const appels_traces t = trace_la_sauvegarde(traces / "strace", [&] {
      mox_test::stream_capture sortie(std::cout);
      return e.ecrit(*f, dir / "chart", nullptr);
    });
    if (!t.suivi) GTEST_SKIP() << t.raison;
    EXPECT_TRUE(t.sauve);
    const std::string d = std::filesystem::canonical(dir.path()).string();
    const std::string temporaire = ".mox" + std::to_string(t.pid) + "_0";
    EXPECT_EQ(t.appels, "fsync(<" + d + "/" + temporaire + ">) = 0\n" + "renameat(<" + d + ">, \"" +
                            temporaire + "\", <" + d + ">, \"" + cible + "\") = 0\n" + "fsync(<" +
                            d + ">) = 0\n");
    EXPECT_EQ(mox_test::file_text(dir / cible),
              *e.suffixe ? texte_neuf(e, *f) : donnees("machine.gt"));
  }
}

}  // namespace
