// tsp-workbench: the interactive window program. Its arguments are --lang,
// --threads, --seed, --code, and --help and --version, answered before any
// window opens (the manual page is made from them at build time, on machines
// without a display).
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "app/fenster/hauptprogramm.h"
#include "platform/input.h"
#include "platform/sdl_backend.h"
#include "solver/bab_parallel.h"
#include "solver/verfahren.h"
#include "programmversion.h"
#include "workbench/kern/instanzcode.h"
#include "workbench/kern/texte.h"

namespace {

// The help text; {SUCHBAUM} and {ZUFALL} stand for the methods the
// catalogue names with those traits (see Hilfe).
constexpr const char* kHilfe = R"(tsp-workbench: teach and compare methods for the Travelling Salesman Problem in a window.

Usage:
  tsp-workbench [--lang de|en] [--threads N] [--seed S] [--code CODE]
  tsp-workbench --help
  tsp-workbench --version

Opens the workbench window (German screen texts; --lang en gives English menus,
method grid and titles). Place up to 75 cities on the
map with the mouse or at random, make the distance table from the map or at
random (symmetric or asymmetric), build tours by hand, pick one of 40 solution
methods from the grid and run it: the tour is drawn with its length, type code
and computing time. Instances are saved to and loaded from .tsp files (TSPLIB
files are read as well); a series mode runs a method over numbered files.
Escape cancels a running method; F5 switches the step view (the method's
steps on the map: Space pauses, the right arrow takes one step, + and - change
the pace, Page Down runs on to the next new best round trip, Tab shows branch
and bound's current matrix instead of the map, C shows the family's code with
the step's line lit, L what each colour of the picture means, the left arrow,
Backspace and Home go back through the steps shown, End runs to the end);
F6 beside it switches the exercise (at each compute the user names every choice the
method makes by a click on the map, the bar judges it: Space goes on, the left
arrow and Home look back at the verdicts, Escape ends, S saves the finished
exercise next to the instance); F1 shows the
method's card over the map (in the grid: the method under the pointer; in
the step view: the running one) or, in the main menu, the first steps, until
a key or a click; F11 toggles full screen; the Print key saves
the picture as a PNG file next to the instance files.

Options:
  --lang de|en   the language of the screen texts; without it the locale
                 variables LC_ALL, LC_MESSAGES, LANG (the first one set)
                 decide: English for en*, German otherwise.
  --threads N    the number of threads branch and bound (method {SUCHBAUM}) searches
                 on, 1..256; without it the variable TSP_THREADS, else one
                 per core of the machine. The tour is the same on any number;
                 in the step view the search runs on one.
  --seed S       every run of a method starts from the random generator
                 seeded with S (a whole number 0..18446744073709551615), as
                 each tsp-batch solve --seed S does: the random methods
                 ({ZUFALL}) then give the same tours on every screen and in
                 tsp-batch. Without it the generator is seeded from the clock.
  --code CODE    opens with the instance of an instance code that tsp-batch
                 generate printed (as "Laden" takes a code: typed bare, with
                 no file CODE.tsp in the folder).
  --help         this text.
  --version      the program's version.

The same methods without a window: tsp-batch(1).
)";

// Works on a copy of kHilfe and puts the catalogue's method numbers in place of the two markers,
// so the help follows the catalogue when a method gains or loses a trait.
std::string Hilfe() {
  std::string h = kHilfe;
  const auto Ersetze = [&h](std::string_view platzhalter, tsp_alg::EIGENART a) {
    // Replaces the first occurrence only, which is enough while each marker stands once in kHilfe.
    // A marker missing from the text makes find return npos, and replace then throws
    // std::out_of_range: change the text and these calls together.
    h.replace(h.find(platzhalter), platzhalter.size(), tsp_alg::AUFZAEHLUNG(tsp_alg::NUMMERN_MIT(a)));
  };
  Ersetze("{SUCHBAUM}", tsp_alg::SUCHBAUM);
  Ersetze("{ZUFALL}", tsp_alg::ZUFALLSZAHLEN);
  return h;
}

}  // namespace

// Runs in three stages: collect the arguments, check and apply them, then choose the backend and
// hand over. Each bad argument returns 2 before the backend is chosen, so it is reported on the
// terminal alone.
int main(int argc, char** argv) {
  // Answered only as the sole argument. In `--help --seed 5` the loop below meets it as an unknown
  // argument, and the status is 2.
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::cout << Hilfe();
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << "tsp-workbench " << tsp_paket::kProgrammVersion << '\n';
    return 0;
  }
  // --lang CODE or --lang=CODE; without it the locale decides.
  std::string_view sprache = tsp::SPRACHE_DER_UMGEBUNG();
  // --threads N or --threads=N; without it TSP_THREADS, else the cores.
  const char* faeden = nullptr;
  // Kept in step with `faeden`, so that the error message names the source the bad value came
  // from.
  const char* faedenVon = "TSP_THREADS";
  // Null means not given. `--seed=` yields an empty text instead, which still goes through the
  // check below.
  const char* saat = nullptr;
  const char* code = nullptr;
  // Read before the loop so that --threads overrides it. The check comes after the loop, so a bad
  // value here does no harm once the option replaces it.
  if (const char* umgebung = std::getenv("TSP_THREADS"); umgebung != nullptr) faeden = umgebung;
  // A repeated option overwrites the earlier one, so the last counts. The values point into argv,
  // which outlives the loop.
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // As the last argument the option has no value, fails this test and ends in the else branch.
    // Otherwise the next argument is taken whatever it looks like: `--seed --code X` makes
    // "--code" the seed text and then rejects X.
    if (a == "--lang" && i + 1 < argc) {
      sprache = argv[++i];
    } else if (a.starts_with("--lang=")) {
      sprache = a.substr(7);
    } else if (a == "--threads" && i + 1 < argc) {
      faeden = argv[++i];
      faedenVon = "--threads";
    } else if (a.starts_with("--threads=")) {
      // Skips the 10 characters of "--threads=", so `--threads=4` leaves "4". Pointing into argv
      // keeps the terminating zero that a plain C string needs.
      faeden = argv[i] + 10;
      faedenVon = "--threads";
    } else if (a == "--seed" && i + 1 < argc) {
      saat = argv[++i];
    } else if (a.starts_with("--seed=")) {
      saat = argv[i] + 7;
    } else if (a == "--code" && i + 1 < argc) {
      code = argv[++i];
    } else if (a.starts_with("--code=")) {
      code = argv[i] + 7;
    } else {
      // A known option name gets here only when nothing follows it.
      std::cerr << "tsp-workbench: "
                << (a == "--lang" || a == "--threads" || a == "--seed" || a == "--code"
                        ? "missing value after " + std::string(a)
                        : "unknown argument '" + std::string(a) + "'")
                << " (see tsp-workbench --help)\n";
      return 2;
    }
  }
  if (faeden != nullptr) {
    int n = 0;
    if (!tsp_alg::RECHENFAEDEN_LESEN(faeden, n)) {
      std::cerr << "tsp-workbench: " << faedenVon << " must be a whole number 1.." << tsp_alg::kMaxRechenfaeden
                << ", not '" << faeden << "'\n";
      return 2;
    }
    tsp_alg::RECHENFAEDEN_SETZEN(n);
  }
  if (saat != nullptr) {
    // An optional, because 0 is a valid seed and could not also mean failure.
    const std::optional<std::uint64_t> s = tsp::SAAT_AUS_TEXT(saat);
    if (!s) {
      std::cerr << "tsp-workbench: --seed must be a whole number 0..18446744073709551615, not '" << saat << "'\n";
      return 2;
    }
    // Berechne seeds the generator from this before each run, not once at the start.
    fenster::SAAT = s;
  }
  if (code != nullptr) {
    // Only checks the code. HAUPTPROGRAMM loads the instance from the stored text once the screen
    // is up.
    if (!tsp::CODE_LESEN(code)) {
      std::cerr << "tsp-workbench: --code '" << code << "' is no instance code (a typing error?)\n";
      return 2;
    }
    fenster::STARTCODE = code;
  }
  // Also checks the language taken from the locale when --lang is absent. It has to precede
  // HAUPTPROGRAMM, which builds the screen with the texts of the chosen language.
  if (!tsp::SPRACHE_WAEHLEN(sprache)) {
    std::cerr << "tsp-workbench: unknown language '" << sprache << "' for --lang (" << tsp::SPRACHLISTE()
              << ")\n";
    return 2;
  }
  // A file size limit then fails a save with a message instead of ending
  // the program.
  std::signal(SIGXFSZ, SIG_IGN);
  platform::UseSdlBackend();
  // A desktop logout or Ctrl-C in the terminal ends the program at once,
  // also during a computation.
  platform::EndOnTerminationSignals();
  // Gives 1 when the screen could not be started and 0 after a normal end, so 2 stays reserved for
  // bad arguments.
  return fenster::HAUPTPROGRAMM();
}
