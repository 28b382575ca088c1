// A save is refused what the system refuses to any program that writes a
// file: a chart its saver may not write, a file another user put in a
// sticky folder, a link another user put there.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <iostream>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "gt_save_support.h"
#include "tests/support/stream_capture.h"
#include "tests/support/test_files.h"

namespace {

// A one-step chart.
tpen_fichier un_chart() {
  tpen_fichier f;
  const std::list<tpen_action> aucune;
  f.add_fin_etape(tpen_etape(ETAPE_IS, 1, 2, 1, &aucune));
  return f;
}

// A save under the identity uid with groupes (the test's own when groupes
// is empty), in a child process: "saved", or the message of its refusal.
std::string sauvegarde_de(uid_t uid, const std::vector<gid_t>& groupes, const ecrivain& e,
                          const tpen_fichier& f, const std::string& nom) {
  return dans_un_enfant([&] {
    if (!devient(uid, groupes)) return std::string("no identity");
    std::string erreur;
    mox_test::stream_capture sortie(std::cout), erreurs;
    return e.ecrit(f, nom, &erreur) ? std::string("saved") : erreur;
  });
}

// A setting of the kernel's under /proc/sys/fs, given a value for the life
// of the object and put back after; pris() tells whether it took it.
class reglage_du_noyau {
 public:
  reglage_du_noyau(const std::string& nom, const std::string& valeur)
      : chemin_("/proc/sys/fs/" + nom) {
    std::ifstream(chemin_) >> avant_;
    pris_ = !avant_.empty() && ecrit(valeur) && lu() == valeur;
  }
  ~reglage_du_noyau() {
    if (!avant_.empty()) ecrit(avant_);
  }
  reglage_du_noyau(const reglage_du_noyau&) = delete;
  reglage_du_noyau& operator=(const reglage_du_noyau&) = delete;
  bool pris() const { return pris_; }

 private:
  bool ecrit(const std::string& valeur) const {
    std::ofstream o(chemin_);
    o << valeur << '\n';
    o.close();
    return static_cast<bool>(o);
  }
  std::string lu() const {
    std::string v;
    std::ifstream(chemin_) >> v;
    return v;
  }
  std::string chemin_;
  std::string avant_;
  bool pris_ = false;
};

// Who saves, and who puts a file in his way.
constexpr uid_t kSauveur = 1002, kAutre = 1004;
const std::vector<gid_t> kGroupesDuSauveur{5000}, kGroupesDeLAutre{5001};

// What errno the system gives when the process opens chemin with the
// flags given, under the identity of the saver; 0 when it opens it.
int refus_du_systeme(const std::string& chemin, int drapeaux) {
  const std::string vu = dans_un_enfant([&] {
    if (!devient(kSauveur, kGroupesDuSauveur)) return std::string("no identity");
    const int fd = open(chemin.c_str(), drapeaux | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return std::to_string(errno);
    close(fd);
    return std::string("0");
  });
  return vu.empty() || vu == "no identity" ? -1 : std::stoi(vu);
}

// Runs cas for each of the two files of the chart model, in a sticky
// folder of its own that every user may write, with the kernel's setting
// fs.<reglage> on for the while; skips the test where it cannot be set.
void dans_un_dossier_collant(
    const std::string& reglage,
    const std::function<void(const ecrivain&, const dossier_commun&)>& cas) {
  if (geteuid() != 0) GTEST_SKIP() << "taking other identities and setting the kernel need root";
  const reglage_du_noyau regle(reglage, "1");
  if (!regle.pris()) GTEST_SKIP() << "fs." << reglage << " cannot be set here";
  for (const ecrivain& e : ecrivains) {
    SCOPED_TRACE(*e.suffixe ? "drawing" : "chart");
    dossier_commun dir;
    if (dir.path().empty()) GTEST_SKIP() << kHorsDAtteinte;
    ASSERT_EQ(chmod(dir.path().c_str(), 01777), 0);
    cas(e, dir);
  }
}

// In a sticky folder that every user may write, another user has put, at
// the name where the saver saves a new chart, an empty file that everyone
// may write. Where the system refuses any program to open such a file with
// O_CREAT (a shell's redirection, say), the save is refused too, and the
// file stays empty: the other user reads nothing of the chart. Both files
// of the chart model are saved so.
TEST(SaveRules, AFileAnotherUserPutInAStickyFolderIsNotWritten) {
  const tpen_fichier f = un_chart();
  dans_un_dossier_collant("protected_regular", [&](const ecrivain& e, const dossier_commun& dir) {
    const std::string cible = dir / (std::string("c.gt") + e.suffixe);
    ASSERT_EQ(dans_un_enfant([&] {
                if (!devient(kAutre, kGroupesDeLAutre)) return "no identity";
                const int fd = open(cible.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
                return fd >= 0 && fchmod(fd, 0666) == 0 && close(fd) == 0 ? "made" : "not made";
              }),
              "made");
    if (refus_du_systeme(cible, O_WRONLY | O_CREAT) != EACCES)
      GTEST_SKIP() << "the kernel lets the saver open the other user's file";

    EXPECT_EQ(sauvegarde_de(kSauveur, kGroupesDuSauveur, e, f, dir / "c.gt"),
              e.message + cible + ": cannot write " + cible + ": Permission denied");
    struct stat info;
    ASSERT_EQ(lstat(cible.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kAutre);
    EXPECT_EQ(info.st_size, 0);
    EXPECT_EQ(entrees(dir.path()), std::set<std::string>{"c.gt" + std::string(e.suffixe)});
  });
}

// In a sticky folder that every user may write, another user has put, at
// the name where the saver saves a chart, a link to the saver's own
// private file. Where the system refuses to follow such a link for any
// program, the save does not follow it either: it is refused, and the
// private file keeps its text. Both files of the chart model are saved so.
TEST(SaveRules, ALinkAnotherUserPutInAStickyFolderIsNotFollowed) {
  const tpen_fichier f = un_chart();
  dans_un_dossier_collant("protected_symlinks", [&](const ecrivain& e, const dossier_commun& dir) {
    const std::string prive = dir.write("private", "private text");
    ASSERT_EQ(chown(prive.c_str(), kSauveur, kGroupesDuSauveur[0]), 0);
    ASSERT_EQ(chmod(prive.c_str(), 0600), 0);
    const std::string cible = dir / (std::string("c.gt") + e.suffixe);
    ASSERT_EQ(dans_un_enfant([&] {
                if (!devient(kAutre, kGroupesDeLAutre)) return "no identity";
                return symlink(prive.c_str(), cible.c_str()) == 0 ? "made" : "not made";
              }),
              "made");
    if (refus_du_systeme(cible, O_RDONLY) != EACCES)
      GTEST_SKIP() << "the kernel lets the saver follow the other user's link";

    EXPECT_EQ(sauvegarde_de(kSauveur, kGroupesDuSauveur, e, f, dir / "c.gt"),
              e.message + cible + ": cannot replace " + cible + ": Permission denied");
    EXPECT_EQ(mox_test::file_text(prive), "private text");
    struct stat info;
    ASSERT_EQ(lstat(cible.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(entrees(dir.path()),
              (std::set<std::string>{"c.gt" + std::string(e.suffixe), "private"}));
  });
}

// A chart of mode 0444 is refused to its owner, whether he is in its group
// (a new file would have taken its place) or not (the chart would have
// been written into): he may not write it. Root, whom the system lets
// write any file, saves it, and the mode stays. Both files of the chart
// model are saved so.
TEST(SaveRules, AChartItsSaverMayNotWriteIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "taking other identities and giving files away need root";
  constexpr uid_t kProprietaire = 1001;
  constexpr gid_t kGroupe = 2000;
  const struct {
    const char* qui;
    std::vector<gid_t> groupes;  // the owner's; root when empty
    bool sauve;
  } cas[] = {
      {"the owner in the chart's group", {kGroupe}, false},
      {"the owner outside it", {5000}, false},
      {"root", {}, true},
  };
  const tpen_fichier f = un_chart();
  for (const auto& c : cas) {
    for (const ecrivain& e : ecrivains) {
      SCOPED_TRACE(std::string(c.qui) + (*e.suffixe ? ", drawing" : ", chart"));
      dossier_commun dir;
      if (dir.path().empty()) GTEST_SKIP() << kHorsDAtteinte;
      const std::string cible = dir.write(std::string("c.gt") + e.suffixe, "old text");
      ASSERT_EQ(chown(cible.c_str(), kProprietaire, kGroupe), 0);
      ASSERT_EQ(chmod(cible.c_str(), 0444), 0);
      struct stat avant;
      ASSERT_EQ(stat(cible.c_str(), &avant), 0);

      EXPECT_EQ(sauvegarde_de(kProprietaire, c.groupes, e, f, dir / "c.gt"),
                c.sauve ? "saved"
                        : e.message + cible + ": cannot write " + cible + ": Permission denied");
      struct stat apres;
      ASSERT_EQ(stat(cible.c_str(), &apres), 0);
      EXPECT_EQ(apres.st_mode, avant.st_mode) << std::oct << apres.st_mode;
      EXPECT_EQ(apres.st_uid, kProprietaire);
      EXPECT_EQ(apres.st_gid, kGroupe);
      if (!c.sauve) {
        EXPECT_EQ(apres.st_ino, avant.st_ino);
        EXPECT_EQ(mox_test::file_text(cible), "old text");
      } else {
        EXPECT_NE(mox_test::file_text(cible), "old text");
      }
      EXPECT_EQ(entrees(dir.path()).size(), 1u);
    }
  }
}

}  // namespace
