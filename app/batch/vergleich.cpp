// tsp-batch compare, read top to bottom:
//   the request  options -> VERGLEICHSAUFTRAG (vergleich_auftrag.h: methods
//                chosen, left out, start method)
//   the runs     every file loaded with its optimum and start tour, then
//                every run of every file side by side (vergleich_pool.h),
//                the rows in order
//   the summary  the rows per method (vergleich_ausgabe.h)
//   the writers  table, CSV or JSON on stdout, then the files as one set: the
//                charts (PNG, or SVG by the name's ending), the summary CSV,
//                the report
// SIGINT or SIGTERM end the runs at once; the table then holds every run
// that finished, marked as cut short, and the files are written only with
// --keep-partial.
// Every computation runs through the headless waiting policy (lauf/kommando.h)
// with the per-run time limit; notes go to stderr. The help text is in
// vergleich_hilfe.cpp.
#include "app/batch/vergleich.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <functional>
#include <exception>
#include <iostream>
#include <set>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/batch/gemeinsam.h"
#include "app/batch/vergleich_auftrag.h"
#include "app/batch/vergleich_ausgabe.h"
#include "app/batch/vergleich_bericht.h"
#include "app/batch/vergleich_diagramm.h"
#include "app/batch/vergleich_pool.h"
#include "app/lauf/kommando.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/random.h"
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

// --- the runs ---

// One computation under the time limit; what the progress line shows is put
// together here, before the run.
lauf::AUSGANG Rechnen(tsp_alg::FORTSCHRITT& f, const VERGLEICHSAUFTRAG& a, const std::string& vorspann, bool zeile,
                      const std::function<void()>& arbeit) {
  f.Zuruecksetzen();
  lauf::WACHE wache;
  wache.zeitgrenze = a.zeitgrenze;
  wache.zeile = zeile ? lauf::TERMINAL(stderr) : nullptr;
  wache.vorspann = vorspann;
  return lauf::KOMMANDO_RECHNEN(f, arbeit, wache);
}

tsp_alg::AUFTRAG MethodenAuftrag(const VERGLEICHSAUFTRAG& a) {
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
// whose refusals and notes go to stderr in the request's order), then
// prepared (its optimum, the start tour of the improvement methods, which
// methods run on it from which tour), then its runs; the rows are taken
// afterwards, in the order of the request.
struct DATEI {
  std::string name;
  bool brauchbar = true;     // false: the file cannot be used at all
  bool eingetragen = false;  // its optimum is known: it joins the instances
  bool bereit = false;       // its runs are settled (no signal came first)
  std::unique_ptr<const tsp::INSTANZ> wert;
  tsp::WEG geladen;  // the file's tour
  VERGLEICH_INSTANZ eintrag;
  tsp_alg::OPTIMUM_ERGEBNIS opt;
  std::string ladung;    // what loading it said, for stderr in the request's order
  std::string hinweise;  // its notes before the runs, in order
  std::vector<AUFGABE> aufgaben;
  std::exception_ptr fehler;  // what the preparation threw
};

// Loads a file and takes its instance and tour; what loading says goes
// into d.ladung. d.brauchbar false: the file cannot be used.
void DateiLaden(DATEI& d) {
  auto inhalt = std::make_unique<tsp::TSPDATEI>();
  if (!INSTANZ_LADEN(d.name, *inhalt, d.ladung)) {
    d.brauchbar = false;
    return;
  }
  if (!inhalt->instanz.ok) {
    d.ladung += "tsp-batch: " + d.name + ": " + MELDETEXT("Keine Entfernungstabelle vorhanden!"_cp) + '\n';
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
void DateiVorbereiten(DATEI& d, const VERGLEICHSAUFTRAG& a, tsp_alg::FORTSCHRITT& f, bool zeile) {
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
               d.opt.laenge, d.opt.bewiesen, SAAT_VON(a.saaten, datei)};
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
void DateiAuswerten(const DATEI& d, const VERGLEICHSAUFTRAG& a, std::vector<VERGLEICH_INSTANZ>& instanzen,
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
    const double sekunden = tsp::MIKROSEKUNDEN(e.sekunden);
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
  VERGLEICHSAUFTRAG a;
  if (const std::string f = VERGLEICHSAUFTRAG_LESEN(o, a); !f.empty()) return BENUTZUNGSFEHLER(f);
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
  // Every file loaded first, side by side (each one's messages kept and
  // printed in the request's order), then every file prepared and every run
  // of every file side by side, then the rows in the order of the request.
  std::vector<DATEI> reihe(o.dateien.size());
  std::vector<char> geladen(o.dateien.size(), 0);
  ARBEIT_NENNEN("loading the files");
  NEBENEINANDER(reihe.size(), a.faeden, [&](std::size_t i, tsp_alg::FORTSCHRITT&, bool) {
    reihe[i].name = o.dateien[i];
    DateiLaden(reihe[i]);
    geladen[i] = 1;
  });
  // Cut short while loading: the files up to the first one not loaded, as
  // when they were loaded one after another.
  std::size_t da = 0;
  while (da < reihe.size() && geladen[da]) ++da;
  reihe.erase(reihe.begin() + static_cast<std::ptrdiff_t>(da), reihe.end());
  for (const DATEI& d : reihe) {
    std::cerr << d.ladung;
    if (!d.brauchbar) status = kAbgelehnt;
  }
  std::vector<DATEI*> brauchbar;
  for (DATEI& d : reihe)
    if (d.brauchbar) brauchbar.push_back(&d);
  NEBENEINANDER(brauchbar.size(), a.faeden, [&](std::size_t i, tsp_alg::FORTSCHRITT& f, bool zeile) {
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
  NEBENEINANDER(offen.size(), a.faeden, [&](std::size_t i, tsp_alg::FORTSCHRITT& f, bool zeile) {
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

}  // namespace tsp_batch
