#include "grafcet/gt_attributs_fichier.h"

#include <linux/limits.h>
#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// The access ACL is kept by the system as this extended attribute.
constexpr char kAclAcces[] = "system.posix_acl_access";

// An attribute the saver may not read or set.
bool refuse(int erreur) {
  return erreur == EPERM || erreur == EACCES || erreur == ENOTSUP;
}

// Reads into tampon what lit gives, lit(nullptr, 0) giving its size: a
// first reading into the room tampon has (at least 256 bytes) gives most
// attributes in one call; the size is asked when that is too small, and
// again when it grew meanwhile. The system never gives more than its limit
// of 64 KiB. False when it cannot be read.
template <class Lecture>
bool lit_borne(const Lecture& lit, std::vector<char>& tampon) {
  tampon.resize(std::max<std::size_t>(tampon.capacity(), 256));
  for (int essai = 0; essai < 8; ++essai) {
    const ssize_t lu = lit(tampon.data(), tampon.size());
    if (lu >= 0) {
      tampon.resize(static_cast<std::size_t>(lu));
      return true;
    }
    if (errno != ERANGE) return false;
    const ssize_t taille = lit(nullptr, 0);
    if (taille < 0) return false;
    if (taille > XATTR_SIZE_MAX) {
      errno = E2BIG;
      return false;
    }
    tampon.resize(static_cast<std::size_t>(taille));
  }
  errno = ERANGE;
  return false;
}

}  // namespace

bool reprend_attributs(const std::string& source, int nouveau) {
  const char* ancien = source.c_str();
  std::vector<char> noms;
  if (!lit_borne([ancien](char* t, std::size_t n) { return listxattr(ancien, t, n); }, noms))
    return errno == ENOTSUP;
  bool acl = false;
  std::vector<char> valeur;
  for (std::size_t debut = 0; debut < noms.size(); debut += std::strlen(&noms[debut]) + 1) {
    const char* nom = &noms[debut];
    const bool est_acl = std::strcmp(nom, kAclAcces) == 0;
    // One gone meanwhile (ENODATA) is not there to be kept.
    if (!lit_borne([ancien, nom](char* t, std::size_t n) { return getxattr(ancien, nom, t, n); },
                   valeur)) {
      if (errno == ENODATA || (!est_acl && refuse(errno))) continue;
      return false;
    }
    if (fsetxattr(nouveau, nom, valeur.data(), valeur.size(), 0) != 0) {
      if (est_acl || !refuse(errno)) return false;
      continue;
    }
    acl = acl || est_acl;
  }
  return acl || fremovexattr(nouveau, kAclAcces) == 0 || errno == ENODATA || refuse(errno);
}
