// What branch and bound on several threads (solver/bab_parallel.cpp) needs
// of the node work (solver/bab_teil.cpp, over solver/bab_lauf.h): a
// worker's copy of the root, the split of the top of the tree into
// subtrees, and the search of one subtree against a best round trip the
// workers share.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/fortschritt.h"
#include "solver/suche_intern.h"
#include "workbench/kern/model.h"

namespace tsp_alg {

// A node of the search tree by its branches from the root: bit k of
// `zweige` is 1 where the k-th branch includes its edge, 0 where it
// excludes it. `schranke`: the bound of the last branch, at most the length
// of every trip below the node.
struct BAB_PFAD {
  std::uint64_t zweige = 0;
  int laenge = 0;
  std::int64_t schranke = 0;
};

// The best round trip of all workers as one word: its length above, below
// it the number of the subtree that found it (subtrees are numbered in the
// order the search with one thread meets them). Smaller words are better:
// shorter, or as short and earlier.
constexpr int kTeilBits = 24;
constexpr std::uint64_t kTeilMaske = (std::uint64_t{1} << kTeilBits) - 1;
inline std::uint64_t BAB_SCHLUESSEL(std::int64_t laenge, std::uint32_t teil) {
  return (static_cast<std::uint64_t>(laenge) << kTeilBits) | teil;
}
inline std::int64_t BAB_SCHLUESSEL_LAENGE(std::uint64_t s) { return static_cast<std::int64_t>(s >> kTeilBits); }

// Subtree `teil` cuts what is at least as long as a best trip of its own or
// of an earlier subtree, and only what is longer than one of a later
// subtree: the bound it cuts at.
inline std::int64_t BAB_SCHWELLE(std::uint64_t beste, std::uint32_t teil) {
  return BAB_SCHLUESSEL_LAENGE(beste) + ((beste & kTeilMaske) > teil ? 1 : 0);
}

// What the workers of one run share.
struct BAB_GETEILT {
  std::atomic<std::uint64_t> beste{BAB_SCHLUESSEL(tsp::MAXSTRECKE, 0)};  // no trip: the length limit
  std::atomic<bool> halt{false};  // a worker failed or was cancelled: the others stop too
};

// The search of one worker, in the instruction set the run chose.
class BAB_TEIL {
 public:
  virtual ~BAB_TEIL() = default;
  // A worker of its own: the root's matrices, no trip, no nodes.
  virtual std::unique_ptr<BAB_TEIL> Arbeiter() const = 0;
  // The nodes `tiefe` branches below the root, and the nodes above them
  // that do not branch, in the order of the search with one thread; an
  // exclude branch whose bound reaches the length limit is left out, as
  // that search leaves it. Nothing is cut against a trip.
  virtual void Zerlegen(int tiefe, std::vector<BAB_PFAD>& pfade) = 0;
  // Searches the subtree at `p`, number `teil` of Zerlegen's order, against
  // `g`; reports its nodes to the progress record of the thread.
  virtual void Durchsuchen(const BAB_PFAD& p, std::uint32_t teil, BAB_GETEILT& g) = 0;
  virtual std::uint64_t Knoten() const = 0;
  // The word of this worker's best trip; BAB_SCHLUESSEL(MAXSTRECKE, 0) for none.
  virtual std::uint64_t Beste() const = 0;
  // The root takes the trip of the worker that won and the nodes of all.
  virtual void Uebernehmen(const BAB_TEIL& sieger, std::uint64_t knoten) = 0;
};

// Runs the search below the root: splits, searches, hands the result back
// through wurzel.Uebernehmen.
class BAB_VERTEILER {
 public:
  virtual void Suchen(BAB_TEIL& wurzel) = 0;

 protected:
  ~BAB_VERTEILER() = default;
};

// BAB_LAUF<true> with the search handed to `v`; the caller has set up the
// progress record and checked that there are at least two cities.
std::uint64_t BAB_LAUF_VERTEILT(const tsp::INSTANZ& inst, tsp::WEG& ROUTE, BAB_BEFEHLE befehle, BAB_VERTEILER& v);

}  // namespace tsp_alg
