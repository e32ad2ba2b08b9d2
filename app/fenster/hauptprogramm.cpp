#include "app/fenster/hauptprogramm.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/fenster/fensterlauf.h"
#include "app/fenster/uebungslauf.h"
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
#include "solver/uebung.h"
#include "solver/verfahren.h"
#include "toolkit/grafik.h"
#include "toolkit/maus.h"
#include "workbench/kern/seriennamen.h"
#include "workbench/bildschirm/befehle.h"
#include "workbench/bildschirm/dateien.h"
#include "workbench/bildschirm/staedte.h"
#include "workbench/bildschirm/start.h"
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
// The tour the last run started from and the time the step view held it:
// method 1 applies its result again with them for each end city picked.
tsp::WEG LETZTER_START;
double LETZTE_PAUSEN = 0;

// The exercise mode met a method without an exercise: this run shows its
// steps instead, as the step view does.
bool SCHRITTE_STATT_UEBUNG = false;
// An exercise whose questions are all answered: the method's normal run
// follows (its time, its result, its paths or its tree), then the
// exercise's end.
std::optional<tsp_alg::UEBUNG> UEBUNG_DAVOR;

// The worked solution after each run (the browser only): of every method
// but the external program's, which has no steps.
bool RECHENWEG_SAMMELN = false;
// A trait of method k's catalogue row (tsp_alg::EIGENART).
bool Hat(int k, tsp_alg::EIGENART a) {
  const VERFAHREN_ZEILE* z = tsp_alg::ZEILE(k);
  return z != nullptr && (z->art & a) != 0;
}
// Outside the instance folder, so the page leaves no file behind there.
constexpr const char* kRechenwegPfad = "/tmp/tsp-rechenweg.html";

// Writes the worked page of the run just finished and hands it to the
// page's button, named after the instance.
void RechenwegBereithalten(lauf::RECHENWEG& r) {
  const std::string name = tsp::INSTANZ_DATEINAME();
  lauf::RECHENWEG_ABSCHLIESSEN(r, tsp::INSTANZ_HOLEN(),
                               name.empty() ? std::string(tsp::TEXT("(nicht gespeichert)"_cp)) : name, tsp::AKTUELL,
                               tsp::WEGLAENGE(tsp::AKTUELL));
  r.kommandozeile = false;
  r.start = LETZTER_LAUF.anfang;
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
  const bool schritte = (tsp::SCHRITTANZEIGE || SCHRITTE_STATT_UEBUNG) && !tsp::SERIE_AKTIV();
  std::optional<lauf::RECHENWEG> rechenweg;
  std::optional<lauf::RECHENWEG_SAMMLER> sammler;
  if (RECHENWEG_SAMMELN && !Hat(verfahren, tsp_alg::OHNE_SCHRITTE)) {
    // The offer is of the last run, so this one takes the previous back.
    // A branch and bound search that reports its nodes runs about ten times
    // as long (swiss42: 2.7 s, 34 s): it reports them where the page shows
    // their matrices, and where the step view has it report them anyway.
    // Every other method reports its steps at the cost of a copy each.
    platform::KeepForDownload({}, {});
    if (!Hat(verfahren, tsp_alg::SUCHBAUM) || schritte || tsp::STADTANZAHL <= lauf::kRechenwegMatrixStaedte) {
      sammler.emplace(rechenweg.emplace());
      rechenweg->verfahren = verfahren;
    }
  }
  // The run reads the value, never the globals the window draws from.
  const std::unique_ptr<const tsp::INSTANZ> instanz = tsp::INSTANZ_FUER_LAUF();
  if (sammler) sammler->staedte = instanz->n;
  const tsp::WEG start = tsp::AKTUELL;
  const std::int64_t startlaenge = tsp::WEGLAENGE(*instanz, start);
  OHNE_VERBESSERUNG = {};
  // Last before the run, so that nothing draws between the seed and the
  // method. After an exercise of a random method the run draws what the
  // exercise drew: its result is the one the questions led to.
  if (UEBUNG_DAVOR && Hat(verfahren, tsp_alg::ZUFALLSZAHLEN)) {
    platform::Randomize(UEBUNG_DAVOR->saat);
  } else if (SAAT) {
    platform::Randomize(*SAAT);
  }
  LAUF_ENDE ende;
  if (UEBUNG_DAVOR) {
    // After an exercise: the grader has just run the same method on this
    // thread for its questions, as fast as this run; on this thread too,
    // nothing comes between the last answer and the exercise's end.
    e = tsp_alg::BERECHNE(*instanz, start, verfahren, auftrag);
  } else {
    ende = IM_FENSTER_RECHNEN([&] { e = tsp_alg::BERECHNE(*instanz, start, verfahren, auftrag); }, schritte,
                              sammler ? &*sammler : nullptr);
  }
  BEENDEN = ende.beenden;
  BILD = ende.bild;
  if (e.status == LAUF::ABGEBROCHEN || e.status == LAUF::GESCHEITERT) {
    // Both tours are untouched: only a result sets them.
    KEIN_ERGEBNIS = e.status == LAUF::ABGEBROCHEN ? std::string(tsp::TEXT("Berechnung abgebrochen"_cp)) : e.fehler;
    return false;
  }
  if (tsp::WEGLAENGE(*instanz, e.weg) == startlaenge) OHNE_VERBESSERUNG = tsp_alg::OHNE_VERBESSERUNG(verfahren);
  // The time shown is the method's: the pauses of the step view are not.
  tsp_alg::ANWENDEN(e, start, ende.gewartet);
  LETZTER_START = start;
  LETZTE_PAUSEN = ende.gewartet;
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

// The questions of the selected method's exercise (solver/uebung.h), before
// its run: the city it starts from or adds always picked by hand, then the
// grader's questions. True when all are answered: UEBUNG_DAVOR holds the
// exercise, and ANFANG the city. False when there is none or Escape ended
// it: the bar says so in red and both tours are what they were.
bool UebungFragen(int verfahren, const VERFAHREN_ZEILE& zeile) {
  const std::unique_ptr<const tsp::INSTANZ> instanz = tsp::INSTANZ_FUER_LAUF();
  ANFANG = 0;
  if (zeile.fragen & (tsp_alg::STARTSTADT | HINZU)) {
    if (zeile.fragen & HINZU) {
      tsp::MELDUNG(tsp::TEXT("Hinzuzufügenden Punkt wählen!"_cp), grafik::kFrage);
    } else if (zeile.flag == '+' && tsp::STARTPUNKTWAHL) {
      // An automatic start sweep poses no questions: the grader says so,
      // and the bar asks for the city in its words.
      const tsp_alg::UEBUNG ohne = tsp_alg::UEBUNG_ANLEGEN(*instanz, verfahren, tsp::AKTUELL, 0);
      tsp::MELDUNG(ohne.ohne_text, grafik::kFrage);
    } else {
      tsp::MELDUNG(tsp::TEXT("Startpunkt wählen!"_cp), grafik::kFrage);
    }
    ANFANG = tsp::STADTWAHL(255);
  }
  // With --seed the exercise of a random method draws as solve --seed does.
  tsp_alg::UEBUNG u = SAAT ? tsp_alg::UEBUNG_ANLEGEN(*instanz, verfahren, tsp::AKTUELL, ANFANG, *SAAT)
                           : tsp_alg::UEBUNG_ANLEGEN(*instanz, verfahren, tsp::AKTUELL, ANFANG);
  if (!u.moeglich) {
    KEIN_ERGEBNIS = u.ohne_text;
    Abgebrochen();
    return false;
  }
  if (UEBUNG_FRAGEN(u) == UEBUNG_AUSGANG::ABGEBROCHEN) {
    KEIN_ERGEBNIS = tsp::TEXT("Übung abgebrochen"_cp);
    Abgebrochen();
    return false;
  }
  UEBUNG_DAVOR = std::move(u);
  return true;
}

// After the run that follows an exercise: its end (the count, S saves),
// over the method's result drawn as a normal run draws it (`zeichnen`; the
// paths of method 1 are drawn as the end cities are picked).
void UebungSchluss(bool zeichnen) {
  if (!UEBUNG_DAVOR) return;
  if (zeichnen) {
    tsp::WEGKARTE(tsp::AKTUELL, true, 6, 14);
    if (ANFANG != 0) tsp::FARBSTADT(ANFANG, 15);
  }
  UEBUNG_SCHLUSS(*UEBUNG_DAVOR);
  UEBUNG_DAVOR.reset();
}

// Method 1: shortest paths from a picked city, then one path per click on an
// end city until the right button alone is pressed. False when cancelled.
// After an exercise the start city is picked already (`gewaehlt`).
bool KuerzesteWegeZeigen(int verfahren, bool gewaehlt) {
  if (!gewaehlt) {
    tsp::MELDUNG(tsp::TEXT("Startpunkt wählen!"_cp), 2, 15);
    ANFANG = tsp::STADTWAHL(1);
  }
  if (!Berechne(verfahren)) return false;
  UebungSchluss(false);
  tsp::MELDUNG(tsp::TEXT("Endpunkt wählen(Abbruch mit rechter Maustaste)!"_cp), 2, 15);
  do {
    grafik::WINDOWON();
    platform::SetColor(15);
    tsp::ZEICHNE_STADT(ANFANG);
    grafik::WINDOWOFF();
    maus::WARTE_MAUS(0);
    ENDE = tsp::STADTWAHL(255);
    if (maus::MAUS_STATUS != 2 && ENDE != 0 && LETZTER_LAUF.wege) {
      tsp_alg::ANWENDEN(LETZTER_LAUF, LETZTER_START, LETZTE_PAUSEN, static_cast<tsp::STADTNR>(ENDE));
      tsp::WEGKARTE(tsp::AKTUELL, true, 6, 14);
      tsp::MELDUNG(tsp::TEXT("Länge des kürzesten Weges: "_cp), 1, 15);
      platform::OutText(tsp::LAENGE_TEXT(LETZTER_LAUF.wege->LAENGE[ENDE]));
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
  if (!platform::kProgramsCanRun) {
    const VERFAHREN_ZEILE* z = tsp_alg::ZEILE(tsp::VERFAHREN);
    if (z != nullptr && (z->fragen & BEFEHL)) {
      // Nothing ran: both tours are what they were before the click.
      tsp::MELDUNG(tsp::TEXT("Externe Programme laufen im Browser nicht!"_cp), grafik::kFehler);
      return;
    }
  }
  const int verfahren = tsp::VERFAHREN;
  const VERFAHREN_ZEILE* zeile = tsp_alg::ZEILE(verfahren);
  // The exercise; a series runs without it, as without the step view.
  SCHRITTE_STATT_UEBUNG = false;
  UEBUNG_DAVOR.reset();
  bool gewaehlt = false;  // the exercise picked the start or added city
  if (tsp::UEBUNGSMODUS && !tsp::SERIE_AKTIV() && zeile != nullptr) {
    // Branch and bound asks up to the size its matrix fits; above it its
    // steps play as for a method without an exercise.
    const bool zu_gross = Hat(verfahren, tsp_alg::SUCHBAUM) && tsp::STADTANZAHL > tsp_alg::UEBUNG_BAB_STAEDTE;
    if (tsp_alg::UEBUNG_VORHANDEN(verfahren) && !zu_gross) {
      if (!UebungFragen(verfahren, *zeile)) return;
      gewaehlt = true;
    } else {
      // The grader names why there is none (no run is made for that); the
      // method's own prompts and its steps follow once it has been read.
      const tsp_alg::UEBUNG ohne = tsp_alg::UEBUNG_ANLEGEN(*tsp::INSTANZ_FUER_LAUF(), verfahren, tsp::AKTUELL, 0);
      tsp::MELDUNG(ohne.ohne_text + std::string(tsp::TEXT(" - Leertaste weiter"_cp)), grafik::kHinweis);
      if (!UEBUNG_WEITER()) {
        KEIN_ERGEBNIS = tsp::TEXT("Übung abgebrochen"_cp);
        Abgebrochen();
        return;
      }
      SCHRITTE_STATT_UEBUNG = true;
    }
  }
  // After an exercise ANFANG is the city it was asked for.
  if (!gewaehlt && tsp::STARTPUNKTWAHL) {
    ANFANG = 0;
  } else if (!gewaehlt) {
    tsp::MELDUNG(tsp::TEXT("Startpunkt wählen!"_cp), 2, 15);
    ANFANG = tsp::STADTWAHL(255);
  }

  // The method's own questions, in the order of its row.
  const std::uint8_t fragen = zeile != nullptr ? zeile->fragen : 0;
  bool fertig = true;
  if (fragen & ENDSTADT) {
    fertig = KuerzesteWegeZeigen(verfahren, gewaehlt);
  } else {
    if ((fragen & HINZU) && !gewaehlt) {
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
    if (fertig) UebungSchluss(true);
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
  const std::string titel = tsp_paket::kProgrammTitel;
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
