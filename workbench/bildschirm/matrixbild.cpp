#include "workbench/bildschirm/matrixbild.h"

#include <algorithm>
#include <cstdio>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "toolkit/farben.h"
#include "toolkit/grafik.h"
#include "toolkit/maus.h"
#include "workbench/bildschirm/anzeige.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/zahltext.h"

namespace tsp {

using platform::operator""_cp;

namespace {

constexpr int kZeichen = 8;  // the font's cell
constexpr int kZeile = 20;   // a matrix row: the entry, below it a zero's penalty
// The font has no infinity sign: a forbidden entry is a dash, as many
// handouts write it.
const char* const kVerboten = "-";

// A piece of the view's texts in the chosen language, joined as in German.
std::string T(std::string_view deutsch) { return std::string(TEXT(deutsch)); }

std::string Laenge(std::int64_t v) { return v >= MAXSTRECKE ? T("unendlich"_cp) : LAENGE_TEXT(v); }
std::string Zahl(std::uint64_t n) { return ZAHL_TEXT(n); }
std::string Kante(const KANTE& k) { return Zahl(k.von) + "-" + Zahl(k.nach); }

// Entries as the screen writes lengths; whole units when every entry of the
// node is whole, or when the full form would not fit (`gerundet` says so).
struct FORM {
  bool ganz = true;
  bool gerundet = false;
  std::string operator()(std::int64_t v) const {
    if (v >= MAXSTRECKE) return kVerboten;
    if (!ganz) return LAENGE_TEXT(v);
    // Lengths count in thousandths of a unit: with rounding, 1499 gives 1 and 1500 gives 2. The
    // cast to unsigned needs v not to be negative.
    return Zahl(static_cast<std::uint64_t>((v + (gerundet ? 500 : 0)) / 1000));
  }
};

void Text(int x, int y, const std::string& t, std::uint16_t farbe) {
  platform::SetColor(farbe);
  platform::OutTextXY(x, y, t);
}

void Rechts(int x, int y, int breite, const std::string& t, std::uint16_t farbe) {
  // breite counts characters, so 3 characters in a width of 5 start 16 pixels right of x; the
  // signed cast lets a longer text start left of x instead of wrapping round.
  Text(x + (breite - static_cast<int>(t.size())) * kZeichen, y, t, farbe);
}

}  // namespace

std::string KNOTEN_TEXT(const BAB_KNOTEN& k) {
  std::string t;
  if (k.ausgang == BAB_AUSGANG::NICHT_BESUCHT) {
    t = T("Knoten "_cp) + Zahl(k.eltern) + T(": Ausschluss "_cp) + Kante(k.kante) + T(" - Schranke "_cp) + Laenge(k.schranke) +
        T(" >= beste Länge "_cp) + Laenge(k.bestlaenge) + T(": abgeschnitten"_cp);
  } else {
    t = T("Knoten "_cp) + Zahl(k.nummer) + T(": Schranke "_cp) + Laenge(k.schranke);
    if (k.bestlaenge >= 0) t += T(", beste "_cp) + Laenge(k.bestlaenge);
    switch (k.ausgang) {
      case BAB_AUSGANG::VERZWEIGT:
        // zeile and spalte are positions in the remaining matrix, not cities: with zeilen 1, 3, 4,
        // a zeile of 1 means city 3.
        t += T(" - verzweigt auf Kante "_cp) + Kante({k.zeilen[k.zeile], k.spalten[k.spalte]}) + T(" (Strafe "_cp) +
             Laenge(k.strafe) + ")";
        break;
      case BAB_AUSGANG::SCHRANKE: t += T(" - abgeschnitten"_cp); break;
      case BAB_AUSGANG::LEER: t += T(" - Zeile/Spalte ohne Eintrag: abgeschnitten"_cp); break;
      case BAB_AUSGANG::RUNDREISE: t += T(" - neue beste Rundreise"_cp); break;
      case BAB_AUSGANG::NICHT_BESUCHT: break;
    }
  }
  if (k.Groesse() > kMatrixStaedte) {
    t = T("Knoten "_cp) + Zahl(k.nummer) + T(": Schranke "_cp) + Laenge(k.schranke) + T(" - die Matrix passt nur bis 12 Städte"_cp);
  }
  // 96 cells of 8 pixels take 768 of the screen's 800; code page 437 has one byte per character,
  // so the cut never splits one.
  if (t.size() > 96) t.resize(96);
  return t;
}

std::int64_t SCHRITT_BESTLAENGE(const SCHRITT& s) {
  switch (s.art) {
    case SCHRITTTYP::ORDNUNG:
    case SCHRITTTYP::RUNDREISE:
    case SCHRITTTYP::TAUSCH:
      return s.laenge;
    case SCHRITTTYP::VERSUCH:
    case SCHRITTTYP::STUFE:
    case SCHRITTTYP::STARTSTADT:
      return s.bestlaenge;
    default:
      // Negative stands for no length, matching the bestlaenge test in KNOTEN_TEXT.
      return -1;
  }
}

namespace {

constexpr int kX0 = 8;       // the view's left margin
constexpr int kEtikett = 3;  // the row labels' width in characters
constexpr int kSpaltenY = 24;  // the column labels' row, under the heading
constexpr int kErsteZeile = kSpaltenY + kZeile;

// The entry of cell (i, j) as the view shows it: after the node's
// reduction, or the table before it (every allowed entry plus its row's and
// its column's reduction).
std::int64_t Gezeigt(const BAB_KNOTEN& k, const KNOTEN_ZEIGEN& z, int i, int j) {
  const std::int32_t e = k.Eintrag(i, j);
  if (!z.vorher || e >= MAXSTRECKE) return e;
  return std::int64_t{e} + k.zeilen_reduktion[static_cast<std::size_t>(i)] + k.spalten_reduktion[static_cast<std::size_t>(j)];
}

// Where the cells go: the number form and the width of a column, in
// characters, from the numbers the view shows.
struct LAGE {
  FORM form;
  int w = 0;
  int X(int j) const { return kX0 + (kEtikett + 1 + j * w) * kZeichen; }
  int Y(int i) const { return kErsteZeile + i * kZeile; }
};

LAGE Lage(const BAB_KNOTEN& k, const KNOTEN_ZEIGEN& z) {
  LAGE l;
  const int m = k.Groesse();
  const auto alle = [&](auto f) {
    for (int i = 0; i < m; ++i)
      for (int j = 0; j < m; ++j) f(Gezeigt(k, z, i, j));
    if (z.vorher) return;
    for (const std::int32_t e : k.zeilen_reduktion) f(e);
    for (const std::int32_t e : k.spalten_reduktion) f(e);
    if (!z.strafen) return;
    for (const BAB_NULL& n : k.nullen) f(n.strafe);
  };
  alle([&](std::int64_t e) {
    if (e < MAXSTRECKE && e % 1000 != 0) l.form.ganz = false;
  });
  const auto spalte = [&] {
    std::size_t w = 4;  // "Red."
    alle([&](std::int64_t e) { w = std::max(w, l.form(e).size()); });
    return static_cast<int>(w) + 1;
  };
  const int breite = grafik::WINDOWPAR.X2 - grafik::WINDOWPAR.X1;
  l.w = spalte();
  if (kX0 + (kEtikett + 1 + (m + 1) * l.w) * kZeichen > breite) {
    l.form.ganz = true;
    l.form.gerundet = true;
    l.w = spalte();
  }
  return l;
}

bool Gezeichnet(const BAB_KNOTEN& k) {
  const int m = k.Groesse();
  return m > 0 && m <= kMatrixStaedte && !k.matrix.empty();
}

}  // namespace

ZELLENRAHMEN KNOTEN_ZELLE(const BAB_KNOTEN& k, const KNOTEN_ZEIGEN& z, int zeile, int spalte) {
  const LAGE l = Lage(k, z);
  const int x = l.X(spalte);
  const int y = l.Y(zeile);
  return {x - 3, y - 3, x + (l.w - 1) * kZeichen + 2, y + kZeile - 4};
}

bool KNOTEN_ZELLE_BEI(const BAB_KNOTEN& k, const KNOTEN_ZEIGEN& z, int x, int y, int& zeile, int& spalte) {
  if (!Gezeichnet(k)) return false;
  for (int i = 0; i < k.Groesse(); ++i)
    for (int j = 0; j < k.Groesse(); ++j) {
      // Each cell with half of the gap around it: a click between two
      // entries goes to the nearer one.
      const ZELLENRAHMEN r = KNOTEN_ZELLE(k, z, i, j);
      if (x < r.x1 - 2 || x > r.x2 + 3 || y < r.y1 - 2 || y > r.y2 + 3) continue;
      zeile = i;
      spalte = j;
      return true;
    }
  return false;
}

void ZEICHNE_KNOTEN(const BAB_KNOTEN& k, const KNOTEN_ZEIGEN& z) {
  maus::VERSTECKE_MAUS();
  if (z.leiste) MELDUNG(KNOTEN_TEXT(k), grafik::kHinweis);
  grafik::WINDOWON();
  platform::ClearViewPort();
  int y = 8;
  std::string kopf;
  switch (k.zweig) {
    case BAB_ZWEIG::WURZEL: kopf = T("Knoten 1: die ganze Tabelle"_cp); break;
    case BAB_ZWEIG::EIN: kopf = T("aus Knoten "_cp) + Zahl(k.eltern) + T(": Kante "_cp) + Kante(k.kante) + T(" aufgenommen"_cp); break;
    case BAB_ZWEIG::AUS: kopf = T("aus Knoten "_cp) + Zahl(k.eltern) + T(": Kante "_cp) + Kante(k.kante) + T(" ausgeschlossen"_cp); break;
  }
  if (k.nummer != 0 && k.zweig != BAB_ZWEIG::WURZEL) kopf = T("Knoten "_cp) + Zahl(k.nummer) + ", " + kopf;
  Text(kX0, y, kopf, grafik::kWeiss);
  const int m = k.Groesse();
  if (!Gezeichnet(k)) {
    grafik::WINDOWOFF();
    return;
  }

  const LAGE l = Lage(k, z);
  const FORM& form = l.form;
  const int w = l.w;
  y = kSpaltenY;
  for (int j = 0; j < m; ++j) Rechts(l.X(j), y, w - 1, Zahl(k.spalten[j]), grafik::kHellcyan);
  if (!z.vorher) Rechts(l.X(m), y, w - 1, T("Red."_cp), grafik::kGelb);
  for (int i = 0; i < m; ++i) {
    y = l.Y(i);
    Rechts(kX0, y, kEtikett, Zahl(k.zeilen[i]), grafik::kHellcyan);
    for (int j = 0; j < m; ++j) {
      const std::int64_t e = Gezeigt(k, z, i, j);
      if (e >= MAXSTRECKE) {
        Rechts(l.X(j), y, w - 1, kVerboten, grafik::kDunkelgrau);
        continue;
      }
      Rechts(l.X(j), y, w - 1, form(e), e == 0 ? grafik::kWeiss : grafik::kHellgrau);
      if (z.wahl && i == k.zeile && j == k.spalte) {
        const ZELLENRAHMEN r = KNOTEN_ZELLE(k, z, i, j);
        platform::SetColor(grafik::kHellrot);
        platform::Rectangle(r.x1, r.y1, r.x2, r.y2);
      }
    }
    if (!z.vorher) Rechts(l.X(m), y, w - 1, form(k.zeilen_reduktion[i]), grafik::kGelb);
  }
  y = l.Y(m);
  if (z.strafen) {
    for (const BAB_NULL& n : k.nullen) {
      Rechts(l.X(n.spalte), y - (m - n.zeile) * kZeile + kZeichen + 1, w - 1, form(n.strafe), grafik::kHellgruen);
    }
  }
  if (z.vorher) {
    // The table the node reduces: its reductions and bound are the question.
    Text(kX0, y, T("-: verboten"_cp), grafik::kDunkelgrau);
  } else {
    Text(kX0, y, T("Red."_cp), grafik::kGelb);
    for (int j = 0; j < m; ++j) Rechts(l.X(j), y, w - 1, form(k.spalten_reduktion[j]), grafik::kGelb);
    y += kZeile + kZeichen;
    std::int64_t zeilen = 0;
    std::int64_t spalten = 0;
    for (const std::int32_t r : k.zeilen_reduktion) zeilen += r;
    for (const std::int32_t r : k.spalten_reduktion) spalten += r;
    Text(kX0, y, T("Reduktion: Zeilen "_cp) + form(zeilen) + T(" + Spalten "_cp) + form(spalten) + " = " + form(k.reduktion),
         grafik::kWeiss);
    y += 2 * kZeichen;
    Text(kX0, y, T("Schranke "_cp) + form(k.kosten_vorher) + " + " + form(k.reduktion) + " = " + form(k.schranke),
         grafik::kWeiss);
    y += 2 * kZeichen;
    if (z.strafen && z.wahl) {
      Text(kX0, y, T("grün: Strafe der Null (Zeile + Spalte), rot: gewählte Null, -: verboten"_cp), grafik::kDunkelgrau);
    } else {
      Text(kX0, y, T("-: verboten"_cp), grafik::kDunkelgrau);
    }
  }
  if (form.gerundet) {
    y += 2 * kZeichen;
    Text(kX0, y, T("Auf ganze Einheiten gerundet: die vollen Zahlen passen nicht."_cp), grafik::kDunkelgrau);
  }
  grafik::WINDOWOFF();
}

}  // namespace tsp
