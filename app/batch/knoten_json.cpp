/*
 * Builds the JSON object for one search node, inserting keys in the order they are printed. The
 * keys present depend on the node: the root has no edge, an unvisited node no matrix or
 * reductions, and only a branching node lists its zeros and the chosen entry. Readers must
 * therefore test for a key first.
 */
#include "app/batch/knoten_json.h"

#include "app/batch/gemeinsam.h"

namespace tsp_batch {

namespace {

const char* Zweig(tsp::BAB_ZWEIG z) {
  switch (z) {
    case tsp::BAB_ZWEIG::WURZEL: return "root";
    case tsp::BAB_ZWEIG::EIN: return "include";
    case tsp::BAB_ZWEIG::AUS: return "exclude";
  }
  return "?";
}

const char* Ausgang(tsp::BAB_AUSGANG a) {
  switch (a) {
    case tsp::BAB_AUSGANG::VERZWEIGT: return "branch";
    case tsp::BAB_AUSGANG::SCHRANKE: return "cut_bound";
    case tsp::BAB_AUSGANG::LEER: return "cut_no_entry";
    case tsp::BAB_AUSGANG::RUNDREISE: return "round_trip";
    case tsp::BAB_AUSGANG::NICHT_BESUCHT: return "exclude_cut";
  }
  return "?";
}

// Starting from array() makes an empty vector come out as [] and not as null.
template <typename T>
nlohmann::ordered_json Zahlen(const std::vector<T>& v) {
  nlohmann::ordered_json j = nlohmann::ordered_json::array();
  for (const T x : v) j.push_back(x);
  return j;
}

}  // namespace

nlohmann::ordered_json KNOTEN_JSON(const tsp::BAB_KNOTEN& k) {
  nlohmann::ordered_json j;
  j["number"] = k.nummer;
  j["parent"] = k.eltern;
  j["branch"] = Zweig(k.zweig);
  if (k.zweig != tsp::BAB_ZWEIG::WURZEL) j["edge"] = {k.kante.von, k.kante.nach};
  j["depth"] = k.tiefe;
  j["end"] = Ausgang(k.ausgang);
  if (k.ausgang != tsp::BAB_AUSGANG::NICHT_BESUCHT) {
    j["rows"] = Zahlen(k.zeilen);
    j["columns"] = Zahlen(k.spalten);
    nlohmann::ordered_json m = nlohmann::ordered_json::array();
    for (int i = 0; i < k.Groesse(); ++i) {
      nlohmann::ordered_json z = nlohmann::ordered_json::array();
      for (int c = 0; c < k.Groesse(); ++c) {
        const std::int32_t e = k.Eintrag(i, c);
        // Anything from MAXSTRECKE upwards marks a forbidden entry; null keeps a reader from
        // taking it for a length.
        if (e >= tsp::MAXSTRECKE) {
          z.push_back(nullptr);
        } else {
          z.push_back(e);
        }
      }
      m.push_back(z);
    }
    j["matrix"] = m;
    j["row_reductions"] = Zahlen(k.zeilen_reduktion);
    j["column_reductions"] = Zahlen(k.spalten_reduktion);
  }
  j["cost_before"] = k.kosten_vorher;
  j["reduction"] = k.reduktion;
  j["bound"] = k.schranke;
  // A negative value means no best length to report; 0 is still written.
  if (k.bestlaenge >= 0) j["best_length"] = k.bestlaenge;
  if (k.ausgang == tsp::BAB_AUSGANG::VERZWEIGT) {
    nlohmann::ordered_json n = nlohmann::ordered_json::array();
    // z.zeile and z.spalte index the node's matrix, not the cities. With zeilen {2,5} and spalten
    // {1,4}, a zero at row 1, column 0 with penalty 7 becomes [5,1,7].
    for (const tsp::BAB_NULL& z : k.nullen) n.push_back({k.zeilen[z.zeile], k.spalten[z.spalte], z.strafe});
    j["zeros"] = n;
    j["chosen"] = {k.zeilen[k.zeile], k.spalten[k.spalte]};
    j["penalty"] = k.strafe;
    j["exclude_bound"] = k.ausschluss_schranke;
  }
  if (k.ausgang == tsp::BAB_AUSGANG::RUNDREISE) j["round_trip"] = JSON_LISTE(k.rundreise);
  return j;
}

}  // namespace tsp_batch
