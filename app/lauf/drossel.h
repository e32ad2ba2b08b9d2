// When a progress display is due. A run shorter than half a second shows
// nothing (its result follows at once); after that the display is rewritten
// four times a second, which reads as steady without costing the run time.
// The window's message bar and the terminal's progress line both ask this.
#pragma once

#include <chrono>

#include "workbench/kern/stoppuhr.h"

namespace lauf {

// The runs' one clock.
using UHR = tsp::LAUFTAKT;

struct ANZEIGE_TAKT {
  std::chrono::milliseconds erst_nach{500};  // no display for runs shorter than this
  std::chrono::milliseconds neu_nach{250};   // how often it is rewritten
};

class DROSSEL {
 public:
  explicit DROSSEL(UHR::time_point beginn, ANZEIGE_TAKT takt = {}) : beginn_(beginn), takt_(takt) {}

  // True when the display should be rewritten now; then counts it as done.
  bool Faellig(UHR::time_point jetzt) {
    if (jetzt - beginn_ < takt_.erst_nach) return false;
    if (gezeigt_ && jetzt - angezeigt_ < takt_.neu_nach) return false;
    angezeigt_ = jetzt;
    gezeigt_ = true;
    return true;
  }

  bool Gezeigt() const { return gezeigt_; }

 private:
  UHR::time_point beginn_;
  ANZEIGE_TAKT takt_;
  UHR::time_point angezeigt_{};
  bool gezeigt_ = false;
};

}  // namespace lauf
