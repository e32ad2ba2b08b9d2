// The charts of `tsp-batch compare`: the gaps per method (a bar chart of the
// mean, or a box plot when there are enough files for a spread to mean
// something) and the mean seconds against the number of cities on
// logarithmic axes.
//
// A chart is first laid out as a list of filled rectangles, lines and texts
// in pixels (ZEICHNUNG, pure, what the tests look at); then it is drawn on
// the canvas in the 8x8 screen font and written as PNG, or written as SVG
// text with the same coordinates. The canvas is 800 x 600; a taller chart
// is drawn in bands of 600 rows one after the other.
//
// Usage:
//   const ZEICHNUNG z = LUECKEN_DIAGRAMM(summen, DATEIEN(laeufe));
//   std::string fehler;
//   if (!ZEICHNUNG_SCHREIBEN("gaps.svg", z, fehler)) ...
#pragma once

#include <string>
#include <vector>

#include "app/batch/vergleich_ausgabe.h"

namespace tsp_batch {

struct ZEICHNUNG_TEIL {
  enum ART { FLAECHE, LINIE, TEXT } art = FLAECHE;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // corners or end points, both included; a text's top left is x1, y1
  int farbe = 0;                       // palette colour
  std::string text;                    // code page 437
};

enum class DIAGRAMM_ART { BALKEN, KASTEN, ZEIT };

struct ZEICHNUNG {
  DIAGRAMM_ART art = DIAGRAMM_ART::BALKEN;
  int breite = 800, hoehe = 600;
  std::vector<ZEICHNUNG_TEIL> teile;  // in drawing order
};

// From this many files on the gap chart is a box plot.
inline constexpr int kKastenAbDateien = 5;

// The gap chart of the summaries: one row per method, its number and title
// (wrapped, never cut) on the left; a bar of the mean gap with fewer than
// kKastenAbDateien files, otherwise a box plot of the gaps (quartiles by
// linear interpolation, statistik.h) with whiskers to the smallest and the
// largest gap, and the median written beside it.
ZEICHNUNG LUECKEN_DIAGRAMM(const std::vector<VERGLEICH_SUMME>& summen, int dateien);

// The mean seconds of each method against the number of cities, both axes
// logarithmic, from the summaries per size; a legend below.
ZEICHNUNG ZEIT_DIAGRAMM(const std::vector<VERGLEICH_SUMME>& je_groesse);

// A title broken into lines of at most BREITE characters: after a blank or a
// hyphen, or before "(" where one lies in reach, hard otherwise.
std::vector<std::string> UMBRECHEN(const std::string& text, std::size_t breite);

// The chart as an SVG document (UTF-8, monospace text) with the same
// coordinates; ohne_kopf leaves out the XML declaration, for an SVG inside
// HTML.
std::string ALS_SVG(const ZEICHNUNG& z, bool ohne_kopf = false);
// Writes the chart through platform::WriteFile: SVG when PFAD ends in
// ".svg" (any case), PNG of the canvas otherwise. False with the reason
// (files.h, without the file name).
bool ZEICHNUNG_SCHREIBEN(const std::string& pfad, const ZEICHNUNG& z, std::string& fehler);

}  // namespace tsp_batch
