// The rule of a question: every candidate a student may name, its value
// under the method's own measure, in the order the method scans them, and
// the keys under which two answers name the same choice. The grader judges
// by this and the tests hold its choice against the method's on every step.
#include "solver/uebung_intern.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "solver/kuerzeste_wege.h"
#include "solver/nachbar.h"

namespace tsp_alg::uebung_intern {

namespace {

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
  int kanten = 0;
  for (int i = 3; i <= baum.size(); i += 3) {
    ++kanten;
    a[kanten] = baum[i - 1];
    b[kanten] = baum[i];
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
  const long grenze = static_cast<long>(tsp::MAXSTADT + 1) * (kanten + 1);
  STADTNR N = W.last();
  int cursor = 0;
  long schritte = 0;
  while (offen > 0 && schritte <= grenze) {
    int gefunden = 0;
    for (int z = 0; z < kanten; ++z) {
      cursor = cursor % kanten + 1;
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

constexpr double kMaxProdukt = 819855274603226.0;  // the product members' start value (einfuegen.cpp)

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

}  // namespace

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

}  // namespace tsp_alg::uebung_intern
