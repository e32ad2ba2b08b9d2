/*
 * Adds and deletes cities from the mouse and from prompts, keeping the city table, the distance
 * table, the tours and the picture in step. Clicks arrive as window pixels and pass through
 * grafik::MX and MY to map coordinates before a city is placed or looked up. Both single and
 * random additions go through NEUE_STADT, which handles the limit. The pointer is hidden while the
 * map is drawn and shown again at the end.
 */
#include "workbench/bildschirm/staedte.h"

#include <string>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "toolkit/farben.h"
#include "toolkit/grafik.h"
#include "toolkit/maus.h"
#include "workbench/bildschirm/anzeige.h"
#include "workbench/kern/zahltext.h"
#include "workbench/kern/zufallsinstanz.h"
#include "workbench/kern/texte.h"

namespace tsp {

using platform::operator""_cp;

void NEUE_STADT(std::int32_t XX, std::int32_t YY) {
  if (NEUE_STADT_MODELL(XX, YY)) {
    grafik::WINDOWON();
    platform::SetColor(grafik::kGelb);
    grafik::NUMDOT(grafik::XV(XX), grafik::YV(YY), STADTANZAHL);
    grafik::WINDOWOFF();
    return;
  }
  MELDUNG(TEXT("Maximal "_cp), grafik::kFehler);
  maus::VERSTECKE_MAUS();
  grafik::OUTINT(MAXSTADT, 1);
  platform::OutText(TEXT(" Städte möglich!"_cp));
  MAUS_ZEIGEN();
  // EINE_STADT tests this flag after the call and then skips LAENGE_AUS, so the limit message is
  // not followed by the length.
  LETZTE_MELDUNG = true;
}

STADTNR STADTWAHL(std::uint8_t TASTE) {
  maus::WARTE_MAUS(0);
  MAUS_ZEIGEN();
  // 255 accepts whichever button comes first; a smaller value waits for that one button state.
  if (TASTE < 255) {
    maus::WARTE_MAUS(TASTE);
  } else {
    do {
      maus::MAUSSTATUS();
    } while (maus::MAUS_STATUS == 0);
  }
  const STADTNR nr = FINDE_STADT(grafik::MX(maus::MAUSX), grafik::MY(maus::MAUSY));
  maus::VERSTECKE_MAUS();
  return nr;
}

namespace {

// A city picked with the left button, as STADTWAHL(1) picks it, or 0 when
// Escape or the right button leaves the pick (Escape typed during it only:
// keys typed ahead stay for the prompt they were meant for).
STADTNR WahlOderAbbruch() {
  // Count of keys already waiting, handed to TakeKey so that an Escape among them does not end the
  // pick.
  const int vorher = platform::PendingKeys();
  // A button still held from the click before must be released first, or one press would pick both
  // ends of the range.
  maus::WARTE_MAUS(0);
  MAUS_ZEIGEN();
  do {
    maus::MAUSSTATUS();
    if (maus::MAUS_STATUS == 2 || platform::TakeKey(platform::kKeyEscape, vorher)) {
      maus::WARTE_MAUS(0);
      maus::VERSTECKE_MAUS();
      return 0;
    }
  } while (maus::MAUS_STATUS != 1);
  const STADTNR nr = FINDE_STADT(grafik::MX(maus::MAUSX), grafik::MY(maus::MAUSY));
  maus::VERSTECKE_MAUS();
  return nr;
}

}  // namespace

// Works on the position and button of the last mouse poll, so the caller must have polled already:
// button 1 adds a city, any other state deletes the one found there.
void EINE_STADT() {
  maus::VERSTECKE_MAUS();
  const std::int32_t x = grafik::MX(maus::MAUSX);
  const std::int32_t y = grafik::MY(maus::MAUSY);
  if (maus::MAUS_STATUS == 1) {
    NEUE_STADT(x, y);
    if (!LETZTE_MELDUNG) LAENGE_AUS(AKTUELL);
  } else if (STADTANZAHL > 0) {
    LOESCHE_STADT(FINDE_STADT(x, y));
    ZEICHNE_KARTE(true, grafik::kGelb);
    LAENGE_AUS(AKTUELL);
  }
  MAUS_ZEIGEN();
}

void NEU() {
  MENUE(-3, TEXT("Alles löschen?|Ja|Nein"_cp), grafik::kFrage, grafik::kSchwarz, MENUE2);
  maus::WARTE_MAUS(0);
  maus::WARTE_MAUS(1);
  maus::VERSTECKE_MAUS();
  // The question is entry 1 of the menu, so "Ja" is 2; any other result deletes nothing.
  if (grafik::CHKMENU(maus::MAUSX, maus::MAUSY, MENUE2) == 2) {
    NEUSTART();
    grafik::BOX(1, static_cast<std::int16_t>(OBEN + 1), static_cast<std::int16_t>(RECHTS - 1),
                static_cast<std::int16_t>(UNTEN - 1), grafik::kSchwarz);
  }
  LAENGE_AUS(AKTUELL);
  MAUS_ZEIGEN();
}

std::int16_t TEXT_ZU_ZAHL(const std::string& S) {
  return static_cast<std::int16_t>(GANZZAHL_AUS_TEXT(S, INT16_MIN, INT16_MAX));
}

void STAEDTE_ERGAENZEN() {
  maus::VERSTECKE_MAUS();
  // With the map already full the prompt is skipped, and this single attempt brings up the limit
  // message.
  int n = 1;
  if (STADTANZAHL < MAXSTADT) {
    MELDUNG(TEXT("Wie viele neue Städte? "_cp), grafik::kFrage);
    std::string nstr = std::to_string(MAXSTADT - STADTANZAHL);
    grafik::GINPUT(nstr, 4, grafik::kFrage.HINTERGRUND, grafik::kFrage.SCHRIFT);
    LAENGE_AUS(AKTUELL);
    n = TEXT_ZU_ZAHL(nstr);
    // One more than fits, so that the last attempt shows the limit message.
    if (STADTANZAHL + n > MAXSTADT) n = MAXSTADT - STADTANZAHL + 1;
  }
  for (int i = 1; i <= n; ++i) {
    const STADT s = ZUFALLSSTADT();
    NEUE_STADT(s.X, s.Y);
  }
  MAUS_ZEIGEN();
}

void STAEDTE_LOESCHEN() {
  maus::VERSTECKE_MAUS();
  if (STADTANZAHL == 0) {
    MELDUNG(TEXT("Keine Stadt vorhanden!"_cp), grafik::kFehler);
    MAUS_ZEIGEN();
    return;
  }
  MELDUNG(TEXT("Erste und letzte zu löschende Stadt auswählen!"_cp), grafik::kFrage);
  // Escape or the right button at either pick leaves it: nothing is
  // deleted, the map and the bar are drawn again as they were.
  STADTNR START = WahlOderAbbruch();
  STADTNR ENDE = 0;
  if (START != 0) {
    grafik::WINDOWON();
    platform::SetColor(grafik::kCyan);
    grafik::NUMDOT(grafik::XV(STADTKARTE[START].X), grafik::YV(STADTKARTE[START].Y), START);
    grafik::WINDOWOFF();
    ENDE = WahlOderAbbruch();
  }
  bool loeschen = false;
  if (ENDE != 0) {
    // The cities may be picked in either order; the loops below need START <= ENDE. The same city
    // twice deletes just that one.
    if (ENDE < START) std::swap(START, ENDE);
    grafik::WINDOWON();
    platform::SetColor(grafik::kCyan);
    for (int i = START; i <= ENDE; ++i)
      grafik::NUMDOT(grafik::XV(STADTKARTE[i].X), grafik::YV(STADTKARTE[i].Y), i);
    grafik::WINDOWOFF();
    MENUE(-3, TEXT("Wirklich löschen?|Ja|Nein"_cp), grafik::kFrage, grafik::kSchwarz, MENUE2);
    maus::WARTE_MAUS(0);
    MAUS_ZEIGEN();
    maus::WARTE_MAUS(1);
    maus::VERSTECKE_MAUS();
    loeschen = grafik::CHKMENU(maus::MAUSX, maus::MAUSY, MENUE2) == 2;
  }
  if (loeschen) {
    const int n = STADTANZAHL;
    const int s = START;
    const int e = ENDE;
    const int k = e - s + 1;
    // Closes the gap by moving cities and table rows down. With n = 10, s = 3, e = 5, rows 6..10
    // go to 3..7; ascending order reads each row before it is overwritten.
    for (int i = 1; i <= n - e; ++i) {
      STADTKARTE[s + i - 1] = STADTKARTE[e + i];
      ENTFTAB[s + i - 1] = ENTFTAB[e + i];
    }
    // Then the columns, in the n - k remaining rows only; the distances are moved, not computed
    // again.
    for (int r = 1; r <= n - k; ++r)
      for (int j = 1; j <= n - e; ++j) ENTFTAB[r][s + j - 1] = ENTFTAB[r][e + j];
    STADTANZAHL = static_cast<STADTNR>(n - k);
    // Tours hold city numbers, which have just shifted, so neither can be kept.
    VORHER.clear();
    AKTUELL.clear();
    if (STADTANZAHL == 0) ENTFTABOK = false;
  }
  // Also reached after a cancel, to paint over the cyan marks.
  ZEICHNE_WEG(AKTUELL, true, grafik::kBraun);
  ZEICHNE_KARTE(false, grafik::kGelb);
  LAENGE_AUS(AKTUELL);
  MAUS_ZEIGEN();
}

}  // namespace tsp
