#include "workbench/kern/stoppuhr.h"

#include <cmath>

#include "platform/clock.h"
#include "workbench/kern/model.h"

namespace tsp {

void START0() { ZEIT1 = platform::NowDays(); }

void STOP() { ZEIT2 = platform::NowDays(); }

double ZEIT() { return ZEIT(ZEIT1, ZEIT2); }

double ZEIT(double Z1, double Z2) {
  if (Z1 == 0 || !(Z1 < Z2)) return 0;
  // Round the day fraction to the nearest millisecond first: the stamps are
  // whole milliseconds, so this only removes floating-point noise.
  const double ms = std::round((Z2 - Z1) * 86400000.0);
  return std::trunc(ms) / 1000.0;
}

double MILLISEKUNDEN(double sekunden) { return std::round(sekunden * 1e3) / 1e3; }

double MIKROSEKUNDEN(double sekunden) { return std::round(sekunden * 1e6) / 1e6; }

}  // namespace tsp
