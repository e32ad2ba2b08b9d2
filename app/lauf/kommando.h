// The waiting policy of the headless commands around one computation: a time
// limit, Ctrl-C or SIGTERM, and a progress line on a terminal. The computation runs
// beside the calling thread through the one run routine (IM_HINTERGRUND);
// this side only reads the run's progress record and may ask it to stop.
//
// Usage:
//   lauf::SIGNALE_ABFANGEN();                       // once, at the start
//   tsp_alg::FORTSCHRITT f;
//   lauf::WACHE wache;
//   wache.zeitgrenze = 10;
//   wache.zeile = lauf::TERMINAL(stderr);
//   const lauf::AUSGANG a = lauf::KOMMANDO_RECHNEN(f, [&] { ... }, wache);
//   ... a.grund tells whether and why the run was asked to stop ...
#pragma once

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "app/lauf/drossel.h"
#include "solver/fortschritt.h"

namespace lauf {

// Why a run was asked to stop: its time limit, SIGINT or SIGTERM, or its
// output, which nobody reads any more (WACHE::aufhoeren).
enum class ABBRUCH_GRUND { KEINER, ZEIT, SIGNAL, AUSGABE };

// Installs one handler for SIGINT and SIGTERM that only records the signal:
// the waiting side turns it into a cancel, the file writer renames nothing
// more (platform::SetWriteCancel), and each command ends at its next check.
// SIGPIPE is ignored, so that a reader that stops is a write error with its
// reason. Until then both signals end the program as usual.
void SIGNALE_ABFANGEN();
bool UNTERBROCHEN();
// After the first signal a command that still writes its files (compare
// --keep-partial) lets the file writer work again; the next signal cancels
// that writing as the first cancelled the run.
void NACH_ABBRUCH_SCHREIBEN();
// The exit status of a program stopped by the signal that came first, as a
// shell reports it (130 for SIGINT, 143 for SIGTERM); 0 before any.
int ABBRUCH_STATUS();
// "SIGINT" or "SIGTERM"; "" before any.
const char* ABBRUCH_SIGNAL();

// `datei` when it is a terminal, otherwise nullptr (no progress line).
std::FILE* TERMINAL(std::FILE* datei);

struct WACHE {
  double zeitgrenze = 0;       // seconds; <= 0: none
  std::FILE* zeile = nullptr;  // where the progress line goes; nullptr: nowhere
  std::string vorspann;        // UTF-8, put before the progress text (file, method); read before the run
  ANZEIGE_TAKT anzeige{};
  std::chrono::milliseconds takt{30};  // how often the waiting side looks
  // Set by the work's own side when what it writes has nowhere to go (trace
  // into a pipe whose reader ended): stops the run as a signal would.
  const std::atomic<bool>* aufhoeren = nullptr;
};

struct AUSGANG {
  ABBRUCH_GRUND grund = ABBRUCH_GRUND::KEINER;  // why the run was asked to stop; KEINER when it was not
  double sekunden = 0;          // from the start of the run to its end
};

// Runs `arbeit` with `f` as its progress record beside the calling thread
// and waits for it under `wache`. The work's exceptions pass on after the
// progress line is cleared.
AUSGANG KOMMANDO_RECHNEN(tsp_alg::FORTSCHRITT& f, const std::function<void()>& arbeit, const WACHE& wache);

}  // namespace lauf
