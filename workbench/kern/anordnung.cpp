#include "workbench/kern/anordnung.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "workbench/kern/tsplib.h"

namespace tsp::anordnung {

namespace {

// Eigenvalues and eigenvectors of the symmetric matrix A (n x n, row-major)
// by cyclic Jacobi rotations. A is destroyed; V receives the eigenvectors as
// columns, the diagonal of A the eigenvalues.
void Jacobi(std::vector<double>& A, std::vector<double>& V, int n) {
  V.assign(static_cast<std::size_t>(n) * n, 0.0);
  for (int i = 0; i < n; ++i) V[i * n + i] = 1.0;
  const auto a = [&](int i, int j) -> double& { return A[static_cast<std::size_t>(i) * n + j]; };
  const auto v = [&](int i, int j) -> double& { return V[static_cast<std::size_t>(i) * n + j]; };
  for (int sweep = 0; sweep < 100; ++sweep) {
    double aus = 0, gesamt = 0;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        gesamt += a(i, j) * a(i, j);
        if (i != j) aus += a(i, j) * a(i, j);
      }
    if (aus <= 1e-24 * gesamt || aus == 0) return;
    for (int p = 0; p < n - 1; ++p) {
      for (int q = p + 1; q < n; ++q) {
        if (a(p, q) == 0) continue;
        const double theta = (a(q, q) - a(p, p)) / (2 * a(p, q));
        const double t = (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
        const double c = 1 / std::sqrt(t * t + 1);
        const double s = t * c;
        for (int k = 0; k < n; ++k) {
          const double akp = a(k, p), akq = a(k, q);
          a(k, p) = c * akp - s * akq;
          a(k, q) = s * akp + c * akq;
        }
        for (int k = 0; k < n; ++k) {
          const double apk = a(p, k), aqk = a(q, k);
          a(p, k) = c * apk - s * aqk;
          a(q, k) = s * apk + c * aqk;
        }
        for (int k = 0; k < n; ++k) {
          const double vkp = v(k, p), vkq = v(k, q);
          v(k, p) = c * vkp - s * vkq;
          v(k, q) = s * vkp + c * vkq;
        }
      }
    }
  }
}

// A layout that shows the structure of the distances: classical

}  // namespace

// Scales the points into the map area minus the margins, one factor for both
// axes, centred; TSPLIB's y points up, the map's down.
void Platzieren(const std::vector<Punkt>& p, int n, std::array<STADT, MAXSTADT + 1>& karte) {
  double xmin = p[1].x, xmax = p[1].x, ymin = p[1].y, ymax = p[1].y;
  for (int i = 2; i <= n; ++i) {
    xmin = std::min(xmin, p[i].x);
    xmax = std::max(xmax, p[i].x);
    ymin = std::min(ymin, p[i].y);
    ymax = std::max(ymax, p[i].y);
  }
  const double breite = MAXX - TSPLIB_RAND_LINKS - TSPLIB_RAND_RECHTS;
  const double hoehe = MAXY - TSPLIB_RAND_OBEN - TSPLIB_RAND_UNTEN;
  const double xr = xmax - xmin, yr = ymax - ymin;
  double s = 0;
  if (xr > 0 && yr > 0) {
    s = std::min(breite / xr, hoehe / yr);
  } else if (xr > 0) {
    s = breite / xr;
  } else if (yr > 0) {
    s = hoehe / yr;
  }
  const double x0 = TSPLIB_RAND_LINKS + (breite - s * xr) / 2;
  const double y0 = TSPLIB_RAND_OBEN + (hoehe - s * yr) / 2;
  for (int i = 1; i <= n; ++i) {
    const long x = std::lround(x0 + s * (p[i].x - xmin));
    const long y = std::lround(y0 + s * (ymax - p[i].y));
    karte[i].X = static_cast<std::int32_t>(std::clamp<long>(x, 0, MAXX));
    karte[i].Y = static_cast<std::int32_t>(std::clamp<long>(y, 0, MAXY));
  }
}

// multidimensional scaling (the two leading eigenvectors of the double-centred
// squared distances, the asymmetric table symmetrised first). False when the
// distances span no plane.
bool Skalierung(const std::vector<std::int64_t>& d, int n, std::vector<Punkt>& p) {
  if (n < 3) return false;
  const auto D = [&](int i, int j) {
    const double a = static_cast<double>(d[static_cast<std::size_t>(i + 1) * (MAXSTADT + 1) + j + 1]);
    const double b = static_cast<double>(d[static_cast<std::size_t>(j + 1) * (MAXSTADT + 1) + i + 1]);
    const double s = (a + b) / 2;
    return s * s;
  };
  std::vector<double> B(static_cast<std::size_t>(n) * n);
  std::vector<double> zeile(n, 0.0);
  double alle = 0;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) zeile[i] += D(i, j);
    alle += zeile[i];
    zeile[i] /= n;
  }
  alle /= static_cast<double>(n) * n;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) B[static_cast<std::size_t>(i) * n + j] = -0.5 * (D(i, j) - zeile[i] - zeile[j] + alle);
  std::vector<double> V;
  Jacobi(B, V, n);
  // The two largest eigenvalues; the lower index first on ties.
  int e1 = 0;
  for (int i = 1; i < n; ++i)
    if (B[static_cast<std::size_t>(i) * n + i] > B[static_cast<std::size_t>(e1) * n + e1]) e1 = i;
  int e2 = e1 == 0 ? 1 : 0;
  for (int i = 0; i < n; ++i)
    if (i != e1 && B[static_cast<std::size_t>(i) * n + i] > B[static_cast<std::size_t>(e2) * n + e2]) e2 = i;
  const double l1 = B[static_cast<std::size_t>(e1) * n + e1];
  const double l2 = B[static_cast<std::size_t>(e2) * n + e2];
  if (!(l1 > 0) || !(l2 > 1e-9 * l1)) return false;
  const auto achse = [&](int e, double l, bool x) {
    // Sign fixed by the component of largest magnitude, so the layout does
    // not depend on the solver's arbitrary choice.
    int gross = 0;
    for (int i = 1; i < n; ++i)
      if (std::fabs(V[static_cast<std::size_t>(i) * n + e]) > std::fabs(V[static_cast<std::size_t>(gross) * n + e]) + 1e-12)
        gross = i;
    const double vz = V[static_cast<std::size_t>(gross) * n + e] < 0 ? -1.0 : 1.0;
    for (int i = 0; i < n; ++i) {
      const double w = vz * std::sqrt(l) * V[static_cast<std::size_t>(i) * n + e];
      (x ? p[i + 1].x : p[i + 1].y) = w;
    }
  };
  achse(e1, l1, true);
  achse(e2, l2, false);
  return true;
}

// Cities on a circle in number order, city 1 at the top, clockwise.
void Kreis(int n, std::vector<Punkt>& p) {
  for (int i = 1; i <= n; ++i) {
    const double w = std::numbers::pi / 2 - 2 * std::numbers::pi * (i - 1) / n;
    p[i] = {std::cos(w), std::sin(w)};
  }
}
}  // namespace tsp::anordnung
