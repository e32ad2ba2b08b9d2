// Local date and time as a day count with the time of day as fraction
// (millisecond resolution), the time stamps of the stopwatch.
#pragma once

namespace platform {

double NowDays();

}  // namespace platform
