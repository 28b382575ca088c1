/*
 * Writes a file through a descriptor it keeps open, and later unlinks the name only when fstat and
 * lstat show the name still on that held inode.
 */
#include "forms/KPW_afficheur_fichier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

KPW_afficheur_fichier::~KPW_afficheur_fichier() {
  lache();
}

void KPW_afficheur_fichier::lache() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  path_.clear();
}

bool KPW_afficheur_fichier::ecrit(const std::string& path, const std::string& text) {
  lache();
  // The process umask narrows mode 0666; O_TRUNC empties an existing file.
  fd_ = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) return false;
  path_ = path;
  // The bytes go through a stream of a copy of the descriptor, which the
  // stream closes; the held one stays open.
  const int copy = fcntl(fd_, F_DUPFD_CLOEXEC, 0);
  std::FILE* const stream = copy >= 0 ? fdopen(copy, "wb") : nullptr;
  if (!stream) {
    if (copy >= 0) close(copy);
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  // fclose flushes and closes the copy; a failed flush counts as a failed write.
  return std::fclose(stream) == 0 && written;
}

void KPW_afficheur_fichier::retire() {
  struct stat held, named;
  // lstat looks at a symbolic link itself, so a link at the name never matches the held file.
  if (fd_ >= 0 && fstat(fd_, &held) == 0 && lstat(path_.c_str(), &named) == 0 &&
      held.st_dev == named.st_dev && held.st_ino == named.st_ino)
    unlink(path_.c_str());
  lache();
}
