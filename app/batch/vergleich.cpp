// tsp-batch compare, read top to bottom:
//   the request  options -> Vergleichsauftrag (methods chosen, left out, start method)
//   the runs     every file loaded with its optimum and start tour, then
//                every run of every file side by side, the rows in order
//   the summary  the rows per method (vergleich_ausgabe.h)
//   the writers  table, CSV or JSON on stdout, then the files as one set: the
//                charts (PNG, or SVG by the name's ending), the summary CSV,
//                the report
// SIGINT or SIGTERM end the runs at once; the table then holds every run
// that finished, marked as cut short, and the files are written only with
// --keep-partial.
// Every computation runs through the headless waiting policy (lauf/kommando.h)
// with the per-run time limit; notes go to stderr.
#include "app/batch/vergleich.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <exception>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/batch/gemeinsam.h"
#include "app/batch/vergleich_ausgabe.h"
#include "app/batch/vergleich_bericht.h"
#include "app/batch/vergleich_diagramm.h"
#include "app/lauf/kommando.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/random.h"
#include "solver/bab_parallel.h"
#include "solver/dispatch.h"
#include "solver/optimum.h"
#include "solver/verfahren.h"
#include "workbench/kern/model.h"
#include "workbench/kern/stoppuhr.h"
#include "workbench/kern/texte.h"

namespace tsp_batch {

using platform::operator""_cp;

using tsp_alg::VERFAHREN_ZEILE;

namespace {

// --- the request ---

struct Vergleichsauftrag {
  std::string format = "table";
  std::optional<std::string> diagramm, zeitdiagramm, summen_csv, bericht;
  double zeitgrenze = 60.0;
  int versuche = 0;
  std::optional<std::string> kommando;
  int von = 0;  // the method whose result the improvement methods start from; 0: the file's tour
  std::uint64_t saat = 0;
  int faeden = 1;  // how many runs go side by side
  std::vector<int> methoden;  // in the order given, those that can run here
  std::vector<std::pair<std::string, std::uint64_t>> saaten;  // generate's lines: file, seed
};

// The lines `tsp-batch generate` prints, for the seeds in the report. An
// error text, empty when fine.
std::string SaatenLesen(const std::string& datei, std::vector<std::pair<std::string, std::uint64_t>>& saaten) {
  std::string inhalt, grund;
  if (!platform::ReadFileBounded(datei, platform::kInstanceFileLimit, inhalt, &grund))
    return "--seeds " + datei + ": " + grund;
  std::istringstream ein(inhalt);
  int nr = 0;
  for (std::string z; std::getline(ein, z);) {
    ++nr;
    if (z.find_first_not_of(" \t\r") == std::string::npos) continue;
    const nlohmann::json j = nlohmann::json::parse(z, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("file") || !j["file"].is_string() ||
        !j.contains("seed") || !j["seed"].is_number_unsigned())
      return "--seeds " + datei + ": line " + std::to_string(nr) + " is not a line of generate";
    saaten.emplace_back(j["file"].get<std::string>(), j["seed"].get<std::uint64_t>());
  }
  return {};
}

// The seed of FILE: the line of that path, else the only line of that file
// name (generate names files from where it ran, compare may run elsewhere).
std::optional<std::uint64_t> SaatVon(const std::vector<std::pair<std::string, std::uint64_t>>& saaten,
                                     const std::string& datei) {
  for (const auto& [f, s] : saaten)
    if (f == datei) return s;
  const std::string name = std::filesystem::path(datei).filename().string();
  std::optional<std::uint64_t> gefunden;
  int treffer = 0;
  for (const auto& [f, s] : saaten) {
    if (std::filesystem::path(f).filename().string() != name) continue;
    gefunden = s;
    ++treffer;
  }
  return treffer == 1 ? gefunden : std::nullopt;
}

// "6,7,30-39" into method numbers in the order given, each once.
std::string MethodenLesen(const std::string& text, std::vector<int>& methoden) {
  std::set<int> gesehen;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    const std::size_t ende = std::min(text.find(',', pos), text.size());
    const std::string teil = text.substr(pos, ende - pos);
    const std::size_t strich = teil.find('-', 1);
    std::int64_t von = 0, bis = 0;
    const ZAHL a = GANZE_ZAHL(teil.substr(0, strich), von);
    const ZAHL b = strich == std::string::npos ? GANZE_ZAHL(teil, bis) : GANZE_ZAHL(teil.substr(strich + 1), bis);
    if (a == ZAHL::ZU_GROSS || b == ZAHL::ZU_GROSS) return "--methods is too large: " + teil;
    if (a != ZAHL::OK || b != ZAHL::OK || von < 1 || bis > tsp::MAXVERFAHREN || von > bis)
      return "--methods needs numbers or ranges 1.." + std::to_string(tsp::MAXVERFAHREN) + ", not '" + teil + "'";
    for (std::int64_t k = von; k <= bis; ++k)
      if (gesehen.insert(static_cast<int>(k)).second) methoden.push_back(static_cast<int>(k));
    pos = ende + 1;
  }
  return {};
}

// The options into `a`; an error text, empty when fine. Methods that need
// input this command does not have are left out with a note.
std::string AuftragLesen(const VERGLEICH_OPTIONEN& o, Vergleichsauftrag& a) {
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
    if (z == ZAHL::OK && v > 1000000000) z = ZAHL::ZU_GROSS;
    if (z != ZAHL::OK || v < 1) return ZAHL_FEHLER(z, "--tries", "a whole number >= 1", *o.versuche);
    a.versuche = static_cast<int>(v);
  }
  a.kommando = o.kommando;
  if (o.von) {
    const auto v = GANZE_ZAHL(*o.von);
    const VERFAHREN_ZEILE* z = v && *v >= 1 && *v <= tsp::MAXVERFAHREN ? tsp_alg::ZEILE(static_cast<int>(*v)) : nullptr;
    if (!z || z->verbessert || !z->rundreise || tsp_alg::VON_HAND(*z))
      return "--from needs a method that builds a round trip by itself, not '" + *o.von + "'";
    a.von = z->nummer;
  }
  if (o.saat) {
    if (const ZAHL z = SAAT(*o.saat, a.saat); z != ZAHL::OK)
      return ZAHL_FEHLER(z, "--seed", "a whole number >= 0", *o.saat);
  }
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
    if (tsp_alg::VON_HAND(z)) fehlt = tsp_alg::START_NOETIG(z) && !(z.fragen & (tsp_alg::ENDSTADT | tsp_alg::HINZU))
                                          ? "a start city"
                                          : "a city picked by hand";
    if ((z.fragen & tsp_alg::VERSUCHE) && a.versuche == 0) fehlt = "--tries";
    if ((z.fragen & tsp_alg::BEFEHL) && !a.kommando) fehlt = "--command";
    if (!fehlt.empty()) {
      std::cerr << "tsp-batch: method " << k << " left out: it needs " << fehlt << '\n';
      continue;
    }
    a.methoden.push_back(k);
  }
  return {};
}

// --- the runs ---

// One computation under the time limit; what the progress line shows is put
// together here, before the run.
lauf::AUSGANG Rechnen(tsp_alg::FORTSCHRITT& f, const Vergleichsauftrag& a, const std::string& vorspann, bool zeile,
                      const std::function<void()>& arbeit) {
  f.Zuruecksetzen();
  lauf::WACHE wache;
  wache.zeitgrenze = a.zeitgrenze;
  wache.zeile = zeile ? lauf::TERMINAL(stderr) : nullptr;
  wache.vorspann = vorspann;
  return lauf::KOMMANDO_RECHNEN(f, arbeit, wache);
}

tsp_alg::AUFTRAG MethodenAuftrag(const Vergleichsauftrag& a) {
  tsp_alg::AUFTRAG m;
  m.anzahl = a.versuche;
  m.kommando = a.kommando.value_or("");
  return m;
}

// A number as a stream writes it (the notes have always been written so).
std::string StromText(double x) {
  std::ostringstream aus;
  aus << x;
  return aus.str();
}

// One method's run on one file: settled before the runs (`ausgelassen`
// holds the note of a method that does not run), filled in by the run.
struct AUFGABE {
  int k = 0;
  const tsp::INSTANZ* instanz = nullptr;
  std::string ausgelassen;  // the note, ending in a newline; empty: it runs
  tsp::WEG start;
  std::string vorspann;
  bool gelaufen = false;  // false: a signal came before it started
  lauf::ABBRUCH_GRUND grund = lauf::ABBRUCH_GRUND::KEINER;  // why it was asked to stop
  tsp_alg::ERGEBNIS e;
  std::exception_ptr fehler;
};

// One file of the request: loaded into its own value (on the main thread,
// whose refusals and notes go to stderr in the request's order), then prepared (its optimum, the start tour of the
// improvement methods, which methods run on it from which tour), then its
// runs; the rows are taken afterwards, in the order of the request.
struct DATEI {
  std::string name;
  bool brauchbar = true;     // false: the file cannot be used at all
  bool eingetragen = false;  // its optimum is known: it joins the instances
  bool bereit = false;       // its runs are settled (no signal came first)
  std::unique_ptr<const tsp::INSTANZ> wert;
  tsp::WEG geladen;  // the file's tour
  VERGLEICH_INSTANZ eintrag;
  tsp_alg::OPTIMUM_ERGEBNIS opt;
  std::string hinweise;  // its notes before the runs, in order
  std::vector<AUFGABE> aufgaben;
  std::exception_ptr fehler;  // what the preparation threw
};

// Calls arbeit(i, progress record, whether to draw the progress line) for
// i = 0..anzahl-1 on up to a.faeden threads, each taking the next i not yet
// taken, so that on one thread they run in order. Each thread has its own
// progress record; with several threads branch and bound searches on one
// thread, so that the runs do not compete for the cores on top of each
// other, and nobody draws the progress line (several would overwrite each
// other). At most a.faeden computations, each with its worker, are under way
// at any time, however many files and methods there are. A signal stops the
// taking.
void NEBENEINANDER(std::size_t anzahl, const Vergleichsauftrag& a,
                   const std::function<void(std::size_t, tsp_alg::FORTSCHRITT&, bool)>& arbeit) {
  const int faeden = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(a.faeden), anzahl));
  std::atomic<std::size_t> naechste{0};
  const auto arbeiter = [&](bool zeile) {
    tsp_alg::FORTSCHRITT f;
    for (std::size_t i = naechste++; i < anzahl; i = naechste++) {
      if (lauf::UNTERBROCHEN()) return;
      arbeit(i, f, zeile);
    }
  };
  if (faeden <= 1) {
    arbeiter(true);
    return;
  }
  const int vorher = tsp_alg::RECHENFAEDEN();
  tsp_alg::RECHENFAEDEN_SETZEN(1);
  {
    std::vector<std::jthread> pool;
    for (int t = 0; t < faeden; ++t) pool.emplace_back(arbeiter, false);
  }
  tsp_alg::RECHENFAEDEN_SETZEN(vorher);
}

// Loads a file and takes its instance and tour. d.brauchbar false: the file
// cannot be used.
void DateiLaden(DATEI& d) {
  auto inhalt = std::make_unique<tsp::TSPDATEI>();
  if (!INSTANZ_LADEN(d.name, *inhalt)) {
    d.brauchbar = false;
    return;
  }
  if (!inhalt->instanz.ok) {
    std::cerr << "tsp-batch: " << d.name << ": " << MELDETEXT("Keine Entfernungstabelle vorhanden!"_cp) << '\n';
    d.brauchbar = false;
    return;
  }
  d.geladen = inhalt->aktuell;
  d.wert = std::make_unique<const tsp::INSTANZ>(std::move(inhalt->instanz));
}

// A loaded file's optimum and the start tour of the improvement methods,
// and which methods run on it from which tour; every note goes into
// d.hinweise, so that the notes come out in the same order whatever the
// number of threads.
void DateiVorbereiten(DATEI& d, const Vergleichsauftrag& a, tsp_alg::FORTSCHRITT& f, bool zeile) {
  const std::string& datei = d.name;
  const tsp::INSTANZ& instanz = *d.wert;
  Rechnen(f, a, datei + ": optimum", zeile, [&] { d.opt = tsp_alg::OPTIMUM(instanz.tab, instanz.n); });
  // A file whose optimum a signal cut short has nothing to compare against.
  if (lauf::UNTERBROCHEN()) return;
  if (!d.opt.bewiesen)
    d.hinweise += "tsp-batch: " + datei + ": optimum not proved within the time limit; gaps are to the best tour found\n";
  d.eintrag = {datei, instanz.n,
               instanz.typ == tsp::KART   ? "map"
               : instanz.typ == tsp::SYMM ? "symmetric"
                                          : "asymmetric",
               d.opt.laenge, d.opt.bewiesen, SaatVon(a.saaten, datei)};
  d.eingetragen = true;

  tsp::WEG startweg = d.geladen;
  if (a.von != 0) {
    tsp_alg::ERGEBNIS e;
    Rechnen(f, a, datei + ": method " + std::to_string(a.von), zeile, [&] {
      platform::RandomBinding eigener;
      platform::Randomize(a.saat);
      e = tsp_alg::BERECHNE(instanz, d.geladen, a.von, MethodenAuftrag(a));
    });
    if (lauf::UNTERBROCHEN()) return;
    if (e.status == tsp_alg::LAUF::ABGEBROCHEN)
      d.hinweise += "tsp-batch: " + datei + ": method " + std::to_string(a.von) +
                    " cancelled after the time limit of " + StromText(a.zeitgrenze) + " s\n";
    if (e.status == tsp_alg::LAUF::GESCHEITERT)
      d.hinweise += "tsp-batch: " + datei + ": method " + std::to_string(a.von) +
                    " gave no start tour: " + platform::Cp437ToUtf8(e.fehler) + '\n';
    startweg = e.weg;
  }

  for (const int k : a.methoden) {
    const VERFAHREN_ZEILE& z = *tsp_alg::ZEILE(k);
    AUFGABE& g = d.aufgaben.emplace_back();
    g.k = k;
    g.instanz = &instanz;
    const std::string wo = "tsp-batch: " + datei + ": method " + std::to_string(k);
    const tsp::WEG& start = z.verbessert ? startweg : d.geladen;
    // As the window refuses a run on the wrong kind of tour.
    if (!tsp_alg::WEGTYPEN_VON(k)[tsp::WEGTYP(instanz, start)]) {
      g.ausgelassen = wo + " left out: it improves a round trip, and " +
                      (a.von ? "method " + std::to_string(a.von) + " gave" : std::string("the file has")) + " none\n";
      continue;
    }
    if (z.vergleich_bis > 0 && instanz.n > z.vergleich_bis) {
      g.ausgelassen = wo + " left out: " + std::to_string(instanz.n) + "! orders are too many to try\n";
      continue;
    }
    g.start = start;
    g.vorspann = datei + ": method " + std::to_string(k) + " " + platform::Cp437ToUtf8(tsp::TEXT(z.titel));
  }
  d.bereit = true;
}

// The rows of one file's finished runs, in the order of the request; the
// file joins `instanzen`, its runs join `laeufe`. Methods that give no round
// trip are collected in `ohne_rundreise`. After SIGINT or SIGTERM every run
// that finished still counts: only those the signal kept from starting or
// cut short are passed over (the methods left out are named as ever).
void DateiAuswerten(const DATEI& d, const Vergleichsauftrag& a, std::vector<VERGLEICH_INSTANZ>& instanzen,
                    std::vector<VERGLEICH_LAUF>& laeufe, std::set<int>& ohne_rundreise) {
  const std::string& datei = d.name;
  instanzen.push_back(d.eintrag);
  std::cerr << d.hinweise;
  if (!d.bereit) return;
  for (const AUFGABE& g : d.aufgaben) {
    if (!g.ausgelassen.empty()) {
      std::cerr << g.ausgelassen;
      continue;
    }
    if (!g.gelaufen) continue;
    const int k = g.k;
    if (g.fehler) {
      ARBEIT_NENNEN(datei + ": method " + std::to_string(k));
      std::rethrow_exception(g.fehler);
    }
    const VERFAHREN_ZEILE& z = *tsp_alg::ZEILE(k);
    const std::string wo = "tsp-batch: " + datei + ": method " + std::to_string(k);
    const tsp_alg::ERGEBNIS& e = g.e;
    // The method's time to the microsecond: the workbench's stopwatch counts
    // whole milliseconds, and on small maps most constructions take less,
    // which a chart of the growth must still show.
    const double sekunden = std::round(e.sekunden * 1e6) / 1e6;
    if (e.status == tsp_alg::LAUF::ABGEBROCHEN) {
      if (g.grund != lauf::ABBRUCH_GRUND::SIGNAL)
        std::cerr << wo << " cancelled after the time limit of " << a.zeitgrenze << " s\n";
      continue;
    }
    if (e.status == tsp_alg::LAUF::GESCHEITERT) {
      std::cerr << wo << " left out: " << platform::Cp437ToUtf8(e.fehler) << '\n';
      continue;
    }
    if (tsp::WEGTYP(*g.instanz, e.weg) != 113) {
      ohne_rundreise.insert(k);
      continue;
    }
    laeufe.push_back({datei, k, std::string(tsp::TEXT(z.titel, AUSGABESPRACHE())), e.anfang,
                      tsp::WEGLAENGE(*g.instanz, e.weg), d.opt.laenge, d.opt.bewiesen, sekunden, d.eintrag.staedte});
    if (d.opt.bewiesen && laeufe.back().laenge < d.opt.laenge)
      std::cerr << wo << " is shorter than the proved optimum\n";
  }
}

}  // namespace

CLI::App* VERGLEICH_ANMELDEN(CLI::App& app, VERGLEICH_OPTIONEN& o) {
  CLI::App* sub = app.add_subcommand("compare");
  HILFE_ANMELDEN(*sub, o.hilfe);
  sub->add_option("FILE", o.dateien);
  const auto wert = [sub](const char* name, std::optional<std::string>& ziel) { TEXT_OPTION(*sub, name, ziel); };
  wert("--methods", o.methoden);
  wert("--from", o.von);
  wert("--format", o.format);
  wert("--chart", o.diagramm);
  wert("--chart-time", o.zeitdiagramm);
  wert("--summary-csv", o.summen_csv);
  wert("--report", o.bericht);
  wert("--seeds", o.saaten);
  wert("--tries", o.versuche);
  wert("--command", o.kommando);
  wert("--seed", o.saat);
  wert("--time-limit", o.zeitgrenze);
  wert("--threads", o.faeden);
  sub->add_flag("--keep-partial", o.teilweise_behalten);
  return sub;
}

int VERGLEICHEN(const VERGLEICH_OPTIONEN& o) {
  Vergleichsauftrag a;
  if (const std::string f = AuftragLesen(o, a); !f.empty()) return BENUTZUNGSFEHLER(f);
  std::vector<PFAD> pfade;
  for (const std::string& d : o.dateien) pfade.push_back({"FILE", d, false});
  if (o.saaten) pfade.push_back({"--seeds", *o.saaten, false});
  for (const auto& [wert, name] : {std::pair{&a.diagramm, "--chart"}, std::pair{&a.zeitdiagramm, "--chart-time"},
                                   std::pair{&a.summen_csv, "--summary-csv"}, std::pair{&a.bericht, "--report"}})
    if (*wert) pfade.push_back({name, **wert});
  if (const std::string f = PFADE_PRUEFEN(pfade); !f.empty()) return BENUTZUNGSFEHLER(f);
  if (const int s = AUSGABEN_PRUEFEN(pfade); s != kFertig) return s;

  tsp_alg::REGISTRIEREN();
  std::vector<VERGLEICH_INSTANZ> instanzen;
  std::vector<VERGLEICH_LAUF> laeufe;
  std::set<int> ohne_rundreise;
  int status = kFertig;
  // Every file loaded first (on this thread, for the order of the messages),
  // then every file prepared and every run of every file side by
  // side, then the rows in the order of the request.
  std::vector<DATEI> reihe;
  reihe.reserve(o.dateien.size());
  for (const std::string& datei : o.dateien) {
    if (lauf::UNTERBROCHEN()) break;
    DATEI& d = reihe.emplace_back();
    d.name = datei;
    ARBEIT_NENNEN("loading " + datei);
    DateiLaden(d);
    if (!d.brauchbar) status = kAbgelehnt;
  }
  std::vector<DATEI*> brauchbar;
  for (DATEI& d : reihe)
    if (d.brauchbar) brauchbar.push_back(&d);
  NEBENEINANDER(brauchbar.size(), a, [&](std::size_t i, tsp_alg::FORTSCHRITT& f, bool zeile) {
    DATEI& d = *brauchbar[i];
    try {
      DateiVorbereiten(d, a, f, zeile);
    } catch (...) {
      d.fehler = std::current_exception();
    }
  });
  std::vector<AUFGABE*> offen;
  for (DATEI* d : brauchbar)
    for (AUFGABE& g : d->aufgaben)
      if (g.ausgelassen.empty()) offen.push_back(&g);
  NEBENEINANDER(offen.size(), a, [&](std::size_t i, tsp_alg::FORTSCHRITT& f, bool zeile) {
    AUFGABE& g = *offen[i];
    g.gelaufen = true;
    try {
      g.grund = Rechnen(f, a, g.vorspann, zeile, [&] {
        platform::RandomBinding eigener;
        platform::Randomize(a.saat);
        g.e = tsp_alg::BERECHNE(*g.instanz, g.start, g.k, MethodenAuftrag(a));
      }).grund;
    } catch (...) {
      g.fehler = std::current_exception();
    }
  });
  for (const DATEI* d : brauchbar) {
    if (d->fehler) {
      ARBEIT_NENNEN(d->name + ": optimum" + (a.von ? " and method " + std::to_string(a.von) : std::string()));
      std::rethrow_exception(d->fehler);
    }
    // A file whose optimum a signal cut short has nothing to compare with.
    if (d->eingetragen) DateiAuswerten(*d, a, instanzen, laeufe, ohne_rundreise);
  }
  ARBEIT_NENNEN("compare: writing its table and files");
  const bool abgebrochen = lauf::UNTERBROCHEN();
  for (const int k : ohne_rundreise) std::cerr << "tsp-batch: method " << k << " left out: it gives no round trip\n";
  if (laeufe.empty() && !abgebrochen) {
    std::cerr << "tsp-batch: no run to compare: every method was left out, cancelled or failed\n";
    return kAbgelehnt;
  }

  const auto summen = ZUSAMMENFASSEN(laeufe);
  const auto je_groesse = ZUSAMMENFASSEN_JE_GROESSE(laeufe);
  if (a.format == "csv") {
    SCHREIBE_CSV(std::cout, laeufe);
  } else if (a.format == "json") {
    SCHREIBE_JSON(std::cout, laeufe, summen, je_groesse);
    if (abgebrochen) {
      nlohmann::ordered_json j;
      j["cancelled"] = true;
      j["signal"] = lauf::ABBRUCH_SIGNAL();
      std::cout << JSON_TEXT(j) << '\n';
    }
  } else {
    SCHREIBE_TABELLE(std::cout, laeufe, summen, je_groesse);
    if (abgebrochen) std::cout << "\nCut short by " << lauf::ABBRUCH_SIGNAL() << ": only the runs above were finished.\n";
  }
  if (!AUSGABE_PRUEFEN()) return kAbgelehnt;
  if (abgebrochen && !o.teilweise_behalten)
    return ABBRUCH_MELDEN(std::to_string(laeufe.size()) + " runs finished; no chart or report written (--keep-partial)");
  // --keep-partial asked for the files of the runs finished: the writer works
  // again, and a second signal stops this writing as the first the runs.
  if (abgebrochen) lauf::NACH_ABBRUCH_SCHREIBEN();

  // Every file or none, their texts in the output language.
  const IN_AUSGABESPRACHE ausgabe;
  platform::FileSet dateien;
  std::string fehler;
  if (a.diagramm && !ZEICHNUNG_SCHREIBEN(*a.diagramm,
                                                 LUECKEN_DIAGRAMM(summen, DATEIEN(laeufe)), fehler))
    return SCHREIBFEHLER(*a.diagramm, fehler);
  if (a.zeitdiagramm && !ZEICHNUNG_SCHREIBEN(*a.zeitdiagramm, ZEIT_DIAGRAMM(je_groesse), fehler))
    return SCHREIBFEHLER(*a.zeitdiagramm, fehler);
  if (a.summen_csv) {
    std::ostringstream csv;
    SCHREIBE_SUMMEN_CSV(csv, summen, je_groesse);
    if (!platform::WriteFile(*a.summen_csv, csv.str(), &fehler)) return SCHREIBFEHLER(*a.summen_csv, fehler);
  }
  if (a.bericht &&
      !platform::WriteFile(*a.bericht, BERICHT_HTML({o.kommandozeile, instanzen, laeufe}), &fehler))
    return SCHREIBFEHLER(*a.bericht, fehler);
  // A signal during the writing stops the renames.
  if (const int s = DATEIEN_SCHREIBEN(dateien); s != kFertig) return s;
  if (abgebrochen) return ABBRUCH_MELDEN(std::to_string(laeufe.size()) + " runs finished");
  return status;
}

std::string KOMMANDOZEILE(int argc, const char* const* argv) {
  std::string zeile = "tsp-batch";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool schlicht = !a.empty() && a.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                            "0123456789_./:=,+-@%") == std::string::npos;
    zeile += ' ';
    if (schlicht) {
      zeile += a;
      continue;
    }
    zeile += '\'';
    for (const char c : a) zeile += c == '\'' ? std::string("'\\''") : std::string(1, c);
    zeile += '\'';
  }
  return zeile;
}

std::string VERGLEICH_HILFE() {
  return R"(compare FILE... [--methods LIST] [--from N] [--format table|csv|json]
        [--chart OUT.png|OUT.svg] [--chart-time OUT.png|OUT.svg] [--summary-csv OUT.csv]
        [--report OUT.html [--seeds LINES]] [--tries N] [--command CMD] [--seed S] [--time-limit SEC]
        [--threads N] [--keep-partial]
  Runs each method on each file and sets its length against the file's
  proved optimum: file, method, title, start, length, optimum, gap in percent,
  seconds; then one summary row per method: mean, median, sample standard
  deviation and worst gap, the 95 % confidence interval of the mean gap
  (Student's t; "-" or null with a single run), mean seconds, how often it
  found the optimum. When the files differ in their number of cities, one
  summary per size and method follows.
  --methods LIST  e.g. 6,7,30-39; default: every method that builds a round
                  trip without a city picked by hand, and the improvement
                  methods. Methods 5 and 40 take part with --tries and
                  --command; method 4 only up to 11 cities.
  --from N        the improvement methods (31-39) start from the result of
                  method N instead of the file's current tour.
  --format        table (aligned, the default), csv (header
                  file,method,title,start,length,optimum,gap_percent,seconds)
                  or json (one object per run, then one per method, then one
                  per size and method with "cities").
  --chart OUT     the gap per method: a bar chart of the mean gap, from five
                  files on a box plot (quartiles, median, whiskers to the
                  smallest and largest gap). A name ending in .svg gives SVG,
                  any other PNG.
  --chart-time OUT  mean seconds against the number of cities per method,
                  both axes logarithmic; PNG or SVG as --chart. compare times
                  its runs to the microsecond.
  --summary-csv OUT.csv  the summary rows as CSV, the columns named as the
                  JSON fields (cities,method,title,runs,optimal,...).
  --report OUT.html  one HTML page with the command line, the instances,
                  the summaries, both charts (inline SVG) and every run.
  --seeds LINES   the lines generate printed (saved to a file): the report
                  names each instance's seed, found by its path or, when
                  only one line has it, by its file name.
  --seed S        seed of the random methods (default 0), for repeatable tables.
  --time-limit SEC  for the optimum and for each run (default 60); a run
                  that is cancelled is left out with a note.
  --threads N     how many runs go side by side, 1..256 (default: one per
                  core). The files are loaded first, then their optima and
                  start tours run at once, then all their methods; the
                  output is that of --threads 1
                  but for the seconds, which are then those of runs sharing
                  the machine: use --threads 1 to measure time. With more
                  than one, method 30 searches on one thread per run and no
                  progress line is drawn.
  --keep-partial  after SIGINT or SIGTERM, still write the charts, the
                  summary CSV and the report of the runs finished (a second
                  signal stops that writing).
  SIGINT or SIGTERM stop the runs at once: the table (csv, json) holds
  every run that finished, marked as cut short (a last line "Cut short by
  SIGINT: ..." or {"cancelled":true,"signal":"SIGINT"}; csv: stderr only),
  exit status 130 or 143. When no run could be compared at all, nothing is
  printed or written and the exit status is 1. The folders of the charts,
  the summary and the report are checked before anything runs.
  Notes (left-out methods, unproved optima) go to stderr; so does a progress
  line when stderr is a terminal.

)";
}

}  // namespace tsp_batch
