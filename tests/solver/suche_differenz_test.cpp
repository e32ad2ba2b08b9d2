// The fast exact searches against their straightforward forms: the same trip
// (and for branch and bound the same number of nodes) on random tables of
// every kind.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <limits>
#include <thread>

#include "solver/fortschritt.h"
#include "solver/schritt.h"
#include "solver/suche.h"
#include "solver/suche_intern.h"
#include "suche_hilfe.h"
#include "referenz/suche.h"

namespace tsp_alg {
namespace {

using suche_test::Text;
using tsp_test::Art;
using tsp_test::Instanz;
using tsp_test::Name;

constexpr Art kArten[] = {Art::KARTE_DOPPELT, Art::SYMMETRISCH, Art::ASYMMETRISCH,
                          Art::DREI_WERTE, Art::NULLEN, Art::GRENZE};


TEST(SucheDifferenz, PermutationGivesTheTripOfTheStraightforwardForm) {
  int tabellen = 0;
  int ohneReise = 0;
  for (const Art art : kArten) {
    for (int n = 1; n <= 10; ++n) {
      const int seeds = n <= 7 ? 12 : n == 8 ? 4 : 1;
      for (int s = 1; s <= seeds; ++s) {
        const std::uint32_t seed = static_cast<std::uint32_t>(1000 * n + s);
        tsp::INSTANZ_SETZEN(Instanz(art, n, seed));
        SCOPED_TRACE(testing::Message() << Name(art) << " n=" << n << " seed=" << seed);
        // A sentinel tour shows whether a trip was written at all.
        tsp::WEG erwartet{4, 4, 4};
        referenz::PERMUTATION(erwartet);
        tsp::WEG w{4, 4, 4};
        PERMUTATION(tsp_test::Geladen(), w);
        EXPECT_EQ(Text(w), Text(erwartet));
        ++tabellen;
        if (erwartet == tsp::WEG{4, 4, 4}) ++ohneReise;
      }
    }
  }
  // Some tables near the forbidden mark have no trip below the start value.
  EXPECT_GT(ohneReise, 0);
  EXPECT_GT(tabellen, 400);
}

struct BabFall {
  tsp::WEG route;
  std::uint64_t knoten;
};

BabFall Referenz() {
  BabFall f{tsp::WEG{4, 4, 4}, 0};
  tsp::ENTFMATRIX w = referenz::BAB_MATRIX();
  f.knoten = referenz::BAB(w, f.route);
  return f;
}

BabFall Produkt(bool ohneAvx2 = false) {
  BabFall f{tsp::WEG{4, 4, 4}, 0};
  f.knoten = BAB_LAUF<true>(tsp_test::Geladen(), f.route, ohneAvx2 ? BAB_BEFEHLE::GRUND : BAB_BEFEHLE::PROZESSOR);
  return f;
}

// The product in both instruction sets against the reference; returns the
// reference's result.
BabFall VergleicheBab() {
  const BabFall erwartet = Referenz();
  for (const bool ohneAvx2 : {false, true}) {
    SCOPED_TRACE(ohneAvx2 ? "without 256-bit vectors" : "vectors of the processor");
    const BabFall f = Produkt(ohneAvx2);
    EXPECT_EQ(Text(f.route), Text(erwartet.route));
    EXPECT_EQ(f.knoten, erwartet.knoten);
  }
  return erwartet;
}

TEST(SucheDifferenz, BabVisitsTheNodesOfTheStraightforwardForm) {
  int tabellen = 0;
  int ohneReise = 0;
  std::uint64_t knoten = 0;
  for (const Art art : kArten) {
    for (int n = 1; n <= 25; ++n) {
      const int seeds = n <= 12 ? 10 : n <= 18 ? 3 : 1;
      for (int s = 1; s <= seeds; ++s) {
        // Maps of 19 to 25 cities can take millions of nodes; these seeds
        // give searches of 10^3 to 2 * 10^5 nodes, so the test stays short.
        constexpr int kKartenSeed[] = {4, 3, 3, 7, 7, 5, 5};
        const int k = art == Art::KARTE_DOPPELT && n >= 19 ? kKartenSeed[n - 19] : s;
        const std::uint32_t seed = static_cast<std::uint32_t>(7000 * n + k);
        tsp::INSTANZ_SETZEN(Instanz(art, n, seed));
        SCOPED_TRACE(testing::Message() << Name(art) << " n=" << n << " seed=" << seed);
        const tsp::ENTFMATRIX tabelle = tsp::ENTFTAB;
        const BabFall erwartet = VergleicheBab();
        EXPECT_EQ(tsp::ENTFTAB, tabelle);
        ++tabellen;
        knoten += erwartet.knoten;
        if (erwartet.route == tsp::WEG{4, 4, 4}) ++ohneReise;
      }
    }
  }
  EXPECT_GT(ohneReise, 0);
  EXPECT_GT(tabellen, 700);
  EXPECT_GT(knoten, 100000u);
}

TEST(SucheDifferenz, BabVisitsTheNodesOfTheStraightforwardFormOnLargeTables) {
  // Up to 75 cities: rows of up to 19 vectors of four lanes (10 of eight),
  // an odd number of rows below even ones. Tables whose searches stay short
  // at these sizes (10^2 to 1.3 * 10^5 nodes).
  constexpr struct {
    Art art;
    int n;
  } kFaelle[] = {{Art::ASYMMETRISCH, 29}, {Art::ASYMMETRISCH, 36}, {Art::ASYMMETRISCH, 48},
                 {Art::ASYMMETRISCH, 61}, {Art::GRENZE, 29},       {Art::GRENZE, 36},
                 {Art::GRENZE, 75},       {Art::NULLEN, 75},       {Art::ASYMMETRISCH, 75}};
  std::uint64_t knoten = 0;
  for (const auto& fall : kFaelle) {
    const std::uint32_t seed = static_cast<std::uint32_t>(9000 * fall.n + 1);
    tsp::INSTANZ_SETZEN(Instanz(fall.art, fall.n, seed));
    SCOPED_TRACE(testing::Message() << Name(fall.art) << " n=" << fall.n << " seed=" << seed);
    knoten += VergleicheBab().knoten;
  }
  EXPECT_GT(knoten, 50000u);
}

TEST(SucheDifferenz, BabOnPatternedTables) {
  // Five values in a repeating pattern plus a small spread: long runs of
  // equal penalties, so the tie-breaks decide most branchings.
  for (const int n : {13, 16, 19}) {
    SCOPED_TRACE(n);
    tsp::INSTANZ_SETZEN(tsp_test::Linie(n));  // n cities
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) tsp::ENTFTAB[i][j] = ((i * 7 + j * 13) % 5) * 1000 + std::abs(i - j);
    }
    VergleicheBab();
  }
}

// A node as on paper in one line, every field, so that a difference shows
// where it is.
std::string Papier(const tsp::BAB_KNOTEN& k) {
  std::string t = "#" + std::to_string(k.nummer) + " parent " + std::to_string(k.eltern) + " branch " +
                  std::to_string(static_cast<int>(k.zweig)) + " edge " + std::to_string(k.kante.von) + "-" +
                  std::to_string(k.kante.nach) + " depth " + std::to_string(k.tiefe) + " end " +
                  std::to_string(static_cast<int>(k.ausgang)) + " before " + std::to_string(k.kosten_vorher) +
                  " reduced " + std::to_string(k.reduktion) + " bound " + std::to_string(k.schranke) + " best " +
                  std::to_string(k.bestlaenge) + " rows";
  for (const auto z : k.zeilen) t += " " + std::to_string(z);
  t += " cols";
  for (const auto z : k.spalten) t += " " + std::to_string(z);
  t += " rowred";
  for (const auto z : k.zeilen_reduktion) t += " " + std::to_string(z);
  t += " colred";
  for (const auto z : k.spalten_reduktion) t += " " + std::to_string(z);
  t += " matrix";
  for (const auto z : k.matrix) t += " " + std::to_string(z);
  t += " zeros";
  for (const auto& z : k.nullen) {
    t += " " + std::to_string(z.zeile) + "," + std::to_string(z.spalte) + ":" + std::to_string(z.strafe);
  }
  t += " chosen " + std::to_string(k.zeile) + "," + std::to_string(k.spalte) + " penalty " +
       std::to_string(k.strafe) + " exclude " + std::to_string(k.ausschluss_schranke) + " trip " +
       Text(k.rundreise);
  return t;
}

struct PapierMitschrift : BEOBACHTER {
  std::vector<tsp::BAB_KNOTEN> knoten;
  std::uint64_t schritte = 0;
  std::uint64_t schnitte = 0;
  void Schritt(const SCHRITT& s) override {
    ++schritte;
    if (s.art == SCHRITTTYP::ABGESCHNITTEN) ++schnitte;
  }
  void Knoten(const tsp::BAB_KNOTEN& k) override { knoten.push_back(k); }
};

TEST(SucheDifferenz, WatchedBabShowsTheNodesOfTheStraightforwardForm) {
  // Every node's matrix, reductions, bound, penalties, choice and end as the
  // plain form has them, in the same order; watching changes neither the
  // nodes nor the trip.
  std::uint64_t knoten = 0;
  int leer = 0;
  int nichtBesucht = 0;
  for (const Art art : kArten) {
    for (int n = 2; n <= 14; ++n) {
      for (std::uint32_t s = 1; s <= 3; ++s) {
        const std::uint32_t seed = static_cast<std::uint32_t>(5000 * n + s);
        tsp::INSTANZ_SETZEN(Instanz(art, n, seed));
        SCOPED_TRACE(testing::Message() << Name(art) << " n=" << n << " seed=" << seed);
        tsp::ENTFMATRIX w = referenz::BAB_MATRIX();
        std::vector<tsp::BAB_KNOTEN> erwartet;
        tsp::WEG routeRef{4, 4, 4};
        const std::uint64_t zahl = referenz::BAB(w, routeRef, &erwartet);
        ASSERT_EQ(erwartet.size() >= zahl, true);
        for (const BAB_BEFEHLE befehle : {BAB_BEFEHLE::PROZESSOR, BAB_BEFEHLE::GRUND}) {
          PapierMitschrift m;
          FORTSCHRITT f;
          f.beobachter = &m;
          FORTSCHRITT_BINDUNG bindung(f);
          tsp::WEG route{4, 4, 4};
          EXPECT_EQ(BAB_LAUF<true>(tsp_test::Geladen(), route, befehle), zahl);
          EXPECT_EQ(Text(route), Text(routeRef));
          ASSERT_EQ(m.knoten.size(), erwartet.size());
          for (std::size_t i = 0; i < erwartet.size(); ++i) {
            ASSERT_EQ(Papier(m.knoten[i]), Papier(erwartet[i])) << "record " << i;
          }
          std::uint64_t schnitte = 0;
          for (const auto& k : erwartet) {
            const bool schnitt = k.ausgang == tsp::BAB_AUSGANG::SCHRANKE || k.ausgang == tsp::BAB_AUSGANG::LEER ||
                                 k.ausgang == tsp::BAB_AUSGANG::NICHT_BESUCHT;
            schnitte += schnitt;
            leer += k.ausgang == tsp::BAB_AUSGANG::LEER;
            nichtBesucht += k.ausgang == tsp::BAB_AUSGANG::NICHT_BESUCHT;
          }
          EXPECT_EQ(m.schnitte, schnitte);
        }
        knoten += zahl;
      }
    }
  }
  // The tables reach every way a node can end.
  EXPECT_GT(leer, 0);
  EXPECT_GT(nichtBesucht, 0);
  EXPECT_GT(knoten, 10000u);
}

TEST(SucheFortschritt, ExactSearchesReportTheirCountsAndBestLength) {
  FORTSCHRITT f;
  const FORTSCHRITT_BINDUNG bindung(f);
  tsp::INSTANZ_SETZEN(Instanz(Art::SYMMETRISCH, 9, 3));
  tsp::WEG w;
  PERMUTATION(tsp_test::Geladen(), w);
  EXPECT_EQ(f.art.load(), SCHRITTART::ORDNUNGEN);
  EXPECT_EQ(f.gesamt.load(), 362880u);
  EXPECT_EQ(f.schritte.load(), 362880u);
  EXPECT_EQ(f.beste.load(), tsp::WEGLAENGE(w));

  tsp::INSTANZ_SETZEN(Instanz(Art::KARTE_DOPPELT, 18, 5));
  f.Zuruecksetzen();
  const BabFall b = Produkt();
  EXPECT_EQ(f.art.load(), SCHRITTART::KNOTEN);
  EXPECT_EQ(f.schritte.load(), b.knoten);
  EXPECT_EQ(f.beste.load(), tsp::WEGLAENGE(b.route));

  // Without any trip below the forbidden mark there is no best length.
  tsp::INSTANZ_SETZEN(tsp_test::Tabelle({{0, 20000000, 20000000}, {20000000, 0, 20000000}, {20000000, 20000000, 0}}));
  f.Zuruecksetzen();
  Produkt();
  EXPECT_EQ(f.beste.load(), -1);
}

TEST(SucheFortschritt, NumberOfOrdersSaturates) {
  FORTSCHRITT f;
  const FORTSCHRITT_BINDUNG bindung(f);
  struct Fall {
    int n;
    std::uint64_t gesamt;
  };
  const Fall faelle[] = {{20, 2432902008176640000u}, {21, std::numeric_limits<std::uint64_t>::max()},
                         {75, std::numeric_limits<std::uint64_t>::max()}};
  for (const Fall& c : faelle) {
    tsp::INSTANZ_SETZEN(Instanz(Art::SYMMETRISCH, c.n, 1));
    f.abbruch.store(true);
    tsp::WEG w;
    EXPECT_THROW(PERMUTATION(tsp_test::Geladen(), w), ABGEBROCHEN);
    EXPECT_EQ(f.gesamt.load(), c.gesamt) << c.n;
  }
}

TEST(SucheFortschritt, ACancelStopsARunningSearch) {
  // Either search would run for minutes; a cancel from another thread ends
  // it with ABGEBROCHEN.
  for (const int verfahren : {4, 30}) {
    SCOPED_TRACE(verfahren);
    tsp::INSTANZ_SETZEN(Instanz(verfahren == 4 ? Art::ASYMMETRISCH : Art::KARTE_DOPPELT, verfahren == 4 ? 15 : 60, 77));
    FORTSCHRITT f;
    std::atomic<bool> abgebrochen{false};
    std::thread lauf([&] {
      const FORTSCHRITT_BINDUNG bindung(f);
      tsp::WEG w;
      try {
        if (verfahren == 4) {
          PERMUTATION(tsp_test::Geladen(), w);
        } else {
          BAB(tsp_test::Geladen(), w);
        }
      } catch (const ABGEBROCHEN&) {
        abgebrochen = true;
      }
    });
    // Cancel once the search has visibly started.
    while (f.schritte.load() == 0) std::this_thread::yield();
    f.abbruch.store(true);
    lauf.join();
    EXPECT_TRUE(abgebrochen.load());
  }
}

}  // namespace
}  // namespace tsp_alg
