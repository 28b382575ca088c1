// Safe replacement of a file written by the chart model: the text goes to a
// temporary file beside the target, which is renamed over the target only
// once everything is written, so a failed save never truncates the old file.
#ifndef GRAFCET_GT_REMPLACE_FICHIER_H
#define GRAFCET_GT_REMPLACE_FICHIER_H

#include <string>

// Writes texte into the file chemin. Answers "" on success, otherwise the
// reason (the system's error text) and leaves chemin as it was. An existing
// file keeps its mode, and its owner and group where the system allows it
// (a privileged process keeps both, a member of the file's group keeps the
// group); the set-user-id and set-group-id bits go when the owner or the
// group changes. It also keeps every extended attribute of the old file
// (its access ACL among them) that the saver may read and set: one it may
// not is left out, and one that cannot be copied for another reason (no
// room, an I/O error) fails the save. A new file gets the usual mode of the
// process. The folder is synced after the rename (where its file system
// can); when that fails, the new text is in place and the reason is
// answered.
// Through a symbolic link, the file the link leads to is replaced. Only a
// regular file is replaced: a target that is something else once links are
// followed (a device, a FIFO, a folder) is refused. The temporary file has a
// short name of its own in the target's folder, so any name that fits there
// can be saved. The replaced file is a new one: other hard links to the old
// one keep the old text.
std::string remplace_fichier(const std::string& chemin, const std::string& texte);

#endif
