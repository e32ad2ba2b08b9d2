#include "solver/uebung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>

#include "platform/cp437.h"
#include "platform/random.h"
#include "solver/auswahl.h"
#include "solver/dispatch.h"
#include "solver/fortschritt.h"
#include "solver/kuerzeste_wege.h"
#include "solver/nachbar.h"
#include "solver/schritt.h"
#include "solver/tausch.h"
#include "solver/verfahren.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/zahltext.h"

namespace tsp_alg {

using platform::operator""_cp;
using tsp::STADTNR;
using tsp::WEG;

namespace {

std::string T(std::string_view deutsch) { return std::string(tsp::TEXT(deutsch)); }

// The families of the exercise. A family not built yet says so; it never
// pretends to grade.
enum class FAMILIE : std::uint8_t {
  KEINE,
  NOCH_NICHT,
  KUERZESTE,  // 1: which city is settled next
  BAUM,       // 2, 3: which edge joins the tree next
  NACHBAR,
  EINFUEGEN,
  VERSCHMELZEN,
  WEGE,     // 23-28: which destination's shortest path comes next
  BAUMWEG,  // 29: which city the walk along the tree reaches next
  TAUSCH,   // 31-34, 37-39: which exchange the method makes next, or none
  BAB,      // 30: the root's bound, whether each node is cut, on which zero it branches
  ZUFALL,   // 35, 36: for the first moves, how likely (35) or whether (36) each is taken
};

FAMILIE Familie(int v) {
  if (v == 1) return FAMILIE::KUERZESTE;
  if (v == 2 || v == 3) return FAMILIE::BAUM;
  if (v >= 23 && v <= 28) return FAMILIE::WEGE;
  if (v == 29) return FAMILIE::BAUMWEG;
  if ((v >= 31 && v <= 34) || (v >= 37 && v <= 39)) return FAMILIE::TAUSCH;
  if (v == 30) return FAMILIE::BAB;
  if (v == 35 || v == 36) return FAMILIE::ZUFALL;
  if (v >= 6 && v <= 8) return FAMILIE::NACHBAR;
  if (v >= 9 && v <= 21) return FAMILIE::EINFUEGEN;
  if (v == 22) return FAMILIE::VERSCHMELZEN;
  // Complete enumeration and random search choose nothing a student could
  // name step by step; the external program shows no steps at all.
  if (v == 4 || v == 5 || v == 40) return FAMILIE::KEINE;
  if (v >= 1 && v <= tsp::MAXVERFAHREN) return FAMILIE::NOCH_NICHT;
  return FAMILIE::KEINE;
}

struct MITSCHRIFT final : BEOBACHTER {
  std::vector<SCHRITT>* schritte = nullptr;
  // 30: each node as on paper, with the number of steps before it (the
  // step it leads to comes next).
  std::vector<std::pair<std::size_t, tsp::BAB_KNOTEN>>* knoten = nullptr;
  void Schritt(const SCHRITT& s) override { schritte->push_back(s); }
  void Knoten(const tsp::BAB_KNOTEN& k) override {
    if (knoten != nullptr) knoten->emplace_back(schritte->size(), k);
  }
};

// How the method's scan breaks a tie, for the text of an "also right".
enum class GLEICHSTAND : std::uint8_t {
  NUMMER,     // the lowest city number
  KANTE,      // the first edge of the tour from the start
  SUCHFOLGE,  // the first in its scan: the earlier tour city (sub-tour), then the lower number
  NEUE_STADT,  // 2, 3: the new city of the higher number
  BAUMSTADT,   // 2, 3, the same new city: the tree city that joined first
  ERSTER_TAUSCH,  // the exchanges: the first move of the best in its scan
  ZEILENWEISE,    // 30: the first zero row by row
};

// The method's rule on one question: what it measures, whether the largest
// wins, the start value of its scan (ERSTER_ODER_BESTER: a candidate must
// beat it, else the first one scanned is taken) and its tie-break.
struct REGEL {
  MASS mass = MASS::ENTFERNUNG;
  bool groesste = false;
  double start = MAXENTFERNUNG_REAL;
  GLEICHSTAND gleich = GLEICHSTAND::NUMMER;
  bool keiner = false;  // no candidate beats the start value: the answer is "none" (the exchanges)
  bool erster = false;  // the first candidate scanned that beats it wins (first improvement)
};

// A candidate, its value, and for an exchange the move itself: the tour
// positions (i, j) of a swap or a two-edge exchange, the removed edges of a
// three-edge exchange with its reconnection.
struct KANDIDAT {
  ANTWORT a;
  double wert;
  int i = 0;
  int j = 0;
  TAUSCHREC drei{};
};

// The key of "none", apart from every move and from 0 (no choice at all).
constexpr std::uint32_t kKeiner = 0xFFFFFFFFu;

constexpr double kMaxProdukt = 819855274603226.0;  // the product members' start value (einfuegen.cpp)

bool Besser(const REGEL& r, double a, double b) { return r.groesste ? a > b : a < b; }

// Equal under the rule; two NaN ratios are equal (neither beats the other).
bool Gleichwertig(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

ANTWORT Stadt(STADTNR c) {
  ANTWORT a;
  a.art = FRAGEART::STADT;
  a.stadt[0] = c;
  return a;
}

ANTWORT Zwei(FRAGEART art, STADTNR x, STADTNR y) {
  ANTWORT a;
  a.art = art;
  a.stadt[0] = x;
  a.stadt[1] = y;
  return a;
}

std::int64_t Kosten(const tsp::ENTFMATRIX& tab, const WEG& W, STADTNR c, int p) {
  return std::int64_t{tab[W[p - 1]][c]} + tab[c][W[p]] - tab[W[p - 1]][W[p]];
}

// The sub-tour of each city in the 0-separated list `w`, numbered from 1 in
// the list's order (the merger's own order of its sub-tours).
void Teile(const WEG& w, int (&teil)[tsp::MAXSTADT + 1]) {
  for (int& t : teil) t = 0;
  int k = 1;
  for (int i = 1; i <= w.size(); ++i) {
    if (w[i] == 0) {
      ++k;
      continue;
    }
    teil[w[i]] = k;
  }
}

bool Symmetrisch(const tsp::INSTANZ& inst) {
  for (int i = 1; i <= inst.n; ++i)
    for (int j = i + 1; j <= inst.n; ++j)
      if (inst.tab[i][j] != inst.tab[j][i]) return false;
  return true;
}

// What the keys of one question read besides the answer: the family, the
// sub-tour of each city (22) and whether the table is symmetric (where an
// edge's direction counts only then).
struct LAGE {
  FAMILIE fam = FAMILIE::KEINE;
  int teil[tsp::MAXSTADT + 1] = {};
  bool symmetrisch = true;
  // The exchanges: each city's position in the tour (the edge from it to
  // the next city has that position), the tour itself.
  int stelle[tsp::MAXSTADT + 1] = {};
  const WEG* weg = nullptr;
};

LAGE Lage(const UEBUNG& u, const UEBUNGSFRAGE& f) {
  LAGE l;
  l.fam = Familie(u.verfahren);
  if (l.fam == FAMILIE::VERSCHMELZEN) Teile(f.weg, l.teil);
  if (l.fam == FAMILIE::BAUM && f.teil == 1) l.symmetrisch = Symmetrisch(u.inst);
  if (l.fam == FAMILIE::TAUSCH) {
    l.weg = &f.weg;
    for (int p = f.weg.size() - 1; p >= 1; --p) l.stelle[f.weg[p]] = p;
  }
  return l;
}

// The tour position of edge a-b, named either way; 0: not an edge of the tour.
int Kantenstelle(const LAGE& l, STADTNR a, STADTNR b) {
  const WEG& w = *l.weg;
  const int n = w.size() - 1;
  if (a == 0 || b == 0 || a > tsp::MAXSTADT || b > tsp::MAXSTADT) return 0;
  const int p = l.stelle[a];
  if (p >= 1 && p <= n && w[p + 1] == b) return p;
  const int q = l.stelle[b];
  if (q >= 1 && q <= n && w[q + 1] == a) return q;
  return 0;
}

// Two or three edges as the set of their tour positions; 0 when one is no
// edge of the tour or one is named twice.
std::uint32_t Kantenschluessel(const LAGE& l, const ANTWORT& a, int anzahl) {
  int p[3] = {0, 0, 0};
  for (int e = 0; e < anzahl; ++e) {
    p[e] = Kantenstelle(l, a.stadt[2 * e], a.stadt[2 * e + 1]);
    if (p[e] == 0) return 0;
  }
  std::sort(p, p + anzahl);
  std::uint32_t k = 0;
  for (int e = 0; e < anzahl; ++e) {
    if (e > 0 && p[e] == p[e - 1]) return 0;
    k = k * 256u + static_cast<std::uint32_t>(p[e]);
  }
  return k;
}

std::uint32_t Paar(int x, int y, bool geordnet) {
  if (x == 0 || y == 0 || x == y) return 0;
  if (geordnet || x < y) return static_cast<std::uint32_t>(x * 256 + y);
  return static_cast<std::uint32_t>(y * 256 + x);
}

// The key under which two answers name the same choice: the city, the
// directed edge, the two sub-tours (unordered), the new edge of a tree
// (either way), the two edges at a one-tree's added city (in and out; either
// way on a symmetric table). 0: no choice at all.
std::uint32_t Schluessel(const LAGE& l, const UEBUNGSFRAGE& f, const ANTWORT& a) {
  if (a.keiner) return f.keine ? kKeiner : 0;
  switch (f.art) {
    case FRAGEART::STADT: return a.stadt[0];
    case FRAGEART::KANTE: return std::uint32_t{a.stadt[0]} * 256u + a.stadt[1];
    case FRAGEART::PAAR:
      if (l.fam == FAMILIE::BAUM) return Paar(a.stadt[0], a.stadt[1], f.teil == 1 && !l.symmetrisch);
      if (l.fam == FAMILIE::TAUSCH) return Paar(a.stadt[0], a.stadt[1], false);
      return Paar(l.teil[a.stadt[0]], l.teil[a.stadt[1]], false);
    case FRAGEART::ZWEIKANTEN: return Kantenschluessel(l, a, 2);
    case FRAGEART::DREIKANTEN: return Kantenschluessel(l, a, 3);
    case FRAGEART::ZELLE: return Paar(a.stadt[0], a.stadt[1], true);
    case FRAGEART::ZAHL:
    case FRAGEART::JA_NEIN:
    case FRAGEART::ANTEIL: return 0;  // judged by their values, see UEBUNG_PRUEFEN
  }
  return 0;
}

// The cities of the tree of 2 or 3 in the order they joined it: the root
// (the lowest city taking part), then the new end of each edge of the path
// form `w` in turn.
int BaumReihe(const UEBUNG& u, const WEG& w, STADTNR (&reihe)[tsp::MAXSTADT + 1]) {
  const STADTNR ohne = u.verfahren == 3 ? u.anfang : 0;
  int m = 0;
  reihe[m++] = ohne == 1 ? 2 : 1;
  for (int i = 2; i <= w.size(); ++i)
    if (w[i - 1] != 0 && w[i] != 0) reihe[m++] = w[i];
  return m;
}

// The cities into the one-tree's added city A and out of it as the method
// picks them: the nearest of each, the lower number on equal distance; when
// that is one city twice, the second nearest on the side where it costs less
// (into A on a tie).
void EinbaumPaar(const tsp::INSTANZ& inst, STADTNR A, STADTNR& I, STADTNR& J) {
  struct ZWEI {
    std::int32_t d1 = tsp::MAXENTFERNUNG, d2 = tsp::MAXENTFERNUNG;
    STADTNR erste = 0, zweite = 0;
    void Pruefe(STADTNR c, std::int32_t d) {
      if (d < d1) {
        zweite = erste;
        d2 = d1;
        erste = c;
        d1 = d;
      } else if (d < d2) {
        zweite = c;
        d2 = d;
      }
    }
  } rein, raus;
  for (int c = 1; c <= inst.n; ++c) {
    if (c == A) continue;
    rein.Pruefe(static_cast<STADTNR>(c), inst.tab[c][A]);
    raus.Pruefe(static_cast<STADTNR>(c), inst.tab[A][c]);
  }
  I = rein.erste;
  J = raus.erste;
  if (I != J) return;
  if (std::int64_t{rein.d1} + raus.d2 < std::int64_t{rein.d2} + raus.d1) {
    J = raus.zweite;
  } else {
    I = rein.zweite;
  }
}

// A distance times a city count in 32 bits, wrapped as method 27 wraps it.
std::int32_t Produkt32(std::int32_t a, int b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::int64_t{a} * b));
}

// The walk of 29 from the end of `W` along the tree `baum` (edge-list form):
// a cursor over the edges moves on cyclically to the next edge at the
// current city, which the walk crosses. `weit[c]`: after how many edges the
// walk first reaches the city c not in W (-1: not within the bound the
// method sets; the method takes the first). Where the walk ends without
// reaching any (no tree), the method takes the lowest city not in W: it gets
// the next count.
void Baumweg(int n, const WEG& baum, const WEG& W, long (&weit)[tsp::MAXSTADT + 1]) {
  STADTNR a[tsp::MAXSTADT * 3 + 1];
  STADTNR b[tsp::MAXSTADT * 3 + 1];
  int E = 0;
  for (int i = 3; i <= baum.size(); i += 3) {
    ++E;
    a[E] = baum[i - 1];
    b[E] = baum[i];
  }
  bool drin[256] = {};
  for (const STADTNR c : W) drin[c] = true;
  int offen = 0;
  for (int c = 1; c <= n; ++c) {
    weit[c] = -1;
    if (!drin[c]) ++offen;
  }
  if (offen == 0) return;
  const int gesamt = offen;
  const long grenze = static_cast<long>(tsp::MAXSTADT + 1) * (E + 1);
  STADTNR N = W.last();
  int cursor = 0;
  long schritte = 0;
  while (offen > 0 && schritte <= grenze) {
    int gefunden = 0;
    for (int z = 0; z < E; ++z) {
      cursor = cursor % E + 1;
      if (a[cursor] == N || b[cursor] == N) {
        gefunden = cursor;
        break;
      }
    }
    if (gefunden == 0) break;
    N = a[gefunden] == N ? b[gefunden] : a[gefunden];
    ++schritte;
    if (!drin[N] && weit[N] < 0) {
      weit[N] = schritte;
      --offen;
    }
  }
  if (offen < gesamt) return;
  for (int c = 1; c <= n; ++c) {
    if (drin[c]) continue;
    weit[c] = schritte + 1;
    return;
  }
}

// The exchanges' moves. A swap of the cities at tour positions i and j
// (position n + 1 follows position 1), as the two-city exchanges make it.
WEG Getauscht(const WEG& W, int i, int j, int n) {
  WEG K = W;
  std::swap(K[i], K[j]);
  K[n + 1] = K[1];
  return K;
}

// Whether the method makes the first shorter exchange at once (and so goes
// on scanning from there) rather than the best of a whole pass.
bool SofortTausch(int v, FRAGEART art) { return v == 32 || v == 34 || (v == 39 && art == FRAGEART::ZWEIKANTEN); }

// The pair of positions the scan of a swap (j after i) or of a two-edge
// exchange (every j) tries after (i, j); after the last, the first again.
void NaechstesPaar(bool staedte, int n, int& i, int& j) {
  ++j;
  if (j <= n) return;
  ++i;
  if (i > (staedte ? n - 1 : n)) i = 1;
  j = staedte ? i + 1 : 1;
}

// A three-edge exchange on the successors of a tour, as the method makes it:
// with the reversal of the stretch from Z2 to X1 or without.
void DreiAnwenden(STADTNR* zeiger, const TAUSCHREC& t) {
  if (t.ART) {
    if (t.Z2 != t.X1) {
      STADTNR p = t.Z2;
      STADTNR c = zeiger[t.Z2];
      do {
        const STADTNR folgende = zeiger[c];
        zeiger[c] = p;
        p = c;
        c = folgende;
      } while (p != t.X1);
    }
    zeiger[t.Y1] = t.X1;
    zeiger[t.Z2] = t.Y2;
  } else {
    zeiger[t.X1] = t.Y2;
    zeiger[t.Y1] = t.Z2;
  }
  zeiger[t.Z1] = t.X2;
}

void Zeiger(const WEG& W, int n, STADTNR (&zeiger)[tsp::MAXSTADT + 1]) {
  for (int i = 1; i <= n - 1; ++i) zeiger[W[i]] = W[i + 1];
  zeiger[W[n]] = W[1];
}

// The tour of a successor table from city 1, closed (the three-edge
// exchange's own form of its result).
WEG AbStadtEins(const STADTNR (&zeiger)[tsp::MAXSTADT + 1], int n) {
  WEG W;
  STADTNR c = 1;
  for (int k = 1; k <= n; ++k) {
    W.push_back(c);
    c = zeiger[c];
  }
  W.push_back(1);
  return W;
}

// The tour after the move of candidate `c` on the tour of question `f`.
WEG Angewandt(const UEBUNG& u, const UEBUNGSFRAGE& f, const KANDIDAT& c) {
  const int n = u.inst.n;
  if (f.art == FRAGEART::PAAR) return Getauscht(f.weg, c.i, c.j, n);
  if (f.art == FRAGEART::ZWEIKANTEN) return KTAUSCH(u.inst, c.i, c.j, f.weg);
  STADTNR zeiger[tsp::MAXSTADT + 1] = {};
  Zeiger(f.weg, n, zeiger);
  DreiAnwenden(zeiger, c.drei);
  return AbStadtEins(zeiger, n);
}

ANTWORT Kanten(FRAGEART art, std::initializer_list<STADTNR> staedte) {
  ANTWORT a;
  a.art = art;
  int e = 0;
  for (const STADTNR c : staedte) a.stadt[e++] = c;
  return a;
}

// Every move of the exchange on the tour of `f`, in the method's scan, with
// how much shorter it makes the tour. A swap tries the positions i < j, a
// two-edge exchange every pair (i, j), reversing the stretch after i up to
// j; where the first shorter move is made at once, the scan starts where it
// stopped and goes round. The three-edge exchange walks the tour from city
// 1 for its first edge and rates each triple by the six edges it changes
// (in whole numbers, as the method does on every admissible table).
void TauschKandidaten(const UEBUNG& u, const UEBUNGSFRAGE& f, std::vector<KANDIDAT>& k) {
  const tsp::INSTANZ& inst = u.inst;
  const tsp::ENTFMATRIX& D = inst.tab;
  const int n = inst.n;
  const WEG& W = f.weg;
  if (n < 1 || W.size() != n + 1) return;
  const std::int64_t m = tsp::WEGLAENGE(inst, W);
  if (f.art == FRAGEART::DREIKANTEN) {
    if (n >= 5) k.reserve(static_cast<std::size_t>(n) * (n - 4) * (n - 5) / 2 + n);
    STADTNR zeiger[tsp::MAXSTADT + 1] = {};
    Zeiger(W, n, zeiger);
    STADTNR X1 = 1;
    for (int z = 1; z <= n; ++z) {
      const STADTNR X2 = zeiger[X1];
      STADTNR Y1 = X2;
      for (int J = 2; J <= n - 3; ++J) {
        const STADTNR Y2 = zeiger[Y1];
        STADTNR Z1 = zeiger[Y2];
        for (int K = J + 2; K <= n - 1; ++K) {
          const STADTNR Z2 = zeiger[Z1];
          const std::int64_t R = std::int64_t{D[X1][X2]} + D[Y1][Y2] + D[Z1][Z2];
          const std::int64_t G1 = R - D[Y1][X1] - D[Z1][X2] - D[Z2][Y2];
          const std::int64_t G2 = R - D[X1][Y2] - D[Z1][X2] - D[Y1][Z2];
          KANDIDAT c{Kanten(FRAGEART::DREIKANTEN, {X1, X2, Y1, Y2, Z1, Z2}), static_cast<double>(std::max(G1, G2))};
          c.drei = TAUSCHREC{X1, X2, Y1, Y2, Z1, Z2, 0, false};
          // The reconnection as the method's test picks it: the reversal
          // when it gains, the other when that gains more.
          c.drei.ART = G1 > 0 && !(G2 > G1);
          k.push_back(c);
          Z1 = Z2;
        }
        Y1 = Y2;
      }
      X1 = X2;
    }
    return;
  }
  const bool staedte = f.art == FRAGEART::PAAR;
  const int ende = staedte ? n - 1 : n;
  if (ende < 1) return;
  int i = 1;
  int j = staedte ? 2 : 1;
  if (SofortTausch(u.verfahren, f.art) && f.ab_i >= 1) {
    i = f.ab_i;
    j = f.ab_j;
  }
  const int paare = staedte ? n * (n - 1) / 2 : n * n;
  k.reserve(static_cast<std::size_t>(paare));
  for (int t = 0; t < paare; ++t, NaechstesPaar(staedte, n, i, j)) {
    const WEG neu = staedte ? Getauscht(W, i, j, n) : KTAUSCH(inst, i, j, W);
    const double gewinn = static_cast<double>(m - tsp::WEGLAENGE(inst, neu));
    KANDIDAT c{staedte ? Zwei(FRAGEART::PAAR, W[i], W[j]) : Kanten(FRAGEART::ZWEIKANTEN, {W[i], W[i + 1], W[j], W[j + 1]}),
               gewinn};
    c.i = i;
    c.j = j;
    k.push_back(c);
  }
}

// The bound of branch and bound's root as the method reduces the table:
// every row by its smallest entry, then every column of what is left by its
// smallest; the diagonal and entries at the length limit are forbidden
// (held at the limit, never reduced).
struct WURZEL {
  std::int64_t zeilen = 0;
  std::int64_t spalten = 0;
};

WURZEL Wurzelschranke(const tsp::INSTANZ& inst) {
  const int n = inst.n;
  std::vector<std::int64_t> M(static_cast<std::size_t>(n) * n);
  const auto e = [&](int i, int j) -> std::int64_t& { return M[static_cast<std::size_t>(i - 1) * n + (j - 1)]; };
  const auto verboten = [&](int i, int j) { return i == j || inst.tab[i][j] >= tsp::MAXSTRECKE; };
  WURZEL w;
  for (int i = 1; i <= n; ++i) {
    std::int64_t klein = tsp::MAXSTRECKE;
    for (int j = 1; j <= n; ++j) {
      e(i, j) = verboten(i, j) ? tsp::MAXSTRECKE : inst.tab[i][j];
      klein = std::min(klein, e(i, j));
    }
    for (int j = 1; j <= n; ++j)
      if (!verboten(i, j)) e(i, j) -= klein;
    w.zeilen += klein;
  }
  for (int j = 1; j <= n; ++j) {
    std::int64_t klein = tsp::MAXSTRECKE;
    for (int i = 1; i <= n; ++i) klein = std::min(klein, e(i, j));
    w.spalten += klein;
  }
  return w;
}

// Whether the node of question `f` is cut: its bound reaches the best
// length, or before there is one the length limit the search looks below.
std::int64_t Schnittgrenze(const tsp::BAB_KNOTEN& k) { return k.bestlaenge >= 0 ? k.bestlaenge : tsp::MAXSTRECKE; }
bool Abgeschnitten(const tsp::BAB_KNOTEN& k) { return k.schranke >= Schnittgrenze(k); }

// Every candidate of question `f` with its value under the method's rule,
// in the order the method scans them (a city may come once per tour city it
// is measured from); the rule.
REGEL Kandidaten(const UEBUNG& u, const UEBUNGSFRAGE& f, std::vector<KANDIDAT>& k) {
  const tsp::ENTFMATRIX& tab = u.inst.tab;
  const WEG& W = f.weg;
  const int v = u.verfahren;
  const int n = u.inst.n;
  k.clear();
  REGEL r;
  switch (Familie(v)) {
    case FAMILIE::KUERZESTE: {
      // The tentative distances: from the start, then over each city
      // settled in turn (the method relaxes from the city it settled last
      // in the scan that picks the next). The list order is the method's;
      // a candidate must beat the largest distance, else the first is taken.
      r.gleich = GLEICHSTAND::SUCHFOLGE;
      const STADTNR a = u.anfang;
      std::int64_t L[tsp::MAXSTADT + 1];
      bool fest[tsp::MAXSTADT + 1] = {};
      for (int j = 1; j <= n; ++j) L[j] = tab[a][j];
      fest[a] = true;
      const auto lockern = [&](STADTNR c) {
        for (int j = 1; j <= n; ++j)
          if (!fest[j] && L[j] > std::int64_t{tab[c][j]} + L[c]) L[j] = std::int64_t{tab[c][j]} + L[c];
      };
      lockern(a);
      for (int i = 3; i <= W.size(); i += 3) {
        fest[W[i]] = true;
        lockern(W[i]);
      }
      for (const STADTNR c : f.kandidaten) k.push_back({Stadt(c), static_cast<double>(L[c])});
      return r;
    }
    case FAMILIE::BAUM: {
      r.mass = MASS::LAENGE;
      if (f.teil == 1) {
        // The edge into the added city and the one out of it; the
        // method's pair first, as it is the first of the smallest.
        r.gleich = GLEICHSTAND::NUMMER;
        const STADTNR A = f.stadt;
        const auto summe = [&](STADTNR i, STADTNR j) { return static_cast<double>(std::int64_t{tab[i][A]} + tab[A][j]); };
        STADTNR I = 0;
        STADTNR J = 0;
        EinbaumPaar(u.inst, A, I, J);
        if (I != 0 && J != 0) k.push_back({Zwei(FRAGEART::PAAR, I, J), summe(I, J)});
        for (const STADTNR i : f.kandidaten)
          for (const STADTNR j : f.kandidaten)
            if (i != j) k.push_back({Zwei(FRAGEART::PAAR, i, j), summe(i, j)});
        return r;
      }
      // Prim: the open city of the cheapest edge from the tree, read from
      // the tree city to it; the higher open city on ties (its scan takes
      // the last of the equal), then the tree city that joined first (a
      // connection changes only on a strictly cheaper edge). Scanned in
      // that order, the first of the smallest is the method's.
      r.gleich = GLEICHSTAND::NEUE_STADT;
      STADTNR reihe[tsp::MAXSTADT + 1];
      const int m = BaumReihe(u, W, reihe);
      for (int i = f.kandidaten.size(); i >= 1; --i) {
        const STADTNR c = f.kandidaten[i];
        for (int t = 0; t < m; ++t) k.push_back({Zwei(FRAGEART::PAAR, reihe[t], c), double(tab[reihe[t]][c])});
      }
      return r;
    }
    case FAMILIE::WEGE: {
      // The shortest paths from the end of the walk through the cities not
      // on it, each destination rated by its path (the lower number first
      // on ties: the method scans the destinations by number).
      r.gleich = GLEICHSTAND::NUMMER;
      const STADTNR A = u.anfang;
      const auto K = std::make_unique<KUERZESTE_WEGE>();
      DIJKSTRA_W(u.inst, W, *K);
      // The start values of the method's scans.
      constexpr MASS kMass[] = {MASS::STAEDTE,      MASS::MITTEL,            MASS::STARTABSTAND,
                                MASS::STARTABSTAND, MASS::START_MAL_STAEDTE, MASS::START_DURCH_MITTEL};
      constexpr double kStart[] = {0, MAXENTFERNUNG_REAL, tsp::MAXENTFERNUNG,
                                   -tsp::MAXENTFERNUNG, -MAXENTFERNUNG_REAL, -MAXENTFERNUNG_REAL};
      r.mass = kMass[v - 23];
      r.start = kStart[v - 23];
      r.groesste = v != 24 && v != 25;
      for (int I = 1; I <= n; ++I) {
        const WEG& p = K->WEGE[I];
        if (p.empty() || I == W.last()) continue;
        double w = 0;
        switch (v) {
          case 23: w = p.size(); break;
          case 24: w = static_cast<double>(K->LAENGE[I]) / (p.size() - 1); break;
          case 25:
          case 26: w = tab[I][A]; break;
          case 27: w = static_cast<double>(Produkt32(tab[I][A], p.size())); break;
          default: w = QUOTIENT(Produkt32(tab[I][A], p.size() - 1), K->LAENGE[I]); break;
        }
        k.push_back({Stadt(static_cast<STADTNR>(I)), w});
      }
      return r;
    }
    case FAMILIE::TAUSCH: {
      // The move that shortens the tour most (the first of the best), or
      // where it is made at once the first that shortens it; none when no
      // move does.
      r.mass = MASS::GEWINN;
      r.groesste = true;
      r.start = 0;
      r.keiner = true;
      r.erster = SofortTausch(v, f.art);
      r.gleich = GLEICHSTAND::ERSTER_TAUSCH;
      TauschKandidaten(u, f, k);
      return r;
    }
    case FAMILIE::BAB: {
      // The zero of the largest penalty, the first row by row on ties: the
      // smallest other entry of its row plus that of its column (0 where
      // the row or column holds another zero; a forbidden entry counts at
      // the length limit it holds).
      r.mass = MASS::STRAFE;
      r.groesste = true;
      r.start = -1;
      r.gleich = GLEICHSTAND::ZEILENWEISE;
      if (f.art != FRAGEART::ZELLE) return r;
      const tsp::BAB_KNOTEN& b = f.knoten;
      const int m = b.Groesse();
      const auto strafe = [&](int i, int j, bool zeile) {
        std::int64_t klein = tsp::MAXSTRECKE;
        for (int t = 0; t < m; ++t) {
          if (t == (zeile ? j : i)) continue;
          klein = std::min<std::int64_t>(klein, zeile ? b.Eintrag(i, t) : b.Eintrag(t, j));
        }
        return klein;
      };
      for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j)
          if (b.Eintrag(i, j) == 0)
            k.push_back({Zwei(FRAGEART::ZELLE, b.zeilen[i], b.spalten[j]),
                         static_cast<double>(strafe(i, j, true) + strafe(i, j, false))});
      return r;
    }
    case FAMILIE::BAUMWEG: {
      r.mass = MASS::BAUMKANTEN;
      long weit[tsp::MAXSTADT + 1];
      Baumweg(n, f.baum, W, weit);
      for (const STADTNR c : f.kandidaten)
        k.push_back({Stadt(c), weit[c] < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(weit[c])});
      return r;
    }
    case FAMILIE::NACHBAR: {
      // 6-8: the path grows from its end N; the start A measures the ratio.
      const STADTNR N = W.last();
      const STADTNR A = W.first();
      const bool erster = W.size() == 1;
      r.mass = v == 6 || (v == 8 && erster) ? MASS::ENTFERNUNG : MASS::QUOTIENT;
      for (const STADTNR c : f.kandidaten) {
        double w = 0;
        if (v == 6) {
          w = tab[N][c];
        } else if (v == 8 && erster) {
          w = tab[A][c];
        } else {
          w = QUOTIENT(tab[N][c], tab[c][A]);
        }
        k.push_back({Stadt(c), w});
      }
      return r;
    }
    case FAMILIE::EINFUEGEN: {
      const STADTNR A = W.first();
      if (f.teil == 1) {
        // Where the city goes: 9 after its nearest tour city, the others at
        // the cheapest place; the first edge from the start on ties.
        const STADTNR c = f.stadt;
        r.gleich = GLEICHSTAND::KANTE;
        if (v == 9) {
          for (int K = 1; K <= W.size() - 1; ++K) k.push_back({Zwei(FRAGEART::KANTE, W[K], W[K + 1]), double(tab[W[K]][c])});
          return r;
        }
        r.mass = MASS::ZUWACHS;
        for (int p = 2; p <= W.size(); ++p)
          k.push_back({Zwei(FRAGEART::KANTE, W[p - 1], W[p]), static_cast<double>(Kosten(tab, W, c, p))});
        return r;
      }
      if (v == 9) {
        // Tour positions outside, cities inside, as the method scans the pairs.
        r.gleich = GLEICHSTAND::SUCHFOLGE;
        for (int K = 1; K <= W.size() - 1; ++K)
          for (const STADTNR c : f.kandidaten) k.push_back({Stadt(c), double(tab[W[K]][c])});
        return r;
      }
      if (v == 10) {
        r.mass = MASS::NUMMER;
        for (const STADTNR c : f.kandidaten) k.push_back({Stadt(c), double(c)});
        return r;
      }
      if (v == 11) {
        r.mass = MASS::ZUWACHS;
        for (const STADTNR c : f.kandidaten)
          for (int p = 2; p <= W.size(); ++p) k.push_back({Stadt(c), static_cast<double>(Kosten(tab, W, c, p))});
        return r;
      }
      // 12-21: a measure of tour city t and missing city j, the tour
      // cities from the second entry on outside.
      const bool erster = W.size() == 2;
      r.gleich = GLEICHSTAND::SUCHFOLGE;
      r.groesste = v == 13 || v == 15 || v == 17 || v == 19 || v == 21;
      switch (v) {
        case 12:
        case 13: r.mass = MASS::ENTFERNUNG; break;
        case 14:
        case 15: r.mass = MASS::QUOTIENT; break;
        case 16:
        case 17: r.mass = erster ? MASS::ENTFERNUNG : MASS::QUOTIENT; break;
        case 18:
        case 19: r.mass = MASS::SUMME; break;
        default: r.mass = MASS::PRODUKT; break;
      }
      r.start = r.mass == MASS::PRODUKT ? kMaxProdukt : MAXENTFERNUNG_REAL;
      if (r.groesste) r.start = -r.start;
      for (int i = 2; i <= W.size(); ++i) {
        const STADTNR t = W[i];
        for (const STADTNR j : f.kandidaten) {
          double w = 0;
          switch (r.mass) {
            case MASS::ENTFERNUNG: w = tab[t][j]; break;
            case MASS::QUOTIENT: w = QUOTIENT(tab[t][j], tab[j][A]); break;
            case MASS::SUMME: w = static_cast<double>(std::int64_t{tab[t][j]} + tab[j][A]); break;
            default: w = static_cast<double>(std::int64_t{tab[j][A]} * tab[t][j]); break;
          }
          k.push_back({Stadt(j), w});
        }
      }
      return r;
    }
    case FAMILIE::VERSCHMELZEN: {
      // The nearest pair of cities in two sub-tours, read from the first
      // one's city to the second's, the sub-tours in the method's order.
      r.gleich = GLEICHSTAND::SUCHFOLGE;
      int anfang[tsp::MAXSTADT + 2];
      int ende[tsp::MAXSTADT + 2];
      int teile = 0;
      for (int i = 1; i <= W.size(); ++i) {
        if (i == 1 || W[i - 1] == 0) anfang[++teile] = i;
        if (i == W.size() || W[i + 1] == 0) ende[teile] = i;
      }
      for (int I = 1; I <= teile; ++I)
        for (int J = 1; J <= teile; ++J) {
          if (J == I) continue;
          for (int a = anfang[I] + 1; a <= ende[I]; ++a)
            for (int b = anfang[J] + 1; b <= ende[J]; ++b)
              k.push_back({Zwei(FRAGEART::PAAR, W[a], W[b]), double(tab[W[a]][W[b]])});
        }
      return r;
    }
    default: return r;
  }
}

// The best value of the candidates under `schluessel` (NaN never beats a
// number); false when no candidate has it.
bool Wert(const LAGE& l, const UEBUNGSFRAGE& f, const std::vector<KANDIDAT>& k, const REGEL& r,
          std::uint32_t schluessel, double& wert) {
  if (schluessel == 0) return false;
  // "None" changes nothing: it gains nothing.
  if (schluessel == kKeiner) {
    wert = 0;
    return true;
  }
  bool da = false;
  // Where the first shorter move is made at once, the edges named are rated
  // by the move the scan would make with them: its first shorter one.
  if (r.erster) {
    for (const KANDIDAT& c : k) {
      if (Schluessel(l, f, c.a) != schluessel || !Besser(r, c.wert, r.start)) continue;
      wert = c.wert;
      return true;
    }
  }
  for (const KANDIDAT& c : k) {
    if (Schluessel(l, f, c.a) != schluessel) continue;
    if (!da || Besser(r, c.wert, wert) || (std::isnan(wert) && !std::isnan(c.wert))) wert = c.wert;
    da = true;
  }
  return da;
}

// The scan of ERSTER_ODER_BESTER over the candidates; an exchange's scan
// takes the first shorter move where it makes it at once, and none when no
// move beats the start value (nullptr then).
const KANDIDAT* Wahl(const std::vector<KANDIDAT>& k, const REGEL& r) {
  if (k.empty()) return nullptr;
  const KANDIDAT* best = nullptr;
  double w = r.start;
  for (const KANDIDAT& c : k) {
    if (Besser(r, c.wert, w)) {
      w = c.wert;
      best = &c;
      if (r.erster) break;
    }
  }
  if (best == nullptr && r.keiner) return nullptr;
  return best != nullptr ? best : &k.front();
}

// The rule's own choice: Wahl, and the three-edge exchange keeps its move
// only when the tour really gets shorter (its six-edge count may say more
// on an asymmetric table); nullptr for "none".
const KANDIDAT* Regelwahl(const UEBUNG& u, const UEBUNGSFRAGE& f, const std::vector<KANDIDAT>& k, const REGEL& r) {
  const KANDIDAT* w = Wahl(k, r);
  if (w == nullptr || f.art != FRAGEART::DREIKANTEN) return w;
  if (tsp::WEGLAENGE(u.inst, Angewandt(u, f, *w)) >= tsp::WEGLAENGE(u.inst, f.weg)) return nullptr;
  return w;
}

ANTWORT Keiner(FRAGEART art) {
  ANTWORT a;
  a.art = art;
  a.keiner = true;
  return a;
}

std::string Zahl(std::uint64_t n) { return tsp::ZAHL_TEXT(n); }

std::string WertText(MASS m, double w) {
  if (std::isnan(w) || std::isinf(w)) return tsp::WERT_TEXT(w);
  switch (m) {
    case MASS::QUOTIENT: return tsp::WERT_TEXT(w);
    case MASS::PRODUKT: return tsp::WERT_TEXT(w / 1e6);
    case MASS::NUMMER:
    case MASS::BAUMKANTEN: return Zahl(static_cast<std::uint64_t>(w));
    // As the step view writes the rule values of 23-28.
    case MASS::STAEDTE: return tsp::GRUND_WERT_TEXT(GRUND::STAEDTE, w);
    case MASS::MITTEL: return tsp::GRUND_WERT_TEXT(GRUND::MITTEL, w);
    case MASS::STARTABSTAND: return tsp::GRUND_WERT_TEXT(GRUND::STARTABSTAND, w);
    case MASS::START_MAL_STAEDTE: return tsp::GRUND_WERT_TEXT(GRUND::START_MAL_STAEDTE, w);
    case MASS::START_DURCH_MITTEL: return tsp::GRUND_WERT_TEXT(GRUND::START_DURCH_MITTEL, w);
    default: return tsp::LAENGE_TEXT(static_cast<std::int64_t>(w));
  }
}

std::string MassName(MASS m) {
  switch (m) {
    case MASS::ENTFERNUNG: return T("Entfernung"_cp);
    case MASS::QUOTIENT: return T("Quotient"_cp);
    case MASS::SUMME: return T("Summe"_cp);
    case MASS::PRODUKT: return T("Produkt"_cp);
    case MASS::ZUWACHS: return T("Zuwachs"_cp);
    case MASS::NUMMER: return T("Nummer"_cp);
    case MASS::LAENGE: return T("Länge"_cp);
    case MASS::STAEDTE: return T(tsp::GRUND_NAME(GRUND::STAEDTE));
    case MASS::MITTEL: return T(tsp::GRUND_NAME(GRUND::MITTEL));
    case MASS::STARTABSTAND: return T(tsp::GRUND_NAME(GRUND::STARTABSTAND));
    case MASS::START_MAL_STAEDTE: return T(tsp::GRUND_NAME(GRUND::START_MAL_STAEDTE));
    case MASS::START_DURCH_MITTEL: return T(tsp::GRUND_NAME(GRUND::START_DURCH_MITTEL));
    case MASS::BAUMKANTEN: return T("Baumkanten"_cp);
    case MASS::GEWINN: return T("Gewinn"_cp);
    case MASS::SCHRANKE: return T("Schranke"_cp);
    case MASS::STRAFE: return T("Strafe"_cp);
    case MASS::WAHRSCHEINLICHKEIT: return T("Wahrscheinlichkeit"_cp);
    case MASS::AENDERUNG: return T("Änderung"_cp);
  }
  return {};
}

// A choice as the bar names it: "Stadt 7", "Kante 3-5", "Paar 3-5"; the
// edge joining a tree "Kante 3-5", the two edges at a one-tree's added city
// as the path through it, "Weg 3-7-5".
std::string Name(const UEBUNG& u, const UEBUNGSFRAGE& f, const ANTWORT& a) {
  switch (a.art) {
    case FRAGEART::STADT: return T("Stadt "_cp) + Zahl(a.stadt[0]);
    case FRAGEART::KANTE: return T("Kante "_cp) + ANTWORT_TEXT(a);
    case FRAGEART::PAAR:
      if (Familie(u.verfahren) == FAMILIE::TAUSCH) return a.keiner ? T("kein Tausch"_cp) : T("Tausch "_cp) + ANTWORT_TEXT(a);
      if (Familie(u.verfahren) != FAMILIE::BAUM) return T("Paar "_cp) + ANTWORT_TEXT(a);
      if (f.teil == 1) return T("Weg "_cp) + Zahl(a.stadt[0]) + "-" + Zahl(f.stadt) + "-" + Zahl(a.stadt[1]);
      return T("Kante "_cp) + ANTWORT_TEXT(a);
    case FRAGEART::ZWEIKANTEN:
    case FRAGEART::DREIKANTEN: return a.keiner ? T("kein Tausch"_cp) : T("Tausch "_cp) + ANTWORT_TEXT(a);
    case FRAGEART::ZELLE: return T("Null "_cp) + ANTWORT_TEXT(a);
    case FRAGEART::ZAHL:
    case FRAGEART::JA_NEIN:
    case FRAGEART::ANTEIL: return ANTWORT_TEXT(a);
  }
  return {};
}

std::string Gleichstand(GLEICHSTAND g) {
  switch (g) {
    case GLEICHSTAND::NUMMER: return T("die kleinere Nummer"_cp);
    case GLEICHSTAND::KANTE: return T("die erste Kante ab dem Start"_cp);
    case GLEICHSTAND::SUCHFOLGE: return T("die erste in seiner Suchfolge"_cp);
    case GLEICHSTAND::NEUE_STADT: return T("die höhere neue Stadt"_cp);
    case GLEICHSTAND::BAUMSTADT: return T("die frühere Baumstadt"_cp);
    case GLEICHSTAND::ERSTER_TAUSCH: return T("den ersten seiner Suche"_cp);
    case GLEICHSTAND::ZEILENWEISE: return T("die erste Zeile um Zeile"_cp);
  }
  return {};
}

// The same for a bar that has less room left.
std::string GleichstandKurz(GLEICHSTAND g) {
  if (g == GLEICHSTAND::SUCHFOLGE) return T("die erste"_cp);
  if (g == GLEICHSTAND::ERSTER_TAUSCH) return T("den ersten"_cp);
  return Gleichstand(g);
}

// The first of the forms that fits the bar (the last one cut to it).
constexpr std::size_t kBreite = 96;
std::string Passend(std::initializer_list<std::string> formen) {
  for (const std::string& f : formen)
    if (f.size() <= kBreite) return f;
  std::string t = *(formen.end() - 1);
  t.resize(kBreite);
  return t;
}

// The verdict on an exchange: a move or "none" against a move or "none".
std::string TauschText(const URTEIL& u, const REGEL& r, const ANTWORT& a, const ANTWORT& l, const std::string& A,
                       const std::string& B) {
  const std::string va = WertText(r.mass, u.wert_antwort);
  const std::string vb = WertText(r.mass, u.wert_verfahren);
  const std::string mehr = T(" - kein solcher Tausch verkürzt mehr"_cp);
  if (u.art == URTEILART::RICHTIG) {
    if (l.keiner) return Passend({T("Richtig: kein solcher Tausch verkürzt die Rundreise mehr"_cp)});
    return Passend({T("Richtig: "_cp) + B + " - " + MassName(r.mass) + " " + vb, T("Richtig: "_cp) + B});
  }
  if (!u.wert_antwort_da) {
    if (l.keiner) return Passend({T("Falsch: "_cp) + A + T(" steht nicht zur Wahl"_cp) + mehr, T("Falsch: "_cp) + A + mehr});
    return Passend({T("Falsch: "_cp) + A + T(" steht nicht zur Wahl - das Verfahren nimmt "_cp) + B,
                    T("Falsch: steht nicht zur Wahl - das Verfahren nimmt "_cp) + B});
  }
  if (a.keiner) return Passend({T("Falsch: "_cp) + B + T(" verkürzt die Rundreise um "_cp) + vb});
  if (l.keiner) {
    // A move that gains on the six edges the three-edge exchange counts,
    // yet leaves the tour as long or longer: the method stops there.
    if (u.wert_antwort > 0)
      return Passend({T("Falsch: "_cp) + A + T(" gewinnt an sechs Kanten "_cp) + va +
                      T(", macht die Rundreise aber nicht kürzer"_cp)});
    return Passend({T("Falsch: "_cp) + A + T(" verkürzt nicht (Gewinn "_cp) + va + ")" + mehr,
                    T("Falsch: "_cp) + A + T(" verkürzt nicht (Gewinn "_cp) + va + ")"});
  }
  if (u.wert_antwort <= 0)
    return Passend({T("Falsch: "_cp) + A + T(" verkürzt nicht (Gewinn "_cp) + va + "), " + B + T(" um "_cp) + vb,
                    T("Falsch: "_cp) + A + " " + va + ", " + B + " " + vb});
  if (r.erster)
    return Passend({T("Falsch: "_cp) + A + T(" verkürzt um "_cp) + va + T(", aber "_cp) + B + T(" (um "_cp) + vb +
                        T(") kommt in der Suchfolge zuerst"_cp),
                    T("Falsch: "_cp) + A + " " + va + T(", zuerst kommt "_cp) + B + " " + vb});
  const std::string satz = T("Falsch: "_cp) + A + T(" verkürzt um "_cp) + va + ", " + B + T(" aber um "_cp) + vb;
  return Passend({satz + T(" - das Verfahren nimmt den größten"_cp), satz,
                  T("Falsch: "_cp) + A + " " + va + ", " + B + " " + vb});
}

std::string UrteilText(const UEBUNG& ue, const UEBUNGSFRAGE& f, const URTEIL& u, const REGEL& r,
                       const ANTWORT& a, const ANTWORT& l) {
  const std::string A = Name(ue, f, a);
  const std::string B = Name(ue, f, l);
  const std::string vb = WertText(r.mass, u.wert_verfahren);
  if (Familie(ue.verfahren) == FAMILIE::TAUSCH && u.art != URTEILART::AUCH_RICHTIG && u.art != URTEILART::OFFEN)
    return TauschText(u, r, a, l, A, B);
  switch (u.art) {
    case URTEILART::RICHTIG:
      if (r.mass == MASS::NUMMER) return Passend({T("Richtig: "_cp) + B});
      return Passend({T("Richtig: "_cp) + B + " - " + MassName(r.mass) + " " + vb, T("Richtig: "_cp) + B});
    case URTEILART::AUCH_RICHTIG:
      return Passend({T("Auch richtig: "_cp) + A + T(" gleich gut ("_cp) + vb + T(") - das Verfahren nimmt "_cp) +
                          Gleichstand(r.gleich) + ": " + B,
                      T("Auch richtig: "_cp) + A + T(" gleich gut - das Verfahren nimmt "_cp) + Gleichstand(r.gleich) +
                          ": " + B,
                      T("Auch richtig: "_cp) + A + T(" gleich gut - das Verfahren nimmt "_cp) +
                          GleichstandKurz(r.gleich) + ": " + B,
                      T("Auch richtig: gleich gut - das Verfahren nimmt "_cp) + GleichstandKurz(r.gleich) + ": " + B,
                      T("Auch richtig: "_cp) + A + T(" gleich gut, das Verfahren nimmt "_cp) + B});
    case URTEILART::FALSCH: {
      if (!u.wert_antwort_da) return Passend({T("Falsch: "_cp) + A + T(" steht nicht zur Wahl - das Verfahren nimmt "_cp) + B});
      if (r.mass == MASS::NUMMER) return Passend({T("Falsch: das Verfahren nimmt die Städte nach Nummern: "_cp) + B});
      const std::string va = WertText(r.mass, u.wert_antwort);
      const std::string kurz = T("Falsch: "_cp) + A + " " + va + ", " + B + " " + vb;
      const std::string vergleich = r.groesste ? T(" aber "_cp) : T(" nur "_cp);
      if (r.mass == MASS::BAUMKANTEN) {
        if (std::isinf(u.wert_antwort))
          return Passend({T("Falsch: der Baumweg erreicht "_cp) + A + T(" von hier nicht, "_cp) + B + T(" nach "_cp) +
                              vb + T(" Kanten"_cp),
                          kurz});
        return Passend({T("Falsch: der Baumweg erreicht "_cp) + A + T(" erst nach "_cp) + va + T(" Kanten, "_cp) + B +
                            T(" schon nach "_cp) + vb,
                        kurz});
      }
      if (r.mass == MASS::LAENGE) {
        const std::string satz = T("Falsch: "_cp) + A + T(" ist "_cp) + va + T(" lang, "_cp) + B + vergleich + vb;
        return Passend({satz + (f.teil == 1 ? T(" - das Verfahren nimmt den kürzesten"_cp)
                                            : T(" - das Verfahren nimmt die kürzeste"_cp)),
                        satz, kurz});
      }
      if (r.mass == MASS::ENTFERNUNG) {
        const std::string satz = T("Falsch: "_cp) + A + T(" ist "_cp) + va + T(" entfernt, "_cp) + B + vergleich + vb;
        return Passend({satz + (r.groesste ? T(" - das Verfahren nimmt die fernste"_cp)
                                           : T(" - das Verfahren nimmt die nächste"_cp)),
                        satz, kurz});
      }
      const std::string satz = T("Falsch: "_cp) + A + T(" hat "_cp) + MassName(r.mass) + " " + va + ", " + B + vergleich + vb;
      if (r.mass == MASS::STRAFE) return Passend({satz + T(" - das Verfahren nimmt die größte"_cp), satz, kurz});
      return Passend({satz + (r.groesste ? T(" - das Verfahren nimmt den größten"_cp)
                                         : T(" - das Verfahren nimmt den kleinsten"_cp)),
                      satz, kurz});
    }
    case URTEILART::OFFEN: return {};
  }
  return {};
}

// The cities 1..n that `w` lacks.
WEG Fehlende(int n, const WEG& w) {
  bool drin[tsp::MAXSTADT + 1] = {};
  for (const STADTNR c : w) drin[c] = true;
  WEG k;
  for (int c = 1; c <= n; ++c)
    if (!drin[c]) k.push_back(static_cast<STADTNR>(c));
  return k;
}

void FragenNachbar(UEBUNG& u) {
  for (std::size_t i = 0; i < u.schritte.size(); ++i) {
    const SCHRITT& s = u.schritte[i];
    // The closing return to the start chooses nothing: shown, not asked.
    if (s.art != SCHRITTTYP::ANGEHAENGT || s.kandidaten.empty()) continue;
    UEBUNGSFRAGE f;
    f.art = FRAGEART::STADT;
    f.schritt = static_cast<int>(i) + 1;
    f.weg = s.weg.sub(1, s.weg.size() - 1);
    f.kandidaten = s.kandidaten;
    f.loesung = Stadt(s.stadt);
    f.text = T("Welche Stadt kommt als nächste? Stadt anklicken"_cp);
    u.fragen.push_back(f);
  }
}

void FragenEinfuegen(UEBUNG& u) {
  for (std::size_t i = 0; i < u.schritte.size(); ++i) {
    const SCHRITT& s = u.schritte[i];
    if (s.art != SCHRITTTYP::EINGEFUEGT) continue;
    int p = 2;
    while (p < s.weg.size() && s.weg[p] != s.stadt) ++p;
    WEG vorher = s.weg;
    vorher.erase(p);
    UEBUNGSFRAGE f;
    f.art = FRAGEART::STADT;
    f.schritt = static_cast<int>(i) + 1;
    f.weg = vorher;
    f.kandidaten = Fehlende(u.inst.n, vorher);
    f.loesung = Stadt(s.stadt);
    f.text = T("Welche Stadt wird als nächste eingefügt? Stadt anklicken"_cp);
    u.fragen.push_back(f);
    // The first city joins the start alone: there is one place, nothing to ask.
    if (vorher.size() <= 2) continue;
    UEBUNGSFRAGE g = f;
    g.art = FRAGEART::KANTE;
    g.teil = 1;
    g.stadt = s.stadt;
    g.kandidaten.clear();
    g.loesung = Zwei(FRAGEART::KANTE, vorher[p - 1], vorher[p]);
    g.text = T("Wohin kommt Stadt "_cp) + Zahl(s.stadt) + T("? Kante anklicken, die sie ersetzt"_cp);
    u.fragen.push_back(g);
  }
}

void FragenVerschmelzen(UEBUNG& u) {
  // Every city its own sub-tour at first, in the order of their numbers.
  WEG stand;
  for (int c = 1; c <= u.inst.n; ++c) {
    if (c > 1) stand.push_back(0);
    stand.push_back(static_cast<STADTNR>(c));
    stand.push_back(static_cast<STADTNR>(c));
  }
  WEG alle;
  for (int c = 1; c <= u.inst.n; ++c) alle.push_back(static_cast<STADTNR>(c));
  std::vector<KANDIDAT> k;
  for (std::size_t i = 0; i < u.schritte.size(); ++i) {
    const SCHRITT& s = u.schritte[i];
    if (s.art != SCHRITTTYP::VERSCHMOLZEN || s.anzahl_entfernt < 2) continue;
    UEBUNGSFRAGE f;
    f.art = FRAGEART::PAAR;
    f.schritt = static_cast<int>(i) + 1;
    f.weg = stand;
    f.kandidaten = alle;
    f.text = T("Welche Teilrundreisen werden verbunden? Je eine Stadt anklicken"_cp);
    // The joined sub-tours hold the removed edges' first cities; the
    // answer names their nearest pair, read as the method reads it.
    const ANTWORT teile = Zwei(FRAGEART::PAAR, s.entfernt[0].von, s.entfernt[1].von);
    const LAGE l = Lage(u, f);
    const REGEL r = Kandidaten(u, f, k);
    const std::uint32_t gesucht = Schluessel(l, f, teile);
    const KANDIDAT* best = nullptr;
    for (const KANDIDAT& c : k) {
      if (Schluessel(l, f, c.a) != gesucht) continue;
      if (best == nullptr || Besser(r, c.wert, best->wert)) best = &c;
    }
    f.loesung = best != nullptr ? best->a : teile;
    u.fragen.push_back(f);
    stand = s.weg;
  }
}

void FragenKuerzeste(UEBUNG& u) {
  // The method's list of tentative cities: every city but the start in
  // number order, the last one in the start's place; the city settled
  // gives its place to the list's last.
  const int n = u.inst.n;
  STADTNR liste[tsp::MAXSTADT + 1];
  for (int p = 1; p <= n; ++p) liste[p] = static_cast<STADTNR>(p);
  liste[u.anfang] = static_cast<STADTNR>(n);
  int anzahl = n - 1;
  WEG baum;
  for (std::size_t i = 0; i < u.schritte.size(); ++i) {
    const SCHRITT& s = u.schritte[i];
    if (s.art != SCHRITTTYP::FESTGELEGT) continue;
    UEBUNGSFRAGE f;
    f.art = FRAGEART::STADT;
    f.schritt = static_cast<int>(i) + 1;
    f.weg = baum;
    for (int p = 1; p <= anzahl; ++p) f.kandidaten.push_back(liste[p]);
    f.loesung = Stadt(s.stadt);
    f.text = T("Welche Stadt wird als nächste festgelegt? Stadt anklicken"_cp);
    u.fragen.push_back(f);
    for (int p = 1; p <= anzahl; ++p) {
      if (liste[p] != s.stadt) continue;
      liste[p] = liste[anzahl--];
      break;
    }
    baum.push_back(0);
    baum.push_back(s.weg.size() >= 2 ? s.weg[s.weg.size() - 1] : s.stadt);
    baum.push_back(s.stadt);
  }
}

void FragenBaum(UEBUNG& u) {
  const STADTNR ohne = u.verfahren == 3 ? u.anfang : 0;
  // The root joins the tree without an edge; every other city is open.
  WEG offen;
  for (int c = (ohne == 1 ? 3 : 2); c <= u.inst.n; ++c)
    if (c != ohne) offen.push_back(static_cast<STADTNR>(c));
  WEG andere;
  for (int c = 1; c <= u.inst.n; ++c)
    if (c != ohne) andere.push_back(static_cast<STADTNR>(c));
  WEG vorher;
  for (std::size_t i = 0; i < u.schritte.size(); ++i) {
    const SCHRITT& s = u.schritte[i];
    if (s.art != SCHRITTTYP::BAUMKANTE || s.anzahl_hinzu < 1) continue;
    UEBUNGSFRAGE f;
    f.art = FRAGEART::PAAR;
    f.schritt = static_cast<int>(i) + 1;
    f.weg = vorher;
    if (s.anzahl_hinzu == 2) {
      f.teil = 1;
      f.stadt = ohne;
      f.kandidaten = andere;
      f.loesung = Zwei(FRAGEART::PAAR, s.hinzu[0].von, s.hinzu[1].nach);
      f.text = T("Welche Kanten verbinden Stadt "_cp) + Zahl(ohne) + T("? Erst die Stadt davor, dann die danach anklicken"_cp);
    } else {
      f.kandidaten = offen;
      f.loesung = Zwei(FRAGEART::PAAR, s.hinzu[0].von, s.hinzu[0].nach);
      f.text = T("Welche Kante kommt als nächste in den Baum? Ihre zwei Städte anklicken"_cp);
      for (int p = 1; p <= offen.size(); ++p) {
        if (offen[p] != s.hinzu[0].nach) continue;
        offen.erase(p);
        break;
      }
    }
    u.fragen.push_back(f);
    vorher = s.weg;
  }
}

void FragenWege(UEBUNG& u) {
  WEG vorher = {u.anfang};
  const auto K = std::make_unique<KUERZESTE_WEGE>();
  for (std::size_t i = 0; i < u.schritte.size(); ++i) {
    const SCHRITT& s = u.schritte[i];
    // The way back to the start chooses nothing: shown, not asked.
    if (s.art != SCHRITTTYP::WEGSTUECK || s.grund == GRUND::KEINER) continue;
    UEBUNGSFRAGE f;
    f.art = FRAGEART::STADT;
    f.schritt = static_cast<int>(i) + 1;
    f.weg = vorher;
    DIJKSTRA_W(u.inst, vorher, *K);
    for (int c = 1; c <= u.inst.n; ++c)
      if (!K->WEGE[c].empty() && c != vorher.last()) f.kandidaten.push_back(static_cast<STADTNR>(c));
    f.loesung = Stadt(s.stadt);
    f.text = T("Welche Stadt ist das nächste Ziel? Stadt anklicken, ihr kürzester Weg kommt dazu"_cp);
    u.fragen.push_back(f);
    vorher = s.weg;
  }
}

void FragenBaumweg(UEBUNG& u) {
  for (std::size_t i = 0; i < u.schritte.size(); ++i) {
    const SCHRITT& s = u.schritte[i];
    // The tree's own edges are Prim's (method 2 asks them); the return to
    // the start chooses nothing.
    if (s.art != SCHRITTTYP::ANGEHAENGT || s.weg.size() > u.inst.n) continue;
    UEBUNGSFRAGE f;
    f.art = FRAGEART::STADT;
    f.schritt = static_cast<int>(i) + 1;
    f.weg = s.weg.sub(1, s.weg.size() - 1);
    f.baum = s.baum;
    f.kandidaten = Fehlende(u.inst.n, f.weg);
    f.loesung = Stadt(s.stadt);
    f.text = T("Welche Stadt erreicht der Weg am Baum entlang als nächste? Stadt anklicken"_cp);
    u.fragen.push_back(f);
  }
}

std::string TauschFrage(FRAGEART art) {
  if (art == FRAGEART::PAAR) return T("Welche zwei Städte tauscht das Verfahren als nächste? Beide anklicken, 0 für keinen Tausch"_cp);
  if (art == FRAGEART::ZWEIKANTEN)
    return T("Welche zwei Kanten ersetzt das Verfahren als nächste? Beide anklicken, 0 für keinen Tausch"_cp);
  return T("Welche drei Kanten ersetzt das Verfahren als nächste? Alle anklicken, 0 für keinen Tausch"_cp);
}

// One run of an exchange from the tour `W`: each of its steps (u.schritte
// from number `vorher` + 1 on) a question, then the closing "none". The
// method's move is the one that gives its step's tour: the rule's own
// choice when it does, else the first in the scan that does. False when no
// move gives it (the grader would not follow the method).
bool FragenLauf(UEBUNG& u, FRAGEART art, const std::vector<SCHRITT>& schritte, int vorher, WEG W) {
  const int n = u.inst.n;
  const bool sofort = SofortTausch(u.verfahren, art);
  UEBUNGSFRAGE f;
  f.art = art;
  f.keine = true;
  f.text = TauschFrage(art);
  if (sofort) {
    f.ab_i = 1;
    f.ab_j = art == FRAGEART::PAAR ? 2 : 1;
  }
  std::vector<KANDIDAT> k;
  for (std::size_t i = 0; i < schritte.size(); ++i) {
    const SCHRITT& s = schritte[i];
    f.schritt = vorher + static_cast<int>(i) + 1;
    f.weg = W;
    const REGEL r = Kandidaten(u, f, k);
    const KANDIDAT* treffer = Regelwahl(u, f, k, r);
    if (treffer == nullptr || !(Angewandt(u, f, *treffer) == s.weg)) {
      treffer = nullptr;
      for (const KANDIDAT& c : k) {
        if (!(Angewandt(u, f, c) == s.weg)) continue;
        treffer = &c;
        break;
      }
    }
    if (treffer == nullptr) return false;
    f.loesung = treffer->a;
    u.fragen.push_back(f);
    if (sofort) {
      f.ab_i = treffer->i;
      f.ab_j = treffer->j;
      NaechstesPaar(art == FRAGEART::PAAR, n, f.ab_i, f.ab_j);
    }
    W = s.weg;
  }
  f.schritt = vorher + static_cast<int>(schritte.size());
  f.weg = W;
  f.loesung = Keiner(art);
  u.fragen.push_back(f);
  return true;
}

// The steps a run of `lauf` shows a watcher.
template <class LAUF>
std::vector<SCHRITT> Mitgeschrieben(LAUF lauf) {
  std::vector<SCHRITT> schritte;
  MITSCHRIFT m;
  m.schritte = &schritte;
  FORTSCHRITT f;
  f.beobachter = &m;
  FORTSCHRITT_BINDUNG bindung(f);
  lauf();
  return schritte;
}

// The exchanges from the tour `start`. 38 and 39 alternate runs of the
// two-edge exchange (steepest or first) with the three-edge exchange while
// both keep shortening the tour; the grader makes those runs itself, as the
// method does, to know where each ends, and checks that together they are
// the method's steps. False when they are not.
bool FragenTausch(UEBUNG& u, const WEG& start) {
  const int v = u.verfahren;
  if (v == 31 || v == 32) return FragenLauf(u, FRAGEART::PAAR, u.schritte, 0, start);
  if (v == 33 || v == 34) return FragenLauf(u, FRAGEART::ZWEIKANTEN, u.schritte, 0, start);
  if (v == 37) return FragenLauf(u, FRAGEART::DREIKANTEN, u.schritte, 0, start);
  const tsp::INSTANZ& inst = u.inst;
  WEG W = start;
  std::size_t gezeigt = 0;
  // Each run's steps must be the method's next ones.
  const auto lauf = [&](FRAGEART art, const std::vector<SCHRITT>& schritte, const WEG& von) {
    if (gezeigt + schritte.size() > u.schritte.size()) return false;
    for (std::size_t i = 0; i < schritte.size(); ++i)
      if (!(schritte[i].weg == u.schritte[gezeigt + i].weg)) return false;
    const bool gefolgt = FragenLauf(u, art, schritte, static_cast<int>(gezeigt), von);
    gezeigt += schritte.size();
    return gefolgt;
  };
  std::int64_t m = tsp::MAXENTFERNUNG;
  std::int64_t L = 0;
  do {
    L = m;
    WEG von = W;
    const std::vector<SCHRITT> zwei = Mitgeschrieben([&] { v == 38 ? KTAUSCH1(inst, W) : KTAUSCH2(inst, W); });
    m = tsp::WEGLAENGE(inst, W);
    if (!lauf(FRAGEART::ZWEIKANTEN, zwei, von)) return false;
    if (m < L) {
      L = m;
      von = W;
      const std::vector<SCHRITT> drei = Mitgeschrieben([&] { DKTAUSCH(inst, W); });
      m = tsp::WEGLAENGE(inst, W);
      if (!lauf(FRAGEART::DREIKANTEN, drei, von)) return false;
    }
  } while (m < L);
  return gezeigt == u.schritte.size();
}

// The node's branch as its questions name it: "Knoten 5 mit 3-7", the
// exclude branch that was never visited by its parent's number.
std::string Knotenname(const tsp::BAB_KNOTEN& k) {
  const std::string kante = Zahl(k.kante.von) + "-" + Zahl(k.kante.nach);
  switch (k.zweig) {
    case tsp::BAB_ZWEIG::WURZEL: return T("Wurzel"_cp);
    case tsp::BAB_ZWEIG::EIN: return T("Knoten "_cp) + Zahl(k.nummer) + T(" mit "_cp) + kante;
    case tsp::BAB_ZWEIG::AUS:
      if (k.nummer == 0) return T("Knoten "_cp) + Zahl(k.eltern) + T(" ohne "_cp) + kante;
      return T("Knoten "_cp) + Zahl(k.nummer) + T(" ohne "_cp) + kante;
  }
  return {};
}

// Branch and bound: the root's bound, then of the first nodes of the
// search each whether it is cut and, where it branches, on which zero.
void FragenBab(UEBUNG& u, const std::vector<std::pair<std::size_t, tsp::BAB_KNOTEN>>& knoten) {
  for (std::size_t i = 0; i < knoten.size() && i < static_cast<std::size_t>(UEBUNG_BAB_KNOTEN); ++i) {
    const auto& [vor, k] = knoten[i];
    UEBUNGSFRAGE f;
    f.schritt = static_cast<int>(vor) + 1;
    f.knoten = k;
    // The fixed edges at the node: those of the cut it leads to, else of
    // the branch that made it.
    if (vor < u.schritte.size() && u.schritte[vor].art == SCHRITTTYP::ABGESCHNITTEN) {
      f.weg = u.schritte[vor].weg;
    } else if (vor > 0 && (u.schritte[vor - 1].art == SCHRITTTYP::AUFGENOMMEN ||
                           u.schritte[vor - 1].art == SCHRITTTYP::AUSGESCHLOSSEN)) {
      f.weg = u.schritte[vor - 1].weg;
    }
    if (i == 0) {
      f.art = FRAGEART::ZAHL;
      f.loesung.art = FRAGEART::ZAHL;
      f.loesung.zahl = k.schranke;
      f.text = T("Welche Schranke hat die Wurzel? Zeilen, dann Spalten reduzieren, Zahl eingeben: 1234.567"_cp);
      u.fragen.push_back(f);
    }
    f.art = FRAGEART::JA_NEIN;
    f.teil = 1;
    f.loesung = ANTWORT{};
    f.loesung.art = FRAGEART::JA_NEIN;
    f.loesung.ja = k.ausgang == tsp::BAB_AUSGANG::SCHRANKE || k.ausgang == tsp::BAB_AUSGANG::LEER ||
                   k.ausgang == tsp::BAB_AUSGANG::NICHT_BESUCHT;
    const std::string beste = k.bestlaenge >= 0 ? T(", beste Länge "_cp) + tsp::LAENGE_TEXT(k.bestlaenge)
                                                : T(", noch keine Rundreise"_cp);
    f.text = Knotenname(k) + T(": Schranke "_cp) + tsp::LAENGE_TEXT(k.schranke) + beste + T(" - abschneiden? j/n"_cp);
    u.fragen.push_back(f);
    if (k.ausgang != tsp::BAB_AUSGANG::VERZWEIGT) continue;
    f.art = FRAGEART::ZELLE;
    f.teil = 2;
    f.loesung = Zwei(FRAGEART::ZELLE, k.zeilen[static_cast<std::size_t>(k.zeile)], k.spalten[static_cast<std::size_t>(k.spalte)]);
    f.text = Knotenname(k) + T(": auf welcher Null verzweigt die Suche? Null anklicken (Zeile-Spalte)"_cp);
    u.fragen.push_back(f);
  }
}

// A change of length with its sign: "+1.234", "-1.234".
std::string MitVorzeichen(std::int64_t d) {
  std::string t = tsp::LAENGE_TEXT(d);
  if (d >= 0) t.insert(t.begin(), '+');
  return t;
}

// Simulated annealing's acceptance: the tour may get longer by d with the
// probability e^(-d / T) (0 far below, as the method cuts it off); a move
// that does not lengthen it is taken with probability 1, without a draw.
double Annahme(std::int64_t aenderung, double temperatur) {
  if (aenderung < 0) return 1.0;
  const double R = static_cast<double>(-aenderung) / temperatur;
  return R < -88.0 ? 0.0 : std::exp(R);
}

// 35, 36: the first level the grader makes itself, drawing as the method
// draws from the same seed: a pair of tour positions at distance 2 to n - 3
// (drawn again till they are), the two-edge exchange between them, and for
// annealing a number drawn when the move lengthens the tour. Its first moves
// are the questions. The level must end as the method's first step says it
// did (its tour, tries, moves taken, longer ones taken); false otherwise.
bool FragenZufall(UEBUNG& u, const WEG& start) {
  const tsp::INSTANZ& inst = u.inst;
  const int n = inst.n;
  const bool schwelle = u.verfahren == 36;
  // With fewer than five cities no move exists: there is nothing to ask.
  if (n < 5 || start.size() != n + 1) return u.schritte.empty();
  if (u.schritte.empty() || u.schritte[0].art != SCHRITTTYP::STUFE) return false;
  platform::Randomize(u.saat);
  double TEMP = 1;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (TEMP < inst.tab[i][j]) TEMP = inst.tab[i][j];
  WEG W = start;
  std::int64_t M = tsp::WEGLAENGE(inst, W);
  const unsigned versuchsgrenze = 100u * static_cast<unsigned>(n);
  const unsigned tauschgrenze = 10u * static_cast<unsigned>(n);
  std::uint16_t versuche = 0;
  std::uint16_t tausche = 0;
  std::uint64_t schlechter = 0;
  do {
    ++versuche;
    int I = 0;
    int J = 0;
    int abstand = 0;
    do {
      I = platform::Random(n) + 1;
      J = platform::Random(n) + 1;
      abstand = (J - I + n) % n;
    } while (!(2 <= abstand && abstand < n - 2));
    const WEG neu = KTAUSCH(inst, I, J, W);
    const std::int64_t L = tsp::WEGLAENGE(inst, neu);
    UEBUNGSZUG z;
    z.nummer = versuche;
    z.i = I;
    z.j = J;
    z.entfernt[0] = {W[I], W[I + 1]};
    z.entfernt[1] = {W[J], W[J + 1]};
    z.aenderung = L - M;
    z.temperatur = TEMP;
    z.schwelle = schwelle;
    if (schwelle) {
      z.angenommen = static_cast<double>(L - M) < TEMP;
    } else if (L < M) {
      z.angenommen = true;
    } else {
      z.zufall = platform::RandomReal();
      z.angenommen = z.zufall < Annahme(L - M, TEMP);
    }
    if (versuche <= UEBUNG_ZUEGE) {
      UEBUNGSFRAGE f;
      f.art = schwelle ? FRAGEART::JA_NEIN : FRAGEART::ANTEIL;
      f.schritt = 1;
      f.weg = W;
      f.zug = z;
      f.loesung.art = f.art;
      f.loesung.ja = z.angenommen;
      f.loesung.wert = Annahme(z.aenderung, TEMP);
      const std::string kanten = Zahl(z.entfernt[0].von) + "-" + Zahl(z.entfernt[0].nach) + " " +
                                 Zahl(z.entfernt[1].von) + "-" + Zahl(z.entfernt[1].nach);
      const std::string aenderung = MitVorzeichen(z.aenderung);
      const std::string parameter = (schwelle ? T(", Schwelle "_cp) : T(", Temperatur "_cp)) + tsp::WERT_TEXT(TEMP / 1000.0);
      const std::string frage = schwelle ? T(" - angenommen? j/n"_cp) : T(" - Wahrscheinlichkeit?"_cp);
      f.text = Passend({T("Zug "_cp) + Zahl(static_cast<std::uint64_t>(versuche)) + ": " + kanten +
                            T(" tauschen, Änderung "_cp) + aenderung + parameter + frage,
                        T("Zug "_cp) + Zahl(static_cast<std::uint64_t>(versuche)) + ": " + kanten +
                            T(", Änderung "_cp) + aenderung + parameter + frage});
      u.fragen.push_back(f);
    }
    if (z.angenommen) {
      if (L > M) ++schlechter;
      M = L;
      W = neu;
      ++tausche;
    }
  } while (versuche != versuchsgrenze && tausche != tauschgrenze);
  const SCHRITT& stufe = u.schritte[0];
  return stufe.weg == W && stufe.versucht == versuche && stufe.angenommen == tausche && stufe.schlechter == schlechter;
}

void JsonText(std::string& aus, const std::string& cp437) {
  aus += '"';
  for (const char ch : platform::Cp437ToUtf8(cp437)) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      aus += '\\';
      aus += ch;
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      aus += buf;
    } else {
      aus += ch;
    }
  }
  aus += '"';
}

// A value as `trace` writes it: a whole number as such, NaN and infinity as null.
void JsonWert(std::string& aus, double w) {
  if (!std::isfinite(w)) {
    aus += "null";
    return;
  }
  char buf[40];
  if (std::trunc(w) == w && std::fabs(w) < 9.0e15) {
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(w));
  } else {
    std::snprintf(buf, sizeof buf, "%.17g", w);
  }
  aus += buf;
}

const char* ArtName(FRAGEART a) {
  switch (a) {
    case FRAGEART::STADT: return "city";
    case FRAGEART::KANTE: return "edge";
    case FRAGEART::PAAR: return "pair";
    case FRAGEART::ZWEIKANTEN: return "two_edges";
    case FRAGEART::DREIKANTEN: return "three_edges";
    case FRAGEART::ZAHL: return "number";
    case FRAGEART::JA_NEIN: return "yes_no";
    case FRAGEART::ZELLE: return "cell";
    case FRAGEART::ANTEIL: return "probability";
  }
  return "";
}

// How much longer the move of question `f` makes its tour, measured anew.
std::int64_t Zugaenderung(const UEBUNG& u, const UEBUNGSFRAGE& f) {
  return tsp::WEGLAENGE(u.inst, KTAUSCH(u.inst, f.zug.i, f.zug.j, f.weg)) - tsp::WEGLAENGE(u.inst, f.weg);
}

// 35: the probability typed against the move's, equal when the bar writes
// them alike; the draw then decides. 36: yes or no, the change of length
// against the threshold.
URTEIL Zugurteil(const UEBUNG& u, const UEBUNGSFRAGE& f, const ANTWORT& a) {
  URTEIL ur;
  const UEBUNGSZUG& z = f.zug;
  const std::int64_t d = Zugaenderung(u, f);
  const std::string aenderung = MitVorzeichen(d);
  const std::string richtig = T("Richtig: "_cp);
  const std::string falsch = T("Falsch: "_cp);
  const bool gelesen = a.art == f.art && !a.keiner;
  if (f.art == FRAGEART::JA_NEIN) {
    ur.mass = MASS::AENDERUNG;
    ur.wert_verfahren = static_cast<double>(d);
    ur.grenze_da = true;
    ur.grenze = z.temperatur;
    const bool an = static_cast<double>(d) < z.temperatur;
    ur.art = gelesen && a.ja == an ? URTEILART::RICHTIG : URTEILART::FALSCH;
    const std::string vergleich = T("Änderung "_cp) + aenderung + (an ? " < " : " >= ") + T("Schwelle "_cp) +
                                  tsp::WERT_TEXT(z.temperatur / 1000.0);
    if (ur.art == URTEILART::RICHTIG) {
      ur.text = Passend({richtig + (an ? T("angenommen - "_cp) : T("verworfen - "_cp)) + vergleich});
    } else {
      ur.text = Passend({falsch + vergleich + (an ? T(" - der Zug wird angenommen"_cp) : T(" - der Zug wird verworfen"_cp))});
    }
    return ur;
  }
  ur.mass = MASS::WAHRSCHEINLICHKEIT;
  const double p = Annahme(d, z.temperatur);
  ur.wert_verfahren = p;
  ur.wert_antwort_da = gelesen;
  ur.wert_antwort = gelesen ? a.wert : 0.0;
  const std::string pt = tsp::WERT_TEXT(p);
  ur.art = gelesen && tsp::WERT_TEXT(a.wert) == pt ? URTEILART::RICHTIG : URTEILART::FALSCH;
  const std::string getippt = gelesen ? tsp::WERT_TEXT(a.wert) + " - " : std::string();
  const std::string ausgang = z.angenommen ? T("angenommen"_cp) : T("verworfen"_cp);
  if (d < 0) {
    // No draw: a shorter tour is always taken.
    const std::string satz = T("der Zug verkürzt die Rundreise: "_cp) + ausgang;
    ur.text = ur.art == URTEILART::RICHTIG ? Passend({richtig + pt + " - " + satz})
                                           : Passend({falsch + getippt + T("Wahrscheinlichkeit "_cp) + pt + ", " + satz});
    return ur;
  }
  ur.grenze_da = true;
  ur.grenze = z.zufall;
  const std::string formel = "exp(-" + tsp::LAENGE_TEXT(d) + "/" + tsp::WERT_TEXT(z.temperatur / 1000.0) + ") = " + pt;
  const std::string zug = T("gezogen "_cp) + tsp::WERT_TEXT(z.zufall) + ": " + ausgang;
  ur.text = ur.art == URTEILART::RICHTIG
                ? Passend({richtig + formel + " - " + zug, richtig + pt + " - " + zug})
                : Passend({falsch + getippt + formel + ", " + zug, falsch + getippt + pt + ", " + zug});
  return ur;
}

// A number or a yes or no: the root's bound against the number typed, a
// node's bound against the best length; the moves of 35 and 36.
URTEIL Zahlurteil(const UEBUNG& u, const UEBUNGSFRAGE& f, const ANTWORT& a) {
  if (Familie(u.verfahren) == FAMILIE::ZUFALL) return Zugurteil(u, f, a);
  URTEIL ur;
  ur.mass = MASS::SCHRANKE;
  ur.wert_antwort_da = a.art == f.art && !a.keiner;
  const std::string richtig = T("Richtig: "_cp);
  const std::string falsch = T("Falsch: "_cp);
  if (f.art == FRAGEART::ZAHL) {
    const WURZEL w = Wurzelschranke(u.inst);
    const std::int64_t schranke = w.zeilen + w.spalten;
    ur.wert_verfahren = static_cast<double>(schranke);
    ur.wert_antwort = static_cast<double>(a.zahl);
    ur.art = ur.wert_antwort_da && a.zahl == schranke ? URTEILART::RICHTIG : URTEILART::FALSCH;
    const std::string teile = " (" + T("Zeilen "_cp) + tsp::LAENGE_TEXT(w.zeilen) + " + " + T("Spalten "_cp) +
                              tsp::LAENGE_TEXT(w.spalten) + ")";
    if (ur.art == URTEILART::RICHTIG) {
      ur.text = Passend({richtig + T("Schranke "_cp) + tsp::LAENGE_TEXT(schranke) + teile});
      return ur;
    }
    const std::string getippt = ur.wert_antwort_da ? tsp::LAENGE_TEXT(a.zahl) : T("keine Zahl"_cp);
    ur.text = Passend({falsch + getippt + T(" - die Wurzel hat Schranke "_cp) + tsp::LAENGE_TEXT(schranke) + teile,
                       falsch + getippt + T(" - die Wurzel hat Schranke "_cp) + tsp::LAENGE_TEXT(schranke)});
    return ur;
  }
  // Yes and no have no value of their own: the node's bound decides
  // against the limit.
  const tsp::BAB_KNOTEN& k = f.knoten;
  const bool schnitt = Abgeschnitten(k);
  const bool gelesen = ur.wert_antwort_da;
  ur.wert_antwort_da = false;
  ur.wert_verfahren = static_cast<double>(k.schranke);
  ur.grenze_da = true;
  ur.grenze = static_cast<double>(Schnittgrenze(k));
  ur.art = gelesen && a.ja == schnitt ? URTEILART::RICHTIG : URTEILART::FALSCH;
  const std::string vergleich =
      T("Schranke "_cp) + tsp::LAENGE_TEXT(k.schranke) +
      (k.bestlaenge >= 0 ? (schnitt ? T(" >= beste Länge "_cp) : T(" < beste Länge "_cp))
                         : (schnitt ? T(" >= Längengrenze "_cp) : T(" < Längengrenze "_cp))) +
      tsp::LAENGE_TEXT(Schnittgrenze(k));
  if (ur.art == URTEILART::RICHTIG) {
    ur.text = Passend({richtig + (schnitt ? T("abschneiden - "_cp) : T("nicht abschneiden - "_cp)) + vergleich});
  } else {
    ur.text = Passend({falsch + vergleich + (schnitt ? T(" - der Knoten wird abgeschnitten"_cp)
                                                     : T(" - der Knoten wird nicht abgeschnitten"_cp))});
  }
  return ur;
}

}  // namespace

bool UEBUNG_VORHANDEN(int verfahren) {
  const FAMILIE f = Familie(verfahren);
  return f != FAMILIE::KEINE && f != FAMILIE::NOCH_NICHT;
}

UEBUNG UEBUNG_ANLEGEN(const tsp::INSTANZ& inst, int verfahren, const WEG& start, STADTNR anfang) {
  // The random methods: a seed of 60 bits from the program's generator,
  // kept in the exercise. The others leave that generator alone.
  if (Familie(verfahren) != FAMILIE::ZUFALL) return UEBUNG_ANLEGEN(inst, verfahren, start, anfang, 0);
  const std::uint64_t hoch = static_cast<std::uint64_t>(platform::Random(1 << 30));
  const std::uint64_t tief = static_cast<std::uint64_t>(platform::Random(1 << 30));
  return UEBUNG_ANLEGEN(inst, verfahren, start, anfang, hoch << 30 | tief);
}

UEBUNG UEBUNG_ANLEGEN(const tsp::INSTANZ& inst, int verfahren, const WEG& start, STADTNR anfang,
                      std::uint64_t saat) {
  UEBUNG u;
  u.verfahren = verfahren;
  u.anfang = anfang;
  u.inst = inst;
  const FAMILIE fam = Familie(verfahren);
  if (fam == FAMILIE::KEINE) {
    u.ohne_text = T("Für dieses Verfahren gibt es keine Übung - normale Schrittansicht"_cp);
    return u;
  }
  if (fam == FAMILIE::NOCH_NICHT) {
    u.ohne_text = T("Für dieses Verfahren gibt es noch keine Übung - normale Schrittansicht"_cp);
    return u;
  }
  const VERFAHREN_ZEILE* z = ZEILE(verfahren);
  if ((z->fragen & STARTSTADT) && (anfang < 1 || anfang > inst.n)) {
    u.ohne_text = T("Übung: erst eine Startstadt wählen - ein automatischer Start ist keine Übung"_cp);
    return u;
  }
  if ((z->fragen & HINZU) && (anfang < 1 || anfang > inst.n)) {
    u.ohne_text = T("Übung: erst die Stadt wählen, die zum Baum hinzukommt"_cp);
    return u;
  }
  // The exchanges improve a round trip over every city, as a run does.
  if (z->verbessert && tsp::WEGTYP(inst, start) != 113) {
    u.ohne_text = std::string(tsp::ABLEHNUNGSTEXT(tsp::ABLEHNUNG::FALSCHER_WEGTYP));
    return u;
  }
  if (fam == FAMILIE::BAB && inst.n > UEBUNG_BAB_STAEDTE) {
    u.ohne_text = T("Übung: Branch and Bound nur bis "_cp) + Zahl(UEBUNG_BAB_STAEDTE) +
                  T(" Städte - so weit passt die Matrix"_cp);
    return u;
  }
  std::vector<std::pair<std::size_t, tsp::BAB_KNOTEN>> knoten;
  MITSCHRIFT m;
  m.schritte = &u.schritte;
  if (fam == FAMILIE::BAB) m.knoten = &knoten;
  FORTSCHRITT f;
  f.beobachter = &m;
  ERGEBNIS e;
  // The random methods draw from a generator of their own, seeded, so the
  // grader can draw the same again.
  std::optional<platform::RandomBinding> zufall;
  if (fam == FAMILIE::ZUFALL) {
    u.saat = saat;
    zufall.emplace();
    platform::Randomize(saat);
  }
  {
    FORTSCHRITT_BINDUNG bindung(f);
    e = BERECHNE(inst, start, verfahren, AUFTRAG{anfang, 0, ""});
  }
  u.status = e.status;
  u.weg = e.weg;
  if (e.status != LAUF::OK) {
    u.ohne_text = e.fehler;
    return u;
  }
  if (!u.weg.empty()) u.laenge = tsp::WEGLAENGE(inst, u.weg);
  switch (fam) {
    case FAMILIE::KUERZESTE: FragenKuerzeste(u); break;
    case FAMILIE::BAUM: FragenBaum(u); break;
    case FAMILIE::WEGE: FragenWege(u); break;
    case FAMILIE::BAUMWEG: FragenBaumweg(u); break;
    case FAMILIE::BAB: FragenBab(u, knoten); break;
    case FAMILIE::ZUFALL:
      if (!FragenZufall(u, start)) {
        u.fragen.clear();
        u.ohne_text = T("Übung: die Nachrechnung folgt dem Verfahren nicht - normale Schrittansicht"_cp);
        return u;
      }
      break;
    case FAMILIE::TAUSCH:
      if (!FragenTausch(u, start)) {
        u.fragen.clear();
        u.ohne_text = T("Übung: die Nachrechnung folgt dem Verfahren nicht - normale Schrittansicht"_cp);
        return u;
      }
      break;
    case FAMILIE::NACHBAR: FragenNachbar(u); break;
    case FAMILIE::EINFUEGEN: FragenEinfuegen(u); break;
    case FAMILIE::VERSCHMELZEN: FragenVerschmelzen(u); break;
    default: break;
  }
  u.moeglich = true;
  return u;
}

URTEIL UEBUNG_PRUEFEN(const UEBUNG& u, int frage, const ANTWORT& a) {
  const UEBUNGSFRAGE& f = u.fragen[static_cast<std::size_t>(frage)];
  if (f.art == FRAGEART::ZAHL || f.art == FRAGEART::JA_NEIN || f.art == FRAGEART::ANTEIL) return Zahlurteil(u, f, a);
  std::vector<KANDIDAT> k;
  REGEL r = Kandidaten(u, f, k);
  const LAGE l = Lage(u, f);
  URTEIL ur;
  ur.mass = r.mass;
  const std::uint32_t loesung = Schluessel(l, f, f.loesung);
  Wert(l, f, k, r, loesung, ur.wert_verfahren);
  ANTWORT gelesen = a;
  if (a.art == f.art) {
    ur.wert_antwort_da = Wert(l, f, k, r, Schluessel(l, f, a), ur.wert_antwort);
    // An edge named against the tour's direction is the same edge.
    if (!ur.wert_antwort_da && f.art == FRAGEART::KANTE) {
      std::swap(gelesen.stadt[0], gelesen.stadt[1]);
      ur.wert_antwort_da = Wert(l, f, k, r, Schluessel(l, f, gelesen), ur.wert_antwort);
      if (!ur.wert_antwort_da) gelesen = a;
    }
  }
  // A tree edge to the method's own new city lost the tie on its tree end.
  if (l.fam == FAMILIE::BAUM && f.teil == 0 && (gelesen.stadt[0] == f.loesung.stadt[1] || gelesen.stadt[1] == f.loesung.stadt[1]))
    r.gleich = GLEICHSTAND::BAUMSTADT;
  // "None" and a move are never equal, and where the first shorter move is
  // made at once only that one is the method's.
  const bool vergleichbar = !r.erster && !gelesen.keiner && !f.loesung.keiner;
  if (ur.wert_antwort_da && Schluessel(l, f, gelesen) == loesung) {
    ur.art = URTEILART::RICHTIG;
  } else if (ur.wert_antwort_da && vergleichbar && Gleichwertig(ur.wert_antwort, ur.wert_verfahren)) {
    ur.art = URTEILART::AUCH_RICHTIG;
  } else {
    ur.art = URTEILART::FALSCH;
  }
  ur.text = UrteilText(u, f, ur, r, gelesen, f.loesung);
  return ur;
}

const URTEIL& UEBUNG_ANTWORTEN(UEBUNG& u, const ANTWORT& a) {
  const int q = static_cast<int>(u.antworten.size());
  u.urteile.push_back(UEBUNG_PRUEFEN(u, q, a));
  u.antworten.push_back(a);
  if (u.urteile.back().art != URTEILART::FALSCH) ++u.richtig;
  return u.urteile.back();
}

ANTWORT UEBUNG_REGELWAHL(const UEBUNG& u, int frage) {
  const UEBUNGSFRAGE& f = u.fragen[static_cast<std::size_t>(frage)];
  if (f.art == FRAGEART::ZAHL || f.art == FRAGEART::JA_NEIN || f.art == FRAGEART::ANTEIL) {
    ANTWORT a;
    a.art = f.art;
    if (f.art == FRAGEART::ZAHL) {
      const WURZEL w = Wurzelschranke(u.inst);
      a.zahl = w.zeilen + w.spalten;
    } else if (Familie(u.verfahren) == FAMILIE::ZUFALL) {
      const std::int64_t d = Zugaenderung(u, f);
      a.wert = Annahme(d, f.zug.temperatur);
      a.ja = static_cast<double>(d) < f.zug.temperatur;
    } else {
      a.ja = Abgeschnitten(f.knoten);
    }
    return a;
  }
  std::vector<KANDIDAT> k;
  const REGEL r = Kandidaten(u, f, k);
  const KANDIDAT* w = Regelwahl(u, f, k, r);
  if (w != nullptr) return w->a;
  return r.keiner ? Keiner(f.art) : ANTWORT{};
}

bool ANTWORT_LESEN(const UEBUNG& u, int frage, std::string_view zeile, ANTWORT& a) {
  const UEBUNGSFRAGE& f = u.fragen[static_cast<std::size_t>(frage)];
  a = ANTWORT{};
  a.art = f.art;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!zeile.empty() && blank(zeile.front())) zeile.remove_prefix(1);
  while (!zeile.empty() && blank(zeile.back())) zeile.remove_suffix(1);
  if (f.keine) {
    std::string klein(zeile);
    for (char& c : klein)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const char* keiner : {"keine", "keiner", "none", "0"}) {
      if (klein != keiner) continue;
      a.keiner = true;
      return true;
    }
  }
  if (f.art == FRAGEART::JA_NEIN) {
    std::string klein(zeile);
    for (char& c : klein)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const char* ja : {"j", "ja", "y", "yes"}) {
      if (klein != ja) continue;
      a.ja = true;
      return true;
    }
    for (const char* nein : {"n", "nein", "no"})
      if (klein == nein) return true;
    return false;
  }
  if (f.art == FRAGEART::ANTEIL) {
    // A number 0..1 with a point or a comma, or as the bar writes a small
    // one ("1.234e-05").
    std::string text(zeile);
    for (char& c : text) {
      if (c == ',') c = '.';
      const bool erlaubt = (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+';
      if (!erlaubt) return false;
    }
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    char* ende = nullptr;
    const double w = std::strtod(text.c_str(), &ende);
    if (ende != text.c_str() + text.size() || !std::isfinite(w) || w < 0 || w > 1) return false;
    a.wert = w;
    return true;
  }
  if (f.art == FRAGEART::ZAHL) {
    // A length as the bar writes it: whole units, then at most three
    // decimals after a point (or a comma).
    std::int64_t ganz = 0;
    std::size_t i = 0;
    for (; i < zeile.size() && zeile[i] >= '0' && zeile[i] <= '9'; ++i) {
      if (i >= 15) return false;
      ganz = ganz * 10 + (zeile[i] - '0');
    }
    if (i == 0) return false;
    std::int64_t tausendstel = 0;
    if (i < zeile.size()) {
      if (zeile[i] != '.' && zeile[i] != ',') return false;
      const std::size_t komma = ++i;
      for (; i < zeile.size() && zeile[i] >= '0' && zeile[i] <= '9'; ++i) {
        if (i - komma >= 3) return false;
        tausendstel = tausendstel * 10 + (zeile[i] - '0');
      }
      if (i < zeile.size() || i == komma) return false;
      for (std::size_t d = i - komma; d < 3; ++d) tausendstel *= 10;
    }
    a.zahl = ganz * 1000 + tausendstel;
    return true;
  }
  // Groups of a whole number or two joined by a dash ("3", "3-5", "3 - 5"),
  // apart by blanks or commas; nothing else.
  int zahl[3][2] = {};
  int laenge[3] = {};
  int gruppen = 0;
  std::size_t i = 0;
  const auto leer = [&] {
    while (i < zeile.size() && blank(zeile[i])) ++i;
  };
  const auto lies = [&](int& z) {
    if (i == zeile.size() || zeile[i] < '0' || zeile[i] > '9') return false;
    long w = 0;
    while (i < zeile.size() && zeile[i] >= '0' && zeile[i] <= '9') {
      w = w * 10 + (zeile[i] - '0');
      if (w > tsp::MAXSTADT) return false;
      ++i;
    }
    if (w < 1 || w > u.inst.n) return false;
    z = static_cast<int>(w);
    return true;
  };
  while (i < zeile.size()) {
    if (gruppen == 3 || !lies(zahl[gruppen][0])) return false;
    laenge[gruppen] = 1;
    leer();
    if (i < zeile.size() && zeile[i] == '-') {
      ++i;
      leer();
      if (!lies(zahl[gruppen][1])) return false;
      laenge[gruppen] = 2;
    }
    ++gruppen;
    leer();
    if (i < zeile.size() && (zeile[i] == ',' || zeile[i] == ';')) {
      ++i;
      leer();
      if (i == zeile.size()) return false;
    }
  }
  int kanten = 0;  // groups of two
  for (int g = 0; g < gruppen; ++g) kanten += laenge[g] == 2 ? 1 : 0;
  switch (f.art) {
    case FRAGEART::STADT:
      if (gruppen != 1 || kanten != 0) return false;
      break;
    case FRAGEART::KANTE:
    case FRAGEART::ZELLE:
      if (gruppen != 1 || kanten != 1) return false;
      break;
    case FRAGEART::PAAR:
      if (!(gruppen == 1 && kanten == 1) && !(gruppen == 2 && kanten == 0)) return false;
      break;
    case FRAGEART::ZWEIKANTEN:
      if (gruppen != 2 || kanten != 2) return false;
      break;
    case FRAGEART::DREIKANTEN:
      if (gruppen != 3 || kanten != 3) return false;
      break;
    case FRAGEART::ZAHL:
    case FRAGEART::JA_NEIN:
    case FRAGEART::ANTEIL: return false;
  }
  int e = 0;
  for (int g = 0; g < gruppen; ++g)
    for (int k = 0; k < laenge[g]; ++k) a.stadt[e++] = static_cast<STADTNR>(zahl[g][k]);
  return true;
}

std::string ANTWORT_TEXT(const ANTWORT& a) {
  if (a.keiner) return "none";
  switch (a.art) {
    case FRAGEART::STADT: return Zahl(a.stadt[0]);
    case FRAGEART::KANTE:
    case FRAGEART::PAAR:
    case FRAGEART::ZELLE: return Zahl(a.stadt[0]) + "-" + Zahl(a.stadt[1]);
    case FRAGEART::ZAHL: return tsp::LAENGE_TEXT(a.zahl);
    case FRAGEART::JA_NEIN: return a.ja ? T("j"_cp) : T("n"_cp);
    case FRAGEART::ANTEIL: return tsp::WERT_TEXT(a.wert);
    case FRAGEART::ZWEIKANTEN:
    case FRAGEART::DREIKANTEN: {
      std::string t;
      const int kanten = a.art == FRAGEART::ZWEIKANTEN ? 2 : 3;
      for (int e = 0; e < kanten; ++e) {
        if (e > 0) t += ' ';
        t += Zahl(a.stadt[2 * e]);
        t += '-';
        t += Zahl(a.stadt[2 * e + 1]);
      }
      return t;
    }
  }
  return {};
}

namespace {

std::string Endtext(int richtig, std::size_t fragen) {
  return T("Übung beendet: "_cp) + Zahl(static_cast<std::uint64_t>(richtig)) + T(" von "_cp) + Zahl(fragen) +
         T(" Schritten richtig"_cp);
}

}  // namespace

std::string UEBUNG_ENDTEXT(const UEBUNG& u) { return Endtext(u.richtig, u.fragen.size()); }

const char* URTEIL_NAME(URTEILART a) {
  switch (a) {
    case URTEILART::RICHTIG: return "right";
    case URTEILART::AUCH_RICHTIG: return "also right";
    case URTEILART::FALSCH: return "wrong";
    case URTEILART::OFFEN: return "open";
  }
  return "";
}

const char* MASS_FELD(MASS m) {
  switch (m) {
    case MASS::ENTFERNUNG: return "distance";
    case MASS::QUOTIENT: return "ratio";
    case MASS::SUMME: return "sum";
    case MASS::PRODUKT: return "product";
    case MASS::ZUWACHS: return "growth";
    case MASS::NUMMER: return "number";
    case MASS::LAENGE: return "length";
    // trace's names of the rule values
    case MASS::STAEDTE: return tsp::GRUND_FELD(GRUND::STAEDTE);
    case MASS::MITTEL: return tsp::GRUND_FELD(GRUND::MITTEL);
    case MASS::STARTABSTAND: return tsp::GRUND_FELD(GRUND::STARTABSTAND);
    case MASS::START_MAL_STAEDTE: return tsp::GRUND_FELD(GRUND::START_MAL_STAEDTE);
    case MASS::START_DURCH_MITTEL: return tsp::GRUND_FELD(GRUND::START_DURCH_MITTEL);
    case MASS::BAUMKANTEN: return "tree_edges";
    case MASS::GEWINN: return "gain";
    case MASS::SCHRANKE: return "bound";
    case MASS::STRAFE: return "penalty";
    case MASS::WAHRSCHEINLICHKEIT: return "probability";
    case MASS::AENDERUNG: return "change";
  }
  return "";
}

std::string UEBUNG_ZEILE(const UEBUNG& u, int frage, const ANTWORT* a, const URTEIL& urteil) {
  const UEBUNGSFRAGE& f = u.fragen[static_cast<std::size_t>(frage)];
  std::string j = "{\"question\":" + std::to_string(frage + 1) + ",\"step\":" + std::to_string(f.schritt) +
                  ",\"kind\":\"" + ArtName(f.art) + "\",\"prompt\":";
  JsonText(j, f.text);
  j += ",\"answer\":";
  if (a != nullptr) {
    JsonText(j, ANTWORT_TEXT(*a));
  } else {
    j += "null";
  }
  j += ",\"verdict\":\"";
  j += URTEIL_NAME(urteil.art);
  j += "\",\"method_answer\":";
  JsonText(j, ANTWORT_TEXT(f.loesung));
  j += ",\"measure\":\"";
  j += MASS_FELD(urteil.mass);
  j += "\",\"answer_value\":";
  if (a != nullptr && urteil.wert_antwort_da) {
    JsonWert(j, urteil.wert_antwort);
  } else {
    j += "null";
  }
  j += ",\"method_value\":";
  JsonWert(j, urteil.wert_verfahren);
  if (urteil.grenze_da) {
    j += ",\"limit\":";
    JsonWert(j, urteil.grenze);
  }
  j += ",\"text\":";
  JsonText(j, urteil.text);
  j += "}";
  return j;
}

std::string UEBUNG_SCHLUSSZEILE(const UEBUNG& u, int richtig) {
  std::string j = "{\"method\":" + std::to_string(u.verfahren) + ",\"start\":" + std::to_string(u.anfang) +
                  ",\"right\":" + std::to_string(richtig) + ",\"questions\":" + std::to_string(u.fragen.size()) +
                  ",\"tour\":[";
  for (int i = 1; i <= u.weg.size(); ++i) {
    if (i > 1) j += ',';
    j += std::to_string(u.weg[i]);
  }
  j += "],\"length\":" + std::to_string(u.laenge);
  if (Familie(u.verfahren) == FAMILIE::ZUFALL) j += ",\"seed\":" + std::to_string(u.saat);
  j += ",\"text\":";
  JsonText(j, Endtext(richtig, u.fragen.size()));
  j += "}";
  return j;
}

std::string UEBUNG_PROTOKOLL(const UEBUNG& u) {
  std::string t;
  for (std::size_t q = 0; q < u.fragen.size(); ++q) {
    if (q < u.antworten.size()) {
      t += UEBUNG_ZEILE(u, static_cast<int>(q), &u.antworten[q], u.urteile[q]);
    } else {
      // An open question still shows the method's choice and its value.
      URTEIL offen = UEBUNG_PRUEFEN(u, static_cast<int>(q), u.fragen[q].loesung);
      offen.art = URTEILART::OFFEN;
      offen.wert_antwort_da = false;
      offen.text.clear();
      t += UEBUNG_ZEILE(u, static_cast<int>(q), nullptr, offen);
    }
    t += '\n';
  }
  t += UEBUNG_SCHLUSSZEILE(u, u.richtig);
  t += '\n';
  return t;
}

}  // namespace tsp_alg
