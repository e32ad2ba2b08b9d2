/*
 * Shows one recorded branch-and-bound node as a worked page: its matrix, the row and column
 * reductions, the penalties of the zeros and the sum that gives the bound. ZEICHNE_KNOTEN puts the
 * one-line account from KNOTEN_TEXT in the message bar, then picks a number form, derives the
 * column width from it and places the grid by that width. The node is only read.
 * SCHRITT_BESTLAENGE stands apart and picks the best length out of a recorded step.
 */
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

void ZEICHNE_KNOTEN(const BAB_KNOTEN& k) {
  // No path below shows the pointer again; that is left to the caller.
  maus::VERSTECKE_MAUS();
  MELDUNG(KNOTEN_TEXT(k), grafik::kHinweis);
  grafik::WINDOWON();
  platform::ClearViewPort();
  const int breite = grafik::WINDOWPAR.X2 - grafik::WINDOWPAR.X1;
  const int x0 = 8;
  int y = 8;
  std::string kopf;
  switch (k.zweig) {
    case BAB_ZWEIG::WURZEL: kopf = T("Knoten 1: die ganze Tabelle"_cp); break;
    case BAB_ZWEIG::EIN: kopf = T("aus Knoten "_cp) + Zahl(k.eltern) + T(": Kante "_cp) + Kante(k.kante) + T(" aufgenommen"_cp); break;
    case BAB_ZWEIG::AUS: kopf = T("aus Knoten "_cp) + Zahl(k.eltern) + T(": Kante "_cp) + Kante(k.kante) + T(" ausgeschlossen"_cp); break;
  }
  if (k.nummer != 0 && k.zweig != BAB_ZWEIG::WURZEL) kopf = T("Knoten "_cp) + Zahl(k.nummer) + ", " + kopf;
  Text(x0, y, kopf, grafik::kWeiss);
  y += 2 * kZeichen;
  const int m = k.Groesse();
  if (m == 0 || m > kMatrixStaedte || k.matrix.empty()) {
    grafik::WINDOWOFF();
    return;
  }

  FORM form;
  // One walk over the grid's values serves both the whole-number test and the column width, so the
  // two cannot disagree on what is printed.
  const auto alle = [&](auto f) {
    for (const std::int32_t e : k.matrix) f(e);
    for (const std::int32_t e : k.zeilen_reduktion) f(e);
    for (const std::int32_t e : k.spalten_reduktion) f(e);
    for (const BAB_NULL& z : k.nullen) f(z.strafe);
  };
  alle([&](std::int64_t e) {
    // Forbidden entries print as a dash and must not force the long form.
    if (e < MAXSTRECKE && e % 1000 != 0) form.ganz = false;
  });
  const auto spalte = [&] {
    std::size_t w = 4;  // "Red."
    alle([&](std::int64_t e) { w = std::max(w, form(e).size()); });
    return static_cast<int>(w) + 1;
  };
  const int etikett = 3;
  int w = spalte();
  if (x0 + (etikett + 1 + (m + 1) * w) * kZeichen > breite) {
    form.ganz = true;
    form.gerundet = true;
    // Measured again because the rounded numbers are shorter and allow narrower columns.
    w = spalte();
  }
  // Column m holds the row reductions. With w 6, X(0) is 40 and X(1) is 88.
  const auto X = [&](int j) { return x0 + (etikett + 1 + j * w) * kZeichen; };
  for (int j = 0; j < m; ++j) Rechts(X(j), y, w - 1, Zahl(k.spalten[j]), grafik::kHellcyan);
  Rechts(X(m), y, w - 1, T("Red."_cp), grafik::kGelb);
  y += kZeile;
  for (int i = 0; i < m; ++i) {
    Rechts(x0, y, etikett, Zahl(k.zeilen[i]), grafik::kHellcyan);
    for (int j = 0; j < m; ++j) {
      const std::int32_t e = k.Eintrag(i, j);
      if (e >= MAXSTRECKE) {
        Rechts(X(j), y, w - 1, kVerboten, grafik::kDunkelgrau);
        continue;
      }
      Rechts(X(j), y, w - 1, form(e), e == 0 ? grafik::kWeiss : grafik::kHellgrau);
      if (i == k.zeile && j == k.spalte) {
        // The frame runs from y - 3 to y + 16, so it takes in the penalty below the entry and ends
        // just before the next row's frame would begin.
        platform::SetColor(grafik::kHellrot);
        platform::Rectangle(X(j) - 3, y - 3, X(j) + (w - 1) * kZeichen + 2, y + kZeile - 4);
      }
    }
    Rechts(X(m), y, w - 1, form(k.zeilen_reduktion[i]), grafik::kGelb);
    y += kZeile;
  }
  for (const BAB_NULL& z : k.nullen) {
    // y already stands below the last row, so this counts back: with m 4, a zero in row 1 lies 60
    // pixels higher, and 9 more put the penalty just under its 8-pixel entry.
    Rechts(X(z.spalte), y - (m - z.zeile) * kZeile + kZeichen + 1, w - 1, form(z.strafe), grafik::kHellgruen);
  }
  Text(x0, y, T("Red."_cp), grafik::kGelb);
  for (int j = 0; j < m; ++j) Rechts(X(j), y, w - 1, form(k.spalten_reduktion[j]), grafik::kGelb);
  y += kZeile + kZeichen;
  std::int64_t zeilen = 0;
  std::int64_t spalten = 0;
  for (const std::int32_t r : k.zeilen_reduktion) zeilen += r;
  for (const std::int32_t r : k.spalten_reduktion) spalten += r;
  // Each term is rounded by itself when gerundet is set, so reductions of 1400 and 1400 read 1 + 1
  // = 3.
  Text(x0, y, T("Reduktion: Zeilen "_cp) + form(zeilen) + T(" + Spalten "_cp) + form(spalten) + " = " + form(k.reduktion),
       grafik::kWeiss);
  y += 2 * kZeichen;
  Text(x0, y, T("Schranke "_cp) + form(k.kosten_vorher) + " + " + form(k.reduktion) + " = " + form(k.schranke),
       grafik::kWeiss);
  y += 2 * kZeichen;
  Text(x0, y, T("grün: Strafe der Null (Zeile + Spalte), rot: gewählte Null, -: verboten"_cp),
       grafik::kDunkelgrau);
  if (form.gerundet) {
    y += 2 * kZeichen;
    Text(x0, y, T("Auf ganze Einheiten gerundet: die vollen Zahlen passen nicht."_cp), grafik::kDunkelgrau);
  }
  grafik::WINDOWOFF();
}

}  // namespace tsp
