// Loading and saving as the window does it, for the tests that check the
// workbench's state after a load or save: the file readers fill values, and
// these install them (or take them from the globals) the way the window's
// load and save commands do (workbench/bildschirm/dateien.cpp).
#pragma once

#include <string>
#include <string_view>

#include "workbench/kern/instanz.h"
#include "workbench/kern/instanzcode.h"
#include "workbench/kern/tspdatei.h"
#include "workbench/kern/zufallsinstanz.h"

namespace tsp_test {

// A load's value into the globals: OK installs it, FEHLER leaves the reset
// state, LEER changes nothing.
inline tsp::LADE_STATUS Installieren(tsp::LADE_STATUS s, const tsp::TSPDATEI& d) {
  if (s == tsp::LADE_STATUS::OK) tsp::DATEI_SETZEN(d);
  if (s == tsp::LADE_STATUS::FEHLER) tsp::NEUSTART();
  return s;
}

inline tsp::LADE_STATUS LADEN(const std::string& name, tsp::LADE_BERICHT* bericht = nullptr) {
  tsp::TSPDATEI d;
  return Installieren(tsp::LADEN(name, d, bericht), d);
}

inline tsp::LADE_STATUS LADEN_TEXT(std::string_view text, tsp::LADE_BERICHT* bericht = nullptr) {
  tsp::TSPDATEI d;
  return Installieren(tsp::LADEN_TEXT(text, d, bericht), d);
}

inline tsp::LADE_STATUS CODE_LADEN(std::string_view code, tsp::LADE_BERICHT* bericht = nullptr) {
  tsp::TSPDATEI d;
  return Installieren(tsp::CODE_LADEN(code, d, bericht), d);
}

// The present state saved; a table the file needed made from the map stays.
inline tsp::SPEICHER_ERGEBNIS SPEICHERN(const std::string& name) {
  const tsp::SPEICHER_ERGEBNIS r = tsp::SPEICHERN(name, tsp::DATEI_HOLEN());
  if (r.tabelle_erstellt) tsp::ENTFTAB_ERSTELLEN(tsp::KART);
  return r;
}

inline std::string DATEITEXT() { return tsp::DATEITEXT(tsp::DATEI_HOLEN()); }
inline std::string ENTFTAB_DATEITEXT() { return tsp::ENTFTAB_DATEITEXT(tsp::DATEI_HOLEN().instanz); }

}  // namespace tsp_test
