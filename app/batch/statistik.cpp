#include "app/batch/statistik.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tsp_batch {

double QUANTIL(const std::vector<double>& sortiert, double p) {
  const double h = static_cast<double>(sortiert.size() - 1) * p;
  const auto unten = static_cast<std::size_t>(std::floor(h));
  if (unten + 1 >= sortiert.size()) return sortiert.back();
  return sortiert[unten] + (h - static_cast<double>(unten)) * (sortiert[unten + 1] - sortiert[unten]);
}

double T_QUANTIL_975(int freiheitsgrade) {
  // 1..30 degrees of freedom: the quantile itself (found by bisection on the
  // numerically integrated t density, to 7 decimals).
  static constexpr std::array<double, 30> kTafel = {
      12.7062047, 4.3026527, 3.1824463, 2.7764451, 2.5705818, 2.4469119, 2.3646243, 2.3060041,
      2.2621572,  2.2281389, 2.2009852, 2.1788128, 2.1603687, 2.1447867, 2.1314495, 2.1199053,
      2.1098156,  2.1009220, 2.0930241, 2.0859634, 2.0796138, 2.0738731, 2.0686576, 2.0638986,
      2.0595386,  2.0555294, 2.0518305, 2.0484071, 2.0452296, 2.0422725};
  if (freiheitsgrade <= static_cast<int>(kTafel.size())) return kTafel[static_cast<std::size_t>(freiheitsgrade - 1)];
  // Beyond the table the Cornish-Fisher expansion around the normal
  // quantile z, to the fourth power of 1/v: its error is below 3e-8 from 31
  // degrees of freedom on and shrinks from there.
  const double z = 1.959963984540054;
  const double v = freiheitsgrade;
  const double z2 = z * z;
  const double z3 = z2 * z, z5 = z3 * z2, z7 = z5 * z2, z9 = z7 * z2;
  return z + (z3 + z) / (4 * v) + (5 * z5 + 16 * z3 + 3 * z) / (96 * v * v) +
         (3 * z7 + 19 * z5 + 17 * z3 - 15 * z) / (384 * v * v * v) +
         (79 * z9 + 776 * z7 + 1482 * z5 - 1920 * z3 - 945 * z) / (92160 * v * v * v * v);
}

KENNZAHLEN KENNZAHLEN_BERECHNEN(const std::vector<double>& werte) {
  KENNZAHLEN k;
  k.n = static_cast<int>(werte.size());
  if (werte.empty()) return k;
  double summe = 0;
  for (const double w : werte) summe += w;
  const double mittel = summe / k.n;
  k.mittel = mittel;
  std::vector<double> sortiert = werte;
  std::sort(sortiert.begin(), sortiert.end());
  k.kleinste = sortiert.front();
  k.groesste = sortiert.back();
  k.median = QUANTIL(sortiert, 0.5);
  k.q1 = QUANTIL(sortiert, 0.25);
  k.q3 = QUANTIL(sortiert, 0.75);
  if (k.n < 2) return k;
  double quadrate = 0;
  for (const double w : werte) quadrate += (w - mittel) * (w - mittel);
  const double s = std::sqrt(quadrate / (k.n - 1));
  k.stdabw = s;
  const double halb = T_QUANTIL_975(k.n - 1) * s / std::sqrt(static_cast<double>(k.n));
  k.ci95_unten = mittel - halb;
  k.ci95_oben = mittel + halb;
  return k;
}

}  // namespace tsp_batch
