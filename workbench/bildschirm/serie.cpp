// Series runs: the selected method over numbered instance files, each result
// saved under the save pattern. The main menu loop calls SERIENTEIL instead of
// reading the mouse while a series is active.
#include "platform/cp437.h"
#include "toolkit/farben.h"
#include "workbench/bildschirm/anzeige.h"
#include "workbench/bildschirm/befehle.h"
#include "workbench/bildschirm/dateien.h"
#include "workbench/kern/model.h"
#include "workbench/kern/seriennamen.h"
#include "workbench/bildschirm/verfahrenwahl.h"
#include "workbench/kern/texte.h"

namespace tsp {

using platform::operator""_cp;

namespace {

bool HatStern(const std::string& muster) { return muster.find('*') != std::string::npos; }

// Series names are typed in the screen's code page; the file system takes UTF-8.
bool Existiert(const std::string& name) { return DATEI_EXISTIERT(platform::Cp437ToUtf8(name)); }

// Next variable character whose result file does not exist yet, so an
// interrupted series resumes and never overwrites a result. False when the
// characters run out.
bool NaechsterFreierSchritt() {
  do {
    if (!NAECHSTES_ZEICHEN(VNAME)) return false;
  } while (Existiert(SERIENNAME(SNAME, VNAME)));
  return true;
}

}  // namespace

void SERIE_STARTEN() {
  if (VERFANZAHL > 0 && VERFAHREN == 0) {
    MELDUNG(TEXT("Kein Verfahren gewählt!"_cp), grafik::kFehler);
    return;
  }
  LNAME = DATEINAME(TEXT("Name beim Laden(*=var)? "_cp));
  SNAME.clear();
  if (!LNAME.empty()) SNAME = DATEINAME(TEXT("Name beim Speichern(*=var)? "_cp));
  if (SNAME.empty()) LNAME.clear();
  VNAME = '/';
  WEGKARTE(AKTUELL, true, grafik::kBraun, grafik::kGelb);
  LAENGE_AUS(AKTUELL);
}

bool SERIE_AKTIV() { return !LNAME.empty(); }

bool SERIENTEIL() {
  const bool ersterSchritt = VNAME == '/';
  if (!ersterSchritt) SPEICHERN_MIT_MELDUNG(SERIENNAME(SNAME, VNAME));

  // One load file, or one save file: after its first step nothing is left
  // to do (a fixed save name would otherwise be found taken forever).
  if (!ersterSchritt && (!HatStern(LNAME) || !HatStern(SNAME))) LNAME.clear();

  if (SERIE_AKTIV()) {
    if (!NaechsterFreierSchritt()) {
      LNAME.clear();
    } else {
      const std::string ladename = SERIENNAME(LNAME, VNAME);
      if (Existiert(ladename)) {
        LADEN_MIT_ANZEIGE(ladename);
      } else {
        LNAME.clear();
      }
    }
  }
  if (!SERIE_AKTIV()) return false;
  return LOESEN(TSP_WEGTYPEN);
}

}  // namespace tsp
