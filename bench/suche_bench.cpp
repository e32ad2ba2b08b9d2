// Exact search, exchange improvement and annealing on tables derived from
// public instances: the instance's integer distances times 1000 (the table's
// unit), so the optimal lengths are the published optima times 1000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/random.h"
#include "solver/annealing.h"
#include "solver/suche.h"
#include "solver/tausch.h"
#include "workbench/model.h"

namespace {

// Reads EXPLICIT (FULL_MATRIX, LOWER_DIAG_ROW, UPPER_ROW) and EUC_2D files;
// keeps the first `hoechstens` cities.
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

tsp::WEG Startweg() {
  std::vector<int> s(tsp::STADTANZAHL);
  for (int i = 0; i < tsp::STADTANZAHL; ++i) s[i] = i + 1;
  std::mt19937 rng(1);
  std::shuffle(s.begin(), s.end(), rng);
  tsp::WEG w;
  for (const int c : s) w.push_back(static_cast<tsp::STADTNR>(c));
  w.push_back(w[1]);
  return w;
}

void Bab(benchmark::State& state, const char* datei, int staedte) {
  if (!Laden(datei, staedte)) {
    state.SkipWithError("instance not found");
    return;
  }
  tsp::WEG w;
  for (auto _ : state) {
    tsp_alg::BAB(w);
    benchmark::DoNotOptimize(w);
  }
  state.counters["length"] = static_cast<double>(tsp::WEGLAENGE(w)) / 1000.0;
}

void Permutation(benchmark::State& state, const char* datei, int staedte) {
  if (!Laden(datei, staedte)) {
    state.SkipWithError("instance not found");
    return;
  }
  tsp::WEG w;
  for (auto _ : state) {
    tsp_alg::PERMUTATION(w);
    benchmark::DoNotOptimize(w);
  }
  state.counters["length"] = static_cast<double>(tsp::WEGLAENGE(w)) / 1000.0;
}

void Verbessern(benchmark::State& state, void (*VERFAHREN)(tsp::WEG&), const char* datei) {
  if (!Laden(datei)) {
    state.SkipWithError("instance not found");
    return;
  }
  const tsp::WEG start = Startweg();
  tsp::WEG w;
  for (auto _ : state) {
    w = start;
    platform::Randomize(1);
    VERFAHREN(w);
    benchmark::DoNotOptimize(w);
  }
  state.counters["start"] = static_cast<double>(tsp::WEGLAENGE(start)) / 1000.0;
  state.counters["length"] = static_cast<double>(tsp::WEGLAENGE(w)) / 1000.0;
}

BENCHMARK_CAPTURE(Bab, gr17, "gr17.tsp", 17)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Bab, gr21, "gr21.tsp", 21)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Bab, fri26, "fri26.tsp", 26)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Bab, eil51_first20, "eil51.tsp", 20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Permutation, gr17_first9, "gr17.tsp", 9)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(Verbessern, STAUSCH1_eil51, tsp_alg::STAUSCH1, "eil51.tsp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Verbessern, STAUSCH2_eil51, tsp_alg::STAUSCH2, "eil51.tsp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Verbessern, KTAUSCH1_st70, tsp_alg::KTAUSCH1, "st70.tsp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Verbessern, KTAUSCH2_st70, tsp_alg::KTAUSCH2, "st70.tsp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Verbessern, DKTAUSCH_st70, tsp_alg::DKTAUSCH, "st70.tsp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Verbessern, ZDKTAUSCH1_st70, tsp_alg::ZDKTAUSCH1, "st70.tsp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Verbessern, ZDKTAUSCH2_st70, tsp_alg::ZDKTAUSCH2, "st70.tsp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Verbessern, SIMANN_eil51, tsp_alg::SIMANN, "eil51.tsp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Verbessern, THRESACC_eil51, tsp_alg::THRESACC, "eil51.tsp")->Unit(benchmark::kMillisecond);

}  // namespace
