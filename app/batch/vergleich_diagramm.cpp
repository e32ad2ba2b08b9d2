#include "app/batch/vergleich_diagramm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/png.h"
#include "workbench/kern/texte.h"

namespace tsp_batch {

namespace {

// A heading in the chosen language.
std::string T(std::string_view deutsch) { return std::string(tsp::TEXT(deutsch)); }

using platform::operator""_cp;

constexpr int kRand = 8;
constexpr int kZeichen = 8;      // the screen font is 8 x 8
constexpr int kTextzeile = 10;   // a line of text with its gap
constexpr int kTitelZeichen = 30;
constexpr int kTitelSpalte = kZeichen * (kTitelZeichen + 3);  // "NN " and the wrapped title
constexpr int kWertSpalte = kZeichen * 9;
constexpr int kHintergrund = 15;

std::string Dezimal(double wert, int stellen) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.*f", stellen, wert);
  return puffer;
}

// The title without the "TSP: " every method title starts with.
std::string Kurztitel(const std::string& titel) {
  return titel.rfind("TSP: ", 0) == 0 ? titel.substr(5) : titel;
}

struct Maler {
  ZEICHNUNG& z;
  void Flaeche(int x1, int y1, int x2, int y2, int farbe) {
    z.teile.push_back({ZEICHNUNG_TEIL::FLAECHE, x1, y1, x2, y2, farbe, {}});
  }
  void Linie(int x1, int y1, int x2, int y2, int farbe) {
    z.teile.push_back({ZEICHNUNG_TEIL::LINIE, x1, y1, x2, y2, farbe, {}});
  }
  void Text(int x, int y, std::string text, int farbe) {
    const int breite = kZeichen * static_cast<int>(text.size());
    z.teile.push_back({ZEICHNUNG_TEIL::TEXT, x, y, x + breite - 1, y + 7, farbe, std::move(text)});
  }
};

// The label of a method: "NN " and the title's first line, the further
// lines indented under it. Returns the number of lines.
int Beschriftung(Maler& m, int y, const VERGLEICH_SUMME& s) {
  char nummer[8];
  std::snprintf(nummer, sizeof nummer, "%2d ", s.methode);
  const std::vector<std::string> zeilen = UMBRECHEN(Kurztitel(s.titel), kTitelZeichen);
  for (std::size_t i = 0; i < zeilen.size(); ++i)
    m.Text(kRand, y + static_cast<int>(i) * kTextzeile, (i == 0 ? std::string(nummer) : "   ") + zeilen[i], 0);
  return static_cast<int>(zeilen.size());
}

int Zeilenhoehe(const VERGLEICH_SUMME& s) {
  const int zeilen = static_cast<int>(UMBRECHEN(Kurztitel(s.titel), kTitelZeichen).size());
  return zeilen * kTextzeile + 3;  // one line: the 13 pixels of a row as before
}

// A step of 1, 2 or 5 times a power of ten that divides 0..hoechste into at
// most six parts.
double Schritt(double hoechste) {
  if (hoechste <= 0) return 1;
  const double zehner = std::pow(10.0, std::floor(std::log10(hoechste / 6)));
  for (const double f : {1.0, 2.0, 5.0, 10.0})
    if (hoechste / (f * zehner) <= 6) return f * zehner;
  return 10 * zehner;
}

// A number of an axis: as many decimals as the step needs.
std::string Achsenzahl(double wert, double schritt) {
  const int stellen = schritt >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(schritt) - 1e-9));
  return Dezimal(wert, stellen);
}

// Times below this are drawn at it: a run on a handful of cities can take
// a few microseconds or, rounded to the microsecond, 0 s, which has no place
// on a logarithmic axis.
constexpr double kZeitBoden = 1e-5;

// 10^k for k >= 0, written out.
std::string ZehnHoch(int k) {
  std::string t(static_cast<std::size_t>(std::max(k, 0)) + 1, '0');
  t[0] = '1';
  return t;
}

// "1 µs" .. "100 ms", "1 s", "10 s", ...: the decade 10^e of seconds.
std::string Sekundendekade(int e) {
  if (e < -3) return ZehnHoch(e + 6) + " \xE6s";  // µ in code page 437
  if (e < 0) return ZehnHoch(e + 3) + " ms";
  return ZehnHoch(e) + " s";
}

std::string Hex(int farbe) {
  const platform::Rgb c = platform::kPalette[static_cast<std::size_t>(farbe & 15)];
  char puffer[8];
  std::snprintf(puffer, sizeof puffer, "#%02x%02x%02x", c.r, c.g, c.b);
  return puffer;
}

std::string XmlText(const std::string& utf8) {
  std::string aus;
  for (const char c : utf8) {
    switch (c) {
      case '<': aus += "&lt;"; break;
      case '>': aus += "&gt;"; break;
      case '&': aus += "&amp;"; break;
      case '"': aus += "&quot;"; break;
      default: aus += c;
    }
  }
  return aus;
}

bool AlsPng(const std::string& pfad, const ZEICHNUNG& z, std::string& fehler) {
  using namespace platform;
  InitGraph(VGA256, kMode800x600);
  if (GraphResult() != grOk) {
    fehler = platform::Cp437ToUtf8(tsp::TEXT("Grafik nicht verfügbar"_cp));
    return false;
  }
  const int band_hoehe = CanvasHeight();
  const int breite = std::min(z.breite, CanvasWidth());
  std::vector<std::uint8_t> pixel(static_cast<std::size_t>(breite) * static_cast<std::size_t>(z.hoehe));
  // Each band of rows is drawn with every part moved up by the band's top;
  // the canvas clips what lies outside, so a text across the border of two
  // bands shows its halves in both.
  for (int oben = 0; oben < z.hoehe; oben += band_hoehe) {
    SetFillStyle(SolidFill, kHintergrund);
    Bar(0, 0, GetMaxX(), GetMaxY());
    SetTextStyle(0, 0, 1);
    for (const ZEICHNUNG_TEIL& t : z.teile) {
      if (std::max(t.y1, t.y2) < oben || std::min(t.y1, t.y2) >= oben + band_hoehe) continue;
      switch (t.art) {
        case ZEICHNUNG_TEIL::FLAECHE:
          SetFillStyle(SolidFill, t.farbe);
          Bar(t.x1, t.y1 - oben, t.x2, t.y2 - oben);
          break;
        case ZEICHNUNG_TEIL::LINIE:
          SetColor(t.farbe);
          Line(t.x1, t.y1 - oben, t.x2, t.y2 - oben);
          break;
        case ZEICHNUNG_TEIL::TEXT:
          SetColor(t.farbe);
          OutTextXY(t.x1, t.y1 - oben, t.text);
          break;
      }
    }
    const int zeilen = std::min(band_hoehe, z.hoehe - oben);
    for (int y = 0; y < zeilen; ++y)
      std::copy_n(CanvasPixels() + static_cast<std::size_t>(y) * static_cast<std::size_t>(CanvasWidth()), breite,
                  pixel.begin() + static_cast<std::ptrdiff_t>(oben + y) * breite);
  }
  CloseGraph();
  return WritePalettePng(pfad, pixel.data(), breite, z.hoehe, &fehler);
}

}  // namespace

std::vector<std::string> UMBRECHEN(const std::string& text, std::size_t breite) {
  std::vector<std::string> zeilen;
  std::string rest = text;
  while (rest.size() > breite) {
    // The last place within reach to break: before a blank (which goes),
    // after a hyphen or a slash, or before "(".
    std::size_t bruch = 0;
    for (std::size_t b = breite; b >= 1 && bruch == 0; --b) {
      if (rest[b] == ' ' || rest[b] == '(' || rest[b - 1] == '-' || rest[b - 1] == '/') bruch = b;
    }
    if (bruch == 0) bruch = breite;
    std::string zeile = rest.substr(0, bruch);
    while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
    zeilen.push_back(zeile);
    rest.erase(0, bruch);
    while (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  }
  if (!rest.empty() || zeilen.empty()) zeilen.push_back(rest);
  return zeilen;
}

ZEICHNUNG LUECKEN_DIAGRAMM(const std::vector<VERGLEICH_SUMME>& summen, int dateien) {
  ZEICHNUNG z;
  const bool kasten = dateien >= kKastenAbDateien;
  z.art = kasten ? DIAGRAMM_ART::KASTEN : DIAGRAMM_ART::BALKEN;
  Maler m{z};
  const int x0 = kRand + kTitelSpalte + kRand;
  const int breite = z.breite - kRand - kWertSpalte - x0;
  int y = 28;
  if (!kasten) {
    m.Text(kRand, kRand, "Mittlere Abweichung vom Optimum in Prozent", 1);
    double hoechste = 0;
    for (const VERGLEICH_SUMME& s : summen) hoechste = std::max(hoechste, s.mittel.value_or(0));
    for (const VERGLEICH_SUMME& s : summen) {
      Beschriftung(m, y, s);
      int laenge = 0;
      // A mean below 0 (a tour shorter than an optimum not proved) gets no bar.
      if (s.mittel && hoechste > 0) laenge = std::max(0, static_cast<int>(std::lround(*s.mittel / hoechste * breite)));
      if (laenge > 0) m.Flaeche(x0, y, x0 + laenge - 1, y + 9, s.optimal == s.laeufe ? 2 : 9);
      m.Linie(x0 - 1, y - 1, x0 - 1, y + 10, 7);
      m.Text(x0 + laenge + 4, y + 1, s.mittel ? Dezimal(*s.mittel, 2) : std::string("-"), 0);
      y += Zeilenhoehe(s);
    }
    z.hoehe = y + kRand;
    return z;
  }

  m.Text(kRand, kRand, T("Abweichung vom Optimum in Prozent, "_cp) + std::to_string(dateien) + T(" Dateien"_cp), 1);
  m.Text(kRand, kRand + 12,
         T("Kasten: 1. bis 3. Quartil, roter Strich: Median (Zahl rechts), Linie: kleinste bis größte"_cp),
         8);
  double hoechste = 0;
  for (const VERGLEICH_SUMME& s : summen) hoechste = std::max(hoechste, s.streuung.groesste.value_or(0));
  const double schritt = Schritt(hoechste);
  const double achse = std::max(schritt, std::ceil(hoechste / schritt - 1e-9) * schritt);
  // The axis starts at 0: a gap below it (a tour shorter than an optimum
  // that was not proved) is drawn at 0.
  const auto x_von = [&](double g) {
    return x0 + static_cast<int>(std::lround(std::clamp(g, 0.0, achse) / achse * (breite - 1)));
  };
  // The axis above the rows, its grid through them.
  const int achse_y = 48;
  y = achse_y + 6;
  int unten = y;
  for (const VERGLEICH_SUMME& s : summen) unten += Zeilenhoehe(s);
  m.Linie(x0, achse_y, x0 + breite - 1, achse_y, 8);
  for (int k = 0; k * schritt <= achse + 1e-9; ++k) {
    const int x = x_von(k * schritt);
    const std::string zahl = Achsenzahl(k * schritt, schritt);
    m.Linie(x, achse_y + 1, x, unten - 3, 7);
    m.Linie(x, achse_y - 3, x, achse_y, 8);
    m.Text(x - 4 * static_cast<int>(zahl.size()), achse_y - 13, zahl, 0);
  }
  for (const VERGLEICH_SUMME& s : summen) {
    Beschriftung(m, y, s);
    const KENNZAHLEN& k = s.streuung;
    if (!k.median) {
      m.Text(x0 + 4, y + 1, "-", 0);
    } else {
      const int kl = x_von(*k.kleinste), q1 = x_von(*k.q1), me = x_von(*k.median), q3 = x_von(*k.q3),
                gr = x_von(*k.groesste);
      m.Linie(kl, y + 4, q1, y + 4, 0);
      m.Linie(q3, y + 4, gr, y + 4, 0);
      m.Linie(kl, y + 1, kl, y + 7, 0);
      m.Linie(gr, y + 1, gr, y + 7, 0);
      m.Flaeche(q1, y, q3, y + 9, s.optimal == s.laeufe ? 2 : 9);
      m.Linie(q1, y, q3, y, 1);
      m.Linie(q1, y + 9, q3, y + 9, 1);
      m.Linie(q1, y, q1, y + 9, 1);
      m.Linie(q3, y, q3, y + 9, 1);
      m.Flaeche(me, y - 1, me + 1, y + 10, 4);
      m.Text(gr + 5, y + 1, Dezimal(*k.median, 2), 0);
    }
    y += Zeilenhoehe(s);
  }
  z.hoehe = y + kRand;
  return z;
}

ZEICHNUNG ZEIT_DIAGRAMM(const std::vector<VERGLEICH_SUMME>& je_groesse) {
  ZEICHNUNG z;
  z.art = DIAGRAMM_ART::ZEIT;
  Maler m{z};
  struct Reihe {
    int methode;
    std::string titel;
    std::vector<std::pair<double, double>> punkte;  // cities, seconds; the sizes ascending
  };
  std::vector<Reihe> reihen;
  std::map<int, std::size_t> platz;
  bool geklemmt = false;
  double n_min = 1e300, n_max = 0, s_min = 1e300, s_max = 0;
  for (const VERGLEICH_SUMME& s : je_groesse) {
    auto [it, neu] = platz.try_emplace(s.methode, reihen.size());
    if (neu) reihen.push_back({s.methode, s.titel, {}});
    const double n = std::max(1, s.staedte.value_or(1));
    geklemmt |= s.mittlere_sekunden < kZeitBoden;
    const double sek = std::max(s.mittlere_sekunden, kZeitBoden);
    reihen[it->second].punkte.emplace_back(n, sek);
    n_min = std::min(n_min, n);
    n_max = std::max(n_max, n);
    s_min = std::min(s_min, sek);
    s_max = std::max(s_max, sek);
  }
  if (reihen.empty()) n_min = n_max = 10, s_min = s_max = kZeitBoden;
  // Whole decades around the values; at least one.
  const auto dekaden = [](double lo, double hi) {
    const int a = static_cast<int>(std::floor(std::log10(lo) + 1e-9));
    int b = static_cast<int>(std::ceil(std::log10(hi) - 1e-9));
    return std::pair<int, int>(a, std::max(b, a + 1));
  };
  const auto [nx0, nx1] = dekaden(n_min, n_max);
  const auto [sy0, sy1] = dekaden(s_min, s_max);
  const int px0 = kRand + 7 * kZeichen + 8, px1 = z.breite - kRand - 4 * kZeichen;
  const int py0 = 36, py1 = 436;
  const auto x_von = [&](double n) {
    return px0 + static_cast<int>(std::lround((std::log10(n) - nx0) / (nx1 - nx0) * (px1 - px0)));
  };
  const auto y_von = [&](double s) {
    return py1 - static_cast<int>(std::lround((std::log10(s) - sy0) / (sy1 - sy0) * (py1 - py0)));
  };

  m.Text(kRand, kRand, T("Mittlere Rechenzeit gegen die Städtezahl (beide Achsen logarithmisch)"_cp), 1);
  m.Text(kRand, 22, T("Sekunden"_cp), 0);
  // Grid at the decades, short marks at 2..9 times a decade.
  for (int e = nx0; e <= nx1; ++e) {
    const double d = std::pow(10.0, e);
    const int x = x_von(d);
    m.Linie(x, py0, x, py1, 7);
    const std::string zahl = ZehnHoch(e);
    m.Text(x - 4 * static_cast<int>(zahl.size()), py1 + 6, zahl, 0);
    for (int f = 2; f <= 9 && e < nx1; ++f) m.Linie(x_von(f * d), py1 - 3, x_von(f * d), py1, 8);
  }
  for (int e = sy0; e <= sy1; ++e) {
    const double d = std::pow(10.0, e);
    const int y = y_von(d);
    m.Linie(px0, y, px1, y, 7);
    const std::string zahl = Sekundendekade(e);
    m.Text(px0 - 6 - kZeichen * static_cast<int>(zahl.size()), y - 3, zahl, 0);
    for (int f = 2; f <= 9 && e < sy1; ++f) m.Linie(px0, y_von(f * d), px0 + 3, y_von(f * d), 8);
  }
  m.Linie(px0, py0, px0, py1, 8);
  m.Linie(px0, py1, px1, py1, 8);
  m.Linie(px1, py0, px1, py1, 8);
  m.Linie(px0, py0, px1, py0, 8);
  const std::string achse(T("Städte"_cp));
  m.Text((px0 + px1) / 2 - 4 * static_cast<int>(achse.size()), py1 + 18, achse, 0);
  if (geklemmt) m.Text(kRand, py1 + 30, T("Zeiten unter 10 µs sind bei 10 µs gezeichnet."_cp), 8);

  // Colours that stand out on white, taken in turn.
  static constexpr int kFarben[] = {1, 4, 2, 5, 6, 3, 8, 9, 12, 13, 0};
  // The method numbers at the ends of the lines, moved apart where lines end
  // close together so that no number covers another.
  struct Marke {
    int y, x, farbe, methode;
  };
  std::vector<Marke> marken;
  int y = py1 + 46;
  for (std::size_t i = 0; i < reihen.size(); ++i) {
    const Reihe& r = reihen[i];
    const int farbe = kFarben[i % std::size(kFarben)];
    for (std::size_t p = 0; p < r.punkte.size(); ++p) {
      const int x = x_von(r.punkte[p].first), yp = y_von(r.punkte[p].second);
      if (p > 0) m.Linie(x_von(r.punkte[p - 1].first), y_von(r.punkte[p - 1].second), x, yp, farbe);
      m.Flaeche(x - 2, yp - 2, x + 2, yp + 2, farbe);
    }
    const auto& letzter = r.punkte.back();
    marken.push_back({y_von(letzter.second) - 3, x_von(letzter.first) + 5, farbe, r.methode});
    // The legend: every title whole.
    char nummer[8];
    std::snprintf(nummer, sizeof nummer, "%2d ", r.methode);
    m.Flaeche(kRand, y, kRand + 6, y + 6, farbe);
    const std::vector<std::string> zeilen = UMBRECHEN(Kurztitel(r.titel), 90);
    for (std::size_t k = 0; k < zeilen.size(); ++k) {
      m.Text(kRand + 12, y, (k == 0 ? std::string(nummer) : "   ") + zeilen[k], 0);
      y += kTextzeile;
    }
  }
  std::stable_sort(marken.begin(), marken.end(), [](const Marke& a, const Marke& b) { return a.y < b.y; });
  for (std::size_t k = 1; k < marken.size(); ++k)
    for (std::size_t j = 0; j < k; ++j)
      if (marken[j].x == marken[k].x) marken[k].y = std::max(marken[k].y, marken[j].y + kTextzeile);
  for (const Marke& mk : marken) m.Text(mk.x, mk.y, std::to_string(mk.methode), mk.farbe);
  z.hoehe = y + kRand;
  return z;
}

std::string ALS_SVG(const ZEICHNUNG& z, bool ohne_kopf) {
  std::string s;
  if (!ohne_kopf) s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  const std::string b = std::to_string(z.breite), h = std::to_string(z.hoehe);
  s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + b + "\" height=\"" + h + "\" viewBox=\"0 0 " + b +
       " " + h + "\" font-family=\"monospace\" font-size=\"11\" style=\"white-space:pre\">\n";
  s += "<rect width=\"" + b + "\" height=\"" + h + "\" fill=\"" + Hex(kHintergrund) + "\"/>\n";
  // Lines through the pixel centres with square caps cover the same pixels
  // as on the canvas; a text is stretched to the 8 pixels per character of
  // the screen font, its baseline a pixel above the cell's bottom.
  for (const ZEICHNUNG_TEIL& t : z.teile) {
    switch (t.art) {
      case ZEICHNUNG_TEIL::FLAECHE:
        s += "<rect x=\"" + std::to_string(std::min(t.x1, t.x2)) + "\" y=\"" + std::to_string(std::min(t.y1, t.y2)) +
             "\" width=\"" + std::to_string(std::abs(t.x2 - t.x1) + 1) + "\" height=\"" +
             std::to_string(std::abs(t.y2 - t.y1) + 1) + "\" fill=\"" + Hex(t.farbe) + "\"/>\n";
        break;
      case ZEICHNUNG_TEIL::LINIE:
        s += "<line x1=\"" + std::to_string(t.x1) + ".5\" y1=\"" + std::to_string(t.y1) + ".5\" x2=\"" +
             std::to_string(t.x2) + ".5\" y2=\"" + std::to_string(t.y2) + ".5\" stroke=\"" + Hex(t.farbe) +
             "\" stroke-linecap=\"square\"/>\n";
        break;
      case ZEICHNUNG_TEIL::TEXT: {
        // Leading blanks become a shift of the start, as no renderer is
        // asked to keep them.
        std::size_t vorn = 0;
        while (vorn < t.text.size() && t.text[vorn] == ' ') ++vorn;
        if (vorn == t.text.size()) break;
        const std::string text = t.text.substr(vorn);
        s += "<text x=\"" + std::to_string(t.x1 + kZeichen * static_cast<int>(vorn)) + "\" y=\"" +
             std::to_string(t.y1 + 7) + "\" textLength=\"" + std::to_string(kZeichen * static_cast<int>(text.size())) +
             "\" lengthAdjust=\"spacingAndGlyphs\" fill=\"" + Hex(t.farbe) + "\">" +
             XmlText(platform::Cp437ToUtf8(text)) + "</text>\n";
        break;
      }
    }
  }
  s += "</svg>\n";
  return s;
}

bool ZEICHNUNG_SCHREIBEN(const std::string& pfad, const ZEICHNUNG& z, std::string& fehler) {
  std::string endung = pfad.size() >= 4 ? pfad.substr(pfad.size() - 4) : "";
  std::transform(endung.begin(), endung.end(), endung.begin(), [](unsigned char c) { return std::tolower(c); });
  if (endung == ".svg") return platform::WriteFile(pfad, ALS_SVG(z), &fehler);
  return AlsPng(pfad, z, fehler);
}

}  // namespace tsp_batch
