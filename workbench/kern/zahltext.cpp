#include "workbench/kern/zahltext.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

namespace tsp {

std::int64_t GANZZAHL_AUS_TEXT(const std::string& S, std::int64_t MIN, std::int64_t MAX) {
  std::size_t i = 0;
  while (i < S.size() && S[i] == ' ') ++i;
  bool negativ = false;
  if (i < S.size() && (S[i] == '+' || S[i] == '-')) negativ = S[i++] == '-';
  if (i == S.size()) return 0;
  // The magnitude is bounded before it can overflow: one past the larger end.
  const std::int64_t grenze = (negativ ? -MIN : MAX) + 1;
  std::int64_t wert = 0;
  for (; i < S.size(); ++i) {
    if (S[i] < '0' || S[i] > '9') return 0;
    wert = wert * 10 + (S[i] - '0');
    if (wert > grenze) return 0;
  }
  if (negativ) wert = -wert;
  if (wert < MIN || wert > MAX) return 0;
  return wert;
}

std::string LAENGE_TEXT(std::int64_t TAUSENDSTEL) {
  // In whole numbers: a detour through double would round lengths beyond
  // 2^53 thousandths.
  const bool negativ = TAUSENDSTEL < 0;
  const std::uint64_t betrag =
      negativ ? 0 - static_cast<std::uint64_t>(TAUSENDSTEL) : static_cast<std::uint64_t>(TAUSENDSTEL);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%llu.%03llu", negativ ? "-" : "", static_cast<unsigned long long>(betrag / 1000),
                static_cast<unsigned long long>(betrag % 1000));
  return buf;
}

std::string WERT_TEXT(double X) {
  char buf[48];
  // Three decimals from 1 on, as lengths are written; below that four
  // significant digits, so that a value falling by a tenth a level is seen
  // to fall at every scale (%#g keeps the trailing zeros, exponent below 1e-4).
  if (X == 0.0 || std::fabs(X) >= 1.0 || !std::isfinite(X)) {
    std::snprintf(buf, sizeof buf, "%.3f", X);
  } else {
    std::snprintf(buf, sizeof buf, "%#.4g", X);
  }
  return buf;
}

std::string ZAHL_TEXT(std::uint64_t N) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%" PRIu64, N);
  return buf;
}

}  // namespace tsp
