// The exact searches against their straightforward forms (referenz/suche.h,
// which the tests use too), measured in the same run: nodes and ns per node of branch and
// bound, ns per order of complete enumeration, the ratios, and what the
// progress reports cost. Figures are CPU time of the measuring thread.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "solver/suche.h"
#include "solver/suche_intern.h"
#include "referenz/suche.h"
#include "tests/testinstanzen.h"
#include "workbench/kern/model.h"

namespace {

// CPU time of this thread: the machine may be shared, and the two forms of a
// search run one after the other.
double CpuSekunden() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The product's form and then the reference form of a search in every
// iteration; the reference's preparation is not timed. NEU and REF receive
// their processor seconds; the iteration time is the product's.
template <class NEU, class VORBEREITEN, class REF>
void Nacheinander(benchmark::State& state, NEU neuLauf, VORBEREITEN vorbereiten, REF refLauf, double& neu,
                  double& ref) {
  neu = 0;
  ref = 0;
  for (auto _ : state) {
    const double t0 = CpuSekunden();
    neuLauf();
    const double t1 = CpuSekunden();
    vorbereiten();
    const double t2 = CpuSekunden();
    refLauf();
    const double t3 = CpuSekunden();
    neu += t1 - t0;
    ref += t3 - t2;
    state.SetIterationTime(t1 - t0);
  }
}

// Branch and bound in both forms on one instance: nodes, ns per node and the
// ratio; "same" is 1 when tour and node count agree.
void BabVergleich(benchmark::State& state, const char* instanz) {
  if (!tsp_test::BenchInstanz(TSPLIB_DIR, instanz)) {
    state.SkipWithError("instance not found");
    return;
  }
  std::uint64_t knoten = 0;
  std::uint64_t knotenRef = 0;
  tsp::WEG w;
  tsp::WEG wRef;
  tsp::ENTFMATRIX m;
  double neu = 0;
  double ref = 0;
  const auto wert = tsp::INSTANZ_FUER_LAUF();
  const tsp::INSTANZ& inst = *wert;
  Nacheinander(
      state, [&] { knoten = tsp_alg::BAB(inst, w); }, [&] { m = tsp_alg::referenz::BAB_MATRIX(); },
      [&] { knotenRef = tsp_alg::referenz::BAB(m, wRef); }, neu, ref);
  const double laeufe = static_cast<double>(state.iterations());
  state.counters["nodes"] = static_cast<double>(knoten);
  state.counters["ns_node"] = neu * 1e9 / laeufe / static_cast<double>(knoten);
  state.counters["ns_node_ref"] = ref * 1e9 / laeufe / static_cast<double>(knotenRef);
  state.counters["ratio"] = ref / neu;
  state.counters["same"] = w == wRef && knoten == knotenRef ? 1 : 0;
  state.counters["length"] = static_cast<double>(tsp::WEGLAENGE(w)) / 1000.0;
}

// What the progress reports cost: LAUF(true) runs a search with them,
// LAUF(false) without, alternating which goes first, so that both see the
// same load and neither gains from the order. MIT and OHNE receive their
// processor seconds.
template <class LAUF>
void Abwechselnd(benchmark::State& state, LAUF lauf, double& mit, double& ohne) {
  mit = 0;
  ohne = 0;
  bool zuerstMit = false;
  for (auto _ : state) {
    double t[3];
    t[0] = CpuSekunden();
    lauf(zuerstMit);
    t[1] = CpuSekunden();
    lauf(!zuerstMit);
    t[2] = CpuSekunden();
    mit += zuerstMit ? t[1] - t[0] : t[2] - t[1];
    ohne += zuerstMit ? t[2] - t[1] : t[1] - t[0];
    state.SetIterationTime(t[2] - t[0]);
    zuerstMit = !zuerstMit;
  }
}

void BabBericht(benchmark::State& state, const char* instanz) {
  if (!tsp_test::BenchInstanz(TSPLIB_DIR, instanz)) {
    state.SkipWithError("instance not found");
    return;
  }
  std::uint64_t knoten = 0;
  tsp::WEG w;
  double mit = 0;
  double ohne = 0;
  const auto wert = tsp::INSTANZ_FUER_LAUF();
  const tsp::INSTANZ& inst = *wert;
  Abwechselnd(
      state,
      [&](bool bericht) { knoten = bericht ? tsp_alg::BAB_LAUF<true>(inst, w) : tsp_alg::BAB_LAUF<false>(inst, w); },
      mit, ohne);
  const double laeufe = static_cast<double>(state.iterations()) * static_cast<double>(knoten);
  state.counters["nodes"] = static_cast<double>(knoten);
  state.counters["ns_node_reporting"] = mit * 1e9 / laeufe;
  state.counters["ns_node_silent"] = ohne * 1e9 / laeufe;
  state.counters["reporting_silent"] = mit / ohne;
}

std::uint64_t Ordnungen(int n) {
  std::uint64_t p = 1;
  for (int k = 2; k <= n; ++k) p *= static_cast<std::uint64_t>(k);
  return p;
}

// Complete enumeration in both forms on a random map of n cities.
void PermVergleich(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  tsp::INSTANZ_SETZEN(tsp_test::Instanz(tsp_test::Art::STREUKARTE, n, 7));
  tsp::WEG w;
  tsp::WEG wRef;
  double neu = 0;
  double ref = 0;
  const auto wert = tsp::INSTANZ_FUER_LAUF();
  const tsp::INSTANZ& inst = *wert;
  Nacheinander(
      state, [&] { tsp_alg::PERMUTATION(inst, w); }, [] {}, [&] { tsp_alg::referenz::PERMUTATION(wRef); }, neu, ref);
  const double ordnungen = static_cast<double>(state.iterations()) * static_cast<double>(Ordnungen(n));
  state.counters["ns_order"] = neu * 1e9 / ordnungen;
  state.counters["ns_order_ref"] = ref * 1e9 / ordnungen;
  state.counters["ratio"] = ref / neu;
  state.counters["same"] = w == wRef ? 1 : 0;
}

void PermBericht(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  tsp::INSTANZ_SETZEN(tsp_test::Instanz(tsp_test::Art::STREUKARTE, n, 7));
  tsp::WEG w;
  double mit = 0;
  double ohne = 0;
  const auto wert = tsp::INSTANZ_FUER_LAUF();
  const tsp::INSTANZ& inst = *wert;
  Abwechselnd(
      state,
      [&](bool bericht) {
        bericht ? tsp_alg::PERMUTATION_LAUF<true>(inst, w) : tsp_alg::PERMUTATION_LAUF<false>(inst, w);
      },
      mit, ohne);
  const double ordnungen = static_cast<double>(state.iterations()) * static_cast<double>(Ordnungen(n));
  state.counters["ns_order_reporting"] = mit * 1e9 / ordnungen;
  state.counters["ns_order_silent"] = ohne * 1e9 / ordnungen;
  state.counters["reporting_silent"] = mit / ohne;
}

// Complete enumeration of 12 map cities, the product alone.
void PermKarte(benchmark::State& state) {
  tsp::INSTANZ_SETZEN(tsp_test::Instanz(tsp_test::Art::STREUKARTE, static_cast<int>(state.range(0)), 7));
  const auto wert = tsp::INSTANZ_FUER_LAUF();
  const tsp::INSTANZ& inst = *wert;
  tsp::WEG w;
  for (auto _ : state) {
    tsp_alg::PERMUTATION(inst, w);
    benchmark::DoNotOptimize(w);
  }
  state.counters["length"] = static_cast<double>(tsp::WEGLAENGE(w)) / 1000.0;
}

BENCHMARK_CAPTURE(BabVergleich, ulysses22, "ulysses22.tsp")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BabVergleich, swiss42, "swiss42.tsp")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BabVergleich, map40, "map40")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BabBericht, ulysses22, "ulysses22.tsp")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BabBericht, swiss42, "swiss42.tsp")->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(PermVergleich)->Arg(10)->Arg(11)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(PermBericht)->Arg(11)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(PermKarte)->Arg(12)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
