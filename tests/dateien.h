// A whole file as the tests compare it: its bytes, empty when it cannot be
// read.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace datei_test {

inline std::string LiesDatei(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace datei_test
