#include "workbench/kern/zahltext.h"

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

}  // namespace tsp
