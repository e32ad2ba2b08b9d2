// The steps of a method, for a reader who watches it work (the window's step
// view, `tsp-batch trace`, `tsp-batch animate`). A run carries an observer in
// its progress record; without one (every normal run) a method pays one
// predictable branch per step and builds nothing. The observer sees each step
// on the computing thread and must not change the instance; it may throw
// ABGEBROCHEN to end the run as a cancel does.
#pragma once

#include <cstdint>
#include <string>

#include "solver/fortschritt.h"
#include "workbench/kern/babknoten.h"
#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"
#include "workbench/kern/schritt.h"

namespace tsp_alg {

using tsp::GRUND;
using tsp::KANTE;
using tsp::SCHRITT;
using tsp::SCHRITT_TEXT;
using tsp::SCHRITTTYP;

class BEOBACHTER {
 public:
  virtual void Schritt(const SCHRITT& s) = 0;
  // Method 30: a node of the search, just before the step it leads to (a
  // cut, a new best trip or the include of its edge). Most watchers want
  // only the steps.
  virtual void Knoten(const tsp::BAB_KNOTEN& k) { (void)k; }

 protected:
  ~BEOBACHTER() = default;
};

// Hands a step to the observer of `f`; call only when there is one.
inline void MELDE(const FORTSCHRITT& f, const SCHRITT& s) { f.beobachter->Schritt(s); }

// The observer of `f` is away while one lives: the parts a method runs many
// times over (each start city of a sweep) would bury its own steps.
class BEOBACHTER_PAUSE {
 public:
  explicit BEOBACHTER_PAUSE(FORTSCHRITT& f) : f_(f), b_(f.beobachter) { f.beobachter = nullptr; }
  ~BEOBACHTER_PAUSE() { f_.beobachter = b_; }
  BEOBACHTER_PAUSE(const BEOBACHTER_PAUSE&) = delete;
  BEOBACHTER_PAUSE& operator=(const BEOBACHTER_PAUSE&) = delete;

 private:
  FORTSCHRITT& f_;
  BEOBACHTER* b_;
};

// The steps the construction methods share, built only when watched (kept
// out of line so that the method's loop stays as it was). MELDE_ANGEHAENGT:
// the path W has just grown by its last city, `besucht` marks the cities
// that were not candidates for it (nullptr: none were, the closing start
// city). MELDE_EINGEFUEGT: W has just received the city at `pos`. Both name
// the distance of the new edge (appended) or the growth of the length
// (inserted) themselves; the method adds what its rule compared: `grund`
// and `wert`, for an insertion the city's distance to the tour where that
// chose it, for the walk of a tree the tree. Every step names the line of
// its family's code it is at (`zeile`, see erklaerung.h).
[[gnu::cold, gnu::noinline]] void MELDE_ANGEHAENGT(const tsp::INSTANZ& inst, const FORTSCHRITT& f, int zeile,
                                                   const tsp::WEG& W, const bool* besucht, GRUND grund = GRUND::KEINER,
                                                   double wert = 0.0, const tsp::WEG* baum = nullptr);
[[gnu::cold, gnu::noinline]] void MELDE_EINGEFUEGT(const tsp::INSTANZ& inst, const FORTSCHRITT& f, int zeile,
                                                   const tsp::WEG& W, int pos, std::int64_t entfernung = SCHRITT::kKein,
                                                   GRUND grund = GRUND::KEINER, double wert = 0.0);
// The start city `anfang` of a sweep gave `w`; `beste` (of length `m`) is
// the best so far.
[[gnu::cold, gnu::noinline]] void MELDE_STARTSTADT(const tsp::INSTANZ& inst, const FORTSCHRITT& f, int zeile,
                                                   tsp::STADTNR anfang, const tsp::WEG& w, const tsp::WEG& beste,
                                                   std::int64_t m);

// Puts into `s` the edges of `alt` that `neu` lacks and those of `neu` that
// `alt` lacks, as undirected edges (the map draws them so), at most kKanten
// each; both are round trips over the same cities.
void KANTEN_UNTERSCHIED(const tsp::WEG& alt, const tsp::WEG& neu, SCHRITT& s);

}  // namespace tsp_alg
