// Construction methods on a public 70-city instance (st70, EUC_2D), the
// automatic variants being the expensive part: each runs its method from
// every city.
#include <benchmark/benchmark.h>

#include "solver/baeume.h"
#include "solver/einfuegen.h"
#include "solver/kuerzeste_wege.h"
#include "solver/nachbar.h"
#include "solver/verschmelzen.h"
#include "referenz/tsplib_leser.h"
#include "workbench/kern/model.h"

namespace {

// st70 with its own distances (TSPLIB's rounding, times 1000), so the
// reported lengths compare with the published optimum x 1000. When it is
// missing the benchmark is skipped.
bool St70(benchmark::State& state) {
  if (tsplib_test::Laden(TSPLIB_DIR, "st70.tsp")) return true;
  state.SkipWithError("st70.tsp not found");
  return false;
}

template <tsp::STADTNR (*AUTO)(const tsp::INSTANZ&, tsp::WEG&)>
void Auto(benchmark::State& state) {
  if (!St70(state)) return;
  const auto wert = tsp::INSTANZ_FUER_LAUF();
  const tsp::INSTANZ& inst = *wert;
  tsp::WEG w;
  for (auto _ : state) {
    benchmark::DoNotOptimize(AUTO(inst, w));
  }
  state.counters["length"] = static_cast<double>(tsp::WEGLAENGE(w)) / 1000.0;
}

template <void (*OHNE)(const tsp::INSTANZ&, tsp::WEG&)>
void Ohne(benchmark::State& state) {
  if (!St70(state)) return;
  const auto wert = tsp::INSTANZ_FUER_LAUF();
  const tsp::INSTANZ& inst = *wert;
  tsp::WEG w;
  for (auto _ : state) {
    OHNE(inst, w);
    benchmark::DoNotOptimize(w);
  }
  state.counters["length"] = static_cast<double>(tsp::WEGLAENGE(w)) / 1000.0;
}

tsp::STADTNR AutoMstr(const tsp::INSTANZ& inst, tsp::WEG& w) {
  tsp::WEG mst;
  tsp_alg::PRIM_R(inst, mst);
  return tsp_alg::AUTO_MSTR(inst, mst, w);
}

BENCHMARK(Auto<tsp_alg::AUTO_NNEIGHBOUR>)->Name("AUTO_NNEIGHBOUR/st70");
BENCHMARK(Auto<tsp_alg::AUTO_OSN>)->Name("AUTO_OSN/st70");
BENCHMARK(Auto<tsp_alg::AUTO_NADDITION>)->Name("AUTO_NADDITION/st70")->Unit(benchmark::kMillisecond);
BENCHMARK(Auto<tsp_alg::AUTO_CINSERT>)->Name("AUTO_CINSERT/st70")->Unit(benchmark::kMillisecond);
BENCHMARK(Auto<tsp_alg::AUTO_FINSERT>)->Name("AUTO_FINSERT/st70")->Unit(benchmark::kMillisecond);
BENCHMARK(Auto<tsp_alg::AUTO_MINPI>)->Name("AUTO_MINPI/st70")->Unit(benchmark::kMillisecond);
BENCHMARK(Auto<tsp_alg::AUTO_KWR1>)->Name("AUTO_KWR1/st70")->Unit(benchmark::kMillisecond);
BENCHMARK(Auto<tsp_alg::AUTO_KWR6>)->Name("AUTO_KWR6/st70")->Unit(benchmark::kMillisecond);
BENCHMARK(Auto<AutoMstr>)->Name("PRIM_R+AUTO_MSTR/st70")->Unit(benchmark::kMillisecond);
BENCHMARK(Ohne<tsp_alg::NMERGE>)->Name("NMERGE/st70")->Unit(benchmark::kMillisecond);
BENCHMARK(Ohne<tsp_alg::PRIM>)->Name("PRIM/st70");

}  // namespace
