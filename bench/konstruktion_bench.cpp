// Construction methods on a public 70-city instance (st70, EUC_2D), the
// automatic variants being the expensive part: each runs its method from
// every city.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "solver/baeume.h"
#include "solver/einfuegen.h"
#include "solver/kuerzeste_wege.h"
#include "solver/nachbar.h"
#include "solver/verschmelzen.h"
#include "workbench/model.h"

namespace {

// Reads the node coordinates of an EUC_2D file onto the map (scaled by 10,
// st70's coordinates lie within 0..110) and computes the table from the map.
bool Laden(const std::string& name) {
  std::ifstream f(std::filesystem::path(TSPLIB_DIR) / name);
  if (!f) return false;
  tsp::NEUSTART();
  tsp::ENTFTABTYP = tsp::KART;
  tsp::ENTFTABOK = true;
  std::string zeile;
  bool knoten = false;
  while (std::getline(f, zeile)) {
    if (zeile.rfind("NODE_COORD_SECTION", 0) == 0) {
      knoten = true;
      continue;
    }
    if (!knoten || zeile.rfind("EOF", 0) == 0) continue;
    std::istringstream z(zeile);
    int nr = 0;
    double x = 0, y = 0;
    if (z >> nr >> x >> y) {
      tsp::NEUE_STADT_MODELL(static_cast<int>(std::lround(x * 10)), static_cast<int>(std::lround(y * 10)));
    }
  }
  return tsp::STADTANZAHL > 0;
}

template <tsp::STADTNR (*AUTO)(tsp::WEG&)>
void Auto(benchmark::State& state) {
  if (!Laden("st70.tsp")) {
    state.SkipWithError("st70.tsp not found");
    return;
  }
  tsp::WEG w;
  for (auto _ : state) {
    benchmark::DoNotOptimize(AUTO(w));
  }
  state.counters["length"] = static_cast<double>(tsp::WEGLAENGE(w)) / 1000.0;
}

template <void (*OHNE)(tsp::WEG&)>
void Ohne(benchmark::State& state) {
  if (!Laden("st70.tsp")) {
    state.SkipWithError("st70.tsp not found");
    return;
  }
  tsp::WEG w;
  for (auto _ : state) {
    OHNE(w);
    benchmark::DoNotOptimize(w);
  }
  state.counters["length"] = static_cast<double>(tsp::WEGLAENGE(w)) / 1000.0;
}

tsp::STADTNR AutoMstr(tsp::WEG& w) {
  tsp::WEG mst;
  tsp_alg::PRIM_R(mst);
  return tsp_alg::AUTO_MSTR(mst, w);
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
