#include "workbench/bildschirm/schrittbild.h"

#include <algorithm>

#include "platform/graphics.h"
#include "toolkit/farben.h"
#include "toolkit/grafik.h"
#include "toolkit/maus.h"
#include "workbench/bildschirm/anzeige.h"

namespace tsp {

namespace {

void Kanten(const KANTE* k, int anzahl, std::uint16_t farbe) {
  platform::SetColor(farbe);
  for (int i = 0; i < anzahl; ++i) ZEICHNE_KANTE(k[i].von, k[i].nach);
}

// The current length over the levels, scaled between the smallest and the
// largest so far; drawn inside the map's viewport.
void Verlauf(const std::vector<std::int64_t>& l) {
  if (l.empty()) return;
  const int breite = grafik::WINDOWPAR.X2 - grafik::WINDOWPAR.X1;
  const int hoehe = grafik::WINDOWPAR.Y2 - grafik::WINDOWPAR.Y1;
  const int x2 = breite - 6;
  const int y2 = hoehe - 6;
  const int x1 = x2 - 160;
  const int y1 = y2 - 70;
  platform::SetFillStyle(1, grafik::kSchwarz);
  platform::Bar(x1, y1, x2, y2);
  platform::SetColor(grafik::kDunkelgrau);
  platform::Rectangle(x1, y1, x2, y2);
  // Plain names, not a structured binding: clang 14 (the browser build)
  // cannot capture those in a lambda.
  const auto grenzen = std::minmax_element(l.begin(), l.end());
  const auto kl = grenzen.first;
  const auto gr = grenzen.second;
  const double spanne = static_cast<double>(*gr - *kl);
  const int n = static_cast<int>(l.size());
  const auto X = [&](int i) { return x1 + 2 + (n == 1 ? 0 : (x2 - x1 - 4) * i / (n - 1)); };
  const auto Y = [&](int i) {
    const double t = spanne > 0 ? static_cast<double>(l[i] - *kl) / spanne : 0.5;
    return y2 - 2 - static_cast<int>(t * (y2 - y1 - 4));
  };
  platform::SetColor(grafik::kHellcyan);
  for (int i = 1; i < n; ++i) platform::Line(X(i - 1), Y(i - 1), X(i), Y(i));
  platform::PutPixel(X(n - 1), Y(n - 1), grafik::kWeiss);
}

}  // namespace

void ZEICHNE_SCHRITT(const SCHRITT& s, const SCHRITTVERLAUF& verlauf) {
  maus::VERSTECKE_MAUS();
  MELDUNG(SCHRITT_TEXT(s), grafik::kHinweis);
  grafik::WINDOWON();
  platform::ClearViewPort();
  platform::SetColor(grafik::kDunkelgrau);
  for (int i = 2; i <= s.beste.size(); ++i) ZEICHNE_KANTE(s.beste[i - 1], s.beste[i]);
  platform::SetColor(grafik::kBraun);
  for (int i = 2; i <= s.weg.size(); ++i) ZEICHNE_KANTE(s.weg[i - 1], s.weg[i]);
  Kanten(s.entfernt, s.anzahl_entfernt, grafik::kHellrot);
  Kanten(s.hinzu, s.anzahl_hinzu, grafik::kHellgruen);
  platform::SetColor(grafik::kGelb);
  for (int i = 1; i <= STADTANZAHL; ++i) ZEICHNE_STADT(static_cast<STADTNR>(i));
  if (s.stadt != 0) {
    platform::SetColor(grafik::kHellcyan);
    ZEICHNE_STADT(s.stadt);
  }
  if (s.art == SCHRITTTYP::STUFE) Verlauf(verlauf.laengen);
  grafik::WINDOWOFF();
}

}  // namespace tsp
