#include "app/fenster/hauptprogramm.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/fenster/fensterlauf.h"
#include "app/lauf/rechenweg_sammler.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/process.h"
#include "platform/random.h"
#include "programmversion.h"
#include "solver/dispatch.h"
#include "solver/tausch.h"
#include "solver/verfahren.h"
#include "toolkit/grafik.h"
#include "toolkit/maus.h"
#include "workbench/kern/seriennamen.h"
#include "workbench/bildschirm/befehle.h"
#include "workbench/bildschirm/dateien.h"
#include "workbench/bildschirm/tsp.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/zahltext.h"

namespace fenster {

using platform::operator""_cp;
using tsp_alg::AUFTRAG;
using tsp_alg::BEFEHL;
using tsp_alg::ENDSTADT;
using tsp_alg::ERGEBNIS;
using tsp_alg::HINZU;
using tsp_alg::LAUF;
using tsp_alg::VERFAHREN_ZEILE;
using tsp_alg::VERSUCHE;

namespace {

// Tree, view choice and view menu of method 29.
std::uint16_t WAHL = 0;
grafik::MENU_DESC DESC{};

// Why the last run gave no result: empty when it gave one.
std::string KEIN_ERGEBNIS;
// The last run was an exchange that took no move: what the bar says of it
// (empty otherwise). A run without a step says nothing itself.
std::string_view OHNE_VERBESSERUNG;
// "Ja" to "Wirklich beenden?" during the last run: the program ends.
bool BEENDEN = false;
// The picture key's message of the last run, shown after its result.
std::optional<tsp::BILD_MELDUNG_T> BILD;
// The previous tour before the main menu copied the current one over it.
std::optional<tsp::WEG> VOR_DEM_KLICK;

// Method 30's worked solution after each run (the browser only).
bool RECHENWEG_SAMMELN = false;
constexpr int kRechenwegVerfahren = 30;
// Outside the instance folder, so the page leaves no file behind there.
constexpr const char* kRechenwegPfad = "/tmp/tsp-rechenweg.html";

// Writes the worked page of the run just finished and hands it to the
// page's button, named after the instance.
void RechenwegBereithalten(lauf::RECHENWEG& r) {
  const std::string name = tsp::INSTANZ_DATEINAME();
  lauf::RECHENWEG_ABSCHLIESSEN(r, name.empty() ? std::string(tsp::TEXT("(nicht gespeichert)"_cp)) : name, tsp::AKTUELL,
                               tsp::WEGLAENGE(tsp::AKTUELL));
  r.kommandozeile = false;
  // Unwritten, the button stays off: the bar belongs to the run's result.
  if (!platform::WriteFile(kRechenwegPfad, lauf::RECHENWEG_HTML(r))) return;
  const std::string stamm = name.empty() ? std::string("instanz") : std::filesystem::path(name).stem().string();
  platform::KeepForDownload(kRechenwegPfad, stamm + "-rechenweg.html");
}

// The run beside the window, watched step by step when the step view is on
// (a series runs without it). A cancelled or failed run keeps the last
// result (paths, tree) of the runs before; false then, with KEIN_ERGEBNIS set.
bool Berechne(int verfahren, int anzahl = 0, const std::string& kommando = {}) {
  ERGEBNIS e;
  const AUFTRAG auftrag{ANFANG, anzahl, kommando};
  const bool schritte = tsp::SCHRITTANZEIGE && !tsp::SERIE_AKTIV();
  std::optional<lauf::RECHENWEG> rechenweg;
  std::optional<lauf::RECHENWEG_SAMMLER> sammler;
  if (RECHENWEG_SAMMELN && verfahren == kRechenwegVerfahren) {
    // The offer is of the last run of method 30, so this one takes the
    // previous back. A search that reports its nodes runs about ten times
    // as long (swiss42: 2.7 s, 34 s): it reports them where the page shows
    // their matrices, and where the step view has it report them anyway.
    platform::KeepForDownload({}, {});
    if (schritte || tsp::STADTANZAHL <= lauf::kRechenwegMatrixStaedte) sammler.emplace(rechenweg.emplace());
  }
  // The run reads the value, never the globals the window draws from.
  const std::unique_ptr<const tsp::INSTANZ> instanz = tsp::INSTANZ_FUER_LAUF();
  const tsp::WEG start = tsp::AKTUELL;
  const std::int64_t startlaenge = tsp::WEGLAENGE(*instanz, start);
  OHNE_VERBESSERUNG = {};
  // Last before the run, so that nothing draws between the seed and the method.
  if (SAAT) platform::Randomize(*SAAT);
  const LAUF_ENDE ende = IM_FENSTER_RECHNEN(
      [&] { e = tsp_alg::BERECHNE(*instanz, start, verfahren, auftrag); }, schritte, sammler ? &*sammler : nullptr);
  BEENDEN = ende.beenden;
  BILD = ende.bild;
  if (e.status == LAUF::ABGEBROCHEN || e.status == LAUF::GESCHEITERT) {
    // The current tour is untouched; the previous one is what it was
    // before the click on the compute entry.
    if (VOR_DEM_KLICK) tsp::VORHER = *VOR_DEM_KLICK;
    KEIN_ERGEBNIS = e.status == LAUF::ABGEBROCHEN ? std::string(tsp::TEXT("Berechnung abgebrochen"_cp)) : e.fehler;
    return false;
  }
  if (tsp::WEGLAENGE(*instanz, e.weg) == startlaenge) OHNE_VERBESSERUNG = tsp_alg::OHNE_VERBESSERUNG(verfahren);
  // The time shown is the method's: the pauses of the step view are not.
  tsp_alg::ANWENDEN(e, ende.gewartet);
  LETZTER_LAUF = std::move(e);
  ANFANG = LETZTER_LAUF.anfang;
  if (sammler) RechenwegBereithalten(*rechenweg);
  return true;
}

void Abgebrochen() {
  // A run without a result ends a series too; the files written so far stay.
  tsp::LNAME.clear();
  tsp::WEGKARTE(tsp::AKTUELL, true, 6, 14);
  tsp::MELDUNG(KEIN_ERGEBNIS, grafik::kFehler);
}

void BildMelden() {
  if (BILD) tsp::BILD_MELDEN(*BILD);
  BILD.reset();
}

// Method 1: shortest paths from a picked city, then one path per click on an
// end city until the right button alone is pressed. False when cancelled.
bool KuerzesteWegeZeigen(int verfahren) {
  tsp::MELDUNG(tsp::TEXT("Startpunkt wählen!"_cp), 2, 15);
  ANFANG = tsp::STADTWAHL(1);
  if (!Berechne(verfahren)) return false;
  tsp::MELDUNG(tsp::TEXT("Endpunkt wählen(Abbruch mit rechter Maustaste)!"_cp), 2, 15);
  do {
    grafik::WINDOWON();
    platform::SetColor(15);
    tsp::ZEICHNE_STADT(ANFANG);
    grafik::WINDOWOFF();
    maus::WARTE_MAUS(0);
    ENDE = tsp::STADTWAHL(255);
    if (maus::MAUS_STATUS != 2 && ENDE != 0 && LETZTER_LAUF.wege) {
      tsp::AKTUELL = LETZTER_LAUF.wege->WEGE[ENDE];
      tsp::WEGKARTE(tsp::AKTUELL, true, 6, 14);
      tsp::MELDUNG(tsp::TEXT("Länge des kürzesten Weges: "_cp), 1, 15);
      grafik::OUTREAL(LETZTER_LAUF.wege->LAENGE[ENDE] / 1000.0, 1, 3);
    }
  } while (maus::MAUS_STATUS != 2);
  return true;
}

// Method 29: switch between round trip, tree and both until "fertig".
void BaumAnsicht() {
  WAHL = 1;
  tsp::MENUE(-4, tsp::TEXT("Ergebnis|Baum|Überlagerung|fertig"_cp), 2, 15, 0, DESC);
  do {
    switch (WAHL) {
      case 1:
        tsp::ZEICHNE_WEG(tsp::AKTUELL, true, 6);
        break;
      case 2:
        tsp::ZEICHNE_WEG(LETZTER_LAUF.baum, true, 8);
        break;
      case 3:
        tsp::ZEICHNE_WEG(LETZTER_LAUF.baum, true, 8);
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
  VOR_DEM_KLICK = std::exchange(tsp::VORHER_ALT, std::nullopt);
  if (!platform::kProgramsCanRun) {
    const VERFAHREN_ZEILE* z = tsp_alg::ZEILE(tsp::VERFAHREN);
    if (z != nullptr && (z->fragen & BEFEHL)) {
      // Nothing ran: the previous tour is what it was before the click.
      if (VOR_DEM_KLICK) tsp::VORHER = *VOR_DEM_KLICK;
      tsp::MELDUNG(tsp::TEXT("Externe Programme laufen im Browser nicht!"_cp), grafik::kFehler);
      return;
    }
  }
  if (tsp::STARTPUNKTWAHL) {
    ANFANG = 0;
  } else {
    tsp::MELDUNG(tsp::TEXT("Startpunkt wählen!"_cp), 2, 15);
    ANFANG = tsp::STADTWAHL(255);
  }

  // The method's own questions, in the order of its row.
  const int verfahren = tsp::VERFAHREN;
  const VERFAHREN_ZEILE* zeile = tsp_alg::ZEILE(verfahren);
  const std::uint8_t fragen = zeile != nullptr ? zeile->fragen : 0;
  bool fertig = true;
  if (fragen & ENDSTADT) {
    fertig = KuerzesteWegeZeigen(verfahren);
  } else {
    if (fragen & HINZU) {
      tsp::MELDUNG(tsp::TEXT("Hinzuzufügenden Punkt wählen!"_cp), 2, 15);
      ANFANG = tsp::STADTWAHL(255);
    }
    int anzahl = 0;
    if (fragen & VERSUCHE) {
      tsp::MELDUNG(tsp::TEXT("Wie viele Versuche? "_cp), 2, 15);
      std::string s;
      grafik::GINPUT(s, 10, 2, 15);
      anzahl = ZAHL_AUS_TEXT(s);
    }
    std::string kommando;
    if (fragen & BEFEHL) {
      tsp::MELDUNG(tsp::TEXT("Kommando? "_cp), 2, 15);
      grafik::GINPUT(KOMMANDO, 69, 2, 15);
      // The command is typed in the screen's code page; the system takes UTF-8.
      kommando = platform::Cp437ToUtf8(KOMMANDO);
    }
    fertig = Berechne(verfahren, anzahl, kommando);
    if (fertig && zeile != nullptr && zeile->baum) BaumAnsicht();
  }
  if (!fertig) {
    // The picture's message first: the cancel is what the bar keeps.
    BildMelden();
    Abgebrochen();
    return;
  }

  tsp::WEGKARTE(tsp::AKTUELL, true, 6, 14);
  if (ANFANG != 0) tsp::FARBSTADT(ANFANG, 15);
  if (OHNE_VERBESSERUNG.empty()) {
    tsp::LAENGE_AUS(tsp::AKTUELL);
  } else {
    tsp::MELDUNG(std::string(OHNE_VERBESSERUNG) + std::string(tsp::TEXT(" - Länge "_cp)) +
                     tsp::LAENGE_TEXT(tsp::WEGLAENGE(tsp::AKTUELL)),
                 grafik::kHinweis);
    tsp::LETZTE_MELDUNG = true;
  }
  tsp::ZEIT_AUS(true);
  BildMelden();
}

bool BEENDEN_GEWAEHLT() { return BEENDEN; }

void RECHENWEG_ANBIETEN() { RECHENWEG_SAMMELN = true; }

int HAUPTPROGRAMM() {
  tsp_alg::REGISTRIEREN();
  KOMMANDO.clear();
  const std::string titel = std::string("Traveling Salesman Problem V") + tsp_paket::kProgrammVersion;
  // A window open before the graphics start would be hidden here; this
  // platform opens none, so there is nothing to hide.
  if (!tsp::TSPINIT(titel, "Berechnen")) {
    platform::CloseGraph();
    return 1;
  }
  BEENDEN = false;
  if (!STARTCODE.empty()) tsp::CODE_LADEN_MIT_ANZEIGE(STARTCODE);
  while (tsp::TSPMENUE(tsp::WEGTYPMENGE())) {
    EINE_BERECHNUNG();
    if (BEENDEN) break;  // asked and answered during the run
  }
  platform::CloseGraph();
  return 0;
}

}  // namespace fenster
