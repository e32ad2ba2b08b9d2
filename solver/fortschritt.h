// Progress and cancelling of one computation. A running method publishes what
// it has done so far into the record of its thread; another thread (the window,
// the batch command's timer) reads the record and may ask the run to stop.
// Everything here is lock-free: a method pays one relaxed store and one relaxed
// load at each check, and checks only every few thousand cheap steps.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace tsp_alg {

class BEOBACHTER;

// What the counters of a record count; the progress text follows from it.
enum class SCHRITTART : std::uint8_t {
  KEINE,        // nothing counted yet
  STARTSTADT,   // automatic start sweep: `stadt` of `staedte` is being tried
  ORDNUNGEN,    // method 4: `schritte` orders of `gesamt` tried, `beste` so far
  VERSUCHE,     // method 5: `schritte` tries of `gesamt`, `beste` so far
  KNOTEN,       // method 30: `schritte` nodes visited, `beste` (-1: none yet)
  DURCHGAENGE,  // exchanges 31-34, 37-39: `schritte` passes or exchanges, `beste` current length
  TEMPERATUR,   // 35, 36: `schritte` accepted moves, `beste` current length, `temperatur`
  EXTERN,       // 40: the external program is running
};

struct FORTSCHRITT {
  std::atomic<bool> abbruch{false};  // set by the reader; the run stops at its next check
  std::atomic<SCHRITTART> art{SCHRITTART::KEINE};
  std::atomic<std::uint64_t> schritte{0};
  std::atomic<std::uint64_t> gesamt{0};  // 0: not known in advance
  std::atomic<std::int64_t> beste{-1};   // a length in thousandths; -1: none yet
  std::atomic<double> temperatur{0.0};
  std::atomic<int> stadt{0};
  std::atomic<int> staedte{0};
  // Who watches the steps (solver/schritt.h); nullptr in a normal run. Set
  // before the run starts and kept by Zuruecksetzen: it belongs to the
  // caller, not to the counters.
  BEOBACHTER* beobachter = nullptr;

  void Zuruecksetzen() {
    abbruch.store(false);
    art.store(SCHRITTART::KEINE);
    schritte.store(0);
    gesamt.store(0);
    beste.store(-1);
    temperatur.store(0.0);
    stadt.store(0);
    staedte.store(0);
  }
};

// Thrown at a check after a cancel request; the dispatch catches it and
// returns the start tour with status ABGEBROCHEN. Nothing needs putting back:
// the run worked on a value, and ANWENDEN applies only a finished result.
struct ABGEBROCHEN {};

// Thrown by a method that ends without a result (no round trip found, the
// external program failed); the dispatch returns the start tour as after a
// cancel and hands `text` (code page 437, in the language chosen through
// tsp::TEXT, fits the message bar) to the caller.
struct GESCHEITERT {
  std::string text;
};

// The record of the run on this thread: the one bound by FORTSCHRITT_BINDUNG,
// otherwise a private idle record of the thread (never cancelled).
FORTSCHRITT& AKTIVER_FORTSCHRITT();

// Binds `f` to the calling thread for the lifetime of the binding.
class FORTSCHRITT_BINDUNG {
 public:
  explicit FORTSCHRITT_BINDUNG(FORTSCHRITT& f);
  ~FORTSCHRITT_BINDUNG();
  FORTSCHRITT_BINDUNG(const FORTSCHRITT_BINDUNG&) = delete;
  FORTSCHRITT_BINDUNG& operator=(const FORTSCHRITT_BINDUNG&) = delete;

 private:
  FORTSCHRITT* vorher_;
};

// Throws ABGEBROCHEN when the reader asked `f` to stop.
inline void PRUEFE_ABBRUCH(const FORTSCHRITT& f) {
  if (f.abbruch.load(std::memory_order_relaxed)) throw ABGEBROCHEN{};
}

}  // namespace tsp_alg
