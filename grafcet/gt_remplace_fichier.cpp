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

// Creates a file of a name of its own beside chemin; -1 when none can be.
int cree_temporaire(const std::string& chemin, std::string& temporaire) {
  for (int essai = 0; essai < 100; ++essai) {
    temporaire = chemin + ".tmp" + std::to_string(getpid()) + "_" + std::to_string(essai);
    const int fd = open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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
  std::string temporaire;
  const int fd = cree_temporaire(chemin, temporaire);
  if (fd < 0) return raison("cannot create a temporary file beside " + chemin);
  std::string erreur;
  struct stat ancien;
  if (stat(chemin.c_str(), &ancien) == 0 && S_ISREG(ancien.st_mode))
    fchmod(fd, ancien.st_mode & 07777);
  if (!ecrit_tout(fd, texte) || fsync(fd) != 0) erreur = raison("cannot write " + temporaire);
  if (close(fd) != 0 && erreur.empty()) erreur = raison("cannot write " + temporaire);
  if (erreur.empty() && std::rename(temporaire.c_str(), chemin.c_str()) != 0)
    erreur = raison("cannot replace " + chemin);
  if (!erreur.empty()) unlink(temporaire.c_str());
  return erreur;
}
