// The figures of a sample of gaps: mean, median, quartiles, sample standard
// deviation and the 95 % confidence interval of the mean by Student's t.
// Pure functions on numbers, so that a table of hand-checked samples can
// test them.
#pragma once

#include <optional>
#include <vector>

namespace tsp_batch {

// The quantile P (0..1) of SORTIERT (ascending, not empty) by linear
// interpolation between the order statistics (type 7 of the usual
// numbering, the default of R and of numpy): h = (n - 1) P, then
// x[floor h] + (h - floor h) (x[floor h + 1] - x[floor h]), counting from 0.
double QUANTIL(const std::vector<double>& sortiert, double p);

// The 0.975 quantile of Student's t with FREIHEITSGRADE >= 1 degrees of
// freedom: the two-sided 95 % factor of a confidence interval.
double T_QUANTIL_975(int freiheitsgrade);

struct KENNZAHLEN {
  int n = 0;
  std::optional<double> mittel, median, kleinste, groesste, q1, q3;  // none for n = 0
  // Need n >= 2: with one value there is no spread to estimate.
  std::optional<double> stdabw;  // sample standard deviation (divisor n - 1)
  std::optional<double> ci95_unten, ci95_oben;  // mean -+ t(n - 1) stdabw / sqrt(n)
};

// The figures of WERTE in any order. The mean is the sum in the given order
// divided by n, as the summary has always computed it.
KENNZAHLEN KENNZAHLEN_BERECHNEN(const std::vector<double>& werte);

}  // namespace tsp_batch
