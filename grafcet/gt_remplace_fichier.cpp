#include "grafcet/gt_remplace_fichier.h"

#include <fcntl.h>
#include <linux/limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

std::string raison(const std::string& quoi) {
  return quoi + ": " + std::strerror(errno);
}

// A file descriptor, closed with the object; -1 when the file could not
// be opened.
class descripteur {
 public:
  explicit descripteur(int fd) : fd_(fd) {}
  ~descripteur() {
    if (fd_ >= 0) close(fd_);
  }
  descripteur(const descripteur&) = delete;
  descripteur& operator=(const descripteur&) = delete;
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

// The access ACL is kept by the system as this extended attribute.
constexpr char kAclAcces[] = "system.posix_acl_access";

// An attribute the saver may not read or set, or one gone meanwhile.
bool refuse(int erreur) {
  return erreur == EPERM || erreur == EACCES || erreur == ENOTSUP || erreur == ENODATA;
}

// Reads into tampon what lit gives, lit(nullptr, 0) giving its size; the
// size is asked again when it grew between the two calls. The system never
// gives more than its limit of 64 KiB. False when it cannot be read.
template <class Lecture>
bool lit_borne(const Lecture& lit, std::vector<char>& tampon) {
  for (int essai = 0; essai < 8; ++essai) {
    const ssize_t taille = lit(nullptr, 0);
    if (taille < 0) return false;
    if (taille > XATTR_SIZE_MAX) {
      errno = E2BIG;
      return false;
    }
    tampon.resize(static_cast<std::size_t>(taille));
    const ssize_t lu = taille == 0 ? 0 : lit(tampon.data(), tampon.size());
    if (lu >= 0) {
      tampon.resize(static_cast<std::size_t>(lu));
      return true;
    }
    if (errno != ERANGE) return false;
  }
  errno = ERANGE;
  return false;
}

// Gives the new file every extended attribute of the old one, its access
// ACL among them; one the saver may not read or set is left out. A new
// file may have inherited an access ACL from the folder's default one:
// it goes when the old file had none, so that the new one grants no more.
// False, errno set, when an attribute could not be copied for another
// reason (no room, an I/O error), so that the old file stays.
bool reprend_attributs(int ancien, int nouveau) {
  std::vector<char> noms;
  if (!lit_borne([ancien](char* t, std::size_t n) { return flistxattr(ancien, t, n); }, noms))
    return errno == ENOTSUP;
  bool acl = false;
  std::vector<char> valeur;
  for (std::size_t debut = 0; debut < noms.size(); debut += std::strlen(&noms[debut]) + 1) {
    const char* nom = &noms[debut];
    acl = acl || std::strcmp(nom, kAclAcces) == 0;
    const bool lu = lit_borne(
        [ancien, nom](char* t, std::size_t n) { return fgetxattr(ancien, nom, t, n); }, valeur);
    if (!lu || fsetxattr(nouveau, nom, valeur.data(), valeur.size(), 0) != 0) {
      if (!refuse(errno)) return false;
    }
  }
  return acl || fremovexattr(nouveau, kAclAcces) == 0 || refuse(errno);
}

// Gives the new file the owner and group of the old one where the system
// allows it: a privileged saver keeps both, a member of the old group keeps
// the group. Then the old file's extended attributes (source: the old file
// open, or -1 when it could not be opened: none is copied), given once the
// owner is settled since a change of owner clears file capabilities. Then
// the old mode, set last since a change of owner, or a write, may clear the
// set-user-id and set-group-id bits; these two are left out when the owner
// or the group could not be kept, so that they never pass to someone else.
// Setting the mode also sets the access ACL's owner, mask and other
// entries, which the old mode carries already. False, errno set, when the
// attributes could not be copied.
bool reprend_droits(int fd, int source, const struct stat& ancien) {
  const bool groupe_garde = fchown(fd, ancien.st_uid, ancien.st_gid) == 0 ||
                            fchown(fd, static_cast<uid_t>(-1), ancien.st_gid) == 0;
  if (source >= 0 && !reprend_attributs(source, fd)) return false;
  mode_t mode = ancien.st_mode & 07777;
  struct stat nouveau;
  if (!groupe_garde || fstat(fd, &nouveau) != 0 || nouveau.st_uid != ancien.st_uid ||
      nouveau.st_gid != ancien.st_gid)
    mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
  fchmod(fd, mode);
  return true;
}

// Whether fd is open on the file that ancien describes, and not on another
// one put in its place since.
bool meme_fichier(int fd, const struct stat& ancien) {
  struct stat ouvert;
  return fd >= 0 && fstat(fd, &ouvert) == 0 && ouvert.st_dev == ancien.st_dev &&
         ouvert.st_ino == ancien.st_ino;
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
  // The folder, for the calls relative to it.
  const descripteur dossier(open(dossier_nom.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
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
  if (existe && erreur.empty()) {
    const descripteur source(
        openat(dossier.fd(), fichier.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!reprend_droits(fd, meme_fichier(source.fd(), ancien) ? source.fd() : -1, ancien))
      erreur = raison("cannot copy the extended attributes of " + chemin);
  }
  if (erreur.empty() && fsync(fd) != 0) erreur = raison("cannot write " + temporaire_chemin);
  if (close(fd) != 0 && erreur.empty()) erreur = raison("cannot write " + temporaire_chemin);
  if (erreur.empty() &&
      renameat(dossier.fd(), temporaire.c_str(), dossier.fd(), fichier.c_str()) != 0)
    erreur = raison("cannot replace " + chemin);
  if (!erreur.empty()) {
    unlinkat(dossier.fd(), temporaire.c_str(), 0);
    return erreur;
  }
  // The new name is on disk only once its folder is; a file system that
  // cannot sync a folder says so with EINVAL, and the save stands.
  if (fsync(dossier.fd()) != 0 && errno != EINVAL)
    return raison("cannot sync the folder of " + chemin);
  return "";
}
