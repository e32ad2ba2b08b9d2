/*
 * Lets the user pick a computing method from a grid drawn over the map, and decides whether a run
 * may start. The choice outlasts the command in VERFAHREN, TSP_TITEL, STARTPUNKTWAHL and the
 * caller's tour type set, which the main menu later hands to the start check. The grid and the
 * yes/no question share MENUE2, so a click has to be evaluated before the next menu is built.
 */
#include "workbench/bildschirm/verfahrenwahl.h"

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "toolkit/farben.h"
#include "toolkit/grafik.h"
#include "toolkit/maus.h"
#include "workbench/bildschirm/anzeige.h"
#include "workbench/bildschirm/hilfe.h"
#include "workbench/kern/texte.h"

namespace tsp {

using platform::operator""_cp;

namespace {

// Waits for a fresh press of the left button alone, pointer shown meanwhile.
void LinksKlick() {
  MAUS_ZEIGEN();
  maus::WARTE_MAUS(0);
  maus::WARTE_MAUS(1);
  maus::VERSTECKE_MAUS();
}

// The grid's wait for its click: F1 meanwhile shows the card of the method
// under the pointer, or of the one selected when the pointer is on none.
void GitterKlick() {
  MAUS_ZEIGEN();
  maus::WARTE_MAUS(0);
  // Polls, so that F1 is noticed between clicks.
  for (;;) {
    maus::MAUSSTATUS();
    if (maus::MAUS_STATUS == 1) break;
    if (!platform::TakeExtendedKey(platform::kExtF1)) continue;
    const int unter = grafik::CHKMENU(maus::MAUSX, maus::MAUSY, MENUE2);
    KARTE_ZEIGEN(unter >= 1 && unter <= VERFANZAHL ? unter : VERFAHREN);
  }
  maus::VERSTECKE_MAUS();
}

}  // namespace

void VERFAHREN_WAEHLEN(WEGTYPMENGE& WEGTYPEN) {
  maus::VERSTECKE_MAUS();
  grafik::WINDOWON();
  platform::ClearViewPort();
  grafik::WINDOWOFF();
  grafik::RMENU(10, static_cast<std::int16_t>(OBEN + 10), static_cast<std::int16_t>(RECHTS - 10),
                static_cast<std::int16_t>(UNTEN - 10), static_cast<std::int16_t>(-VERFFORMAT.X),
                static_cast<std::int16_t>(-VERFFORMAT.Y), 1, grafik::kMagenta, grafik::kSchwarz,
                MENUE2);
  MELDUNG(TEXT("Lösungsverfahren wählen!"_cp), grafik::kFrage);
  for (int i = 1; i <= VERFANZAHL; ++i)
    grafik::RMENUENTRY(static_cast<std::uint16_t>(i), VERFTEXT(i).label, 1, grafik::kWeiss,
                       MENUE2);
  GitterKlick();

  // Read before the question below reuses MENUE2. A click beside the grid changes no setting.
  const int i = grafik::CHKMENU(maus::MAUSX, maus::MAUSY, MENUE2);
  if (i >= 1 && i <= VERFANZAHL) {
    VERFAHREN = static_cast<std::uint8_t>(i);
    WEGTYPEN = VERFWEGTYPEN(i);
    TSP_TITEL = VERFTEXT(i).titel;
    // Stops at GetMaxX() - 15 because the close button starts one pixel further right.
    grafik::TEXTBAR(1, 1, static_cast<std::int16_t>(platform::GetMaxX() - 15),
                    static_cast<std::int16_t>(OBEN - 1), TSP_TITEL, 1, 1, grafik::kBlau,
                    grafik::kWeiss);
    if (VERFTEXT(i).flag == '+') {
      MENUE(-3, TEXT("Automat. Startpunktwahl?|ja|nein"_cp), grafik::kFrage, grafik::kSchwarz, MENUE2);
      LinksKlick();
      // The question itself is entry 1, so "ja" is 2; a click anywhere else counts as no.
      STARTPUNKTWAHL = grafik::CHKMENU(maus::MAUSX, maus::MAUSY, MENUE2) == 2;
    } else {
      STARTPUNKTWAHL = true;
    }
  }
  // The grid replaced the map, so it is redrawn even when nothing was chosen.
  WEGKARTE(AKTUELL, true, grafik::kBraun, grafik::kGelb);
  LAENGE_AUS(AKTUELL);
  MAUS_ZEIGEN();
}

bool LOESEN(const WEGTYPMENGE& WEGTYPEN) {
  // VERFAHREN 0 is an error only with a registry; without one the type set alone describes the
  // computation.
  if (VERFANZAHL != 0 && VERFAHREN == 0) {
    MELDUNG(TEXT("Kein Verfahren gewählt!"_cp), grafik::kFehler);
    return false;
  }
  if (const ABLEHNUNG a = LAUF_ABLEHNUNG(WEGTYPEN); a != ABLEHNUNG::KEINE) {
    MELDUNG(ABLEHNUNGSTEXT(a), grafik::kFehler);
    return false;
  }
  return true;
}

}  // namespace tsp
