// Branch and bound for symmetric tables over the one-tree bound with
// Lagrangian multipliers (Held and Karp), branching on the edges at a city of
// degree above two (Volgenant and Jonker). Costs and multipliers are scaled
// integers, so every bound is an exact integer: a node is closed only when
// its bound shows that no round trip below it is shorter than the best known.
// At each node the tree's exchange costs exclude edges that cannot be in a
// shorter tour and force tree edges whose loss would close the node; the
// same penalties choose the edges to branch on.
//
// Sections:
//   edge states and the one-tree of a node
//   the search: set-up
//   edge states
//   the one-tree and its bound
//   multipliers and edge fixing
//   branching
//   entry point (SUCHE_SYMM)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <utility>

#include "solver/optimum_intern.h"

namespace tsp_alg::optimum_intern {

namespace {

// Forced edges enter the tree first: their key is lowered by this amount.
// Scaled costs stay below 2^41 and multipliers below 2^42 in magnitude.
constexpr std::int64_t kVorrang = std::int64_t{1} << 56;
constexpr std::int64_t kPiGrenze = std::int64_t{1} << 42;

// --- edge states and the one-tree of a node --------------------------------

// Edge states of one node of the search, kept consistent: at most two forced
// edges per city, a full city has every other edge excluded, forced edges form
// paths whose closing edge is excluded until the path covers every city.
struct ZUSTAND {
  std::uint8_t st[NMAX][NMAX];
  std::int8_t drin[NMAX];  // forced edges at the city
  std::int8_t frei[NMAX];  // edges not excluded at the city
  std::uint8_t ende[NMAX];  // at a path end: the other end
  int drinGesamt;
  std::int64_t pi[NMAX];
};

struct BAUM {
  int vater[NMAX];  // tree over 1..n-1 from city 1 (vater[1] = -1)
  int n0[2];        // the two neighbours of city 0
  int grad[NMAX];
  std::int64_t kosten;  // sum of the multiplied costs of the edges
};

// --- the search: set-up ----------------------------------------------------

class SUCHE {
 public:
  explicit SUCHE(KONTEXT& k) : k_(k), n_(k.n) {
    std::int64_t gross = 0;
    for (int i = 0; i < n_; ++i) {
      for (int j = 0; j < n_; ++j) {
        if (i != j) gross = std::max(gross, k.c[i][j] < 0 ? -k.c[i][j] : k.c[i][j]);
      }
    }
    skala_ = gross == 0 ? 1 : std::max<std::int64_t>(1, (std::int64_t{1} << 40) / gross);
    for (int i = 0; i < n_; ++i) {
      for (int j = 0; j < n_; ++j) cs_[i][j] = i == j ? 0 : k.c[i][j] * skala_;
      nbAnz_[i] = 0;
      for (int j = 0; j < n_; ++j) {
        if (j != i) nb_[i][nbAnz_[i]++] = static_cast<std::uint8_t>(j);
      }
    }
  }

  void Los() {
    stapel_.emplace_back();
    ZUSTAND& z = stapel_[0];
    for (int i = 0; i < n_; ++i) {
      for (int j = 0; j < n_; ++j) z.st[i][j] = i == j ? RAUS : FREI;
      z.drin[i] = 0;
      z.frei[i] = static_cast<std::int8_t>(n_ - 1);
      z.ende[i] = static_cast<std::uint8_t>(i);
      z.pi[i] = 0;
    }
    z.drinGesamt = 0;
    Knoten(0);
  }

 private:

  // --- edge states ---------------------------------------------------------

  // A bound b (scaled) closes a node when ceil(b / skala) >= ub.
  std::int64_t Schwelle() const { return (k_.ub - 1) * skala_; }

  std::int64_t Gewicht(const ZUSTAND& z, int i, int j) const { return cs_[i][j] + z.pi[i] + z.pi[j]; }

  bool SetzeAus(ZUSTAND& z, int a, int b) {
    if (z.st[a][b] == RAUS) return true;
    if (z.st[a][b] == DRIN) return false;
    z.st[a][b] = z.st[b][a] = RAUS;
    --z.frei[a];
    --z.frei[b];
    return Folge(z, a) && Folge(z, b);
  }

  // A city with exactly two edges left must use both.
  bool Folge(ZUSTAND& z, int a) {
    if (z.frei[a] < 2) return false;
    if (z.frei[a] > 2 || z.drin[a] == 2) return true;
    for (int x = 0; x < n_; ++x) {
      if (z.st[a][x] == FREI && !SetzeIn(z, a, x)) return false;
    }
    return true;
  }

  bool SetzeIn(ZUSTAND& z, int a, int b) {
    if (z.st[a][b] == DRIN) return true;
    if (z.st[a][b] == RAUS) return false;
    if (z.drin[a] >= 2 || z.drin[b] >= 2) return false;
    const int ea = z.drin[a] == 0 ? a : z.ende[a];
    const int eb = z.drin[b] == 0 ? b : z.ende[b];
    const bool schliesst = ea == b;
    if (schliesst && z.drinGesamt != n_ - 1) return false;
    z.st[a][b] = z.st[b][a] = DRIN;
    ++z.drin[a];
    ++z.drin[b];
    ++z.drinGesamt;
    if (!schliesst) {
      z.ende[ea] = static_cast<std::uint8_t>(eb);
      z.ende[eb] = static_cast<std::uint8_t>(ea);
      // The edge joining the two ends may not close the path early; a path
      // of this one edge has no other closing edge.
      if (z.drinGesamt == n_ - 1) {
        if (!SetzeIn(z, ea, eb)) return false;
      } else if ((ea != a || eb != b) && !SetzeAus(z, ea, eb)) {
        return false;
      }
    }
    for (const int v : {a, b}) {
      if (z.drin[v] != 2) continue;
      for (int x = 0; x < n_; ++x) {
        if (z.st[v][x] == FREI && !SetzeAus(z, v, x)) return false;
      }
    }
    return true;
  }

  // --- the one-tree and its bound ------------------------------------------

  // The least one-tree under the multipliers pi and the edge states; false
  // when none exists.
  bool EinsBaum(const ZUSTAND& z, const std::int64_t* pi, BAUM& b) const {
    std::int64_t schluessel[NMAX];
    bool drin[NMAX];
    for (int v = 0; v < n_; ++v) {
      schluessel[v] = UNENDLICH;
      drin[v] = false;
      b.grad[v] = 0;
      b.vater[v] = -1;
    }
    b.kosten = 0;
    schluessel[1] = 0;
    // The cities with a finite key outside the tree; the least key wins, the
    // lowest number on ties.
    int rand[NMAX];
    int randAnz = 1;
    rand[0] = 1;
    for (int schritt = 1; schritt < n_; ++schritt) {
      if (randAnz == 0) return false;
      int q0 = 0;
      for (int q = 1; q < randAnz; ++q) {
        const int w = rand[q];
        const int bw = rand[q0];
        if (schluessel[w] < schluessel[bw] || (schluessel[w] == schluessel[bw] && w < bw)) q0 = q;
      }
      const int v = rand[q0];
      rand[q0] = rand[--randAnz];
      drin[v] = true;
      const int p = b.vater[v];
      if (p >= 0) {
        b.kosten += cs_[p][v] + pi[p] + pi[v];
        ++b.grad[p];
        ++b.grad[v];
      }
      const std::uint8_t* zeile = z.st[v];
      for (int q = 0; q < nbAnz_[v]; ++q) {
        const int w = nb_[v][q];
        if (drin[w] || w == 0 || zeile[w] == RAUS) continue;
        std::int64_t g = cs_[v][w] + pi[v] + pi[w];
        if (zeile[w] == DRIN) g -= kVorrang;
        if (g < schluessel[w]) {
          if (schluessel[w] == UNENDLICH) rand[randAnz++] = w;
          schluessel[w] = g;
          b.vater[w] = v;
        }
      }
    }
    // City 0: forced edges first, then the two cheapest.
    std::int64_t g1 = UNENDLICH;
    std::int64_t g2 = UNENDLICH;
    int w1 = -1;
    int w2 = -1;
    for (int q = 0; q < nbAnz_[0]; ++q) {
      const int w = nb_[0][q];
      if (z.st[0][w] == RAUS) continue;
      std::int64_t g = cs_[0][w] + pi[0] + pi[w];
      if (z.st[0][w] == DRIN) g -= kVorrang;
      if (g < g1) {
        g2 = g1;
        w2 = w1;
        g1 = g;
        w1 = w;
      } else if (g < g2) {
        g2 = g;
        w2 = w;
      }
    }
    if (w2 < 0) return false;
    b.n0[0] = w1;
    b.n0[1] = w2;
    for (const int w : {w1, w2}) {
      b.kosten += cs_[0][w] + pi[0] + pi[w];
      ++b.grad[w];
    }
    b.grad[0] = 2;
    return true;
  }

  static std::int64_t Schranke(const BAUM& b, const std::int64_t* pi, int n) {
    std::int64_t s = b.kosten;
    for (int v = 0; v < n; ++v) s -= 2 * pi[v];
    return s;
  }

  // The one-tree whose degrees are all two, as a tour from city 0.
  void TourAusBaum(const BAUM& b) {
    int nb[NMAX][2];
    int anz[NMAX] = {};
    auto kante = [&](int x, int y) {
      nb[x][anz[x]++] = y;
      nb[y][anz[y]++] = x;
    };
    for (int v = 2; v < n_; ++v) kante(v, b.vater[v]);
    kante(0, b.n0[0]);
    kante(0, b.n0[1]);
    TOUR t{};
    int vor = -1;
    int jetzt = 0;
    for (int i = 0; i < n_; ++i) {
      t[i] = jetzt;
      const int nach = nb[jetzt][0] != vor ? nb[jetzt][0] : nb[jetzt][1];
      vor = jetzt;
      jetzt = nach;
    }
    k_.Angebot(t.data());
  }

  enum class AUSGANG { OFFEN, ZU };

  // --- multipliers and edge fixing -----------------------------------------

  // Subgradient optimisation of the node's multipliers from z.pi; leaves the
  // best multipliers in z.pi and their tree in baum_, the bound in schranke_.
  AUSGANG Subgradient(ZUSTAND& z, bool wurzel) {
    std::int64_t pi[NMAX];
    for (int v = 0; v < n_; ++v) pi[v] = z.pi[v];
    double lambda = wurzel ? 2.0 : 1.0;
    const int periode = wurzel ? std::max(n_ / 2, 10) : 6;
    const int maxSchritte = wurzel ? 100 * n_ : 3 * n_;
    const double lambdaMin = wurzel ? 1e-4 : 2e-3;
    schranke_ = std::numeric_limits<std::int64_t>::min();
    int ohne = 0;
    for (int s = 0; s < maxSchritte; ++s) {
      if (!EinsBaum(z, pi, probe_)) return AUSGANG::ZU;
      const std::int64_t lb = Schranke(probe_, pi, n_);
      if (lb > schranke_) {
        schranke_ = lb;
        baum_ = probe_;
        for (int v = 0; v < n_; ++v) z.pi[v] = pi[v];
        ohne = 0;
      } else if (++ohne >= periode) {
        lambda *= 0.5;
        ohne = 0;
        if (lambda < lambdaMin) break;
      }
      if (lb > Schwelle()) return AUSGANG::ZU;
      std::int64_t quadrate = 0;
      for (int v = 0; v < n_; ++v) {
        const std::int64_t g = probe_.grad[v] - 2;
        quadrate += g * g;
      }
      if (quadrate == 0) {
        TourAusBaum(probe_);
        return AUSGANG::ZU;
      }
      const double schritt = lambda * static_cast<double>(k_.ub * skala_ - lb) / static_cast<double>(quadrate);
      for (int v = 1; v < n_; ++v) {
        const int g = probe_.grad[v] - 2;
        if (g == 0) continue;
        const std::int64_t d = std::llround(schritt * g);
        pi[v] = std::clamp(pi[v] + d, -kPiGrenze, kPiGrenze);
      }
    }
    return schranke_ > Schwelle() ? AUSGANG::ZU : AUSGANG::OFFEN;
  }

  // Excludes every edge whose use alone lifts the bound of baum_ past the
  // best tour: replacing the heaviest free tree edge on its cycle.
  bool Fixiere(ZUSTAND& z) {
    const BAUM& b = baum_;
    int nb[NMAX][NMAX];
    int anz[NMAX] = {};
    for (int v = 2; v < n_; ++v) {
      const int p = b.vater[v];
      nb[v][anz[v]++] = p;
      nb[p][anz[p]++] = v;
    }
    constexpr std::int64_t NICHTS = std::numeric_limits<std::int64_t>::min();
    // maxfrei_[r][w]: heaviest free edge on the tree path r..w.
    for (int r = 1; r < n_; ++r) {
      int stapel[NMAX];
      int oben = 0;
      bool gesehen[NMAX] = {};
      maxfrei_[r][r] = NICHTS;
      stapel[oben++] = r;
      gesehen[r] = true;
      while (oben > 0) {
        const int v = stapel[--oben];
        for (int q = 0; q < anz[v]; ++q) {
          const int w = nb[v][q];
          if (gesehen[w]) continue;
          gesehen[w] = true;
          const std::int64_t g = z.st[v][w] == DRIN ? NICHTS : Gewicht(z, v, w);
          maxfrei_[r][w] = std::max(maxfrei_[r][v], g);
          stapel[oben++] = w;
        }
      }
    }
    // Penalty of leaving out a free tree edge: the cheapest edge that can
    // take its place in the one-tree, taken over the states the tree was
    // built under.
    int tiefe[NMAX];
    for (int v = 0; v < n_; ++v) tiefe[v] = -1;
    tiefe[1] = 0;
    for (int v = 2; v < n_; ++v) {
      int d = 0;
      int x = v;
      while (tiefe[x] < 0) {
        x = b.vater[x];
        ++d;
      }
      int t = tiefe[x] + d;
      for (x = v; tiefe[x] < 0; x = b.vater[x]) tiefe[x] = t--;
    }
    std::int64_t ersatz[NMAX];
    for (int v = 0; v < n_; ++v) ersatz[v] = UNENDLICH;
    for (int i = 1; i < n_; ++i) {
      for (int q = 0; q < nbAnz_[i]; ++q) {
        const int j = nb_[i][q];
        if (j <= i || z.st[i][j] != FREI || b.vater[i] == j || b.vater[j] == i) continue;
        const std::int64_t g = Gewicht(z, i, j);
        int x = i;
        int y = j;
        while (x != y) {
          if (tiefe[x] < tiefe[y]) std::swap(x, y);
          if (g < ersatz[x]) ersatz[x] = g;
          x = b.vater[x];
        }
      }
    }
    std::int64_t dritte = UNENDLICH;
    for (int q = 0; q < nbAnz_[0]; ++q) {
      const int j = nb_[0][q];
      if (z.st[0][j] != RAUS && j != b.n0[0] && j != b.n0[1]) dritte = std::min(dritte, Gewicht(z, 0, j));
    }
    auto strafe = [](std::int64_t ersatzGewicht, std::int64_t g) {
      return ersatzGewicht == UNENDLICH ? UNENDLICH : ersatzGewicht - g;
    };
    for (int v = 2; v < n_; ++v) {
      const int p = b.vater[v];
      strafe_[v][p] = strafe_[p][v] = strafe(ersatz[v], Gewicht(z, v, p));
    }
    for (const int w : b.n0) strafe_[0][w] = strafe_[w][0] = strafe(dritte, Gewicht(z, 0, w));

    const std::int64_t grenze = Schwelle();
    for (int i = 1; i < n_; ++i) {
      for (int q = 0; q < nbAnz_[i]; ++q) {
        const int j = nb_[i][q];
        if (j <= i || z.st[i][j] != FREI || b.vater[i] == j || b.vater[j] == i) continue;
        const std::int64_t m = maxfrei_[i][j];
        if (m == NICHTS) continue;
        if (schranke_ + Gewicht(z, i, j) - m > grenze && !SetzeAus(z, i, j)) return false;
      }
    }
    std::int64_t m0 = NICHTS;
    for (const int w : b.n0) {
      if (z.st[0][w] != DRIN) m0 = std::max(m0, Gewicht(z, 0, w));
    }
    if (m0 != NICHTS) {
      for (int q = 0; q < nbAnz_[0]; ++q) {
        const int j = nb_[0][q];
        if (z.st[0][j] != FREI || j == b.n0[0] || j == b.n0[1]) continue;
        if (schranke_ + Gewicht(z, 0, j) - m0 > grenze && !SetzeAus(z, 0, j)) return false;
      }
    }
    // Tree edges whose loss lifts the bound past the best tour are forced.
    auto zwinge = [&](int x, int y) {
      if (z.st[x][y] != FREI) return true;
      const std::int64_t p = strafe_[x][y];
      if (p != UNENDLICH && schranke_ + p <= grenze) return true;
      return SetzeIn(z, x, y);
    };
    for (int v = 2; v < n_; ++v) {
      if (!zwinge(v, b.vater[v])) return false;
    }
    for (const int w : b.n0) {
      if (!zwinge(0, w)) return false;
    }
    return true;
  }

  // --- branching -----------------------------------------------------------

  // The edges still allowed at the root after its fixing; every node below
  // allows a part of them, so the loops over edges run over these lists.
  void Nachbarn(const ZUSTAND& z) {
    for (int v = 0; v < n_; ++v) {
      nbAnz_[v] = 0;
      for (int w = 0; w < n_; ++w) {
        if (w != v && z.st[v][w] != RAUS) nb_[v][nbAnz_[v]++] = static_cast<std::uint8_t>(w);
      }
    }
  }

  void Knoten(int tiefe) {
    k_.Knoten();
    ZUSTAND& z = stapel_[tiefe];

    if (Subgradient(z, tiefe == 0) == AUSGANG::ZU) return;
    if (!Fixiere(z)) return;
    if (tiefe == 0) Nachbarn(z);
    // The branching city: of the cities of degree above two, the one whose
    // second-largest penalty of a free tree edge is largest (then the
    // largest, then the lowest number); its two free tree edges of largest
    // penalty are branched on, so that leaving one out raises the bound most.
    int v = -1;
    int e1 = -1;
    int e2 = -1;
    std::int64_t best1 = 0;
    std::int64_t best2 = 0;
    bool offen = false;
    for (int w = 1; w < n_; ++w) {
      if (baum_.grad[w] <= 2) continue;
      offen = true;
      int a1 = -1;
      int a2 = -1;
      std::int64_t p1 = std::numeric_limits<std::int64_t>::min();
      std::int64_t p2 = std::numeric_limits<std::int64_t>::min();
      for (int x = 0; x < n_; ++x) {
        if (x == w || z.st[w][x] != FREI) continue;
        const bool baumkante = (x == 0 && (baum_.n0[0] == w || baum_.n0[1] == w)) ||
                               (x != 0 && (baum_.vater[x] == w || baum_.vater[w] == x));
        if (!baumkante) continue;
        const std::int64_t p = strafe_[w][x];
        if (p > p1) {
          p2 = p1;
          a2 = a1;
          p1 = p;
          a1 = x;
        } else if (p > p2) {
          p2 = p;
          a2 = x;
        }
      }
      if (a1 < 0) continue;
      if (v < 0 || p2 > best2 || (p2 == best2 && p1 > best1)) {
        v = w;
        e1 = a1;
        e2 = a2;
        best1 = p1;
        best2 = p2;
      }
    }
    if (!offen) {  // every degree two: the tree is a tour
      TourAusBaum(baum_);
      return;
    }
    if (static_cast<int>(stapel_.size()) <= tiefe + 1) stapel_.emplace_back();
    if (v < 0) {
      // The fixing took every free tree edge at the cities of high degree:
      // the same node again, with a tree that obeys it.
      stapel_[tiefe + 1] = stapel_[tiefe];
      Knoten(tiefe + 1);
      return;
    }
    const bool dreifach = z.drin[v] == 0 && e2 >= 0;
    const int kinder = dreifach ? 3 : 2;
    for (int kind = 0; kind < kinder; ++kind) {
      ZUSTAND& y = stapel_[tiefe + 1];
      y = stapel_[tiefe];
      bool ok;
      if (kind == 0) {
        ok = SetzeAus(y, v, e1);
      } else if (kind == 1) {
        ok = SetzeIn(y, v, e1) && (!dreifach || SetzeAus(y, v, e2));
      } else {
        ok = SetzeIn(y, v, e1) && SetzeIn(y, v, e2);
      }
      if (ok) Knoten(tiefe + 1);
    }
  }

  KONTEXT& k_;
  const int n_;
  std::int64_t skala_ = 1;
  std::int64_t cs_[NMAX][NMAX];
  std::deque<ZUSTAND> stapel_;
  BAUM probe_{};
  BAUM baum_{};
  std::int64_t schranke_ = 0;
  std::int64_t maxfrei_[NMAX][NMAX];
  std::int64_t strafe_[NMAX][NMAX];
  std::uint8_t nb_[NMAX][NMAX];
  int nbAnz_[NMAX];
};

}  // namespace

// --- entry point (SUCHE_SYMM) ----------------------------------------------

void SUCHE_SYMM(KONTEXT& k) {
  TOUR t = k.beste;
  // A few kicks per city find the optimum of most tables of this size; the
  // search proves it far faster than more kicks would cost.
  VERBESSERE(k, t.data(), true, 5 * k.n);
  auto s = std::make_unique<SUCHE>(k);
  s->Los();
}

}  // namespace tsp_alg::optimum_intern
