// Branch and bound over the assignment bound: each node solves the
// assignment problem under its excluded and forced arcs (shortest augmenting
// paths with integer potentials, re-solved from the parent by a few
// augmentations), branches on the arcs of its shortest subtour and visits the
// children with the lowest bound first. Arcs whose reduced cost alone lifts
// the bound past the best tour are excluded below the node.
//
// Sections:
//   a node and the branching of a depth
//   the search: set-up
//   the assignment by shortest augmenting paths
//   arc states
//   the first tour and fixing
//   branching
//   entry point (SUCHE_ASYMM)
#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>

#include "solver/optimum_intern.h"

namespace tsp_alg::optimum_intern {

namespace {

// --- a node and the branching of a depth -----------------------------------

// One node: arc states, forced chains and the assignment with its potentials
// (1-based as the augmentation runs: row i, column j stand for cities i-1,
// j-1; column 0 is the augmentation's root).
struct KNOTEN_AP {
  std::uint8_t st[NMAX][NMAX];
  bool hatAus[NMAX];
  bool hatEin[NMAX];
  std::uint8_t kopf[NMAX];     // at a chain's last city: its first
  std::uint8_t schwanz[NMAX];  // at a chain's first city: its last
  int drinGesamt;
  std::int64_t u[NMAX + 1];
  std::int64_t v[NMAX + 1];
  int p[NMAX + 1];  // p[j]: row of column j, 0 when free
  std::int64_t wert;
};

// The branching of one depth, kept off the call stack: the free arcs of the
// chosen cycle and the children's bounds and order.
struct EBENE {
  int von[NMAX];
  int zu[NMAX];
  int folge[NMAX];
  std::int64_t schranke[NMAX];
};

// --- the search: set-up ----------------------------------------------------

class SUCHE_AP {
 public:
  explicit SUCHE_AP(KONTEXT& k) : k_(k), n_(k.n) {}

  void Los() {
    stapel_.emplace_back();
    KNOTEN_AP& a = stapel_[0];
    for (int i = 0; i < n_; ++i) {
      for (int j = 0; j < n_; ++j) a.st[i][j] = i == j ? RAUS : FREI;
      a.hatAus[i] = a.hatEin[i] = false;
      a.kopf[i] = a.schwanz[i] = static_cast<std::uint8_t>(i);
    }
    a.drinGesamt = 0;
    for (int j = 0; j <= n_; ++j) {
      a.u[j] = a.v[j] = 0;
      a.p[j] = 0;
    }
    if (!Loese(a)) return;
    ErsteTour(a);
    Knoten(0);
  }

 private:

  // --- the assignment by shortest augmenting paths -------------------------

  // Assigns every free row by one shortest augmenting path each; false when
  // some row cannot be assigned.
  bool Loese(KNOTEN_AP& a) const {
    bool belegt[NMAX + 1] = {};
    for (int j = 1; j <= n_; ++j) {
      if (a.p[j] != 0) belegt[a.p[j]] = true;
    }
    for (int i = 1; i <= n_; ++i) {
      if (!belegt[i] && !Augmentiere(a, i)) return false;
    }
    a.wert = 0;
    for (int j = 1; j <= n_; ++j) a.wert += k_.c[a.p[j] - 1][j - 1];
    return true;
  }

  bool Augmentiere(KNOTEN_AP& a, int zeile) const {
    std::int64_t minv[NMAX + 1];
    int weg[NMAX + 1];
    bool benutzt[NMAX + 1];
    for (int j = 0; j <= n_; ++j) {
      minv[j] = UNENDLICH;
      benutzt[j] = false;
      weg[j] = 0;
    }
    a.p[0] = zeile;
    int j0 = 0;
    do {
      benutzt[j0] = true;
      const int i0 = a.p[j0];
      std::int64_t delta = UNENDLICH;
      int j1 = -1;
      const std::uint8_t* st = a.st[i0 - 1];
      for (int j = 1; j <= n_; ++j) {
        if (benutzt[j]) continue;
        if (st[j - 1] != RAUS) {
          const std::int64_t cur = k_.c[i0 - 1][j - 1] - a.u[i0] - a.v[j];
          if (cur < minv[j]) {
            minv[j] = cur;
            weg[j] = j0;
          }
        }
        if (minv[j] < delta) {
          delta = minv[j];
          j1 = j;
        }
      }
      if (j1 < 0) return false;
      for (int j = 0; j <= n_; ++j) {
        if (benutzt[j]) {
          a.u[a.p[j]] += delta;
          a.v[j] -= delta;
        } else if (minv[j] != UNENDLICH) {
          minv[j] -= delta;
        }
      }
      j0 = j1;
    } while (a.p[j0] != 0);
    do {
      const int j1 = weg[j0];
      a.p[j0] = a.p[j1];
      j0 = j1;
    } while (j0 != 0);
    return true;
  }

  // --- arc states ----------------------------------------------------------

  // Successor of each city under the assignment.
  void Nachfolger(const KNOTEN_AP& a, int* nach) const {
    for (int j = 1; j <= n_; ++j) nach[a.p[j] - 1] = j - 1;
  }

  bool SetzeAus(KNOTEN_AP& a, int i, int j) const {
    if (a.st[i][j] == DRIN) return false;
    a.st[i][j] = RAUS;
    return true;
  }

  bool SetzeIn(KNOTEN_AP& a, int i, int j) const {
    if (a.st[i][j] == DRIN) return true;
    if (a.st[i][j] == RAUS || a.hatAus[i] || a.hatEin[j]) return false;
    const int anfang = a.hatEin[i] ? a.kopf[i] : i;
    const int schluss = a.hatAus[j] ? a.schwanz[j] : j;
    const bool schliesst = anfang == j;
    if (schliesst && a.drinGesamt != n_ - 1) return false;
    a.st[i][j] = DRIN;
    a.hatAus[i] = a.hatEin[j] = true;
    ++a.drinGesamt;
    for (int x = 0; x < n_; ++x) {
      if (x != j && a.st[i][x] == FREI) a.st[i][x] = RAUS;
      if (x != i && a.st[x][j] == FREI) a.st[x][j] = RAUS;
    }
    if (schliesst) return true;
    a.schwanz[anfang] = static_cast<std::uint8_t>(schluss);
    a.kopf[schluss] = static_cast<std::uint8_t>(anfang);
    if (a.drinGesamt == n_ - 1) return SetzeIn(a, schluss, anfang);
    return SetzeAus(a, schluss, anfang);
  }

  // Drops assigned arcs that are no longer allowed and assigns again.
  bool Neu(KNOTEN_AP& a) const {
    for (int j = 1; j <= n_; ++j) {
      const int i = a.p[j];
      if (i != 0 && a.st[i - 1][j - 1] == RAUS) a.p[j] = 0;
    }
    return Loese(a);
  }

  // --- the first tour and fixing -------------------------------------------

  // Patches the cycles of the root assignment into one tour (each time the
  // cheapest exchange of two arcs of different cycles), then improves it.
  void ErsteTour(const KNOTEN_AP& a) {
    int nach[NMAX];
    Nachfolger(a, nach);
    int zyklus[NMAX];
    for (;;) {
      int anzahl = 0;
      for (int i = 0; i < n_; ++i) zyklus[i] = -1;
      for (int i = 0; i < n_; ++i) {
        if (zyklus[i] >= 0) continue;
        for (int x = i; zyklus[x] < 0; x = nach[x]) zyklus[x] = anzahl;
        ++anzahl;
      }
      if (anzahl == 1) break;
      std::int64_t bester = UNENDLICH;
      int ba = -1;
      int bb = -1;
      for (int x = 0; x < n_; ++x) {
        for (int y = 0; y < n_; ++y) {
          if (zyklus[x] == zyklus[y]) continue;
          const std::int64_t d = k_.c[x][nach[y]] + k_.c[y][nach[x]] - k_.c[x][nach[x]] - k_.c[y][nach[y]];
          if (d < bester) {
            bester = d;
            ba = x;
            bb = y;
          }
        }
      }
      std::swap(nach[ba], nach[bb]);
    }
    TOUR t{};
    int x = 0;
    for (int i = 0; i < n_; ++i, x = nach[x]) t[i] = x;
    k_.Angebot(t.data());
    // The assignment bound is tight on most asymmetric tables: a short local
    // search is enough, the search does the rest.
    VERBESSERE(k_, t.data(), false, 2 * n_);
  }

  // Excludes the free arcs whose reduced cost lifts the bound to the best
  // tour: any assignment using such an arc costs at least that much.
  void Fixiere(KNOTEN_AP& a) const {
    const std::int64_t spielraum = k_.ub - a.wert;
    for (int i = 0; i < n_; ++i) {
      for (int j = 0; j < n_; ++j) {
        if (a.st[i][j] != FREI) continue;
        if (k_.c[i][j] - a.u[i + 1] - a.v[j + 1] >= spielraum && a.p[j + 1] != i + 1) a.st[i][j] = RAUS;
      }
    }
  }

  // --- branching -----------------------------------------------------------

  // Child `r` of the branching on the free arcs (von[q], nach[q]): arc r
  // excluded, the ones before it forced.
  bool Kind(KNOTEN_AP& y, const int* von, const int* nach, int r) const {
    for (int q = 0; q < r; ++q) {
      if (!SetzeIn(y, von[q], nach[q])) return false;
    }
    if (!SetzeAus(y, von[r], nach[r])) return false;
    return Neu(y);
  }

  void Knoten(int tiefe) {
    k_.Knoten();
    KNOTEN_AP& a = stapel_[tiefe];
    if (a.wert >= k_.ub) return;
    int nach[NMAX];
    Nachfolger(a, nach);
    // The cycle with the fewest free arcs (first found on ties).
    bool gesehen[NMAX] = {};
    int besterStart = -1;
    int besteFreie = NMAX + 1;
    int zyklen = 0;
    for (int i = 0; i < n_; ++i) {
      if (gesehen[i]) continue;
      ++zyklen;
      int freie = 0;
      for (int x = i; !gesehen[x]; x = nach[x]) {
        gesehen[x] = true;
        if (a.st[x][nach[x]] == FREI) ++freie;
      }
      if (freie < besteFreie) {
        besteFreie = freie;
        besterStart = i;
      }
    }
    if (zyklen == 1) {
      TOUR t{};
      int x = 0;
      for (int i = 0; i < n_; ++i, x = nach[x]) t[i] = x;
      k_.Angebot(t.data());
      return;
    }
    Fixiere(a);
    if (static_cast<int>(ebenen_.size()) <= tiefe) ebenen_.emplace_back();
    EBENE& e = ebenen_[tiefe];
    int* von = e.von;
    int* zu = e.zu;
    int m = 0;
    int x = besterStart;
    do {
      if (a.st[x][nach[x]] == FREI) {
        von[m] = x;
        zu[m] = nach[x];
        ++m;
      }
      x = nach[x];
    } while (x != besterStart);
    if (static_cast<int>(stapel_.size()) <= tiefe + 1) stapel_.emplace_back();
    // Bounds of all children first, then the children in order of bound.
    std::int64_t* schranke = e.schranke;
    int* folge = e.folge;
    for (int r = 0; r < m; ++r) {
      KNOTEN_AP& y = stapel_[tiefe + 1];
      y = stapel_[tiefe];
      schranke[r] = Kind(y, von, zu, r) ? y.wert : UNENDLICH;
      folge[r] = r;
    }
    std::stable_sort(folge, folge + m, [&](int p, int q) { return schranke[p] < schranke[q]; });
    for (int q = 0; q < m; ++q) {
      const int r = folge[q];
      if (schranke[r] == UNENDLICH || schranke[r] >= k_.ub) continue;
      KNOTEN_AP& y = stapel_[tiefe + 1];
      y = stapel_[tiefe];
      if (Kind(y, von, zu, r)) Knoten(tiefe + 1);
    }
  }

  KONTEXT& k_;
  const int n_;
  std::deque<KNOTEN_AP> stapel_;
  std::deque<EBENE> ebenen_;
};

}  // namespace

// --- entry point (SUCHE_ASYMM) ---------------------------------------------

void SUCHE_ASYMM(KONTEXT& k) {
  auto s = std::make_unique<SUCHE_AP>(k);
  s->Los();
}

}  // namespace tsp_alg::optimum_intern
