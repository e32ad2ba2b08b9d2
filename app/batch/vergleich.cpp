#include "app/batch/vergleich.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <set>

#include "app/batch/gemeinsam.h"
#include "app/batch/vergleich_ausgabe.h"
#include "app/lauf/waechter.h"
#include "platform/cp437.h"
#include "platform/random.h"
#include "solver/dispatch.h"
#include "solver/fortschritt.h"
#include "solver/optimum.h"
#include "solver/verfahren.h"
#include "workbench/kern/model.h"
#include "workbench/kern/stoppuhr.h"

namespace tsp_batch {

using tsp_alg::VERFAHREN_ZEILE;

namespace {

// The --time-limit option read into `wert`; an error text, empty when fine.
std::string Zeitgrenze(const std::optional<std::string>& text, std::optional<double>& wert) {
  if (!text) return {};
  wert = SEKUNDEN(*text);
  return wert ? "" : "--time-limit needs seconds > 0, not '" + *text + "'";
}

// "6,7,30-39" into method numbers in the order given, each once.
std::string MethodenLesen(const std::string& text, std::vector<int>& methoden) {
  std::set<int> gesehen;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    const std::size_t ende = std::min(text.find(',', pos), text.size());
    const std::string teil = text.substr(pos, ende - pos);
    const std::size_t strich = teil.find('-', 1);
    const auto von = GANZE_ZAHL(teil.substr(0, strich));
    const auto bis = strich == std::string::npos ? von : GANZE_ZAHL(teil.substr(strich + 1));
    if (!von || !bis || *von < 1 || *bis > tsp::MAXVERFAHREN || *von > *bis)
      return "--methods needs numbers or ranges 1.." + std::to_string(tsp::MAXVERFAHREN) + ", not '" + teil + "'";
    for (std::int64_t k = *von; k <= *bis; ++k)
      if (gesehen.insert(static_cast<int>(k)).second) methoden.push_back(static_cast<int>(k));
    pos = ende + 1;
  }
  return {};
}

// One line on stderr that is rewritten in place, only on a terminal.
class Fortschrittszeile {
 public:
  Fortschrittszeile() : an_(::isatty(STDERR_FILENO) != 0) {}
  void Zeige(const std::string& text) {
    if (!an_) return;
    std::cerr << "\r\033[K" << text << std::flush;
  }
  ~Fortschrittszeile() {
    if (an_) std::cerr << "\r\033[K" << std::flush;
  }

 private:
  bool an_;
};

}  // namespace

CLI::App* OPTIMUM_ANMELDEN(CLI::App& app, OPTIMUM_OPTIONEN& o) {
  CLI::App* sub = app.add_subcommand("optimum");
  HILFE_ANMELDEN(*sub, o.hilfe);
  sub->add_option("FILE", o.datei);
  TEXT_OPTION(*sub, "--time-limit", o.zeitgrenze);
  return sub;
}

int OPTIMUM_AUSFUEHREN(const OPTIMUM_OPTIONEN& o) {
  if (o.datei.empty()) return BENUTZUNGSFEHLER("missing FILE");
  std::optional<double> grenze;
  if (const std::string f = Zeitgrenze(o.zeitgrenze, grenze); !f.empty()) return BENUTZUNGSFEHLER(f);
  if (!INSTANZ_LADEN(o.datei)) return kAbgelehnt;
  if (!tsp::ENTFTABOK) {
    std::cerr << "Keine Entfernungstabelle vorhanden!\n";
    return kAbgelehnt;
  }
  const tsp_alg::OPTIMUM_ERGEBNIS e = tsp_alg::OPTIMUM(tsp::ENTFTAB, tsp::STADTANZAHL, grenze.value_or(0));
  nlohmann::ordered_json j;
  j["tour"] = JSON_LISTE(e.tour);
  j["length"] = e.laenge;
  j["proved"] = e.bewiesen;
  j["seconds"] = e.sekunden;
  j["nodes"] = e.knoten;
  std::cout << j.dump() << '\n' << std::flush;
  if (!std::cout) return kAbgelehnt;
  return e.bewiesen ? kFertig : kZeitUm;
}

CLI::App* VERGLEICH_ANMELDEN(CLI::App& app, VERGLEICH_OPTIONEN& o) {
  CLI::App* sub = app.add_subcommand("compare");
  HILFE_ANMELDEN(*sub, o.hilfe);
  sub->add_option("FILE", o.dateien);
  const auto wert = [sub](const char* name, std::optional<std::string>& ziel) { TEXT_OPTION(*sub, name, ziel); };
  wert("--methods", o.methoden);
  wert("--from", o.von);
  wert("--format", o.format);
  wert("--chart", o.diagramm);
  wert("--tries", o.versuche);
  wert("--command", o.kommando);
  wert("--seed", o.saat);
  wert("--time-limit", o.zeitgrenze);
  return sub;
}

int VERGLEICHEN(const VERGLEICH_OPTIONEN& o) {
  // --- the request ---
  if (o.dateien.empty()) return BENUTZUNGSFEHLER("missing FILE");
  const std::string format = o.format.value_or("table");
  if (format != "table" && format != "csv" && format != "json")
    return BENUTZUNGSFEHLER("--format must be table, csv or json, not '" + format + "'");
  if (o.diagramm && o.diagramm->empty()) return BENUTZUNGSFEHLER("empty --chart file name");
  std::optional<double> grenze = 60.0;
  if (const std::string f = Zeitgrenze(o.zeitgrenze, grenze); !f.empty()) return BENUTZUNGSFEHLER(f);
  int versuche = 0;
  if (o.versuche) {
    const auto v = GANZE_ZAHL(*o.versuche);
    if (!v || *v < 1 || *v > 1000000000) return BENUTZUNGSFEHLER("--tries needs a whole number >= 1, not '" + *o.versuche + "'");
    versuche = static_cast<int>(*v);
  }
  int von = 0;
  if (o.von) {
    const auto v = GANZE_ZAHL(*o.von);
    const VERFAHREN_ZEILE* z = v ? tsp_alg::ZEILE(static_cast<int>(*v)) : nullptr;
    if (!z || z->verbessert || (z->fragen & ~(tsp_alg::STARTSTADT | tsp_alg::VERSUCHE | tsp_alg::BEFEHL)) ||
        (z->fragen & tsp_alg::STARTSTADT && z->flag != '+'))
      return BENUTZUNGSFEHLER("--from needs a method that builds a round trip by itself, not '" + *o.von + "'");
    von = z->nummer;
  }
  std::uint64_t saat = 0;
  if (o.saat) {
    const auto s = SAAT(*o.saat);
    if (!s) return BENUTZUNGSFEHLER("--seed needs a whole number >= 0, not '" + *o.saat + "'");
    saat = *s;
  }
  std::vector<int> gewaehlt;
  if (o.methoden) {
    if (const std::string f = MethodenLesen(*o.methoden, gewaehlt); !f.empty()) return BENUTZUNGSFEHLER(f);
  } else {
    for (const VERFAHREN_ZEILE& z : tsp_alg::VERFAHRENSTABELLE) gewaehlt.push_back(z.nummer);
  }

  // Methods that need input this command does not have are left out.
  std::vector<int> methoden;
  for (const int k : gewaehlt) {
    const VERFAHREN_ZEILE& z = *tsp_alg::ZEILE(k);
    std::string fehlt;
    if ((z.fragen & tsp_alg::STARTSTADT) && z.flag != '+') fehlt = "a start city";
    if (z.fragen & (tsp_alg::ENDSTADT | tsp_alg::HINZU)) fehlt = "a city picked by hand";
    if ((z.fragen & tsp_alg::VERSUCHE) && versuche == 0) fehlt = "--tries";
    if ((z.fragen & tsp_alg::BEFEHL) && !o.kommando) fehlt = "--command";
    if (!fehlt.empty()) {
      std::cerr << "tsp-batch: method " << k << " left out: it needs " << fehlt << '\n';
      continue;
    }
    methoden.push_back(k);
  }

  // --- the runs ---
  tsp_alg::REGISTRIEREN();
  tsp_alg::FORTSCHRITT fortschritt;
  tsp_alg::FORTSCHRITT_BINDUNG bindung(fortschritt);
  std::vector<tsp_alg::VERGLEICH_LAUF> laeufe;
  std::set<int> ohne_rundreise;
  Fortschrittszeile zeile;
  int status = kFertig;
  for (const std::string& datei : o.dateien) {
    zeile.Zeige(datei + ": optimum");
    if (!INSTANZ_LADEN(datei)) {
      status = kAbgelehnt;
      continue;
    }
    if (!tsp::ENTFTABOK) {
      std::cerr << "tsp-batch: " << datei << ": Keine Entfernungstabelle vorhanden!\n";
      status = kAbgelehnt;
      continue;
    }
    fortschritt.Zuruecksetzen();
    const tsp_alg::OPTIMUM_ERGEBNIS opt = tsp_alg::OPTIMUM(tsp::ENTFTAB, tsp::STADTANZAHL, grenze.value_or(0));
    if (!opt.bewiesen)
      std::cerr << "tsp-batch: " << datei << ": optimum not proved within the time limit; gaps are to the best tour found\n";
    const tsp::WEG geladen = tsp::AKTUELL;

    // The start tour of the improvement methods.
    tsp::WEG startweg = geladen;
    if (von != 0) {
      tsp::AKTUELL = geladen;
      platform::Randomize(saat);
      tsp_alg::AUFTRAG a;
      a.anzahl = versuche;
      a.kommando = o.kommando.value_or("");
      tsp_alg::BERECHNE(von, a);
      startweg = tsp::AKTUELL;
    }

    for (const int k : methoden) {
      const VERFAHREN_ZEILE& z = *tsp_alg::ZEILE(k);
      tsp::AKTUELL = z.verbessert ? startweg : geladen;
      if (!tsp_alg::WEGTYPEN_VON(k)[tsp::WEGTYP(tsp::AKTUELL)]) {
        std::cerr << "tsp-batch: " << datei << ": method " << k << " left out: it improves a round trip, and "
                  << (von ? "method " + std::to_string(von) + " gave" : std::string("the file has")) << " none\n";
        continue;
      }
      if (k == 4 && tsp::STADTANZAHL > 11) {
        std::cerr << "tsp-batch: " << datei << ": method 4 left out: " << tsp::STADTANZAHL
                  << "! orders are too many to try\n";
        continue;
      }
      zeile.Zeige(datei + ": method " + std::to_string(k) + " " + platform::Cp437ToUtf8(z.titel));
      tsp::VORHER = tsp::AKTUELL;
      tsp::VERFAHREN = static_cast<std::uint8_t>(k);
      platform::Randomize(saat);
      tsp_alg::AUFTRAG a;
      a.anzahl = versuche;
      a.kommando = o.kommando.value_or("");
      fortschritt.Zuruecksetzen();
      tsp_alg::ERGEBNIS e;
      bool abgebrochen = false;
      {
        tsp_alg::WAECHTER waechter(fortschritt, {.zeitgrenze = grenze.value_or(0)});
        try {
          e = tsp_alg::BERECHNE(k, a);
        } catch (const tsp_alg::ABGEBROCHEN&) {
          abgebrochen = true;
        }
      }
      if (abgebrochen || e.status == tsp_alg::LAUF::ABGEBROCHEN) {
        std::cerr << "tsp-batch: " << datei << ": method " << k << " cancelled after the time limit of "
                  << *grenze << " s\n";
        continue;
      }
      if (tsp::WEGTYP(tsp::AKTUELL) != 113) {
        ohne_rundreise.insert(k);
        continue;
      }
      laeufe.push_back({datei, k, std::string(z.titel), e.anfang, tsp::WEGLAENGE(tsp::AKTUELL), opt.laenge,
                        opt.bewiesen, tsp::ZEIT()});
      if (opt.bewiesen && laeufe.back().laenge < opt.laenge)
        std::cerr << "tsp-batch: " << datei << ": method " << k << " is shorter than the proved optimum\n";
    }
  }
  for (const int k : ohne_rundreise) std::cerr << "tsp-batch: method " << k << " left out: it gives no round trip\n";

  // --- the writers ---
  const auto summen = tsp_alg::ZUSAMMENFASSEN(laeufe);
  if (format == "csv") {
    tsp_alg::SCHREIBE_CSV(std::cout, laeufe);
  } else if (format == "json") {
    tsp_alg::SCHREIBE_JSON(std::cout, laeufe, summen);
  } else {
    tsp_alg::SCHREIBE_TABELLE(std::cout, laeufe, summen);
  }
  std::cout.flush();
  if (o.diagramm) {
    std::string fehler;
    if (!tsp_alg::SCHREIBE_DIAGRAMM(*o.diagramm, summen, fehler)) {
      std::cerr << "tsp-batch: " << fehler << '\n';
      return kAbgelehnt;
    }
  }
  return std::cout ? status : kAbgelehnt;
}

std::string VERGLEICH_HILFE() {
  return R"(optimum FILE [--time-limit SEC]
  Proves the shortest round trip of the instance (branch and bound with the
  one-tree bound for symmetric tables, the assignment bound for asymmetric
  ones) and prints one line of JSON:
    {"tour":[1,3,2,1],"length":17000,"proved":true,"seconds":0.001,"nodes":1}
  When SEC seconds end the search first: "proved":false with the best tour
  found, exit status 3.

compare FILE... [--methods LIST] [--from N] [--format table|csv|json]
        [--chart OUT.png] [--tries N] [--command CMD] [--seed S] [--time-limit SEC]
  Runs each method on each file and sets its length against the file's
  proved optimum: file, method, title, start, length, optimum, gap in percent,
  seconds; then one summary row per method (mean and worst gap, mean
  seconds, how often it found the optimum).
  --methods LIST  e.g. 6,7,30-39; default: every method that builds a round
                  trip without a city picked by hand, and the improvement
                  methods. Methods 5 and 40 take part with --tries and
                  --command; method 4 only up to 11 cities.
  --from N        the improvement methods (31-39) start from the result of
                  method N instead of the file's current tour.
  --format        table (aligned, the default), csv (header
                  file,method,title,start,length,optimum,gap_percent,seconds)
                  or json (one object per run, then one per method).
  --chart OUT.png a bar chart of the mean gap per method.
  --seed S        seed of the random methods (default 0), for repeatable tables.
  --time-limit SEC  for the optimum and for each run (default 60); a run
                  that is cancelled is left out with a note.
  Notes (left-out methods, unproved optima) go to stderr; so does a progress
  line when stderr is a terminal.

)";
}

}  // namespace tsp_batch
