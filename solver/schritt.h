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
#include "workbench/kern/model.h"

namespace tsp_alg {

enum class SCHRITTTYP : std::uint8_t {
  ANGEHAENGT,    // 6-8, the walk of 29: `stadt` appended to the path `weg`
  EINGEFUEGT,    // 9-21: `stadt` inserted, `entfernt` the edge it replaces
  VERSCHMOLZEN,  // 22: two sub-tours joined; `weg` all sub-tours, 0 between them
  FESTGELEGT,    // 1: `stadt` settled; `weg` its shortest path, `laenge` that path's length
  BAUMKANTE,     // 2, 3, 29: the edge `hinzu[0]` joins the tree `weg` (pieces 0-separated)
  WEGSTUECK,     // 23-28: the shortest path to `stadt` appended to the walk `weg`
  ORDNUNG,       // 4: a new best order `weg`
  VERSUCH,       // 5: try `nummer` is `weg`, the best so far `beste`
  AUFGENOMMEN,   // 30: a node that includes the edge `hinzu[0]`; `weg` the fixed edges
  AUSGESCHLOSSEN,  // 30: a node that excludes the edge `entfernt[0]`
  RUNDREISE,     // 30: a new best round trip `weg`
  TAUSCH,        // 31-34, 37-39: an exchange made, pass `nummer`
  STUFE,         // 35, 36: temperature or threshold level `nummer` done
  STARTSTADT,    // automatic start sweep: start city `stadt` gave `weg`, best `beste`
};

struct KANTE {
  tsp::STADTNR von = 0;
  tsp::STADTNR nach = 0;
};

struct SCHRITT {
  static constexpr int kKanten = 4;  // a city swap changes four edges at most

  SCHRITTTYP art = SCHRITTTYP::ANGEHAENGT;
  tsp::STADTNR stadt = 0;
  tsp::WEG weg;         // the partial or current tour
  tsp::WEG beste;       // the best tour so far; empty where the step has none
  tsp::WEG kandidaten;  // 6-8: the cities looked at
  KANTE entfernt[kKanten];
  KANTE hinzu[kKanten];
  int anzahl_entfernt = 0;
  int anzahl_hinzu = 0;
  std::int64_t laenge = -1;       // of `weg` (the sum of its edges); -1: none
  std::int64_t bestlaenge = -1;   // of the best so far; -1: none
  std::int64_t schranke = -1;     // 30: the lower bound of the node
  int tiefe = -1;                 // 30: the number of fixed edges
  double temperatur = 0.0;        // 35, 36: the level's temperature or threshold
  bool schwelle = false;          // 36: a threshold, not a temperature
  std::uint64_t nummer = 0;       // try, pass or level, from 1
};

class BEOBACHTER {
 public:
  virtual void Schritt(const SCHRITT& s) = 0;

 protected:
  ~BEOBACHTER() = default;
};

// The step's line for the message bar (code page 437, at most 96 characters).
std::string SCHRITT_TEXT(const SCHRITT& s);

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
// city). MELDE_EINGEFUEGT: W has just received the city at `pos`.
[[gnu::cold, gnu::noinline]] void MELDE_ANGEHAENGT(const FORTSCHRITT& f, const tsp::WEG& W, const bool* besucht);
[[gnu::cold, gnu::noinline]] void MELDE_EINGEFUEGT(const FORTSCHRITT& f, const tsp::WEG& W, int pos);
// The start city `anfang` of a sweep gave `w`; `beste` (of length `m`) is
// the best so far.
[[gnu::cold, gnu::noinline]] void MELDE_STARTSTADT(const FORTSCHRITT& f, tsp::STADTNR anfang, const tsp::WEG& w,
                                                   const tsp::WEG& beste, std::int64_t m);

// Puts into `s` the edges of `alt` that `neu` lacks and those of `neu` that
// `alt` lacks, as undirected edges (the map draws them so), at most kKanten
// each; both are round trips over the same cities.
void KANTEN_UNTERSCHIED(const tsp::WEG& alt, const tsp::WEG& neu, SCHRITT& s);

}  // namespace tsp_alg
