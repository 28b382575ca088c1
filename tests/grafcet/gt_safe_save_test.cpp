// The safe save of the chart and of its drawing keeps what the old file
// carries beyond its text: its owner and group, so that who may read and
// write it stays, its extended attributes and its access ACL among them;
// it puts the new name on disk by syncing its folder, and tells a fault of
// the system.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <memory>
#include <new>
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

// A chart of many steps, whose chart and drawing both take more than one
// block of 4 KiB.
std::unique_ptr<tpen_fichier> grand_chart() {
  auto f = std::make_unique<tpen_fichier>();
  const std::list<tpen_action> aucune;
  for (int i = 0; i < 400; ++i)
    f->add_fin_etape(tpen_etape(i == 0 ? ETAPE_IS : ETAPE_NS, i + 1, i % 20, i / 20, &aucune));
  return f;
}

// The value of a file capability (version 2): CAP_NET_BIND_SERVICE
// permitted.
std::string capacite() {
  return std::string("\0\0\0\2\0\4\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20);
}

// Someone who may try to read and write a file.
struct personne {
  const char* nom;
  uid_t uid;
  std::vector<gid_t> groupes;  // the primary group first
};

// What each of personnes may do with the file chemin, tried by opening it
// in a child process under their identity: "rw", "r-", "-w" or "--".
std::map<std::string, std::string> qui_peut(const std::string& chemin,
                                            const std::vector<personne>& personnes) {
  std::map<std::string, std::string> droits;
  for (const personne& p : personnes) {
    droits[p.nom] = dans_un_enfant([&] {
      if (!devient(p.uid, p.groupes)) return std::string("no identity");
      std::string d;
      for (const int mode : {O_RDONLY, O_WRONLY}) {
        const int fd = open(chemin.c_str(), mode | O_NONBLOCK | O_NOCTTY);
        d += fd >= 0 ? (mode == O_RDONLY ? "r" : "w") : "-";
        if (fd >= 0) close(fd);
      }
      return d;
    });
  }
  return droits;
}

// A save that gives "saved" or the message of its refusal, as the given
// saver (or as the test itself when none is given).
std::function<std::string()> une_sauvegarde(const ecrivain& e, const tpen_fichier& f,
                                            const std::string& nom, const personne* qui = nullptr) {
  return [&e, &f, nom, qui] {
    if (qui && !devient(qui->uid, qui->groupes)) return std::string("no identity");
    std::string erreur;
    mox_test::stream_capture sortie(std::cout), erreurs;
    return e.ecrit(f, nom, &erreur) ? std::string("saved") : erreur;
  };
}

// A save under the identity of p in a child process: "saved", or the
// message of its refusal.
std::string sauvegarde_de(const personne& p, const ecrivain& e, const tpen_fichier& f,
                          const std::string& nom) {
  return dans_un_enfant(une_sauvegarde(e, f, nom, &p));
}

// The owner of the charts of the tests below, a member of their group,
// one the ACL names, and one outside the group.
const personne kProprietaire{"owner", 1001, {2000}};
const personne kMembre{"member of group 2000", 1003, {5000, 2000}};
const personne kNomme{"user 1002", 1002, {5000}};
const personne kDehors{"outsider", 1004, {5000}};
const std::vector<personne> kPersonnes{kProprietaire, kMembre, kNomme, kDehors};

// The access ACL user::u, user:1002:n, group::g, mask::m, other::o, each
// given as the bits rwx.
std::string acl_de_1002(std::uint16_t u, std::uint16_t n, std::uint16_t g, std::uint16_t m,
                        std::uint16_t o) {
  return acl({{kUserObj, u, kSansId},
              {kUser, n, kNomme.uid},
              {kGroupObj, g, kSansId},
              {kMask, m, kSansId},
              {kOther, o, kSansId}});
}

// Makes chemin a chart of the owner 1001 and the group 2000 holding texte,
// with the access ACL liste (none when empty), then the mode given, and
// the attribute user.note when note is set; false when the system refuses
// one of these.
bool chart_partage(const std::string& chemin, const std::string& texte, const std::string& liste,
                   mode_t mode, bool note) {
  std::ofstream(chemin, std::ios::binary | std::ios::trunc) << texte;
  return chown(chemin.c_str(), kProprietaire.uid, kProprietaire.groupes[0]) == 0 &&
         (liste.empty() || pose(chemin, kAcl, liste)) && chmod(chemin.c_str(), mode) == 0 &&
         (!note || pose(chemin, "user.note", "a note"));
}

// Why a test is skipped where the file system of the folder dir takes no
// user attribute or no access ACL; "" where it takes both.
std::string sans_attributs(const std::string& dir) {
  const std::string essai = dir + "/probe";
  std::ofstream(essai).close();
  std::string raison;
  for (const char* nom : {"user.probe", kAcl}) {
    const std::string valeur =
        nom == kAcl ? acl({{kUserObj, 6, kSansId}, {kGroupObj, 4, kSansId}, {kOther, 4, kSansId}})
                    : "1";
    if (!pose(essai, nom, valeur) && errno == ENOTSUP && raison.empty())
      raison = "the file system of " + dir + " takes no " + nom;
  }
  std::filesystem::remove(essai);
  return raison;
}

// Why a test of saves under other identities in dir is skipped; "" when
// it runs.
std::string hors_d_usage(const dossier_commun& dir) {
  return dir.path().empty() ? kHorsDAtteinte : sans_attributs(dir.path());
}

// A chart with an access ACL (user::rw-, user:4321:rw-, group::r--,
// mask::rw-, other::r--, so mode 0664), a user attribute, a trusted one and
// two security ones, a file capability among them, saved over by root or
// by its owner: every attribute the saver may set comes back equal (the
// owner may set neither a trusted nor a security one: the save goes on
// without them), and so do the owner, the group and the mode. In a folder
// whose default ACL a new file inherits, a file without an access ACL is
// saved without one. Both files of the chart model are saved so.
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
      dossier_commun dir;
      const std::string raison = hors_d_usage(dir);
      if (!raison.empty()) GTEST_SKIP() << raison;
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
      ASSERT_TRUE(pose(cible, "security.capability", capacite()));
      std::map<std::string, std::string> attendus = attributs(cible);
      ASSERT_EQ(attendus.count(kAcl), c.acl_par_defaut ? 0u : 1u);
      if (!c.acl_par_defaut) {
        ASSERT_EQ(attendus[kAcl], liste);
      }
      ASSERT_EQ(attendus["security.capability"], capacite());

      const auto sauve = [&] {
        mox_test::stream_capture sortie(std::cout);
        return e.ecrit(*f, nom, nullptr);
      };
      if (c.par_le_proprietaire) {
        ASSERT_TRUE(sauve_en_tant_que(kProprietaire, {kGroupe}, sauve));
        attendus.erase("trusted.note");
        attendus.erase("security.note");
        attendus.erase("security.capability");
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

// A chart of the owner 1001 and the group 2000 saved by one who is not its
// owner, or not in its group: the one the ACL names (mode 0660, ACL
// user::rw-, user:1002:rw-, group::rw-, mask::rw-, other::---), or a member
// of the group (mode 0664). The save is written into the chart itself: its
// owner, group, mode, ACL, attribute and inode stay, so who may read and
// write it stays, and another hard link to it sees the new text. Both files
// of the chart model are saved so.
TEST(SafeSave, ACollaboratorsSaveLeavesTheChartToItsOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "taking other identities and giving files away need root";
  const std::unique_ptr<tpen_fichier> f = machine();
  ASSERT_TRUE(f);
  const std::string liste = acl_de_1002(6, 6, 6, 6, 0);
  const struct {
    const personne& qui;
    mode_t mode;
    bool avec_acl;
  } cas[] = {{kNomme, 0660, true}, {kMembre, 0664, false}};
  for (const auto& c : cas) {
    for (const ecrivain& e : ecrivains_du_chart) {
      SCOPED_TRACE(std::string(c.qui.nom) + (*e.suffixe ? ", drawing" : ", chart"));
      dossier_commun dir;
      const std::string raison = hors_d_usage(dir);
      if (!raison.empty()) GTEST_SKIP() << raison;
      const std::string cible = dir / (std::string("c.gt") + e.suffixe);
      ASSERT_TRUE(chart_partage(cible, "old text", c.avec_acl ? liste : "", c.mode, true));
      ASSERT_EQ(link(cible.c_str(), (dir / "other").c_str()), 0);
      const std::map<std::string, std::string> attendus = attributs(cible);
      const std::map<std::string, std::string> droits = qui_peut(cible, kPersonnes);
      struct stat avant;
      ASSERT_EQ(stat(cible.c_str(), &avant), 0);

      EXPECT_EQ(sauvegarde_de(c.qui, e, *f, dir / "c.gt"), "saved");
      struct stat apres;
      ASSERT_EQ(stat(cible.c_str(), &apres), 0);
      EXPECT_EQ(apres.st_uid, avant.st_uid);
      EXPECT_EQ(apres.st_gid, avant.st_gid);
      EXPECT_EQ(apres.st_mode, avant.st_mode) << std::oct << apres.st_mode;
      EXPECT_EQ(apres.st_ino, avant.st_ino);
      EXPECT_EQ(attributs(cible), attendus);
      EXPECT_EQ(qui_peut(cible, kPersonnes), droits);
      const std::string neuf = *e.suffixe ? texte_neuf(e, *f) : donnees("machine.gt");
      EXPECT_EQ(mox_test::file_text(cible), neuf);
      EXPECT_EQ(mox_test::file_text(dir / "other"), neuf);
      EXPECT_EQ(entrees(dir.path()),
                (std::set<std::string>{"c.gt" + std::string(e.suffixe), "other"}));
    }
  }
}

// texte with every mark of marques replaced by its text.
std::string remplace(std::string texte, const std::map<char, std::string>& marques) {
  for (std::size_t p = 0; p < texte.size(); ++p) {
    const auto m = marques.find(texte[p]);
    if (m == marques.end()) continue;
    texte.replace(p, 1, m->second);
    p += m->second.size() - 1;
  }
  return texte;
}

// Runs travail in a child process of a mount namespace of its own, once
// monte has mounted there what it mounts (monte answers "" when it did,
// else why not); answers what travail gave, or "skip: " and the reason
// where the system refuses.
std::string dans_un_montage(const std::function<std::string()>& monte,
                            const std::function<std::string()>& travail) {
  return dans_un_enfant([&] {
    if (unshare(CLONE_NEWNS) != 0) return "skip: unshare: " + std::string(std::strerror(errno));
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      return "skip: mount: " + std::string(std::strerror(errno));
    const std::string refus = monte();
    return refus.empty() ? travail() : "skip: " + refus;
  });
}

// Runs travail with a tmpfs of the given size mounted on the folder dir,
// as dans_un_montage.
std::string dans_un_tmpfs(const std::string& dir, const std::string& taille,
                          const std::function<std::string()>& travail) {
  return dans_un_montage(
      [&] {
        return mount("tmpfs", dir.c_str(), "tmpfs", 0, ("size=" + taille + ",mode=0777").c_str()) ==
                       0
                   ? ""
                   : "mount: " + std::string(std::strerror(errno));
      },
      travail);
}

// Runs travail with a btrfs of 128 MiB, made in the image file image,
// mounted on the folder dir (mode 0777), as dans_un_montage.
std::string dans_un_btrfs(const std::string& image, const std::string& dir,
                          const std::function<std::string()>& travail) {
  return dans_un_montage(
      [&] {
        const std::string journal = image + ".out";
        if (truncate(image.c_str(), 128 << 20) != 0 &&
            (std::ofstream(image).close(), truncate(image.c_str(), 128 << 20) != 0))
          return "cannot make " + image + ": " + std::strerror(errno);
        if (mox_test::run_program({"mkfs.btrfs", "-q", "-f", image}, journal, true) != 0)
          return "mkfs.btrfs: " + mox_test::file_text(journal);
        if (mox_test::run_program({"mount", "-o", "loop", image, dir}, journal, true) != 0)
          return "mount -o loop: " + mox_test::file_text(journal);
        return chmod(dir.c_str(), 0777) == 0 ? std::string() : std::string("chmod");
      },
      travail);
}

// Fills the file system of the folder dir until it has no room left.
void remplit(const std::string& dir) {
  const int fd = open((dir + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  const std::string bloc(4096, 'f');
  while (fd >= 0 && write(fd, bloc.data(), bloc.size()) > 0) {
  }
  while (fd >= 0 && write(fd, bloc.data(), 1) > 0) {
  }
  if (fd >= 0) close(fd);
}

// A member of the group saves a chart into the chart itself on a full file
// system. A chart he may read is not changed, since its old text cannot be
// copied beside it first; one he may only write is saved where the blocks
// it holds take the new text, and refused before a byte of the old text
// changes where they do not. Both files of the chart model are saved so.
TEST(SafeSave, ACollaboratorsSaveOnAFullFileSystem) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a file system and taking identities need root";
  const std::unique_ptr<tpen_fichier> f = grand_chart();
  const struct {
    const char* quoi;
    mode_t mode;
    bool de_la_place;  // the blocks of the old chart take the new text
    const char* dit;   // the reason told, after the path; "" when saved
  } cas[] = {
      {"a chart he may read, room in its blocks", 0664, true,
       "cannot copy the old text of % beside it: No space left on device"},
      {"a chart he may read, no room", 0664, false,
       "cannot copy the old text of % beside it: No space left on device"},
      {"a chart he may only write, room in its blocks", 0620, true, ""},
      {"a chart he may only write, no room", 0620, false,
       "cannot reserve room for the new text in %: No space left on device"},
  };
  for (const auto& c : cas) {
    for (const ecrivain& e : ecrivains) {
      SCOPED_TRACE(std::string(c.quoi) + (*e.suffixe ? ", drawing" : ", chart"));
      const std::string neuf = texte_neuf(e, *f);
      ASSERT_GT(neuf.size(), 4096u);
      const std::string ancien = c.de_la_place ? std::string(neuf.size(), 'o') : "old text";
      dossier_commun dir;
      if (dir.path().empty()) GTEST_SKIP() << kHorsDAtteinte;
      const std::string cible = dir / (std::string("c.gt") + e.suffixe);
      const std::string vu = dans_un_tmpfs(dir.path(), "256k", [&] {
        if (!chart_partage(cible, ancien, "", c.mode, false)) return std::string("no chart");
        remplit(dir.path());
        const std::string issue = sauvegarde_de(kMembre, e, *f, dir / "c.gt");
        std::filesystem::remove(dir / "filler");
        return issue + "\n" +
               (mox_test::file_text(cible) == neuf     ? "the new text"
                : mox_test::file_text(cible) == ancien ? "the old text"
                                                       : "another text") +
               "\n" + std::to_string(entrees(dir.path()).size());
      });
      if (vu.rfind("skip: ", 0) == 0) GTEST_SKIP() << vu;
      EXPECT_EQ(vu, *c.dit ? e.message + cible + ": " + remplace(c.dit, {{'%', cible}}) +
                                 "\nthe old text\n1"
                           : "saved\nthe new text\n1");
    }
  }
}

// A save under a file size limit, by root (the new file replaces the chart)
// or by a member of the group (the chart is written into itself), whether
// the process ignores the signal of a write beyond the limit or dies of
// it: a new text beyond the limit is refused before anything is written;
// an old text beyond it cannot be copied, which refuses the save into the
// chart itself but not the replacement of the chart. The chart holds its
// old text, or the new one, and the answer says which. Both files of the
// chart model are saved so.
TEST(SafeSave, AFileSizeLimitRefusesTheSaveBeforeItStarts) {
  if (geteuid() != 0) GTEST_SKIP() << "taking other identities and giving files away need root";
  const std::unique_ptr<tpen_fichier> f = grand_chart();
  for (const personne* qui : {static_cast<const personne*>(nullptr), &kMembre}) {
    for (const bool ignore : {false, true}) {
      for (const bool ancien_au_dela : {false, true}) {
        for (const ecrivain& e : ecrivains) {
          SCOPED_TRACE(
              std::string(qui ? qui->nom : "root") +
              (ignore ? ", the signal ignored" : ", the signal kills") +
              (ancien_au_dela ? ", the old text beyond the limit" : ", the new text beyond it") +
              (*e.suffixe ? ", drawing" : ", chart"));
          const std::string neuf = texte_neuf(e, *f);
          const std::string ancien =
              ancien_au_dela ? std::string(neuf.size() + 5000, 'o') : "old text";
          const rlim_t limite = ancien_au_dela ? neuf.size() + 100 : neuf.size() - 1;
          dossier_commun dir;
          if (dir.path().empty()) GTEST_SKIP() << kHorsDAtteinte;
          const std::string cible = dir / (std::string("c.gt") + e.suffixe);
          ASSERT_TRUE(chart_partage(cible, ancien, "", 0664, false));
          const std::string issue = dans_un_enfant([&] {
            const struct rlimit r = {limite, limite};
            if (signal(SIGXFSZ, ignore ? SIG_IGN : SIG_DFL) == SIG_ERR ||
                setrlimit(RLIMIT_FSIZE, &r) != 0)
              return std::string("no limit");
            return une_sauvegarde(e, *f, dir / "c.gt", qui)();
          });
          const bool sauve = ancien_au_dela && !qui;
          EXPECT_EQ(issue, sauve            ? "saved"
                           : ancien_au_dela ? e.message + cible + ": cannot copy the old text of " +
                                                  cible + " beside it: File too large"
                                            : e.message + cible + ": cannot write " + cible +
                                                  ": File too large");
          EXPECT_EQ(mox_test::file_text(cible), sauve ? neuf : ancien);
          EXPECT_EQ(entrees(dir.path()).size(), 1u);
        }
      }
    }
  }
}

// A member of the group saves a chart into the chart itself on a btrfs,
// where a write over the chart's own blocks needs room of its own (the
// file system copies on write), as its room runs out: from a full file
// system, room is freed a few blocks at a time until a save ends other
// than refused. At every step the chart holds its old text or the new one
// and the answer says which, or the answer names the copy that holds the
// old text.
TEST(SafeSave, ACollaboratorsSaveOnAFullBtrfs) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a file system and taking identities need root";
  if (!mox_test::on_path("mkfs.btrfs")) GTEST_SKIP() << "mkfs.btrfs is not installed";
  const std::unique_ptr<tpen_fichier> f = grand_chart();
  const ecrivain& e = ecrivains[0];
  const std::string neuf = texte_neuf(e, *f);
  const std::string ancien(neuf.size() + 3000, 'o');
  dossier_commun dir;
  if (dir.path().empty()) GTEST_SKIP() << kHorsDAtteinte;
  mox_test::scratch_dir image;
  const std::string cible = dir / "c.gt";
  const std::string vu = dans_un_btrfs(image / "fs.img", dir.path(), [&] {
    if (!chart_partage(cible, ancien, "", 0664, false)) return std::string("no chart");
    remplit(dir.path());
    const std::string filler = dir / "filler";
    const std::string garde = ", its old text is kept in ";
    std::string faux;  // the steps whose chart and answer disagree
    for (int pas = 0; pas < 400; ++pas) {
      const std::string issue = sauvegarde_de(kMembre, e, *f, cible);
      const std::string lu = mox_test::file_text(cible);
      const std::size_t copie = issue.find(garde);
      const bool refuse = issue.rfind(e.message, 0) == 0 && copie == std::string::npos;
      if (issue == "saved" || issue.rfind(e.fait + cible + ", but ", 0) == 0) {
        if (lu != neuf) faux += issue + ": another text than the new one\n";
      } else if (copie != std::string::npos) {
        if (mox_test::file_text(issue.substr(copie + garde.size())) != ancien)
          faux += issue + ": the copy holds another text than the old one\n";
      } else if (!refuse || lu != ancien) {
        faux += issue + ": another text than the old one\n";
      }
      if (!refuse || lu != ancien)
        return faux + (pas > 0 ? "ended after refusals" : "ended at once");
      // A few blocks more, once the file system has let go of them.
      struct stat info;
      if (stat(filler.c_str(), &info) != 0 || info.st_size < 4096 ||
          truncate(filler.c_str(), info.st_size - 4096) != 0)
        return faux + "no room left to free";
      sync();
    }
    return faux + "never saved";
  });
  if (vu.rfind("skip: ", 0) == 0) GTEST_SKIP() << vu;
  EXPECT_EQ(vu, "ended after refusals");
}

// Two saves at once of the same chart, which has an ACL and a user
// attribute: every save is made, and the chart keeps both, whichever save
// found the file the other had just put in place.
TEST(SafeSave, TwoSavesAtOnceKeepTheAclAndTheAttributes) {
  if (geteuid() != 0) GTEST_SKIP() << "giving files away needs root";
  const std::unique_ptr<tpen_fichier> f = machine();
  ASSERT_TRUE(f);
  mox_test::scratch_dir dir;
  const std::string raison = sans_attributs(dir.path());
  if (!raison.empty()) GTEST_SKIP() << raison;
  const std::string cible = dir / "chart.gt";
  ASSERT_TRUE(chart_partage(cible, "old text", acl_de_1002(6, 6, 4, 6, 0), 0660, true));
  const std::map<std::string, std::string> attendus = attributs(cible);
  struct stat avant;
  ASSERT_EQ(stat(cible.c_str(), &avant), 0);
  std::atomic<int> faites = 0;
  const auto sauve = [&] {
    for (int i = 0; i < 150; ++i) {
      if (f->put_gt(cible, f->mon_nom_module(), f->ens_ident_etapes(), f->ens_ident_transitions()))
        ++faites;
    }
  };
  {
    mox_test::stream_capture erreurs;
    std::thread l_un(sauve), l_autre(sauve);
    l_un.join();
    l_autre.join();
    EXPECT_EQ(erreurs.text(), "");
  }
  EXPECT_EQ(faites, 300);
  EXPECT_EQ(attributs(cible), attendus);
  struct stat apres;
  ASSERT_EQ(stat(cible.c_str(), &apres), 0);
  EXPECT_EQ(apres.st_uid, avant.st_uid);
  EXPECT_EQ(apres.st_gid, avant.st_gid);
  EXPECT_EQ(apres.st_mode, avant.st_mode) << std::oct << apres.st_mode;
  EXPECT_EQ(mox_test::file_text(cible), donnees("machine.gt"));
  EXPECT_EQ(entrees(dir.path()), std::set<std::string>{"chart.gt"});
}

// The owner, a member of the chart's group, saves a chart he may write but
// not read (mode 0220, ACL user::-w-, user:1002:-w-, group::---, mask::-w-,
// other::---): the ACL, read without read permission, stays, and so does
// who may read and write the chart. Both files of the chart model are
// saved so.
TEST(SafeSave, TheOwnerKeepsTheAclOfAChartHeMayNotRead) {
  if (geteuid() != 0) GTEST_SKIP() << "taking other identities and giving files away need root";
  const std::unique_ptr<tpen_fichier> f = machine();
  ASSERT_TRUE(f);
  const std::string liste = acl_de_1002(2, 2, 0, 2, 0);
  for (const ecrivain& e : ecrivains_du_chart) {
    SCOPED_TRACE(*e.suffixe ? "drawing" : "chart");
    dossier_commun dir;
    const std::string raison = hors_d_usage(dir);
    if (!raison.empty()) GTEST_SKIP() << raison;
    const std::string cible = dir / (std::string("c.gt") + e.suffixe);
    ASSERT_TRUE(chart_partage(cible, "old text", liste, 0220, false));
    const std::map<std::string, std::string> attendus = attributs(cible);
    ASSERT_EQ(attendus.at(kAcl), liste);
    const std::map<std::string, std::string> droits = qui_peut(cible, kPersonnes);
    ASSERT_EQ(droits, (std::map<std::string, std::string>{{kProprietaire.nom, "-w"},
                                                          {kMembre.nom, "--"},
                                                          {kNomme.nom, "-w"},
                                                          {kDehors.nom, "--"}}));

    EXPECT_EQ(sauvegarde_de(kProprietaire, e, *f, dir / "c.gt"), "saved");
    EXPECT_EQ(attributs(cible), attendus);
    EXPECT_EQ(qui_peut(cible, kPersonnes), droits);
    struct stat info;
    ASSERT_EQ(stat(cible.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0220u) << std::oct << (info.st_mode & 07777);
    EXPECT_EQ(mox_test::file_text(cible), *e.suffixe ? texte_neuf(e, *f) : donnees("machine.gt"));
  }
}

// A record of the calls of a save that reach the disk, as strace saw them
// in the process that saved.
struct appels_traces {
  bool suivi = false;  // strace followed the save
  std::string raison;  // why not, otherwise
  pid_t pid = -1;      // the process that saved
  std::string issue;   // what the save gave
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

// Has strace follow the calling process, which lets it, and hold each of
// its calls named by appels a while before it starts; false when strace
// does not follow it within a few seconds. strace ends with the process.
bool retarde_ses_appels(const std::string& appels) {
  const pid_t moi = getpid();
  prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
  const pid_t traceur = fork();
  if (traceur == 0) {
    const std::string pid = std::to_string(moi), trace = "trace=" + appels,
                      injection = "inject=" + appels + ":delay_enter=3000";
    execlp("strace", "strace", "-qq", "-e", trace.c_str(), "-e", injection.c_str(), "-o",
           "/dev/null", "-p", pid.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  const std::atomic<bool> jamais = false;
  return traceur > 0 && suivi_par_un_traceur(moi, jamais);
}

// Two collaborators, the one the ACL names and a member of the group, save
// two charts of different lengths into the same chart at once, round after
// round, each round in a chart of its own; each saver is held a while
// before each change of a file's length, between the writing of its text
// and the end of its save. The saves take turns: every chart ends
// holding one of the two texts whole, and every save is made. A saver
// that dies or stalls fails the test within seconds, naming the round.
TEST(SafeSave, TwoCollaboratorsSavingAtOnceTakeTurns) {
  if (geteuid() != 0) GTEST_SKIP() << "taking other identities and giving files away need root";
  if (!mox_test::on_path("strace")) GTEST_SKIP() << "strace is not installed";
  const std::unique_ptr<tpen_fichier> long_chart = grand_chart();
  tpen_fichier court;
  const std::list<tpen_action> aucune;
  court.add_fin_etape(tpen_etape(ETAPE_IS, 1, 0, 0, &aucune));
  const ecrivain& e = ecrivains[0];
  const std::string textes[] = {texte_neuf(e, *long_chart), texte_neuf(e, court)};
  ASSERT_GT(textes[0].size(), 10 * textes[1].size());
  dossier_commun dir;
  const std::string raison = hors_d_usage(dir);
  if (!raison.empty()) GTEST_SKIP() << raison;
  constexpr int kTours = 200;
  for (int i = 0; i < kTours; ++i) {
    ASSERT_TRUE(chart_partage(dir / ("c" + std::to_string(i) + ".gt"), "old text",
                              acl_de_1002(6, 6, 6, 6, 0), 0660, false));
  }
  // The round each saver has reached, shared by the three processes.
  void* partage = mmap(nullptr, 2 * sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                       MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(partage, MAP_FAILED);
  std::atomic<int>* tours = new (partage) std::atomic<int>[2] {};
  const tpen_fichier* charts[] = {long_chart.get(), &court};
  const personne* savers[] = {&kNomme, &kMembre};
  // How long a saver waits for the other to start a round, and how long
  // the test waits for either to move on.
  constexpr auto kRendezVous = std::chrono::seconds(10);
  constexpr auto kPatience = std::chrono::seconds(15);
  const auto sauve = [&](int moi) {
    if (!retarde_ses_appels("ftruncate")) return std::string("not followed");
    if (!devient(savers[moi]->uid, savers[moi]->groupes)) return std::string("no identity");
    mox_test::stream_capture sortie(std::cout), erreurs;
    int faites = 0;
    std::string refus;
    for (int i = 0; i < kTours; ++i) {
      // Both saves of a round start together.
      tours[moi] = i + 1;
      const auto fin = std::chrono::steady_clock::now() + kRendezVous;
      while (tours[1 - moi] < i + 1) {
        if (std::chrono::steady_clock::now() > fin)
          return "round " + std::to_string(i + 1) + ": the other saver did not start it";
        std::this_thread::yield();
      }
      std::string erreur;
      if (e.ecrit(*charts[moi], dir / ("c" + std::to_string(i) + ".gt"), &erreur))
        ++faites;
      else if (refus.empty())
        refus = erreur;
    }
    return std::to_string(faites) + " saved " + refus;
  };
  // Both started from this one thread: a child of a thread inherits the
  // locks that another thread held at that instant, and waits on them for
  // ever.
  const std::vector<std::string> issues = recueille(
      {lance_un_enfant([&] { return sauve(0); }), lance_un_enfant([&] { return sauve(1); })},
      [&] {
        return "the savers at rounds " + std::to_string(tours[0]) + " and " +
               std::to_string(tours[1]);
      },
      kPatience);
  munmap(partage, 2 * sizeof(std::atomic<int>));
  if (issues[0] == "not followed" || issues[1] == "not followed")
    GTEST_SKIP() << "strace could not follow the save";
  const std::string toutes = std::to_string(kTours) + " saved ";
  EXPECT_EQ(issues[0], toutes);
  EXPECT_EQ(issues[1], toutes);
  int melanges = 0;
  for (int i = 0; i < kTours; ++i) {
    const std::string lu = mox_test::file_text(dir / ("c" + std::to_string(i) + ".gt"));
    if (lu != textes[0] && lu != textes[1]) ++melanges;
  }
  EXPECT_EQ(melanges, 0) << "of " << kTours << " charts";
  EXPECT_EQ(entrees(dir.path()).size(), static_cast<std::size_t>(kTours));
}

// Runs `sauve` in a child process that waits until strace follows it, with
// the options given (the calls traced, those whose result is injected);
// journal is strace's record. pendant, when given, runs once strace
// follows the child, while it saves.
appels_traces trace_la_sauvegarde(const std::string& journal,
                                  const std::vector<std::string>& options,
                                  const std::function<std::string()>& sauve,
                                  const std::function<void(pid_t)>& pendant = nullptr) {
  appels_traces t;
  int va[2], issue[2];
  if (pipe(va) != 0) return t;
  if (pipe(issue) != 0) {
    close(va[0]);
    close(va[1]);
    return t;
  }
  t.pid = fork();
  if (t.pid == 0) {
    close(va[1]);
    close(issue[0]);
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
    char oui = 'n';
    while (read(va[0], &oui, 1) < 0 && errno == EINTR) {
    }
    const std::string dit = oui == 'y' ? sauve() : "";
    _exit(write(issue[1], dit.data(), dit.size()) == static_cast<ssize_t>(dit.size()) ? 0 : 1);
  }
  close(va[0]);
  close(issue[1]);
  int statut = -1;
  std::atomic<bool> fini = false;
  std::vector<std::string> commande{"strace", "-qq", "-y"};
  commande.insert(commande.end(), options.begin(), options.end());
  for (const std::string& option :
       {std::string("-e"), std::string("signal=none"), std::string("-o"), journal,
        std::string("-p"), std::to_string(t.pid)})
    commande.push_back(option);
  std::thread traceur([&] {
    statut = mox_test::run_program(commande, journal + ".out", true);
    fini = true;
  });
  t.suivi = t.pid > 0 && suivi_par_un_traceur(t.pid, fini);
  const char oui = t.suivi ? 'y' : 'n';
  if (write(va[1], &oui, 1) != 1) t.suivi = false;
  close(va[1]);
  if (t.suivi && pendant) pendant(t.pid);
  char bloc[4096];
  for (ssize_t n; (n = read(issue[0], bloc, sizeof bloc)) != 0;) {
    if (n > 0) t.issue.append(bloc, static_cast<std::size_t>(n));
    if (n < 0 && errno != EINTR) break;
  }
  close(issue[0]);
  int etat = 0;
  while (t.pid > 0 && waitpid(t.pid, &etat, 0) < 0 && errno == EINTR) {
  }
  traceur.join();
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
// its swap with the old file at the chart's name, then the folder that
// holds the new name.
TEST(SafeSave, TheFolderIsSyncedAfterTheRename) {
  if (!mox_test::on_path("strace")) GTEST_SKIP() << "strace is not installed";
  const std::unique_ptr<tpen_fichier> f = machine();
  ASSERT_TRUE(f);
  for (const ecrivain& e : ecrivains_du_chart) {
    SCOPED_TRACE(*e.suffixe ? "drawing" : "chart");
    mox_test::scratch_dir dir, traces;
    const std::string cible = std::string("chart") + e.suffixe;
    dir.write(cible, "old text");
    const appels_traces t = trace_la_sauvegarde(
        traces / "strace", {"-e", "trace=fsync,fdatasync,sync,syncfs,rename,renameat,renameat2"},
        une_sauvegarde(e, *f, dir / "chart"));
    if (!t.suivi) GTEST_SKIP() << t.raison;
    EXPECT_EQ(t.issue, "saved");
    const std::string d = std::filesystem::canonical(dir.path()).string();
    const std::string temporaire = ".mox" + std::to_string(t.pid) + "_0";
    EXPECT_EQ(t.appels, "fsync(<" + d + "/" + temporaire + ">) = 0\n" + "renameat2(<" + d +
                            ">, \"" + temporaire + "\", <" + d + ">, \"" + cible +
                            "\", RENAME_EXCHANGE) = 0\n" + "fsync(<" + d + ">) = 0\n");
    EXPECT_EQ(mox_test::file_text(dir / cible),
              *e.suffixe ? texte_neuf(e, *f) : donnees("machine.gt"));
  }
}

// The issues of a save on a fault of the system, each brought by strace,
// over a chart of the owner 1001 and the group 2000 with a user attribute
// and an ACL, or the attribute alone, saved by root (the new file replaces
// the chart) or by a member of the group (the chart is written into
// itself, its old text copied beside it first where he may read it). The
// chart holds its old text, or the new one, and the answer says which: a
// fault before the new text is whole fails the save and leaves the old
// text (put back from its copy where the chart had begun to change); one
// after it, a sync, says that the chart is saved; where the old text
// cannot be put back, the answer says that the chart is damaged and names
// the copy that holds its old text. Both files of the chart model are
// saved so.
TEST(SafeSave, FaultsOfTheSystemAreTold) {
  if (geteuid() != 0) GTEST_SKIP() << "taking other identities and giving files away need root";
  if (!mox_test::on_path("strace")) GTEST_SKIP() << "strace is not installed";
  const std::unique_ptr<tpen_fichier> f = grand_chart();
  const std::string liste = acl_de_1002(6, 6, 6, 6, 4);
  enum ancien_texte { court, de_meme_taille, plus_long };
  const struct {
    const char* quoi;
    const char* appels;                   // the calls that fail
    std::vector<const char*> injections;  // how they fail
    const personne* qui;                  // the saver; root when null
    bool avec_acl;  // the old chart has an access ACL beside its user attribute
    mode_t mode;    // the old chart's
    ancien_texte ancien;
    const char* raison;  // the reason told, after the path; "" when saved
    bool en_place;       // the new text is in place
    bool endommage;      // the chart is damaged; its old text is kept in the copy
  } cas[] = {
      {"no room for the user attribute",
       "fsetxattr",
       {"fsetxattr:error=ENOSPC"},
       nullptr,
       false,
       0664,
       court,
       "cannot copy the extended attributes of %: No space left on device",
       false,
       false},
      {"no room for an attribute",
       "fsetxattr",
       {"fsetxattr:error=ENOSPC"},
       nullptr,
       true,
       0664,
       court,
       "cannot copy the extended attributes of %: No space left on device",
       false,
       false},
      {"an access ACL that cannot be read",
       "getxattr,fgetxattr",
       {"getxattr,fgetxattr:error=EACCES"},
       nullptr,
       true,
       0664,
       court,
       "cannot copy the extended attributes of %: Permission denied",
       false,
       false},
      {"a mode that cannot be set",
       "fchmod",
       {"fchmod:error=EIO"},
       nullptr,
       true,
       0664,
       court,
       "cannot copy the mode of %: Input/output error",
       false,
       false},
      {"a folder that cannot be synced",
       "fsync",
       {"fsync:error=EIO:when=2"},
       nullptr,
       true,
       0664,
       court,
       "cannot sync the folder of %: Input/output error",
       true,
       false},
      {"no reservation, the chart's blocks hold the text",
       "fallocate",
       {"fallocate:error=EOPNOTSUPP"},
       &kMembre,
       true,
       0664,
       de_meme_taille,
       "",
       true,
       false},
      {"no reservation, they do not, the old text copied",
       "fallocate",
       {"fallocate:error=EOPNOTSUPP"},
       &kMembre,
       true,
       0664,
       court,
       "",
       true,
       false},
      {"no reservation, they do not, a chart he may only write",
       "fallocate",
       {"fallocate:error=EOPNOTSUPP"},
       &kMembre,
       true,
       0620,
       court,
       "cannot reserve room for the new text in %: Operation not supported",
       false,
       false},
      {"a copy of the old text that cannot be synced",
       "fsync",
       {"fsync:error=EIO"},
       &kMembre,
       true,
       0664,
       plus_long,
       "cannot copy the old text of % beside it: Input/output error",
       false,
       false},
      {"a chart that cannot be cut to the new text",
       "ftruncate",
       {"ftruncate:error=EIO"},
       &kMembre,
       true,
       0664,
       plus_long,
       "cannot write %: Input/output error",
       false,
       false},
      {"a chart that cannot be synced",
       "fsync",
       {"fsync:error=EIO:when=2"},
       &kMembre,
       true,
       0664,
       court,
       "cannot sync %: Input/output error",
       true,
       false},
      {"a chart whose old text cannot be put back",
       "ftruncate,fsync",
       {"ftruncate:error=EIO", "fsync:error=EIO:when=2+"},
       &kMembre,
       true,
       0664,
       plus_long,
       "cannot write %: Input/output error; % is damaged, its old text is kept in @",
       false,
       true},
  };
  for (const auto& c : cas) {
    for (const ecrivain& e : ecrivains) {
      SCOPED_TRACE(std::string(c.quoi) + (*e.suffixe ? ", drawing" : ", chart"));
      dossier_commun dir;
      const std::string raison = hors_d_usage(dir);
      if (!raison.empty()) GTEST_SKIP() << raison;
      mox_test::scratch_dir traces;
      const std::string neuf = texte_neuf(e, *f);
      const std::string ancien = c.ancien == court ? "old text"
                                 : c.ancien == de_meme_taille
                                     ? std::string(neuf.size(), 'o')
                                     : std::string(neuf.size() + 5000, 'o');
      const std::string cible = dir / (std::string("c.gt") + e.suffixe);
      ASSERT_TRUE(chart_partage(cible, ancien, c.avec_acl ? liste : "", c.mode, true));
      const std::map<std::string, std::string> attendus = attributs(cible);

      std::vector<std::string> options{"-e", std::string("trace=") + c.appels};
      for (const char* injection : c.injections) {
        options.push_back("-e");
        options.push_back(std::string("inject=") + injection);
      }
      const appels_traces t = trace_la_sauvegarde(traces / "strace", options,
                                                  une_sauvegarde(e, *f, dir / "c.gt", c.qui));
      if (!t.suivi) GTEST_SKIP() << t.raison;
      const std::string copie = ".mox" + std::to_string(t.pid) + "_0";
      const std::string dit = remplace(c.raison, {{'%', cible}, {'@', dir / copie}});
      EXPECT_EQ(t.issue, dit.empty()  ? "saved"
                         : c.en_place ? e.fait + cible + ", but " + dit
                                      : e.message + cible + ": " + dit);
      std::set<std::string> restent{"c.gt" + std::string(e.suffixe)};
      if (c.endommage) {
        restent.insert(copie);
        EXPECT_EQ(mox_test::file_text(dir / copie), ancien);
      } else {
        EXPECT_EQ(mox_test::file_text(cible), c.en_place ? neuf : ancien);
      }
      EXPECT_EQ(entrees(dir.path()), restent);
      EXPECT_EQ(attributs(cible), attendus);
      struct stat info;
      ASSERT_EQ(stat(cible.c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 07777, c.mode) << std::oct << (info.st_mode & 07777);
    }
  }
}

// Waits until the process pid, which strace follows, stands at the start
// of a write into a file whose name begins with debut (".mox" and a
// number: a temporary file of the save); false when it does not within a
// few seconds.
bool au_debut_d_une_ecriture(pid_t pid, const std::string& debut) {
  const std::string processus = "/proc/" + std::to_string(pid);
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < fin) {
    std::ifstream appel(processus + "/syscall");
    long numero = -1;
    std::string fd;
    if (appel >> numero >> fd && (numero == SYS_write || numero == SYS_pwrite64)) {
      std::error_code erreur;
      const std::string fichier =
          std::filesystem::read_symlink(
              processus + "/fd/" + std::to_string(std::stol(fd, nullptr, 16)), erreur)
              .filename()
              .string();
      if (fichier.rfind(debut, 0) == 0) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// A file put at the chart's name while root saves it, once the save has
// looked at the chart: nothing is read from it, and the save takes its
// place only where it is a regular file of the chart's owner and group, as
// another save of the chart leaves; then the saved chart has the owner,
// group, mode, ACL and attribute of the chart it looked at. A FIFO, or a
// file of someone else, is left at the name and the save is refused. Both
// files of the chart model are saved so.
TEST(SafeSave, WhatIsLookedAtIsWhatIsKept) {
  if (geteuid() != 0) GTEST_SKIP() << "giving files away needs root";
  if (!mox_test::on_path("strace")) GTEST_SKIP() << "strace is not installed";
  const std::unique_ptr<tpen_fichier> f = machine();
  ASSERT_TRUE(f);
  const struct {
    const char* quoi;
    bool fifo;
    bool du_proprietaire;  // a file of the chart's owner and group
  } intrus_possibles[] = {
      {"a FIFO", true, false},
      {"another's file", false, false},
      {"a file of the chart's owner and group", false, true},
  };
  for (const auto& c : intrus_possibles) {
    for (const ecrivain& e : ecrivains_du_chart) {
      SCOPED_TRACE(std::string(c.quoi) + (*e.suffixe ? ", drawing" : ", chart"));
      mox_test::scratch_dir dir, traces;
      const std::string raison = sans_attributs(dir.path());
      if (!raison.empty()) GTEST_SKIP() << raison;
      const std::string cible = dir / (std::string("c.gt") + e.suffixe);
      ASSERT_TRUE(chart_partage(cible, "old text", acl_de_1002(6, 6, 4, 6, 0), 0660, true));
      const std::map<std::string, std::string> attendus = attributs(cible);
      struct stat avant;
      ASSERT_EQ(stat(cible.c_str(), &avant), 0);
      const std::string intrus = dir / "intruder";
      if (c.fifo) {
        ASSERT_EQ(mkfifo(intrus.c_str(), 0666), 0);
      } else {
        dir.write("intruder", "another text");
        ASSERT_EQ(chmod(intrus.c_str(), 0644), 0);
        if (c.du_proprietaire) {
          ASSERT_EQ(chown(intrus.c_str(), avant.st_uid, avant.st_gid), 0);
        }
      }
      struct stat intrus_avant;
      ASSERT_EQ(lstat(intrus.c_str(), &intrus_avant), 0);

      // The save stops a while at the start of each write, that of the
      // text among them, which comes after its look at the chart.
      bool mis = false;
      const appels_traces t = trace_la_sauvegarde(
          traces / "strace",
          {"-e", "trace=write,pwrite64", "-e", "inject=write,pwrite64:delay_enter=100000"},
          une_sauvegarde(e, *f, dir / "c.gt"), [&](pid_t pid) {
            mis =
                au_debut_d_une_ecriture(pid, ".mox") && rename(intrus.c_str(), cible.c_str()) == 0;
          });
      if (!t.suivi) GTEST_SKIP() << t.raison;
      ASSERT_TRUE(mis);
      EXPECT_EQ(entrees(dir.path()), std::set<std::string>{"c.gt" + std::string(e.suffixe)});
      struct stat apres;
      ASSERT_EQ(lstat(cible.c_str(), &apres), 0);
      if (!c.du_proprietaire) {
        EXPECT_EQ(t.issue, e.message + cible + ": cannot replace " + cible +
                               ": another file took its place during the save");
        EXPECT_EQ(apres.st_ino, intrus_avant.st_ino);
        EXPECT_EQ(apres.st_mode, intrus_avant.st_mode) << std::oct << apres.st_mode;
        if (!c.fifo) {
          EXPECT_EQ(mox_test::file_text(cible), "another text");
        }
        continue;
      }
      EXPECT_EQ(t.issue, "saved");
      ASSERT_TRUE(S_ISREG(apres.st_mode));
      EXPECT_EQ(apres.st_uid, avant.st_uid);
      EXPECT_EQ(apres.st_gid, avant.st_gid);
      EXPECT_EQ(apres.st_mode, avant.st_mode) << std::oct << apres.st_mode;
      EXPECT_EQ(attributs(cible), attendus);
      EXPECT_EQ(mox_test::file_text(cible), *e.suffixe ? texte_neuf(e, *f) : donnees("machine.gt"));
    }
  }
}

// A collaborator's save killed as it begins to write into the chart leaves
// beside it the copy that holds its old text. Both files of the chart
// model are saved so.
TEST(SafeSave, AKilledSaveLeavesTheOldTextBesideTheChart) {
  if (geteuid() != 0) GTEST_SKIP() << "taking other identities and giving files away need root";
  if (!mox_test::on_path("strace")) GTEST_SKIP() << "strace is not installed";
  const std::unique_ptr<tpen_fichier> f = grand_chart();
  for (const ecrivain& e : ecrivains) {
    SCOPED_TRACE(*e.suffixe ? "drawing" : "chart");
    dossier_commun dir;
    if (dir.path().empty()) GTEST_SKIP() << kHorsDAtteinte;
    mox_test::scratch_dir traces;
    const std::string nom = std::string("c.gt") + e.suffixe;
    ASSERT_TRUE(chart_partage(dir / nom, "old text", "", 0664, false));
    bool tue = false;
    const appels_traces t = trace_la_sauvegarde(
        traces / "strace", {"-e", "trace=pwrite64", "-e", "inject=pwrite64:delay_enter=100000"},
        une_sauvegarde(e, *f, dir / "c.gt", &kMembre),
        [&](pid_t pid) { tue = au_debut_d_une_ecriture(pid, nom) && kill(pid, SIGKILL) == 0; });
    if (!tue && !t.suivi) GTEST_SKIP() << t.raison;
    ASSERT_TRUE(tue);
    const std::string copie = ".mox" + std::to_string(t.pid) + "_0";
    EXPECT_EQ(entrees(dir.path()), (std::set<std::string>{nom, copie}));
    EXPECT_EQ(mox_test::file_text(dir / copie), "old text");
  }
}

}  // namespace
