/*
 * Turns the text options of a solving command into a checked order, runs the chosen method on the
 * loaded instance and prints the result as one line of JSON. Parsing stores raw strings first;
 * LOESE_AUFTRAG_LESEN then converts them and tests them against the method table, and DATEI_LOESEN
 * makes the checks that need the loaded file before it computes. Called in that order, each step
 * may rely on the one before, so DATEI_LOESEN reads required values without testing for them
 * again. Errors in the options travel as strings, where empty means no error; from the run onwards
 * they are exit statuses.
 */
#include "app/batch/loesen.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/batch/gemeinsam.h"
#include "app/lauf/kommando.h"
#include "platform/cp437.h"
#include "platform/random.h"
#include "solver/bab_parallel.h"
#include "solver/dispatch.h"
#include "solver/verfahren.h"
#include "workbench/kern/stoppuhr.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/tspdatei.h"

namespace tsp_batch {

using tsp_alg::VERFAHREN_ZEILE;

namespace {

// The one kind of method whose search runs on several threads.
bool Suchbaum(const VERFAHREN_ZEILE& z) { return (z.art & tsp_alg::SUCHBAUM) != 0; }

// The mask test is true when at least one bit of frage is set in a row. Messages and help take
// their method numbers from the table this way, so a changed row changes the texts with it.
std::string MethodenMit(std::uint8_t frage) {
  return METHODEN([frage](const VERFAHREN_ZEILE& z) { return (z.fragen & frage) != 0; });
}

// A city option against the loaded instance of n cities.
std::string StadtPruefen(const char* name, const std::optional<std::int64_t>& k, int n) {
  // An option that was not given passes, and the empty string stands for no complaint. With n = 5,
  // city 5 passes, while 0 and 6 are both refused.
  if (!k || (*k >= 1 && *k <= n)) return {};
  return std::string(name) + " " + std::to_string(*k) + " is no city of the instance (1.." + std::to_string(n) + ")";
}

// Writes ziel only after a successful conversion. An absent option also returns the empty string
// but leaves ziel as it was, so a caller that reuses a variable must clear it first.
std::string Zahl(const char* name, const std::optional<std::string>& w, std::optional<std::int64_t>& ziel) {
  if (!w) return {};
  std::int64_t v = 0;
  const ZAHL z = GANZE_ZAHL(*w, v);
  if (z != ZAHL::OK) return ZAHL_FEHLER(z, name, "a whole number", *w);
  ziel = v;
  return {};
}

}  // namespace

// The FILE callback keeps a reference to o, so o must still exist when app parses the command
// line, after this function has returned.
CLI::App* LOESEN_ANMELDEN(CLI::App& app, LOESE_OPTIONEN& o, const char* befehl) {
  CLI::App* solve = app.add_subcommand(befehl);
  // Called without arguments this removes CLI11's own help flag, which would end parsing with an
  // exception. The plain flag below merely records the wish in o.hilfe.
  solve->set_help_flag();
  solve->add_flag("--help,-h", o.hilfe);
  // Unknown options are reported in the workbench's own words.
  solve->allow_extras();
  // The first non-empty name becomes the file, and one further or empty name is kept as evidence
  // for LOESE_AUFTRAG_LESEN. An empty name is stored as a blank because an empty weitere_datei
  // means that nothing was wrong. So a lone "" leaves datei empty and weitere_datei " ", which is
  // reported as an empty FILE name, while "a.tsp" "b.tsp" fills both and is reported as more than
  // one.
  solve->add_option_function<std::vector<std::string>>("FILE", [&o](const std::vector<std::string>& d) {
    for (const std::string& s : d) {
      if (o.datei.empty() && o.weitere_datei.empty() && !s.empty()) {
        o.datei = s;
      } else if (o.weitere_datei.empty()) {
        o.weitere_datei = s.empty() ? " " : s;
      }
    }
  });
  const auto wert = [solve](const char* name, std::optional<std::string>& ziel) { TEXT_OPTION(*solve, name, ziel); };
  wert("--method", o.verfahren);
  wert("--start", o.start);
  wert("--add", o.hinzu);
  wert("--end", o.ende);
  wert("--tries", o.versuche);
  wert("--command", o.kommando);
  wert("--seed", o.saat);
  wert("--save", o.ziel);
  wert("--time-limit", o.zeitgrenze);
  wert("--threads", o.faeden);
  return solve;
}

// Returns the first error found, or an empty string when a is complete; after an error a may be
// partly filled. Malformed values are reported before a missing FILE or method, and the rules of
// the chosen method come last because they need its table row. Whether a city exists is left to
// DATEI_LOESEN, which knows the number of cities.
std::string LOESE_AUFTRAG_LESEN(const LOESE_OPTIONEN& o, LOESE_AUFTRAG& a) {
  if (!o.weitere_datei.empty()) {
    if (o.datei.empty()) return "empty FILE name";
    return "more than one FILE: '" + o.datei + "' and '" + o.weitere_datei + "'";
  }
  std::string fehler;
  std::optional<std::int64_t> n;
  if (!(fehler = Zahl("--method", o.verfahren, n)).empty()) return fehler;
  // The range has to hold before the cast to int and before the row of this method is dereferenced
  // further down.
  if (n && (*n < 1 || *n > tsp::MAXVERFAHREN))
    return "--method must be 1.." + std::to_string(tsp::MAXVERFAHREN) + ", not " + *o.verfahren;
  if (n) a.verfahren = static_cast<int>(*n);
  if (!(fehler = Zahl("--start", o.start, a.start)).empty()) return fehler;
  if (!(fehler = Zahl("--end", o.ende, a.ende)).empty()) return fehler;
  if (!(fehler = Zahl("--add", o.hinzu, a.hinzu)).empty()) return fehler;
  // n may still hold the method number, so it is emptied within the argument itself. It is read
  // again only if --tries was given, and then Zahl has stored a value in it.
  if (!(fehler = Zahl("--tries", o.versuche, n = std::nullopt)).empty()) return fehler;
  if (o.versuche) {
    // Tested in 64 bits before the narrowing cast: 2147483647 fits, 2147483648 would not. Zero is
    // let through, since the help gives counts below 1 a meaning.
    if (*n < std::numeric_limits<std::int32_t>::min() || *n > std::numeric_limits<std::int32_t>::max())
      return "--tries is too large: " + *o.versuche;
    a.versuche = static_cast<std::int32_t>(*n);
  }
  a.kommando = o.kommando;
  if (o.saat) {
    std::uint64_t saat = 0;
    if (const ZAHL z = SAAT(*o.saat, saat); z != ZAHL::OK) return ZAHL_FEHLER(z, "--seed", "a whole number >= 0", *o.saat);
    a.saat = saat;
  }
  if (o.ziel && o.ziel->empty()) return "empty --save file name";
  if (o.zeitgrenze) {
    double sekunden = 0;
    if (const ZAHL z = SEKUNDEN(*o.zeitgrenze, sekunden); z != ZAHL::OK)
      return ZAHL_FEHLER(z, "--time-limit", "a number of seconds above 0", *o.zeitgrenze);
    a.zeitgrenze = sekunden;
  }
  if (o.faeden) {
    int faeden = 0;
    if (!tsp_alg::RECHENFAEDEN_LESEN(o.faeden->c_str(), faeden))
      return "--threads must be a whole number 1.." + std::to_string(tsp_alg::kMaxRechenfaeden) + ", not '" +
             *o.faeden + "'";
    a.faeden = faeden;
  }
  a.ziel = o.ziel;
  a.datei = o.datei;
  if (a.datei.empty()) return "missing FILE";
  // Without this check the method lookup that follows would run on a number the user never chose.
  if (!o.verfahren) return "missing --method N";

  // Options that the chosen method does not take are mistakes, not noise.
  const VERFAHREN_ZEILE& z = *tsp_alg::ZEILE(a.verfahren);
  const std::string m = "method " + std::to_string(a.verfahren);
  if (a.start && !(z.fragen & tsp_alg::STARTSTADT)) return "--start does not apply to " + m;
  if (a.ende && !(z.fragen & tsp_alg::ENDSTADT)) return "--end applies to " + MethodenMit(tsp_alg::ENDSTADT) + " only";
  if (a.hinzu && !(z.fragen & tsp_alg::HINZU)) return "--add applies to " + MethodenMit(tsp_alg::HINZU) + " only";
  if (a.versuche && !(z.fragen & tsp_alg::VERSUCHE))
    return "--tries applies to " + MethodenMit(tsp_alg::VERSUCHE) + " only";
  if (a.kommando && !(z.fragen & tsp_alg::BEFEHL))
    return "--command applies to " + MethodenMit(tsp_alg::BEFEHL) + " only";
  if (a.faeden && !Suchbaum(z)) return "--threads applies to " + METHODEN(Suchbaum) + " only";
  // Collects every option the method requires, including those already given, so that the message
  // names the whole set. If a method needs a start and an end and only --start is given, fehlt
  // becomes true at --end and the text reads "needs --start K and --end K".
  std::vector<std::string> noetig;
  bool fehlt = false;
  if (tsp_alg::START_NOETIG(z)) {
    noetig.push_back("--start K");
    fehlt = fehlt || !a.start;
  }
  if (z.fragen & tsp_alg::ENDSTADT) {
    noetig.push_back("--end K");
    fehlt = fehlt || !a.ende;
  }
  if (z.fragen & tsp_alg::HINZU) {
    noetig.push_back("--add K");
    fehlt = fehlt || !a.hinzu;
  }
  if (fehlt) {
    std::string s = m + " needs ";
    for (std::size_t i = 0; i < noetig.size(); ++i) s += (i == 0 ? "" : " and ") + noetig[i];
    return s;
  }
  return {};
}

// Expects an order that LOESE_AUFTRAG_LESEN accepted: the method has a table row and an --add city
// is present where the method asks for one. l is a usable result after kFertig, or when
// l.abgebrochen is set; with other statuses it may be empty or half filled.
int DATEI_LOESEN(const LOESE_AUFTRAG& a, LOESUNG& l) {
  if (a.saat) {
    platform::Randomize(*a.saat);
  } else {
    platform::RandomizeFromClock();
  }
  tsp_alg::REGISTRIEREN();
  if (a.faeden) tsp_alg::RECHENFAEDEN_SETZEN(*a.faeden);

  // Checked before loading and computing, so that an unusable target does not cost a whole run.
  if (a.ziel) {
    if (const int s = AUSGABEN_PRUEFEN({{"--save", *a.ziel}}); s != kFertig) return s;
  }
  ARBEIT_NENNEN("loading " + a.datei);
  // Shared ownership lets l.datei keep the instance alive after this function returns.
  const auto d = std::make_shared<tsp::TSPDATEI>();
  if (!INSTANZ_LADEN(a.datei, *d)) return kAbgelehnt;
  const int n = d->instanz.n;
  // The upper bound is known only after loading. All three texts are built first, and the first
  // non-empty one, in the order start, end, add, is reported.
  for (const std::string& f : {StadtPruefen("--start", a.start, n), StadtPruefen("--end", a.ende, n),
                               StadtPruefen("--add", a.hinzu, n)}) {
    if (!f.empty()) return BENUTZUNGSFEHLER(f);
  }

  const int v = a.verfahren;
  const VERFAHREN_ZEILE& z = *tsp_alg::ZEILE(v);
  if (const tsp::ABLEHNUNG nein = tsp::LAUF_ABLEHNUNG(d->instanz, d->aktuell, tsp_alg::WEGTYPEN_VON(v));
      nein != tsp::ABLEHNUNG::KEINE) {
    std::cerr << "tsp-batch: " << tsp::ABLEHNUNGSTEXT(nein) << '\n';
    return kAbgelehnt;
  }

  tsp_alg::AUFTRAG auftrag;
  // One field carries either the city to add or the start city, depending on the method. The casts
  // rely on the check against 1..n above.
  if (z.fragen & tsp_alg::HINZU) {
    auftrag.anfang = static_cast<tsp::STADTNR>(*a.hinzu);
  } else if (a.start) {
    auftrag.anfang = static_cast<tsp::STADTNR>(*a.start);
  }
  auftrag.anzahl = a.versuche.value_or(0);
  auftrag.kommando = a.kommando.value_or("");
  // City 0 means that none was named, as real cities begin at 1. Both settings live outside
  // auftrag and are overwritten by each call, so they must be set before the method starts.
  tsp::STARTPUNKTWAHL = auftrag.anfang == 0;
  tsp::VERFAHREN = static_cast<std::uint8_t>(v);
  l.verfahren = v;
  l.titel = platform::Cp437ToUtf8(tsp::TEXT(z.titel, AUSGABESPRACHE()));

  // The method runs beside this thread, which stops it at the time limit or
  // at SIGINT or SIGTERM and keeps the progress line of a terminal.
  tsp_alg::FORTSCHRITT fortschritt;
  fortschritt.beobachter = a.beobachter;
  tsp_alg::ERGEBNIS e;
  lauf::WACHE wache;
  wache.zeitgrenze = a.zeitgrenze.value_or(0);
  wache.zeile = lauf::TERMINAL(stderr);
  wache.aufhoeren = a.aufhoeren;
  if (a.geladen) a.geladen(*d);
  // The method reads a copy of its own on the heap, as the window's runs do.
  const auto instanz = std::make_unique<const tsp::INSTANZ>(d->instanz);
  // A copy, because ANWENDEN gets this tour together with *d, whose tours it may replace.
  const tsp::WEG start = d->aktuell;
  ARBEIT_NENNEN(a.datei + ": method " + std::to_string(v));
  // The lambda fills e by reference, so e may be read only after this call has returned.
  const lauf::AUSGANG ausgang =
      lauf::KOMMANDO_RECHNEN(fortschritt, [&] { e = tsp_alg::BERECHNE(*instanz, start, v, auftrag); }, wache);
  // As in the window: on a result the previous tour is the one the method
  // started from, the current one the result (with an end city the path to
  // it); without one both stay the loaded file's.
  tsp_alg::ANWENDEN(e, start, *d, 0, static_cast<tsp::STADTNR>(a.ende.value_or(0)));
  // Set before the outcome is examined, so a cancelled run hands out its instance too.
  l.datei = d;
  if (e.status == tsp_alg::LAUF::ABGEBROCHEN) {
    // The watcher's output went nowhere: it says so itself.
    if (ausgang.grund == lauf::ABBRUCH_GRUND::AUSGABE) return kAbgelehnt;
    // No result was applied, so the tour, length and type describe the tour as loaded. The start
    // is the city requested, or 0 if none was.
    l.abgebrochen = true;
    l.start = auftrag.anfang;
    l.tour = d->aktuell;
    l.laenge = tsp::WEGLAENGE(*instanz, d->aktuell);
    l.typ = tsp::WEGTYP(*instanz, d->aktuell);
    // The method's own seconds until the stop, in whole milliseconds as
    // the stopwatch shows a finished run's.
    l.sekunden = tsp::MILLISEKUNDEN(e.sekunden);
    return ausgang.grund == lauf::ABBRUCH_GRUND::SIGNAL ? lauf::ABBRUCH_STATUS() : kZeitUm;
  }
  if (e.status == tsp_alg::LAUF::GESCHEITERT) {
    std::cerr << "tsp-batch: " << platform::Cp437ToUtf8(e.fehler) << '\n';
    return kAbgelehnt;
  }
  l.start = e.anfang;
  // With an end city the length is read from the method's own table of path lengths at that city;
  // otherwise it is summed along the current tour.
  l.laenge = e.wege && a.ende ? e.wege->LAENGE[*a.ende] : tsp::WEGLAENGE(*instanz, d->aktuell);
  l.tour = d->aktuell;
  l.typ = tsp::WEGTYP(*instanz, d->aktuell);
  l.sekunden = tsp::ZEIT(d->zeit1, d->zeit2);
  // For other methods l.baum stays unset, which makes LOESUNG_SCHREIBEN leave out "tree".
  if (z.baum) l.baum = e.baum;

  // Cancelled and failed runs have returned by now, so only a finished result is written. ANWENDEN
  // must come first, since it puts the tours to be saved into *d.
  if (a.ziel) {
    ARBEIT_NENNEN("saving " + *a.ziel);
    const tsp::SPEICHER_ERGEBNIS r = tsp::SPEICHERN(*a.ziel, *d);
    if (r.status != tsp::SPEICHER_STATUS::OK) return SCHREIBFEHLER(*a.ziel, r.fehler);
  }
  return kFertig;
}

// A cancelled run still prints its line and keeps its own status, while a refusal or a failed save
// prints no JSON. If writing the output fails, kAbgelehnt replaces either status.
int LOESEN_UND_AUSGEBEN(const LOESE_AUFTRAG& a) {
  LOESUNG l;
  const int status = DATEI_LOESEN(a, l);
  if (status != kFertig && !l.abgebrochen) return status;
  LOESUNG_SCHREIBEN(l, std::cout);
  if (!AUSGABE_PRUEFEN()) return kAbgelehnt;
  return status;
}

void LOESUNG_SCHREIBEN(const LOESUNG& l, std::ostream& aus) {
  // The ordered type keeps the keys in the order of insertion, which is the order the help text
  // shows. The two optional keys follow at the end and are absent, not null or false, when they do
  // not apply.
  nlohmann::ordered_json j;
  j["method"] = l.verfahren;
  j["title"] = l.titel;
  j["start"] = l.start;
  j["tour"] = JSON_LISTE(l.tour);
  j["length"] = l.laenge;
  j["type"] = l.typ;
  j["seconds"] = l.sekunden;
  if (l.abgebrochen) j["cancelled"] = true;
  if (l.baum) j["tree"] = JSON_LISTE(*l.baum);
  aus << JSON_TEXT(j) << '\n';
}

std::string LOESEN_HILFE() {
  const std::string alle = "1.." + std::to_string(tsp::MAXVERFAHREN);
  // Raw literals print their blanks and line breaks exactly as typed, so the layout here is the
  // layout on the terminal. Where a literal resumes after an inserted method list, its first
  // characters continue that same output line.
  return R"(solve FILE
  Loads the instance file FILE (.tsp, as the workbench saves it), checks that
  method N accepts the current tour's type and that a distance table exists,
  runs the method on the current tour and prints one line of JSON:
    {"method":6,"title":"TSP: Nearest Neighbour","start":1,"tour":[1,3,2,1],
     "length":17000,"type":113,"seconds":0.001}
  "start" is the start city (0 where none applies), "length" the tour length
  in thousandths of a map unit, "type" the tour type code, "seconds" the
  computing time. )" + METHODEN([](const VERFAHREN_ZEILE& z) { return z.baum; }, "Method") + R"( adds "tree": the spanning tree as edge list
  (0, parent, child for every edge).

Options:
  --method N     the method, )" + alle + R"( (numbered as in the workbench's grid)
  --start K      start city 1..n. Methods )" +
                             tsp_alg::BEREICHE(tsp_alg::NUMMERN([](const VERFAHREN_ZEILE& z) { return z.flag == '+'; })) + R"(
                 (those the window asks "Automat. Startpunktwahl?") run from
                 city K; without --start they try every start city and
                 report the best.
                 )" + METHODEN(tsp_alg::START_NOETIG, "Method") + R"( (shortest paths): the source city (required).
  --end K        )" + MethodenMit(tsp_alg::ENDSTADT) + R"( only: the target city (required); the tour printed
                 is the shortest path to K and "length" its length.
  --add K        )" + MethodenMit(tsp_alg::HINZU) + R"( only: the city added to the tree (required).
  --tries N      )" + MethodenMit(tsp_alg::VERSUCHE) + R"( only: the number of random tours (none below 1; the
                 tour then stays as loaded).
  --command CMD  )" + MethodenMit(tsp_alg::BEFEHL) + R"( only: the external program and its arguments.
  --seed S       seed of the random generator (a whole number >= 0), for
                 repeatable runs of the random methods; default: the clock.
  --save OUT     save the instance after the run into OUT: previous tour =
                 the tour loaded, current tour = the result, with the time.
  --time-limit SEC  stop the method after SEC seconds (a number above 0):
                 exit status 3 and the JSON line with "cancelled":true, the
                 tour as loaded and "seconds" the time run; nothing is saved.
                 Ctrl-C (SIGINT) and SIGTERM stop a run the same way, with
                 exit status 130 and 143.
  --threads N    )" + METHODEN(Suchbaum) + R"( only: the number of threads its search runs on,
                 1..256 (default: one per core of the machine). The tour is
                 the same on any number; with trace, animate or worked the
                 search runs on one.
                 While a method runs, a terminal on stderr shows its progress
                 in one line, cleared at the end.
)";
}

}  // namespace tsp_batch
