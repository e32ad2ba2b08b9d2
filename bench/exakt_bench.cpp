// The exact searches against their straightforward forms (kept with the
// tests), measured in the same run: nodes and ns per node of branch and
// bound, ns per order of complete enumeration, the ratios, and what the
// progress reports cost. Figures are CPU time of the measuring thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "solver/suche.h"
#include "solver/suche_intern.h"
#include "tests/solver/suche_referenz.h"
#include "workbench/model.h"

namespace {

// A small reader of its own for now: EXPLICIT (FULL_MATRIX, LOWER_DIAG_ROW,
// UPPER_ROW), EUC_2D and GEO files; keeps the first `hoechstens` cities.
bool Laden(const std::string& name, int hoechstens = tsp::MAXSTADT) {
  std::ifstream f(std::filesystem::path(TSPLIB_DIR) / name);
  if (!f) return false;
  std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  auto wert = [&](const std::string& key) {
    const size_t p = text.find(key);
    if (p == std::string::npos) return std::string();
    std::istringstream z(text.substr(text.find(':', p) + 1));
    std::string v;
    z >> v;
    return v;
  };
  const int n = std::stoi(wert("DIMENSION"));
  const std::string typ = wert("EDGE_WEIGHT_TYPE");
  const std::string format = wert("EDGE_WEIGHT_FORMAT");
  std::vector<std::vector<long>> d(n, std::vector<long>(n, 0));
  if (typ == "EXPLICIT") {
    std::istringstream z(text.substr(text.find("EDGE_WEIGHT_SECTION") + 19));
    for (int i = 0; i < n; ++i) {
      const int von = format == "UPPER_ROW" ? i + 1 : 0;
      const int bis = format == "LOWER_DIAG_ROW" ? i : n - 1;
      for (int j = von; j <= bis; ++j) {
        z >> d[i][j];
        d[j][i] = d[i][j];
      }
    }
  } else if (typ == "EUC_2D") {
    std::istringstream z(text.substr(text.find("NODE_COORD_SECTION") + 18));
    std::vector<double> x(n), y(n);
    for (int i = 0; i < n; ++i) {
      int nr = 0;
      z >> nr >> x[i] >> y[i];
    }
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) d[i][j] = std::lround(std::hypot(x[i] - x[j], y[i] - y[j]));
    }
  } else if (typ == "GEO") {
    // Degrees and minutes as DDD.MM, on the sphere of the format's
    // description, each distance truncated after adding one.
    std::istringstream z(text.substr(text.find("NODE_COORD_SECTION") + 18));
    std::vector<double> breite(n), laenge(n);
    auto bogen = [](double x) {
      const double grad = static_cast<int>(x);
      return 3.141592 * (grad + 5.0 * (x - grad) / 3.0) / 180.0;
    };
    for (int i = 0; i < n; ++i) {
      int nr = 0;
      double x = 0;
      double y = 0;
      z >> nr >> x >> y;
      breite[i] = bogen(x);
      laenge[i] = bogen(y);
    }
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        if (i == j) continue;
        const double q1 = std::cos(laenge[i] - laenge[j]);
        const double q2 = std::cos(breite[i] - breite[j]);
        const double q3 = std::cos(breite[i] + breite[j]);
        d[i][j] = static_cast<long>(6378.388 * std::acos(0.5 * ((1.0 + q1) * q2 - (1.0 - q1) * q3)) + 1.0);
      }
    }
  } else {
    return false;
  }
  const int m = std::min(n, hoechstens);
  tsp::NEUSTART();
  tsp::STADTANZAHL = static_cast<tsp::STADTNR>(m);
  tsp::ENTFTABTYP = tsp::SYMM;
  tsp::ENTFTABOK = true;
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < m; ++j) tsp::ENTFTAB[i + 1][j + 1] = static_cast<std::int32_t>(d[i][j] * 1000);
  }
  return true;
}

// CPU time of this thread: the machine may be shared, and the two forms of a
// search run one after the other.
double CpuSekunden() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// n cities at random points of the map, from a fixed seed.
void Karte(int n, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> x(0, tsp::MAXX);
  std::uniform_int_distribution<int> y(0, tsp::MAXY);
  tsp::NEUSTART();
  tsp::STADTANZAHL = static_cast<tsp::STADTNR>(n);
  for (int i = 1; i <= n; ++i) {
    const int a = x(rng);
    tsp::STADTKARTE[i] = tsp::STADT{a, y(rng)};
  }
  for (int i = 1; i <= n; ++i) tsp::BESTIMME_ENTFERNUNG(static_cast<tsp::STADTNR>(i), tsp::KART);
  tsp::ENTFTABOK = true;
  tsp::ENTFTABTYP = tsp::KART;
}

// The 40-city map: a seed whose search is long enough to measure and short
// enough for the straightforward form (about a million nodes).
constexpr std::uint32_t kKarte40 = 31;

bool Instanz(const std::string& name) {
  if (name == "map40") {
    Karte(40, kKarte40);
    return true;
  }
  return Laden(name);
}

// Branch and bound in both forms on one instance: nodes, ns per node and the
// ratio; "same" is 1 when tour and node count agree.
void BabVergleich(benchmark::State& state, const char* instanz) {
  if (!Instanz(instanz)) {
    state.SkipWithError("instance not found");
    return;
  }
  std::uint64_t knoten = 0;
  std::uint64_t knotenRef = 0;
  tsp::WEG w;
  tsp::WEG wRef;
  double neu = 0;
  double ref = 0;
  for (auto _ : state) {
    const double t0 = CpuSekunden();
    knoten = tsp_alg::BAB(w);
    const double t1 = CpuSekunden();
    tsp::ENTFMATRIX m = tsp_alg::referenz::BAB_MATRIX();
    const double t2 = CpuSekunden();
    knotenRef = tsp_alg::referenz::BAB(m, wRef);
    const double t3 = CpuSekunden();
    neu += t1 - t0;
    ref += t3 - t2;
    state.SetIterationTime(t1 - t0);
  }
  const double laeufe = static_cast<double>(state.iterations());
  state.counters["nodes"] = static_cast<double>(knoten);
  state.counters["ns_node"] = neu * 1e9 / laeufe / static_cast<double>(knoten);
  state.counters["ns_node_ref"] = ref * 1e9 / laeufe / static_cast<double>(knotenRef);
  state.counters["ratio"] = ref / neu;
  state.counters["same"] = w == wRef && knoten == knotenRef ? 1 : 0;
  state.counters["length"] = static_cast<double>(tsp::WEGLAENGE(w)) / 1000.0;
}

// What the progress reports cost: the search with and without them,
// alternating, so that both see the same load.
void BabBericht(benchmark::State& state, const char* instanz) {
  if (!Instanz(instanz)) {
    state.SkipWithError("instance not found");
    return;
  }
  std::uint64_t knoten = 0;
  tsp::WEG w;
  double mit = 0;
  double ohne = 0;
  bool zuerstMit = false;  // alternate the order, so that neither form gains from it
  for (auto _ : state) {
    double t[3];
    t[0] = CpuSekunden();
    knoten = zuerstMit ? tsp_alg::BAB_LAUF<true>(w) : tsp_alg::BAB_LAUF<false>(w);
    t[1] = CpuSekunden();
    knoten = zuerstMit ? tsp_alg::BAB_LAUF<false>(w) : tsp_alg::BAB_LAUF<true>(w);
    t[2] = CpuSekunden();
    mit += zuerstMit ? t[1] - t[0] : t[2] - t[1];
    ohne += zuerstMit ? t[2] - t[1] : t[1] - t[0];
    state.SetIterationTime(t[2] - t[0]);
    zuerstMit = !zuerstMit;
  }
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
  Karte(n, 7);
  tsp::WEG w;
  tsp::WEG wRef;
  double neu = 0;
  double ref = 0;
  for (auto _ : state) {
    const double t0 = CpuSekunden();
    tsp_alg::PERMUTATION(w);
    const double t1 = CpuSekunden();
    tsp_alg::referenz::PERMUTATION(wRef);
    const double t2 = CpuSekunden();
    neu += t1 - t0;
    ref += t2 - t1;
    state.SetIterationTime(t1 - t0);
  }
  const double ordnungen = static_cast<double>(state.iterations()) * static_cast<double>(Ordnungen(n));
  state.counters["ns_order"] = neu * 1e9 / ordnungen;
  state.counters["ns_order_ref"] = ref * 1e9 / ordnungen;
  state.counters["ratio"] = ref / neu;
  state.counters["same"] = w == wRef ? 1 : 0;
}

void PermBericht(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Karte(n, 7);
  tsp::WEG w;
  double mit = 0;
  double ohne = 0;
  bool zuerstMit = false;
  for (auto _ : state) {
    double t[3];
    t[0] = CpuSekunden();
    zuerstMit ? tsp_alg::PERMUTATION_LAUF<true>(w) : tsp_alg::PERMUTATION_LAUF<false>(w);
    t[1] = CpuSekunden();
    zuerstMit ? tsp_alg::PERMUTATION_LAUF<false>(w) : tsp_alg::PERMUTATION_LAUF<true>(w);
    t[2] = CpuSekunden();
    mit += zuerstMit ? t[1] - t[0] : t[2] - t[1];
    ohne += zuerstMit ? t[2] - t[1] : t[1] - t[0];
    state.SetIterationTime(t[2] - t[0]);
    zuerstMit = !zuerstMit;
  }
  const double ordnungen = static_cast<double>(state.iterations()) * static_cast<double>(Ordnungen(n));
  state.counters["ns_order_reporting"] = mit * 1e9 / ordnungen;
  state.counters["ns_order_silent"] = ohne * 1e9 / ordnungen;
  state.counters["reporting_silent"] = mit / ohne;
}

// Complete enumeration of 12 map cities, the product alone.
void PermKarte(benchmark::State& state) {
  Karte(static_cast<int>(state.range(0)), 7);
  tsp::WEG w;
  for (auto _ : state) {
    tsp_alg::PERMUTATION(w);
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
