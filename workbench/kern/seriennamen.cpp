/*
 * Steps a one-character counter, puts it into a name pattern and looks the name up on disk,
 * keeping no state between calls.
 */
#include "workbench/kern/seriennamen.h"

#include <sys/stat.h>

namespace tsp {

std::string SERIENNAME(const std::string& muster, char v) {
  std::string name = muster;
  const auto p = name.find('*');
  if (p != std::string::npos) name[p] = v;
  return name;
}

bool NAECHSTES_ZEICHEN(char& v) {
  if (v == '9') {
    v = 'a';
    return true;
  }
  // Where char is signed, 0xFF would compare as -1 and miss the end test.
  const auto code = static_cast<unsigned char>(v);
  if (code == 0xFF) return false;
  v = static_cast<char>(code + 1);
  return true;
}

bool DATEI_EXISTIERT(const std::string& name) {
  if (name.empty()) return false;
  struct stat st {};
  // lstat does not follow links, so a dangling symbolic link counts as existing.
  return ::lstat(name.c_str(), &st) == 0;
}

}  // namespace tsp
