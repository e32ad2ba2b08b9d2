/*
 * Scans each row and column once for a penalty that all its zeros share, then adds the two at
 * every zero, sparing a fresh scan per zero.
 */
#include "solver/bab_papier.h"

#include <algorithm>
#include <cstdint>

namespace tsp_alg {

void BAB_STRAFEN(tsp::BAB_KNOTEN& k) {
  const int m = k.Groesse();
  std::int32_t zeile[tsp::MAXSTADT];
  std::int32_t spalte[tsp::MAXSTADT];
  const auto strafe = [&](auto eintrag) {
    int nullen = 0;
    std::int32_t klein = tsp::MAXSTRECKE;
    for (int t = 0; t < m; ++t) {
      const std::int32_t e = eintrag(t);
      if (e == 0) {
        ++nullen;
      } else {
        klein = std::min(klein, e);
      }
    }
    return nullen > 1 ? 0 : klein;
  };
  for (int i = 0; i < m; ++i) zeile[i] = strafe([&](int j) { return k.Eintrag(i, j); });
  for (int j = 0; j < m; ++j) spalte[j] = strafe([&](int i) { return k.Eintrag(i, j); });
  k.nullen.clear();
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < m; ++j) {
      if (k.Eintrag(i, j) != 0) continue;
      k.nullen.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j), zeile[i] + spalte[j]});
    }
  }
}

}  // namespace tsp_alg
