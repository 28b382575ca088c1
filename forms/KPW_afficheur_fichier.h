// A file the page viewer writes and may remove afterwards. The file is held
// open until then: while it is open the system gives its inode to no other
// file, so the name can be checked to lead to it still, whatever was removed
// and created under that name meanwhile.
#ifndef MOX_FORMS_KPW_AFFICHEUR_FICHIER_H
#define MOX_FORMS_KPW_AFFICHEUR_FICHIER_H

#include <string>

class KPW_afficheur_fichier {
 public:
  KPW_afficheur_fichier() = default;
  // Lets the held file go; it stays.
  ~KPW_afficheur_fichier();
  KPW_afficheur_fichier(const KPW_afficheur_fichier&) = delete;
  KPW_afficheur_fichier& operator=(const KPW_afficheur_fichier&) = delete;

  // Writes `text` into the file `path`, replacing what it held (through a
  // symbolic link, into the file the link leads to), and holds the file in
  // place of the one held before, which stays.
  // Answers false when the file cannot be opened or not every byte can be
  // written; a file opened is held all the same.
  bool ecrit(const std::string& path, const std::string& text);
  // Removes the name the file was written under when it still leads to the
  // held file itself: a symbolic link there, or another file put in its
  // place, stays. Then the file is no longer held.
  void retire();

 private:
  // Lets the file go: it is no longer held, and stays.
  void lache();

  std::string path_;
  int fd_ = -1;  // the held file; -1 for none
};

#endif
