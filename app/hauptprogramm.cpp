#include "app/hauptprogramm.h"

#include <cstdint>
#include <string>

#include "app/fensterlauf.h"
#include "platform/cp437.h"
#include "platform/graphics.h"
#include "solver/dispatch.h"
#include "solver/fortschritt.h"
#include "solver/hauptprogramm.h"
#include "solver/verfahren.h"
#include "toolkit/grafik.h"
#include "toolkit/maus.h"
#include "workbench/seriennamen.h"
#include "workbench/tsp.h"
#include "workbench/zahltext.h"

namespace tsp_alg {

using platform::operator""_cp;

namespace {

constexpr const char* kPrgVers = "1.20";

// Tree, view choice and view menu of method 29.
std::uint16_t WAHL = 0;
grafik::MENU_DESC DESC{};

// True when the run was cancelled; the instance is then as before the run.
bool Abgebrochen = false;

void Berechne(int verfahren, int anzahl = 0, const std::string& kommando = {}) {
  const tsp::WEG aktuell = tsp::AKTUELL;
  const tsp::WEG vorher = tsp::VORHER;
  const double zeit1 = tsp::ZEIT1;
  const double zeit2 = tsp::ZEIT2;
  const tsp::STADTNR anfang = ANFANG;
  Abgebrochen = false;
  IM_FENSTER_RECHNEN([&] {
    try {
      BERECHNE(verfahren, ANFANG, anzahl, kommando);
    } catch (const ABGEBROCHEN&) {
      tsp::AKTUELL = aktuell;
      tsp::VORHER = vorher;
      tsp::ZEIT1 = zeit1;
      tsp::ZEIT2 = zeit2;
      ANFANG = anfang;
      Abgebrochen = true;
    }
  });
}

// Method 1: shortest paths from a picked city, then one path per click on an
// end city until the right button alone is pressed.
void KuerzesteWege() {
  tsp::MELDUNG("Startpunkt wählen!"_cp, 2, 15);
  ANFANG = tsp::STADTWAHL(1);
  Berechne(1);
  if (Abgebrochen) return;
  tsp::MELDUNG("Endpunkt wählen(Abbruch mit rechter Maustaste)!"_cp, 2, 15);
  do {
    grafik::WINDOWON();
    platform::SetColor(15);
    tsp::ZEICHNE_STADT(ANFANG);
    grafik::WINDOWOFF();
    maus::WARTE_MAUS(0);
    ENDE = tsp::STADTWAHL(255);
    if (maus::MAUS_STATUS != 2 && ENDE != 0) {
      tsp::AKTUELL = WEGE[ENDE];
      tsp::WEGKARTE(tsp::AKTUELL, true, 6, 14);
      tsp::MELDUNG("Länge des kürzesten Weges: "_cp, 1, 15);
      grafik::OUTREAL(LAENGE[ENDE] / 1000.0, 1, 3);
    }
  } while (maus::MAUS_STATUS != 2);
}

// Method 29: switch between round trip, tree and both until "fertig".
void BaumAnsicht() {
  WAHL = 1;
  tsp::MENUE(-4, "Ergebnis|Baum|Überlagerung|fertig"_cp, 2, 15, 0, DESC);
  do {
    switch (WAHL) {
      case 1:
        tsp::ZEICHNE_WEG(tsp::AKTUELL, true, 6);
        break;
      case 2:
        tsp::ZEICHNE_WEG(MST, true, 8);
        break;
      case 3:
        tsp::ZEICHNE_WEG(MST, true, 8);
        tsp::ZEICHNE_WEG(tsp::AKTUELL, false, 6);
        break;
      default:
        break;
    }
    tsp::ZEICHNE_KARTE(false, 14);
    tsp::FARBSTADT(ANFANG, 15);
    maus::WARTE_MAUS(0);
    maus::ZEIGE_MAUS();
    maus::WARTE_MAUS(1);
    maus::VERSTECKE_MAUS();
    WAHL = grafik::CHKMENU(maus::MAUSX, maus::MAUSY, DESC);
  } while (WAHL != 4);
}

}  // namespace

int ZAHL_AUS_TEXT(const std::string& S) {
  return static_cast<int>(tsp::GANZZAHL_AUS_TEXT(S, INT32_MIN, INT32_MAX));
}

void EINE_BERECHNUNG() {
  if (tsp::STARTPUNKTWAHL) {
    ANFANG = 0;
  } else {
    tsp::MELDUNG("Startpunkt wählen!"_cp, 2, 15);
    ANFANG = tsp::STADTWAHL(255);
  }

  switch (tsp::VERFAHREN) {
    case 1:
      KuerzesteWege();
      break;
    case 3:
      tsp::MELDUNG("Hinzuzufügenden Punkt wählen!"_cp, 2, 15);
      ANFANG = tsp::STADTWAHL(255);
      Berechne(3);
      break;
    case 5: {
      tsp::MELDUNG("Wie viele Versuche? "_cp, 2, 15);
      std::string s;
      grafik::GINPUT(s, 10, 2, 15);
      Berechne(5, ZAHL_AUS_TEXT(s));
      break;
    }
    case 29:
      Berechne(29);
      if (!Abgebrochen) BaumAnsicht();
      break;
    case 40:
      tsp::MELDUNG("Kommando? "_cp, 2, 15);
      grafik::GINPUT(KOMMANDO, 69, 2, 15);
      // The command is typed in the screen's code page; the system takes UTF-8.
      Berechne(40, 0, platform::Cp437ToUtf8(KOMMANDO));
      break;
    default:
      Berechne(tsp::VERFAHREN);
      break;
  }

  tsp::WEGKARTE(tsp::AKTUELL, true, 6, 14);
  if (Abgebrochen) {
    // A cancelled run ends a series too; the files written so far stay.
    tsp::LNAME.clear();
    tsp::MELDUNG("Berechnung abgebrochen"_cp, 4, 15);
    return;
  }
  if (ANFANG != 0) tsp::FARBSTADT(ANFANG, 15);
  tsp::LAENGE_AUS(tsp::AKTUELL);
  tsp::ZEIT_AUS(true);
}

int HAUPTPROGRAMM() {
  REGISTRIEREN();
  KOMMANDO.clear();
  const std::string titel = std::string("Traveling Salesman Problem V") + kPrgVers;
  // A window open before the graphics start would be hidden here; this
  // platform opens none, so there is nothing to hide.
  if (!tsp::TSPINIT(titel, "Berechnen")) {
    platform::CloseGraph();
    return 1;
  }
  while (tsp::TSPMENUE(tsp::WEGTYPMENGE())) EINE_BERECHNUNG();
  platform::CloseGraph();
  return 0;
}

}  // namespace tsp_alg
