// The one length text: thousandths as map units with three decimals, exact
// for every value (the screen, the steps and tsp-batch's tables all use it).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "workbench/kern/zahltext.h"

namespace {

TEST(LaengeText, ExactForEveryValue) {
  struct Fall {
    std::int64_t tausendstel;
    const char* text;
  };
  const Fall faelle[] = {
      {0, "0.000"},
      {1, "0.001"},
      {-1, "-0.001"},
      {999, "0.999"},
      {-1000, "-1.000"},
      {1234567, "1234.567"},
      // Beyond 2^53 a double no longer holds every whole number.
      {9007199254740993, "9007199254740.993"},
      {std::numeric_limits<std::int64_t>::max(), "9223372036854775.807"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775.808"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(tsp::LAENGE_TEXT(f.tausendstel), f.text) << f.tausendstel;
}

}  // namespace
