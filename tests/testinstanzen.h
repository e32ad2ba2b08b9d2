// The instances the tests and benchmarks build, in one place: one kind enum,
// one builder per kind, each reproducible by its seed. A builder installs
// its instance as the workbench's present one (the globals of model.h);
// Wert gives it as the value a method reads. The draws of every kind stay
// as they are: comparison tests and benchmark figures are tied to the very
// tables these builders make, so a new variation is a new kind, never a
// change to an old one. No test framework here, so the benchmarks use it too.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/random.h"
#include "referenz/tsplib_leser.h"
#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"

namespace tsp_test {

enum class Art {
  // Drawn by the workbench's own generator (platform::Randomize(seed)), the
  // cities added one at a time as the city menu adds them.
  KARTE,           // random map points, the table from the map
  SYMM,            // random map points and the workbench's random symmetric table
  ASYMM,           // the same, asymmetric
  DOPPELT,         // nine distinct map points shared by all cities: ties everywhere
  ALLE_EIN_PUNKT,  // every city on one point: every distance 0
  GLEICH,          // every entry 5000 (nothing drawn)
  NULL_ZEILEN,     // asymmetric, about half the entries 0, the rest 1000..5000
  SYMM_DANACH,     // random map points first, then the whole random symmetric table
                   // (as the distances menu makes it)
  ASYMM_DANACH,    // the same, asymmetric
  // Drawn by std::mt19937(seed).
  STREUKARTE,       // random map points
  KARTE_DOPPELT,    // random map points, about one city in eight on an earlier one's point
  GITTER,           // map points on a grid of five columns, 60 apart (nothing drawn)
  SYMMETRISCH,      // entries 0..1.6 million
  ASYMMETRISCH,     // the same, asymmetric
  DREI_WERTE,       // entries 1000, 2000 or 3000: many ties in every choice
  NULLEN,           // mostly 0, the rest 1..5
  GRENZE,           // just below the forbidden mark, some at it, at the 32-bit limit, far above, or small
  GRENZE_DARUNTER,  // as GRENZE but none far above (a sequence of draws of its own)
  NEUN_WERTE,       // asymmetric, entries 1000..9000 by thousands
  // Drawn by a linear congruential sequence from the seed.
  KARTE_LCG,  // random map points, both coordinates 0..999
};
// DREI_WERTE, NULLEN, GRENZE and GRENZE_DARUNTER are symmetric for even seeds.

inline const char* Name(Art a) {
  switch (a) {
    case Art::KARTE: return "map";
    case Art::SYMM: return "symmetric";
    case Art::ASYMM: return "asymmetric";
    case Art::DOPPELT: return "shared map points";
    case Art::ALLE_EIN_PUNKT: return "one map point";
    case Art::GLEICH: return "all equal";
    case Art::NULL_ZEILEN: return "zero entries";
    case Art::SYMM_DANACH: return "symmetric, drawn after the map";
    case Art::ASYMM_DANACH: return "asymmetric, drawn after the map";
    case Art::STREUKARTE: return "map (mt19937)";
    case Art::KARTE_DOPPELT: return "map, some points doubled";
    case Art::GITTER: return "map on a grid";
    case Art::SYMMETRISCH: return "symmetric (mt19937)";
    case Art::ASYMMETRISCH: return "asymmetric (mt19937)";
    case Art::DREI_WERTE: return "three values";
    case Art::NULLEN: return "mostly zero";
    case Art::GRENZE: return "near the forbidden mark";
    case Art::GRENZE_DARUNTER: return "near the forbidden mark, none far above";
    case Art::NEUN_WERTE: return "nine values, asymmetric";
    case Art::KARTE_LCG: return "map (linear congruential)";
  }
  return "?";
}

// A table given row by row (n x n, [from][to]); no map (every city at 0,0).
inline void Tabelle(const std::vector<std::vector<std::int32_t>>& t) {
  tsp::NEUSTART();
  tsp::STADTANZAHL = static_cast<tsp::STADTNR>(t.size());
  for (std::size_t i = 0; i < t.size(); ++i) {
    tsp::STADTKARTE[i + 1] = {};
    for (std::size_t j = 0; j < t.size(); ++j) tsp::ENTFTAB[i + 1][j + 1] = t[i][j];
  }
  tsp::ENTFTABOK = true;
  tsp::ENTFTABTYP = tsp::SYMM;
}

// Cities on the map with the table computed from it.
inline void Karte(const std::vector<tsp::STADT>& punkte) {
  tsp::NEUSTART();
  tsp::ENTFTABOK = true;
  tsp::ENTFTABTYP = tsp::KART;
  for (const tsp::STADT& p : punkte) tsp::NEUE_STADT_MODELL(p.X, p.Y);
  if (punkte.empty()) tsp::ENTFTABOK = false;
}

// Cities on a line: entry [i][j] = |i - j| * 1000.
inline void Linie(int n) {
  std::vector<std::vector<std::int32_t>> t(n, std::vector<std::int32_t>(n));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) t[i][j] = std::abs(i - j) * 1000;
  Tabelle(t);
}

// A random table (std::mt19937(seed)) with entries in [von, bis] off the
// diagonal (0 there), row by row. Symmetric tables copy the upper triangle;
// `ziehtUnten` draws for the lower one as well and drops the draw, `tausender`
// rounds every entry down to thousands (as the workbench's random tables are).
struct Bereich {
  std::int64_t von;
  std::int64_t bis;
  bool symmetrisch;
  bool tausender = false;
  bool ziehtUnten = false;
};

inline void Zufallstabelle(int n, const Bereich& b, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<std::int64_t> d(b.von, b.bis);
  std::vector<std::vector<std::int32_t>> t(n, std::vector<std::int32_t>(n, 0));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (i == j) continue;
      const bool kopie = b.symmetrisch && j < i;
      if (kopie && !b.ziehtUnten) {
        t[i][j] = t[j][i];
        continue;
      }
      const std::int64_t w = b.tausender ? 1000 * (d(rng) / 1000) : d(rng);
      t[i][j] = kopie ? t[j][i] : static_cast<std::int32_t>(w);
    }
  }
  Tabelle(t);
}

namespace intern {

// The kinds of the workbench's generator.
inline void Werkbank(Art art, int n, std::uint32_t seed) {
  platform::Randomize(seed);
  tsp::NEUSTART();
  // Each city's y is drawn before its x.
  const auto punkt = [] {
    const int y = platform::Random(tsp::MAXY + 1);
    const int x = platform::Random(tsp::MAXX + 1);
    return tsp::STADT{x, y};
  };
  switch (art) {
    case Art::KARTE:
    case Art::SYMM:
    case Art::ASYMM:
      tsp::ENTFTABOK = true;
      tsp::ENTFTABTYP = art == Art::KARTE ? tsp::KART : art == Art::SYMM ? tsp::SYMM : tsp::ASYMM;
      for (int i = 0; i < n; ++i) {
        const tsp::STADT p = punkt();
        tsp::NEUE_STADT_MODELL(p.X, p.Y);
      }
      break;
    case Art::DOPPELT:
      tsp::ENTFTABOK = true;
      tsp::ENTFTABTYP = tsp::KART;
      for (int i = 0; i < n; ++i) {
        const int y = 100 * platform::Random(3);
        const int x = 100 * platform::Random(3);
        tsp::NEUE_STADT_MODELL(x, y);
      }
      break;
    case Art::SYMM_DANACH:
    case Art::ASYMM_DANACH: {
      tsp::STADTANZAHL = static_cast<tsp::STADTNR>(n);
      for (int i = 1; i <= n; ++i) tsp::STADTKARTE[i] = punkt();
      const tsp::ENTFTYP typ = art == Art::SYMM_DANACH ? tsp::SYMM : tsp::ASYMM;
      for (int i = 1; i <= n; ++i) tsp::BESTIMME_ENTFERNUNG(static_cast<tsp::STADTNR>(i), typ);
      tsp::ENTFTABOK = true;
      tsp::ENTFTABTYP = typ;
      break;
    }
    case Art::ALLE_EIN_PUNKT:
      tsp::ENTFTABOK = true;
      tsp::ENTFTABTYP = tsp::KART;
      for (int i = 0; i < n; ++i) tsp::NEUE_STADT_MODELL(300, 300);
      break;
    case Art::GLEICH: {
      std::vector<std::vector<std::int32_t>> t(n, std::vector<std::int32_t>(n, 5000));
      for (int i = 0; i < n; ++i) t[i][i] = 0;
      Tabelle(t);
      break;
    }
    case Art::NULL_ZEILEN: {
      std::vector<std::vector<std::int32_t>> t(n, std::vector<std::int32_t>(n, 0));
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
          if (i != j && platform::Random(2) == 0) t[i][j] = 1000 * (1 + platform::Random(5));
      Tabelle(t);
      break;
    }
    default: break;
  }
  if (n == 0) tsp::ENTFTABOK = false;
}

// The kinds of std::mt19937: maps, and tables without a map (every city at
// 0,0).
inline void Streuung(Art art, int n, std::uint32_t seed) {
  std::mt19937 rng(seed);
  const auto zahl = [&](std::int64_t von, std::int64_t bis) {
    return static_cast<std::int32_t>(std::uniform_int_distribution<std::int64_t>(von, bis)(rng));
  };
  tsp::NEUSTART();
  tsp::STADTANZAHL = static_cast<tsp::STADTNR>(n);
  if (art == Art::STREUKARTE || art == Art::KARTE_DOPPELT || art == Art::GITTER) {
    for (int i = 1; i <= n; ++i) {
      if (art == Art::GITTER) {
        tsp::STADTKARTE[i] = tsp::STADT{100 + 60 * ((i - 1) % 5), 100 + 60 * ((i - 1) / 5)};
        continue;
      }
      const int j = art == Art::KARTE_DOPPELT && zahl(1, 8) == 1 && i > 1 ? zahl(1, i - 1) : 0;
      if (j) {
        tsp::STADTKARTE[i] = tsp::STADTKARTE[j];
        continue;
      }
      const std::int32_t x = zahl(0, tsp::MAXX);
      tsp::STADTKARTE[i] = tsp::STADT{x, zahl(0, tsp::MAXY)};
    }
    for (int i = 1; i <= n; ++i) tsp::BESTIMME_ENTFERNUNG(static_cast<tsp::STADTNR>(i), tsp::KART);
    tsp::ENTFTABOK = true;
    tsp::ENTFTABTYP = tsp::KART;
    return;
  }
  for (int i = 1; i <= n; ++i) tsp::STADTKARTE[i] = {};
  if (art == Art::NEUN_WERTE) {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) tsp::ENTFTAB[i][j] = i == j ? 0 : 1000 * zahl(1, 9);
    tsp::ENTFTABOK = true;
    tsp::ENTFTABTYP = tsp::ASYMM;
    return;
  }
  const bool symmetrisch = art == Art::SYMMETRISCH || (art != Art::ASYMMETRISCH && seed % 2 == 0);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (symmetrisch && j < i) {
        tsp::ENTFTAB[i][j] = tsp::ENTFTAB[j][i];
        continue;
      }
      std::int32_t e = 0;
      switch (art) {
        case Art::DREI_WERTE: e = zahl(1, 3) * 1000; break;
        case Art::NULLEN: e = zahl(1, 4) == 1 ? zahl(1, 5) : 0; break;
        case Art::GRENZE:
        case Art::GRENZE_DARUNTER: {
          const int w = zahl(1, 20);
          const bool weit = art == Art::GRENZE;
          e = w == 1            ? tsp::MAXSTRECKE
              : w == 2          ? std::numeric_limits<std::int32_t>::max()
              : w == 3 && weit  ? zahl(tsp::MAXSTRECKE, 100000000)
              : w <= 6          ? zahl(0, 1000)
                                : zahl(tsp::MAXSTRECKE / n - 3, tsp::MAXSTRECKE - 1);
          break;
        }
        default: e = zahl(0, 1600000); break;
      }
      // The diagonal is never used as an edge; it holds anything.
      tsp::ENTFTAB[i][j] = e;
    }
  }
  tsp::ENTFTABOK = true;
  tsp::ENTFTABTYP = symmetrisch ? tsp::SYMM : tsp::ASYMM;
}

inline void KarteLcg(int n, std::uint32_t x) {
  tsp::NEUSTART();
  for (int i = 0; i < n; ++i) {
    x = x * 1103515245u + 12345u;
    const int a = static_cast<int>((x >> 8) % 1000);
    x = x * 1103515245u + 12345u;
    tsp::NEUE_STADT_MODELL(a, static_cast<int>((x >> 8) % 1000));
  }
  tsp::ENTFTABTYP = tsp::KART;
  for (int i = 1; i <= n; ++i) tsp::BESTIMME_ENTFERNUNG(static_cast<tsp::STADTNR>(i), tsp::KART);
  tsp::ENTFTABOK = true;
}

}  // namespace intern

// An instance of n cities of the kind, installed as the workbench's present
// one; tours empty.
inline void Instanz(Art art, int n, std::uint32_t seed) {
  switch (art) {
    case Art::KARTE:
    case Art::SYMM:
    case Art::ASYMM:
    case Art::DOPPELT:
    case Art::ALLE_EIN_PUNKT:
    case Art::GLEICH:
    case Art::NULL_ZEILEN:
    case Art::SYMM_DANACH:
    case Art::ASYMM_DANACH: intern::Werkbank(art, n, seed); return;
    case Art::KARTE_LCG: intern::KarteLcg(n, seed); return;
    default: intern::Streuung(art, n, seed); return;
  }
}

// The same as the value a method reads (the workbench holds it too).
inline tsp::INSTANZ Wert(Art art, int n, std::uint32_t seed) {
  Instanz(art, n, seed);
  return tsp::INSTANZ_HOLEN();
}

// A random complete round trip over the present instance's cities, drawn
// by std::mt19937(seed) (not by the workbench's generator).
inline tsp::WEG ZufallsRundreise(std::uint32_t seed) {
  std::vector<int> staedte(tsp::STADTANZAHL);
  for (int i = 0; i < tsp::STADTANZAHL; ++i) staedte[i] = i + 1;
  std::mt19937 rng(seed);
  std::shuffle(staedte.begin(), staedte.end(), rng);
  tsp::WEG w;
  for (const int c : staedte) w.push_back(static_cast<tsp::STADTNR>(c));
  w.push_back(w[1]);
  return w;
}

// A benchmark's instance by name: "map40" is 40 STREUKARTE cities from seed
// 31, whose search is long enough to measure and short enough for the plain
// form of branch and bound (about a million nodes); any other name a public
// file in `verzeichnis`.
inline bool BenchInstanz(const std::string& verzeichnis, const std::string& name) {
  if (name == "map40") {
    Instanz(Art::STREUKARTE, 40, 31);
    return true;
  }
  return tsplib_test::Laden(verzeichnis, name);
}

}  // namespace tsp_test
