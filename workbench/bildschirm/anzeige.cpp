/*
 * Draws the message bar and the map of cities and tours. Bar texts go through MELDUNG, which cuts
 * them to fit and repaints the bar, so additions such as a length, a time or a series character
 * must follow it. Map drawing switches the map viewport on, because city positions are converted
 * to pixels relative to that window, and switches it off afterwards.
 */
#include "workbench/bildschirm/anzeige.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "toolkit/maus.h"
#include "workbench/kern/seriennamen.h"
#include "workbench/kern/stoppuhr.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/zahltext.h"

namespace tsp {

using platform::operator""_cp;

void MAUS_ZEIGEN() {
  // Nested hide and show pairs still work: from a counter of 1, two hides give -1, the inner show
  // 0, the outer show 1.
  if (platform::PointerCounter() < 1) maus::ZEIGE_MAUS();
}

std::size_t MELDUNGSBREITE() {
  // The bar's text starts 4 pixels inside its left edge (grafik::TEXTBAR).
  const int breite = platform::GetMaxX() - 1 - (1 + 4) + 1;
  // With a largest x of 799 and 8-pixel characters, 794 pixels hold 99 characters. A negative
  // width must become 0 before the cast, or it would turn into a huge size.
  return static_cast<std::size_t>(std::max(0, breite / platform::TextWidth("M")));
}

std::string PASSEND(std::string_view S, std::size_t BREITE) {
  if (S.size() <= BREITE) return std::string(S);
  // Without room for the dots the text is cut bare; BREITE - 3 would wrap around here. With BREITE
  // 10, "abcdefghijkl" becomes "abcdefg...".
  if (BREITE < 3) return std::string(S.substr(0, BREITE));
  return std::string(S.substr(0, BREITE - 3)) + "...";
}

void MELDUNG(std::string_view S, std::uint16_t HINTERGRUND, std::uint16_t SCHRIFT) {
  maus::VERSTECKE_MAUS();
  grafik::TEXTBAR(1, static_cast<std::int16_t>(UNTEN + 1),
                  static_cast<std::int16_t>(platform::GetMaxX() - 1),
                  static_cast<std::int16_t>(platform::GetMaxY() - 1), PASSEND(S, MELDUNGSBREITE()), 1, 1,
                  HINTERGRUND, SCHRIFT);
  MAUS_ZEIGEN();
  LETZTE_MELDUNG = false;
}

void MENUE(std::int16_t ABSTAND, std::string_view MENU, std::uint16_t BACKCOL,
           std::uint16_t TXTCOL, std::uint16_t TRENNCOL, grafik::MENU_DESC& DESC) {
  maus::VERSTECKE_MAUS();
  grafik::HMENU(1, static_cast<std::int16_t>(UNTEN + 1),
                static_cast<std::int16_t>(platform::GetMaxX() - 1),
                static_cast<std::int16_t>(platform::GetMaxY() - 1), ABSTAND, MENU, 1, 1, BACKCOL,
                TXTCOL, TRENNCOL, DESC);
  MAUS_ZEIGEN();
}

void LAENGE_AUS(const WEG& W) {
  if (ENTFTABOK) {
    MELDUNG(TEXT("Länge des dargestellten Weges: "_cp), grafik::kHinweis);
    maus::VERSTECKE_MAUS();
    platform::OutText(LAENGE_TEXT(WEGLAENGE(W)));
    MAUS_ZEIGEN();
  } else {
    MELDUNG(TEXT("Keine Entfernungstabelle vorhanden"_cp), grafik::kHinweis);
  }
  // Set last, since MELDUNG clears the flag.
  LETZTE_MELDUNG = true;
}

void WEGTYP_AUS(const WEG& W) {
  // This outer hide keeps the pointer away while OUTINT draws, after MELDUNG has done its own hide
  // and show.
  maus::VERSTECKE_MAUS();
  MELDUNG(TEXT("Typ des dargestellten Weges: "_cp), grafik::kHinweis);
  grafik::OUTINT(WEGTYP(W), 1);
  MAUS_ZEIGEN();
}

void START() {
  // The message is drawn before the stamp, so its drawing time is not measured.
  RECHEN_MELDUNG();
  START0();
}

void RECHEN_MELDUNG() { RECHEN_MELDUNG(TEXT("Lösung wird berechnet"_cp), SERIENZEICHEN()); }

char SERIENZEICHEN() {
  if (LNAME.empty()) return 0;
  const char c = VNAME;
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

void RECHEN_MELDUNG(std::string_view S, char SERIE) {
  MELDUNG(S, grafik::kHinweis);
  if (SERIE != 0) {
    const char c = SERIE;
    maus::VERSTECKE_MAUS();
    // Drawn after MELDUNG, whose repainting of the bar would erase it.
    platform::OutTextXY(platform::GetMaxX() - 11, UNTEN + 4, std::string_view(&c, 1));
    MAUS_ZEIGEN();
  }
}

void ZEIT_AUS(bool KOMMA) {
  maus::VERSTECKE_MAUS();
  if (KOMMA) platform::OutText(", ");
  platform::OutText(TEXT("Zeit: "_cp));
  grafik::OUTREAL(ZEIT(), 1, 2);
  platform::OutText(" s");
  MAUS_ZEIGEN();
}

void ZEICHNE_STADT(STADTNR NR) {
  // Loaded tours may name cities up to 75 only; anything else has no dot.
  if (NR == 0 || NR > MAXSTADT) return;
  grafik::NUMDOT(grafik::XV(STADTKARTE[NR].X), grafik::YV(STADTKARTE[NR].Y), NR);
}

void ZEICHNE_KANTE(STADTNR STADT1, STADTNR STADT2) {
  // For equal cities ARROW would still draw the two strokes of its tip.
  if (STADT1 == STADT2 || STADT1 == 0 || STADT2 == 0) return;
  if (STADT1 > MAXSTADT || STADT2 > MAXSTADT) return;
  grafik::ARROW(grafik::XV(STADTKARTE[STADT1].X), grafik::YV(STADTKARTE[STADT1].Y),
                grafik::XV(STADTKARTE[STADT2].X), grafik::YV(STADTKARTE[STADT2].Y));
}

void ZEICHNE_KARTE(bool LOESCHEN, std::uint16_t FARBE) {
  maus::VERSTECKE_MAUS();
  grafik::WINDOWON();
  if (LOESCHEN) platform::ClearViewPort();
  platform::SetColor(FARBE);
  for (int i = 1; i <= STADTANZAHL; ++i) ZEICHNE_STADT(static_cast<STADTNR>(i));
  // Back to the full screen, or later drawing would be shifted and clipped to the map.
  grafik::WINDOWOFF();
  MAUS_ZEIGEN();
}

void ZEICHNE_WEG(const WEG& W, bool LOESCHEN, std::uint16_t FARBE) {
  maus::VERSTECKE_MAUS();
  grafik::WINDOWON();
  if (LOESCHEN) platform::ClearViewPort();
  platform::SetColor(FARBE);
  // Entries count from 1, so n of them give n - 1 arrows, and fewer than two give none. No closing
  // arrow is added from the last entry to the first.
  for (int i = 2; i <= W.size(); ++i) ZEICHNE_KANTE(W[i - 1], W[i]);
  grafik::WINDOWOFF();
  MAUS_ZEIGEN();
}

void FARBSTADT(STADTNR NR, std::uint16_t FARBE) {
  grafik::WINDOWON();
  platform::SetColor(FARBE);
  // The dot and number land on the same pixels as before, so drawing again recolours them without
  // clearing.
  ZEICHNE_STADT(NR);
  grafik::WINDOWOFF();
}

void WEGKARTE(const WEG& W, bool LOESCHEN, std::uint16_t WEGFARBE, std::uint16_t KARTENFARBE) {
  // The tour comes first so that the dots lie over the arrows; the map pass must not clear, or it
  // would wipe the tour.
  ZEICHNE_WEG(W, LOESCHEN, WEGFARBE);
  ZEICHNE_KARTE(false, KARTENFARBE);
}

}  // namespace tsp
