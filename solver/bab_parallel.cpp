// Branch and bound on several threads with the trip of the search on one.
//
// Why the result is the same. Call a node's matrix, its edge and its bounds
// its shape. The shape of every node follows from the branches that lead to
// it alone: a node reduces the matrix its parent handed down (the include
// branch writes the next level from it, the exclude branch forbids one entry
// of it) and chooses its edge by the penalties of that matrix; the best
// length only decides whether a node is visited at all. So there is one
// full tree, and the search on one thread walks it depth first, include
// branch before exclude branch, leaving out what it cuts. It cuts where a
// bound q reaches the best length T (q >= T; T starts at the length limit
// MAXSTRECKE) and records the trip of a leaf of length v when v < T. Every
// bound it cuts at is at most the length of each leaf below: reductions
// only add, and the exclude bound is exactly the reduction its branch then
// makes. Let v* be the shortest leaf length below the limit and L the first
// leaf in that order with length v*. Before L is met, T is the limit or the
// length of an earlier leaf, so T > v* >= every bound on the way to L: L is
// visited and recorded, and nothing after it is shorter or, as long, below
// T = v*. The search on one thread returns L (or nothing, when no leaf is
// below the limit).
//
// Here the top of the tree is split into subtrees numbered in that order
// (ZERLEGEN: every node a few branches down, and the leaves above them).
// A worker takes a subtree (in whatever order), reaches it from the root
// along its branches without cutting, and searches it as the one thread
// would, but against the best trip of all workers: the pair (length B,
// number j of the subtree that found it), smallest first. Subtree i cuts where (q, i) >=
// (B, j): at q >= B when j <= i, only at q > B when j > i; it records a
// leaf when (v, i) < (B, j). Take L in subtree i*. Every trip found before
// L has (v, j) > (v*, i*): an earlier subtree or an earlier leaf of i* has
// no leaf of length v*, and every leaf is at least v*. So no bound on the
// way to L is cut, (v*, i*) becomes the best pair when L is met, and no
// other leaf reaches it or goes below it. Whatever the order in which the
// workers run, at the end the best pair is (v*, i*), held with L's trip by
// the worker that searched i*. The pair is one word (bab_intern.h), so a
// worker reads it with one load at each node and improves it with one
// compare-and-swap.
#include "solver/bab_parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "solver/bab_intern.h"
#include "solver/fortschritt.h"
#include "solver/suche.h"

namespace tsp_alg {

namespace {

std::atomic<int> gFaeden{0};

// Many more subtrees than workers: their sizes are far apart (on 40 map
// cities the first of 64 holds a third of the nodes, the first of 1024 a
// fifth), and a worker that is done with its last one idles. A subtree
// costs its branches from the root again, one node per branch, and most end
// at their first node: about 512 per worker cost a few per cent.
int Tiefe(int faeden) {
  int tiefe = 6;
  while ((1 << tiefe) < 512 * faeden && tiefe < 16) ++tiefe;
  return tiefe;
}

class Verteiler final : public BAB_VERTEILER {
 public:
  Verteiler(int faeden, FORTSCHRITT& f) : faeden_(faeden), f_(f) {}

  void Suchen(BAB_TEIL& wurzel) override {
    std::vector<BAB_PFAD> pfade;
    std::uint64_t knoten = 0;
    {
      const std::unique_ptr<BAB_TEIL> zerleger = wurzel.Arbeiter();
      zerleger->Zerlegen(Tiefe(faeden_), pfade);
      knoten = zerleger->Knoten();
    }
    PRUEFE_ABBRUCH(f_);
    const int anzahl = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(faeden_), pfade.size()));
    std::vector<std::unique_ptr<BAB_TEIL>> arbeiter;
    for (int k = 0; k < anzahl; ++k) arbeiter.push_back(wurzel.Arbeiter());

    BAB_GETEILT g;
    const std::size_t N = pfade.size();
    const std::unique_ptr<std::atomic<bool>[]> genommen(new std::atomic<bool>[N]());
    std::mutex fehlerSperre;
    std::exception_ptr fehler;
    // Worker k searches the k-th of `anzahl` equal runs of subtrees in
    // order, then takes what is left of the others from their ends. So the
    // workers start far apart in the tree: one that meets a short trip
    // early cuts for all (on random maps of 34 cities and on swiss42 this
    // halves the nodes of two workers against handing out the subtrees in
    // order, and never costs more than a few per cent).
    const auto anfang = [&](int b) { return N * static_cast<std::size_t>(b) / static_cast<std::size_t>(anzahl); };
    const auto arbeiten = [&](BAB_TEIL& a, int k) {
      // A subtree whose bound is cut at its root needs no way there.
      const auto teil = [&](std::size_t i) {
        if (genommen[i].exchange(true, std::memory_order_relaxed)) return;
        const auto nummer = static_cast<std::uint32_t>(i);
        if (pfade[i].schranke >= BAB_SCHWELLE(g.beste.load(std::memory_order_relaxed), nummer)) return;
        a.Durchsuchen(pfade[i], nummer, g);
      };
      try {
        for (std::size_t i = anfang(k); i < anfang(k + 1); ++i) teil(i);
        for (int d = 1; d < anzahl; ++d) {
          const int b = (k + d) % anzahl;
          for (std::size_t i = anfang(b + 1); i-- > anfang(b);) teil(i);
        }
      } catch (...) {
        // The first reason stops the others; theirs is only that.
        const std::lock_guard<std::mutex> sperre(fehlerSperre);
        if (!fehler) fehler = std::current_exception();
        g.halt.store(true, std::memory_order_relaxed);
      }
    };
    // The calling thread is worker 0. A thread that cannot be started
    // leaves its subtrees to the others.
    std::vector<std::thread> faeden;
    faeden.reserve(static_cast<std::size_t>(anzahl));
    for (int k = 1; k < anzahl; ++k) {
      try {
        faeden.emplace_back([&, k] {
          FORTSCHRITT_BINDUNG bindung(f_);
          arbeiten(*arbeiter[static_cast<std::size_t>(k)], k);
        });
      } catch (...) {
        break;
      }
    }
    arbeiten(*arbeiter[0], 0);
    for (std::thread& t : faeden) t.join();
    if (fehler) std::rethrow_exception(fehler);

    const BAB_TEIL* sieger = arbeiter[0].get();
    for (const auto& a : arbeiter) {
      knoten += a->Knoten();
      if (a->Beste() < sieger->Beste()) sieger = a.get();
    }
    wurzel.Uebernehmen(*sieger, knoten);
  }

 private:
  int faeden_;
  FORTSCHRITT& f_;
};

}  // namespace

void RECHENFAEDEN_SETZEN(int faeden) { gFaeden.store(std::clamp(faeden, 0, kMaxRechenfaeden)); }

// In a browser the threads come from a pool made when the page starts,
// sized for this many (platform/web.cmake).
#if defined(__EMSCRIPTEN__)
constexpr unsigned kKerneHoechstens = 16;
#else
constexpr unsigned kKerneHoechstens = kMaxRechenfaeden;
#endif

int RECHENFAEDEN() {
  const int n = gFaeden.load();
  if (n > 0) return n;
  const unsigned kerne = std::thread::hardware_concurrency();
  return kerne == 0 ? 1 : static_cast<int>(std::min(kerne, kKerneHoechstens));
}

bool RECHENFAEDEN_LESEN(const char* text, int& faeden) {
  if (text == nullptr || *text == '\0') return false;
  int n = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return false;
    n = n * 10 + (*c - '0');
    if (n > kMaxRechenfaeden) return false;
  }
  if (n < 1) return false;
  faeden = n;
  return true;
}

std::uint64_t BAB_VERTEILT(const tsp::INSTANZ& inst, tsp::WEG& ROUTE, int FAEDEN, BAB_BEFEHLE befehle) {
  FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  if (FAEDEN <= 1 || f.beobachter != nullptr || inst.n < 3) return BAB_LAUF<true>(inst, ROUTE, befehle);
  f.art.store(SCHRITTART::KNOTEN);
  f.gesamt.store(0);
  f.schritte.store(0);
  f.beste.store(-1);
  PRUEFE_ABBRUCH(f);
  Verteiler v(FAEDEN, f);
  return BAB_LAUF_VERTEILT(inst, ROUTE, befehle, v);
}

}  // namespace tsp_alg
