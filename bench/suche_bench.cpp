// Exact search, exchange improvement and annealing on tables derived from
// public instances: their distances times 1000 (referenz/tsplib_leser.h).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/random.h"
#include "solver/annealing.h"
#include "solver/suche.h"
#include "solver/tausch.h"
#include "referenz/tsplib_leser.h"
#include "tests/testinstanzen.h"
#include "workbench/kern/model.h"

namespace {

// The first `staedte` cities of a public instance as the workbench's table.
bool Laden(const char* datei, int staedte = tsp::MAXSTADT) { return tsplib_test::Laden(TSPLIB_DIR, datei, staedte); }

// An exact search on the first `staedte` cities of a file.
template <class SUCHE>
void Exakt(benchmark::State& state, SUCHE suche, const char* datei, int staedte) {
  // Loading comes first because the instance below is taken from the global table that Laden
  // fills. On failure the return leaves before the timing loop, so no length is reported for a
  // stale table.
  if (!Laden(datei, staedte)) {
    state.SkipWithError("instance not found");
    return;
  }
  // Fetched once outside the loop, so its cost is not timed; inst only refers to what wert gives
  // and must not be used beyond it.
  const auto wert = tsp::INSTANZ_FUER_LAUF();
  const tsp::INSTANZ& inst = *wert;
  tsp::WEG w;
  for (auto _ : state) {
    suche(inst, w);
    benchmark::DoNotOptimize(w);
  }
  // Reads the tour of the last iteration, which is why w is declared outside the loop. Table units
  // are thousandths: 2085000 is shown as 2085.
  state.counters["length"] = static_cast<double>(tsp::WEGLAENGE(w)) / 1000.0;
}

void Bab(benchmark::State& state, const char* datei, int staedte) {
  // The lambda calls BAB with exactly two arguments, so overloads or default parameters are
  // settled here and not in the template.
  Exakt(state, [](const tsp::INSTANZ& inst, tsp::WEG& w) { tsp_alg::BAB(inst, w); }, datei, staedte);
}

void Permutation(benchmark::State& state, const char* datei, int staedte) {
  Exakt(state, tsp_alg::PERMUTATION, datei, staedte);
}

void Verbessern(benchmark::State& state, void (*VERFAHREN)(const tsp::INSTANZ&, tsp::WEG&), const char* datei) {
  if (!Laden(datei)) {
    state.SkipWithError("instance not found");
    return;
  }
  const tsp::WEG start = tsp_test::ZufallsRundreise(1);
  const auto wert = tsp::INSTANZ_FUER_LAUF();
  const tsp::INSTANZ& inst = *wert;
  tsp::WEG w;
  for (auto _ : state) {
    // The procedure overwrites w, so without this copy a second iteration would start from an
    // already improved tour.
    w = start;
    // Reseeding gives each iteration the same random sequence; copy and reseeding both count
    // towards the measured time.
    platform::Randomize(1);
    VERFAHREN(inst, w);
    benchmark::DoNotOptimize(w);
  }
  state.counters["start"] = static_cast<double>(tsp::WEGLAENGE(start)) / 1000.0;
  state.counters["length"] = static_cast<double>(tsp::WEGLAENGE(w)) / 1000.0;
}

BENCHMARK_CAPTURE(Bab, gr17, "gr17.tsp", 17)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Bab, gr21, "gr21.tsp", 21)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Bab, fri26, "fri26.tsp", 26)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Bab, eil51_first20, "eil51.tsp", 20)->Unit(benchmark::kMillisecond);
// Nine cities have 8! = 40320 round trips from a fixed start; all 17 would have 16!, about 2.1e13.
BENCHMARK_CAPTURE(Permutation, gr17_first9, "gr17.tsp", 9)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(Verbessern, STAUSCH1_eil51, tsp_alg::STAUSCH1, "eil51.tsp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Verbessern, STAUSCH2_eil51, tsp_alg::STAUSCH2, "eil51.tsp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Verbessern, KTAUSCH1_st70, tsp_alg::KTAUSCH1, "st70.tsp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Verbessern, KTAUSCH2_st70, tsp_alg::KTAUSCH2, "st70.tsp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Verbessern, DKTAUSCH_st70, tsp_alg::DKTAUSCH, "st70.tsp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Verbessern, ZDKTAUSCH1_st70, tsp_alg::ZDKTAUSCH1, "st70.tsp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Verbessern, ZDKTAUSCH2_st70, tsp_alg::ZDKTAUSCH2, "st70.tsp")->Unit(benchmark::kMillisecond);
// Uses eil51 like the STAUSCH cases, so these lengths compare with theirs and not with the st70
// ones.
BENCHMARK_CAPTURE(Verbessern, SIMANN_eil51, tsp_alg::SIMANN, "eil51.tsp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Verbessern, THRESACC_eil51, tsp_alg::THRESACC, "eil51.tsp")->Unit(benchmark::kMillisecond);

}  // namespace
