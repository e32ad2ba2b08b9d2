// Messages, length, type and time display, and the map drawing.
#include "bildschirm.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "workbench/bildschirm/schrittbild.h"

using namespace wb_test;

namespace {

class Anzeige : public Werkbank {
 protected:
  // The map area's pixels.
  static std::vector<std::uint8_t> Karte() {
    std::vector<std::uint8_t> k;
    for (int y = 15; y <= 584; ++y)
      for (int x = 1; x <= 719; ++x) k.push_back(static_cast<std::uint8_t>(platform::CanvasAt(x, y)));
    return k;
  }
  static void Pfeil(int a, int b) {
    grafik::ARROW(grafik::XV(tsp::STADTKARTE[a].X), grafik::YV(tsp::STADTKARTE[a].Y),
                  grafik::XV(tsp::STADTKARTE[b].X), grafik::YV(tsp::STADTKARTE[b].Y));
  }
};

TEST_F(Anzeige, LengthMessage) {
  Staedte({{0, 0}, {100, 0}});
  tsp::ENTFTAB[1][2] = 1299706;
  tsp::ENTFTABOK = true;
  tsp::AKTUELL = {1, 2};
  tsp::LAENGE_AUS(tsp::AKTUELL);
  EXPECT_EQ(Leiste(), "L\x84nge des dargestellten Weges: 1299.706");
  EXPECT_EQ(LeistenFarbe(), 1);
  EXPECT_TRUE(tsp::LETZTE_MELDUNG);
  tsp::LAENGE_AUS(tsp::WEG{});
  EXPECT_EQ(Leiste(), "L\x84nge des dargestellten Weges: 0.000");
  tsp::ENTFTABOK = false;
  tsp::MELDUNG("x", 4, 15);
  EXPECT_FALSE(tsp::LETZTE_MELDUNG);
  tsp::LAENGE_AUS(tsp::AKTUELL);
  EXPECT_EQ(Leiste(), "Keine Entfernungstabelle vorhanden");
  EXPECT_TRUE(tsp::LETZTE_MELDUNG);
}

TEST_F(Anzeige, TypeMessage) {
  Staedte({{0, 0}, {100, 0}, {0, 100}});
  tsp::WEGTYP_AUS(tsp::WEG{1, 2, 3, 1});
  EXPECT_EQ(Leiste(), "Typ des dargestellten Weges: 113");
  EXPECT_EQ(LeistenFarbe(), 1);
  EXPECT_FALSE(tsp::LETZTE_MELDUNG);
  tsp::WEGTYP_AUS(tsp::WEG{});
  EXPECT_EQ(Leiste(), "Typ des dargestellten Weges: 0");
}

TEST_F(Anzeige, TimeAppendedToTheMessage) {
  tsp::ZEIT1 = 46000.25;
  tsp::ZEIT2 = 46000.5;
  tsp::NEUSTART();
  tsp::MELDUNG("", 1, 15);
  tsp::ZEIT_AUS(false);
  EXPECT_EQ(Leiste(), "Zeit: 0.00 s");
  const struct {
    double sekunden;
    const char* text;
  } faelle[] = {{1.234, "1.23"}, {0.007, "0.01"}, {0.02, "0.02"}, {61.5, "61.50"}};
  for (const auto& f : faelle) {
    tsp::ZEIT1 = 46000.25;
    tsp::ZEIT2 = tsp::ZEIT1 + f.sekunden / 86400.0;
    tsp::MELDUNG("L", 1, 15);
    tsp::ZEIT_AUS(true);
    EXPECT_EQ(Leiste(), std::string("L, Zeit: ") + f.text + " s");
  }
  // A clock that went backwards shows 0.
  tsp::ZEIT2 = tsp::ZEIT1 - 0.001;
  tsp::MELDUNG("", 1, 15);
  tsp::ZEIT_AUS(false);
  EXPECT_EQ(Leiste(), "Zeit: 0.00 s");
}

TEST_F(Anzeige, StartMessageAndSeriesCharacter) {
  tsp::START();
  EXPECT_EQ(Leiste(), "L\x94sung wird berechnet");
  EXPECT_NE(tsp::ZEIT1, 0.0);
  EXPECT_EQ(Lies(788, 589, 15, 1), "");
  tsp::LNAME = "rand*.tsp";
  tsp::VNAME = 'b';
  tsp::START();
  EXPECT_EQ(Lies(788, 589, 15, 1), "B");
  tsp::VNAME = '7';
  tsp::START();
  EXPECT_EQ(Lies(788, 589, 15, 1), "7");
}

TEST_F(Anzeige, TourSkipsSeparatorsAndCitiesStayOnTop) {
  Staedte({{100, 100}, {900, 150}, {500, 800}});
  tsp::ZEICHNE_WEG(tsp::WEG{1, 2, 0, 3, 1}, true, 6);
  const auto gezeichnet = Karte();
  tsp::ZEICHNE_WEG(tsp::WEG{}, true, 6);
  EXPECT_TRUE(KarteLeer());
  grafik::WINDOWON();
  platform::SetColor(6);
  Pfeil(1, 2);
  Pfeil(3, 1);
  grafik::WINDOWOFF();
  EXPECT_TRUE(gezeichnet == Karte());

  tsp::ZEICHNE_WEG(tsp::WEG{2, 2}, true, 6);
  EXPECT_TRUE(KarteLeer());

  // WEGKARTE: edges first, the dots over them; ZEICHNE_KARTE without
  // clearing keeps the edges.
  tsp::WEGKARTE(tsp::WEG{1, 2, 3, 1}, true, 6, 14);
  const int x = PixelX(100), y = PixelY(100);
  EXPECT_EQ(platform::CanvasAt(x, y), 14);
  EXPECT_EQ(platform::CanvasAt(x + 1, y + 1), 14);
  EXPECT_GT(ZaehleFarbe(6), 100);
  const int braun = ZaehleFarbe(6);
  tsp::ZEICHNE_KARTE(false, 14);
  EXPECT_EQ(ZaehleFarbe(6), braun);
  tsp::FARBSTADT(1, 15);
  EXPECT_EQ(platform::CanvasAt(x, y), 15);
  EXPECT_EQ(platform::GetViewPort().x1, 0);  // map window off again
  // The number stands beside the dot.
  EXPECT_EQ(Lies(x + 3, y + 3, 15, 1), "1");
}

// An insertion step draws the tour brown, the edge it replaced red and the
// two new ones light green. Into the round trip of two cities the first
// insertion takes one of the pair's two edges and keeps the other: the pair
// is not red then, the three cities are closed by the kept edge, which is
// brown wherever the cities and the new edges leave it. Into three cities
// the replaced edge is gone from the tour and red.
TEST_F(Anzeige, AnInsertionShowsTheReplacedEdgeRedUnlessTheTourKeepsThePair) {
  Staedte({{100, 100}, {900, 150}, {500, 800}, {950, 700}});
  // The pixels of the arrow a-b alone.
  const auto Kante = [&](int a, int b) {
    tsp::ZEICHNE_WEG(tsp::WEG{}, true, 6);
    grafik::WINDOWON();
    platform::SetColor(1);
    Pfeil(a, b);
    grafik::WINDOWOFF();
    std::vector<std::pair<int, int>> p;
    for (int y = 15; y <= 584; ++y)
      for (int x = 1; x <= 719; ++x)
        if (platform::CanvasAt(x, y) == 1) p.push_back({x, y});
    return p;
  };
  struct Fall {
    tsp::WEG weg;   // after the insertion of city 3 between 1 and 2
    bool rot;       // the edge 1-2 is drawn removed
  };
  const Fall faelle[] = {{{1, 3, 2, 1}, false}, {{1, 3, 2, 4, 1}, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.weg.size());
    // Red, the removed arrow 1-2; kept, the tour's arrow 2-1.
    const auto gerade = f.rot ? Kante(1, 2) : Kante(2, 1);
    tsp::SCHRITT s;
    s.art = tsp::SCHRITTTYP::EINGEFUEGT;
    s.stadt = 3;
    s.weg = f.weg;
    s.entfernt[s.anzahl_entfernt++] = {1, 2};
    s.hinzu[s.anzahl_hinzu++] = {1, 3};
    s.hinzu[s.anzahl_hinzu++] = {3, 2};
    tsp::ZEICHNE_SCHRITT(s, tsp::SCHRITTVERLAUF{});
    int braun = 0, rot = 0;
    for (const auto& [x, y] : gerade) {
      const int c = platform::CanvasAt(x, y);
      braun += c == grafik::kBraun;
      rot += c == grafik::kHellrot;
      if (!f.rot) {
        EXPECT_NE(c, 0) << x << "," << y;  // no gap: the tour is closed
      }
    }
    if (f.rot) {
      EXPECT_GT(rot, static_cast<int>(gerade.size()) / 2);
    } else {
      EXPECT_EQ(ZaehleFarbe(grafik::kHellrot), 0);
      EXPECT_GT(braun, static_cast<int>(gerade.size()) / 2);
    }
  }
}

// The chart of the annealing methods hides nothing of the map: with a city
// in each corner and the tour along the map's edges, every pixel the step
// draws without the chart is still there with it, and the chart has its
// axes' values and the best length as a line of its own.
TEST_F(Anzeige, AnnealingChartHidesNoCityAndNoEdge) {
  const std::int32_t xm = grafik::WINDOWPAR.XMAX;
  const std::int32_t ym = grafik::WINDOWPAR.YMAX;
  Staedte({{10, 10}, {xm - 10, 10}, {xm - 10, ym - 10}, {10, ym - 10}, {xm / 2, ym / 2}});
  KartenTabelle();
  tsp::SCHRITTVERLAUF verlauf;
  tsp::SCHRITT s;
  s.art = tsp::SCHRITTTYP::STUFE;
  s.weg = {1, 2, 3, 4, 5, 1};
  s.beste = {1, 2, 3, 5, 4, 1};
  for (const std::int64_t l : {900000, 800000, 850000, 700000}) {
    s.laenge = l;
    s.bestlaenge = std::min<std::int64_t>(l, s.bestlaenge < 0 ? l : s.bestlaenge);
    verlauf.Merke(s);
  }
  tsp::SCHRITT ohne = s;
  ohne.art = tsp::SCHRITTTYP::TAUSCH;
  tsp::ZEICHNE_SCHRITT(ohne, verlauf);
  const auto karte = Karte();
  tsp::ZEICHNE_SCHRITT(s, verlauf);
  const auto mit = Karte();
  int chart = 0;
  for (std::size_t i = 0; i < karte.size(); ++i) {
    if (karte[i] != 0) {
      ASSERT_EQ(mit[i], karte[i]) << "pixel " << i % 719 + 1 << "," << i / 719 + 15;
    }
    if (mit[i] != karte[i]) ++chart;
  }
  EXPECT_GT(chart, 200);
  // Inside the chart: the lengths on its axis, the best length in green.
  const tsp::DIAGRAMMFELD r = tsp::DIAGRAMM_PLATZ(s);
  const int x0 = r.x1 + 1;
  const int y0 = r.y1 + 15;
  EXPECT_EQ(Lies(x0 + 3, y0 + 4, 7, 3), "900");
  EXPECT_EQ(Lies(x0 + 3, y0 + r.y2 - r.y1 - 13 - 7, 7, 3), "700");
  EXPECT_GT(ZaehleFarbe(grafik::kHellgruen, x0, y0, x0 + r.x2 - r.x1, y0 + r.y2 - r.y1), 20);
}

// The step view's boxes (code, legend) are sought as the chart is, and on
// a level step they keep off the chart: on the empty map both would take
// the lower right corner. Off a level step the box may take the corner.
TEST_F(Anzeige, ABoxOverALevelStepKeepsOffTheChart) {
  const std::int32_t xm = grafik::WINDOWPAR.XMAX;
  const std::int32_t ym = grafik::WINDOWPAR.YMAX;
  const std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> karten = {
      {{xm / 2, ym / 2}, {xm / 2 + 10, ym / 2}},
      {{10, 10}, {xm - 10, 10}, {xm - 10, ym - 10}, {10, ym - 10}, {xm / 2, ym / 2}},
  };
  for (const auto& orte : karten) {
    SCOPED_TRACE(orte.size());
    tsp::NEUSTART();
    for (const auto& [x, y] : orte) tsp::NEUE_STADT_MODELL(x, y);
    KartenTabelle();
    tsp::SCHRITT s;
    s.art = tsp::SCHRITTTYP::STUFE;
    s.weg.clear();
    for (int i = 1; i <= static_cast<int>(orte.size()); ++i) s.weg.push_back(static_cast<tsp::STADTNR>(i));
    s.weg.push_back(1);
    const tsp::DIAGRAMMFELD d = tsp::DIAGRAMM_PLATZ(s);
    for (const auto& [b, h] : {std::pair{300, 130}, std::pair{200, 90}}) {
      const tsp::DIAGRAMMFELD k = tsp::FREIER_PLATZ(s, b, h);
      EXPECT_EQ(k.x2 - k.x1 + 1, b);
      EXPECT_TRUE(k.x2 < d.x1 || k.x1 > d.x2 || k.y2 < d.y1 || k.y1 > d.y2)
          << k.x1 << "," << k.y1 << " over " << d.x1 << "," << d.y1;
    }
    tsp::SCHRITT tausch = s;
    tausch.art = tsp::SCHRITTTYP::TAUSCH;
    if (orte.size() == 2) {
      EXPECT_EQ(tsp::FREIER_PLATZ(tausch, 200, 90).x1, d.x1);
    }
  }
}

}  // namespace
