// tsp-batch: the workbench without a window. Loads an instance file, runs one
// method through the same dispatch as the window program and prints the
// result as one line of JSON.
//
// Exit status: 0 done; 1 the file cannot be loaded, the method refuses the
// instance (tour type, table) or the result cannot be saved; 2 wrong usage,
// a city number outside the instance, or a method not built yet.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "platform/random.h"
#include "solver/dispatch.h"
#include "solver/hauptprogramm.h"
#include "solver/verfahren.h"
#include "workbench/model.h"
#include "workbench/stoppuhr.h"
#include "workbench/tspdatei.h"

namespace {

constexpr int kFertig = 0;
constexpr int kAbgelehnt = 1;
constexpr int kBenutzung = 2;

constexpr const char* kHilfe =
    R"(tsp-batch: run a method of the TSP workbench on an instance file, without a window.

Usage:
  tsp-batch solve FILE --method N [options]
  tsp-batch --help

solve FILE
  Loads the instance file FILE (.tsp, as the workbench saves it), checks that
  method N accepts the current tour's type and that a distance table exists,
  runs the method on the current tour and prints one line of JSON:
    {"method":6,"title":"TSP: Nearest Neighbour","start":1,"tour":[1,3,2,1],
     "length":17000,"type":113,"seconds":0.001}
  "start" is the start city (0 where none applies), "length" the tour length
  in thousandths of a map unit, "type" the tour type code, "seconds" the
  computing time. Method 29 adds "tree": the spanning tree as edge list
  (0, parent, child for every edge).

Options:
  --method N     the method, 1..40 (numbered as in the workbench's grid)
  --start K      start city 1..n. Methods marked "+" run from city K; without
                 --start they try every start city and report the best.
                 Method 1 (shortest paths): the source city (required).
  --end K        method 1 only: the target city (required); the tour printed
                 is the shortest path to K and "length" its length.
  --add K        method 3 only: the city added to the tree (required).
  --tries N      method 5 only: the number of random tours (none below 1; the
                 tour then stays as loaded).
  --command CMD  method 40 only: the external program and its arguments.
  --seed S       seed of the random generator (a whole number >= 0), for
                 repeatable runs of the random methods; default: the clock.
  --save OUT     save the instance after the run into OUT: previous tour =
                 the tour loaded, current tour = the result, with the time.
  --help         this text.
  Options also take the form --name=value.

Exit status: 0 done; 1 the file cannot be loaded ("Fehler beim Laden!"), the
method refuses the instance ("Falscher Wegtyp!", "Keine Entfernungstabelle
vorhanden!") or the result cannot be saved ("Fehler beim Speichern!");
2 wrong usage, a city outside the instance, or a method not built yet.
)";

// One line on stderr for wrong usage, with the hint where to look.
int Benutzungsfehler(const std::string& text) {
  std::cerr << "tsp-batch: " << text << " (see tsp-batch --help)\n";
  return kBenutzung;
}

// Accepts digits with an optional minus in front; a plus sign, a blank or a lone minus gives
// nullopt. At most 18 digits are taken, and 999999999999999999 still fits into 64 bits, so the
// loop needs no overflow check.
std::optional<std::int64_t> GanzeZahl(std::string_view s) {
  if (s.empty()) return std::nullopt;
  const bool negativ = s[0] == '-';
  if (negativ) s.remove_prefix(1);
  if (s.empty() || s.size() > 18) return std::nullopt;
  std::int64_t v = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return negativ ? -v : v;
}

// Reads a seed over the whole unsigned 64-bit range, where GanzeZahl would stop at 18 digits; a
// sign is refused.
std::optional<std::uint64_t> Saat(std::string_view s) {
  if (s.empty() || s.size() > 20) return std::nullopt;
  std::uint64_t v = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint64_t z = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, since unsigned overflow would wrap unnoticed. The maximum is
    // 18446744073709551615: with v at 1844674407370955161 a last digit 5 gives the limit
    // 1844674407370955161 and passes, while 6 gives 1844674407370955160 and is refused.
    if (v > (std::numeric_limits<std::uint64_t>::max() - z) / 10) return std::nullopt;
    v = v * 10 + z;
  }
  return v;
}

// What the command line asks for, filled by Lesen. An empty optional means that the option was not
// given, so a given 0 stays distinct from none and can be refused as a city.
struct Auftrag {
  std::string datei;
  int verfahren = 0;
  std::optional<std::int64_t> start, ende, hinzu;
  std::int64_t versuche = 0;
  // Tells --tries 0 from a missing --tries, as versuche is 0 in both cases.
  bool versuche_gegeben = false;
  std::optional<std::string> kommando;
  std::optional<std::uint64_t> saat;
  std::optional<std::string> ziel;
  bool hilfe = false;
};

// Parses the arguments after "solve". Returns an error text, empty when fine.
std::string Lesen(const std::vector<std::string>& args, Auftrag& a) {
  bool verfahren_gegeben = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    // Whatever does not begin with two dashes is the FILE, even a word with a single dash. A
    // second one is an error.
    if (name.rfind("--", 0) != 0) {
      if (!a.datei.empty()) return "more than one FILE: '" + a.datei + "' and '" + name + "'";
      if (name.empty()) return "empty FILE name";
      a.datei = name;
      continue;
    }
    // Ends the parsing at once with no error, so neither FILE nor --method is needed. A mistake in
    // an earlier argument has already returned and is reported instead of the help.
    if (name == "--help") {
      a.hilfe = true;
      return {};
    }
    std::optional<std::string> wert;
    // Splits at the first equals sign only, so --command=prog --x=1 given as one argument keeps
    // --x=1 in its value. The value is copied out before name is cut, as it comes from the same
    // string.
    if (const std::size_t gleich = name.find('='); gleich != std::string::npos) {
      wert = name.substr(gleich + 1);
      name = name.substr(0, gleich);
    }
    static const char* const kOptionen[] = {"--method", "--start",   "--add",  "--end",
                                            "--tries",  "--command", "--seed", "--save"};
    bool bekannt = false;
    for (const char* o : kOptionen) bekannt = bekannt || name == o;
    if (!bekannt) return "unknown option '" + name + "'";
    if (!wert) {
      // The next argument is taken as it is, even with a leading dash, so --tries -5 works.
      if (i + 1 >= args.size()) return "missing value after " + name;
      wert = args[++i];
    }
    const std::string& w = *wert;
    // Stores the number in its parameter and returns the error text, empty when fine. On an error
    // the parameter is left empty, so callers look at the text before they read the number.
    const auto zahl = [&](std::optional<std::int64_t>& ziel) -> std::string {
      ziel = GanzeZahl(w);
      return ziel ? "" : name + " needs a whole number, not '" + w + "'";
    };
    std::string fehler;
    if (name == "--method") {
      std::optional<std::int64_t> n;
      fehler = zahl(n);
      // Checked in 64 bits, before the cast to int could change a large value into an allowed one.
      if (fehler.empty() && (*n < 1 || *n > tsp::MAXVERFAHREN))
        fehler = "--method must be 1..40, not " + w;
      if (fehler.empty()) {
        a.verfahren = static_cast<int>(*n);
        verfahren_gegeben = true;
      }
    } else if (name == "--start") {
      fehler = zahl(a.start);
    } else if (name == "--end") {
      fehler = zahl(a.ende);
    } else if (name == "--add") {
      fehler = zahl(a.hinzu);
    } else if (name == "--tries") {
      std::optional<std::int64_t> n;
      fehler = zahl(n);
      // BERECHNE takes the number of tries as an int, so a value beyond 32 bits is refused here
      // and not cut off later in Loesen.
      if (fehler.empty() && (*n < std::numeric_limits<std::int32_t>::min() ||
                             *n > std::numeric_limits<std::int32_t>::max()))
        fehler = "--tries is too large: " + w;
      if (fehler.empty()) {
        a.versuche = *n;
        a.versuche_gegeben = true;
      }
    } else if (name == "--command") {
      a.kommando = w;
    } else if (name == "--seed") {
      a.saat = Saat(w);
      if (!a.saat) fehler = "--seed needs a whole number >= 0, not '" + w + "'";
    } else if (name == "--save") {
      if (w.empty()) fehler = "empty --save file name";
      a.ziel = w;
    }
    if (!fehler.empty()) return fehler;
  }
  if (a.datei.empty()) return "missing FILE";
  if (!verfahren_gegeben) return "missing --method N";

  // Options that the chosen method does not take are mistakes, not noise.
  const int v = a.verfahren;
  // Options may come in any order, with --end before --method, so they are compared with the
  // method only after the loop. The index v - 1 is valid because --method let only 1..40 through.
  const bool plus = tsp_alg::VERFAHRENSTABELLE[v - 1].flag == '+';
  const std::string m = "method " + std::to_string(v);
  if (a.start && !plus && v != 1) return "--start does not apply to " + m;
  if (a.ende && v != 1) return "--end applies to method 1 only";
  if (a.hinzu && v != 3) return "--add applies to method 3 only";
  if (a.versuche_gegeben && v != 5) return "--tries applies to method 5 only";
  if (a.kommando && v != 40) return "--command applies to method 40 only";
  // Loesen reads these values without testing them again, so this and the next check must stay
  // ahead of it.
  if (v == 1 && (!a.start || !a.ende)) return "method 1 needs --start K and --end K";
  if (v == 3 && !a.hinzu) return "method 3 needs --add K";
  return {};
}

// A city option against the loaded instance.
std::string StadtPruefen(const char* name, const std::optional<std::int64_t>& k) {
  // An option that was not given passes. The upper end is the city count of the current instance,
  // so this means something only after LADEN.
  if (!k || (*k >= 1 && *k <= tsp::STADTANZAHL)) return {};
  return std::string(name) + " " + std::to_string(*k) + " is no city of the instance (1.." +
         std::to_string(tsp::STADTANZAHL) + ")";
}

nlohmann::ordered_json Liste(const tsp::WEG& w) {
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (const tsp::STADTNR c : w) a.push_back(static_cast<int>(c));
  return a;
}

// Runs one order from seed to JSON line; the steps depend on each other. The generator is seeded
// and the methods are registered before the run, the city numbers can be checked only once the
// instance is loaded, and tour type and table are checked before the method may change the tour.
// The method works on the global instance, and its result is read back from there.
int Loesen(const Auftrag& a) {
  if (a.saat) {
    platform::Randomize(*a.saat);
  } else {
    platform::RandomizeFromClock();
  }
  tsp_alg::REGISTRIEREN();

  if (tsp::LADEN(a.datei) != tsp::LADE_STATUS::OK) {
    std::cerr << "Fehler beim Laden!\n";
    return kAbgelehnt;
  }
  for (const std::string& f : {StadtPruefen("--start", a.start), StadtPruefen("--end", a.ende),
                               StadtPruefen("--add", a.hinzu)}) {
    if (!f.empty()) return Benutzungsfehler(f);
  }

  const int v = a.verfahren;
  if (!tsp_alg::WEGTYPEN_VON(v)[tsp::WEGTYP(tsp::AKTUELL)]) {
    std::cerr << "Falscher Wegtyp!\n";
    return kAbgelehnt;
  }
  if (!tsp::ENTFTABOK) {
    std::cerr << "Keine Entfernungstabelle vorhanden!\n";
    return kAbgelehnt;
  }

  // As in the window: the previous tour is the one the method starts from.
  tsp::VORHER = tsp::AKTUELL;
  tsp::STADTNR anfang = 0;
  // Method 3 gets the city to add in the place of the start city, so "start" in the output shows
  // that city. Without any city it stays 0.
  if (v == 3) {
    anfang = static_cast<tsp::STADTNR>(*a.hinzu);
  } else if (a.start) {
    anfang = static_cast<tsp::STADTNR>(*a.start);
  }
  tsp::STARTPUNKTWAHL = anfang == 0;
  tsp::VERFAHREN = static_cast<std::uint8_t>(v);
  tsp_alg::ANFANG = anfang;
  // Without --command the command already set stays in force.
  tsp_alg::KOMMANDO = a.kommando.value_or(tsp_alg::KOMMANDO);
  const std::string titel = platform::Cp437ToUtf8(tsp_alg::VERFAHRENSTABELLE[v - 1].titel);

  const tsp_alg::LAUF lauf =
      tsp_alg::BERECHNE(v, anfang, static_cast<int>(a.versuche), tsp_alg::KOMMANDO);
  // Leaves before anything is read, saved or printed as a result, since no method has run.
  if (lauf == tsp_alg::LAUF::NICHT_GEBAUT) {
    std::cerr << "tsp-batch: method " << v << " (" << titel
              << ") is not built into this version yet\n";
    return kBenutzung;
  }
  // Set again, so that the requested city holds after the run whatever the method left there.
  tsp_alg::ANFANG = anfang;

  std::int64_t laenge;
  // Method 1 leaves a path and a length for each target, and --end picks one of them. The path
  // becomes the current tour, so that saving, the tour list and the type code below all refer to
  // it. Lesen has made sure that ende is given, StadtPruefen that it is a city.
  if (v == 1) {
    tsp_alg::ENDE = static_cast<tsp::STADTNR>(*a.ende);
    tsp::AKTUELL = tsp_alg::WEGE[tsp_alg::ENDE];
    laenge = tsp_alg::LAENGE[tsp_alg::ENDE];
  } else {
    laenge = tsp::WEGLAENGE(tsp::AKTUELL);
  }

  // Saved before the line is printed, so a failed save leaves stdout empty and a caller never
  // takes the run for a success.
  if (a.ziel && tsp::SPEICHERN(*a.ziel).status != tsp::SPEICHER_STATUS::OK) {
    std::cerr << "Fehler beim Speichern!\n";
    return kAbgelehnt;
  }

  nlohmann::ordered_json j;
  j["method"] = v;
  j["title"] = titel;
  j["start"] = static_cast<int>(anfang);
  j["tour"] = Liste(tsp::AKTUELL);
  j["length"] = laenge;
  j["type"] = static_cast<int>(tsp::WEGTYP(tsp::AKTUELL));
  j["seconds"] = tsp::ZEIT();
  if (v == 29) j["tree"] = Liste(tsp_alg::MST);
  std::cout << j.dump() << '\n';
  std::cout.flush();
  // The stream is tested only after the flush, because a full disk or a closed pipe may not show
  // until the buffer is written.
  return std::cout ? kFertig : kAbgelehnt;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto hilfe = [] {
      std::cout << kHilfe;
      return kFertig;
    };
    if (args.empty()) return Benutzungsfehler("missing command");
    if (args[0] == "--help" || args[0] == "-h") return hilfe();
    if (args[0] != "solve") return Benutzungsfehler("unknown command '" + args[0] + "'");
    Auftrag a;
    // Lesen gets the arguments without "solve". Help is looked at before the error text, and
    // Loesen runs only with an order that Lesen has accepted in full.
    const std::string fehler = Lesen(std::vector<std::string>(args.begin() + 1, args.end()), a);
    if (a.hilfe) return hilfe();
    if (!fehler.empty()) return Benutzungsfehler(fehler);
    return Loesen(a);
  } catch (const std::exception& e) {
    // An exception from parsing, loading or the method ends here as one line on stderr with status
    // 1, not as an abort.
    std::cerr << "tsp-batch: " << e.what() << '\n';
    return kAbgelehnt;
  }
}
