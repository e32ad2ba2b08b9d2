#include "solver/einfuegen.h"

#include <cstdint>

#include "solver/auswahl.h"
#include "solver/auto_start.h"
#include "solver/erklaerung.h"
#include "solver/nachbar.h"
#include "solver/schritt.h"

namespace tsp_alg {

using tsp::STADTNR;
using tsp::WEG;

namespace {

// Lengthening of W when c goes to position p, between W[p-1] and W[p].
// 64-bit so an out-of-range loaded entry cannot overflow.
std::int64_t Kosten(const tsp::ENTFMATRIX& tab, const WEG& W, STADTNR c, int p) {
  return std::int64_t{tab[W[p - 1]][c]} + tab[c][W[p]] - tab[W[p - 1]][W[p]];
}

// What chose the city for a watcher: its distance to the tour, or the
// rule's own value.
struct WAHLGRUND {
  std::int64_t entfernung = SCHRITT::kKein;
  GRUND grund = GRUND::KEINER;
  double wert = 0.0;
};

// Inserts c at its cheapest position, the first one on equal cost.
void Einfuegen(const tsp::INSTANZ& inst, WEG& W, STADTNR c, const WAHLGRUND& warum = {}) {
  ERSTER_ODER_BESTER<std::int64_t, int> pos(tsp::MAXENTFERNUNG);
  const int laenge = W.size();
  for (int p = 2; p <= laenge; ++p) pos.Pruefe(p, Kosten(inst.tab, W, c, p));
  W.insert(pos.Wahl(), c);
  const FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  if (f.beobachter) [[unlikely]] {
    MELDE_EINGEFUEGT(inst, f, kZeileEinfuegen, W, pos.Wahl(), warum.entfernung, warum.grund, warum.wert);
  }
}

// Marks by city number which cities the tour already holds; a fresh object per run starts with
// none.
struct Platziert {
  bool in[tsp::MAXSTADT + 1] = {};
};

// The first tour anfang, anfang of the members with a start city; false, with
// W empty, when anfang is no city.
bool Beginnen(int n, STADTNR anfang, WEG& W, Platziert& platziert) {
  W.clear();
  if (anfang < 1 || anfang > n) return false;
  W.push_back(anfang);
  W.push_back(anfang);
  platziert.in[anfang] = true;
  return true;
}

// The frame of the members with a pair measure. `wert(t, j, erster)` is the
// measure of tour city t and missing city j (erster: W holds only the start
// city); BESSER is the strict comparison of the member. `grund` names the
// measure for a watcher (KEINER: a distance; `erster_entfernung`: a distance
// in the first step).
template <class BESSER, class ZAHL, class WERT>
void PaarEinfuegen(const tsp::INSTANZ& inst, STADTNR anfang, WEG& W, ZAHL start, WERT wert, GRUND grund = GRUND::KEINER,
                   bool erster_entfernung = false) {
  const FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  const int n = inst.n;
  Platziert platziert;
  if (!Beginnen(n, anfang, W, platziert)) return;
  while (W.size() <= n) {
    const bool erster = W.size() == 2;
    ERSTER_ODER_BESTER<ZAHL, STADTNR, BESSER> naechste(start);
    const int laenge = W.size();
    for (int i = 2; i <= laenge; ++i) {
      const STADTNR t = W[i];
      for (int j = 1; j <= n; ++j) {
        if (platziert.in[j]) continue;
        naechste.Pruefe(static_cast<STADTNR>(j), wert(t, j, erster));
      }
    }
    const STADTNR N = naechste.Wahl();
    WAHLGRUND warum;
    if (f.beobachter && naechste.Gefunden()) [[unlikely]] {
      const GRUND g = erster && erster_entfernung ? GRUND::KEINER : grund;
      if (g == GRUND::KEINER) {
        warum.entfernung = static_cast<std::int64_t>(naechste.Wert());
      } else {
        warum.grund = g;
        warum.wert = static_cast<double>(naechste.Wert());
      }
    }
    Einfuegen(inst, W, N, warum);
    platziert.in[N] = true;
  }
}

using Kleiner = std::less<>;
using Groesser = std::greater<>;

constexpr std::int64_t kMaxProdukt = 819855274603226;  // MAXSTRECKE squared plus 1

double Quotient(const tsp::ENTFMATRIX& tab, STADTNR t, int j, STADTNR anfang) {
  return QUOTIENT(tab[t][j], tab[j][anfang]);
}

}  // namespace

void INSERTION(const tsp::INSTANZ& inst, WEG& W) {
  const int n = inst.n;
  W.clear();
  if (n == 0) return;
  W.push_back(1);
  W.push_back(1);
  for (int c = 2; c <= n; ++c) Einfuegen(inst, W, static_cast<STADTNR>(c));
}

void CINSERT(const tsp::INSTANZ& inst, STADTNR anfang, WEG& W) {
  const tsp::ENTFMATRIX& tab = inst.tab;
  const int n = inst.n;
  Platziert platziert;
  if (!Beginnen(n, anfang, W, platziert)) return;
  const FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  while (W.size() <= n) {
    struct PAAR {
      STADTNR stadt;
      int pos;
    };
    ERSTER_ODER_BESTER<std::int64_t, PAAR> billigste(tsp::MAXENTFERNUNG);
    const int laenge = W.size();
    for (int c = 1; c <= n; ++c) {
      if (platziert.in[c]) continue;
      for (int p = 2; p <= laenge; ++p)
        billigste.Pruefe({static_cast<STADTNR>(c), p}, Kosten(tab, W, static_cast<STADTNR>(c), p));
    }
    const auto [N, pos] = billigste.Wahl();
    W.insert(pos, N);
    if (f.beobachter) [[unlikely]] MELDE_EINGEFUEGT(inst, f, kZeileEinfuegen, W, pos);
    platziert.in[N] = true;
  }
}

void NINSERT(const tsp::INSTANZ& inst, STADTNR anfang, WEG& W) {
  const tsp::ENTFMATRIX& tab = inst.tab;
  PaarEinfuegen<Kleiner>(
      inst, anfang, W, tsp::MAXENTFERNUNG, [&tab](STADTNR t, int j, bool) { return tab[t][j]; });
}

void FINSERT(const tsp::INSTANZ& inst, STADTNR anfang, WEG& W) {
  const tsp::ENTFMATRIX& tab = inst.tab;
  PaarEinfuegen<Groesser>(
      inst, anfang, W, -tsp::MAXENTFERNUNG, [&tab](STADTNR t, int j, bool) { return tab[t][j]; });
}

void MINSNI(const tsp::INSTANZ& inst, STADTNR anfang, WEG& W) {
  const tsp::ENTFMATRIX& tab = inst.tab;
  PaarEinfuegen<Kleiner>(
      inst, anfang, W, MAXENTFERNUNG_REAL,
      [&tab, anfang](STADTNR t, int j, bool) { return Quotient(tab, t, j, anfang); }, GRUND::QUOTIENT);
}

void MAXSNI(const tsp::INSTANZ& inst, STADTNR anfang, WEG& W) {
  const tsp::ENTFMATRIX& tab = inst.tab;
  PaarEinfuegen<Groesser>(
      inst, anfang, W, -MAXENTFERNUNG_REAL,
      [&tab, anfang](STADTNR t, int j, bool) { return Quotient(tab, t, j, anfang); }, GRUND::QUOTIENT);
}

// In the first step the tour city is the start: the plain distance from it.
void MINOSNI(const tsp::INSTANZ& inst, STADTNR anfang, WEG& W) {
  const tsp::ENTFMATRIX& tab = inst.tab;
  PaarEinfuegen<Kleiner>(
      inst, anfang, W, MAXENTFERNUNG_REAL,
      [&tab, anfang](STADTNR t, int j, bool erster) {
        return erster ? static_cast<double>(tab[t][j]) : Quotient(tab, t, j, anfang);
      },
      GRUND::QUOTIENT, true);
}

void MAXOSNI(const tsp::INSTANZ& inst, STADTNR anfang, WEG& W) {
  const tsp::ENTFMATRIX& tab = inst.tab;
  PaarEinfuegen<Groesser>(
      inst, anfang, W, -MAXENTFERNUNG_REAL,
      [&tab, anfang](STADTNR t, int j, bool erster) {
        return erster ? static_cast<double>(tab[t][j]) : Quotient(tab, t, j, anfang);
      },
      GRUND::QUOTIENT, true);
}

// Sums in 64 bits: equal to the 32-bit sum for every admissible table.
void MINSI(const tsp::INSTANZ& inst, STADTNR anfang, WEG& W) {
  const tsp::ENTFMATRIX& tab = inst.tab;
  PaarEinfuegen<Kleiner>(
      inst, anfang, W, std::int64_t{tsp::MAXENTFERNUNG},
      [&tab, anfang](STADTNR t, int j, bool) { return std::int64_t{tab[t][j]} + tab[j][anfang]; },
      GRUND::SUMME);
}

void MAXSI(const tsp::INSTANZ& inst, STADTNR anfang, WEG& W) {
  const tsp::ENTFMATRIX& tab = inst.tab;
  PaarEinfuegen<Groesser>(
      inst, anfang, W, -std::int64_t{tsp::MAXENTFERNUNG},
      [&tab, anfang](STADTNR t, int j, bool) { return std::int64_t{tab[t][j]} + tab[j][anfang]; },
      GRUND::SUMME);
}

void MINPI(const tsp::INSTANZ& inst, STADTNR anfang, WEG& W) {
  const tsp::ENTFMATRIX& tab = inst.tab;
  PaarEinfuegen<Kleiner>(
      inst, anfang, W, kMaxProdukt,
      [&tab, anfang](STADTNR t, int j, bool) { return std::int64_t{tab[j][anfang]} * tab[t][j]; },
      GRUND::PRODUKT);
}

void MAXPI(const tsp::INSTANZ& inst, STADTNR anfang, WEG& W) {
  const tsp::ENTFMATRIX& tab = inst.tab;
  PaarEinfuegen<Groesser>(
      inst, anfang, W, -kMaxProdukt,
      [&tab, anfang](STADTNR t, int j, bool) { return std::int64_t{tab[j][anfang]} * tab[t][j]; },
      GRUND::PRODUKT);
}

namespace {
// The sweep over every start city, named at the code's last line.
template <void (*F)(const tsp::INSTANZ&, STADTNR, WEG&)>
STADTNR Auto(const tsp::INSTANZ& inst, WEG& MWEG) {
  return AUTO_STARTPUNKT_VON<F>(inst, MWEG, kZeileEinfuegenOhneStart);
}
}  // namespace

STADTNR AUTO_CINSERT(const tsp::INSTANZ& inst, WEG& MWEG) { return Auto<CINSERT>(inst, MWEG); }
STADTNR AUTO_NINSERT(const tsp::INSTANZ& inst, WEG& MWEG) { return Auto<NINSERT>(inst, MWEG); }
STADTNR AUTO_FINSERT(const tsp::INSTANZ& inst, WEG& MWEG) { return Auto<FINSERT>(inst, MWEG); }
STADTNR AUTO_MINSNI(const tsp::INSTANZ& inst, WEG& MWEG) { return Auto<MINSNI>(inst, MWEG); }
STADTNR AUTO_MAXSNI(const tsp::INSTANZ& inst, WEG& MWEG) { return Auto<MAXSNI>(inst, MWEG); }
STADTNR AUTO_MINOSNI(const tsp::INSTANZ& inst, WEG& MWEG) { return Auto<MINOSNI>(inst, MWEG); }
STADTNR AUTO_MAXOSNI(const tsp::INSTANZ& inst, WEG& MWEG) { return Auto<MAXOSNI>(inst, MWEG); }
STADTNR AUTO_MINSI(const tsp::INSTANZ& inst, WEG& MWEG) { return Auto<MINSI>(inst, MWEG); }
STADTNR AUTO_MAXSI(const tsp::INSTANZ& inst, WEG& MWEG) { return Auto<MAXSI>(inst, MWEG); }
STADTNR AUTO_MINPI(const tsp::INSTANZ& inst, WEG& MWEG) { return Auto<MINPI>(inst, MWEG); }
STADTNR AUTO_MAXPI(const tsp::INSTANZ& inst, WEG& MWEG) { return Auto<MAXPI>(inst, MWEG); }

}  // namespace tsp_alg
