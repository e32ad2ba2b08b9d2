// The proved optimum: each candidate solver on the public instances (table =
// distances times 1000, so the optimum is the published one times 1000) and
// on fixed-seed 75-city tables made by the workbench's own generators.
// Every run is checked: a run that is not proved, or proves a wrong length,
// is reported as an error. A set of random tables reports the median and the
// largest time and node count over its seeds.
//
// Run for example:
//   build/bench/tsp_bench --benchmark_filter=Optimum
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/random.h"
#include "solver/optimum.h"
#include "tests/tsplib_leser.h"
#include "workbench/model.h"

namespace tsp_alg {
// A second candidate, when a file of the program defines it, joins the table
// below by itself.
OPTIMUM_ERGEBNIS OPTIMUM_GLPK(const tsp::ENTFMATRIX& entf, int n, double zeitgrenze) __attribute__((weak));
}  // namespace tsp_alg

namespace {

using tsp_alg::OPTIMUM_ERGEBNIS;

struct KANDIDAT {
  const char* name;
  OPTIMUM_ERGEBNIS (*loese)(const tsp::ENTFMATRIX&, int, double);
};

std::vector<KANDIDAT> Kandidaten() {
  std::vector<KANDIDAT> k = {{"eigen", tsp_alg::OPTIMUM}};
  if (&tsp_alg::OPTIMUM_GLPK != nullptr) k.push_back({"glpk", tsp_alg::OPTIMUM_GLPK});
  return k;
}

// No run of the bench waits longer than this for one table.
constexpr double kZeitgrenze = 120.0;

const char* const kInstanzen[] = {"burma14", "ulysses16", "gr17",  "gr21",     "ulysses22", "gr24",
                                  "fri26",   "bayg29",    "bays29", "dantzig42", "swiss42",   "att48",
                                  "gr48",    "hk48",      "eil51", "berlin52",  "brazil58",  "st70"};

void Oeffentlich(benchmark::State& state, KANDIDAT kand, std::string name) {
  tsplib_test::INSTANZ ins;
  if (!tsplib_test::Lese(std::string(TSPLIB_DIR) + "/" + name + ".tsp", ins)) {
    state.SkipWithError("cannot read the instance");
    return;
  }
  const std::int64_t optimum = tsplib_test::Optima(TSPLIB_DIR)[name] * 1000;
  tsp::ENTFMATRIX m;
  tsplib_test::InTabelle(ins, m);
  OPTIMUM_ERGEBNIS e;
  for (auto _ : state) {
    e = kand.loese(m, ins.n, kZeitgrenze);
    benchmark::DoNotOptimize(e.laenge);
  }
  state.counters["n"] = ins.n;
  state.counters["nodes"] = static_cast<double>(e.knoten);
  state.counters["proved"] = e.bewiesen;
  if (!e.bewiesen) state.SkipWithError("not proved within the time limit");
  if (e.laenge != optimum) state.SkipWithError("length differs from the published optimum");
}

// Table `art` of 75 cities as the workbench makes it from seed `saat`:
// random map points (the city menu's order of draws), then the table from the
// map or at random.
void ZufallsTabelle(tsp::ENTFTYP art, std::uint64_t saat, tsp::ENTFMATRIX& m) {
  tsp::NEUSTART();
  platform::Randomize(saat);
  tsp::STADTANZAHL = tsp::MAXSTADT;
  for (int i = 1; i <= tsp::MAXSTADT; ++i) {
    tsp::STADTKARTE[i].Y = platform::Random(tsp::MAXY + 1);
    tsp::STADTKARTE[i].X = platform::Random(tsp::MAXX + 1);
  }
  for (int i = 1; i <= tsp::MAXSTADT; ++i) tsp::BESTIMME_ENTFERNUNG(static_cast<tsp::STADTNR>(i), art);
  m = tsp::ENTFTAB;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t h = v.size() / 2;
  return v.size() % 2 ? v[h] : (v[h - 1] + v[h]) / 2;
}

void Zufall(benchmark::State& state, KANDIDAT kand, tsp::ENTFTYP art) {
  constexpr int kSaaten = 10;
  std::vector<tsp::ENTFMATRIX> tabellen(kSaaten);
  for (int s = 0; s < kSaaten; ++s) ZufallsTabelle(art, 1000 + s, tabellen[s]);
  std::vector<double> sekunden(kSaaten);
  std::vector<double> knoten(kSaaten);
  bool alle = true;
  for (auto _ : state) {
    for (int s = 0; s < kSaaten; ++s) {
      const OPTIMUM_ERGEBNIS e = kand.loese(tabellen[s], tsp::MAXSTADT, kZeitgrenze);
      sekunden[s] = e.sekunden;
      knoten[s] = static_cast<double>(e.knoten);
      alle = alle && e.bewiesen;
    }
  }
  state.counters["median_s"] = Median(sekunden);
  state.counters["max_s"] = *std::max_element(sekunden.begin(), sekunden.end());
  state.counters["median_nodes"] = Median(knoten);
  state.counters["max_nodes"] = *std::max_element(knoten.begin(), knoten.end());
  if (!alle) state.SkipWithError("a table was not proved within the time limit");
}

const bool kAngemeldet = [] {
  for (const KANDIDAT& k : Kandidaten()) {
    for (const char* name : kInstanzen) {
      benchmark::RegisterBenchmark((std::string("Optimum/") + k.name + "/" + name).c_str(), Oeffentlich, k,
                                   std::string(name))
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
    const struct {
      const char* name;
      tsp::ENTFTYP art;
    } arten[] = {{"map75", tsp::KART}, {"symmetric75", tsp::SYMM}, {"asymmetric75", tsp::ASYMM}};
    for (const auto& a : arten) {
      benchmark::RegisterBenchmark((std::string("Optimum/") + k.name + "/" + a.name).c_str(), Zufall, k, a.art)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
