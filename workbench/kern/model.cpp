/*
 * Keeps the one global instance consistent while cities come and go, and builds, measures and
 * classifies tours over it. The table grows with a new city only while ENTFTABOK holds; deleting a
 * city closes the gap in map and table and drops both tours, whose numbers would then mean other
 * cities. Tour typing, table filling and the random tour each have one body, reached through an
 * overload for the globals and one for an INSTANZ value. Cities count from 1, and 0 in a tour is a
 * separator.
 */
#include "workbench/kern/model.h"

#include <cmath>

#include "platform/random.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/instanz.h"

namespace tsp {

VERFTEXT_T VERFTEXT(int k) {
  if (VERFAHRENSTEXT == nullptr || k < 1 || k > VERFANZAHL) return {};
  return VERFAHRENSTEXT(k);
}

WEGTYPMENGE VERFWEGTYPEN(int k) {
  if (VERFAHRENSWEGTYPEN == nullptr || k < 1 || k > VERFANZAHL) return {};
  return VERFAHRENSWEGTYPEN(k);
}

std::int64_t WEGLAENGE(const WEG& W) {
  std::int64_t sum = 0;
  for (int i = 2; i <= W.size(); ++i) {
    const STADTNR a = W[i - 1];
    const STADTNR b = W[i];
    // A pair touching a separator adds nothing: 1 2 0 3 4 sums the entries [1][2] and [3][4].
    if (a != 0 && b != 0) sum += ENTFTAB[a][b];
  }
  return sum;
}

namespace {

std::uint8_t Wegtyp(const WEG& W, int staedte) {
  const int L = W.size();
  if (L == 0) return 0;

  std::bitset<256> seen;
  int type = 2;
  int i = 1;
  for (; i <= L; ++i) {
    if (seen[W[i]]) {
      type = 1;
      break;
    }
    seen.set(W[i]);
  }
  // The loop stopped at the first repeat; only if that is the last entry and equals the first is
  // the tour closed. With three cities, 1 2 3 1 gives 3, then 13, then 113, while 1 2 1 3 stays at
  // 1 and ends as 111.
  if (type == 1 && i == L && W[L] == W[1]) type = 3;
  // Tested before the rest joins seen, so a separator after the first repeat does not count here.
  if (!seen[0]) type += 10;

  for (; i <= L; ++i) seen.set(W[i]);
  std::bitset<256> all;
  for (int c = 1; c <= staedte; ++c) all.set(c);
  if (seen == all || seen == (std::bitset<256>(all).set(0))) type += 100;
  return static_cast<std::uint8_t>(type);
}

}  // namespace

std::uint8_t WEGTYP(const WEG& W) { return Wegtyp(W, STADTANZAHL); }
std::uint8_t WEGTYP(const INSTANZ& I, const WEG& W) { return Wegtyp(W, I.n); }

// ZEIT2, the map and the table keep their old contents; ZEIT1, STADTANZAHL and ENTFTABOK mark them
// as void.
void NEUSTART() {
  ZEIT1 = 0;
  ENTFTABOK = false;
  STADTANZAHL = 0;
  VORHER.clear();
  AKTUELL.clear();
}

namespace {
ENTFERNUNG Zufallsentfernung() { return 1000 * platform::Random(MAXZUFALL) + 1000; }
}  // namespace

ENTFERNUNG KARTENENTFERNUNG(const STADT& A, const STADT& B) {
  // Coordinates are map units (0..MAXX, 0..MAXY), so the squares fit in 32 bits;
  // 64 bits keep odd loaded values defined as well.
  const std::int64_t dx = std::int64_t{A.X} - B.X;
  const std::int64_t dy = std::int64_t{A.Y} - B.Y;
  const long double d = 1000.0L * std::sqrt(static_cast<long double>(dx * dx + dy * dy));
  return static_cast<ENTFERNUNG>(std::llround(d));
}

namespace {
// One body for the globals and for a value, so that both draw the same
// numbers in the same order.
void Bestimme(const STADT* KARTE, int N, ENTFMATRIX& TAB, STADTNR NR, ENTFTYP TYP) {
  // i == NR draws as well, though the diagonal is overwritten below; skipping it would shift the
  // random sequence. ASYMM draws twice per city, row first, then column.
  for (int i = 1; i <= N; ++i) {
    ENTFERNUNG row;
    if (TYP == KART) {
      row = KARTENENTFERNUNG(KARTE[NR], KARTE[i]);
    } else {
      row = Zufallsentfernung();
    }
    TAB[NR][i] = row;
    TAB[i][NR] = TYP == ASYMM ? Zufallsentfernung() : row;
  }
  TAB[NR][NR] = 0;
}
}  // namespace

void BESTIMME_ENTFERNUNG(STADTNR NR, ENTFTYP TYP) { Bestimme(STADTKARTE, STADTANZAHL, ENTFTAB, NR, TYP); }
void BESTIMME_ENTFERNUNG(INSTANZ& I, STADTNR NR, ENTFTYP TYP) { Bestimme(I.karte.data(), I.n, I.tab, NR, TYP); }

STADTNR FINDE_STADT(std::int32_t XX, std::int32_t YY) {
  STADTNR best = 0;
  double smallest = 1e38;
  for (int i = 1; i <= STADTANZAHL; ++i) {
    const std::int64_t dx = std::int64_t{XX} - STADTKARTE[i].X;
    const std::int64_t dy = std::int64_t{YY} - STADTKARTE[i].Y;
    const double d = static_cast<double>(dx * dx + dy * dy);
    if (d < smallest) {
      smallest = d;
      best = static_cast<STADTNR>(i);
    }
  }
  return best;
}

bool NEUE_STADT_MODELL(std::int32_t XX, std::int32_t YY) {
  if (STADTANZAHL >= MAXSTADT) return false;
  // Count and map entry come first, because filling the new row and column reads both.
  ++STADTANZAHL;
  STADTKARTE[STADTANZAHL] = {XX, YY};
  if (ENTFTABOK) BESTIMME_ENTFERNUNG(STADTANZAHL, ENTFTABTYP);
  return true;
}

void LOESCHE_STADT(STADTNR NR) {
  const int n = STADTANZAHL;
  if (NR < 1 || NR > n) return;
  // Whole rows move up first, then the columns within the n - 1 rows left. Deleting city 2 of 4
  // turns rows 3 and 4 into 2 and 3, then the columns likewise.
  for (int i = NR; i <= n - 1; ++i) {
    STADTKARTE[i] = STADTKARTE[i + 1];
    ENTFTAB[i] = ENTFTAB[i + 1];
  }
  for (int i = 1; i <= n - 1; ++i)
    for (int j = NR; j <= n - 1; ++j) ENTFTAB[i][j] = ENTFTAB[i][j + 1];
  STADTANZAHL = static_cast<STADTNR>(n - 1);
  VORHER.clear();
  AKTUELL.clear();
  if (STADTANZAHL == 0) ENTFTABOK = false;
}

void NRWEG(WEG& W) {
  W.clear();
  for (int i = 1; i <= STADTANZAHL; ++i) W.push_back(static_cast<STADTNR>(i));
  W.push_back(1);
}

namespace {

void Zufallsweg(int staedte, WEG& W) {
  W.clear();
  for (int i = 1; i <= staedte; ++i) W.push_back(static_cast<STADTNR>(i));
  for (int i = 1; i <= staedte; ++i) {
    const int j = platform::Random(staedte) + 1;
    std::swap(W[i], W[j]);
  }
  // Closed only after the shuffle, as W[1] may have changed.
  W.push_back(W[1]);
}

}  // namespace

void ZUFALLSWEG(WEG& W) { Zufallsweg(STADTANZAHL, W); }
void ZUFALLSWEG(const INSTANZ& I, WEG& W) { Zufallsweg(I.n, W); }

ABLEHNUNG LAUF_ABLEHNUNG(const WEGTYPMENGE& WEGTYPEN) {
  if (!WEGTYPEN[WEGTYP(AKTUELL)]) return ABLEHNUNG::FALSCHER_WEGTYP;
  if (!ENTFTABOK) return ABLEHNUNG::KEINE_TABELLE;
  return ABLEHNUNG::KEINE;
}

std::string_view ABLEHNUNGSTEXT(ABLEHNUNG A) {
  switch (A) {
    case ABLEHNUNG::FALSCHER_WEGTYP: return TEXT("Falscher Wegtyp!");
    case ABLEHNUNG::KEINE_TABELLE: return TEXT("Keine Entfernungstabelle vorhanden!");
    case ABLEHNUNG::KEINE: break;
  }
  return {};
}

}  // namespace tsp
