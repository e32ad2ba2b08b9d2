// tsp-batch solve: the request read from the options, the run that turns it
// into a result, and the writer of the result's JSON line.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "solver/schritt.h"
#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"

namespace CLI {
class App;
}

namespace tsp_batch {

// The options of one solve, as given (city numbers not yet checked against
// the instance).
struct LOESE_AUFTRAG {
  std::string datei;
  int verfahren = 0;
  std::optional<std::int64_t> start, ende, hinzu;
  std::optional<std::int32_t> versuche;
  std::optional<std::string> kommando;
  std::optional<std::uint64_t> saat;
  std::optional<std::string> ziel;  // --save
  std::optional<double> zeitgrenze;  // --time-limit, seconds > 0
  std::optional<int> faeden;  // --threads, method 30's search
  tsp_alg::BEOBACHTER* beobachter = nullptr;  // watches the steps (trace, animate)
  // Called with the loaded file once it passed the checks, before the run
  // (the watcher learns the instance, a picture is given it).
  std::function<void(const tsp::TSPDATEI&)> geladen;
  // Set by the watcher when its output has nowhere to go: the run stops
  // (lauf::WACHE::aufhoeren) and DATEI_LOESEN returns kAbgelehnt, silent.
  const std::atomic<bool>* aufhoeren = nullptr;
};

struct LOESUNG {
  int verfahren = 0;
  std::string titel;  // UTF-8
  int start = 0;      // 0 where none applies
  tsp::WEG tour;
  std::int64_t laenge = 0;
  int typ = 0;
  double sekunden = 0;
  std::optional<tsp::WEG> baum;  // methods with a tree, edge-list form
  // The file after the run, as --save writes it (previous tour = the one
  // loaded, current = the result, with the time); null before the load.
  std::shared_ptr<const tsp::TSPDATEI> datei;
  bool abgebrochen = false;      // stopped from outside: tour as loaded, nothing saved
};

// The raw option texts of the solve subcommand, filled by the parser.
struct LOESE_OPTIONEN {
  std::string datei;
  std::string weitere_datei;  // a second FILE, for the message
  std::optional<std::string> verfahren, start, ende, hinzu, versuche, kommando, saat, ziel, zeitgrenze,
      faeden;
  bool hilfe = false;
};

// Adds the subcommand "solve" (or another that takes solve's options) to the
// command line parser.
CLI::App* LOESEN_ANMELDEN(CLI::App& app, LOESE_OPTIONEN& o, const char* befehl = "solve");

// The request from the option texts and the method's row; an error text
// (wrong usage), empty when fine.
std::string LOESE_AUFTRAG_LESEN(const LOESE_OPTIONEN& o, LOESE_AUFTRAG& a);

// Loads the instance, checks it, runs the method and saves when asked. Writes
// a refusal to stderr and returns its exit status; kFertig with `l` filled.
// A run stopped by its time limit or by SIGINT or SIGTERM returns kZeitUm or
// lauf::ABBRUCH_STATUS() with `l` filled and l.abgebrochen set; its seconds
// in whole milliseconds, as the stopwatch gives those of a finished run. On a
// terminal, stderr shows a progress line while the method runs. The --save
// file is checked before the file is loaded (AUSGABEN_PRUEFEN).
int DATEI_LOESEN(const LOESE_AUFTRAG& a, LOESUNG& l);

// The result as one line of JSON.
void LOESUNG_SCHREIBEN(const LOESUNG& l, std::ostream& aus);

// What `solve` does: DATEI_LOESEN, then the result line on stdout (also for a run
// stopped early); the exit status.
int LOESEN_UND_AUSGEBEN(const LOESE_AUFTRAG& a);

// The "solve" part of the help text.
std::string LOESEN_HILFE();

}  // namespace tsp_batch
