// What the headless commands put around one computation: a time limit,
// Ctrl-C, and a progress line on a terminal. The method runs on the calling
// thread; a watcher thread looks at the clock and the interrupt flag, cancels
// the run through its progress record and rewrites the progress line.
//
// Usage:
//   tsp_alg::UNTERBRECHUNG_ABFANGEN();           // once, before the run
//   tsp_alg::FORTSCHRITT f;
//   tsp_alg::FORTSCHRITT_BINDUNG bindung(f);
//   tsp_alg::WAECHTER waechter(f, {.zeitgrenze = 10, .zeile = tsp_alg::TERMINAL(stderr)});
//   ... run; on ABGEBROCHEN look at waechter.Grund() ...
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "solver/fortschritt.h"

namespace tsp_alg {

enum class ABBRUCHGRUND { KEINER, ZEIT, SIGNAL };

// Installs a SIGINT handler that only records the signal; the watcher turns
// it into a cancel. Until then Ctrl-C ends the program as usual.
void UNTERBRECHUNG_ABFANGEN();
bool UNTERBROCHEN();

// `datei` when it is a terminal, otherwise nullptr (no progress line).
std::FILE* TERMINAL(std::FILE* datei);

struct WACHE {
  double zeitgrenze = 0;  // seconds; <= 0: none
  std::FILE* zeile = nullptr;  // where the progress line goes; nullptr: nowhere
  std::chrono::milliseconds erst_nach{500};  // no line for runs shorter than this
  std::chrono::milliseconds takt{50};  // how often the watcher looks
  std::chrono::milliseconds neu_nach{250};  // how often the line is rewritten
};

class WAECHTER {
 public:
  WAECHTER(FORTSCHRITT& f, WACHE wache);
  // Stops the watcher and clears the progress line.
  ~WAECHTER();
  WAECHTER(const WAECHTER&) = delete;
  WAECHTER& operator=(const WAECHTER&) = delete;

  // Why the watcher cancelled the run; KEINER when it did not.
  ABBRUCHGRUND Grund() const;
  double Sekunden() const;

 private:
  void Wache(std::stop_token halt);

  FORTSCHRITT& f_;
  WACHE wache_;
  std::chrono::steady_clock::time_point beginn_;
  std::atomic<ABBRUCHGRUND> grund_{ABBRUCHGRUND::KEINER};
  bool zeile_steht_ = false;  // watcher thread only, then the destructor
  std::chrono::steady_clock::time_point geschrieben_{};
  std::mutex mutex_;
  std::condition_variable_any wecker_;
  std::jthread faden_;
};

}  // namespace tsp_alg
