/*
 * Runs the distance menu: a click in the message bar is matched to an entry, which either builds a
 * new table or lists the present one over the map. ENTFERNUNGEN and ZEIGE_ENTFTAB share
 * grafik::BOXOUTEXIT, through which the listing tells whether the user broke it off. The pointer
 * is hidden for drawing and shown again on both ways out of the command.
 */
#include "workbench/bildschirm/entfernungen.h"

#include <string>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "toolkit/farben.h"
#include "toolkit/grafik.h"
#include "toolkit/maus.h"
#include "workbench/bildschirm/anzeige.h"
#include "workbench/kern/model.h"
#include "workbench/kern/tspdatei.h"
#include "workbench/kern/zufallsinstanz.h"
#include "workbench/kern/texte.h"

namespace tsp {

using platform::operator""_cp;

void ENTFERNUNGEN() {
  maus::VERSTECKE_MAUS();
  if (STADTANZAHL == 0) {
    MELDUNG(TEXT("Keine Stadt vorhanden!"_cp), grafik::kFehler);
    MAUS_ZEIGEN();
    return;
  }
  MENUE(-4, TEXT("aus Karte|symmetrisch|asymmetrisch|anzeigen"_cp), grafik::kFrage, grafik::kSchwarz,
        MENUE2);
  MAUS_ZEIGEN();
  maus::WARTE_MAUS(0);
  maus::WARTE_MAUS(1);
  maus::VERSTECKE_MAUS();
  const int wahl = grafik::CHKMENU(maus::MAUSX, maus::MAUSY, MENUE2);
  switch (wahl) {
    case 1:
    case 2:
    case 3:
      // Only 1 to 3 arrive here, so the last arm means 3, the asymmetric table.
      ENTFTAB_ERSTELLEN(wahl == 1 ? KART : wahl == 2 ? SYMM : ASYMM);
      LAENGE_AUS(AKTUELL);
      break;
    case 4:
      if (!ENTFTABOK) {
        MELDUNG(TEXT("Keine Entfernungstabelle vorhanden!"_cp), grafik::kFehler);
        break;
      }
      MELDUNG(TEXT("(Maus-)Taste drücken"_cp), grafik::kFrage);
      ZEIGE_ENTFTAB();
      // A listing broken off needs no further wait; a complete one does, or its last page would be
      // painted over at once.
      if (!grafik::BOXOUTEXIT) {
        MAUS_ZEIGEN();
        maus::WARTE_MAUS(0);
        maus::WARTE();
        maus::VERSTECKE_MAUS();
      }
      ZEICHNE_WEG(AKTUELL, true, grafik::kBraun);
      ZEICHNE_KARTE(false, grafik::kGelb);
      LAENGE_AUS(AKTUELL);
      break;
    default:
      LAENGE_AUS(AKTUELL);
      break;
  }
  MAUS_ZEIGEN();
}

void ZEIGE_ENTFTAB() {
  // A flag left true by an earlier listing would end this one before its first city.
  grafik::BOXOUTEXIT = false;
  grafik::WINDOWON();
  platform::ClearViewPort();
  grafik::WINDOWOFF();
  grafik::SETTEXTBOX(10, static_cast<std::int16_t>(OBEN + 10), static_cast<std::int16_t>(RECHTS - 10),
                     static_cast<std::int16_t>(UNTEN - 10), 10, 1, 1, grafik::kMagenta,
                     grafik::kWeiss);
  grafik::TEXTBOX();
  for (int i = 1; i <= STADTANZAHL; ++i) {
    if (grafik::BOXOUTEXIT) return;
    grafik::BOXCR();
    // A char, not "#": GCC 12 at -O3 reports a false overlap in the
    // one-character literal + string form.
    grafik::BOXOUT('#' + std::to_string(i), true);
    grafik::BOXCR();
    for (int j = 1; j <= STADTANZAHL; ++j) {
      if (grafik::BOXOUTEXIT) return;
      grafik::BOXOUT(ENTFERNUNG_TEXT(ENTFTAB[i][j]), true);
    }
  }
}

}  // namespace tsp
