#include "grafcet/gt_remplace_fichier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::string raison(const std::string& quoi) {
  return quoi + ": " + std::strerror(errno);
}

// A folder opened for the calls relative to it, closed with the object.
class dossier_ouvert {
 public:
  explicit dossier_ouvert(const std::string& chemin)
      : fd_(open(chemin.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~dossier_ouvert() {
    if (fd_ >= 0) close(fd_);
  }
  dossier_ouvert(const dossier_ouvert&) = delete;
  dossier_ouvert& operator=(const dossier_ouvert&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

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

bool ecrit_tout(int fd, const std::string& texte) {
  const char* p = texte.data();
  std::size_t reste = texte.size();
  while (reste > 0) {
    const ssize_t n = write(fd, p, reste);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    reste -= static_cast<std::size_t>(n);
  }
  return true;
}

// Gives the new file the owner and group of the old one where the system
// allows it: a privileged saver keeps both, a member of the old group keeps
// the group. Then the old mode, set last since a change of owner, or a
// write, may clear the set-user-id and set-group-id bits; these two are
// left out when the owner or the group could not be kept, so that they
// never pass to someone else.
void reprend_droits(int fd, const struct stat& ancien) {
  const bool groupe_garde = fchown(fd, ancien.st_uid, ancien.st_gid) == 0 ||
                            fchown(fd, static_cast<uid_t>(-1), ancien.st_gid) == 0;
  mode_t mode = ancien.st_mode & 07777;
  struct stat nouveau;
  if (!groupe_garde || fstat(fd, &nouveau) != 0 || nouveau.st_uid != ancien.st_uid ||
      nouveau.st_gid != ancien.st_gid)
    mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
  fchmod(fd, mode);
}

// The file that chemin names: a symbolic link is followed, so that the
// file it leads to is replaced and the link stays; any other path (a
// dangling link included) as it is.
std::string fichier_nomme(const std::string& chemin) {
  struct stat lien;
  if (lstat(chemin.c_str(), &lien) != 0 || !S_ISLNK(lien.st_mode)) return chemin;
  char* reel = realpath(chemin.c_str(), nullptr);
  if (!reel) return chemin;
  const std::string r(reel);
  std::free(reel);
  return r;
}

}  // namespace

std::string remplace_fichier(const std::string& nom, const std::string& texte) {
  const std::string chemin = fichier_nomme(nom);
  const std::size_t barre = chemin.rfind('/');
  const std::string dossier_nom =
      barre == std::string::npos ? "." : chemin.substr(0, barre == 0 ? 1 : barre);
  const std::string fichier = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
  const dossier_ouvert dossier(dossier_nom);
  if (dossier.fd() < 0) return raison("cannot create a temporary file beside " + chemin);
  // Only a regular file is replaced: a device, a FIFO or a folder in its
  // place stays as it is.
  struct stat ancien;
  const bool existe = fstatat(dossier.fd(), fichier.c_str(), &ancien, 0) == 0;
  if (!existe && errno != ENOENT) return raison("cannot replace " + chemin);
  if (existe && !S_ISREG(ancien.st_mode))
    return "cannot replace " + chemin + ": not a regular file";
  std::string temporaire;
  // In place of an existing file, the new one is the saver's alone until
  // it takes the old one's owner, group and mode.
  const int fd = cree_temporaire(dossier.fd(), existe ? 0600 : 0666, temporaire);
  if (fd < 0) return raison("cannot create a temporary file beside " + chemin);
  const std::string temporaire_chemin = dossier_nom + "/" + temporaire;
  std::string erreur;
  if (!ecrit_tout(fd, texte)) erreur = raison("cannot write " + temporaire_chemin);
  if (existe && erreur.empty()) reprend_droits(fd, ancien);
  if (erreur.empty() && fsync(fd) != 0) erreur = raison("cannot write " + temporaire_chemin);
  if (close(fd) != 0 && erreur.empty()) erreur = raison("cannot write " + temporaire_chemin);
  if (erreur.empty() &&
      renameat(dossier.fd(), temporaire.c_str(), dossier.fd(), fichier.c_str()) != 0)
    erreur = raison("cannot replace " + chemin);
  if (!erreur.empty()) unlinkat(dossier.fd(), temporaire.c_str(), 0);
  return erreur;
}
