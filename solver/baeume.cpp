#include "solver/baeume.h"

#include <cstdint>

#include "solver/auto_start.h"
#include "solver/erklaerung.h"
#include "solver/schritt.h"

namespace tsp_alg {

using tsp::STADTNR;
using tsp::WEG;

namespace {

enum class FORM { PFAD, KANTEN };

// The tree `baum` has just received the edges `neu` (one, or the two at the added
// city of a 1-tree), at line `zeile` of the method's code.
[[gnu::cold, gnu::noinline]] void MeldeKante(const tsp::INSTANZ& inst, const FORTSCHRITT& f, int zeile, const WEG& baum,
                                             KANTE neu, KANTE zweite = {}) {
  const tsp::ENTFMATRIX& tab = inst.tab;
  SCHRITT s;
  s.art = SCHRITTTYP::BAUMKANTE;
  s.zeile = zeile;
  s.weg = baum;
  s.laenge = tsp::WEGLAENGE(inst, baum);
  s.hinzu[s.anzahl_hinzu++] = neu;
  s.entfernung = tab[neu.von][neu.nach];
  if (zweite.von != 0) {
    s.hinzu[s.anzahl_hinzu++] = zweite;
    s.entfernung += tab[zweite.von][zweite.nach];
  }
  MELDE(f, s);
}

void Kante(WEG& baum, FORM form, STADTNR p, STADTNR c) {
  if (form == FORM::KANTEN) {
    baum.push_back(0);
  } else if (baum.empty()) {
    // the first edge opens the walk
  } else if (baum.last() == p) {
    baum.push_back(c);
    return;
  } else {
    baum.push_back(0);
  }
  baum.push_back(p);
  baum.push_back(c);
}

// Prim over the cities 1..STADTANZAHL except `ohne` (0: none). The root is the
// lowest participant; the next city is the open one of least cost, the
// highest-numbered on ties; a connection changes only on a strictly cheaper
// edge, read from the tree city to the open one. A watcher sees each edge at
// line `zeile` of the code of the method the tree is for.
void Baum(const tsp::INSTANZ& inst, STADTNR ohne, WEG& baum, FORM form, int zeile) {
  const tsp::ENTFMATRIX& tab = inst.tab;
  const int n = inst.n;
  baum.clear();
  STADTNR teil[tsp::MAXSTADT + 1];
  int m = 0;
  for (int i = 1; i <= n; ++i)
    if (i != ohne) teil[++m] = static_cast<STADTNR>(i);
  if (m == 0) return;
  const STADTNR wurzel = teil[1];
  std::int32_t kosten[tsp::MAXSTADT + 1];
  STADTNR vor[tsp::MAXSTADT + 1];  // the predecessor edge (vor[c], c)
  bool offen[tsp::MAXSTADT + 1] = {};
  const FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  for (int k = 1; k <= m; ++k) {
    const STADTNR c = teil[k];
    kosten[c] = c == wurzel ? 0 : tsp::MAXENTFERNUNG;
    vor[c] = wurzel;
    offen[c] = true;
  }
  for (int runde = 1; runde <= m; ++runde) {
    std::int32_t best = tsp::MAXENTFERNUNG;
    STADTNR x = 0;
    for (int k = 1; k <= m; ++k) {
      const STADTNR c = teil[k];
      if (offen[c] && kosten[c] <= best) {
        best = kosten[c];
        x = c;
      }
    }
    offen[x] = false;
    if (vor[x] != x) {
      Kante(baum, form, vor[x], x);
      if (f.beobachter) [[unlikely]] MeldeKante(inst, f, zeile, baum, {vor[x], x});
    }
    for (int a = 1; a <= m; ++a) {
      const STADTNR l = teil[a];
      if (offen[l]) continue;
      for (int b = 1; b <= m; ++b) {
        const STADTNR c = teil[b];
        if (offen[c] && tab[l][c] < kosten[c]) {
          kosten[c] = tab[l][c];
          vor[c] = l;
        }
      }
    }
  }
}

struct Kanten {
  STADTNR a[tsp::MAXSTADT * 3 + 1];
  STADTNR b[tsp::MAXSTADT * 3 + 1];
  int anzahl = 0;
};

// The edges of an edge-list string, numbered 1, 2, ... in string order.
void Lesen(const WEG& MST, Kanten& k) {
  k.anzahl = 0;
  for (int i = 3; i <= MST.size(); i += 3) {
    ++k.anzahl;
    k.a[k.anzahl] = MST[i - 1];
    k.b[k.anzahl] = MST[i];
  }
}

// See NAECHSTE. On a string that is not a tree over the cities the walk can
// miss a city for ever: a deterministic walk that has taken more steps than
// it has states (city, cursor) repeats itself, and then the lowest city not
// yet in W is taken instead.
STADTNR Naechste(int n, const Kanten& k, const bool* besucht, STADTNR N) {
  const int kanten = k.anzahl;
  int cursor = 0;
  const long grenze = static_cast<long>(tsp::MAXSTADT + 1) * (kanten + 1);
  for (long schritte = 0; besucht[N]; ++schritte) {
    int gefunden = 0;
    for (int z = 0; z < kanten; ++z) {
      cursor = cursor % kanten + 1;
      if (k.a[cursor] == N || k.b[cursor] == N) {
        gefunden = cursor;
        break;
      }
    }
    if (gefunden == 0 || schritte > grenze) {
      for (int c = 1; c <= n; ++c)
        if (!besucht[c]) return static_cast<STADTNR>(c);
      return N;
    }
    N = k.a[gefunden] == N ? k.b[gefunden] : k.a[gefunden];
  }
  return N;
}

}  // namespace

void PRIM(const tsp::INSTANZ& inst, WEG& baum) { Baum(inst, 0, baum, FORM::PFAD, kZeileSpannbaumKante); }

// Only method 29 walks a tree in this form: its steps are that method's.
void PRIM_R(const tsp::INSTANZ& inst, WEG& baum) { Baum(inst, 0, baum, FORM::KANTEN, kZeileBaumrundreiseBaum); }

namespace {

// The nearest and the second nearest city by one kind of distance; a city
// only moves up on a strictly smaller distance.
struct ZweiNaechste {
  std::int32_t d1 = tsp::MAXENTFERNUNG, d2 = tsp::MAXENTFERNUNG;
  STADTNR erste = 0, zweite = 0;
  void Pruefe(STADTNR N, std::int32_t d) {
    if (d < d1) {
      zweite = erste;
      d2 = d1;
      erste = N;
      d1 = d;
    } else if (d < d2) {
      zweite = N;
      d2 = d;
    }
  }
};

}  // namespace

void EINBAUM(const tsp::INSTANZ& inst, STADTNR ADD, WEG& baum) {
  const tsp::ENTFMATRIX& tab = inst.tab;
  const int n = inst.n;
  baum.clear();
  if (n <= 1) return;
  if (n == 2) {
    baum = {2, 1, 2};
    return;
  }
  if (ADD < 1 || ADD > n) return;
  Baum(inst, ADD, baum, FORM::PFAD, kZeileEinsbaumBaum);
  // The two nearest cities into ADD and out of it; the lower number keeps
  // its place on equal distance.
  ZweiNaechste rein, raus;
  for (int c = 1; c <= n; ++c) {
    if (c == ADD) continue;
    const auto N = static_cast<STADTNR>(c);
    rein.Pruefe(N, tab[N][ADD]);
    raus.Pruefe(N, tab[ADD][N]);
  }
  STADTNR I = rein.erste, J = raus.erste;
  if (I == J) {
    // 64-bit sums: equal to the 32-bit ones on every admissible table.
    if (std::int64_t{rein.d1} + raus.d2 < std::int64_t{rein.d2} + raus.d1) {
      J = raus.zweite;
    } else {
      I = rein.zweite;
    }
  }
  if (baum.empty()) {
    baum.push_back(I);
  } else if (baum.last() != I) {
    baum.push_back(0);
    baum.push_back(I);
  }
  baum.push_back(ADD);
  baum.push_back(J);
  const FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  if (f.beobachter) [[unlikely]] MeldeKante(inst, f, kZeileEinsbaumKanten, baum, {I, ADD}, {ADD, J});
}

STADTNR NAECHSTE(const tsp::INSTANZ& inst, const WEG& MST, const WEG& W, STADTNR N) {
  Kanten k;
  Lesen(MST, k);
  bool besucht[256] = {};
  for (const STADTNR c : W) besucht[c] = true;
  return Naechste(inst.n, k, besucht, N);
}

void MSTR(const tsp::INSTANZ& inst, WEG MST, STADTNR anfang, WEG& W) {
  const int n = inst.n;
  W.clear();
  if (anfang < 1 || anfang > n) return;
  Kanten k;
  Lesen(MST, k);
  bool besucht[256] = {};
  W.push_back(anfang);
  besucht[anfang] = true;
  STADTNR N = anfang;
  const FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  while (W.size() != n) {
    N = Naechste(n, k, besucht, N);
    W.push_back(N);
    if (f.beobachter) [[unlikely]] {
      MELDE_ANGEHAENGT(inst, f, kZeileBaumrundreiseAnhaengen, W, nullptr, GRUND::KEINER, 0.0, &MST);
    }
    besucht[N] = true;
  }
  W.push_back(anfang);
  if (f.beobachter) [[unlikely]] {
    MELDE_ANGEHAENGT(inst, f, kZeileBaumrundreiseZurueck, W, nullptr, GRUND::KEINER, 0.0, &MST);
  }
}

STADTNR AUTO_MSTR(const tsp::INSTANZ& inst, WEG MST, WEG& MWEG) {
  return AUTO_STARTPUNKT(
      inst, [&inst, &MST](STADTNR anfang, WEG& w) { MSTR(inst, MST, anfang, w); }, MWEG, kZeileBaumrundreiseOhneStart);
}

}  // namespace tsp_alg
