#include "grafcet/gt_ecrit_en_place.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include "grafcet/gt_fichier_ouvert.h"

namespace {

// Takes the chart's lock, which another save into it may hold: tried again
// after pauses growing to 50 ms, for 10 s at most. A file system that keeps
// no locks is written unlocked, as any other program writes it.
bool verrouille(int fd) {
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (std::chrono::milliseconds pause(1);;
       pause = std::min(2 * pause, std::chrono::milliseconds(50))) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return true;
    if (std::chrono::steady_clock::now() >= fin) return false;
    std::this_thread::sleep_for(pause);
  }
}

// The whole text of the file fd, read from its start; false, errno set,
// when it cannot be read.
bool lit_tout(int fd, std::string& texte) {
  texte.clear();
  char bloc[65536];
  for (;;) {
    const ssize_t n = pread(fd, bloc, sizeof bloc, static_cast<off_t>(texte.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    texte.append(bloc, static_cast<std::size_t>(n));
  }
}

// Cuts the file fd to taille where it is longer.
bool coupe(int fd, off_t taille) {
  struct stat etat;
  return fstat(fd, &etat) == 0 && (etat.st_size <= taille || ftruncate(fd, taille) == 0);
}

// Puts the old text back into the file fd; true when it holds it whole
// again, synced.
bool remet(int fd, const std::string& ancien) {
  return ecrit_au_debut(fd, ancien) == ancien.size() &&
         coupe(fd, static_cast<off_t>(ancien.size())) && fsync(fd) == 0;
}

// The save itself, under the chart's lock; garde tells whether copie is
// the one copy of the old text left.
sauvegarde ecrit_sous_verrou(int fd, bool lisible, const std::string& texte,
                             const std::string& chemin, const fichier_a_cote& copie, bool& garde) {
  if (!verrouille(fd)) return {"cannot write " + chemin + ": another save keeps it locked"};
  std::string ancien;
  if (lisible) {
    if (!lit_tout(fd, ancien)) return {raison("cannot read " + chemin)};
    if (depasse_la_limite(ancien.size()) || ecrit_au_debut(copie.fd, ancien) != ancien.size() ||
        fsync(copie.fd) != 0)
      return {raison("cannot copy the old text of " + chemin + " beside it")};
  }
  struct stat etat;
  if (fstat(fd, &etat) != 0) return {raison("cannot write " + chemin)};
  const off_t taille = static_cast<off_t>(texte.size());
  if (taille > 0 && fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, taille) != 0 &&
      !(errno == EOPNOTSUPP && (lisible || taille <= etat.st_blocks * 512)))
    return {raison("cannot reserve room for the new text in " + chemin)};
  const std::size_t ecrit = ecrit_au_debut(fd, texte);
  if (ecrit == texte.size() && coupe(fd, taille)) {
    if (fsync(fd) != 0) return {raison("cannot sync " + chemin), true};
    return {"", true};
  }
  const std::string echec = raison("cannot write " + chemin);
  // Nothing written: the chart has not changed.
  if (ecrit == 0 || (lisible && remet(fd, ancien))) return {echec};
  garde = lisible;
  return {echec + "; " + chemin + " is damaged" +
          (lisible ? ", its old text is kept in " + copie.chemin : "")};
}

}  // namespace

sauvegarde ecrit_en_place(int fd, bool lisible, const std::string& texte, const std::string& chemin,
                          const fichier_a_cote& copie) {
  bool garde = false;
  sauvegarde s = ecrit_sous_verrou(fd, lisible, texte, chemin, copie, garde);
  if (!garde) unlinkat(copie.dossier, copie.nom.c_str(), 0);
  return s;
}
