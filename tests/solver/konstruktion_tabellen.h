// Tables and checks shared by the construction method tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tests/gemeinsam.h"
#include "workbench/kern/model.h"

namespace tsp_alg::test {

using tsp_test::IstRundreiseAb;
using tsp_test::Text;

// A table given row by row (n x n, [from][to]).
inline void Tabelle(const std::vector<std::vector<int>>& t) {
  tsp::NEUSTART();
  tsp::STADTANZAHL = static_cast<tsp::STADTNR>(t.size());
  for (size_t i = 0; i < t.size(); ++i)
    for (size_t j = 0; j < t.size(); ++j) tsp::ENTFTAB[i + 1][j + 1] = t[i][j];
  tsp::ENTFTABOK = true;
}

// Cities on the map with the table computed from it.
inline void Karte(const std::vector<tsp::STADT>& punkte) {
  tsp::NEUSTART();
  tsp::ENTFTABOK = true;
  tsp::ENTFTABTYP = tsp::KART;
  for (const tsp::STADT& p : punkte) tsp::NEUE_STADT_MODELL(p.X, p.Y);
  if (punkte.empty()) tsp::ENTFTABOK = false;
}

enum class ART { KARTE, SYMM, ASYMM, GLEICH, DOPPELT, ALLE_EIN_PUNKT, NULL_ZEILEN };

inline const char* Name(ART a) {
  switch (a) {
    case ART::KARTE: return "map";
    case ART::SYMM: return "symmetric";
    case ART::ASYMM: return "asymmetric";
    case ART::GLEICH: return "all equal";
    case ART::DOPPELT: return "shared map points";
    case ART::ALLE_EIN_PUNKT: return "one map point";
    case ART::NULL_ZEILEN: return "zero entries";
  }
  return "?";
}

inline const ART ALLE_ARTEN[] = {ART::KARTE,   ART::SYMM,           ART::ASYMM,      ART::GLEICH,
                                 ART::DOPPELT, ART::ALLE_EIN_PUNKT, ART::NULL_ZEILEN};

// An instance of n cities of the given kind, reproducible by seed.
inline void Instanz(ART art, int n, unsigned seed) {
  platform::Randomize(seed);
  tsp::NEUSTART();
  switch (art) {
    case ART::KARTE:
    case ART::SYMM:
    case ART::ASYMM: {
      tsp::ENTFTABOK = true;
      tsp::ENTFTABTYP = art == ART::KARTE ? tsp::KART : art == ART::SYMM ? tsp::SYMM : tsp::ASYMM;
      for (int i = 0; i < n; ++i)
        tsp::NEUE_STADT_MODELL(platform::Random(tsp::MAXX + 1), platform::Random(tsp::MAXY + 1));
      break;
    }
    case ART::GLEICH: {
      std::vector<std::vector<int>> t(n, std::vector<int>(n, 5000));
      for (int i = 0; i < n; ++i) t[i][i] = 0;
      Tabelle(t);
      break;
    }
    case ART::DOPPELT: {
      // Few distinct points, so many cities share one and distances tie.
      tsp::ENTFTABOK = true;
      tsp::ENTFTABTYP = tsp::KART;
      for (int i = 0; i < n; ++i)
        tsp::NEUE_STADT_MODELL(100 * platform::Random(3), 100 * platform::Random(3));
      break;
    }
    case ART::ALLE_EIN_PUNKT: {
      tsp::ENTFTABOK = true;
      tsp::ENTFTABTYP = tsp::KART;
      for (int i = 0; i < n; ++i) tsp::NEUE_STADT_MODELL(300, 300);
      break;
    }
    case ART::NULL_ZEILEN: {
      // An asymmetric loaded table with many zero entries off the diagonal.
      std::vector<std::vector<int>> t(n, std::vector<int>(n, 0));
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
          if (i != j && platform::Random(2) == 0) t[i][j] = 1000 * (1 + platform::Random(5));
      Tabelle(t);
      break;
    }
  }
  if (n == 0) tsp::ENTFTABOK = false;
}

// A method of a test's table: its name, the run from a start (RUN takes the
// start city, or the tour holding it), and the automatic variant.
template <class RUN = void (*)(const tsp::INSTANZ&, tsp::STADTNR, tsp::WEG&)>
struct VERFAHRENSPAAR {
  const char* name;
  RUN manuell;
  tsp::STADTNR (*automatisch)(const tsp::INSTANZ&, tsp::WEG&);
};

using METHODE = std::function<void(const tsp::INSTANZ&, tsp::STADTNR, tsp::WEG&)>;
using AUTO_METHODE = std::function<tsp::STADTNR(const tsp::INSTANZ&, tsp::WEG&)>;

// The automatic variant agrees with sweeping the manual one: its start city
// gives the returned tour, every lower start is strictly longer and no higher
// start is shorter.
inline ::testing::AssertionResult AutoPasst(const METHODE& m, const AUTO_METHODE& a) {
  const tsp::INSTANZ inst = tsp_test::Geladen();
  tsp::WEG mweg = {9, 9, 9};
  const int best = a(inst, mweg);
  const int n = tsp::STADTANZAHL;
  if (n == 0) {
    if (best != 0) return ::testing::AssertionFailure() << "start " << best << " without cities";
    return ::testing::AssertionSuccess();
  }
  if (best < 1 || best > n) return ::testing::AssertionFailure() << "start " << best;
  tsp::WEG w;
  m(inst, static_cast<tsp::STADTNR>(best), w);
  if (!(w == mweg)) return ::testing::AssertionFailure() << Text(mweg) << " vs start " << best << ": " << Text(w);
  const std::int64_t l = tsp::WEGLAENGE(mweg);
  for (int s = 1; s <= n; ++s) {
    m(inst, static_cast<tsp::STADTNR>(s), w);
    const std::int64_t ls = tsp::WEGLAENGE(w);
    if (s < best && ls <= l) return ::testing::AssertionFailure() << "start " << s << " is as short as " << best;
    if (s > best && ls < l) return ::testing::AssertionFailure() << "start " << s << " is shorter than " << best;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace tsp_alg::test
