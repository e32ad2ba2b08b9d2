// Branch and bound on one thread and on several, in the same run: wall
// seconds of each, their ratio, the processor seconds of the whole program
// (on a shared machine the wall ratio says what the other programs left,
// the processor seconds what the search itself cost), the nodes each visits,
// and whether the tour is the same (it must be). Figures in bench/kerne.md.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <thread>

#include "solver/bab_parallel.h"
#include "solver/suche.h"
#include "tests/testinstanzen.h"
#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"

namespace {

double Prozessor() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Sekunden(std::chrono::steady_clock::time_point von) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - von).count();
}

// One thread and `state.range(0)` threads in every iteration, the order
// alternating so that both see the same load. Wall time: the point of more
// threads is the time the user waits.
void BabKerne(benchmark::State& state, const char* instanz) {
  if (!tsp_test::BenchInstanz(TSPLIB_DIR, instanz)) {
    state.SkipWithError("instance not found");
    return;
  }
  const int faeden = static_cast<int>(state.range(0));
  double eins = 0;
  double viele = 0;
  double cpuEins = 0;
  double cpuViele = 0;
  std::uint64_t knotenEins = 0;
  std::uint64_t knotenViele = 0;
  tsp::WEG wEins;
  tsp::WEG wViele;
  bool zuerstEins = true;
  const std::unique_ptr<const tsp::INSTANZ> inst = tsp::INSTANZ_FUER_LAUF();
  for (auto _ : state) {
    const auto beginn = std::chrono::steady_clock::now();
    for (int k = 0; k < 2; ++k) {
      const bool e = (k == 0) == zuerstEins;
      const auto t0 = std::chrono::steady_clock::now();
      const double c0 = Prozessor();
      if (e) {
        knotenEins = tsp_alg::BAB(*inst, wEins);
        eins += Sekunden(t0);
        cpuEins += Prozessor() - c0;
      } else {
        knotenViele = tsp_alg::BAB_VERTEILT(*inst, wViele, faeden);
        viele += Sekunden(t0);
        cpuViele += Prozessor() - c0;
      }
    }
    zuerstEins = !zuerstEins;
    state.SetIterationTime(Sekunden(beginn));
  }
  const double laeufe = static_cast<double>(state.iterations());
  state.counters["s_1"] = eins / laeufe;
  state.counters["s_n"] = viele / laeufe;
  state.counters["ratio"] = eins / viele;
  state.counters["cpu_1"] = cpuEins / laeufe;
  state.counters["cpu_n"] = cpuViele / laeufe;
  state.counters["nodes_1"] = static_cast<double>(knotenEins);
  state.counters["nodes_n"] = static_cast<double>(knotenViele);
  state.counters["same"] = wEins == wViele ? 1 : 0;
  state.counters["cores"] = static_cast<double>(std::thread::hardware_concurrency());
}

// dantzig42 runs for minutes on one thread: once.
BENCHMARK_CAPTURE(BabKerne, swiss42, "swiss42.tsp")->Arg(2)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(BabKerne, map40, "map40")->Arg(2)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(BabKerne, dantzig42, "dantzig42.tsp")->Arg(2)->UseManualTime()->Iterations(1);
// More threads than this machine's cores.
BENCHMARK_CAPTURE(BabKerne, swiss42, "swiss42.tsp")->Arg(4)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(BabKerne, map40, "map40")->Arg(4)->UseManualTime()->Iterations(3);

}  // namespace
