#include "workbench/bildschirm/schrittbild.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "toolkit/farben.h"
#include "toolkit/grafik.h"
#include "toolkit/maus.h"
#include "workbench/bildschirm/anzeige.h"
#include "workbench/kern/schrittkarte.h"
#include "workbench/kern/texte.h"

namespace tsp {

using platform::operator""_cp;

namespace {

std::uint16_t Farbe(KARTENROLLE r) {
  switch (r) {
    case KARTENROLLE::BESTE:
    case KARTENROLLE::BAUM: return grafik::kDunkelgrau;
    case KARTENROLLE::WEG: return grafik::kBraun;
    case KARTENROLLE::ENTFERNT: return grafik::kHellrot;
    case KARTENROLLE::HINZU: return grafik::kHellgruen;
  }
  return grafik::kBraun;
}

// Whether the segment (ax, ay)-(bx, by) meets the rectangle r (Liang-Barsky).
bool Schneidet(double ax, double ay, double bx, double by, const DIAGRAMMFELD& r) {
  double t0 = 0.0;
  double t1 = 1.0;
  const double dx = bx - ax;
  const double dy = by - ay;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - r.x1, r.x2 - ax, ay - r.y1, r.y2 - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  return true;
}

// How much of the drawn step a chart at r would hide: each city (with its
// number) and each edge it meets.
int Verdeckt(const SCHRITT& s, const DIAGRAMMFELD& r) {
  int n = 0;
  for (int i = 1; i <= STADTANZAHL; ++i) {
    const int x = grafik::XV(STADTKARTE[i].X);
    const int y = grafik::YV(STADTKARTE[i].Y);
    // The dot and its number, on whichever side the number goes.
    const DIAGRAMMFELD stadt{x - 20, y - 12, x + 20, y + 12};
    if (stadt.x2 >= r.x1 && stadt.x1 <= r.x2 && stadt.y2 >= r.y1 && stadt.y1 <= r.y2) ++n;
  }
  for (const WEG* w : {&s.weg, &s.beste}) {
    for (int i = 2; i <= w->size(); ++i) {
      const STADTNR a = (*w)[i - 1];
      const STADTNR b = (*w)[i];
      if (a == 0 || b == 0 || a > MAXSTADT || b > MAXSTADT) continue;
      if (Schneidet(grafik::XV(STADTKARTE[a].X), grafik::YV(STADTKARTE[a].Y), grafik::XV(STADTKARTE[b].X),
                    grafik::YV(STADTKARTE[b].Y), r))
        ++n;
    }
  }
  return n;
}

std::string Rund(std::int64_t tausendstel) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(tausendstel) / 1000.0);
  return buf;
}

// The current length (light cyan) and the best so far (light green) over the
// levels, between the smallest and the largest length seen, with both
// values on the vertical axis and the levels on the horizontal one.
void Verlauf(const SCHRITTVERLAUF& v, const DIAGRAMMFELD& r) {
  const auto& l = v.laengen;
  if (l.empty()) return;
  platform::SetFillStyle(1, grafik::kSchwarz);
  platform::Bar(r.x1, r.y1, r.x2, r.y2);
  platform::SetColor(grafik::kDunkelgrau);
  platform::Rectangle(r.x1, r.y1, r.x2, r.y2);
  std::int64_t kl = *std::min_element(l.begin(), l.end());
  std::int64_t gr = *std::max_element(l.begin(), l.end());
  for (const std::int64_t b : v.besten) {
    if (b >= 0) kl = std::min(kl, b);
  }
  platform::SetTextStyle(0, 0, 1);
  const std::string oben = Rund(gr);
  const std::string unten = Rund(kl);
  const std::string stufen = std::to_string(l.size());
  const int rand = 8 * static_cast<int>(std::max(oben.size(), unten.size())) + 4;
  // The plotting area and its axes.
  const int px1 = r.x1 + rand + 2;
  const int px2 = r.x2 - 4;
  const int py1 = r.y1 + 4;
  const int py2 = r.y2 - 13;
  platform::SetColor(grafik::kHellgrau);
  platform::Line(px1 - 1, py1, px1 - 1, py2 + 1);
  platform::Line(px1 - 1, py2 + 1, px2, py2 + 1);
  platform::OutTextXY(r.x1 + 3, py1, oben);
  platform::OutTextXY(r.x1 + 3, py2 - 7, unten);
  platform::OutTextXY(px1, py2 + 4, "1");
  platform::OutTextXY(px2 - 8 * static_cast<int>(stufen.size()) + 1, py2 + 4, stufen);
  const double spanne = static_cast<double>(gr - kl);
  const int n = static_cast<int>(l.size());
  const auto X = [&](int i) { return px1 + (n == 1 ? 0 : (px2 - px1) * i / (n - 1)); };
  const auto Y = [&](std::int64_t wert) {
    const double t = spanne > 0 ? static_cast<double>(wert - kl) / spanne : 0.5;
    return py2 - static_cast<int>(t * (py2 - py1));
  };
  platform::SetColor(grafik::kHellgruen);
  for (int i = 1; i < n && i < static_cast<int>(v.besten.size()); ++i) {
    if (v.besten[i - 1] < 0 || v.besten[i] < 0) continue;
    platform::Line(X(i - 1), Y(v.besten[i - 1]), X(i), Y(v.besten[i]));
  }
  platform::SetColor(grafik::kHellcyan);
  for (int i = 1; i < n; ++i) platform::Line(X(i - 1), Y(l[i - 1]), X(i), Y(l[i]));
  platform::PutPixel(X(n - 1), Y(l[n - 1]), grafik::kWeiss);
}

}  // namespace

namespace {

// The place for a field of the given size, hiding least of the step's map
// and nothing of `frei` where it can (x2 < x1: nothing kept free).
DIAGRAMMFELD Platz(const SCHRITT& s, int feldbreite, int feldhoehe, const DIAGRAMMFELD& frei) {
  const int breite = grafik::WINDOWPAR.X2 - grafik::WINDOWPAR.X1;
  const int hoehe = grafik::WINDOWPAR.Y2 - grafik::WINDOWPAR.Y1;
  // Lower right first, where the chart always was; then the other corners,
  // then every place along the map's edges and inside it on a coarse grid.
  DIAGRAMMFELD best{};
  int wenigste = -1;
  const auto Versuch = [&](int x1, int y1) {
    const DIAGRAMMFELD r{x1, y1, x1 + feldbreite - 1, y1 + feldhoehe - 1};
    if (r.x1 < 0 || r.y1 < 0 || r.x2 > breite || r.y2 > hoehe) return false;
    // Over the chart it would hide more than any map could.
    const bool ueber = frei.x2 >= frei.x1 && r.x2 >= frei.x1 && r.x1 <= frei.x2 && r.y2 >= frei.y1 && r.y1 <= frei.y2;
    const int v = Verdeckt(s, r) + (ueber ? 100000 : 0);
    if (wenigste < 0 || v < wenigste) {
      wenigste = v;
      best = r;
    }
    return v == 0;
  };
  const int rechts = breite - 6 - feldbreite + 1;
  const int unten = hoehe - 6 - feldhoehe + 1;
  if (Versuch(rechts, unten) || Versuch(6, unten) || Versuch(rechts, 6) || Versuch(6, 6)) return best;
  for (int y = unten; y >= 6; y -= 10)
    for (int x = rechts; x >= 6; x -= 10)
      if (Versuch(x, y)) return best;
  // Nowhere free: the place that hides least.
  return best;
}

}  // namespace

DIAGRAMMFELD DIAGRAMM_PLATZ(const SCHRITT& s) {
  return Platz(s, kDiagrammBreite, kDiagrammHoehe, DIAGRAMMFELD{0, 0, -1, -1});
}

DIAGRAMMFELD FREIER_PLATZ(const SCHRITT& s, int feldbreite, int feldhoehe) {
  return Platz(s, feldbreite, feldhoehe, s.art == SCHRITTTYP::STUFE ? DIAGRAMM_PLATZ(s) : DIAGRAMMFELD{0, 0, -1, -1});
}

BILDROLLEN SCHRITT_ROLLEN(const SCHRITT& s) {
  BILDROLLEN r;
  const SCHRITTKARTE karte = SCHRITT_KARTE(s, STADTANZAHL);
  for (const KARTENSTRICH& k : karte.striche) r.strich[static_cast<int>(k.rolle)] = true;
  for (int i = 1; i <= STADTANZAHL; ++i) r.stadt[static_cast<int>(karte.stadt[i])] = true;
  r.diagramm = s.art == SCHRITTTYP::STUFE;
  return r;
}

std::vector<LEGENDENZEILE> LEGENDE(const BILDROLLEN& r) {
  std::vector<LEGENDENZEILE> z;
  const auto Strich = [&](KARTENROLLE k, std::string_view text) {
    if (r.strich[static_cast<int>(k)]) z.push_back({Farbe(k), false, std::string(TEXT(text))});
  };
  const auto Stadt = [&](STADTROLLE k, std::uint16_t farbe, std::string_view text) {
    if (r.stadt[static_cast<int>(k)]) z.push_back({farbe, true, std::string(TEXT(text))});
  };
  Strich(KARTENROLLE::BESTE, "beste Rundreise bisher"_cp);
  Strich(KARTENROLLE::BAUM, "der Baum, dem der Weg folgt"_cp);
  Strich(KARTENROLLE::WEG, "der Weg nach dem Schritt"_cp);
  Strich(KARTENROLLE::ENTFERNT, "vom Schritt entfernt"_cp);
  Strich(KARTENROLLE::HINZU, "vom Schritt hinzugefügt"_cp);
  Stadt(STADTROLLE::STADT, grafik::kGelb, "eine Stadt"_cp);
  Stadt(STADTROLLE::KANDIDAT, grafik::kHellmagenta, "noch zu besuchen"_cp);
  Stadt(STADTROLLE::START, grafik::kWeiss, "Startpunkt des Wegs"_cp);
  Stadt(STADTROLLE::SCHRITT, grafik::kHellcyan, "Stadt des Schritts (beim Tausch beide)"_cp);
  if (r.diagramm) {
    z.push_back({grafik::kHellcyan, false, std::string(TEXT("Diagramm: Länge je Stufe"_cp))});
    z.push_back({grafik::kHellgruen, false, std::string(TEXT("Diagramm: beste Länge"_cp))});
  }
  return z;
}

void ZEICHNE_SCHRITT(const SCHRITT& s, const SCHRITTVERLAUF& verlauf) {
  maus::VERSTECKE_MAUS();
  MELDUNG(SCHRITT_TEXT(s), grafik::kHinweis);
  grafik::WINDOWON();
  platform::ClearViewPort();
  // What the step shows, as the worked page draws it too (schrittkarte.h).
  const SCHRITTKARTE karte = SCHRITT_KARTE(s, STADTANZAHL);
  for (const KARTENSTRICH& k : karte.striche) {
    platform::SetColor(Farbe(k.rolle));
    ZEICHNE_KANTE(k.von, k.nach);
  }
  platform::SetColor(grafik::kGelb);
  for (int i = 1; i <= STADTANZAHL; ++i) ZEICHNE_STADT(static_cast<STADTNR>(i));
  // The cities a path still has to visit, where it started, the step's own.
  for (const auto& [rolle, farbe] : {std::pair{STADTROLLE::KANDIDAT, grafik::kHellmagenta},
                                     std::pair{STADTROLLE::START, grafik::kWeiss},
                                     std::pair{STADTROLLE::SCHRITT, grafik::kHellcyan}}) {
    platform::SetColor(farbe);
    for (int i = 1; i <= STADTANZAHL; ++i)
      if (karte.stadt[i] == rolle) ZEICHNE_STADT(static_cast<STADTNR>(i));
  }
  if (s.art == SCHRITTTYP::STUFE) Verlauf(verlauf, DIAGRAMM_PLATZ(s));
  grafik::WINDOWOFF();
}

}  // namespace tsp
