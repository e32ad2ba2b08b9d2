// toolkit-demo: shows the drawing platform and the toolkit at work in a
// window: a menu column, a grid of cells, a map with numbered dots and
// arrows, a paged text box, a directory listing and an input field.
//
//   toolkit-demo                      opens the window
//   toolkit-demo --script FILE [DIR]  runs headless from an input script,
//                                     snapshots relative to DIR
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/skript/script.h"
#ifdef TSP_DEMO_WITH_SDL
#include "platform/sdl_backend.h"
#endif
#include "toolkit/grafik.h"
#include "toolkit/maus.h"

using namespace platform;
using namespace grafik;

namespace {

using platform::operator""_cp;

// Bounds both coordinate arrays; Schritt checks it before adding a point, and the 12 of
// Zufallspunkte stay below it.
constexpr int kMaxPunkte = 40;
int g_anzahl = 0;
// Map coordinates, not pixels: XV and YV turn them into screen positions for drawing, MX and MY
// turn a click back. Only the first g_anzahl entries count, so setting that to 0 is enough to
// delete the points.
std::int32_t g_x[kMaxPunkte];
std::int32_t g_y[kMaxPunkte];
// The click areas are filled by the calls that draw them, g_karte and g_menu in Bildschirm, the
// other two in Raster, so each must be drawn before CHKMENU is asked about it.
MENU_DESC g_menu{};
MENU_DESC g_karte{};
MENU_DESC g_raster{};
MENU_DESC g_schliessen{};

void Meldung(std::string_view text, std::uint16_t back) {
  TEXTBAR(0, 585, 719, 599, text, 1, 1, back, 15);
}

void ZeichneKarte() {
  WINDOWON();
  ClearViewPort();
  SetColor(6);
  for (int i = 1; i < g_anzahl; ++i)
    ARROW(XV(g_x[i - 1]), YV(g_y[i - 1]), XV(g_x[i]), YV(g_y[i]));
  // Closes the round trip only from three points on; with two, this arrow would run back over the
  // one already drawn.
  if (g_anzahl > 2) ARROW(XV(g_x[g_anzahl - 1]), YV(g_y[g_anzahl - 1]), XV(g_x[0]), YV(g_y[0]));
  SetColor(14);
  // The dots come after the arrows so that their numbers stay on top.
  for (int i = 0; i < g_anzahl; ++i) NUMDOT(XV(g_x[i]), YV(g_y[i]), i + 1);
  WINDOWOFF();
}

// Rebuilds the whole screen, the points included, from the stored state. Raster, Textbox and
// Verzeichnis draw over the map and call this at their end to remove what they drew.
void Bildschirm() {
  ClearDevice();
  TEXTBAR(0, 0, 799, 14, "Werkzeugkasten: Menüs, Karte, Pfeile, Textbox, Eingabe"_cp, 1, 1, 1, 15);
  SetColor(7);
  Rectangle(0, 15, 719, 584);
  RECT(1, 16, 718, 583, g_karte);
  // The order of the entries is the numbering of the cases in Schritt: a new entry before "Ende"
  // also moves the case that ends the program.
  VMENU(720, 15, 799, 584, -8,
        "Zufalls-~punkte|Punkte~löschen|Raster|Textbox|Verzeich-~nis|Eingabe|Farben|Ende"_cp, 1, 1, 7, 0,
        8, g_menu);
  Meldung("Klick in die Karte setzt einen Punkt."_cp, 1);
  ZeichneKarte();
}

void Zufallspunkte() {
  g_anzahl = 0;
  while (g_anzahl < 12) {
    g_x[g_anzahl] = Random(1241);
    g_y[g_anzahl] = Random(1000);
    ++g_anzahl;
  }
  ZeichneKarte();
  Meldung("12 Zufallspunkte, verbunden durch Pfeile."_cp, 1);
}

// Runs its own mouse loop until the user leaves the grid, so the main menu does not react
// meanwhile.
void Raster() {
  RMENU(40, 60, 679, 379, -5, -8, 1, 7, 8, g_raster);
  for (int nr = 1; nr <= g_raster.ANZAHL; ++nr) {
    std::string text = "Feld " + std::to_string(nr);
    RMENUENTRY(static_cast<std::uint16_t>(nr), text, 1, nr % 5 == 0 ? 4 : 0, g_raster);
  }
  CLOSEBUTTON(665, 45, 679, 59, 7, 0, g_schliessen);
  Meldung("Feld anklicken (rechts: zurück)"_cp, 2);
  for (;;) {
    maus::ZEIGE_MAUS();
    maus::WARTE_MAUS(0);
    do maus::MAUSSTATUS();
    while (maus::MAUS_STATUS == 0);
    maus::VERSTECKE_MAUS();
    // Any state but 1 leaves the grid, wherever the pointer is; a click with state 1 leaves it
    // only on the close button.
    if (maus::MAUS_STATUS != 1 || CHKMENU(maus::MAUSX, maus::MAUSY, g_schliessen) == 1) break;
    const int feld = CHKMENU(maus::MAUSX, maus::MAUSY, g_raster);
    std::string text = feld == 0 ? std::string("außerhalb des Rasters"_cp) : "Feld " + std::to_string(feld);
    Meldung(text, 1);
  }
  Bildschirm();
}

void Textbox() {
  SETTEXTBOX(20, 40, 699, 300, -1, 1, 1, 8, 15);
  Meldung("Seite voll: Klick/Taste blättert, rechte Taste oder A,E,Q,X bricht ab."_cp, 2);
  // The flag is shared with the toolkit and may still be set from an earlier box that was broken
  // off; without the reset the loop would not print a single number.
  BOXOUTEXIT = false;
  for (int i = 1; i <= 300 && !BOXOUTEXIT; ++i) {
    char buf[16];
    // The largest square, 300 * 300 = 90000, has five digits, so a width of six keeps a blank
    // between the columns.
    std::snprintf(buf, sizeof buf, "%6d", i * i);
    BOXOUT(buf, true);
    if (i % 10 == 0) BOXCR();
  }
  // Whoever broke off the output is not asked for another key or click.
  if (!BOXOUTEXIT) {
    Meldung("Ende der Ausgabe - Taste oder Klick"_cp, 2);
    maus::ZEIGE_MAUS();
    maus::WARTE0();
    maus::VERSTECKE_MAUS();
  }
  Bildschirm();
}

void Verzeichnis() {
  SETTEXTBOX(20, 40, 699, 300, -1, 1, 1, 3, 0);
  Meldung("Verzeichnis *.* - Taste oder Klick"_cp, 2);
  TEXTBOX();
  const bool ok = GDIR("*.*");
  if (!BOXOUTEXIT) {
    Meldung(ok ? "Verzeichnis gelistet - Taste oder Klick"_cp : "Fehler beim Lesen - Taste oder Klick"_cp, ok ? 2 : 4);
    maus::ZEIGE_MAUS();
    maus::WARTE0();
    maus::VERSTECKE_MAUS();
  }
  Bildschirm();
}

void Eingabe() {
  Meldung("Name: "_cp, 2);
  std::string name("Städte"_cp);
  GINPUT(name, 20, 0, 15);
  Meldung("Eingegeben: " + name, 1);
}

// Draws over the map without repainting it afterwards, so the samples stay until a later action
// redraws the map or the screen.
void Farben() {
  for (int c = 0; c < 16; ++c) {
    BOX(static_cast<std::int16_t>(40 + c * 40), 450, static_cast<std::int16_t>(40 + c * 40 + 35), 540,
        static_cast<std::uint16_t>(c));
    // White text would vanish on the white sample, so colour 15 gets a black number.
    SetColor(c == 15 ? 0 : 15);
    SETTEXTNORM(1);
    OUTINTXY(static_cast<std::int16_t>(44 + c * 40), 454, c, 2);
  }
  SetColor(15);
  SETTEXTNORM(2);
  OUTSTRXY(40, 380, "Größe 2: Äpfel, Öl, Übermaß~zweite Zeile"_cp, STANDARDABSTAND());
  // Back to size 1, which Run sets once and the other drawing routines do not set again.
  SETTEXTNORM(1);
}

// Returns false when the user chose the end.
bool Schritt() {
  maus::ZEIGE_MAUS();
  maus::WARTE_MAUS(0);
  maus::WARTE_MAUS(1);
  maus::VERSTECKE_MAUS();
  if (CHKMENU(maus::MAUSX, maus::MAUSY, g_karte) == 1) {
    // When the arrays are full, a click in the map is ignored, but the demo goes on.
    if (g_anzahl < kMaxPunkte) {
      g_x[g_anzahl] = MX(maus::MAUSX);
      g_y[g_anzahl] = MY(maus::MAUSY);
      ++g_anzahl;
      ZeichneKarte();
    }
    return true;
  }
  switch (CHKMENU(maus::MAUSX, maus::MAUSY, g_menu)) {
    case 1: Zufallspunkte(); break;
    case 2:
      g_anzahl = 0;
      ZeichneKarte();
      break;
    case 3: Raster(); break;
    case 4: Textbox(); break;
    case 5: Verzeichnis(); break;
    case 6: Eingabe(); break;
    case 7: Farben(); break;
    case 8: return false;
    default: break;
  }
  return true;
}

// Returns the exit status: 0 after "Ende", 1 without a mouse.
int Run() {
  SetWindowTitle("Werkzeugkasten-Demo"_cp);
  HIRESON();
  maus::MAUSEINSATZ();
  if (!maus::MAUSOK) {
    std::puts("Kein Maustreiber installiert!");
    CloseGraph();
    return 1;
  }
  maus::VERSTECKE_MAUS();
  SETTEXTNORM(1);
  SETLINENORM();
  SETARROWSTYLE(8, 20.0, 0.5);
  // The pixel rectangle is the one Bildschirm registers as g_karte, and 1240 by 999 matches the
  // ranges drawn in Zufallspunkte; change them together, or clicks and points no longer fit the
  // map.
  SETWINDOW(1, 16, 718, 583, 1240, 999);
  RandomizeFromClock();
  Bildschirm();
  while (Schritt()) {
  }
  CloseGraph();
  return 0;
}

}  // namespace

// Exit status 2 stands for an unreadable script, another exception or a build without a window, 3
// for a ScriptEnded that ended the run. "--script" without a file name is not recognised and takes
// the window path.
int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--script") {
    std::ifstream in(argv[2]);
    if (!in) {
      std::fprintf(stderr, "toolkit-demo: cannot read %s\n", argv[2]);
      return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    ScriptOptions options;
    if (argc >= 4) options.dir = argv[3];
    try {
      UseScriptedBackend(text.str(), options);
      // Called inside the try because ScriptEnded can come out of any of the nested input loops,
      // which do not catch it themselves.
      return Run();
    } catch (const ScriptEnded& e) {
      std::fprintf(stderr, "toolkit-demo: %s\n", e.what());
      return 3;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "toolkit-demo: %s\n", e.what());
      return 2;
    }
  }
#ifdef TSP_DEMO_WITH_SDL
  UseSdlBackend();
  return Run();
#else
  std::fprintf(stderr, "toolkit-demo: built without a window; use --script FILE\n");
  return 2;
#endif
}
