// The map pictures of the worked page: the instance, each pictured step as
// the step view shows it (schrittkarte.h), the result. On paper the screen's
// black ground is white, so each role has a print colour of the same hue
// where the screen's would vanish (yellow and white cities).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/lauf/rechenweg_intern.h"
#include "platform/cp437.h"

namespace lauf {

namespace {

using platform::operator""_cp;
using tsp::KARTENROLLE;

std::string T(std::string_view deutsch) { return SEITENTEXT(deutsch); }
using tsp::STADTROLLE;

// The texts go into the SVG attributes unchanged, so each must be a valid attribute value as it
// stands.
struct STRICHART {
  const char* farbe;
  const char* breite;
  const char* strich;  // stroke-dasharray, empty: solid
};

// BESTE and BAUM share one line, which is why the legend can cover both with a single entry and a
// single sample. A change to either has to keep them alike.
STRICHART Art(KARTENROLLE r) {
  switch (r) {
    case KARTENROLLE::BESTE:
    case KARTENROLLE::BAUM: return {"#9e9e9e", "1.5", ""};
    case KARTENROLLE::WEG: return {"#8d5524", "2", ""};
    case KARTENROLLE::ENTFERNT: return {"#d32f2f", "2", "5 3"};
    case KARTENROLLE::HINZU: return {"#2e9d3a", "3", ""};
  }
  // Reached only by a value that no case names; it is drawn like WEG.
  return {"#8d5524", "2", ""};
}

struct PUNKTART {
  const char* fuellung;
  const char* rand;
  double radius;
};

// Unlike the widths in STRICHART the radius is a number, because Punkt formats it through Z.
PUNKTART Art(STADTROLLE r) {
  switch (r) {
    case STADTROLLE::STADT: return {"#333", "#333", 2.5};
    case STADTROLLE::KANDIDAT: return {"#c2185b", "#c2185b", 4};
    case STADTROLLE::START: return {"#fff", "#000", 4.5};
    case STADTROLLE::SCHRITT: return {"#00a5b8", "#006874", 5};
  }
  return {"#333", "#333", 2.5};
}

// One decimal is enough for pixels and keeps the page small: 12.345 becomes 12.3. SVG needs a
// period here, so this relies on a numeric locale that writes one.
std::string Z(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", v);
  return b;
}

std::string Linie(double x1, double y1, double x2, double y2, const STRICHART& a) {
  std::string s = "<line x1=\"" + Z(x1) + "\" y1=\"" + Z(y1) + "\" x2=\"" + Z(x2) + "\" y2=\"" + Z(y2) +
                  "\" stroke=\"" + a.farbe + "\" stroke-width=\"" + a.breite + "\"";
  // An empty pattern leaves the attribute out, and the line is solid.
  if (*a.strich) s += std::string(" stroke-dasharray=\"") + a.strich + "\"";
  return s + "/>";
}

std::string Punkt(double x, double y, const PUNKTART& a) {
  return "<circle cx=\"" + Z(x) + "\" cy=\"" + Z(y) + "\" r=\"" + Z(a.radius) + "\" fill=\"" + a.fuellung +
         "\" stroke=\"" + a.rand + "\"/>";
}

}  // namespace

// Edges are drawn first and cities after them, so the circles cover the line ends. Roles are only
// added to `rollen`, so one legend can serve several pictures.
std::string KARTENBILD(const RECHENWEG& r, const tsp::SCHRITTKARTE& karte, int breite, bool nummern,
                       const std::string& merkmal, std::uint32_t& rollen) {
  // The cities' box fitted into the picture, at most 3/4 as high as wide.
  constexpr double kRand = 14;
  // Each minimum starts at the upper limit and each maximum at 0, so the first city replaces them
  // as long as coordinates lie within 0 to MAXX and MAXY.
  int x0 = tsp::MAXX, x1 = 0, y0 = tsp::MAXY, y1 = 0;
  for (const tsp::STADT& o : r.orte) {
    x0 = std::min(x0, o.X);
    x1 = std::max(x1, o.X);
    y0 = std::min(y0, o.Y);
    y1 = std::max(y1, o.Y);
  }
  if (r.orte.empty()) x0 = x1 = y0 = y1 = 0;
  // At least 1, since a single city, or cities all in one row or column, would otherwise divide by
  // zero below.
  const double dx = std::max(1, x1 - x0);
  const double dy = std::max(1, y1 - y0);
  const double hoechstens = breite * 0.75;
  // The smaller scale wins, so both directions fit. At width 400, a box of 93 by 50 gets
  // min(372/93, 272/50) = 4 and a height of 228; a box of 10 by 68 gets 4 from its height, is 300
  // high and starts at x = 180.
  const double mass = std::min((breite - 2 * kRand) / dx, (hoechstens - 2 * kRand) / dy);
  const int hoehe = static_cast<int>(std::ceil(dy * mass + 2 * kRand));
  const double links = (breite - dx * mass) / 2;
  // City numbers start at 1, `orte` at index 0.
  const auto X = [&](tsp::STADTNR c) { return links + (r.orte[c - 1].X - x0) * mass; };
  const auto Y = [&](tsp::STADTNR c) { return kRand + (r.orte[c - 1].Y - y0) * mass; };
  const auto Da = [&](tsp::STADTNR c) { return c >= 1 && c <= r.orte.size(); };
  const std::string b = std::to_string(breite);
  const std::string h = std::to_string(hoehe);
  std::string s = "<svg class=\"karte\"" + (merkmal.empty() ? std::string() : " " + merkmal) + " viewBox=\"0 0 " + b +
                  " " + h + "\" width=\"" + b + "\" height=\"" + h +
                  "\" font-family=\"sans-serif\" font-size=\"10\">\n<rect width=\"" + b + "\" height=\"" + h +
                  "\" fill=\"#fff\" stroke=\"#ccc\"/>\n";
  for (const tsp::KARTENSTRICH& k : karte.striche) {
    // Checked before the role is noted: an edge with an end outside the cities is not drawn and
    // must not bring its role into the legend. It also keeps X and Y within `orte`.
    if (!Da(k.von) || !Da(k.nach)) continue;
    rollen |= RollenBit(k.rolle);
    const STRICHART a = Art(k.rolle);
    s += Linie(X(k.von), Y(k.von), X(k.nach), Y(k.nach), a) + "\n";
    // An asymmetric table's edge has a direction: its head in the middle,
    // as the screen draws it.
    if (r.art != tsp::ASYMM) continue;
    const double ex = X(k.nach) - X(k.von);
    const double ey = Y(k.nach) - Y(k.von);
    const double l = std::hypot(ex, ey);
    // Shorter than a pixel there is no room for a head, and a length of 0 would divide by zero in
    // the next step.
    if (l < 1) continue;
    const double ux = ex / l, uy = ey / l;
    // The head sits at 55 percent of the edge, its tip 4 pixels ahead and its two corners 4 back
    // and 3.5 to either side. From (0,0) to (100,0) that is (59,0), (51,3.5) and (51,-3.5).
    const double mx = X(k.von) + ex * 0.55, my = Y(k.von) + ey * 0.55;
    s += std::string("<polygon fill=\"") + a.farbe + "\" points=\"" + Z(mx + 4 * ux) + "," + Z(my + 4 * uy) + " " +
         Z(mx - 4 * ux - 3.5 * uy) + "," + Z(my - 4 * uy + 3.5 * ux) + " " + Z(mx - 4 * ux + 3.5 * uy) + "," +
         Z(my - 4 * uy - 3.5 * ux) + "\"/>\n";
  }
  // `karte.stadt` is indexed by city number, so it must reach up to the number of cities.
  for (int i = 1; i <= static_cast<int>(r.orte.size()); ++i) {
    const auto c = static_cast<tsp::STADTNR>(i);
    const STADTROLLE rolle = karte.stadt[i];
    rollen |= RollenBit(rolle);
    s += Punkt(X(c), Y(c), Art(rolle)) + "\n";
    if (nummern) s += "<text x=\"" + Z(X(c) + 5) + "\" y=\"" + Z(Y(c) - 5) + "\">" + std::to_string(i) + "</text>\n";
  }
  return s + "</svg>\n";
}

std::string KARTENLEGENDE(std::uint32_t rollen) {
  struct EINTRAG {
    std::uint32_t bit;
    std::string text;
  };
  // In the order the map draws them; what the screen shows in its colours.
  const EINTRAG eintraege[] = {
      {RollenBit(KARTENROLLE::WEG), T("der Weg nach dem Schritt (auf dem Bildschirm braun)"_cp)},
      {RollenBit(KARTENROLLE::HINZU), T("vom Schritt neu hinzugef&uuml;gt (hellgr&uuml;n)"_cp)},
      {RollenBit(KARTENROLLE::ENTFERNT), T("vom Schritt entfernt (hellrot)"_cp)},
      {RollenBit(KARTENROLLE::BESTE) | RollenBit(KARTENROLLE::BAUM),
       T("die beste Rundreise bisher, der Baum, dem der Weg folgt (grau)"_cp)},
      {RollenBit(STADTROLLE::SCHRITT), T("die Stadt des Schritts, beide St&auml;dte eines Tauschs (hellcyan)"_cp)},
      {RollenBit(STADTROLLE::START), T("der Startpunkt des Wegs (wei&szlig;)"_cp)},
      {RollenBit(STADTROLLE::KANDIDAT), T("eine Stadt, die der Weg noch besuchen muss (hellmagenta)"_cp)},
      {RollenBit(STADTROLLE::STADT), T("eine Stadt (gelb)"_cp)},
  };
  std::string h = "<ul class=\"legende\">\n";
  for (const EINTRAG& e : eintraege) {
    // An entry with two bits appears as soon as one of them was drawn.
    if ((rollen & e.bit) == 0) continue;
    std::string probe;
    // Tells lines from cities by the bit's size. This holds only while STADT has the lowest value
    // of its enum and the line roles' bits stay below it.
    if (e.bit < RollenBit(STADTROLLE::STADT)) {
      // Turns the bit back into its role. The last branch takes whatever is left, so a new line
      // role needs a branch of its own or it shows the sample of ENTFERNT.
      const KARTENROLLE r = (e.bit & RollenBit(KARTENROLLE::BESTE)) ? KARTENROLLE::BESTE
                            : (e.bit & RollenBit(KARTENROLLE::WEG)) ? KARTENROLLE::WEG
                            : (e.bit & RollenBit(KARTENROLLE::HINZU)) ? KARTENROLLE::HINZU
                                                                      : KARTENROLLE::ENTFERNT;
      probe = Linie(2, 7, 30, 7, Art(r));
    } else {
      const STADTROLLE r = (e.bit & RollenBit(STADTROLLE::SCHRITT)) ? STADTROLLE::SCHRITT
                           : (e.bit & RollenBit(STADTROLLE::START)) ? STADTROLLE::START
                           : (e.bit & RollenBit(STADTROLLE::KANDIDAT)) ? STADTROLLE::KANDIDAT
                                                                       : STADTROLLE::STADT;
      probe = Punkt(16, 7, Art(r));
    }
    // The text goes in unescaped because it already holds HTML entities.
    h += "<li><svg viewBox=\"0 0 32 14\" width=\"32\" height=\"14\">" + probe + "</svg> " + e.text +
         "</li>\n";
  }
  return h + "</ul>\n";
}

}  // namespace lauf
