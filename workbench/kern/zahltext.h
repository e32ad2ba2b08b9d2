// Whole numbers typed into an input field, and numbers written for the
// message bar.
#pragma once

#include <cstdint>
#include <string>

namespace tsp {

// S as a signed decimal whole number in MIN..MAX: blanks before it and a sign
// are allowed, nothing after the digits. Anything else (no digits, another
// character, a value outside the range) is a conversion error and gives 0.
std::int64_t GANZZAHL_AUS_TEXT(const std::string& S, std::int64_t MIN, std::int64_t MAX);

// A length in thousandths as a decimal number with three decimals, no
// padding ("1234.567"), exact for every value: the one length text of the
// program. The message bar writes it (a tour's length, a shortest path's),
// as do the steps, the instance file's length comments and table entries
// (ENTFERNUNG_TEXT pads it), and tsp-batch's tables and reports.
std::string LAENGE_TEXT(std::int64_t TAUSENDSTEL);
// A real value (a temperature in length units, a ratio) with at least four
// significant digits at every scale: "1500.000", "0.5000", "1.234e-05".
std::string WERT_TEXT(double X);
// A count in decimal digits.
std::string ZAHL_TEXT(std::uint64_t N);

}  // namespace tsp
