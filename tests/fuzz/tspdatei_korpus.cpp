// Writes the seed files of the fuzz corpus into the directory argv[1].
#include <cstdio>
#include <string>

#include "tests/fuzz/tspdatei_saat.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  // Saatdateien seeds its generator with a fixed number, so repeated runs produce the same files
  // under the same names.
  const auto saat = tsp_pruefung::Saatdateien();
  for (std::size_t k = 0; k < saat.size(); ++k) {
    const std::string name = std::string(argv[1]) + "/saat" + std::to_string(k) + ".tsp";
    std::FILE* f = std::fopen(name.c_str(), "wb");
    // fclose counts as part of the write, since buffered bytes may reach the disk only there.
    if (!f || std::fwrite(saat[k].data(), 1, saat[k].size(), f) != saat[k].size() ||
        std::fclose(f) != 0) {
      std::fprintf(stderr, "cannot write %s\n", name.c_str());
      return 1;
    }
  }
  return 0;
}
