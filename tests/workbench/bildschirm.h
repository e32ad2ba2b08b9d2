// Shared set-up of the workbench screen tests: a started workbench behind a
// script, reading texts back from the canvas, and the click positions of the
// screen areas on the 800 x 600 canvas.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/skript/script.h"
#include "solver/verfahren.h"
#include "toolkit/grafik.h"
#include "toolkit/maus.h"
#include "workbench/bildschirm/bild.h"
#include "workbench/kern/seriennamen.h"
#include "workbench/bildschirm/tsp.h"

namespace wb_test {

using platform::operator""_cp;

// The text drawn in colour `farbe` from (x, y) on, one 8 x 8 cell after the
// other, read back by comparing each cell with the font; blank cells are
// spaces, trailing spaces are dropped.
inline std::string Lies(int x, int y, int farbe, int zeichen) {
  std::string s;
  for (int k = 0; k < zeichen; ++k) {
    std::uint8_t zelle[8] = {};
    bool leer = true;
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c)
        if (platform::CanvasAt(x + 8 * k + c, y + r) == farbe) {
          zelle[r] |= static_cast<std::uint8_t>(0x80 >> c);
          leer = false;
        }
    char gefunden = '?';
    if (leer) {
      gefunden = ' ';
    } else {
      for (int b = 33; b < 256 + 33; ++b) {
        const auto ch = static_cast<std::uint8_t>(b & 255);
        const auto& g = platform::Glyph(ch);
        bool gleich = true;
        for (int r = 0; r < 8 && gleich; ++r) gleich = g[r] == zelle[r];
        if (gleich) {
          gefunden = static_cast<char>(ch);
          break;
        }
      }
    }
    s += gefunden;
  }
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The message bar's text (white) and background colour.
inline std::string Leiste(int farbe = 15) { return Lies(5, 589, farbe, 98); }
inline int LeistenFarbe() { return platform::CanvasAt(797, 597); }
inline std::string Titel() { return Lies(5, 4, 15, 97); }

// Centres of the main menu entries (11 with a registry, 10 without).
inline std::string Eintrag(int k, int anzahl = 11) {
  const int hoehe = 570 / anzahl;
  return "click 760 " + std::to_string(15 + hoehe * (k - 1) + hoehe / 2) + "\n";
}
// Centre of entry e of a message bar menu of n entries.
inline std::string Leistenmenue(int n, int e, const char* taste = "left") {
  const int breite = 798 / n;
  return "click " + std::to_string(1 + breite * (e - 1) + breite / 2) + " 592 " + taste + "\n";
}
inline std::string Klick(int x, int y, const char* taste = "left") {
  return "click " + std::to_string(x) + " " + std::to_string(y) + " " + taste + "\n";
}
// Window pixel of a map point, where its dot is drawn.
inline int PixelX(std::int32_t x) { return grafik::XV(x) + 1; }
inline int PixelY(std::int32_t y) { return grafik::YV(y) + 15; }

// A file name in the temporary directory that no other test process uses.
inline std::string EigeneDatei(const std::string& name) {
  return ::testing::TempDir() + "wb_" + std::to_string(::getpid()) + "_" + name;
}

inline bool KarteLeer() {
  for (int y = 15; y <= 584; ++y)
    for (int x = 1; x <= 719; ++x)
      if (platform::CanvasAt(x, y) != 0) return false;
  return true;
}

inline int ZaehleFarbe(int farbe, int x1 = 1, int y1 = 15, int x2 = 719, int y2 = 584) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (platform::CanvasAt(x, y) == farbe) ++n;
  return n;
}

// The whole canvas, to compare a screen with the one before.
inline std::vector<std::uint8_t> Bild() {
  const std::uint8_t* p = platform::CanvasPixels();
  return {p, p + static_cast<std::size_t>(platform::CanvasWidth()) * static_cast<std::size_t>(platform::CanvasHeight())};
}

// The F1 box over the map (blue, the one blue of the map area): its edges,
// and the lines of text inside it as they are read back (the first in
// yellow, the others in white, 10 pixels apart). Empty without a box.
struct HILFSKASTEN {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  std::vector<std::string> zeilen;
};
inline HILFSKASTEN Hilfskasten(int zeilen) {
  HILFSKASTEN k{10000, 10000, -1, -1, {}};
  for (int y = 15; y <= 584; ++y)
    for (int x = 1; x <= 719; ++x)
      if (platform::CanvasAt(x, y) == 1) {
        k.x1 = std::min(k.x1, x);
        k.y1 = std::min(k.y1, y);
        k.x2 = std::max(k.x2, x);
        k.y2 = std::max(k.y2, y);
      }
  if (k.x2 < 0) return {};
  for (int i = 0; i < zeilen; ++i) k.zeilen.push_back(Lies(k.x1 + 12, k.y1 + 12 + 10 * i, i == 0 ? 14 : 15, 90));
  return k;
}

class Werkbank : public ::testing::Test {
 protected:
  void SetUp() override { Starte(true); }
  void TearDown() override { tsp::LNAME.clear(); }

  // A freshly started workbench, with or without the method registry.
  static void Starte(bool registry, bool maus = true) {
    tsp::NEUSTART();
    tsp::VERFAHREN = 0;
    tsp::VERFANZAHL = 0;
    tsp::STARTPUNKTWAHL = true;
    tsp::LNAME.clear();
    tsp::VNAME = '/';
    tsp::TSP_WEGTYPEN.reset();
    if (registry) tsp_alg::REGISTRIEREN();
    platform::ScriptOptions o;
    o.mouse_present = maus;
    o.end_after_idle_polls = 200;
    platform::UseScriptedBackend("", o);
    while (platform::PointerCounter() > 0) platform::HideMouse();
    while (platform::PointerCounter() < 0) platform::ShowMouse();
    grafik::SETNUMDOTNORM();
    ASSERT_TRUE(tsp::TSPINIT(tsp::BILD_TITEL, "Berechnen"_cp) || !maus);
    platform::Randomize(4711);
  }

  // Installs the next input; the canvas and the state stay.
  static void Skript(const std::string& text) {
    platform::ScriptOptions o;
    o.end_after_idle_polls = 200;
    o.observe_limit = 200;
    platform::UseScriptedBackend(text, o);
  }

  // Adds cities at map points without drawing (set-up of a scenario).
  static void Staedte(std::initializer_list<tsp::STADT> staedte) {
    for (const tsp::STADT& s : staedte) tsp::NEUE_STADT_MODELL(s.X, s.Y);
  }
  static void KartenTabelle() {
    tsp::ENTFTABTYP = tsp::KART;
    for (int i = 1; i <= tsp::STADTANZAHL; ++i)
      tsp::BESTIMME_ENTFERNUNG(static_cast<tsp::STADTNR>(i), tsp::KART);
    tsp::ENTFTABOK = true;
  }

  // Runs the main menu loop on the script; true/false as it returned, or
  // "ended" (-1) when the script ran out while it was still waiting.
  static int Menue(const std::string& text, const tsp::WEGTYPMENGE& typen = tsp::WEGTYPMENGE()) {
    Skript(text);
    try {
      return tsp::TSPMENUE(typen) ? 1 : 0;
    } catch (const platform::ScriptEnded&) {
      return -1;
    }
  }
};

// Entries of the main menu with a registry.
inline constexpr int kNeu = 1, kErgaenzen = 2, kLoeschen = 3, kEntfernungen = 4, kWeg = 5,
                     kVerfahren = 6, kBerechnen = 7, kSerie = 8, kSpeichern = 9, kLaden = 10,
                     kEnde = 11;

inline std::string EndeJa() { return Eintrag(kEnde) + Leistenmenue(3, 2); }

}  // namespace wb_test
