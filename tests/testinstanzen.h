// The instances the tests and benchmarks build, in one place: one kind enum,
// one builder per kind, each reproducible by its seed. A builder returns
// its instance as the value a method reads; a test whose checks read the
// workbench's globals (model.h) installs it with tsp::INSTANZ_SETZEN. The draws of every kind stay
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
[[nodiscard]] inline tsp::INSTANZ Tabelle(const std::vector<std::vector<std::int32_t>>& t) {
  tsp::INSTANZ I;
  I.n = static_cast<int>(t.size());
  for (std::size_t i = 0; i < t.size(); ++i)
    for (std::size_t j = 0; j < t.size(); ++j) I.tab[i + 1][j + 1] = t[i][j];
  I.ok = true;
  I.typ = tsp::SYMM;
  return I;
}

namespace intern {

// A city appended as the city menu appends it (NEUE_STADT_MODELL): a valid
// table grows by the new city's row and column, drawn as the menu draws them.
inline void NeueStadt(tsp::INSTANZ& I, std::int32_t x, std::int32_t y) {
  if (I.n >= tsp::MAXSTADT) return;
  ++I.n;
  I.karte[I.n] = {x, y};
  if (I.ok) tsp::BESTIMME_ENTFERNUNG(I, static_cast<tsp::STADTNR>(I.n), I.typ);
}

}  // namespace intern

// Cities on the map with the table computed from it.
[[nodiscard]] inline tsp::INSTANZ Karte(const std::vector<tsp::STADT>& punkte) {
  tsp::INSTANZ I;
  I.ok = true;
  I.typ = tsp::KART;
  for (const tsp::STADT& p : punkte) intern::NeueStadt(I, p.X, p.Y);
  if (punkte.empty()) I.ok = false;
  return I;
}

// Cities on a line: entry [i][j] = |i - j| * 1000.
[[nodiscard]] inline tsp::INSTANZ Linie(int n) {
  std::vector<std::vector<std::int32_t>> t(n, std::vector<std::int32_t>(n));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) t[i][j] = std::abs(i - j) * 1000;
  return Tabelle(t);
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

[[nodiscard]] inline tsp::INSTANZ Zufallstabelle(int n, const Bereich& b, std::uint32_t seed) {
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
  return Tabelle(t);
}

namespace intern {

// The kinds of the workbench's generator.
inline tsp::INSTANZ Werkbank(Art art, int n, std::uint32_t seed) {
  platform::Randomize(seed);
  tsp::INSTANZ I = tsp::LEERE_INSTANZ();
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
      I.ok = true;
      I.typ = art == Art::KARTE ? tsp::KART : art == Art::SYMM ? tsp::SYMM : tsp::ASYMM;
      for (int i = 0; i < n; ++i) {
        const tsp::STADT p = punkt();
        NeueStadt(I, p.X, p.Y);
      }
      break;
    case Art::DOPPELT:
      I.ok = true;
      I.typ = tsp::KART;
      for (int i = 0; i < n; ++i) {
        const int y = 100 * platform::Random(3);
        const int x = 100 * platform::Random(3);
        NeueStadt(I, x, y);
      }
      break;
    case Art::SYMM_DANACH:
    case Art::ASYMM_DANACH: {
      I.n = n;
      for (int i = 1; i <= n; ++i) I.karte[i] = punkt();
      const tsp::ENTFTYP typ = art == Art::SYMM_DANACH ? tsp::SYMM : tsp::ASYMM;
      for (int i = 1; i <= n; ++i) tsp::BESTIMME_ENTFERNUNG(I, static_cast<tsp::STADTNR>(i), typ);
      I.ok = true;
      I.typ = typ;
      break;
    }
    case Art::ALLE_EIN_PUNKT:
      I.ok = true;
      I.typ = tsp::KART;
      for (int i = 0; i < n; ++i) NeueStadt(I, 300, 300);
      break;
    case Art::GLEICH: {
      std::vector<std::vector<std::int32_t>> t(n, std::vector<std::int32_t>(n, 5000));
      for (int i = 0; i < n; ++i) t[i][i] = 0;
      I = Tabelle(t);
      break;
    }
    case Art::NULL_ZEILEN: {
      std::vector<std::vector<std::int32_t>> t(n, std::vector<std::int32_t>(n, 0));
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
          if (i != j && platform::Random(2) == 0) t[i][j] = 1000 * (1 + platform::Random(5));
      I = Tabelle(t);
      break;
    }
    default: break;
  }
  if (n == 0) I.ok = false;
  return I;
}

// The kinds of std::mt19937: maps, and tables without a map (every city at
// 0,0).
inline tsp::INSTANZ Streuung(Art art, int n, std::uint32_t seed) {
  std::mt19937 rng(seed);
  const auto zahl = [&](std::int64_t von, std::int64_t bis) {
    return static_cast<std::int32_t>(std::uniform_int_distribution<std::int64_t>(von, bis)(rng));
  };
  tsp::INSTANZ I;
  I.n = n;
  if (art == Art::STREUKARTE || art == Art::KARTE_DOPPELT || art == Art::GITTER) {
    for (int i = 1; i <= n; ++i) {
      if (art == Art::GITTER) {
        I.karte[i] = tsp::STADT{100 + 60 * ((i - 1) % 5), 100 + 60 * ((i - 1) / 5)};
        continue;
      }
      const int j = art == Art::KARTE_DOPPELT && zahl(1, 8) == 1 && i > 1 ? zahl(1, i - 1) : 0;
      if (j) {
        I.karte[i] = I.karte[j];
        continue;
      }
      const std::int32_t x = zahl(0, tsp::MAXX);
      I.karte[i] = tsp::STADT{x, zahl(0, tsp::MAXY)};
    }
    for (int i = 1; i <= n; ++i) tsp::BESTIMME_ENTFERNUNG(I, static_cast<tsp::STADTNR>(i), tsp::KART);
    I.ok = true;
    I.typ = tsp::KART;
    return I;
  }
  if (art == Art::NEUN_WERTE) {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) I.tab[i][j] = i == j ? 0 : 1000 * zahl(1, 9);
    I.ok = true;
    I.typ = tsp::ASYMM;
    return I;
  }
  const bool symmetrisch = art == Art::SYMMETRISCH || (art != Art::ASYMMETRISCH && seed % 2 == 0);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (symmetrisch && j < i) {
        I.tab[i][j] = I.tab[j][i];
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
      I.tab[i][j] = e;
    }
  }
  I.ok = true;
  I.typ = symmetrisch ? tsp::SYMM : tsp::ASYMM;
  return I;
}

inline tsp::INSTANZ KarteLcg(int n, std::uint32_t x) {
  tsp::INSTANZ I = tsp::LEERE_INSTANZ();
  for (int i = 0; i < n; ++i) {
    x = x * 1103515245u + 12345u;
    const int a = static_cast<int>((x >> 8) % 1000);
    x = x * 1103515245u + 12345u;
    NeueStadt(I, a, static_cast<int>((x >> 8) % 1000));
  }
  I.typ = tsp::KART;
  for (int i = 1; i <= I.n; ++i) tsp::BESTIMME_ENTFERNUNG(I, static_cast<tsp::STADTNR>(i), tsp::KART);
  I.ok = true;
  return I;
}

}  // namespace intern

// An instance of n cities of the kind, as a value; a test that drives the
// workbench installs it (tsp::INSTANZ_SETZEN: both tours empty).
[[nodiscard]] inline tsp::INSTANZ Instanz(Art art, int n, std::uint32_t seed) {
  switch (art) {
    case Art::KARTE:
    case Art::SYMM:
    case Art::ASYMM:
    case Art::DOPPELT:
    case Art::ALLE_EIN_PUNKT:
    case Art::GLEICH:
    case Art::NULL_ZEILEN:
    case Art::SYMM_DANACH:
    case Art::ASYMM_DANACH:
      return intern::Werkbank(art, n, seed);
    case Art::KARTE_LCG:
      return intern::KarteLcg(n, seed);
    default:
      return intern::Streuung(art, n, seed);
  }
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
    tsp::INSTANZ_SETZEN(Instanz(Art::STREUKARTE, 40, 31));
    return true;
  }
  return tsplib_test::Laden(verzeichnis, name);
}

}  // namespace tsp_test
