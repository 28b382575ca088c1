// Safe replacement of a file written by the chart model. Where the new
// file can be given the old one's owner and group, the text goes to a
// temporary file beside the target, which is renamed over the target only
// once everything is written; otherwise the text is written into the old
// file itself, its old text kept beside it until the new one is whole.
// Either way a failed save leaves the old text, or says where it is kept.
#ifndef GRAFCET_GT_REMPLACE_FICHIER_H
#define GRAFCET_GT_REMPLACE_FICHIER_H

#include <string>

// The outcome of a save.
struct sauvegarde {
  std::string raison;     // why it failed, the system's error text; "" when saved
  bool en_place = false;  // the new text is in place (its folder may not be synced)
};

// Writes texte into the file chemin. The old file is looked at once: the
// file found at the name is the one whose owner, group, mode and extended
// attributes are kept, and only a regular file is replaced (a device, a
// FIFO, a folder is refused, and never opened for reading or writing). It
// is then opened for writing by its name, as any program opens a file to
// write it: a saver who may not write it (root aside) is refused on either
// road, and so is one whom the system refuses a file another user put in a
// sticky folder. A text beyond the process's file size limit is refused
// before anything is written.
// - Rename road, where the new file takes the old owner and group (the
//   saver is root, or the owner and a member of the file's group) or where
//   there is no old file: the new file takes the old one's extended
//   attributes, its access ACL among them (one the saver may not read or
//   set is left out, one that cannot be copied for another reason fails
//   the save; an access ACL that cannot be read at all fails it too), then
//   its mode (a mode that cannot be set fails the save). A new file gets
//   the usual mode of the process, without an inherited access ACL when it
//   replaces a file that had none. The folder is synced after the rename
//   (where its file system can); when that fails the new text is in place,
//   en_place is true and the reason is answered. Other hard links to the
//   old file keep the old text.
// - In-place road, otherwise (a saver who is not the owner, or not in the
//   file's group): the old file keeps its owner, group, mode, ACL,
//   extended attributes and hard links; its old text is kept beside it
//   until the new one is whole (see ecrit_en_place).
// A file put at the target's name after the look is replaced only where it
// is a regular file of the new file's owner and group (another save of the
// same chart); anything else stays and the save is refused.
// Through a symbolic link, the file the link leads to is saved, where the
// system follows the link (it does not follow one another user put in a
// sticky folder, under its rule on such links: the save is refused); a
// link that leads nowhere is replaced. The temporary file has a short name
// of its own in the target's folder, so any name that fits there can be
// saved.
sauvegarde remplace_fichier(const std::string& chemin, const std::string& texte);

// Tells the outcome s of a save to chemin: nothing when it was saved;
// otherwise one line on std::cerr, also given in *erreur when erreur is
// not null: fait + chemin + ", but " + the reason when the new text is in
// place, manque + chemin + ": " + the reason when it is not. True when it
// was saved.
bool dit_sauvegarde(const sauvegarde& s, const std::string& chemin, const std::string& fait,
                    const std::string& manque, std::string* erreur);

#endif
