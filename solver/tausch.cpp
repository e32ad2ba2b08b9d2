#include "solver/tausch.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/cp437.h"
#include "solver/erklaerung.h"
#include "solver/fortschritt.h"
#include "solver/schritt.h"
#include "workbench/kern/texte.h"

namespace tsp_alg {

using platform::operator""_cp;

using tsp::MAXSTADT;
using tsp::STADTNR;
using tsp::WEG;

namespace {

// The methods only ever see complete round trips (the solve check refuses
// others); a trip of another size is left alone rather than read out of range.
bool HatRundreiseGroesse(const WEG& W, int n) { return n >= 1 && W.size() == n + 1; }

constexpr auto kLocker = std::memory_order_relaxed;

// Progress of the exchanges: the moves applied so far, over all parts of a
// combined run, and the current length. Only the computing thread writes, so
// a load and a store count without a locked instruction.
void Beginn(FORTSCHRITT& f, std::int64_t laenge) {
  f.art.store(SCHRITTART::DURCHGAENGE, kLocker);
  f.beste.store(laenge, kLocker);
}

void Verbessert(FORTSCHRITT& f, std::int64_t laenge) {
  f.schritte.store(f.schritte.load(kLocker) + 1, kLocker);
  f.beste.store(laenge, kLocker);
}

// The exchange that turns `alt` into `neu` (of length `laenge`) in pass
// `durchgang`, at line `zeile` of the method's code; `staedte`: a swap of two
// cities, named as such.
[[gnu::cold, gnu::noinline]] void MeldeTausch(const tsp::INSTANZ& inst, const FORTSCHRITT& f, int zeile, const WEG& alt,
                                              const WEG& neu, std::int64_t laenge, std::uint64_t durchgang,
                                              bool staedte = false) {
  SCHRITT s;
  s.art = SCHRITTTYP::TAUSCH;
  s.zeile = zeile;
  s.weg = neu;
  s.laenge = laenge;
  s.nummer = durchgang;
  s.gewinn = tsp::WEGLAENGE(inst, alt) - laenge;
  KANTEN_UNTERSCHIED(alt, neu, s);
  if (staedte) {
    for (int i = 1; i < neu.size(); ++i) {
      if (alt[i] == neu[i]) continue;
      if (s.stadt == 0) {
        s.stadt = alt[i];
      } else {
        s.stadt2 = alt[i];
      }
    }
  }
  MELDE(f, s);
}

// Swap of positions I and J; position n + 1 follows position 1.
WEG Getauscht(const WEG& W, int I, int J, int n) {
  WEG K = W;
  std::swap(K[I], K[J]);
  K[n + 1] = K[1];
  return K;
}

int SpaetererPartner(int I);

// Exchange passes until one finds nothing shorter; `nachbar(I, J, W)` is the
// trip after the move (I, J), tried for I = 1..n and J = J0(I)..n. Steepest
// descent keeps the best move of a whole pass and applies it at the pass's
// end; first improvement applies every shorter move at once. A watcher sees
// each move made at line `zeile` of the method's code. Returns the final
// length.
template <class NACHBAR>
std::int64_t TauschLauf(const tsp::INSTANZ& inst, WEG& MWEG, int n, bool sofort, int zeile, int (*J0)(int),
                        NACHBAR nachbar) {
  std::int64_t m = tsp::WEGLAENGE(inst, MWEG);
  FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  Beginn(f, m);
  for (std::uint64_t durchgang = 1;; ++durchgang) {
    bool getauscht = false;
    WEG best;
    for (int I = 1; I <= n; ++I) {
      // A row of moves costs n tour copies: a check per row is free.
      PRUEFE_ABBRUCH(f);
      for (int J = J0(I); J <= n; ++J) {
        const WEG W = nachbar(I, J, MWEG);
        const std::int64_t L = tsp::WEGLAENGE(inst, W);
        if (L < m) {
          m = L;
          getauscht = true;
          if (sofort) {
            if (f.beobachter) [[unlikely]] {
              MeldeTausch(inst, f, zeile, MWEG, W, m, durchgang, J0 == SpaetererPartner);
            }
            MWEG = W;
            Verbessert(f, m);
          } else {
            best = W;
          }
        }
      }
    }
    if (!getauscht) break;
    if (!sofort) {
      if (f.beobachter) [[unlikely]] MeldeTausch(inst, f, zeile, MWEG, best, m, durchgang, J0 == SpaetererPartner);
      MWEG = best;
      Verbessert(f, m);
    }
  }
  return m;
}

// Every ordered pair of positions for the edges; each unordered pair once for
// the cities.
int JederPartner(int) { return 1; }
int SpaetererPartner(int I) { return I + 1; }

std::int64_t KantenLauf(const tsp::INSTANZ& inst, WEG& MWEG, int n, bool sofort, int zeile) {
  return TauschLauf(inst, MWEG, n, sofort, zeile, JederPartner,
                    [&inst](int I, int J, const WEG& W) { return KTAUSCH(inst, I, J, W); });
}

// The code of 31-34 names a steepest descent's move at the pass's end, a
// first improvement's at the move.
int TauschZeile(bool sofort) { return sofort ? kZeileTauschSofort : kZeileTauschBester; }

void StaedteLauf(const tsp::INSTANZ& inst, WEG& MWEG, bool sofort) {
  const int n = inst.n;
  if (!HatRundreiseGroesse(MWEG, n)) return;
  TauschLauf(inst, MWEG, n, sofort, TauschZeile(sofort), SpaetererPartner,
             [n](int I, int J, const WEG& W) { return Getauscht(W, I, J, n); });
}

std::int64_t KTAUSCH1_LAUF(const tsp::INSTANZ& inst, WEG& MWEG, int n, int zeile) {
  return KantenLauf(inst, MWEG, n, false, zeile);
}

std::int64_t KTAUSCH2_LAUF(const tsp::INSTANZ& inst, WEG& MWEG, int n, int zeile) {
  return KantenLauf(inst, MWEG, n, true, zeile);
}

// --- three-edge exchange on the successor table ---

void TAUSCHTEST(const tsp::ENTFMATRIX& tab, TAUSCHREC& t) {
  t.VERBESSERUNG = 0;
  const std::int32_t R = tab[t.X1][t.X2] + tab[t.Y1][t.Y2] + tab[t.Z1][t.Z2];
  const std::int32_t G1 = R - tab[t.Y1][t.X1] - tab[t.Z1][t.X2] - tab[t.Z2][t.Y2];
  if (G1 > 0) {
    t.VERBESSERUNG = G1;
    t.ART = true;
  }
  const std::int32_t G2 = R - tab[t.X1][t.Y2] - tab[t.Z1][t.X2] - tab[t.Y1][t.Z2];
  if (G2 > t.VERBESSERUNG) {
    t.VERBESSERUNG = G2;
    t.ART = false;
  }
}

// Every city after anfang up to ende then points to its former predecessor;
// ZEIGER[anfang] is left to the caller.
void UMKEHREN(STADTNR* ZEIGER, STADTNR anfang, STADTNR ende) {
  if (anfang == ende) return;
  STADTNR p = anfang;
  STADTNR c = ZEIGER[anfang];
  do {
    const STADTNR s = ZEIGER[c];
    ZEIGER[c] = p;
    p = c;
    c = s;
  } while (p != ende);
}

void Anwenden(STADTNR* ZEIGER, const TAUSCHREC& t) {
  if (t.ART) {
    UMKEHREN(ZEIGER, t.Z2, t.X1);
    ZEIGER[t.Y1] = t.X1;
    ZEIGER[t.Z2] = t.Y2;
  } else {
    ZEIGER[t.X1] = t.Y2;
    ZEIGER[t.Y1] = t.Z2;
  }
  ZEIGER[t.Z1] = t.X2;
}

std::int64_t Rundlaenge(const tsp::ENTFMATRIX& tab, const STADTNR* ZEIGER, int n) {
  std::int64_t summe = 0;
  for (int c = 1; c <= n; ++c) summe += tab[c][ZEIGER[c]];
  return summe;
}

// The trip of a successor table from city 1, closed.
WEG AlsWeg(const STADTNR* ZEIGER, int n) {
  WEG W;
  STADTNR stadt = 1;
  for (int k = 1; k <= n; ++k) {
    W.push_back(stadt);
    stadt = ZEIGER[stadt];
  }
  W.push_back(1);
  return W;
}

[[gnu::cold, gnu::noinline]] void MeldeZeiger(const tsp::INSTANZ& inst, const FORTSCHRITT& f, int zeile,
                                              const STADTNR* vorher, const STADTNR* ZEIGER, int n, std::int64_t laenge,
                                              std::uint64_t durchgang) {
  MeldeTausch(inst, f, zeile, AlsWeg(vorher, n), AlsWeg(ZEIGER, n), laenge, durchgang);
}

}  // namespace

void STAUSCH1(const tsp::INSTANZ& inst, WEG& MWEG) { StaedteLauf(inst, MWEG, false); }

void STAUSCH2(const tsp::INSTANZ& inst, WEG& MWEG) { StaedteLauf(inst, MWEG, true); }

WEG KTAUSCH(const tsp::INSTANZ& inst, int I, int J, WEG W) {
  const int n = inst.n;
  if (n < 1 || W.size() < n + 1) return W;
  const int S = ((J - I + n) % n + n) % n;
  for (int K = 1; K <= S / 2; ++K) {
    const int a = ((I + K - 1) % n) + 1;
    const int b = ((J - K + n) % n) + 1;
    std::swap(W[a], W[b]);
  }
  W[n + 1] = W[1];
  return W;
}

void KTAUSCH1(const tsp::INSTANZ& inst, WEG& MWEG) {
  const int n = inst.n;
  if (HatRundreiseGroesse(MWEG, n)) KTAUSCH1_LAUF(inst, MWEG, n, kZeileTauschBester);
}

void KTAUSCH2(const tsp::INSTANZ& inst, WEG& MWEG) {
  const int n = inst.n;
  if (HatRundreiseGroesse(MWEG, n)) KTAUSCH2_LAUF(inst, MWEG, n, kZeileTauschSofort);
}

namespace {

// DKTAUSCH, its moves shown at line `zeile` of the method's code (37 alone,
// or as the second part of 38 and 39).
void DreiLauf(const tsp::INSTANZ& inst, WEG& W, int zeile) {
  const tsp::ENTFMATRIX& D = inst.tab;
  const int n = inst.n;
  if (!HatRundreiseGroesse(W, n)) return;
  STADTNR ZEIGER[MAXSTADT + 1] = {};
  for (int i = 1; i <= n - 1; ++i) ZEIGER[W[i]] = W[i + 1];
  ZEIGER[W[n]] = W[1];

  std::int64_t laenge = Rundlaenge(D, ZEIGER, n);
  FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  Beginn(f, laenge);
  TAUSCHREC best;
  for (std::uint64_t durchgang = 1;; ++durchgang) {
    best.VERBESSERUNG = 0;
    STADTNR X1 = 1;
    for (int z = 1; z <= n; ++z) {
      PRUEFE_ABBRUCH(f);  // every n * n / 2 tests
      const STADTNR X2 = ZEIGER[X1];
      STADTNR Y1 = X2;
      for (int J = 2; J <= n - 3; ++J) {
        const STADTNR Y2 = ZEIGER[Y1];
        STADTNR Z1 = ZEIGER[Y2];
        for (int K = J + 2; K <= n - 1; ++K) {
          const STADTNR Z2 = ZEIGER[Z1];
          TAUSCHREC t{X1, X2, Y1, Y2, Z1, Z2, 0, false};
          TAUSCHTEST(D, t);
          if (t.VERBESSERUNG > best.VERBESSERUNG) best = t;
          Z1 = Z2;
        }
        Y1 = Y2;
      }
      X1 = X2;
    }
    if (best.VERBESSERUNG <= 0) break;

    // The gain of a reversal counts the six changed edges only; on an
    // asymmetric table the reversed stretch may cost more, and taking such
    // a move could lead back to an earlier trip for ever. So a move is kept
    // only when the trip really gets shorter, and the search ends otherwise.
    STADTNR vorher[MAXSTADT + 1];
    std::copy(ZEIGER, ZEIGER + MAXSTADT + 1, vorher);
    Anwenden(ZEIGER, best);
    const std::int64_t neu = Rundlaenge(D, ZEIGER, n);
    if (neu >= laenge) {
      std::copy(vorher, vorher + MAXSTADT + 1, ZEIGER);
      break;
    }
    laenge = neu;
    Verbessert(f, laenge);
    if (f.beobachter) [[unlikely]] MeldeZeiger(inst, f, zeile, vorher, ZEIGER, n, laenge, durchgang);
  }

  W = AlsWeg(ZEIGER, n);
}

// The combined exchange: two-edge passes (by the given variant) alternate
// with the three-edge exchange while a two-edge pass still shortens the trip.
void ZDKTAUSCH(const tsp::INSTANZ& inst, WEG& W,
               std::int64_t (*zweikantenlauf)(const tsp::INSTANZ&, WEG&, int, int)) {
  const int n = inst.n;
  if (!HatRundreiseGroesse(W, n)) return;
  std::int64_t m = tsp::MAXENTFERNUNG;
  std::int64_t L = 0;
  do {
    L = m;
    m = zweikantenlauf(inst, W, n, kZeileZweiDreiZwei);
    if (m < L) {
      L = m;
      DreiLauf(inst, W, kZeileZweiDreiDrei);
      m = tsp::WEGLAENGE(inst, W);
    }
  } while (m < L);
}

}  // namespace

void DKTAUSCH(const tsp::INSTANZ& inst, WEG& W) { DreiLauf(inst, W, kZeileDreiTausch); }

void ZDKTAUSCH1(const tsp::INSTANZ& inst, WEG& W) { ZDKTAUSCH(inst, W, KTAUSCH1_LAUF); }

void ZDKTAUSCH2(const tsp::INSTANZ& inst, WEG& W) { ZDKTAUSCH(inst, W, KTAUSCH2_LAUF); }

std::string_view OHNE_VERBESSERUNG(int k) {
  switch (k) {
    // Both try every swap of two positions and every reversal on the whole
    // trip's length: none shorter is a fact of the trip. The combined
    // exchange tries the three-edge one only after a two-edge pass that
    // shortened the trip.
    case 31:
    case 32: return tsp::TEXT("Kein Tausch zweier Städte verkürzt den Weg"_cp);
    case 33:
    case 34:
    case 38:
    case 39: return tsp::TEXT("Kein Zweikantentausch verkürzt den Weg: er ist 2-optimal"_cp);
    // It weighs a move by its six edges only, which on an asymmetric table
    // misjudges a reversed stretch: it found none, which is less than none
    // being there.
    case 37: return tsp::TEXT("Der Dreikantentausch findet keinen kürzeren Weg"_cp);
    default: return {};
  }
}

}  // namespace tsp_alg
