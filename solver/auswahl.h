// The choice rule shared by the scans of the construction methods: the
// candidate with the best value by a strict comparison against a start
// value, so ties keep the earliest; when no candidate beats the start value
// (NaN ratios, entries at the maximum), the first candidate scanned.
#pragma once

#include <functional>

#include "workbench/kern/model.h"

namespace tsp_alg {

// The start value of a real-valued minimum scan (its negation for a maximum):
// the largest distance, as a real.
inline constexpr double MAXENTFERNUNG_REAL = tsp::MAXENTFERNUNG;

// BESSER(l, best) is the strict comparison of the scan: std::less for a
// minimum, std::greater for a maximum.
template <class ZAHL, class KANDIDAT, class BESSER = std::less<>>
class ERSTER_ODER_BESTER {
 public:
  explicit ERSTER_ODER_BESTER(ZAHL start) : wert_(start) {}

  void Pruefe(const KANDIDAT& k, ZAHL l) {
    if (!gesehen_) {
      erster_ = k;
      gesehen_ = true;
    }
    if (BESSER{}(l, wert_)) {
      wert_ = l;
      best_ = k;
      gefunden_ = true;
    }
  }

  // False when nothing was offered.
  bool Gesehen() const { return gesehen_; }
  // Whether a candidate beat the start value, and its value then (for a
  // watcher: the value that chose it).
  bool Gefunden() const { return gefunden_; }
  const ZAHL& Wert() const { return wert_; }
  const KANDIDAT& Wahl() const { return gefunden_ ? best_ : erster_; }

 private:
  ZAHL wert_;
  KANDIDAT best_{};
  KANDIDAT erster_{};
  bool gesehen_ = false;
  bool gefunden_ = false;
};

}  // namespace tsp_alg
