#include "workbench/bildschirm/start.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"
#include "toolkit/farben.h"
#include "toolkit/grafik.h"
#include "toolkit/maus.h"
#include "workbench/bildschirm/anzeige.h"
#include "workbench/bildschirm/befehle.h"
#include "workbench/bildschirm/bild.h"
#include "workbench/bildschirm/dateien.h"
#include "workbench/bildschirm/entfernungen.h"
#include "workbench/bildschirm/hilfe.h"
#include "workbench/kern/seriennamen.h"
#include "workbench/kern/texte.h"
#include "workbench/bildschirm/staedte.h"
#include "workbench/bildschirm/verfahrenwahl.h"
#include "workbench/bildschirm/wege.h"

namespace tsp {

using platform::operator""_cp;

bool TSPINIT(std::string_view TITEL, std::string_view AUFRUF) {
  platform::SetWindowTitle(TITEL);
  // The window's close button asks first, like the drawn one: the request
  // waits until the main menu loop can ask.
  platform::SetQuitHandler(platform::RecordQuitRequest);
  platform::TakeQuitRequest();
  platform::SetPictureHandler(&BILD_SPEICHERN);
  grafik::HIRESON();
  maus::MAUSEINSATZ();
  maus::VERSTECKE_MAUS();
  if (!maus::MAUSOK) {
    platform::CloseGraph();
    // The terminal takes UTF-8, the catalogue gives the screen's code page.
    std::printf("%s\n\n", platform::Cp437ToUtf8(TEXT("Kein Maustreiber installiert!"_cp)).c_str());
    std::fflush(stdout);
    return false;
  }
  platform::RandomizeFromClock();
  SCHRITTANZEIGE = false;
  UEBUNGSMODUS = false;
  grafik::SETARROWSTYLE(8, 20.0, 0.5);
  BILDSCHIRMMASSE(TITEL, AUFRUF);
  NEUSTART();
  LNAME.clear();
  BILDSCHIRM();

  MELDUNG("TSP-Unit V"_cp, grafik::kHinweis);
  maus::VERSTECKE_MAUS();
  grafik::OUTREAL(std::strtod(VERSION, nullptr), 1, 2);
  MAUS_ZEIGEN();
  LETZTE_MELDUNG = true;

  FLAECHEN_SETZEN();
  return true;
}

void BILDSCHIRMMASSE(std::string_view TITEL, std::string_view AUFRUF) {
  TSP_TITEL.assign(TITEL);
  TSP_AUFRUF.assign(AUFRUF);
  OBEN = 14;
  // With a largest x of 639 and a largest y of 479, RECHTS is 560 and UNTEN 465, so the map inside
  // the lines spans 1 to 559 across and 15 to 464 down.
  RECHTS = static_cast<std::int16_t>(platform::GetMaxX() - 79);
  UNTEN = static_cast<std::int16_t>(platform::GetMaxY() - 14);
}

void FLAECHEN_SETZEN() {
  const std::int16_t maxx = static_cast<std::int16_t>(platform::GetMaxX());
  const std::int16_t maxy = static_cast<std::int16_t>(platform::GetMaxY());
  // The areas lie one pixel inside the frame lines, so a click on a line itself hits neither the
  // message bar nor the map.
  grafik::RECT(1, static_cast<std::int16_t>(UNTEN + 1), static_cast<std::int16_t>(maxx - 1),
               static_cast<std::int16_t>(maxy - 1), LEISTE);
  grafik::SETWINDOW(1, static_cast<std::int16_t>(OBEN + 1), static_cast<std::int16_t>(RECHTS - 1),
                    static_cast<std::int16_t>(UNTEN - 1), MAXX, MAXY);
  grafik::WINDOWOFF();
  grafik::RECT(1, static_cast<std::int16_t>(OBEN + 1), static_cast<std::int16_t>(RECHTS - 1),
               static_cast<std::int16_t>(UNTEN - 1), KARTE);
}

void BILDSCHIRM() {
  const int maxx = platform::GetMaxX();
  const int maxy = platform::GetMaxY();
  grafik::SETLINENORM();
  platform::SetColor(grafik::kHellgrau);
  platform::Rectangle(0, 0, maxx, maxy);
  platform::Rectangle(RECHTS, 0, maxx, UNTEN);
  platform::Line(0, UNTEN, maxx, UNTEN);
  platform::Line(0, OBEN, maxx, OBEN);
  grafik::TEXTBAR(1, 1, static_cast<std::int16_t>(maxx - 1), static_cast<std::int16_t>(OBEN - 1),
                  TSP_TITEL, 1, 1, grafik::kBlau, grafik::kWeiss);
  // Drawn after the title bar, because it lies on the bar's right end and would be covered by it.
  grafik::CLOSEBUTTON(static_cast<std::int16_t>(maxx - 14), 2, static_cast<std::int16_t>(maxx - 4),
                      12, grafik::kHellgrau, grafik::kSchwarz, BUTTON);

  // "Verfahren" only with a registry; the caller names the compute entry.
  std::string menu;
  const auto eintrag = [&menu](std::string_view text) {
    if (!menu.empty()) menu += '|';
    menu += TEXT(text);
  };
  for (const std::string_view text :
       {"Neu"_cp, "Städte~ergänzen"_cp, "Städte~löschen"_cp, "Entfer-~nungen"_cp, "Weg"_cp})
    eintrag(text);
  if (VERFANZAHL != 0) eintrag("Verfahren"_cp);
  eintrag(TSP_AUFRUF);
  for (const std::string_view text : {"Serie"_cp, "Speichern"_cp, "Laden"_cp, "Ende"_cp}) eintrag(text);
  // The count must match the entries joined above: five, the optional "Verfahren", the compute
  // entry and four more, so 11 or 10.
  grafik::VMENU(static_cast<std::int16_t>(RECHTS + 1), static_cast<std::int16_t>(OBEN + 1),
                static_cast<std::int16_t>(maxx - 1), static_cast<std::int16_t>(UNTEN - 1),
                VERFANZAHL != 0 ? -11 : -10, menu, 1, 1, grafik::kDunkelgrau, grafik::kHellgrau,
                grafik::kSchwarz, MENUE1);
}

namespace {

// F5: the step view on or off, and the keys it offers.
void SchrittanzeigeUmschalten() {
  SCHRITTANZEIGE = !SCHRITTANZEIGE;
  if (SCHRITTANZEIGE) {
    MELDUNG(TEXT("Schrittanzeige an: Leertaste Pause, Pfeil rechts Schritt, +/- Tempo, Ende bis Schluss, Esc Abbruch"_cp),
            grafik::kHinweis);
  } else {
    MELDUNG(TEXT("Schrittanzeige aus"_cp), grafik::kHinweis);
  }
}

// F6: the exercise on or off, and how it is answered.
void UebungUmschalten() {
  UEBUNGSMODUS = !UEBUNGSMODUS;
  if (UEBUNGSMODUS) {
    MELDUNG(TEXT("Übung an: bei jedem Berechnen jeden Schritt selbst wählen - Leertaste weiter, Esc Ende"_cp),
            grafik::kHinweis);
  } else {
    MELDUNG(TEXT("Übung aus"_cp), grafik::kHinweis);
  }
}

}  // namespace

bool TSPMENUE(const WEGTYPMENGE& WEGTYPEN) {
  if (VERFANZAHL == 0) TSP_WEGTYPEN = WEGTYPEN;
  maus::WARTE_MAUS(0);
  MAUS_ZEIGEN();
  bool rechnen = false;
  bool ende = false;
  do {
    rechnen = false;
    ende = false;
    // Closing the window asks first, a running series too.
    bool schliessen = platform::TakeQuitRequest();
    if (!LNAME.empty() && !schliessen) {
      // A running series answers in place of the user.
      rechnen = SERIENTEIL();
      continue;
    }
    // Only the left or the right button alone counts as a click.
    if (!schliessen) {
      do {
        maus::MAUSSTATUS();
        schliessen = platform::TakeQuitRequest();
        if (platform::TakeExtendedKey(platform::kExtF5)) SchrittanzeigeUmschalten();
        if (platform::TakeExtendedKey(platform::kExtF6)) UebungUmschalten();
        if (platform::TakeExtendedKey(platform::kExtF1)) ERSTE_SCHRITTE();
      } while (!schliessen && !platform::PageRequestWaiting() && maus::MAUS_STATUS != 1 &&
               maus::MAUS_STATUS != 2);
    }
    if (!schliessen && SEITEN_ANLIEGEN()) continue;
    if (schliessen) {
      ende = ENDE();
      maus::WARTE_MAUS(0);
      continue;
    }
    const std::int16_t x = maus::MAUSX;
    const std::int16_t y = maus::MAUSY;
    int wahl = grafik::CHKMENU(x, y, MENUE1);
    if (grafik::CHKMENU(x, y, BUTTON) == 1 || wahl == MENUE1.ANZAHL) {
      ende = ENDE();
      maus::WARTE_MAUS(0);
      continue;
    }
    // Without a registry there is no "Verfahren": the entries behind it
    // move up by one, so shift them back to the numbers used below.
    if (VERFANZAHL == 0 && wahl >= 6) ++wahl;
    switch (wahl) {
      case 0:
        if (grafik::CHKMENU(x, y, KARTE) == 1) EINE_STADT();
        if (grafik::CHKMENU(x, y, LEISTE) == 1) {
          if (maus::MAUS_STATUS == 1) LAENGE_AUS(AKTUELL);
          else WEGTYP_AUS(AKTUELL);
        }
        break;
      case 1: NEU(); break;
      case 2: STAEDTE_ERGAENZEN(); break;
      case 3: STAEDTE_LOESCHEN(); break;
      case 4: ENTFERNUNGEN(); break;
      case 5: WEG_BESTIMMEN(); break;
      case 6: VERFAHREN_WAEHLEN(TSP_WEGTYPEN); break;
      case 7: rechnen = LOESEN(TSP_WEGTYPEN); break;
      case 8: SERIE_STARTEN(); break;
      case 9: DATEI_SPEICHERN(); break;
      case 10: DATEI_LADEN(); break;
      default: break;
    }
    ende = false;
    maus::WARTE_MAUS(0);
  } while (!rechnen && !ende);
  return !ende;
}

namespace {

// "Wirklich beenden?" in the message bar and one click on it; true for "Ja".
bool BeendenGefragt() {
  // Returns while the button may still be down: ENDE_IM_LAUF waits for the release itself, and
  // TSPMENUE does so after ENDE. A click beside "Ja" counts as no.
  maus::VERSTECKE_MAUS();
  MENUE(-3, TEXT("Wirklich beenden?|Ja|Nein"_cp), grafik::kFrage, grafik::kSchwarz, MENUE2);
  MAUS_ZEIGEN();
  maus::WARTE_MAUS(0);
  maus::WARTE_MAUS(1);
  maus::VERSTECKE_MAUS();
  return grafik::CHKMENU(maus::MAUSX, maus::MAUSY, MENUE2) == 2;
}

}  // namespace

bool ENDE_IM_LAUF() {
  // The instance belongs to the run: nothing of it is read or drawn here.
  const bool ja = BeendenGefragt();
  maus::WARTE_MAUS(0);
  return ja;
}

bool ENDE() {
  if (BeendenGefragt()) return true;
  // Replaces the question in the message bar. This reads the current tour, which is why
  // ENDE_IM_LAUF leaves it out.
  LAENGE_AUS(AKTUELL);
  MAUS_ZEIGEN();
  return false;
}

}  // namespace tsp
