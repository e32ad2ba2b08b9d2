/*
 * Turns the option texts of one command into a proved shortest round trip and prints it as a line
 * of JSON. The time limit is parsed before the instance is loaded, so wrong usage is reported
 * without reading the file. The search then runs under lauf::KOMMANDO_RECHNEN, which gets the
 * progress record and the time limit. Its result is written even when unproved, and the proof flag
 * together with the reason for the end picks the exit status.
 */
#include "app/batch/optimum.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/batch/gemeinsam.h"
#include "app/lauf/kommando.h"
#include "platform/cp437.h"
#include "solver/optimum.h"
#include "workbench/kern/model.h"

namespace tsp_batch {

using platform::operator""_cp;

CLI::App* OPTIMUM_ANMELDEN(CLI::App& app, OPTIMUM_OPTIONEN& o) {
  CLI::App* sub = app.add_subcommand("optimum");
  HILFE_ANMELDEN(*sub, o.hilfe);
  sub->add_option("FILE", o.datei);
  TEXT_OPTION(*sub, "--time-limit", o.zeitgrenze);
  return sub;
}

int OPTIMUM_AUSFUEHREN(const OPTIMUM_OPTIONEN& o) {
  // --- the request ---
  if (o.datei.empty()) return BENUTZUNGSFEHLER("missing FILE");
  std::optional<double> grenze;
  if (o.zeitgrenze) {
    double sekunden = 0;
    if (const ZAHL z = SEKUNDEN(*o.zeitgrenze, sekunden); z != ZAHL::OK)
      return BENUTZUNGSFEHLER(ZAHL_FEHLER(z, "--time-limit", "seconds > 0", *o.zeitgrenze));
    grenze = sekunden;
  }
  // On the heap: the search runs beside this thread, which keeps only the value.
  const auto d = std::make_unique<tsp::TSPDATEI>();
  if (!INSTANZ_LADEN(o.datei, *d)) return kAbgelehnt;
  if (!d->instanz.ok) {
    std::cerr << "tsp-batch: " << MELDETEXT("Keine Entfernungstabelle vorhanden!"_cp) << '\n';
    return kAbgelehnt;
  }

  // --- the run: the time limit stops the search through its progress record ---
  tsp_alg::FORTSCHRITT f;
  tsp_alg::OPTIMUM_ERGEBNIS e;
  lauf::WACHE wache;
  // 0 stands for no limit; it cannot clash with a given one, which has to be > 0.
  wache.zeitgrenze = grenze.value_or(0);
  wache.zeile = lauf::TERMINAL(stderr);
  // The lambda fills `e` by reference, so `e` is read only after this call has returned.
  const lauf::AUSGANG a = lauf::KOMMANDO_RECHNEN(f, [&] { e = tsp_alg::OPTIMUM(d->instanz.tab, d->instanz.n); }, wache);
  // A signal that comes when the proof is already complete does not count: with SIGNAL and
  // e.bewiesen both set, the result is reported as finished.
  const bool abgebrochen = a.grund == lauf::ABBRUCH_GRUND::SIGNAL && !e.bewiesen;

  // --- the writer ---
  nlohmann::ordered_json j;
  j["tour"] = JSON_LISTE(e.tour);
  j["length"] = e.laenge;
  j["proved"] = e.bewiesen;
  j["seconds"] = e.sekunden;
  j["nodes"] = e.knoten;
  if (abgebrochen) j["cancelled"] = true;
  std::cout << JSON_TEXT(j) << '\n';
  // Checked before the other statuses, so a result line that could not be written gives kAbgelehnt
  // even for a proved tour.
  if (!AUSGABE_PRUEFEN()) return kAbgelehnt;
  if (abgebrochen) return lauf::ABBRUCH_STATUS();
  return e.bewiesen ? kFertig : kZeitUm;
}

std::string OPTIMUM_HILFE() {
  return R"(optimum FILE [--time-limit SEC]
  Proves the shortest round trip of the instance (branch and bound with the
  one-tree bound for symmetric tables, the assignment bound for asymmetric
  ones) and prints one line of JSON:
    {"tour":[1,3,2,1],"length":17000,"proved":true,"seconds":0.001,"nodes":1}
  When SEC seconds end the search first: "proved":false with the best tour
  found, exit status 3. SIGINT or SIGTERM end it the same way, with
  "cancelled":true and exit status 130 or 143.

)";
}

}  // namespace tsp_batch
