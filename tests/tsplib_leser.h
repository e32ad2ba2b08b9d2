// A small reader of symmetric TSPLIB instances for tests and benchmarks:
// coordinates (EUC_2D, ATT, GEO) and explicit tables (FULL_MATRIX, UPPER_ROW,
// LOWER_ROW, UPPER_DIAG_ROW, LOWER_DIAG_ROW), distances by TSPLIB's rules.
// Only as much of the format as the instances in tests/data/tsplib use; the
// program's own import takes its place once it exists.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "workbench/model.h"

namespace tsplib_test {

struct INSTANZ {
  int n = 0;
  std::vector<std::int64_t> d;  // n * n, TSPLIB's integer units
  std::int64_t at(int i, int j) const { return d[static_cast<size_t>(i) * n + j]; }
};

namespace detail {

inline int Nint(double x) { return static_cast<int>(x + 0.5); }

// Latitude or longitude in radians from TSPLIB's degrees.minutes form.
inline double Geo(double x) {
  const double pi = 3.141592;
  const int grad = static_cast<int>(x);
  const double minuten = x - grad;
  return pi * (grad + 5.0 * minuten / 3.0) / 180.0;
}

}  // namespace detail

// False when the file is missing or uses something this reader does not know.
inline bool Lese(const std::string& pfad, INSTANZ& ins) {
  std::ifstream datei(pfad);
  if (!datei) return false;
  std::string typ;
  std::string format;
  std::string zeile;
  ins = INSTANZ{};
  std::vector<double> x;
  std::vector<double> y;
  std::vector<std::int64_t> werte;
  enum { KOPF, KOORD, GEWICHTE, ANDERES } teil = KOPF;
  while (std::getline(datei, zeile)) {
    std::istringstream z(zeile);
    std::string wort;
    if (!(z >> wort)) continue;
    if (wort == "EOF") break;
    const size_t dp = zeile.find(':');
    if (std::isalpha(static_cast<unsigned char>(wort[0]))) {
      std::string schluessel = zeile.substr(0, dp == std::string::npos ? zeile.size() : dp);
      std::istringstream s(schluessel);
      s >> schluessel;
      std::string wert;
      if (dp != std::string::npos) std::istringstream(zeile.substr(dp + 1)) >> wert;
      if (schluessel == "DIMENSION") ins.n = std::stoi(wert);
      if (schluessel == "EDGE_WEIGHT_TYPE") typ = wert;
      if (schluessel == "EDGE_WEIGHT_FORMAT") format = wert;
      teil = schluessel == "NODE_COORD_SECTION"    ? KOORD
             : schluessel == "EDGE_WEIGHT_SECTION" ? GEWICHTE
             : dp == std::string::npos             ? ANDERES
                                                   : KOPF;
      continue;
    }
    std::istringstream s(zeile);
    if (teil == KOORD) {
      int nr;
      double a;
      double b;
      if (s >> nr >> a >> b) {
        x.push_back(a);
        y.push_back(b);
      }
    } else if (teil == GEWICHTE) {
      std::int64_t w;
      while (s >> w) werte.push_back(w);
    }
  }
  const int n = ins.n;
  if (n <= 0) return false;
  ins.d.assign(static_cast<size_t>(n) * n, 0);
  auto setze = [&](int i, int j, std::int64_t w) {
    ins.d[static_cast<size_t>(i) * n + j] = w;
    ins.d[static_cast<size_t>(j) * n + i] = w;
  };
  if (typ == "EXPLICIT") {
    size_t k = 0;
    auto naechster = [&]() { return k < werte.size() ? werte[k++] : std::int64_t{0}; };
    for (int i = 0; i < n; ++i) {
      int von = 0;
      int bis = n - 1;
      if (format == "UPPER_ROW") von = i + 1;
      if (format == "UPPER_DIAG_ROW") von = i;
      if (format == "LOWER_ROW") bis = i - 1;
      if (format == "LOWER_DIAG_ROW") bis = i;
      for (int j = von; j <= bis; ++j) {
        const std::int64_t w = naechster();
        if (format == "FULL_MATRIX") {
          ins.d[static_cast<size_t>(i) * n + j] = w;
        } else {
          setze(i, j, w);
        }
      }
    }
    return k == werte.size() && (format == "FULL_MATRIX" || format == "UPPER_ROW" ||
                                 format == "LOWER_ROW" || format == "UPPER_DIAG_ROW" ||
                                 format == "LOWER_DIAG_ROW");
  }
  if (static_cast<int>(x.size()) != n) return false;
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const double dx = x[i] - x[j];
      const double dy = y[i] - y[j];
      std::int64_t w;
      if (typ == "EUC_2D") {
        w = detail::Nint(std::sqrt(dx * dx + dy * dy));
      } else if (typ == "ATT") {
        const double r = std::sqrt((dx * dx + dy * dy) / 10.0);
        const int t = detail::Nint(r);
        w = t < r ? t + 1 : t;
      } else if (typ == "GEO") {
        const double rrr = 6378.388;
        const double q1 = std::cos(detail::Geo(y[i]) - detail::Geo(y[j]));
        const double q2 = std::cos(detail::Geo(x[i]) - detail::Geo(x[j]));
        const double q3 = std::cos(detail::Geo(x[i]) + detail::Geo(x[j]));
        w = static_cast<int>(rrr * std::acos(0.5 * ((1.0 + q1) * q2 - (1.0 - q1) * q3)) + 1.0);
      } else {
        return false;
      }
      setze(i, j, w);
    }
  }
  return true;
}

// The workbench table of an instance: each distance times `faktor`.
inline void InTabelle(const INSTANZ& ins, tsp::ENTFMATRIX& m, std::int64_t faktor = 1000) {
  m = tsp::ENTFMATRIX{};
  for (int i = 0; i < ins.n; ++i) {
    for (int j = 0; j < ins.n; ++j) {
      m[i + 1][j + 1] = i == j ? 0 : static_cast<tsp::ENTFERNUNG>(ins.at(i, j) * faktor);
    }
  }
}

// optima.txt: "name : length" per line.
inline std::map<std::string, std::int64_t> Optima(const std::string& verzeichnis) {
  std::map<std::string, std::int64_t> m;
  std::ifstream f(verzeichnis + "/optima.txt");
  std::string name;
  std::string dp;
  std::int64_t wert;
  while (f >> name >> dp >> wert) m[name] = wert;
  return m;
}

}  // namespace tsplib_test
