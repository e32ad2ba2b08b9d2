#include "app/batch/spur.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/batch/gemeinsam.h"
#include "platform/cp437.h"

namespace tsp_batch {

using tsp_alg::SCHRITT;
using tsp_alg::SCHRITTTYP;

namespace {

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
  }
  return "?";
}

nlohmann::ordered_json Kanten(const tsp_alg::KANTE* k, int anzahl) {
  nlohmann::ordered_json j = nlohmann::ordered_json::array();
  for (int i = 0; i < anzahl; ++i) j.push_back({k[i].von, k[i].nach});
  return j;
}

// Prints each step up to the limit; later steps pass unseen.
struct SCHREIBER : tsp_alg::BEOBACHTER {
  std::optional<std::uint64_t> max;
  std::uint64_t gezeigt = 0;
  void Schritt(const SCHRITT& s) override {
    if (max && gezeigt >= *max) return;
    ++gezeigt;
    std::cout << JSON_TEXT(SCHRITT_JSON(s, gezeigt)) << '\n';
    AUSGABE_MERKEN();
  }
};

}  // namespace

nlohmann::ordered_json SCHRITT_JSON(const SCHRITT& s, std::uint64_t nummer) {
  nlohmann::ordered_json j;
  j["step"] = nummer;
  j["kind"] = Art(s.art);
  j["text"] = platform::Cp437ToUtf8(tsp_alg::SCHRITT_TEXT(s));
  if (s.stadt != 0) j["city"] = s.stadt;
  if (!s.weg.empty()) j["tour"] = JSON_LISTE(s.weg);
  if (s.laenge >= 0) j["length"] = s.laenge;
  if (s.anzahl_hinzu > 0) j["added"] = Kanten(s.hinzu, s.anzahl_hinzu);
  if (s.anzahl_entfernt > 0) j["removed"] = Kanten(s.entfernt, s.anzahl_entfernt);
  if (!s.kandidaten.empty()) j["candidates"] = JSON_LISTE(s.kandidaten);
  if (s.schranke >= 0) j["bound"] = s.schranke;
  if (s.tiefe >= 0) j["depth"] = s.tiefe;
  switch (s.art) {
    case SCHRITTTYP::VERSUCH: j["try"] = s.nummer; break;
    case SCHRITTTYP::TAUSCH: j["pass"] = s.nummer; break;
    case SCHRITTTYP::STUFE:
      j["level"] = s.nummer;
      j[s.schwelle ? "threshold" : "temperature"] = s.temperatur;
      break;
    default: break;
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

std::string SPUR_AUFTRAG_LESEN(const SPUR_OPTIONEN& o, LOESE_AUFTRAG& a, std::optional<std::uint64_t>& max) {
  if (o.max_schritte) {
    std::uint64_t k = 0;
    const ZAHL z = SAAT(*o.max_schritte, k);
    if (z != ZAHL::OK) return ZAHL_FEHLER(z, "--max-steps", "a whole number >= 0", *o.max_schritte);
    max = k;
  }
  return LOESE_AUFTRAG_LESEN(o.loese, a);
}

int SPUREN(LOESE_AUFTRAG a, std::optional<std::uint64_t> max) {
  SCHREIBER schreiber;
  schreiber.max = max;
  a.beobachter = &schreiber;
  return LOESEN_UND_AUSGEBEN(a);
}

std::string SPUR_HILFE() {
  return R"(trace FILE --method N [the options of solve] [--max-steps K]
  Runs the method as solve does and prints one line of JSON per step of the
  method, then exactly the line solve prints. A step line has "step" (1, 2,
  ...), "kind", "text" (the step as the window's message bar shows it) and,
  where the step has them, "tour" (the partial or current tour), "length"
  (its length in thousandths; for a partial tour the sum of its edges),
  "added" and "removed" (edges as [from, to]), "city", "candidates",
  "bound", "depth", "pass", "try", "level", "temperature" or "threshold",
  "best" and "best_length" (the best tour so far).
  --max-steps K  list the first K steps only; the result line still comes.

)";
}

}  // namespace tsp_batch
