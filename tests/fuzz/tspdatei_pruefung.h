// What every load must guarantee, whatever the bytes: a loaded instance lies
// inside all ranges and survives writing and reading again unchanged; a
// rejected file leaves the reset state and says in which line it went wrong. Shared by the libFuzzer target and
// the mutation test.
#pragma once

#include <string>
#include <string_view>

#include "workbench/kern/model.h"
#include "workbench/kern/tspdatei.h"
#include "tests/modell_dateien.h"

namespace tsp_pruefung {

struct Abbild {
  int n = 0;
  tsp::ENTFTYP typ = tsp::KART;
  tsp::ENTFERNUNG tab[tsp::MAXSTADT + 1][tsp::MAXSTADT + 1] = {};
  tsp::WEG vorher, aktuell;
  tsp::STADT karte[tsp::MAXSTADT + 1] = {};
};

inline void Aufnehmen(Abbild& a) {
  a.n = tsp::STADTANZAHL;
  a.typ = tsp::ENTFTABTYP;
  for (int i = 1; i <= a.n; ++i)
    for (int j = 1; j <= a.n; ++j) a.tab[i][j] = tsp::ENTFTAB[i][j];
  a.vorher = tsp::VORHER;
  a.aktuell = tsp::AKTUELL;
  for (int i = 1; i <= a.n; ++i) a.karte[i] = tsp::STADTKARTE[i];
}

inline bool Gleich(const Abbild& a, const Abbild& b) {
  if (a.n != b.n || a.typ != b.typ || !(a.vorher == b.vorher) || !(a.aktuell == b.aktuell))
    return false;
  for (int i = 1; i <= a.n; ++i) {
    if (a.karte[i].X != b.karte[i].X || a.karte[i].Y != b.karte[i].Y) return false;
    for (int j = 1; j <= a.n; ++j)
      if (a.tab[i][j] != b.tab[i][j]) return false;
  }
  return true;
}

// Checks the state right after LADEN_TEXT returned s (and BERICHT, when
// given). Empty when all is well, otherwise what went wrong.
inline std::string PruefeZustand(tsp::LADE_STATUS s, Abbild& vorher_abbild,
                                 Abbild& nachher_abbild, const tsp::LADE_BERICHT* bericht = nullptr) {
  using namespace tsp;
  using namespace tsp_test;
  if (s == LADE_STATUS::FEHLER) {
    if (STADTANZAHL != 0 || ENTFTABOK || !AKTUELL.empty() || !VORHER.empty() || ZEIT1 != 0)
      return "failed load left state behind";
    // Bytes in memory are refused only for what they hold: the reason names
    // its line, whichever format they were read as.
    if (bericht && !bericht->fehler.starts_with("Zeile ")) return "refusal without a line: " + bericht->fehler;
    return {};
  }
  if (s != LADE_STATUS::OK) return "unexpected status";
  const int n = STADTANZAHL;
  if (n < 1 || n > MAXSTADT) return "city count out of range";
  if (!ENTFTABOK || ZEIT1 != 0) return "table flag or time stamp wrong";
  if (ENTFTABTYP != KART && ENTFTABTYP != SYMM && ENTFTABTYP != ASYMM) return "table kind";
  for (int i = 1; i <= n; ++i) {
    if (STADTKARTE[i].X < 0 || STADTKARTE[i].X > MAXX || STADTKARTE[i].Y < 0 ||
        STADTKARTE[i].Y > MAXY)
      return "coordinate out of range";
    for (int j = 1; j <= n; ++j)
      if (ENTFTAB[i][j] < 0 || ENTFTAB[i][j] >= MAXSTRECKE) return "distance out of range";
  }
  for (const WEG* w : {&VORHER, &AKTUELL})
    for (const STADTNR c : *w)
      if (c > MAXSTADT) return "tour entry out of range";

  // Written and read again, the instance stays the same, and the text is a
  // fixed point of writing.
  Aufnehmen(vorher_abbild);
  const std::string text = DATEITEXT();
  if (LADEN_TEXT(text) != LADE_STATUS::OK) return "own file rejected";
  Aufnehmen(nachher_abbild);
  if (!Gleich(vorher_abbild, nachher_abbild)) return "round trip changed the instance";
  if (DATEITEXT() != text) return "second write differs";
  return {};
}

}  // namespace tsp_pruefung
