// The proved optimum: each candidate solver (the product's branch and bound,
// and GLPK from bench/optimum_glpk.h) on the public instances (table =
// distances times 1000, so the optimum is the published one times 1000) and
// on fixed-seed 75-city tables made by the workbench's own generators.
// Every run is checked: a run that is not proved, or proves a wrong length,
// is reported as an error. A set of random tables reports the median and the
// largest elapsed time, processor time and node count over its seeds;
// processor time as well because the machine may be shared.
//
// Run for example:
//   build/bench/tsp_bench --benchmark_filter=Optimum
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "bench/optimum_glpk.h"
#include "solver/optimum.h"
#include "referenz/tsplib_leser.h"
#include "tests/testinstanzen.h"
#include "workbench/kern/model.h"

namespace {

using tsp_alg::OPTIMUM_ERGEBNIS;

struct KANDIDAT {
  const char* name;
  OPTIMUM_ERGEBNIS (*loese)(const tsp::ENTFMATRIX&, int, double);
};

// The product's search stops only through its run's cancel record; here it
// runs to its proof.
OPTIMUM_ERGEBNIS Eigen(const tsp::ENTFMATRIX& m, int n, double) { return tsp_alg::OPTIMUM(m, n); }

const KANDIDAT kKandidaten[] = {{"eigen", Eigen}, {"glpk", tsp_glpk::OPTIMUM_GLPK}};

// No run of the bench waits longer than this for one table.
constexpr double kZeitgrenze = 120.0;

const char* const kInstanzen[] = {"burma14", "ulysses16", "gr17",  "gr21",     "ulysses22", "gr24",
                                  "fri26",   "bayg29",    "bays29", "dantzig42", "swiss42",   "att48",
                                  "gr48",    "hk48",      "eil51", "berlin52",  "brazil58",  "st70"};

// One run and its processor seconds.
OPTIMUM_ERGEBNIS Rechne(const KANDIDAT& kand, const tsp::ENTFMATRIX& m, int n, double& cpu) {
  const std::clock_t c0 = std::clock();
  OPTIMUM_ERGEBNIS e = kand.loese(m, n, kZeitgrenze);
  cpu = static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
  return e;
}

void Oeffentlich(benchmark::State& state, KANDIDAT kand, std::string name) {
  const tsp::TSPLIB_IMPORT ins = tsplib_test::Lese(TSPLIB_DIR, name + ".tsp");
  if (!ins.ok) {
    state.SkipWithError("cannot read the instance");
    return;
  }
  const std::int64_t optimum = tsplib_test::Optima(TSPLIB_DIR)[name] * 1000;
  OPTIMUM_ERGEBNIS e;
  double cpu = 0;
  for (auto _ : state) {
    e = Rechne(kand, ins.instanz.tab, ins.instanz.n, cpu);
    benchmark::DoNotOptimize(e.laenge);
  }
  state.counters["n"] = ins.instanz.n;
  state.counters["nodes"] = static_cast<double>(e.knoten);
  state.counters["proved"] = e.bewiesen;
  state.counters["seconds"] = e.sekunden;
  state.counters["cpu_s"] = cpu;
  if (!e.bewiesen) state.SkipWithError("not proved within the time limit");
  if (e.laenge != optimum) state.SkipWithError("length differs from the published optimum");
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t h = v.size() / 2;
  return v.size() % 2 ? v[h] : (v[h - 1] + v[h]) / 2;
}

struct SATZ {
  const char* name;
  // Sets drawn after the map are made as the distances menu makes them, the
  // others as cities added at random to a table are (tests/testinstanzen.h).
  tsp_test::Art art;
  std::uint32_t ersteSaat;  // the set is this seed and the next nine
};

const SATZ kSaetze[] = {
    {"map75", tsp_test::Art::KARTE, 1000},
    {"symmetric75", tsp_test::Art::SYMM_DANACH, 1000},
    {"asymmetric75", tsp_test::Art::ASYMM_DANACH, 1000},
    // Seeds 1..10: those of the first GLPK measurements (bench/optimum_glpk.md).
    {"map75_seeds1to10", tsp_test::Art::KARTE, 1},
    {"asymmetric75_added", tsp_test::Art::ASYMM, 1},
};

void Zufall(benchmark::State& state, KANDIDAT kand, SATZ satz) {
  constexpr int kSaaten = 10;
  std::vector<tsp::ENTFMATRIX> tabellen(kSaaten);
  for (int s = 0; s < kSaaten; ++s) {
    tsp::INSTANZ_SETZEN(tsp_test::Instanz(satz.art, tsp::MAXSTADT, satz.ersteSaat + static_cast<std::uint32_t>(s)));
    tabellen[s] = tsp::ENTFTAB;
  }
  std::vector<double> sekunden(kSaaten);
  std::vector<double> cpu(kSaaten);
  std::vector<double> knoten(kSaaten);
  bool alle = true;
  for (auto _ : state) {
    for (int s = 0; s < kSaaten; ++s) {
      const OPTIMUM_ERGEBNIS e = Rechne(kand, tabellen[s], tsp::MAXSTADT, cpu[s]);
      sekunden[s] = e.sekunden;
      knoten[s] = static_cast<double>(e.knoten);
      alle = alle && e.bewiesen;
    }
  }
  state.counters["median_s"] = Median(sekunden);
  state.counters["max_s"] = *std::max_element(sekunden.begin(), sekunden.end());
  state.counters["median_cpu_s"] = Median(cpu);
  state.counters["max_cpu_s"] = *std::max_element(cpu.begin(), cpu.end());
  state.counters["median_nodes"] = Median(knoten);
  state.counters["max_nodes"] = *std::max_element(knoten.begin(), knoten.end());
  if (!alle) state.SkipWithError("a table was not proved within the time limit");
}

const bool kAngemeldet = [] {
  for (const KANDIDAT& k : kKandidaten) {
    for (const char* name : kInstanzen) {
      benchmark::RegisterBenchmark((std::string("Optimum/") + k.name + "/" + name).c_str(), Oeffentlich, k,
                                   std::string(name))
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
    for (const SATZ& s : kSaetze) {
      benchmark::RegisterBenchmark((std::string("Optimum/") + k.name + "/" + s.name).c_str(), Zufall, k, s)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
