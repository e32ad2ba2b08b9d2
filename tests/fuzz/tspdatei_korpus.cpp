// Writes the seed files of the fuzz corpus into the directory argv[1]: the
// valid files and the refused ones.
#include <cstdio>
#include <string>

#include "tests/fuzz/tspdatei_saat.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  const auto schreibe = [&](const std::string& stamm, std::size_t k, const std::string& text) {
    const std::string name = std::string(argv[1]) + "/" + stamm + std::to_string(k) + ".tsp";
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) {
      std::fprintf(stderr, "cannot write %s\n", name.c_str());
      return false;
    }
    return true;
  };
  const auto saat = tsp_pruefung::Saatdateien();
  for (std::size_t k = 0; k < saat.size(); ++k)
    if (!schreibe("saat", k, saat[k])) return 1;
  // The refused files lie next to the error paths: their mutations reach them.
  const auto fehl = tsp_pruefung::Fehldateien();
  for (std::size_t k = 0; k < fehl.size(); ++k)
    if (!schreibe("fehl", k, fehl[k].text)) return 1;
  return 0;
}
