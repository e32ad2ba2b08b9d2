#include "solver/optimum.h"

#include <utility>
#include <memory>

#include "solver/optimum_intern.h"
#include "workbench/kern/stoppuhr.h"

namespace tsp_alg {

using optimum_intern::KONTEXT;
using optimum_intern::NMAX;
using optimum_intern::TOUR;

namespace {

bool Symmetrisch(const KONTEXT& k) {
  for (int i = 0; i < k.n; ++i) {
    for (int j = i + 1; j < k.n; ++j) {
      if (k.c[i][j] != k.c[j][i]) return false;
    }
  }
  return true;
}

// Nearest neighbour from city 1, the lowest number on ties: a tour exists
// before the first check of the clock.
void NaechsterNachbar(KONTEXT& k) {
  TOUR t{};
  bool besucht[NMAX] = {};
  t[0] = 0;
  besucht[0] = true;
  for (int i = 1; i < k.n; ++i) {
    const int von = t[i - 1];
    int bester = -1;
    for (int j = 0; j < k.n; ++j) {
      if (!besucht[j] && (bester < 0 || k.c[von][j] < k.c[von][bester])) bester = j;
    }
    t[i] = bester;
    besucht[bester] = true;
  }
  k.Angebot(t.data());
}

}  // namespace

OPTIMUM_ERGEBNIS OPTIMUM(const tsp::ENTFMATRIX& entf, int n) { return optimum_intern::LOESE(entf, n, true); }

OPTIMUM_ERGEBNIS optimum_intern::LOESE(const tsp::ENTFMATRIX& entf, int n, bool verbessern) {
  const tsp::LAUFUHR uhr;
  FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  f.art.store(SCHRITTART::KNOTEN);
  f.schritte.store(0);
  f.beste.store(-1);

  OPTIMUM_ERGEBNIS e;
  if (n < 0) n = 0;
  if (n > NMAX) n = NMAX;
  auto k = std::make_unique<KONTEXT>();
  k->n = n;
  k->f = &f;
  k->verbessern = verbessern;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) k->c[i][j] = i == j ? 0 : entf[i + 1][j + 1];
  }
  const bool symm = Symmetrisch(*k);

  e.bewiesen = true;
  if (n == 2) {
    const int a[2] = {0, 1};
    k->Angebot(a);
  } else if (n == 3) {
    // The only two round trips; the first on a tie.
    const int a[3] = {0, 1, 2};
    const int b[3] = {0, 2, 1};
    k->Angebot(a);
    k->Angebot(b);
  } else if (n >= 4) {
    if (verbessern) {
      NaechsterNachbar(*k);
    } else {
      TOUR t{};
      for (int i = 0; i < n; ++i) t[i] = i;
      k->Angebot(t.data());
    }
    try {
      k->Pruefe();
      if (symm) {
        optimum_intern::SUCHE_SYMM(*k);
      } else {
        optimum_intern::SUCHE_ASYMM(*k);
      }
    } catch (const ABGEBROCHEN&) {
      // The start tour is in hand before the first check: the best so far
      // is a round trip, only not a proved one.
      e.bewiesen = false;
    }
  }

  // The tour from city 1; on a symmetric table the direction whose second
  // city has the lower number. Its length is summed again from the table.
  if (n == 1) {
    e.tour = {1, 1};
  } else if (n >= 2) {
    TOUR t{};
    int start = 0;
    while (k->beste[start] != 0) ++start;
    for (int i = 0; i < n; ++i) t[i] = k->beste[(start + i) % n];
    if (symm && n >= 3 && t[1] > t[n - 1]) {
      for (int i = 1, j = n - 1; i < j; ++i, --j) std::swap(t[i], t[j]);
    }
    for (int i = 0; i < n; ++i) e.tour.push_back(static_cast<tsp::STADTNR>(t[i] + 1));
    e.tour.push_back(1);
  }
  for (int i = 1; i < e.tour.size(); ++i) e.laenge += entf[e.tour[i]][e.tour[i + 1]];
  e.knoten = k->knoten;
  e.sekunden = uhr.Sekunden();
  f.beste.store(e.laenge);
  return e;
}

}  // namespace tsp_alg
