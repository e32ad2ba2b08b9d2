// Pictures of the workbench screen without a window: the screen as the window
// shows it right after loading the instance (frame, title bar, menu column,
// map with cities and tours, length message), drawn on the canvas through the
// scripted backend and written as a PNG at a whole multiple of 800 x 600, or
// as an SVG of the same pixels. Also the picture key of the window: the
// current canvas saved next to the instance files.
//
// Usage (tsp-batch render; the method registry must be filled first, as in
// the window, so that the menu column has its "Verfahren" entry):
//   tsp_alg::REGISTRIEREN();
//   tsp::TSPDATEI d; tsp::LADEN(datei, d);
//   tsp::TOUR_WAHL wahl;
//   if (!tsp::TOUR_WAHL_AUS_TEXT("both", wahl)) ...
//   std::string fehler;
//   tsp::BILD_INSTANZ(d);                       // the picture's instance
//   if (!tsp::RENDER_PNG("bild.png", wahl, 2, fehler)) std::cerr << fehler << "\n";
//   if (!tsp::RENDER_SVG("bild.svg", wahl, fehler)) ...
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "programmversion.h"
#include "workbench/kern/instanz.h"

namespace tsp {

// Makes D the instance the pictures show. They draw the window's screen,
// which reads the workbench's state: D becomes it, as loading D in the
// window would.
void BILD_INSTANZ(const TSPDATEI& D);

// Which tours the picture shows. AKTUELLER_WEG: the current tour as after
// loading (colour 6). VORHERIGER_WEG: the previous tour alone, in the
// overlay's colour 8, with its own length in the message bar. BEIDE_WEGE:
// the overlay of "Weg" (the previous tour in 8 under the current one in 6),
// with the length of the current tour in the message bar.
enum class TOUR_WAHL { AKTUELLER_WEG, VORHERIGER_WEG, BEIDE_WEGE };

// "current", "previous", "both"; false for anything else.
bool TOUR_WAHL_AUS_TEXT(std::string_view text, TOUR_WAHL& wahl);

// The window program's title (with the version of project(VERSION)) and
// compute label, so the picture carries the same title bar and menu column.
inline constexpr std::string_view BILD_TITEL = tsp_paket::kProgrammTitel;
inline constexpr std::string_view BILD_AUFRUF = "Berechnen";

inline constexpr int BILD_MAX_FAKTOR = 8;

// Draws the screen for the loaded instance into the canvas. Installs the
// scripted backend (no window is opened) and leaves the model untouched;
// the screen layout globals are set as the window's start-up sets them.
// False only when the graphics cannot be started.
bool ZEICHNE_BILD(TOUR_WAHL WAHL, std::string_view TITEL = BILD_TITEL,
                  std::string_view AUFRUF = BILD_AUFRUF);

// The canvas with every pixel repeated FAKTOR x FAKTOR times (row-major
// palette indices, 800 FAKTOR x 600 FAKTOR).
std::vector<std::uint8_t> VERGROESSERT(int FAKTOR);

// ZEICHNE_BILD, then the canvas at FAKTOR (1..8) times its size as an indexed
// PNG, written by platform::WriteFile. False with a German text in FEHLER
// (UTF-8) on a bad factor or a failed write ("Fehler beim Speichern! DATEI:
// reason"); an existing file of that name is then left as it was.
bool RENDER_PNG(const std::string& DATEI, TOUR_WAHL WAHL, int FAKTOR, std::string& FEHLER);

// ZEICHNE_BILD, then the canvas as an SVG: runs of equal pixels as
// rectangles (1 unit = 1 canvas pixel, scalable without loss), black ground.
bool RENDER_SVG(const std::string& DATEI, TOUR_WAHL WAHL, std::string& FEHLER);

// Where the picture key saves: the folder of the instance file loaded or
// saved last; "" (the current directory, where the file prompt reads and
// writes names without a folder) before any.
inline std::string BILD_VERZEICHNIS;

// What became of one press of the picture key: the message for the bar.
struct BILD_MELDUNG_T {
  bool ok = false;
  std::string text;  // "Bild gespeichert: NAME" or the refusal (code page 437)
};

// Saves the canvas as it is shown as tsp-JJJJ-MM-TT-hhmmss.png in
// BILD_VERZEICHNIS, never over an existing file; draws nothing.
BILD_MELDUNG_T BILD_SICHERN();
// Shows the message in the bar (information colours, red for a refusal) and
// restores the drawing state afterwards, since it runs inside whatever wait
// the program is in.
void BILD_MELDEN(const BILD_MELDUNG_T& M);

// The picture key of the window outside a computation: BILD_SICHERN, then
// BILD_MELDEN.
void BILD_SPEICHERN();

// The name BILD_SPEICHERN would choose for the local time given, in the
// directory VERZEICHNIS ("" = current): the first of NAME.png, NAME-2.png,
// ... that does not exist.
std::string BILDNAME(const std::string& VERZEICHNIS, int JAHR, int MONAT, int TAG, int STUNDE,
                     int MINUTE, int SEKUNDE);

}  // namespace tsp
