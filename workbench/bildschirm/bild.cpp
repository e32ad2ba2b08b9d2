/*
 * Turns the workbench screen into image files, both offscreen and from the running window. The
 * offscreen path redraws the whole screen into the platform canvas through ZEICHNE_BILD and then
 * reads that canvas back, either enlarged for PNG or cut into rectangles for SVG. The picture key
 * skips the redraw and saves the canvas as it stands, then reports in the message bar. The canvas
 * and the workbench's instance are shared global state, so the instance must be set before a
 * render call.
 */
#include "workbench/bildschirm/bild.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/png.h"
#include "platform/skript/script.h"
#include "toolkit/grafik.h"
#include "workbench/bildschirm/anzeige.h"
#include "workbench/bildschirm/start.h"
#include "workbench/kern/texte.h"

namespace tsp {

using platform::operator""_cp;

// On an unknown word wahl keeps its old value, so the caller has to test the result before using
// it.
bool TOUR_WAHL_AUS_TEXT(std::string_view text, TOUR_WAHL& wahl) {
  if (text == "current") wahl = TOUR_WAHL::AKTUELLER_WEG;
  else if (text == "previous") wahl = TOUR_WAHL::VORHERIGER_WEG;
  else if (text == "both") wahl = TOUR_WAHL::BEIDE_WEGE;
  else return false;
  return true;
}

// Replaces the active platform backend, and the backend has to be in place before the first
// graphics call. The pointer is hidden before drawing and again at the end, so the counter is
// never above 0 when the canvas is read.
bool ZEICHNE_BILD(TOUR_WAHL WAHL, std::string_view TITEL, std::string_view AUFRUF) {
  // The same start-up as the window's, without resetting the instance.
  platform::UseScriptedBackend("");
  platform::SetWindowTitle(TITEL);
  platform::InitGraph(platform::VGA256, platform::kMode800x600);
  if (platform::GraphResult() != platform::grOk) return false;
  while (platform::PointerCounter() > 0) platform::HideMouse();
  grafik::SETARROWSTYLE(8, 20.0, 0.5);
  BILDSCHIRMMASSE(TITEL, AUFRUF);
  BILDSCHIRM();
  FLAECHEN_SETZEN();

  // As "Laden" leaves the screen, and as "Weg"'s overlay draws the tours.
  switch (WAHL) {
    case TOUR_WAHL::AKTUELLER_WEG:
      LAENGE_AUS(AKTUELL);
      WEGKARTE(AKTUELL, true, 6, 14);
      break;
    case TOUR_WAHL::VORHERIGER_WEG:
      LAENGE_AUS(VORHER);
      WEGKARTE(VORHER, true, 8, 14);
      break;
    case TOUR_WAHL::BEIDE_WEGE:
      LAENGE_AUS(AKTUELL);
      // The previous tour goes first, so that the current one covers it where both share an edge.
      ZEICHNE_WEG(VORHER, true, 8);
      ZEICHNE_WEG(AKTUELL, false, 6);
      ZEICHNE_KARTE(false, 14);
      break;
  }
  while (platform::PointerCounter() > 0) platform::HideMouse();
  return true;
}

// Reads whatever the canvas holds now, so drawing must come first. With width 800 and FAKTOR 2, an
// output row has 1600 entries; the pixel at x = 3, y = 1 lands in columns 6 and 7 of rows 2 and 3,
// and row 2 starts at index 3200.
std::vector<std::uint8_t> VERGROESSERT(int FAKTOR) {
  const int w = platform::CanvasWidth();
  const int h = platform::CanvasHeight();
  const std::size_t zeile = static_cast<std::size_t>(w) * FAKTOR;
  std::vector<std::uint8_t> out(zeile * h * FAKTOR);
  const std::uint8_t* src = platform::CanvasPixels();
  for (int y = 0; y < h; ++y) {
    std::uint8_t* z = &out[static_cast<std::size_t>(y) * FAKTOR * zeile];
    for (int x = 0; x < w; ++x)
      for (int k = 0; k < FAKTOR; ++k) z[static_cast<std::size_t>(x) * FAKTOR + k] = src[y * w + x];
    // Only the first of the FAKTOR equal rows is built pixel by pixel; the others are copies of
    // it. At FAKTOR 1 there is nothing to copy.
    for (int k = 1; k < FAKTOR; ++k) std::copy(z, z + zeile, z + k * zeile);
  }
  return out;
}

void BILD_INSTANZ(const TSPDATEI& D) { DATEI_SETZEN(D); }

bool RENDER_PNG(const std::string& DATEI, TOUR_WAHL WAHL, int FAKTOR, std::string& FEHLER) {
  // Tested before anything is drawn, so a bad factor leaves backend and canvas alone and never
  // sizes a buffer.
  if (FAKTOR < 1 || FAKTOR > BILD_MAX_FAKTOR) {
    FEHLER = platform::Cp437ToUtf8(TEXT("Vergrößerung "_cp)) + std::to_string(FAKTOR) +
             platform::Cp437ToUtf8(TEXT(" nicht zwischen 1 und "_cp)) + std::to_string(BILD_MAX_FAKTOR);
    return false;
  }
  if (!ZEICHNE_BILD(WAHL)) {
    FEHLER = platform::Cp437ToUtf8(TEXT("Grafik nicht verfügbar"_cp));
    return false;
  }
  const std::vector<std::uint8_t> pixel = VERGROESSERT(FAKTOR);
  std::string grund;
  if (!platform::WritePalettePng(DATEI, pixel.data(), platform::CanvasWidth() * FAKTOR,
                                 platform::CanvasHeight() * FAKTOR, &grund)) {
    FEHLER = std::string(TEXT("Fehler beim Speichern! "_cp)) + DATEI + ": " + GRUND_TEXT(grund);
    return false;
  }
  return true;
}

bool RENDER_SVG(const std::string& DATEI, TOUR_WAHL WAHL, std::string& FEHLER) {
  if (!ZEICHNE_BILD(WAHL)) {
    FEHLER = platform::Cp437ToUtf8(TEXT("Grafik nicht verfügbar"_cp));
    return false;
  }
  const int w = platform::CanvasWidth();
  const int h = platform::CanvasHeight();
  std::string s;
  s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
       std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
       "\" shape-rendering=\"crispEdges\">\n";
  // Stands for all pixels of index 0, which is why the colour loop starts at 1.
  s += "<rect width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" fill=\"#000000\"/>\n";
  // One group per colour; a run of equal pixels in a row becomes a
  // rectangle, and the same run in the rows below makes it taller (the menu
  // column and the bars are a handful of rectangles).
  struct Lauf {
    int x, y, breite, hoehe;
  };
  for (int farbe = 1; farbe < 256; ++farbe) {
    std::vector<Lauf> fertig;
    std::vector<Lauf> offen;  // ending in the row above, by x
    for (int y = 0; y < h; ++y) {
      std::vector<Lauf> zeile;
      int x = 0;
      while (x < w) {
        if (platform::CanvasAt(x, y) != farbe) {
          ++x;
          continue;
        }
        const int anfang = x;
        while (x < w && platform::CanvasAt(x, y) == farbe) ++x;
        zeile.push_back({anfang, y, x - anfang, 1});
      }
      // Both lists are sorted by x: extend the runs that continue.
      std::size_t k = 0;
      // Example: a run at x = 10, 5 wide, in rows 3 to 5 grows from height 1 to 3 while y stays 3.
      // If row 6 has no run with the same x and width, it moves to fertig as one rectangle. A run
      // with equal x but another width starts afresh.
      for (Lauf& l : zeile) {
        while (k < offen.size() && offen[k].x < l.x) fertig.push_back(offen[k++]);
        if (k < offen.size() && offen[k].x == l.x && offen[k].breite == l.breite) {
          l.y = offen[k].y;
          l.hoehe = offen[k].hoehe + 1;
          ++k;
        }
      }
      while (k < offen.size()) fertig.push_back(offen[k++]);
      offen = std::move(zeile);
    }
    // Runs that reach the bottom row have no row below to close them.
    fertig.insert(fertig.end(), offen.begin(), offen.end());
    if (fertig.empty()) continue;
    // Indices above 15 reuse the 16 base colours: 17 & 15 = 1, so 17 is filled like 1 but keeps
    // its own group.
    const platform::Rgb c = platform::kPalette[farbe & 15];
    // Seven characters of "#rrggbb" and the closing zero.
    char fill[8];
    std::snprintf(fill, sizeof fill, "#%02x%02x%02x", c.r, c.g, c.b);
    s += "<g fill=\"" + std::string(fill) + "\">\n";
    for (const Lauf& l : fertig)
      s += "<rect x=\"" + std::to_string(l.x) + "\" y=\"" + std::to_string(l.y) + "\" width=\"" +
           std::to_string(l.breite) + "\" height=\"" + std::to_string(l.hoehe) + "\"/>\n";
    s += "</g>\n";
  }
  s += "</svg>\n";
  std::string grund;
  if (!platform::WriteFile(DATEI, s, &grund)) {
    FEHLER = std::string(TEXT("Fehler beim Speichern! "_cp)) + DATEI + ": " + GRUND_TEXT(grund);
    return false;
  }
  return true;
}

std::string BILDNAME(const std::string& VERZEICHNIS, int JAHR, int MONAT, int TAG, int STUNDE,
                     int MINUTE, int SEKUNDE) {
  char stamm[64];
  std::snprintf(stamm, sizeof stamm, "tsp-%04d-%02d-%02d-%02d%02d%02d", JAHR, MONAT, TAG, STUNDE,
                MINUTE, SEKUNDE);
  const std::filesystem::path dir = std::filesystem::path(VERZEICHNIS.empty() ? "." : VERZEICHNIS);
  std::string name = std::string(stamm) + ".png";
  // With an error code, exists returns false instead of throwing; a folder that cannot be examined
  // therefore ends the search with the current name.
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(dir / name, ec); ++n)
    name = std::string(stamm) + "-" + std::to_string(n) + ".png";
  return name;
}

BILD_MELDUNG_T BILD_SICHERN() {
  const std::time_t jetzt = std::time(nullptr);
  std::tm t{};
  localtime_r(&jetzt, &t);
  // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
  const std::string name =
      BILDNAME(BILD_VERZEICHNIS, t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  // An empty folder must not get the slash, or the path would point to the root directory.
  const std::string pfad = BILD_VERZEICHNIS.empty() ? name : BILD_VERZEICHNIS + "/" + name;
  BILD_MELDUNG_T m;
  m.ok = platform::SaveCanvasPng(pfad);
  // Where the program's folder is out of the user's reach (a browser), the
  // picture is handed over as well.
  if (m.ok) platform::OfferFile(pfad, name);
  // The name is plain ASCII, the same in code page 437.
  m.text = m.ok ? std::string(TEXT("Bild gespeichert: "_cp)) + name : std::string(TEXT("Fehler beim Speichern des Bildes!"_cp));
  return m;
}

// Saving comes first, so the message is not part of the picture.
void BILD_SPEICHERN() { BILD_MELDEN(BILD_SICHERN()); }

void BILD_MELDEN(const BILD_MELDUNG_T& M) {
  // Whatever wait this runs in goes on drawing as before: keep its state.
  const platform::ViewPort vp = platform::GetViewPort();
  const int farbe = platform::GetColor();
  const platform::FillSettings fuellung = platform::GetFillSettings();
  const int groesse = platform::GetTextSize();
  const int x = platform::GetX();
  const int y = platform::GetY();
  const int zeiger = platform::PointerCounter();

  grafik::WINDOWOFF();
  if (M.ok) MELDUNG(M.text, 1, 15);
  else MELDUNG(M.text, 4, 15);

  platform::SetViewPort(vp.x1, vp.y1, vp.x2, vp.y2, true);
  platform::SetColor(farbe);
  platform::SetFillStyle(fuellung.pattern, fuellung.color);
  platform::SetTextStyle(0, 0, groesse);
  // The position is set after the viewport, because coordinates are relative to it.
  platform::MoveTo(x, y);
  while (platform::PointerCounter() > zeiger) platform::HideMouse();
  while (platform::PointerCounter() < zeiger) platform::ShowMouse();
}

}  // namespace tsp
