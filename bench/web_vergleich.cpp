// The same computations natively and in the browser (built once with the
// desktop compiler, once with emscripten for bench/web.md): method 4 on 10
// cities, method 30 on swiss42 and on a 38-city map. Each line gives the
// best wall-clock seconds of ROUNDS runs (one run for swiss42, which takes
// seconds) and the tour length, so the two builds can be checked for the
// same result as well as compared in speed. Branch and bound runs on one
// thread for that comparison, then once more on every thread the build
// offers (the browser: its workers, one per core), which each build sets
// against its own one-thread time.
//
//   tsp_web_vergleich SWISS42.tsp [ROUNDS]
//
// The random maps come from a fixed linear congruential sequence, not from
// the program's generator, so both builds see the same cities.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "solver/bab_parallel.h"
#include "solver/dispatch.h"
#include "solver/suche_intern.h"
#include "solver/verfahren.h"
#include "workbench/kern/model.h"
#include "workbench/kern/tspdatei.h"
#include "tests/modell_dateien.h"

namespace {

void Karte(int n, std::uint32_t saat) {
  tsp::NEUSTART();
  std::uint32_t z = saat;
  const auto naechste = [&z](int grenze) {
    z = z * 1664525u + 1013904223u;
    return static_cast<std::int32_t>((z >> 8) % static_cast<std::uint32_t>(grenze));
  };
  for (int i = 0; i < n; ++i) {
    // In sequence: the two compilers evaluate arguments in different orders.
    const std::int32_t x = naechste(tsp::MAXX);
    const std::int32_t y = naechste(tsp::MAXY);
    tsp::NEUE_STADT_MODELL(x, y);
  }
  tsp::ENTFTABTYP = tsp::KART;
  for (int i = 1; i <= n; ++i) tsp::BESTIMME_ENTFERNUNG(static_cast<tsp::STADTNR>(i), tsp::KART);
  tsp::ENTFTABOK = true;
}

// Runs method `verfahren` as the program does, or, with `grund`, branch and
// bound in its plain x86-64 form: natively that is the form of the same
// vector width as the browser's (128 bits), so both ratios can be told.
void Messen(const char* name, int verfahren, int runden, const auto& laden, bool grund = false) {
  double best = 1e30;
  std::int64_t laenge = 0;
  for (int r = 0; r < runden; ++r) {
    laden();
    tsp::NRWEG(tsp::AKTUELL);
    const auto t0 = std::chrono::steady_clock::now();
    if (grund) {
      tsp_alg::BAB_LAUF<true>(tsp::INSTANZ_HOLEN(), tsp::AKTUELL, tsp_alg::BAB_BEFEHLE::GRUND);
    } else {
      tsp_alg::BERECHNE(verfahren, tsp_alg::AUFTRAG{});
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    best = std::min(best, s);
    laenge = tsp::WEGLAENGE(tsp::AKTUELL);
  }
  std::printf("%s method %d: %.4f s, length %lld\n", name, verfahren, best, static_cast<long long>(laenge));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tsp_web_vergleich SWISS42.tsp [ROUNDS]\n");
    return 2;
  }
  const std::string swiss = argv[1];
  const int runden = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  tsp_alg::REGISTRIEREN();
  const auto swiss42 = [&swiss] {
    if (tsp_test::LADEN(swiss) != tsp::LADE_STATUS::OK) {
      std::fprintf(stderr, "cannot load %s\n", swiss.c_str());
      std::exit(1);
    }
  };
  const auto karte38 = [] { Karte(38, 1234); };
  const int alle = tsp_alg::RECHENFAEDEN();
  tsp_alg::RECHENFAEDEN_SETZEN(1);
  Messen("10 cities", 4, runden, [] { Karte(10, 4711); });
  Messen("swiss42", 30, 1, swiss42);
  Messen("38-city map", 30, runden, karte38);
#if defined(__x86_64__)
  Messen("swiss42 (128-bit)", 30, 1, swiss42, true);
  Messen("38-city map (128-bit)", 30, runden, karte38, true);
#endif
  tsp_alg::RECHENFAEDEN_SETZEN(alle);
  std::printf("threads: %d\n", alle);
  Messen("swiss42 (all threads)", 30, 1, swiss42);
  Messen("38-city map (all threads)", 30, runden, karte38);
  return 0;
}
