// The screen half of the workbench: layout lines and descriptors of the
// screen areas, messages and question menus in the message bar, length, type
// and time display, and the drawing of cities and tours into the map window.
// Everything here draws through the toolkit (grafik, maus).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/farben.h"
#include "toolkit/grafik.h"
#include "workbench/kern/model.h"

namespace tsp {

// --- screen layout (set by TSPINIT from the window size) ---
inline std::int16_t OBEN = 14;     // line under the title bar
inline std::int16_t UNTEN = 585;   // line over the message bar
inline std::int16_t RECHTS = 720;  // line left of the main menu column

// Descriptors of the message bar, close button, map area, main menu and the
// transient menus of the commands.
inline grafik::MENU_DESC LEISTE{};
inline grafik::MENU_DESC BUTTON{};
inline grafik::MENU_DESC KARTE{};
inline grafik::MENU_DESC MENUE1{};
inline grafik::MENU_DESC MENUE2{};

// The message bar shows a text that is to stay (length, start message, city
// limit warning); a click that adds a city then leaves the bar alone.
inline bool LETZTE_MELDUNG = false;

// Accepted input types of the selected method; window title and the label of
// the compute entry.
inline WEGTYPMENGE TSP_WEGTYPEN;
inline std::string TSP_TITEL;
inline std::string TSP_AUFRUF;

// Shows the mouse pointer unless it is visible already: like a mouse
// driver's show call, repeated shows do not pile up, so one hide always
// hides the pointer again.
void MAUS_ZEIGEN();

// How many characters the message bar shows, and S cut to that many with
// "..." at its end when it is longer: a message never runs off the bar, and
// the cut is visible.
std::size_t MELDUNGSBREITE();
std::string PASSEND(std::string_view S, std::size_t BREITE);

// Message S (code page 437) over the whole message bar, cut by PASSEND.
void MELDUNG(std::string_view S, std::uint16_t HINTERGRUND, std::uint16_t SCHRIFT);
// The same in the colours of a kind of message (grafik::kHinweis, kFrage, kFehler).
inline void MELDUNG(std::string_view S, grafik::FARBPAAR FARBEN) {
  MELDUNG(S, FARBEN.HINTERGRUND, FARBEN.SCHRIFT);
}
// A row menu in the message bar; ABSTAND -n divides the bar into n entries.
void MENUE(std::int16_t ABSTAND, std::string_view MENU, std::uint16_t BACKCOL,
           std::uint16_t TXTCOL, std::uint16_t TRENNCOL, grafik::MENU_DESC& DESC);
inline void MENUE(std::int16_t ABSTAND, std::string_view MENU, grafik::FARBPAAR FARBEN,
                  std::uint16_t TRENNCOL, grafik::MENU_DESC& DESC) {
  MENUE(ABSTAND, MENU, FARBEN.HINTERGRUND, FARBEN.SCHRIFT, TRENNCOL, DESC);
}
// "Länge des dargestellten Weges: " and the length / 1000, or the note that
// there is no table. Leaves LETZTE_MELDUNG true.
void LAENGE_AUS(const WEG& W);
// "Typ des dargestellten Weges: " and the type code.
void WEGTYP_AUS(const WEG& W);
// Computing message (with the series character while a series runs), then
// the start stamp of the stopwatch.
void START();
// START's message alone: "Lösung wird berechnet" or, while a run goes on, its
// progress text S, in the same colours, with the series character SERIE (0:
// none). A run reads SERIENZEICHEN() before it starts: the instance is the
// worker's while the run goes on.
void RECHEN_MELDUNG();
void RECHEN_MELDUNG(std::string_view S, char SERIE);
// The character of the running series' current file, upper case; 0 when no
// series runs.
char SERIENZEICHEN();
// Appends "Zeit: " and the seconds to the message bar, after ", " if KOMMA.
void ZEIT_AUS(bool KOMMA);

// Map drawing. ZEICHNE_STADT and ZEICHNE_KANTE need the map window on and
// draw in the current colour.
void ZEICHNE_STADT(STADTNR NR);
void ZEICHNE_KANTE(STADTNR STADT1, STADTNR STADT2);
void ZEICHNE_KARTE(bool LOESCHEN, std::uint16_t FARBE);
void ZEICHNE_WEG(const WEG& W, bool LOESCHEN, std::uint16_t FARBE);
void FARBSTADT(STADTNR NR, std::uint16_t FARBE);
void WEGKARTE(const WEG& W, bool LOESCHEN, std::uint16_t WEGFARBE, std::uint16_t KARTENFARBE);

}  // namespace tsp
