// Public instances for the benchmarks: the instance's integer distances times
// 1000 (the table's unit), so the optimal lengths are the published optima
// times 1000.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "workbench/model.h"

namespace tsp_bench {

// The distance table of a file of TSPLIB_DIR in the instance's own integer
// units: EXPLICIT (FULL_MATRIX, LOWER_DIAG_ROW, UPPER_ROW), EUC_2D, ATT and
// GEO by the library's rounding rules. Empty when the file is missing or of
// another kind.
inline std::vector<std::vector<long>> TsplibTabelle(const std::string& name) {
  std::ifstream f(std::filesystem::path(TSPLIB_DIR) / name);
  if (!f) return {};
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
        if (format != "FULL_MATRIX") d[j][i] = d[i][j];
      }
    }
    return d;
  }
  std::istringstream z(text.substr(text.find("NODE_COORD_SECTION") + 18));
  std::vector<double> x(n), y(n);
  for (int i = 0; i < n; ++i) {
    int nr = 0;
    z >> nr >> x[i] >> y[i];
  }
  // GEO: degrees.minutes to radians; the whole degrees are truncated.
  auto bogen = [](double g) {
    const double grad = std::trunc(g);
    return 3.141592 * (grad + 5.0 * (g - grad) / 3.0) / 180.0;
  };
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (i == j) continue;
      const double dx = x[i] - x[j], dy = y[i] - y[j];
      if (typ == "EUC_2D") {
        d[i][j] = std::lround(std::hypot(dx, dy));
      } else if (typ == "ATT") {
        const double r = std::sqrt((dx * dx + dy * dy) / 10.0);
        const long t = std::lround(r);
        d[i][j] = t < r ? t + 1 : t;
      } else if (typ == "GEO") {
        const double q1 = std::cos(bogen(y[i]) - bogen(y[j]));
        const double q2 = std::cos(bogen(x[i]) - bogen(x[j]));
        const double q3 = std::cos(bogen(x[i]) + bogen(x[j]));
        d[i][j] = static_cast<long>(6378.388 * std::acos(0.5 * ((1.0 + q1) * q2 - (1.0 - q1) * q3)) + 1.0);
      } else {
        return {};
      }
    }
  }
  return d;
}

// Installs the first `hoechstens` cities of a file as the symmetric table of
// the instance, in thousandths.
inline bool Laden(const std::string& name, int hoechstens = tsp::MAXSTADT) {
  const std::vector<std::vector<long>> d = TsplibTabelle(name);
  if (d.empty()) return false;
  const int m = std::min(static_cast<int>(d.size()), hoechstens);
  tsp::NEUSTART();
  tsp::STADTANZAHL = static_cast<tsp::STADTNR>(m);
  tsp::ENTFTABTYP = tsp::SYMM;
  tsp::ENTFTABOK = true;
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < m; ++j) tsp::ENTFTAB[i + 1][j + 1] = static_cast<std::int32_t>(d[i][j] * 1000);
  }
  return true;
}

}  // namespace tsp_bench
