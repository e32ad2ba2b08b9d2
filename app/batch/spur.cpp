/*
 * Lists the steps of a running method as lines of JSON and ends with solve's own result line.
 * SPUREN hangs a SCHREIBER into the request as its watcher and lets DATEI_LOESEN do the run. The
 * watcher's Knoten keeps a search node back until the next Schritt, which turns the step into an
 * object through SCHRITT_JSON, attaches the node and prints it. The flag `weg` links both
 * directions: the watcher sets it when stdout fails, the run reads it through `aufhoeren`, and
 * SPUREN looks at it afterwards to choose the exit status.
 */
#include "app/batch/spur.h"

#include <CLI/CLI.hpp>
#include <atomic>
#include <cmath>
#include <iostream>

#include "app/batch/gemeinsam.h"
#include "app/batch/knoten_json.h"
#include "platform/cp437.h"

namespace tsp_batch {

using tsp_alg::SCHRITT;
using tsp_alg::SCHRITTTYP;

namespace {

// These words are the values of "kind" in the output, so renaming one changes what readers of the
// trace have to match.
const char* Art(SCHRITTTYP a) {
  switch (a) {
    case SCHRITTTYP::ANGEHAENGT: return "appended";
    case SCHRITTTYP::EINGEFUEGT: return "inserted";
    case SCHRITTTYP::VERSCHMOLZEN: return "merged";
    case SCHRITTTYP::FESTGELEGT: return "settled";
    case SCHRITTTYP::BAUMKANTE: return "tree_edge";
    case SCHRITTTYP::WEGSTUECK: return "path";
    case SCHRITTTYP::ORDNUNG: return "order";
    case SCHRITTTYP::VERSUCH: return "try";
    case SCHRITTTYP::AUFGENOMMEN: return "include";
    case SCHRITTTYP::AUSGESCHLOSSEN: return "exclude";
    case SCHRITTTYP::RUNDREISE: return "round_trip";
    case SCHRITTTYP::TAUSCH: return "exchange";
    case SCHRITTTYP::STUFE: return "level";
    case SCHRITTTYP::STARTSTADT: return "start";
    case SCHRITTTYP::ABGESCHNITTEN: return "cut";
  }
  // The switch has no default, so a compiler can warn about a kind without a word; only a value
  // outside the cases gets here.
  return "?";
}

// Two integers in braces become an inner array: an edge from 3 to 7 is appended as [3,7]. With
// `anzahl` 0 the pointer is not touched and the result is [], not null.
nlohmann::ordered_json Kanten(const tsp_alg::KANTE* k, int anzahl) {
  nlohmann::ordered_json j = nlohmann::ordered_json::array();
  for (int i = 0; i < anzahl; ++i) j.push_back({k[i].von, k[i].nach});
  return j;
}

// Prints each step up to the limit; later steps pass unseen. The first
// write that fails (the reader of a pipe gone) stops the run: nothing it
// computes could still be read.
struct SCHREIBER : tsp_alg::BEOBACHTER {
  // Empty means no limit; 0 lists no step at all.
  std::optional<std::uint64_t> max;
  std::uint64_t gezeigt = 0;
  std::optional<nlohmann::ordered_json> knoten;  // method 30: goes with the next step
  // Atomic because the method's thread sets it while the run polls it through
  // LOESE_AUFTRAG::aufhoeren.
  std::atomic<bool> weg{false};                  // stdout failed
  void Schritt(const SCHRITT& s) override {
    // With a limit of 2, steps 1 and 2 pass while `gezeigt` is 0 and 1; the third finds 2 >= 2 and
    // returns before any JSON is built.
    if (weg.load() || (max && gezeigt >= *max)) return;
    ++gezeigt;
    nlohmann::ordered_json j = SCHRITT_JSON(s, gezeigt);
    if (knoten) j["node"] = std::move(*knoten);
    // Moving from the value leaves the optional engaged, so without this reset the following step
    // would carry an emptied "node".
    knoten.reset();
    std::cout << JSON_TEXT(j) << '\n';
    AUSGABE_MERKEN();
    if (!std::cout) weg.store(true);
  }
  // Runs before the step it belongs to; a second node arriving before the next step replaces the
  // first. Once the limit is reached no step could carry it, so its JSON is not built.
  void Knoten(const tsp::BAB_KNOTEN& k) override {
    if (max && gezeigt >= *max) return;
    knoten = KNOTEN_JSON(k);
  }
};

}  // namespace

// A field is written only when the step has it. Absence is marked differently by type: 0 for
// cities, the code line and counts, a negative number for lengths, bound and depth, kKein for
// distance, growth and gain, and empty for lists. A length, bound or depth of 0 is therefore a
// real value and is written.
nlohmann::ordered_json SCHRITT_JSON(const SCHRITT& s, std::uint64_t nummer) {
  nlohmann::ordered_json j;
  j["step"] = nummer;
  j["kind"] = Art(s.art);
  if (s.zeile > 0) j["line"] = s.zeile;
  {
    // On the method's thread, beside the messages of the run.
    const IN_AUSGABESPRACHE ausgabe;
    j["text"] = platform::Cp437ToUtf8(tsp_alg::SCHRITT_TEXT(s));
  }
  if (s.stadt != 0) j["city"] = s.stadt;
  if (!s.weg.empty()) j["tour"] = JSON_LISTE(s.weg);
  if (s.laenge >= 0) j["length"] = s.laenge;
  if (s.anzahl_hinzu > 0) j["added"] = Kanten(s.hinzu, s.anzahl_hinzu);
  if (s.anzahl_entfernt > 0) j["removed"] = Kanten(s.entfernt, s.anzahl_entfernt);
  if (!s.kandidaten.empty()) j["candidates"] = JSON_LISTE(s.kandidaten);
  if (s.schranke >= 0) j["bound"] = s.schranke;
  if (s.tiefe >= 0) j["depth"] = s.tiefe;
  // The step's own `nummer` means something different for each kind, hence the separate keys; it
  // is not the parameter `nummer`, which went out as "step".
  switch (s.art) {
    case SCHRITTTYP::VERSUCH: j["try"] = s.nummer; break;
    case SCHRITTTYP::TAUSCH: j["pass"] = s.nummer; break;
    case SCHRITTTYP::STUFE:
      j["level"] = s.nummer;
      j[s.schwelle ? "threshold" : "temperature"] = s.temperatur;
      break;
    default: break;
  }
  // Why the step was taken, each value a field of its own.
  if (s.entfernung != SCHRITT::kKein) j["distance"] = s.entfernung;
  if (s.grund != tsp::GRUND::KEINER) {
    // A whole value (a sum, a product, a count) as a whole number.
    const bool ganz = std::isfinite(s.wert) && std::trunc(s.wert) == s.wert && std::fabs(s.wert) < 9.0e15;
    // Up to 2^53, about 9.007e15, a double holds each whole number exactly, so below 9.0e15 the
    // cast loses nothing and cannot overflow. A value of 12.0 is printed as 12, while 2.5 stays a
    // fraction.
    if (ganz) {
      j[tsp::GRUND_FELD(s.grund)] = static_cast<std::int64_t>(s.wert);
    } else {
      j[tsp::GRUND_FELD(s.grund)] = s.wert;
    }
  }
  if (s.zuwachs != SCHRITT::kKein) j["growth"] = s.zuwachs;
  if (s.gewinn != SCHRITT::kKein) j["gain"] = s.gewinn;
  if (s.stadt2 != 0) j["swapped"] = {s.stadt, s.stadt2};
  if (!s.anhang.empty()) j["appended_path"] = JSON_LISTE(s.anhang);
  if (!s.baum.empty()) j["tree"] = JSON_LISTE(s.baum);
  // The first part alone decides; the second is written along with it, as an array of two lists.
  if (!s.teil1.empty()) j["sub_tours"] = {JSON_LISTE(s.teil1), JSON_LISTE(s.teil2)};
  // The total is the test, so "checked" appears even when it is still 0. The move counts below
  // work the same way, with "tried" as the test.
  if (s.gesamt > 0) {
    j["checked"] = s.geprueft;
    j["total"] = s.gesamt;
  }
  if (s.versucht > 0) {
    j["tried"] = s.versucht;
    j["accepted"] = s.angenommen;
    j["uphill"] = s.schlechter;
  }
  if (!s.beste.empty()) j["best"] = JSON_LISTE(s.beste);
  if (s.bestlaenge >= 0) j["best_length"] = s.bestlaenge;
  return j;
}

CLI::App* SPUR_ANMELDEN(CLI::App& app, SPUR_OPTIONEN& o) {
  CLI::App* trace = LOESEN_ANMELDEN(app, o.loese, "trace");
  TEXT_OPTION(*trace, "--max-steps", o.max_schritte);
  return trace;
}

// `max` is assigned only when the option was given, so the caller's empty value keeps meaning all
// steps. A bad --max-steps is reported before errors in solve's options.
std::string SPUR_AUFTRAG_LESEN(const SPUR_OPTIONEN& o, LOESE_AUFTRAG& a, std::optional<std::uint64_t>& max) {
  if (o.max_schritte) {
    std::uint64_t k = 0;
    const ZAHL z = SAAT(*o.max_schritte, k);
    if (z != ZAHL::OK) return ZAHL_FEHLER(z, "--max-steps", "a whole number >= 0", *o.max_schritte);
    max = k;
  }
  return LOESE_AUFTRAG_LESEN(o.loese, a);
}

// The request is taken by value because it is given pointers to the local `schreiber`, which must
// not outlast this call in the caller's copy.
int SPUREN(LOESE_AUFTRAG a, std::optional<std::uint64_t> max) {
  SCHREIBER schreiber;
  schreiber.max = max;
  a.beobachter = &schreiber;
  a.aufhoeren = &schreiber.weg;
  LOESUNG l;
  const int status = DATEI_LOESEN(a, l);
  // Output that went nowhere ends the command with its reason, as in any
  // other command; the run stopped at it.
  if (schreiber.weg.load()) {
    // Its return value is not needed, since the status is kAbgelehnt either way.
    AUSGABE_PRUEFEN();
    return kAbgelehnt;
  }
  // A refused run has no result to print. A run stopped by its time limit or a signal has `l`
  // filled, so its line is still written and its own status returned.
  if (status != kFertig && !l.abgebrochen) return status;
  LOESUNG_SCHREIBEN(l, std::cout);
  return AUSGABE_PRUEFEN() ? status : kAbgelehnt;
}

// Describes the keys that SCHRITT_JSON writes and the node's fields, so a key changed there has to
// be changed in this text too.
std::string SPUR_HILFE() {
  return R"(trace FILE --method N [the options of solve] [--max-steps K]
  Runs the method as solve does and prints one line of JSON per step of the
  method, then exactly the line solve prints. A step line has "step" (1, 2,
  ...), "kind", "line" (the line of the method's code that the step is at,
  from 1, as tsp-batch explain --method N numbers it), "text" (the step as
  the window's message bar shows it) and, where the step has them, "tour"
  (the partial or current tour), "length" (its length in thousandths; for
  a partial tour the sum of its edges), "added" and "removed" (edges as
  [from, to]), "city", "candidates",
  "bound", "depth", "pass", "try", "level", "temperature" or "threshold",
  "best" and "best_length" (the best tour so far), and what decided the
  step: "distance" (of the appended edge, or the city's to the tour),
  the rule's own value ("ratio", "sum", "product", "cities_on_path",
  "mean_distance", "distance_to_start", "distance_to_start_times_cities",
  "distance_to_start_over_mean"), "growth" (of the length), "gain" (of an
  exchange), "swapped" (two cities), "appended_path", "tree", "sub_tours"
  (the two joined), "checked" and "total" (orders), "tried", "accepted"
  and "uphill" (moves of a level). Lengths and distances in thousandths.
  Method 30 names the node of each step in "text" and adds the kind "cut"; a step that
  a node of its search leads to (the include of the node's edge, a cut, a new best round trip)
  carries that node as "node": "number", "parent" (0: none), "branch"
  (root, include, exclude) and "edge", "depth", "end" (branch, cut_bound,
  cut_no_entry, round_trip, or exclude_cut: an exclude branch cut unvisited,
  number 0, no matrix), "rows" and "columns" (cities), "matrix" (after the
  reduction, null forbidden), "row_reductions", "column_reductions",
  "cost_before", "reduction", "bound", "best_length" (once there is one),
  for a branch "zeros" ([from, to, penalty] each), "chosen", "penalty" and
  "exclude_bound", for a round trip "round_trip".
  --max-steps K  list the first K steps only; the result line still comes.
  The first step that cannot be written (a pipe whose reader ended) stops
  the method: exit status 1 with the reason.

)";
}

}  // namespace tsp_batch
