// The extended attributes of a saved file, its access ACL among them,
// copied from the file it replaces.
#ifndef GRAFCET_GT_ATTRIBUTS_FICHIER_H
#define GRAFCET_GT_ATTRIBUTS_FICHIER_H

#include <string>

// Gives the file open as nouveau every extended attribute of the file
// named source, its access ACL among them. The names and the access ACL are
// read without read permission on the file; another attribute the saver
// may not read or set (a user one of a file it may not read, a trusted or
// security one for one who is not root) is left out. A new file may have
// inherited an access ACL from its folder's default one: it goes when the
// old file had none, so that the new one grants no more. False, errno set,
// when an attribute could not be copied for another reason (no room, an
// I/O error), or when the access ACL could not be read or set at all, so
// that access is neither widened nor narrowed by the save.
bool reprend_attributs(const std::string& source, int nouveau);

#endif
