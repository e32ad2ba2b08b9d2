// tsp-batch: the workbench without a window. Each command reads its options
// into a request, runs it into a result and writes the result; `solve` runs
// one method through the same dispatch as the window program and prints one
// line of JSON.
//
// Exit status: 0 done; 1 the file cannot be loaded, the method refuses the
// instance (tour type, table) or finds no result, the result cannot be saved
// or standard output cannot be written; 2 wrong usage, a city number outside
// the instance, two names for one file, or files generate would overwrite
// without --force; 3 the time limit stopped the run; 130 Ctrl-C (SIGINT) and
// 143 SIGTERM stopped the command.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <exception>
#include <optional>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/batch/dateien.h"
#include "app/batch/erklaeren.h"
#include "app/batch/erzeugen.h"
#include "app/batch/gemeinsam.h"
#include "app/batch/klasse.h"
#include "app/batch/vergleich.h"
#include "app/batch/loesen.h"
#include "app/batch/optimum.h"
#include "app/batch/rechenweg.h"
#include "app/batch/spur.h"
#include "app/batch/uebung.h"
#include "app/batch/animation.h"
#include "app/lauf/kommando.h"
#include "platform/files.h"
#include "programmversion.h"
#include "solver/verfahren.h"
#include "workbench/kern/texte.h"

namespace {

using namespace tsp_batch;

// The parts of the help on each command, in the order of the usage lines.
std::string Befehle() {
  return LOESEN_HILFE() + "\n" + SPUR_HILFE() + UEBUNG_HILFE() + ANIMATION_HILFE() + RECHENWEG_HILFE() + OPTIMUM_HILFE() +
         VERGLEICH_HILFE() + DATEIEN_HILFE() + ERZEUGEN_HILFE() + BLATT_HILFE() + BEWERTEN_HILFE() + ERKLAEREN_HILFE();
}

std::string Hilfe() {
  return R"(tsp-batch: run a method of the TSP workbench on an instance file, without a window.

Usage:
  tsp-batch solve FILE --method N [options]
  tsp-batch trace FILE --method N [options of solve] [--max-steps K]
  tsp-batch exercise FILE --method N [--start K] [--add K] [--seed S] --answers A|-
  tsp-batch animate FILE OUT.gif --method N [options of solve] [--delay MS] [--scale K] [--max-frames F]
  tsp-batch worked FILE OUT.html --method 30 [options of solve] [--max-nodes K]
  tsp-batch import IN OUT [--as-map]
  tsp-batch export IN OUT [--tour T]
  tsp-batch optimum FILE [--time-limit SEC]
  tsp-batch compare FILE... [--methods LIST] [--from N] [--format table|csv|json] [--chart OUT.png|OUT.svg]
            [--chart-time OUT.png|OUT.svg] [--summary-csv OUT.csv] [--report OUT.html [--seeds LINES]]
  tsp-batch render FILE OUT.png [--tour current|previous|both] [--scale K] [--svg OUT.svg]
  tsp-batch generate DIR --kind map|symmetric|asymmetric --cities N --count C [--seed S] [--name PREFIX] [--force]
  tsp-batch generate DIR --code CODE [--force]
  tsp-batch sheet OUT --method M (--students NAMES.txt | --count N) --kind K --cities C [--start S] [--seed S] [--force]
  tsp-batch grade OUT --method M [--start S]
  tsp-batch explain --method M | --all [--format text|md] [--lang de|en]
  tsp-batch --lang de|en COMMAND ...
  tsp-batch COMMAND --help
  tsp-batch --help
  tsp-batch --version

)" + Befehle() + R"(  --lang de|en   before the command: the language of the texts it prints and
                 writes (messages, method titles, step texts, the screen render
                 and animate draw); JSON field names and stored files stay as
                 they are; given twice, the last counts. Without it the
                 messages on stderr and the screen render and animate draw
                 follow the locale (LC_ALL, LC_MESSAGES, LANG: English for
                 en*), and what a command prints on stdout or writes into
                 its other files stays German, so that a script's output
                 does not change with the user's locale.
  --help, -h     this text; after a command, that command's part only.
  --version, -V  the program's version.
  Options also take the form --name=value. Numbers are plain decimals
  (digits, a leading - in whole numbers, one point in seconds; no exponent);
  a value too large for its option is refused. Input files larger than 4 MiB
  are refused. Every FILE (and export's IN) may be an instance code that
  generate printed (12 letters and digits, as printed; lower case and O for
  0, I or L for 1 are read too): the instance of that file of its set, as if
  the file were read. A file of that name, where there is one, wins; a name
  of a code's shape that is neither a file nor a valid code is refused with
  the reason "weder Datei noch gültiger Code" (exit status 1). Every file is written to a temporary file beside it and then
  renamed, so a failed write leaves an existing file as it was; an existing
  device or FIFO is written into, a directory is refused. A command that
  writes several files renames them only when all of them are written. No
  output may be one of the command's inputs or another of its outputs
  (exit status 2; solve --save may name FILE).
  SIGINT (Ctrl-C) and SIGTERM cancel every command: the run stops, no file
  is renamed any more, and the command prints what it has (solve, trace,
  animate the "cancelled" line, optimum its best tour, compare the runs it
  finished; generate nothing, as it writes its set whole or not at all);
  exit status 130 or 143. The folder of every output is checked before
  anything is computed.

Exit status: 0 done; 1 the file cannot be loaded ("Fehler beim Laden! FILE:
reason", the line for a file whose contents are wrong), the method refuses the
instance ("Falscher Wegtyp!", "Keine Entfernungstabelle vorhanden!") or gives
no result ()" + METHODEN([](const tsp_alg::VERFAHREN_ZEILE& z) { return (z.fragen & tsp_alg::BEFEHL) != 0; }) +
         R"(: the program cannot be started, ends by a signal or
prints no tour), the result cannot be saved ("Fehler beim Speichern! FILE:
reason") or standard output cannot be written; 2 wrong usage,
a city outside the instance, a --picture-node the search did not reach or a
file generate would overwrite without --force;
3 a time limit ended the run first (solve, optimum); 130 SIGINT (Ctrl-C),
143 SIGTERM stopped the command.
)";
}

// The part of the help that belongs to one command: from the line that
// starts with its name to the next line that starts with another command.
std::string Abschnitt(const std::string& befehl) {
  const std::string alle = Befehle();
  std::size_t anfang = alle.rfind(befehl + " ", 0) == 0 ? 0 : alle.find("\n" + befehl + " ");
  if (anfang == std::string::npos) return {};
  if (alle[anfang] == '\n') ++anfang;
  std::size_t ende = anfang;
  for (;;) {
    ende = alle.find('\n', ende);
    if (ende == std::string::npos || ende + 1 >= alle.size()) break;
    ++ende;
    if (alle[ende] >= 'a' && alle[ende] <= 'z') break;
  }
  return alle.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
}

int HilfeAus(const std::string& befehl = "") {
  if (befehl.empty()) {
    std::cout << Hilfe();
  } else {
    std::cout << "Usage: tsp-batch " << Abschnitt(befehl)
              << "Options also take the form --name=value; tsp-batch --lang en " << befehl
              << " ... gives its texts in English.\ntsp-batch --help shows every command, the exit "
                 "status and how files are written.\n";
  }
  return AUSGABE_PRUEFEN() ? kFertig : kAbgelehnt;
}

// The parser takes "--name=" as a missing value; here it is an empty one.
std::vector<std::string> LeereWerteTrennen(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.size() > 3 && a.rfind("--", 0) == 0 && a.back() == '=' && a.find('=') == a.size() - 1) {
      args.push_back(a.substr(0, a.size() - 1));
      args.emplace_back();
    } else {
      args.push_back(a);
    }
  }
  return args;
}

// An argument the parser left over that looks like an option ("--strat",
// "-m"; a lone "-" is a name): a mistyped option, not a FILE.
bool IstOption(const std::string& r) { return r.size() > 1 && r[0] == '-'; }

std::string UnbekannteOption(const std::string& r) { return "unknown option '" + r.substr(0, r.find('=')) + "'"; }

// The first unknown option among the arguments the parser left over; the
// other leftovers are further FILE names.
std::string Uebrige(const std::vector<std::string>& rest, LOESE_OPTIONEN& o) {
  for (const std::string& r : rest) {
    if (IstOption(r)) return UnbekannteOption(r);
  }
  for (const std::string& r : rest) {
    if (o.datei.empty() && !r.empty()) {
      o.datei = r;
    } else if (o.weitere_datei.empty()) {
      o.weitere_datei = r.empty() ? " " : r;
    }
  }
  return {};
}

bool IstVersion(const std::string& a) { return a == "--version" || a == "-V"; }

int Start(int argc, char** argv) {
  if (argc < 2) return BENUTZUNGSFEHLER("missing command");
  if (IstVersion(argv[1])) {
    if (argc > 2) return BENUTZUNGSFEHLER(std::string(argv[1]) + " takes nothing after it, not '" + argv[2] + "'");
    std::cout << "tsp-batch " << tsp_paket::kProgrammVersion << '\n';
    return AUSGABE_PRUEFEN() ? kFertig : kAbgelehnt;
  }
  CLI::App app;
  app.set_help_flag();
  bool hilfe = false;
  app.add_flag("--help,-h", hilfe);
  // Before the command: the language of the texts; a repeated option takes
  // its last value, as every option of the commands does.
  std::optional<std::string> sprache;
  TEXT_OPTION(app, "--lang", sprache);
  app.allow_extras();
  app.require_subcommand(0, 1);
  LOESE_OPTIONEN loese;
  CLI::App* solve = LOESEN_ANMELDEN(app, loese);
  SPUR_OPTIONEN spur;
  CLI::App* trace = SPUR_ANMELDEN(app, spur);
  UEBUNG_OPTIONEN uebung;
  CLI::App* exercise = UEBUNG_ANMELDEN(app, uebung);
  ANIMATION_OPTIONEN animation;
  CLI::App* animate = ANIMATION_ANMELDEN(app, animation);
  RECHENWEG_OPTIONEN rechenweg;
  CLI::App* worked = RECHENWEG_ANMELDEN(app, rechenweg);
  IMPORT_OPTIONEN import_o;
  CLI::App* import_c = IMPORT_ANMELDEN(app, import_o);
  EXPORT_OPTIONEN export_o;
  CLI::App* export_c = EXPORT_ANMELDEN(app, export_o);
  OPTIMUM_OPTIONEN optimum_o;
  CLI::App* optimum_c = OPTIMUM_ANMELDEN(app, optimum_o);
  VERGLEICH_OPTIONEN compare_o;
  compare_o.kommandozeile = KOMMANDOZEILE(argc, argv);
  CLI::App* compare_c = VERGLEICH_ANMELDEN(app, compare_o);
  RENDER_OPTIONEN render_o;
  CLI::App* render_c = RENDER_ANMELDEN(app, render_o);
  ERZEUGEN_OPTIONEN generate_o;
  CLI::App* generate_c = ERZEUGEN_ANMELDEN(app, generate_o);
  BLATT_OPTIONEN sheet_o;
  CLI::App* sheet_c = BLATT_ANMELDEN(app, sheet_o);
  BEWERTEN_OPTIONEN grade_o;
  CLI::App* grade_c = BEWERTEN_ANMELDEN(app, grade_o);
  ERKLAEREN_OPTIONEN explain_o;
  CLI::App* explain_c = ERKLAEREN_ANMELDEN(app, explain_o);

  std::vector<std::string> args = LeereWerteTrennen(argc, argv);
  std::reverse(args.begin(), args.end());
  try {
    app.parse(args);
  } catch (const CLI::ArgumentMismatch& e) {
    // An option at the end without its value.
    if (loese.hilfe) return HilfeAus("solve");
    if (spur.loese.hilfe) return HilfeAus("trace");
    if (animation.loese.hilfe) return HilfeAus("animate");
    if (rechenweg.loese.hilfe) return HilfeAus("worked");
    const std::string text = e.what();
    return BENUTZUNGSFEHLER("missing value after " + text.substr(0, text.find(':')));
  } catch (const CLI::ParseError& e) {
    return BENUTZUNGSFEHLER(e.what());
  }
  if (sprache && !tsp::SPRACHE_WAEHLEN(*sprache))
    return BENUTZUNGSFEHLER("unknown language '" + *sprache + "' for --lang (" + tsp::SPRACHLISTE() + ")");
  // The messages on stderr and the screens render and animate draw follow
  // the locale, as command-line programs and the window do; what a command
  // prints or writes for a script (JSON, tables, step texts, charts) stays
  // German unless --lang asks.
  if (!sprache) tsp::SPRACHE_WAEHLEN(tsp::SPRACHE_DER_UMGEBUNG());
  SPRACHEN_SETZEN(tsp::SPRACHE(), sprache ? tsp::SPRACHE() : 0);
  if (hilfe) return HilfeAus();
  if (!app.remaining().empty()) {
    const std::string r = app.remaining().front();
    if (IstVersion(r)) return BENUTZUNGSFEHLER(r + " stands alone: tsp-batch " + r);
    return BENUTZUNGSFEHLER("unknown command '" + r + "'");
  }
  for (const CLI::App* c : app.get_subcommands())
    ARBEIT_NENNEN(c->get_name());
  if (solve->parsed()) {
    if (loese.hilfe) return HilfeAus("solve");
    std::string fehler = Uebrige(solve->remaining(), loese);
    LOESE_AUFTRAG a;
    if (fehler.empty()) fehler = LOESE_AUFTRAG_LESEN(loese, a);
    if (!fehler.empty()) return BENUTZUNGSFEHLER(fehler);
    return LOESEN_UND_AUSGEBEN(a);
  }
  if (trace->parsed()) {
    if (spur.loese.hilfe) return HilfeAus("trace");
    std::string fehler = Uebrige(trace->remaining(), spur.loese);
    LOESE_AUFTRAG a;
    std::optional<std::uint64_t> max;
    if (fehler.empty()) fehler = SPUR_AUFTRAG_LESEN(spur, a, max);
    if (!fehler.empty()) return BENUTZUNGSFEHLER(fehler);
    return SPUREN(a, max);
  }
  if (exercise->parsed()) {
    if (uebung.loese.hilfe) return HilfeAus("exercise");
    std::string fehler = Uebrige(exercise->remaining(), uebung.loese);
    LOESE_AUFTRAG a;
    std::string antworten;
    if (fehler.empty()) fehler = UEBUNG_AUFTRAG_LESEN(uebung, a, antworten);
    if (!fehler.empty()) return BENUTZUNGSFEHLER(fehler);
    return UEBEN(a, antworten);
  }
  if (animate->parsed()) {
    if (animation.loese.hilfe) return HilfeAus("animate");
    std::string fehler = Uebrige(animate->remaining(), animation.loese);
    ANIMATION_AUFTRAG a;
    if (fehler.empty()) fehler = ANIMATION_AUFTRAG_LESEN(animation, a);
    if (!fehler.empty()) return BENUTZUNGSFEHLER(fehler);
    return ANIMIEREN(a);
  }
  if (worked->parsed()) {
    if (rechenweg.loese.hilfe) return HilfeAus("worked");
    std::string fehler = Uebrige(worked->remaining(), rechenweg.loese);
    RECHENWEG_AUFTRAG a;
    if (fehler.empty()) fehler = RECHENWEG_AUFTRAG_LESEN(rechenweg, a);
    if (!fehler.empty()) return BENUTZUNGSFEHLER(fehler);
    return RECHENWEG_SCHREIBEN(a);
  }
  // The other commands: their own help flag, then their run.
  const auto befehl = [&](CLI::App* c, bool h, auto lauf) -> std::optional<int> {
    if (!c->parsed()) return std::nullopt;
    if (h) return HilfeAus(c->get_name());
    for (const std::string& r : c->remaining())
      if (IstOption(r)) return BENUTZUNGSFEHLER(UnbekannteOption(r));
    if (!c->remaining().empty()) return BENUTZUNGSFEHLER("unexpected argument '" + c->remaining().front() + "'");
    return lauf();
  };
  if (auto r = befehl(optimum_c, optimum_o.hilfe, [&] { return OPTIMUM_AUSFUEHREN(optimum_o); })) return *r;
  if (auto r = befehl(compare_c, compare_o.hilfe, [&] { return VERGLEICHEN(compare_o); })) return *r;
  if (auto r = befehl(import_c, import_o.hilfe, [&] { return IMPORTIEREN(import_o); })) return *r;
  if (auto r = befehl(export_c, export_o.hilfe, [&] { return EXPORTIEREN(export_o); })) return *r;
  if (auto r = befehl(render_c, render_o.hilfe, [&] { return RENDERN(render_o); })) return *r;
  if (auto r = befehl(generate_c, generate_o.hilfe, [&] { return ERZEUGEN(generate_o); })) return *r;
  if (auto r = befehl(sheet_c, sheet_o.hilfe, [&] { return BLATT_SCHREIBEN(sheet_o); })) return *r;
  if (auto r = befehl(grade_c, grade_o.hilfe, [&] { return BEWERTEN(grade_o); })) return *r;
  if (auto r = befehl(explain_c, explain_o.hilfe, [&] { return ERKLAEREN(explain_o); })) return *r;
  return BENUTZUNGSFEHLER("missing command");
}

}  // namespace

int main(int argc, char** argv) {
  // A file size limit (ulimit -f) then fails the write with EFBIG, which the
  // writer reports, instead of killing the program halfway.
  std::signal(SIGXFSZ, SIG_IGN);
  lauf::SIGNALE_ABFANGEN();
  int status = kAbgelehnt;
  // What ran out (memory, threads) is said with what was running, so that
  // the message tells which file and method asked for too much.
  const auto wobei = [] { return GENANNTE_ARBEIT().empty() ? std::string() : GENANNTE_ARBEIT() + ": "; };
  try {
    status = Start(argc, argv);
  } catch (const std::bad_alloc&) {
    std::cerr << "tsp-batch: " << wobei() << MELDEGRUND(platform::ErrorText(ENOMEM)) << '\n';
  } catch (const std::system_error& e) {
    std::cerr << "tsp-batch: " << wobei() << MELDEGRUND(platform::ErrorText(e.code().value())) << '\n';
  } catch (const std::exception& e) {
    std::cerr << "tsp-batch: " << wobei() << e.what() << '\n';
  }
  // A command cut short by a signal says so by its status, whatever failed
  // on the way out (a read or write the signal interrupted).
  return lauf::UNTERBROCHEN() ? lauf::ABBRUCH_STATUS() : status;
}
