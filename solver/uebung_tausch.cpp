// The exchanges (31-34, 37-39): their moves as the methods make them, the
// questions of each run (the method's move is the one that gives its step's
// tour) and the verdict on a move or on "none".
#include "solver/uebung_intern.h"

#include <algorithm>
#include <cstddef>

namespace tsp_alg::uebung_intern {

namespace {

// The exchanges' moves. A swap of the cities at tour positions i and j
// (position n + 1 follows position 1), as the two-city exchanges make it.
WEG Getauscht(const WEG& W, int i, int j, int n) {
  WEG K = W;
  std::swap(K[i], K[j]);
  K[n + 1] = K[1];
  return K;
}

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

ANTWORT Kanten(FRAGEART art, std::initializer_list<STADTNR> staedte) {
  ANTWORT a;
  a.art = art;
  int e = 0;
  for (const STADTNR c : staedte) a.stadt[e++] = c;
  return a;
}

}  // namespace

// Whether the method makes the first shorter exchange at once (and so goes
// on scanning from there) rather than the best of a whole pass.
bool SofortTausch(int v, FRAGEART art) { return v == 32 || v == 34 || (v == 39 && art == FRAGEART::ZWEIKANTEN); }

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

namespace {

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
template <class F>
std::vector<SCHRITT> Mitgeschrieben(F lauf) {
  std::vector<SCHRITT> schritte;
  MITSCHRIFT m;
  m.schritte = &schritte;
  FORTSCHRITT f;
  f.beobachter = &m;
  FORTSCHRITT_BINDUNG bindung(f);
  lauf();
  return schritte;
}

}  // namespace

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

}  // namespace tsp_alg::uebung_intern
