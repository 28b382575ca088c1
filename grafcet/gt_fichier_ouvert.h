// What the two roads of a save share: an open file closed with its owner,
// the writing of a whole text, and the reasons told.
#ifndef GRAFCET_GT_FICHIER_OUVERT_H
#define GRAFCET_GT_FICHIER_OUVERT_H

#include <cstddef>
#include <string>

// A file descriptor, closed with the object; -1 when the file could not
// be opened.
class descripteur {
 public:
  explicit descripteur(int fd = -1) : fd_(fd) {}
  ~descripteur();
  descripteur(const descripteur&) = delete;
  descripteur& operator=(const descripteur&) = delete;
  // Closes the file held, if any, and holds fd.
  void reprend(int fd);
  int fd() const { return fd_; }
  // The name under which the system reaches the very file open here, with
  // no permission needed on the file itself to reach it.
  std::string chemin() const { return "/proc/self/fd/" + std::to_string(fd_); }

 private:
  int fd_;
};

// quoi + ": " + the system's text for errno.
std::string raison(const std::string& quoi);

// Writes texte at the start of the file fd; answers how many bytes were
// written: all of them, unless the system refused the rest (errno set).
std::size_t ecrit_au_debut(int fd, const std::string& texte);

// Whether a file of that size is beyond what the process may write (its
// file size limit); errno is then EFBIG. Such a write is refused before it
// starts, rather than cut short, or the process killed, midway.
bool depasse_la_limite(std::size_t taille);

#endif
