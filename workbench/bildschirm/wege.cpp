/*
 * Changes the current tour on the user's command and redraws the map afterwards. The menu choice
 * either shows AKTUELL over VORHER, swaps the two, or saves AKTUELL in VORHER and then changes it
 * by mouse, by number or at random. Mouse entry works directly on the tour it is given and draws
 * each step as it happens, with the last city in cyan as the point where the path goes on.
 */
#include "workbench/bildschirm/wege.h"

#include <utility>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "toolkit/farben.h"
#include "toolkit/grafik.h"
#include "toolkit/maus.h"
#include "workbench/bildschirm/anzeige.h"
#include "workbench/kern/texte.h"

namespace tsp {

using platform::operator""_cp;

namespace {

std::string_view ManuellMenue() { return TEXT("neuer Weg|Unterbrechung|fertig"_cp); }

// The tour is full: say so, wait for the user, then bring the entry menu
// back, which the message replaced.
void MAXWARNUNG() {
  // The message bar lies outside the map window, so the window is off for the message and on again
  // for the caller's drawing.
  grafik::WINDOWOFF();
  MELDUNG(TEXT("Maximal 255 Wegpunkte möglich!"_cp), grafik::kFehler);
  maus::WARTE_MAUS(0);
  MAUS_ZEIGEN();
  maus::WARTE();
  maus::VERSTECKE_MAUS();
  MENUE(-3, ManuellMenue(), grafik::kFrage, grafik::kSchwarz, MENUE2);
  grafik::WINDOWON();
}

}  // namespace

void MANUELLWEG(WEG& W) {
  MENUE(-3, ManuellMenue(), grafik::kFrage, grafik::kSchwarz, MENUE2);
  grafik::WINDOWON();
  bool FERTIG = false;
  while (!FERTIG) {
    grafik::WINDOWON();
    if (!W.empty()) {
      platform::SetColor(grafik::kCyan);
      ZEICHNE_STADT(W.last());
    }
    MAUS_ZEIGEN();
    // Waits for release first, so that one long press does not enter several points.
    maus::WARTE_MAUS(0);
    do {
      maus::MAUSSTATUS();
    } while (maus::MAUS_STATUS != 1 && maus::MAUS_STATUS != 2);
    maus::VERSTECKE_MAUS();

    if (maus::MAUS_STATUS == 2) {
      if (!W.empty()) {
        W.erase(W.size());
        ZEICHNE_WEG(W, true, grafik::kBraun);
        ZEICHNE_KARTE(false, grafik::kGelb);
      }
      continue;
    }
    switch (grafik::CHKMENU(maus::MAUSX, maus::MAUSY, MENUE2)) {
      case 1:
        W.clear();
        ZEICHNE_KARTE(true, grafik::kGelb);
        break;
      case 2:
        // A break is stored as a 0 and takes up a waypoint itself, hence the check for a full
        // tour. This entry puts no 0 at the start or after another 0.
        if (W.empty()) break;
        if (W.size() == WEG::kMax) {
          MAXWARNUNG();
        } else if (W.last() != 0) {
          platform::SetColor(grafik::kGelb);
          ZEICHNE_STADT(W.last());
          W.push_back(0);
        }
        break;
      case 3:
        FERTIG = true;
        break;
      // A click that hits no menu entry means a city: the pointer is converted to map coordinates
      // and the nearest city is taken.
      default: {
        if (W.size() == WEG::kMax) {
          MAXWARNUNG();
          break;
        }
        const STADTNR NR = FINDE_STADT(grafik::MX(maus::MAUSX), grafik::MY(maus::MAUSY));
        W.push_back(NR);
        // Positions count from 1, so after the append the previous entry is at W.size() - 1: with
        // 3 entries, W[2]. The same city clicked twice in a row gets no edge.
        if (W.size() > 1 && W[W.size() - 1] != NR) {
          const STADTNR vorher = W[W.size() - 1];
          platform::SetColor(grafik::kBraun);
          ZEICHNE_KANTE(vorher, NR);
          platform::SetColor(grafik::kGelb);
          ZEICHNE_STADT(vorher);
        }
        platform::SetColor(grafik::kCyan);
        ZEICHNE_STADT(NR);
        break;
      }
    }
  }
  grafik::WINDOWOFF();
}

void WEG_BESTIMMEN() {
  maus::VERSTECKE_MAUS();
  if (STADTANZAHL == 0) {
    MELDUNG(TEXT("Keine Stadt vorhanden!"_cp), grafik::kFehler);
    MAUS_ZEIGEN();
    return;
  }
  const bool kurz = VORHER.empty();
  if (!kurz) {
    MENUE(-5, TEXT("Überlagerung|vorheriger|manuell|nach Nummern|zufällig"_cp), grafik::kFrage,
          grafik::kSchwarz, MENUE2);
  } else {
    MENUE(-3, TEXT("manuell|nach Nummern|zufällig"_cp), grafik::kFrage, grafik::kSchwarz, MENUE2);
  }
  MAUS_ZEIGEN();
  maus::WARTE_MAUS(0);
  maus::WARTE_MAUS(1);
  maus::VERSTECKE_MAUS();
  // In the short menu "nach Nummern" is entry 2 and becomes 4; a click beside the menu stays 0 and
  // only causes the redraw.
  int M = grafik::CHKMENU(maus::MAUSX, maus::MAUSY, MENUE2);
  // The short menu lacks the first two entries: number both menus alike.
  if (kurz && M != 0) M += 2;
  switch (M) {
    case 1:
      // Grey first, so that the current tour in brown lies on top where both share an edge.
      ZEICHNE_WEG(VORHER, true, grafik::kDunkelgrau);
      ZEICHNE_WEG(AKTUELL, false, grafik::kBraun);
      ZEICHNE_KARTE(false, grafik::kGelb);
      MELDUNG(TEXT("(Maus-)Taste drücken"_cp), grafik::kFrage);
      MAUS_ZEIGEN();
      maus::WARTE0();
      maus::VERSTECKE_MAUS();
      break;
    case 2:
      // Choosing this twice restores the starting state.
      std::swap(AKTUELL, VORHER);
      break;
    case 3:
      // Saved before the change, so "vorheriger" can undo it; an empty AKTUELL empties VORHER too,
      // and the next call shows the short menu.
      VORHER = AKTUELL;
      MANUELLWEG(AKTUELL);
      break;
    case 4:
      VORHER = AKTUELL;
      NRWEG(AKTUELL);
      break;
    case 5:
      VORHER = AKTUELL;
      ZUFALLSWEG(AKTUELL);
      break;
    default:
      break;
  }
  ZEICHNE_WEG(AKTUELL, true, grafik::kBraun);
  ZEICHNE_KARTE(false, grafik::kGelb);
  LAENGE_AUS(AKTUELL);
  MAUS_ZEIGEN();
}

}  // namespace tsp
