// The save of a chart written into the old file itself, for a saver who
// cannot give a new file the old one's owner and group: the old file keeps
// all it carries, and its old text is kept beside it until the new one is
// whole.
#ifndef GRAFCET_GT_ECRIT_EN_PLACE_H
#define GRAFCET_GT_ECRIT_EN_PLACE_H

#include <string>

#include "grafcet/gt_remplace_fichier.h"

// The file the save created beside the chart, empty and the saver's alone:
// in the folder open as dossier under the name nom, open for writing as
// fd, shown in messages as chemin.
struct fichier_a_cote {
  int dossier;
  std::string nom;
  int fd;
  std::string chemin;
};

// Writes texte into the chart open as fd for writing, and for reading when
// lisible, shown in messages as chemin. Saves into the same chart take
// turns: each holds the chart's lock from the copy of its old text to the
// sync of the new one, and waits for another's at most a few seconds.
// - Where the chart may be read, its old text is first copied into copie
//   and synced; a copy that cannot be made (no room, the file size limit)
//   fails the save before the chart changes. A write into the chart that
//   fails midway puts the old text back; where that fails too, the copy
//   stays and the reason says that the chart is damaged and names the copy.
// - Room for the new text is reserved before the chart changes, so that a
//   file system without room refuses first. One that cannot reserve room
//   goes on where the copy is made, or where the text fits in the blocks
//   the chart holds already. One that copies on write (btrfs) needs room
//   for a write over the chart's own blocks too, which no reservation
//   holds: there a write may still fail midway, and the copy serves.
// A sync that fails once the whole text is in place is answered with
// en_place true. copie is removed unless it is the one copy of the old
// text.
sauvegarde ecrit_en_place(int fd, bool lisible, const std::string& texte, const std::string& chemin,
                          const fichier_a_cote& copie);

#endif
