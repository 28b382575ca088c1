#include "grafcet/gt_remplace_fichier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <vector>

#include "grafcet/gt_attributs_fichier.h"
#include "grafcet/gt_ecrit_en_place.h"
#include "grafcet/gt_fichier_ouvert.h"

namespace {

// Creates in the folder a file of a short name of its own, which fits in a
// folder wherever the target's own name does, with the given mode (less the
// process's umask); -1 when none can be.
int cree_temporaire(int dossier, mode_t mode, std::string& temporaire) {
  for (int essai = 0; essai < 100; ++essai) {
    temporaire = ".mox" + std::to_string(getpid()) + "_" + std::to_string(essai);
    const int fd =
        openat(dossier, temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Whether the new file fd now has the old file's owner and group: the
// system lets root give any, and an owner give his own file a group he is
// a member of.
bool prend_proprietaire(int fd, const struct stat& ancien) {
  struct stat nouveau;
  return fchown(fd, ancien.st_uid, ancien.st_gid) == 0 && fstat(fd, &nouveau) == 0 &&
         nouveau.st_uid == ancien.st_uid && nouveau.st_gid == ancien.st_gid;
}

// Whether the file that left the target's name may give way to the new
// file: the one looked at (vu, described by ancien), or a regular file of
// the new file's owner and group, which another save of the same chart put
// there since. Anything else that took the name since (a FIFO, a device, a
// folder, a link, another's file) would have been refused at the look.
bool cede(const struct stat& parti, bool vu, const struct stat& ancien,
          const struct stat& nouveau) {
  if (vu && parti.st_dev == ancien.st_dev && parti.st_ino == ancien.st_ino) return true;
  return S_ISREG(parti.st_mode) && parti.st_uid == nouveau.st_uid && parti.st_gid == nouveau.st_gid;
}

// Puts the temporary file at the target's name. Where the file system can
// swap two names, the file that leaves the name is checked: when it may
// give way (cede) it is removed, otherwise it gets its name back and the
// save is refused. A name still free takes the new file only while it stays
// free. Where the file system swaps no names, a plain rename. "" when the
// new file is in place; otherwise the reason, and the temporary file is
// removed, unless what left the name could not get it back: then that file
// stays under the temporary name, and the new one at the target's.
std::string met_en_place(int dossier, const std::string& temporaire, const std::string& fichier,
                         const std::string& chemin, bool vu, const struct stat& ancien,
                         const struct stat& nouveau) {
  const char* const t = temporaire.c_str();
  const char* const f = fichier.c_str();
  std::string erreur = "cannot replace " + chemin + ": its name keeps changing";
  // A name that is taken, or freed, between two tries is tried again.
  for (int essai = 0; essai < 8; ++essai) {
    if (renameat2(dossier, t, dossier, f, RENAME_EXCHANGE) == 0) {
      struct stat parti;
      if (fstatat(dossier, t, &parti, AT_SYMLINK_NOFOLLOW) == 0 && cede(parti, vu, ancien, nouveau))
        erreur.clear();
      else if (renameat2(dossier, t, dossier, f, RENAME_EXCHANGE) != 0)
        return raison("cannot give its name back to the file put in place of " + chemin +
                      ", left as " + temporaire);
      else
        erreur = "cannot replace " + chemin + ": another file took its place during the save";
      break;
    }
    if (errno == ENOENT && renameat2(dossier, t, dossier, f, RENAME_NOREPLACE) == 0) return "";
    if (errno == EEXIST) continue;
    // EINVAL or ENOSYS: a file system, or a system, that swaps no names.
    if ((errno == EINVAL || errno == ENOSYS) && renameat(dossier, t, dossier, f) == 0) return "";
    erreur = raison("cannot replace " + chemin);
    break;
  }
  unlinkat(dossier, t, 0);
  return erreur;
}

// The file that chemin names, in reel: a symbolic link is followed by the
// system, as any program's open follows it, so that the file it leads to
// is replaced and the link stays; any other path, and a link that leads
// nowhere, as it is. False, errno set, where the system refuses to follow
// the link (one another user put in a sticky folder, under the system's
// rule on links there).
bool fichier_nomme(const std::string& chemin, std::string& reel) {
  reel = chemin;
  struct stat lien;
  if (lstat(chemin.c_str(), &lien) != 0 || !S_ISLNK(lien.st_mode)) return true;
  const descripteur suivi(open(chemin.c_str(), O_PATH | O_CLOEXEC));
  if (suivi.fd() < 0) return errno != EACCES && errno != EPERM;
  // The name of the file reached, as the system gives it.
  std::vector<char> nom(256);
  for (;;) {
    const ssize_t n = readlink(suivi.chemin().c_str(), nom.data(), nom.size());
    if (n < 0) return false;
    if (static_cast<std::size_t>(n) < nom.size()) {
      reel.assign(nom.data(), static_cast<std::size_t>(n));
      return true;
    }
    nom.resize(2 * nom.size());
  }
}

// Opens for writing, and for reading where the saver may read it, the file
// fichier of the folder, looked at as etat: by its name, as any program
// opens a file to write it, so that the system refuses what it refuses to
// any (a file of another user in a sticky folder, under the system's rule
// on such files, or one the saver may not write), and without following a
// link, waiting on a lease or truncating. False, errno set, where it is
// refused; false with errno 0 where another file took the name since the
// look (one the open created is removed).
bool ouvre_pour_ecrire(int dossier, const std::string& fichier, const struct stat& etat,
                       descripteur& fd, bool& lisible) {
  const int drapeaux = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  lisible = true;
  fd.reprend(openat(dossier, fichier.c_str(), O_RDWR | drapeaux, 0600));
  if (fd.fd() < 0 && errno == EACCES) {
    lisible = false;
    fd.reprend(openat(dossier, fichier.c_str(), O_WRONLY | drapeaux, 0600));
  }
  struct stat ouvert;
  if (fd.fd() < 0 || fstat(fd.fd(), &ouvert) != 0) return false;
  if (ouvert.st_dev == etat.st_dev && ouvert.st_ino == etat.st_ino) return true;
  // The file looked at went away, and the open put an empty one of the
  // saver's in its place.
  struct stat nomme;
  if (ouvert.st_uid == geteuid() && ouvert.st_size == 0 && ouvert.st_nlink == 1 &&
      fstatat(dossier, fichier.c_str(), &nomme, AT_SYMLINK_NOFOLLOW) == 0 &&
      nomme.st_ino == ouvert.st_ino && nomme.st_dev == ouvert.st_dev)
    unlinkat(dossier, fichier.c_str(), 0);
  errno = 0;
  return false;
}

}  // namespace

sauvegarde remplace_fichier(const std::string& nom, const std::string& texte) {
  std::string chemin;
  if (!fichier_nomme(nom, chemin)) return {raison("cannot replace " + nom)};
  if (depasse_la_limite(texte.size())) return {raison("cannot write " + chemin)};
  const std::size_t barre = chemin.rfind('/');
  const std::string dossier_nom =
      barre == std::string::npos ? "." : chemin.substr(0, barre == 0 ? 1 : barre);
  const std::string fichier = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
  // The folder, for the calls relative to it.
  const descripteur dossier(open(dossier_nom.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dossier.fd() < 0) return {raison("cannot create a temporary file beside " + chemin)};
  // The one look at the old file: what it is, its owner, group, mode and
  // extended attributes all come from this one open file, which is opened
  // neither for reading nor for writing, so that a FIFO or a device in its
  // place is left as it is. A link found here leads nowhere: it is
  // replaced. A regular file is then opened for writing, since a chart is
  // saved only by one who may write it, whichever road the save takes; where
  // another file took the name between the two (another save of the chart
  // put its new file there), the look is made again.
  descripteur ancien, chart;
  struct stat etat;
  bool existe = false, lisible = false;
  for (int essai = 0;; ++essai) {
    ancien.reprend(openat(dossier.fd(), fichier.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (ancien.fd() < 0 ? errno != ENOENT : fstat(ancien.fd(), &etat) != 0)
      return {raison("cannot replace " + chemin)};
    existe = ancien.fd() >= 0 && !S_ISLNK(etat.st_mode);
    if (existe && !S_ISREG(etat.st_mode))
      return {"cannot replace " + chemin + ": not a regular file"};
    if (!existe || ouvre_pour_ecrire(dossier.fd(), fichier, etat, chart, lisible)) break;
    if (errno != 0) return {raison("cannot write " + chemin)};
    if (essai == 7) return {"cannot replace " + chemin + ": its name keeps changing"};
  }
  std::string temporaire;
  // In place of an existing file, the new one is the saver's alone until
  // it takes the old one's owner, group and mode.
  const int fd = cree_temporaire(dossier.fd(), existe ? 0600 : 0666, temporaire);
  if (fd < 0) return {raison("cannot create a temporary file beside " + chemin)};
  const std::string temporaire_chemin = dossier_nom + "/" + temporaire;
  if (existe && !prend_proprietaire(fd, etat)) {
    // The file beside the chart holds its old text during the save.
    const descripteur copie(fd);
    return ecrit_en_place(chart.fd(), lisible, texte, chemin,
                          {dossier.fd(), temporaire, fd, temporaire_chemin});
  }
  std::string erreur;
  if (ecrit_au_debut(fd, texte) != texte.size())
    erreur = raison("cannot write " + temporaire_chemin);
  // The attributes come after the text, whose writing clears a file
  // capability, and the mode last, since the writing may clear the
  // set-user-id and set-group-id bits. Setting the mode also sets the
  // access ACL's owner, mask and other entries, which the old mode carries
  // already.
  if (existe && erreur.empty()) {
    if (!reprend_attributs(ancien.chemin(), fd))
      erreur = raison("cannot copy the extended attributes of " + chemin);
    else if (fchmod(fd, etat.st_mode & 07777) != 0)
      erreur = raison("cannot copy the mode of " + chemin);
  }
  struct stat nouveau;
  if (erreur.empty() && (fsync(fd) != 0 || fstat(fd, &nouveau) != 0))
    erreur = raison("cannot write " + temporaire_chemin);
  if (close(fd) != 0 && erreur.empty()) erreur = raison("cannot write " + temporaire_chemin);
  if (!erreur.empty()) {
    unlinkat(dossier.fd(), temporaire.c_str(), 0);
    return {erreur};
  }
  erreur = met_en_place(dossier.fd(), temporaire, fichier, chemin, ancien.fd() >= 0, etat, nouveau);
  if (!erreur.empty()) return {erreur};
  // The new name is on disk only once its folder is; a file system that
  // cannot sync a folder says so with EINVAL, and the save stands.
  if (fsync(dossier.fd()) != 0 && errno != EINVAL)
    return {raison("cannot sync the folder of " + chemin), true};
  return {"", true};
}

bool dit_sauvegarde(const sauvegarde& s, const std::string& chemin, const std::string& fait,
                    const std::string& manque, std::string* erreur) {
  if (s.raison.empty()) return true;
  const std::string message =
      s.en_place ? fait + chemin + ", but " + s.raison : manque + chemin + ": " + s.raison;
  std::cerr << message << std::endl;
  if (erreur) *erreur = message;
  return false;
}
