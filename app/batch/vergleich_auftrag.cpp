/*
 * Checks the options of compare one after another and fills the request from them. The first
 * option that does not hold ends the reading: its error text goes back to the caller, and the
 * request stays partly filled. A method that merely lacks an input is no error; it is noted on
 * stderr and dropped. The seeds read here are matched to files only later, through SAAT_VON, while
 * the files are prepared.
 */
#include "app/batch/vergleich_auftrag.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/batch/gemeinsam.h"
#include "platform/files.h"
#include "solver/bab_parallel.h"
#include "solver/verfahren.h"

namespace tsp_batch {

using tsp_alg::VERFAHREN_ZEILE;

namespace {

// The lines `tsp-batch generate` prints, for the seeds in the report. An
// error text, empty when fine.
std::string SaatenLesen(const std::string& datei, std::vector<std::pair<std::string, std::uint64_t>>& saaten) {
  std::string inhalt, grund;
  if (!platform::ReadFileBounded(datei, platform::kInstanceFileLimit, inhalt, &grund))
    return "--seeds " + datei + ": " + grund;
  std::istringstream ein(inhalt);
  int nr = 0;
  for (std::string z; std::getline(ein, z);) {
    // Blank lines count too, so the number in the message is the line's place in the file.
    ++nr;
    if (z.find_first_not_of(" \t\r") == std::string::npos) continue;
    // With exceptions off, broken JSON comes back as a discarded value. The order of the tests
    // below matters: on a const object, [] needs a key that exists, so contains comes first. A
    // negative or fractional seed is refused.
    const nlohmann::json j = nlohmann::json::parse(z, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("file") || !j["file"].is_string() ||
        !j.contains("seed") || !j["seed"].is_number_unsigned())
      return "--seeds " + datei + ": line " + std::to_string(nr) + " is not a line of generate";
    saaten.emplace_back(j["file"].get<std::string>(), j["seed"].get<std::uint64_t>());
  }
  return {};
}

// "6,7,30-39" into method numbers in the order given, each once.
std::string MethodenLesen(const std::string& text, std::vector<int>& methoden) {
  std::set<int> gesehen;
  std::size_t pos = 0;
  // The <= gives an empty text or a trailing comma one more pass with an empty part, which then
  // goes through the same checks.
  while (pos <= text.size()) {
    const std::size_t ende = std::min(text.find(',', pos), text.size());
    const std::string teil = text.substr(pos, ende - pos);
    // The search starts at 1, so a leading minus is not taken for a range: "-5" is read as one
    // number. "30-39" splits at 2 into 30 and 39; "7" has no dash and serves as both ends.
    const std::size_t strich = teil.find('-', 1);
    std::int64_t von = 0, bis = 0;
    const ZAHL a = GANZE_ZAHL(teil.substr(0, strich), von);
    const ZAHL b = strich == std::string::npos ? GANZE_ZAHL(teil, bis) : GANZE_ZAHL(teil.substr(strich + 1), bis);
    if (a == ZAHL::ZU_GROSS || b == ZAHL::ZU_GROSS) return "--methods is too large: " + teil;
    if (a != ZAHL::OK || b != ZAHL::OK || von < 1 || bis > tsp::MAXVERFAHREN || von > bis)
      return "--methods needs numbers or ranges 1.." + std::to_string(tsp::MAXVERFAHREN) + ", not '" + teil + "'";
    // "6,7,6-8" gives 6, 7, 8: a repeat keeps its first place.
    for (std::int64_t k = von; k <= bis; ++k)
      if (gesehen.insert(static_cast<int>(k)).second) methoden.push_back(static_cast<int>(k));
    pos = ende + 1;
  }
  return {};
}

}  // namespace

std::optional<std::uint64_t> SAAT_VON(const std::vector<std::pair<std::string, std::uint64_t>>& saaten,
                                      const std::string& datei) {
  for (const auto& [f, s] : saaten)
    if (f == datei) return s;
  const std::string name = std::filesystem::path(datei).filename().string();
  std::optional<std::uint64_t> gefunden;
  int treffer = 0;
  // Every line of that name counts, even two with the same seed: a/x.tsp and b/x.tsp leave c/x.tsp
  // without one.
  for (const auto& [f, s] : saaten) {
    if (std::filesystem::path(f).filename().string() != name) continue;
    gefunden = s;
    ++treffer;
  }
  return treffer == 1 ? gefunden : std::nullopt;
}

std::string VERGLEICHSAUFTRAG_LESEN(const VERGLEICH_OPTIONEN& o, VERGLEICHSAUFTRAG& a) {
  if (o.dateien.empty()) return "missing FILE";
  a.format = o.format.value_or("table");
  if (a.format != "table" && a.format != "csv" && a.format != "json")
    return "--format must be table, csv or json, not '" + a.format + "'";
  for (const auto& [wert, name] : {std::pair{&o.diagramm, "--chart"}, std::pair{&o.zeitdiagramm, "--chart-time"},
                                   std::pair{&o.summen_csv, "--summary-csv"}, std::pair{&o.bericht, "--report"}})
    if (*wert && (*wert)->empty()) return std::string("empty ") + name + " file name";
  a.diagramm = o.diagramm;
  a.zeitdiagramm = o.zeitdiagramm;
  a.summen_csv = o.summen_csv;
  a.bericht = o.bericht;
  if (o.saaten) {
    if (o.saaten->empty()) return "empty --seeds file name";
    if (const std::string f = SaatenLesen(*o.saaten, a.saaten); !f.empty()) return f;
  }
  if (o.zeitgrenze) {
    if (const ZAHL z = SEKUNDEN(*o.zeitgrenze, a.zeitgrenze); z != ZAHL::OK)
      return ZAHL_FEHLER(z, "--time-limit", "seconds > 0", *o.zeitgrenze);
  }
  if (o.versuche) {
    std::int64_t v = 0;
    ZAHL z = GANZE_ZAHL(*o.versuche, v);
    // The cap keeps the value within int for the cast below.
    if (z == ZAHL::OK && v > 1000000000) z = ZAHL::ZU_GROSS;
    if (z != ZAHL::OK || v < 1) return ZAHL_FEHLER(z, "--tries", "a whole number >= 1", *o.versuche);
    a.versuche = static_cast<int>(v);
  }
  a.kommando = o.kommando;
  if (o.von) {
    const auto v = GANZE_ZAHL(*o.von);
    // The range is tested before the cast to int and the table lookup.
    const VERFAHREN_ZEILE* z = v && *v >= 1 && *v <= tsp::MAXVERFAHREN ? tsp_alg::ZEILE(static_cast<int>(*v)) : nullptr;
    if (!z || z->verbessert || !z->rundreise || tsp_alg::VON_HAND(*z))
      return "--from needs a method that builds a round trip by itself, not '" + *o.von + "'";
    a.von = z->nummer;
  }
  if (o.saat) {
    if (const ZAHL z = SAAT(*o.saat, a.saat); z != ZAHL::OK)
      return ZAHL_FEHLER(z, "--seed", "a whole number >= 0", *o.saat);
  }
  // Set first as the value that holds without --threads.
  a.faeden = tsp_alg::RECHENFAEDEN();
  if (o.faeden && !tsp_alg::RECHENFAEDEN_LESEN(o.faeden->c_str(), a.faeden))
    return "--threads must be a whole number 1.." + std::to_string(tsp_alg::kMaxRechenfaeden) + ", not '" +
           *o.faeden + "'";
  std::vector<int> gewaehlt;
  if (o.methoden) {
    if (std::string f = MethodenLesen(*o.methoden, gewaehlt); !f.empty()) return f;
  } else {
    for (const VERFAHREN_ZEILE& z : tsp_alg::VERFAHRENSTABELLE) gewaehlt.push_back(z.nummer);
  }
  for (const int k : gewaehlt) {
    const VERFAHREN_ZEILE& z = *tsp_alg::ZEILE(k);
    std::string fehlt;
    // Later tests overwrite fehlt, so the note names one missing input: a method lacking both
    // tries and command reports --command.
    if (tsp_alg::VON_HAND(z)) fehlt = tsp_alg::START_NOETIG(z) && !(z.fragen & (tsp_alg::ENDSTADT | tsp_alg::HINZU))
                                          ? "a start city"
                                          : "a city picked by hand";
    // 0 can only mean that --tries was not given, since smaller values than 1 were refused above.
    if ((z.fragen & tsp_alg::VERSUCHE) && a.versuche == 0) fehlt = "--tries";
    if ((z.fragen & tsp_alg::BEFEHL) && !a.kommando) fehlt = "--command";
    if (!fehlt.empty()) {
      std::cerr << "tsp-batch: method " << k << " left out: it needs " << fehlt << '\n';
      continue;
    }
    a.methoden.push_back(k);
  }
  // An empty method list still passes; VERGLEICHEN then ends with no run to compare.
  return {};
}

}  // namespace tsp_batch
