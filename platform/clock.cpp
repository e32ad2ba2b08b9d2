#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace platform {

double NowDays() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
  const std::time_t secs = static_cast<std::time_t>(ms / 1000);
  std::tm local{};
  localtime_r(&secs, &local);
  // Days since 1899-12-30 (the usual epoch of day-count time stamps), local time.
  const double epochDays = 25569.0;
  const double localSecs = static_cast<double>(ms / 1000 + local.tm_gmtoff) + (ms % 1000) / 1000.0;
  return epochDays + localSecs / 86400.0;
}

}  // namespace platform
