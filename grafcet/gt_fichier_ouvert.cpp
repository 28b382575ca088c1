/*
 * Low-level helpers for saving a file. descripteur owns a descriptor and closes it when destroyed
 * or given another. ecrit_au_debut writes a whole string from offset 0, retrying interrupted
 * writes. depasse_la_limite checks a size against RLIMIT_FSIZE.
 */
#include "grafcet/gt_fichier_ouvert.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

descripteur::~descripteur() {
  if (fd_ >= 0) close(fd_);
}

void descripteur::reprend(int fd) {
  if (fd_ >= 0) close(fd_);
  fd_ = fd;
}

std::string raison(const std::string& quoi) {
  return quoi + ": " + std::strerror(errno);
}

std::size_t ecrit_au_debut(int fd, const std::string& texte) {
  std::size_t fait = 0;
  while (fait < texte.size()) {
    const ssize_t n =
        pwrite(fd, texte.data() + fait, texte.size() - fait, static_cast<off_t>(fait));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // pwrite returning 0 leaves errno unchanged, so EIO is set here for callers that report the
      // failure through raison.
      if (n == 0) errno = EIO;
      break;
    }
    fait += static_cast<std::size_t>(n);
  }
  return fait;
}

bool depasse_la_limite(std::size_t taille) {
  struct rlimit limite;
  if (getrlimit(RLIMIT_FSIZE, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY ||
      taille <= limite.rlim_cur)
    return false;
  errno = EFBIG;
  return true;
}
