// Sections:
//   the instance and a start tour
//   subtour cuts
//   round trips from the relaxation, the search callback
//   the run under a time limit (OPTIMUM_GLPK)
#include "bench/optimum_glpk.h"

#include <glpk.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace tsp_glpk {

using tsp_alg::OPTIMUM_ERGEBNIS;

namespace {

using Uhr = std::chrono::steady_clock;
using MENGE = std::bitset<tsp::MAXSTADT + 1>;

// A cut is taken when the support graph's cut value falls this far below 2;
// smaller violations are within the simplex's own tolerances.
constexpr double kVerletzung = 1e-5;

// Largest reduced cost, in units of their common divisor, for which a proof
// is claimed (every map table of the workbench stays below it).
constexpr std::int64_t kGroessteKosten = std::int64_t{1} << 22;

// --- the instance and a start tour -----------------------------------------

struct Daten {
  const tsp::ENTFMATRIX* entf = nullptr;
  int n = 0;
  bool symm = false;
  // Column of the edge {i, j} (symmetric, both orders) or of the arc i -> j.
  std::array<std::array<int, tsp::MAXSTADT + 1>, tsp::MAXSTADT + 1> spalte{};
  std::vector<int> von, nach;  // per column, 1-based like GLPK
  std::vector<double> start;   // the first tour as column values
  bool startAngeboten = false;
  std::vector<int> nachKosten;  // columns by cost, cheapest first
  std::vector<int> beste;       // shortest tour found by the heuristics
  std::int64_t besteLaenge = 0;
  std::uint64_t knoten = 0;
  Uhr::time_point ende;
  // Separation scratch, sized once.
  std::vector<double> w, a;
  std::vector<char> drin;
  std::vector<int> aktiv, ind;
  std::vector<double> val;
  std::vector<MENGE> glied, schnitte;
};

std::int64_t Laenge(const tsp::ENTFMATRIX& e, const std::vector<int>& t) {
  std::int64_t s = 0;
  for (size_t i = 0; i < t.size(); ++i) s += e[t[i]][t[(i + 1) % t.size()]];
  return s;
}

// Segment moves of one to three cities and, for symmetric tables, two-edge
// exchanges until neither improves; T then starts at city 1. Incumbents
// only: the proof does not depend on them.
void Verbessern(const tsp::ENTFMATRIX& e, int n, bool symm, std::vector<int>& t) {
  auto d = [&](int i, int j) -> std::int64_t { return e[t[i % n]][t[j % n]]; };
  bool besser = true;
  while (besser) {
    besser = false;
    if (symm) {
      for (int i = 0; i < n - 1 && !besser; ++i) {
        for (int j = i + 2; j < n && !besser; ++j) {
          if (i == 0 && j == n - 1) continue;
          if (d(i, j) + d(i + 1, j + 1) < d(i, i + 1) + d(j, j + 1)) {
            std::reverse(t.begin() + i + 1, t.begin() + j + 1);
            besser = true;
          }
        }
      }
    }
    // Moves the segment s..s+k-1 between positions p and p+1, keeping its
    // direction.
    for (int k = 1; k <= 3 && !besser && k <= n - 3; ++k) {
      for (int s = 0; s < n && !besser; ++s) {
        const int vor = (s + n - 1) % n, nach = (s + k) % n;
        const std::int64_t weg = d(vor, s) + d(s + k - 1, nach) - d(vor, nach);
        for (int p = (s + k) % n; p != vor && !besser; p = (p + 1) % n) {
          const std::int64_t hin = d(p, s) + d(s + k - 1, p + 1) - d(p, p + 1);
          if (hin < weg) {
            std::vector<int> seg, rest;
            for (int i = 0; i < k; ++i) seg.push_back(t[(s + i) % n]);
            for (int i = 0; i < n - k; ++i) {
              const int c = t[(s + k + i) % n];
              rest.push_back(c);
              if (c == t[p]) rest.insert(rest.end(), seg.begin(), seg.end());
            }
            t = rest;
            besser = true;
          }
        }
      }
    }
  }
  std::rotate(t.begin(), std::find(t.begin(), t.end(), 1), t.end());
}

// Nearest neighbour from city 1 (lowest number on ties), improved.
std::vector<int> Starttour(const tsp::ENTFMATRIX& e, int n, bool symm) {
  std::vector<int> t{1};
  std::vector<char> frei(n + 1, 1);
  frei[1] = 0;
  while (static_cast<int>(t.size()) < n) {
    int best = 0;
    for (int j = 1; j <= n; ++j) {
      if (frei[j] && (best == 0 || e[t.back()][j] < e[t.back()][best])) best = j;
    }
    frei[best] = 0;
    t.push_back(best);
  }
  Verbessern(e, n, symm, t);
  return t;
}

// --- subtour cuts ----------------------------------------------------------

// Adds the subtour constraint of S (the side with at most n/2 cities):
// at most |S| - 1 chosen edges or arcs inside S.
void SchnittZeile(Daten& D, glp_prob* lp, const MENGE& s) {
  D.ind.assign(1, 0);
  D.val.assign(1, 0.0);
  for (int i = 1; i <= D.n; ++i) {
    if (!s[i]) continue;
    for (int j = D.symm ? i + 1 : 1; j <= D.n; ++j) {
      if (j == i || !s[j]) continue;
      D.ind.push_back(D.spalte[i][j]);
      D.val.push_back(1.0);
    }
  }
  const int r = glp_add_rows(lp, 1);
  glp_set_row_bnds(lp, r, GLP_UP, 0.0, static_cast<double>(s.count()) - 1.0);
  glp_set_mat_row(lp, r, static_cast<int>(D.ind.size()) - 1, D.ind.data(), D.val.data());
}

void Merke(Daten& D, MENGE s) {
  MENGE alle;
  for (int i = 1; i <= D.n; ++i) alle.set(i);
  const size_t k = s.count();
  if (2 * k > static_cast<size_t>(D.n) || (2 * k == static_cast<size_t>(D.n) && !s[1])) s = ~s & alle;
  if (std::find(D.schnitte.begin(), D.schnitte.end(), s) == D.schnitte.end()) D.schnitte.push_back(s);
}

// Violated subtour constraints of the current relaxation: the components of
// the support graph when it falls apart, otherwise every cut of a minimum-cut
// pass (Stoer and Wagner) below 2 on the edge weights x_ij (+ x_ji).
void Trennen(Daten& D, glp_prob* lp) {
  const int n = D.n;
  D.w.assign(static_cast<size_t>(n) * n, 0.0);
  const int m = glp_get_num_cols(lp);
  for (int k = 1; k <= m; ++k) {
    const double x = glp_get_col_prim(lp, k);
    if (x <= 1e-9) continue;
    const int i = D.von[k] - 1, j = D.nach[k] - 1;
    D.w[i * n + j] += x;
    D.w[j * n + i] += x;
  }
  D.schnitte.clear();

  // Components of the support graph.
  std::vector<int> komp(n, -1);
  int anzahl = 0;
  for (int s = 0; s < n; ++s) {
    if (komp[s] >= 0) continue;
    std::vector<int> stapel{s};
    komp[s] = anzahl;
    while (!stapel.empty()) {
      const int v = stapel.back();
      stapel.pop_back();
      for (int u = 0; u < n; ++u) {
        if (komp[u] < 0 && D.w[v * n + u] > 1e-6) {
          komp[u] = anzahl;
          stapel.push_back(u);
        }
      }
    }
    ++anzahl;
  }
  if (anzahl > 1) {
    for (int c = 0; c < anzahl; ++c) {
      MENGE s;
      for (int v = 0; v < n; ++v) {
        if (komp[v] == c) s.set(v + 1);
      }
      Merke(D, s);
    }
  } else {
    D.glied.assign(n, MENGE());
    D.aktiv.resize(n);
    for (int v = 0; v < n; ++v) {
      D.glied[v].set(v + 1);
      D.aktiv[v] = v;
    }
    D.a.assign(n, 0.0);
    D.drin.assign(n, 0);
    while (D.aktiv.size() > 1) {
      for (const int v : D.aktiv) {
        D.a[v] = 0;
        D.drin[v] = 0;
      }
      int vorher = -1, zuletzt = -1;
      for (size_t k = 0; k < D.aktiv.size(); ++k) {
        int v = -1;
        for (const int u : D.aktiv) {
          if (!D.drin[u] && (v < 0 || D.a[u] > D.a[v])) v = u;
        }
        D.drin[v] = 1;
        vorher = zuletzt;
        zuletzt = v;
        for (const int u : D.aktiv) {
          if (!D.drin[u]) D.a[u] += D.w[v * n + u];
        }
      }
      if (D.a[zuletzt] < 2.0 - kVerletzung) Merke(D, D.glied[zuletzt]);
      for (const int u : D.aktiv) {
        D.w[vorher * n + u] += D.w[zuletzt * n + u];
        D.w[u * n + vorher] = D.w[vorher * n + u];
      }
      D.w[vorher * n + vorher] = 0;
      D.glied[vorher] |= D.glied[zuletzt];
      D.aktiv.erase(std::find(D.aktiv.begin(), D.aktiv.end(), zuletzt));
    }
  }
  for (const MENGE& s : D.schnitte) SchnittZeile(D, lp, s);
}

// --- round trips from the relaxation, the search callback ------------------

int Wurzel(std::vector<int>& p, int v) {
  while (p[v] != v) v = p[v] = p[p[v]];
  return v;
}

// A round trip led by the relaxation: edges or arcs by falling value x (then
// by cost), then the cheapest others, each taken when it keeps the degrees
// and closes no cycle early; improved afterwards.
std::vector<int> TourAusLp(Daten& D, glp_prob* lp) {
  const int n = D.n;
  const tsp::ENTFMATRIX& e = *D.entf;
  std::vector<std::pair<double, int>> kandidaten;
  const int m = glp_get_num_cols(lp);
  for (int k = 1; k <= m; ++k) {
    const double x = glp_get_col_prim(lp, k);
    if (x > 1e-6) kandidaten.emplace_back(-x, k);
  }
  std::sort(kandidaten.begin(), kandidaten.end(), [&](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return e[D.von[a.second]][D.nach[a.second]] < e[D.von[b.second]][D.nach[b.second]];
  });
  std::vector<int> aus(n + 1, 0), ein(n + 1, 0), p(n + 1);
  std::iota(p.begin(), p.end(), 0);
  std::vector<std::vector<int>> nb(n + 1);
  int genommen = 0;
  auto nimm = [&](int k) {
    const int i = D.von[k], j = D.nach[k];
    if (D.symm ? (ein[i] == 2 || ein[j] == 2) : (aus[i] == 1 || ein[j] == 1)) return;
    const int a = Wurzel(p, i), b = Wurzel(p, j);
    if (a == b && genommen < n - 1) return;
    p[a] = b;
    ++aus[i];
    ++ein[j];
    if (D.symm) {
      ++ein[i];
      ++aus[j];
      nb[j].push_back(i);
    }
    nb[i].push_back(j);
    ++genommen;
  };
  for (const auto& [x, k] : kandidaten) nimm(k);
  for (size_t z = 0; z < D.nachKosten.size() && genommen < n; ++z) nimm(D.nachKosten[z]);
  std::vector<int> t{1};
  int vor = 0, v = 1;
  while (static_cast<int>(t.size()) < n) {
    int u = 0;
    for (const int w : nb[v]) {
      if (w != vor || !D.symm) u = w;
    }
    if (u == 0 || u == 1) return {};
    t.push_back(u);
    vor = v;
    v = u;
  }
  Verbessern(e, n, D.symm, t);
  return t;
}

void Anbieten(Daten& D, glp_tree* T, const std::vector<int>& t) {
  std::fill(D.start.begin(), D.start.end(), 0.0);
  for (int i = 0; i < D.n; ++i) D.start[D.spalte[t[i]][t[(i + 1) % D.n]]] = 1.0;
  glp_ios_heur_sol(T, D.start.data());
}

void Rueckruf(glp_tree* T, void* info) {
  Daten& D = *static_cast<Daten*>(info);
  int aktiv = 0, lebend = 0, gesamt = 0;
  glp_ios_tree_size(T, &aktiv, &lebend, &gesamt);
  D.knoten = std::max<std::uint64_t>(D.knoten, static_cast<std::uint64_t>(gesamt));
  if (Uhr::now() >= D.ende) {
    glp_ios_terminate(T);
    return;
  }
  switch (glp_ios_reason(T)) {
    case GLP_IROWGEN:
      Trennen(D, glp_ios_get_prob(T));
      break;
    case GLP_IHEUR: {
      if (!D.startAngeboten) {
        D.startAngeboten = true;
        Anbieten(D, T, D.beste);
      }
      const std::vector<int> t = TourAusLp(D, glp_ios_get_prob(T));
      if (t.empty()) break;
      const std::int64_t l = Laenge(*D.entf, t);
      if (l < D.besteLaenge) {
        D.beste = t;
        D.besteLaenge = l;
        Anbieten(D, T, t);
      }
      break;
    }
    default:
      break;
  }
}

// The solver's 0-1 values as a round trip from city 1; empty when they are not
// integral or do not form one cycle through all cities.
std::vector<int> TourAusLoesung(const Daten& D, glp_prob* lp) {
  const int n = D.n;
  std::vector<std::vector<int>> nachbarn(n + 1);
  const int m = glp_get_num_cols(lp);
  for (int k = 1; k <= m; ++k) {
    const double x = glp_mip_col_val(lp, k);
    if (std::fabs(x - std::round(x)) > 1e-6 || x < -0.5 || x > 1.5) return {};
    if (x < 0.5) continue;
    nachbarn[D.von[k]].push_back(D.nach[k]);
    if (D.symm) nachbarn[D.nach[k]].push_back(D.von[k]);
  }
  for (int i = 1; i <= n; ++i) {
    if (nachbarn[i].size() != (D.symm ? 2u : 1u)) return {};
    std::sort(nachbarn[i].begin(), nachbarn[i].end());
  }
  std::vector<int> t{1};
  std::vector<char> besucht(n + 1, 0);
  besucht[1] = 1;
  int vor = 0, v = 1;
  for (int k = 1; k < n; ++k) {
    const int u = nachbarn[v][0] != vor || !D.symm ? nachbarn[v][0] : nachbarn[v][1];
    if (besucht[u]) return {};
    besucht[u] = 1;
    t.push_back(u);
    vor = v;
    v = u;
  }
  const bool zurueck = std::find(nachbarn[v].begin(), nachbarn[v].end(), 1) != nachbarn[v].end();
  return zurueck ? t : std::vector<int>{};
}

// --- the run under a time limit (OPTIMUM_GLPK) -----------------------------

tsp::WEG AlsWeg(const std::vector<int>& t) {
  tsp::WEG w;
  for (const int c : t) w.push_back(static_cast<tsp::STADTNR>(c));
  w.push_back(static_cast<tsp::STADTNR>(t.front()));
  return w;
}

int RestMs(Uhr::time_point ende) {
  const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(ende - Uhr::now()).count();
  return static_cast<int>(std::clamp<long long>(rest, 1, 1'000'000'000));
}

}  // namespace

OPTIMUM_ERGEBNIS OPTIMUM_GLPK(const tsp::ENTFMATRIX& entf, int n, double zeitgrenze) {
  const Uhr::time_point anfang = Uhr::now();
  OPTIMUM_ERGEBNIS r;
  auto fertig = [&](const std::vector<int>& t, bool bewiesen) {
    r.tour = AlsWeg(t);
    r.laenge = Laenge(entf, t);
    r.bewiesen = bewiesen;
    r.sekunden = std::chrono::duration<double>(Uhr::now() - anfang).count();
    return r;
  };
  if (n < 1 || n > tsp::MAXSTADT) return r;
  if (n <= 3) {
    // One or two round trips: compare them directly.
    std::vector<int> t(n);
    std::iota(t.begin(), t.end(), 1);
    std::vector<int> u = t;
    std::reverse(u.begin() + 1, u.end());
    return fertig(Laenge(entf, u) < Laenge(entf, t) ? u : t, true);
  }

  Daten D;
  D.entf = &entf;
  D.n = n;
  D.symm = true;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (i != j && entf[i][j] != entf[j][i]) D.symm = false;
    }
  }
  // Exact, integer-preserving reduction of the costs before they become
  // doubles: potentials per city (every tour leaves and enters each city once,
  // so its length drops by the same constant) and then the common divisor.
  // Tables of near-equal large entries thus reach the solver as small whole
  // numbers.
  std::vector<std::int64_t> u(n + 1, 0), v(n + 1, 0);
  for (int i = 1; i <= n; ++i) {
    std::int64_t m = INT64_MAX;
    for (int j = 1; j <= n; ++j) {
      if (j != i) m = std::min<std::int64_t>(m, entf[i][j]);
    }
    u[i] = D.symm ? (m >= 0 ? m / 2 : (m - 1) / 2) : m;
  }
  if (!D.symm) {
    for (int j = 1; j <= n; ++j) {
      std::int64_t m = INT64_MAX;
      for (int i = 1; i <= n; ++i) {
        if (i != j) m = std::min<std::int64_t>(m, entf[i][j] - u[i]);
      }
      v[j] = m;
    }
  }
  auto reduziert = [&](int i, int j) -> std::int64_t {
    return std::int64_t{entf[i][j]} - u[i] - (D.symm ? u[j] : v[j]);
  };
  std::int64_t teiler = 0, groesste = 0;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (i == j) continue;
      teiler = std::gcd(teiler, reduziert(i, j));
      groesste = std::max(groesste, reduziert(i, j));
    }
  }
  if (teiler == 0) teiler = 1;
  std::int64_t konstante = 0;
  for (int i = 1; i <= n; ++i) konstante += D.symm ? 2 * u[i] : u[i] + v[i];
  // Above this the simplex tolerances (relative to the largest cost) come
  // close to the rounding of GLPK's bounds to whole numbers; the tour is still
  // searched but not claimed optimal.
  const bool genau = groesste / teiler <= kGroessteKosten;
  D.ende = anfang + std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(std::max(zeitgrenze, 0.0)));

  const std::vector<int> erste = Starttour(entf, n, D.symm);
  const std::int64_t ersteLaenge = Laenge(entf, erste);

  glp_prob* lp = glp_create_prob();
  glp_set_obj_dir(lp, GLP_MIN);
  D.von.push_back(0);
  D.nach.push_back(0);
  for (int i = 1; i <= n; ++i) {
    for (int j = D.symm ? i + 1 : 1; j <= n; ++j) {
      if (i == j) continue;
      D.von.push_back(i);
      D.nach.push_back(j);
      D.spalte[i][j] = static_cast<int>(D.von.size()) - 1;
      if (D.symm) D.spalte[j][i] = D.spalte[i][j];
    }
  }
  const int spalten = static_cast<int>(D.von.size()) - 1;
  glp_add_cols(lp, spalten);
  for (int k = 1; k <= spalten; ++k) {
    glp_set_col_kind(lp, k, GLP_BV);
    glp_set_obj_coef(lp, k, static_cast<double>(reduziert(D.von[k], D.nach[k]) / teiler));
  }
  // Degree rows: symmetric, row i holds the edges at i (= 2); asymmetric,
  // rows 1..n the arcs out of i and rows n+1..2n the arcs into i (= 1).
  const int zeilen = D.symm ? n : 2 * n;
  glp_add_rows(lp, zeilen);
  for (int z = 1; z <= zeilen; ++z) glp_set_row_bnds(lp, z, GLP_FX, D.symm ? 2.0 : 1.0, D.symm ? 2.0 : 1.0);
  std::vector<int> ia{0}, ja{0};
  std::vector<double> ar{0};
  for (int k = 1; k <= spalten; ++k) {
    ia.push_back(D.von[k]);
    ja.push_back(k);
    ar.push_back(1);
    ia.push_back(D.symm ? D.nach[k] : n + D.nach[k]);
    ja.push_back(k);
    ar.push_back(1);
  }
  glp_load_matrix(lp, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());

  D.start.assign(spalten + 1, 0.0);
  D.nachKosten.resize(spalten);
  std::iota(D.nachKosten.begin(), D.nachKosten.end(), 1);
  std::stable_sort(D.nachKosten.begin(), D.nachKosten.end(),
                   [&](int a, int b) { return entf[D.von[a]][D.nach[a]] < entf[D.von[b]][D.nach[b]]; });
  D.beste = erste;
  D.besteLaenge = ersteLaenge;
  bool bewiesen = false;

  glp_smcp sm;
  glp_init_smcp(&sm);
  sm.msg_lev = GLP_MSG_OFF;
  sm.tm_lim = RestMs(D.ende);
  if (glp_simplex(lp, &sm) == 0 && glp_get_status(lp) == GLP_OPT && Uhr::now() < D.ende) {
    glp_iocp io;
    glp_init_iocp(&io);
    io.msg_lev = GLP_MSG_OFF;
    io.cb_func = Rueckruf;
    io.cb_info = &D;
    io.presolve = GLP_OFF;
    // The built-in heuristics see only the cuts found so far and could take a
    // tour with subtours as incumbent.
    io.fp_heur = GLP_OFF;
    io.ps_heur = GLP_OFF;
    io.sr_heur = GLP_OFF;
    io.mip_gap = 0.0;
    // The default prunes subproblems within 1e-7 of the incumbent's value
    // relative to it, which loses better tours of long lengths. GLPK wants a
    // positive value; this one keeps the margin below 0.001 of a cost unit for
    // every table with a proof claim (75 * kGroessteKosten is about 3e8).
    io.tol_obj = 1e-12;
    io.tm_lim = RestMs(D.ende);
    const int rc = glp_intopt(lp, &io);
    const int status = glp_mip_status(lp);
    if (status == GLP_OPT || status == GLP_FEAS) {
      const std::vector<int> t = TourAusLoesung(D, lp);
      if (!t.empty()) {
        const std::int64_t l = Laenge(entf, t);
        // The floating-point objective must agree with the integer sum.
        const double wert = glp_mip_obj_val(lp) * static_cast<double>(teiler) + static_cast<double>(konstante);
        const bool passt = std::fabs(wert - static_cast<double>(l)) <= 0.5 * static_cast<double>(teiler);
        // A heuristic tour shorter than the solver's optimum would mean the
        // search pruned wrongly.
        bewiesen = genau && rc == 0 && status == GLP_OPT && passt && l <= D.besteLaenge;
        if (l < D.besteLaenge) {
          D.beste = t;
          D.besteLaenge = l;
        }
      }
    }
  }
  r.knoten = D.knoten;
  glp_delete_prob(lp);
  return fertig(D.beste, bewiesen);
}

}  // namespace tsp_glpk
