// The proven optimum through GLPK: the public instances (each must prove its
// published optimum times 1000) and fixed-seed 75-city random tables of the
// workbench's map and asymmetric kinds, with median and maximum per kind.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/optimum_glpk.h"
#include "bench/tsplib_lesen.h"
#include "platform/random.h"
#include "workbench/model.h"

namespace {

constexpr double kZeitgrenze = 60.0;
constexpr int kSaaten = 10;

// The published optimum of an instance from optima.txt; 0 when not listed.
long Optimum(const std::string& name) {
  std::ifstream f(std::filesystem::path(TSPLIB_DIR) / "optima.txt");
  std::string n, doppelpunkt;
  long wert = 0;
  while (f >> n >> doppelpunkt >> wert) {
    if (n == name) return wert;
  }
  return 0;
}

void Zaehler(benchmark::State& state, const tsp_glpk::OPTIMUM_ERGEBNIS& e) {
  state.counters["length"] = static_cast<double>(e.laenge) / 1000.0;
  state.counters["proved"] = e.bewiesen ? 1 : 0;
  state.counters["nodes"] = static_cast<double>(e.knoten);
  state.counters["seconds"] = e.sekunden;
}

void Tsplib(benchmark::State& state, const char* name) {
  if (!tsp_bench::Laden(std::string(name) + ".tsp")) {
    state.SkipWithError("instance not found");
    return;
  }
  tsp_glpk::OPTIMUM_ERGEBNIS e;
  for (auto _ : state) {
    e = tsp_glpk::OPTIMUM_GLPK(tsp::ENTFTAB, tsp::STADTANZAHL, kZeitgrenze);
    benchmark::DoNotOptimize(e);
  }
  Zaehler(state, e);
  const long optimum = Optimum(name);
  state.counters["optimum"] = static_cast<double>(optimum);
  if (e.bewiesen && e.laenge != 1000 * static_cast<std::int64_t>(optimum)) {
    state.SkipWithError("proved length differs from the published optimum");
  }
}

// The workbench's random instance: 75 cities at random map points (row drawn
// before column, as when cities are added at random) and the table of the
// given kind built as they come.
void Zufallsinstanz(tsp::ENTFTYP typ, unsigned saat) {
  platform::Randomize(saat);
  tsp::NEUSTART();
  tsp::ENTFTABOK = true;
  tsp::ENTFTABTYP = typ;
  for (int i = 0; i < tsp::MAXSTADT; ++i) {
    const int y = platform::Random(tsp::MAXY + 1);
    const int x = platform::Random(tsp::MAXX + 1);
    tsp::NEUE_STADT_MODELL(x, y);
  }
}

struct LAUF {
  tsp_glpk::OPTIMUM_ERGEBNIS e;
  double cpu = 0;  // processor seconds: the machine may be shared
};

LAUF Rechne() {
  LAUF l;
  const std::clock_t c0 = std::clock();
  l.e = tsp_glpk::OPTIMUM_GLPK(tsp::ENTFTAB, tsp::STADTANZAHL, kZeitgrenze);
  l.cpu = static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
  return l;
}

// Results by kind and seed, so that the summary reuses the single runs.
std::map<std::pair<int, int>, LAUF>& Ergebnisse() {
  static std::map<std::pair<int, int>, LAUF> m;
  return m;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t h = v.size() / 2;
  return v.size() % 2 ? v[h] : (v[h - 1] + v[h]) / 2;
}

void Zufall(benchmark::State& state, tsp::ENTFTYP typ) {
  const int saat = static_cast<int>(state.range(0));
  Zufallsinstanz(typ, static_cast<unsigned>(saat));
  LAUF l;
  for (auto _ : state) {
    l = Rechne();
    benchmark::DoNotOptimize(l);
  }
  Ergebnisse()[{typ, saat}] = l;
  Zaehler(state, l.e);
}

// Median and maximum seconds (elapsed and processor) over the seeds
// 1..kSaaten; seeds not run before (a filter) are run here.
void Zusammenfassung(benchmark::State& state, tsp::ENTFTYP typ) {
  std::vector<double> s, cpu;
  int bewiesen = 0;
  for (auto _ : state) {
    s.clear();
    cpu.clear();
    bewiesen = 0;
    for (int saat = 1; saat <= kSaaten; ++saat) {
      auto it = Ergebnisse().find({typ, saat});
      if (it == Ergebnisse().end()) {
        Zufallsinstanz(typ, static_cast<unsigned>(saat));
        it = Ergebnisse().emplace(std::make_pair(typ, saat), Rechne()).first;
      }
      s.push_back(it->second.e.sekunden);
      cpu.push_back(it->second.cpu);
      bewiesen += it->second.e.bewiesen ? 1 : 0;
    }
  }
  state.counters["median_s"] = Median(s);
  state.counters["max_s"] = *std::max_element(s.begin(), s.end());
  state.counters["median_cpu_s"] = Median(cpu);
  state.counters["max_cpu_s"] = *std::max_element(cpu.begin(), cpu.end());
  state.counters["proved"] = bewiesen;
}

#define TSPLIB_FALL(name) \
  BENCHMARK_CAPTURE(Tsplib, name, #name)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond)
TSPLIB_FALL(burma14);
TSPLIB_FALL(ulysses16);
TSPLIB_FALL(gr17);
TSPLIB_FALL(gr21);
TSPLIB_FALL(ulysses22);
TSPLIB_FALL(gr24);
TSPLIB_FALL(fri26);
TSPLIB_FALL(bayg29);
TSPLIB_FALL(bays29);
TSPLIB_FALL(dantzig42);
TSPLIB_FALL(swiss42);
TSPLIB_FALL(att48);
TSPLIB_FALL(gr48);
TSPLIB_FALL(hk48);
TSPLIB_FALL(eil51);
TSPLIB_FALL(berlin52);
TSPLIB_FALL(brazil58);
TSPLIB_FALL(st70);

BENCHMARK_CAPTURE(Zufall, map75, tsp::KART)
    ->DenseRange(1, kSaaten)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Zusammenfassung, map75, tsp::KART)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Zufall, asymmetric75, tsp::ASYMM)
    ->DenseRange(1, kSaaten)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Zusammenfassung, asymmetric75, tsp::ASYMM)
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
