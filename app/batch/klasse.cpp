// tsp-batch sheet and grade, read top to bottom:
//   the request  method, start, names (a file or 01..N), kind, size, seed
//   the sheet    per student: the coded instance, its exercise (the
//                questions), the method's run watched as `worked` watches
//                it, the optimum within its time limit; all files of the set
//                placed at once as generate places them
//   the grade    per NAME.tsp: its answers or its record, judged by the
//                exercise's grader, one CSV row
#include "app/batch/klasse.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "app/batch/gemeinsam.h"
#include "app/batch/loesen.h"
#include "app/batch/uebung.h"
#include "app/lauf/html_text.h"
#include "app/lauf/kommando.h"
#include "app/lauf/rechenweg_intern.h"
#include "app/lauf/rechenweg_sammler.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "solver/optimum.h"
#include "solver/uebung.h"
#include "solver/verfahren.h"
#include "workbench/kern/instanz.h"
#include "workbench/kern/instanzcode.h"
#include "workbench/kern/seriennamen.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/tspdatei.h"

namespace tsp_batch {

using platform::operator""_cp;

namespace {

namespace fs = std::filesystem;

// A class, not a school: the optimum of each instance is proved in turn.
constexpr int kMaxSchueler = 200;
// Leaves room for the endings: 64 characters plus "-aufgabe.html" make a file name of 77.
constexpr std::size_t kMaxName = 64;
// Seconds per instance, not for the set: with 200 students the optima alone may take 2000 seconds.
constexpr double kOptimumSekunden = 10;

// A name that is a file name on every system and no option: ASCII letters,
// digits, '-', '_', '.', not starting with '.' or '-'.
bool SichererName(const std::string& n) {
  // A slash is among the refused characters, so a name cannot point out of the folder. A comma or
  // quote is refused too, which lets UebersichtLesen split the rows sheet wrote at plain commas.
  if (n.empty() || n.size() > kMaxName || n[0] == '.' || n[0] == '-') return false;
  return std::all_of(n.begin(), n.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
  });
}

// Follows the output language, not that of the messages, because it decides file names; every
// language other than German gets the English ones.
bool Englisch() { return tsp::SPRACHEN()[AUSGABESPRACHE()] != "de"; }

std::string Aufgabendatei(const std::string& n) { return n + (Englisch() ? "-task.html" : "-aufgabe.html"); }
std::string Schluesseldatei(const std::string& n) { return n + (Englisch() ? "-key.html" : "-loesung.html"); }

// The overview under either language's name: grade reads the one there.
std::string Uebersicht(const std::string& ordner, bool englisch) {
  return (fs::path(ordner) / (englisch ? "overview.csv" : "uebersicht.csv")).string();
}

// The method and its start city as the exercise takes them: method 3 its
// added city, the others their start; a method that takes one starts at 1
// unless told.
struct LAUFART {
  int verfahren = 0;
  // 0 when the method takes no city; BLATT_SCHREIBEN then leaves the start out of the task, and
  // the check against the city count passes by itself.
  tsp::STADTNR anfang = 0;
  // The same choice as option texts for LOESE_AUFTRAG_LESEN; datei is not set here but per student
  // in BLATT_SCHREIBEN.
  LOESE_OPTIONEN loese;
};

// Returns the usage message, empty when l is filled. sheet and grade both read their method and
// start here, so equal options lead to the same exercise; a rule changed for one of them changes
// for both.
std::string LaufLesen(const std::optional<std::string>& verfahren, const std::optional<std::string>& start,
                      LAUFART& l) {
  if (!verfahren) return "missing --method M";
  std::int64_t m = 0;
  if (GANZE_ZAHL(*verfahren, m) != ZAHL::OK || !tsp_alg::ZEILE(static_cast<int>(m)))
    return "--method needs a method number, not '" + *verfahren + "'";
  l.verfahren = static_cast<int>(m);
  if (!tsp_alg::UEBUNG_VORHANDEN(l.verfahren)) return "method " + *verfahren + " has no exercise";
  const tsp_alg::VERFAHREN_ZEILE& z = *tsp_alg::ZEILE(l.verfahren);
  // A generated instance carries no tour: a method that improves one has
  // nothing to start from.
  if (z.verbessert) return "method " + *verfahren + " improves a given round trip, and a class set's instances have none";
  const bool nimmt = (z.fragen & (tsp_alg::STARTSTADT | tsp_alg::HINZU)) != 0;
  if (start && !nimmt) return "--start does not apply to method " + *verfahren;
  // Only the program's upper limit can be tested here, as the instance size is not known yet:
  // BLATT_SCHREIBEN compares with --cities, BEWERTEN with each loaded file.
  std::int64_t s = 1;
  if (start && (GANZE_ZAHL(*start, s) != ZAHL::OK || s < 1 || s > tsp::MAXSTADT))
    return "--start needs a city 1.." + std::to_string(tsp::MAXSTADT) + ", not '" + *start + "'";
  l.anfang = nimmt ? static_cast<tsp::STADTNR>(s) : 0;
  l.loese.verfahren = std::to_string(l.verfahren);
  // HINZU goes first: for such a method --start names the added city, and it must reach the run as
  // hinzu and not as start.
  if (z.fragen & tsp_alg::HINZU) {
    l.loese.hinzu = std::to_string(s);
  } else if (nimmt) {
    l.loese.start = std::to_string(s);
  }
  // Method 1's end only picks the path the window shows.
  if (z.fragen & tsp_alg::ENDSTADT) l.loese.ende = std::to_string(s);
  return {};
}

std::string Html(std::string_view cp437) { return lauf::HTML_TEXT(platform::Cp437ToUtf8(std::string(cp437))); }
std::string T(std::string_view deutsch) { return lauf::SEITENTEXT(deutsch); }

// Quotes only where needed and doubles inner quotes: a"b becomes "a""b", while 01 stays as it is.
std::string Csv(const std::string& s) {
  if (s.find_first_of(",\"\n") == std::string::npos) return s;
  std::string q = "\"";
  for (const char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

struct SCHUELER {
  std::string name;
  std::string code;
};

std::string NamenLesen(const BLATT_OPTIONEN& o, std::vector<SCHUELER>& s) {
  if (o.schueler.has_value() == o.anzahl.has_value()) return "sheet needs --students NAMES.txt or --count N (one)";
  if (o.anzahl) {
    std::int64_t n = 0;
    if (GANZE_ZAHL(*o.anzahl, n) != ZAHL::OK || n < 1 || n > kMaxSchueler)
      return "--count needs a whole number 1.." + std::to_string(kMaxSchueler) + ", not '" + *o.anzahl + "'";
    // At least two digits, more if the last number has more: 5 students are 01 to 05, 200 are 001
    // to 200. Equal widths make the text order of grade's sort the numeric order.
    const int breite = std::max<int>(2, static_cast<int>(std::to_string(n).size()));
    for (int k = 1; k <= n; ++k) {
      std::string t = std::to_string(k);
      s.push_back({std::string(static_cast<std::size_t>(breite) - t.size(), '0') + t, {}});
    }
    return {};
  }
  std::vector<std::string> zeilen;
  if (!DATEI_ZEILEN(*o.schueler, zeilen)) return "cannot read --students " + *o.schueler;
  std::set<std::string> gesehen;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    std::string n = zeilen[i];
    while (!n.empty() && (n.back() == '\r' || n.back() == ' ' || n.back() == '\t')) n.pop_back();
    // Blank lines are passed over but still counted, so the number in a message is the line in the
    // file. Trailing blanks and carriage returns are gone by now; a leading blank is left and
    // fails SichererName.
    if (n.empty()) continue;
    const std::string zeile = MELDETEXT("Zeile "_cp) + std::to_string(i + 1) + ": '" + n + "' ";
    if (!SichererName(n)) return zeile + MELDETEXT("ist kein sicherer Dateiname"_cp);
    if (!gesehen.insert(n).second) return zeile + MELDETEXT("steht zweimal in der Liste"_cp);
    // The position goes into the code: names added at the end leave the earlier students'
    // instances as they are for the same seed, while reordering or removing lines shifts them.
    s.push_back({n, {}});
  }
  if (s.empty()) return "--students " + *o.schueler + " names no student";
  if (s.size() > kMaxSchueler) return "--students: more than " + std::to_string(kMaxSchueler) + " names";
  return {};
}

}  // namespace

CLI::App* BLATT_ANMELDEN(CLI::App& app, BLATT_OPTIONEN& o) {
  CLI::App* sub = app.add_subcommand("sheet");
  HILFE_ANMELDEN(*sub, o.hilfe);
  sub->add_option("OUT", o.ordner);
  TEXT_OPTION(*sub, "--method", o.verfahren);
  TEXT_OPTION(*sub, "--students", o.schueler);
  TEXT_OPTION(*sub, "--count", o.anzahl);
  TEXT_OPTION(*sub, "--kind", o.art);
  TEXT_OPTION(*sub, "--cities", o.staedte);
  TEXT_OPTION(*sub, "--start", o.start);
  TEXT_OPTION(*sub, "--seed", o.saat);
  TEXT_OPTION(*sub, "--optimum-time", o.optimum_zeit);
  sub->add_flag("--force", o.ueberschreiben);
  return sub;
}

// Runs in three stages: check the request, look for obstacles, then compute student by student. A
// return before satz.Commit leaves the set unplaced, so the error paths in the loop carry no
// cleanup of their own.
int BLATT_SCHREIBEN(const BLATT_OPTIONEN& o) {
  // --- the request ---
  if (o.ordner.empty()) return BENUTZUNGSFEHLER("sheet needs OUT");
  LAUFART lauf_art;
  if (const std::string f = LaufLesen(o.verfahren, o.start, lauf_art); !f.empty()) return BENUTZUNGSFEHLER(f);
  tsp::ENTFTYP typ = tsp::KART;
  if (!o.art) return BENUTZUNGSFEHLER("sheet needs --kind map|symmetric|asymmetric");
  if (const std::string f = ART_LESEN(*o.art, typ); !f.empty()) return BENUTZUNGSFEHLER(f);
  std::int64_t staedte = 0;
  // The test for a missing option has to stay first, as it guards the dereference. The lower bound
  // is that of the codes, since each instance is named by one.
  if (!o.staedte || GANZE_ZAHL(*o.staedte, staedte) != ZAHL::OK || staedte < tsp::kCodeMinStaedte ||
      staedte > tsp::MAXSTADT)
    return BENUTZUNGSFEHLER("sheet needs --cities " + std::to_string(tsp::kCodeMinStaedte) + ".." +
                            std::to_string(tsp::MAXSTADT));
  if (lauf_art.anfang > staedte) return BENUTZUNGSFEHLER("--start " + std::to_string(lauf_art.anfang) + " is no city of " +
                                                         std::to_string(staedte));
  std::uint64_t saat = 0;
  if (o.saat) {
    // SAAT accepts 64 bits, so the narrower limit is tested here; 4294967296 would otherwise be
    // cut to 0 by the cast to 32 bits below.
    if (SAAT(*o.saat, saat) != ZAHL::OK || saat > 0xFFFFFFFFu)
      return BENUTZUNGSFEHLER("--seed needs a whole number 0..4294967295 (the codes hold 32 bits), not '" + *o.saat + "'");
  } else {
    saat = tsp::NAECHSTE_SAAT(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) &
           0xFFFFFFFFu;
  }
  double optimum_zeit = kOptimumSekunden;
  if (o.optimum_zeit) {
    if (const ZAHL z = SEKUNDEN(*o.optimum_zeit, optimum_zeit); z != ZAHL::OK)
      return BENUTZUNGSFEHLER(ZAHL_FEHLER(z, "--optimum-time", "seconds > 0", *o.optimum_zeit));
  }
  std::vector<SCHUELER> schueler;
  if (const std::string f = NamenLesen(o, schueler); !f.empty()) return BENUTZUNGSFEHLER(f);
  // Kind, city count and seed are common to the set; the place alone differs, counted from 0 for
  // the first student. The result is dereferenced unchecked, relying on the ranges tested above.
  for (std::size_t k = 0; k < schueler.size(); ++k)
    schueler[k].code = *tsp::CODE_TEXT({typ, static_cast<int>(staedte), static_cast<std::uint32_t>(saat), static_cast<int>(k)});

  // --- the check: nothing is written when anything is in the way ---
  std::vector<std::string> dateien;
  // Three files per student and a single overview: 200 students give 601 paths. A file written in
  // the loop below has to be listed here as well, or neither the clash test nor the test for
  // existing files covers it.
  for (const SCHUELER& s : schueler) {
    for (const std::string& n : {s.name + ".tsp", Aufgabendatei(s.name), Schluesseldatei(s.name)})
      dateien.push_back((fs::path(o.ordner) / n).string());
  }
  dateien.push_back(Uebersicht(o.ordner, Englisch()));
  // The list of names is read before anything is written, but a set that
  // replaced it would lose the class's names: one file under two options.
  std::vector<PFAD> pfade;
  if (o.schueler) pfade.push_back({"--students", *o.schueler, false});
  for (const std::string& d : dateien) pfade.push_back({"OUT", d});
  if (const std::string f = PFADE_PRUEFEN(pfade); !f.empty()) return BENUTZUNGSFEHLER(f);
  std::error_code ec;
  const fs::file_status st = fs::status(o.ordner, ec);
  const bool ordner_da = fs::exists(st);
  if (ordner_da && !fs::is_directory(st)) return BENUTZUNGSFEHLER(o.ordner + " is no directory");
  // Refuses before any computing; files that appear during the run are left to OnlyNew at the
  // commit.
  if (ordner_da && !o.ueberschreiben) {
    for (const std::string& d : dateien)
      if (tsp::DATEI_EXISTIERT(d)) return BENUTZUNGSFEHLER(d + " exists; --force overwrites");
  }
  // The run loads each instance by its code: a file of that name here would
  // be loaded instead.
  for (const SCHUELER& s : schueler)
    if (tsp::DATEI_EXISTIERT(s.code)) return BENUTZUNGSFEHLER("a file named " + s.code + " is in the way of its code");
  // Makes the last folder only; a missing parent is an error. The result is also false without an
  // error if the folder appeared meanwhile, which the next test accepts, but then it does not
  // count as made here.
  const bool angelegt_hier = !ordner_da && fs::create_directory(o.ordner, ec);
  if (!ordner_da && !angelegt_hier && (ec || !fs::is_directory(o.ordner, ec)))
    return SCHREIBFEHLER(o.ordner, ec ? platform::ErrorText(ec.value()) : MELDETEXT("nicht angelegt"_cp));
  const auto weg = [](const std::string* d) {
    // Takes away an empty folder only: if anything is left in it, remove fails and the error is
    // dropped.
    std::error_code e;
    fs::remove(*d, e);
  };
  // Stands for the folder, not the string: weg runs on each early return from here on, but not for
  // a null pointer, so a folder that was there before is left alone. It has to be declared before
  // satz: locals end in reverse order, so satz is gone before the folder is tried.
  std::unique_ptr<const std::string, decltype(weg)> angelegt(angelegt_hier ? &o.ordner : nullptr, weg);

  // --- the sheet: every file of the set or none ---
  platform::FileSet satz(o.ueberschreiben ? platform::FileSet::Placement::Replace
                                          : platform::FileSet::Placement::OnlyNew);
  tsp_alg::REGISTRIEREN();
  // The column names stay the same in both languages. UebersichtLesen picks columns by position,
  // so a new one belongs at the end.
  std::string uebersicht = "name,code,method_length,optimum\n";
  for (const SCHUELER& s : schueler) {
    if (lauf::UNTERBROCHEN()) return ABBRUCH_MELDEN("no file written");
    ARBEIT_NENNEN("sheet " + s.name);
    const std::string instanzdatei = (fs::path(o.ordner) / (s.name + ".tsp")).string();
    const auto d = std::make_unique<tsp::TSPDATEI>();
    if (tsp::CODE_LADEN(s.code, *d) != tsp::LADE_STATUS::OK) return SCHREIBFEHLER(instanzdatei, "code");
    const tsp::SPEICHER_ERGEBNIS w = tsp::SPEICHERN(instanzdatei, *d);
    if (w.status != tsp::SPEICHER_STATUS::OK) return SCHREIBFEHLER(instanzdatei, w.fehler);
    // The questions before the run: the exercise starts from the file's
    // tour, which the run replaces.
    tsp_alg::UEBUNG u;
    {
      // A second such object follows further down, and the two must not overlap; the block ends
      // this one first.
      const IN_AUSGABESPRACHE ausgabe;
      u = tsp_alg::UEBUNG_ANLEGEN(d->instanz, lauf_art.verfahren, d->aktuell, lauf_art.anfang);
    }
    if (!u.moeglich) {
      std::cerr << "tsp-batch: " << platform::Cp437ToUtf8(u.ohne_text) << '\n';
      return kAbgelehnt;
    }

    // The method's run, watched as `worked` watches it.
    LOESE_OPTIONEN lo = lauf_art.loese;
    // Loads by code because the instance file is only prepared so far and stands in its place
    // after the commit.
    lo.datei = s.code;
    LOESE_AUFTRAG a;
    if (const std::string f = LOESE_AUFTRAG_LESEN(lo, a); !f.empty()) return BENUTZUNGSFEHLER(f);
    lauf::RECHENWEG r;
    r.verfahren = a.verfahren;
    // Fills r while the method runs. Both must outlive DATEI_LOESEN, which reaches them through
    // the pointer and the callback stored in a.
    lauf::RECHENWEG_SAMMLER sammler(r);
    a.beobachter = &sammler;
    a.geladen = [&sammler](const tsp::TSPDATEI& geladen) { sammler.staedte = geladen.instanz.n; };
    LOESUNG l;
    if (const int status = DATEI_LOESEN(a, l); status != kFertig) return status;

    // The optimum within its time limit; not proved: no optimum.
    tsp_alg::FORTSCHRITT f;
    tsp_alg::OPTIMUM_ERGEBNIS opt;
    lauf::WACHE wache;
    wache.zeitgrenze = optimum_zeit;
    lauf::KOMMANDO_RECHNEN(f, [&] { opt = tsp_alg::OPTIMUM(d->instanz.tab, d->instanz.n); }, wache);
    // Must come before opt is used: a search broken off by a signal may have no proof either and
    // would go into the key as a time limit that ran out.
    if (lauf::UNTERBROCHEN()) return ABBRUCH_MELDEN("no file written");

    // Lasts to the end of the loop body, for the texts of both pages. Error messages are not
    // affected, since MELDETEXT passes its language explicitly.
    const IN_AUSGABESPRACHE ausgabe;
    lauf::RECHENWEG_ABSCHLIESSEN(r, l.datei->instanz, s.name + ".tsp", l.tour, l.laenge);
    r.start = l.start;
    const tsp_alg::VERFAHREN_ZEILE& zeile = *tsp_alg::ZEILE(lauf_art.verfahren);
    const lauf::ZAHLEN z{false};

    lauf::AUFGABENBLATT blatt;
    blatt.titel = T("Aufgabe "_cp) + lauf::HTML_TEXT(s.name) + ": " + T("Verfahren "_cp) +
                  std::to_string(lauf_art.verfahren) + " (" + Html(tsp::TEXT(zeile.titel)) + ")";
    blatt.aufgabe = T("F&uuml;hre das Verfahren auf diesen "_cp) + std::to_string(staedte) +
                    T(" St&auml;dten Schritt f&uuml;r Schritt aus"_cp);
    if (lauf_art.anfang != 0) blatt.aufgabe += T(", Startpunkt "_cp) + std::to_string(lauf_art.anfang);
    blatt.aufgabe += T(", und trage jede Wahl in der Reihenfolge der Schritte in ein K&auml;stchen ein. "
                       "Dieselbe Instanz auf dem Bildschirm: Laden mit dem Code "_cp) +
                     "<b><code>" + s.code + "</code></b>.";
    // One box per question in the order of u.fragen, the order in which BEWERTEN later counts the
    // answers.
    for (const tsp_alg::UEBUNGSFRAGE& q : u.fragen) {
      std::string feld = Html(tsp::TEXT(UEBUNG_FORM(q)));
      if (q.keine) feld += Html(tsp::TEXT(" oder keine"_cp));
      blatt.felder.push_back(feld);
    }

    // The key: the worked page, the optimum beside the method's length.
    std::string schluessel = lauf::RECHENWEG_HTML(r);
    std::string absatz = "<h2>" + T("Optimum"_cp) + "</h2>\n<p class=\"optimum\" data-laenge=\"" +
                         std::to_string(l.laenge) + "\" data-optimum=\"" +
                         (opt.bewiesen ? std::to_string(opt.laenge) : std::string()) + "\">" + T("Code "_cp) + s.code +
                         ". " + T("Das Verfahren: L&auml;nge "_cp) + z(l.laenge) + ". ";
    if (opt.bewiesen) {
      absatz += T("Die k&uuml;rzeste Rundreise: L&auml;nge "_cp) + z(opt.laenge) + ".</p>\n";
    } else {
      absatz += T("Die k&uuml;rzeste Rundreise ist in der Zeitgrenze nicht bewiesen worden."_cp) + "</p>\n";
    }
    // Puts the paragraph before the last closing body tag. The page has to contain that tag:
    // otherwise rfind gives npos and insert throws std::out_of_range.
    schluessel.insert(schluessel.rfind("</body>"), absatz);

    std::string grund;
    const std::string aufgabe = (fs::path(o.ordner) / Aufgabendatei(s.name)).string();
    const std::string loesung = (fs::path(o.ordner) / Schluesseldatei(s.name)).string();
    if (!platform::WriteFile(aufgabe, lauf::AUFGABENBLATT_HTML(r, blatt), &grund)) return SCHREIBFEHLER(aufgabe, grund);
    if (!platform::WriteFile(loesung, schluessel, &grund)) return SCHREIBFEHLER(loesung, grund);
    // Without a proof the row ends in a comma, as in 01,CODE,120, with nothing after it;
    // UebersichtLesen allows for that.
    uebersicht += Csv(s.name) + "," + s.code + "," + std::to_string(l.laenge) + "," +
                  (opt.bewiesen ? std::to_string(opt.laenge) : std::string()) + "\n";
  }
  const std::string ueb = Uebersicht(o.ordner, Englisch());
  std::string grund;
  if (!platform::WriteFile(ueb, uebersicht, &grund)) return SCHREIBFEHLER(ueb, grund);
  std::string datei;
  // The reason is text, so the cases are told apart by comparing with ErrorText. EEXIST gets the
  // usage status 2, the same as the early test for existing files.
  if (!satz.Commit(&datei, &grund)) {
    if (grund == platform::ErrorText(ECANCELED)) return ABBRUCH_MELDEN("no file written");
    if (grund == platform::ErrorText(EEXIST))
      return BENUTZUNGSFEHLER(datei + " exists (written meanwhile by another program); --force overwrites");
    return SCHREIBFEHLER(datei, grund);
  }
  // Gives the folder up without calling weg: from here on it belongs to the placed set.
  angelegt.release();
  // Printed after the commit, so a reader of stdout sees only a set that is in place. If the
  // output fails, the status is 1 but the files stay.
  std::cout << uebersicht;
  return AUSGABE_PRUEFEN() ? kFertig : kAbgelehnt;
}

CLI::App* BEWERTEN_ANMELDEN(CLI::App& app, BEWERTEN_OPTIONEN& o) {
  CLI::App* sub = app.add_subcommand("grade");
  HILFE_ANMELDEN(*sub, o.hilfe);
  sub->add_option("OUT", o.ordner);
  TEXT_OPTION(*sub, "--method", o.verfahren);
  TEXT_OPTION(*sub, "--start", o.start);
  return sub;
}

namespace {

struct UEBERSICHTSZEILE {
  std::string code, optimum;
};

// name -> code and optimum from the set's overview (either language's).
std::vector<std::pair<std::string, UEBERSICHTSZEILE>> UebersichtLesen(const std::string& ordner) {
  std::vector<std::pair<std::string, UEBERSICHTSZEILE>> aus;
  // Both files may be there; their rows are joined, German first. BEWERTEN takes the last row of a
  // name, so the English file wins.
  for (const bool en : {false, true}) {
    std::vector<std::string> zeilen;
    if (!tsp::DATEI_EXISTIERT(Uebersicht(ordner, en)) || !DATEI_ZEILEN(Uebersicht(ordner, en), zeilen)) continue;
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
      std::vector<std::string> feld;
      std::stringstream ss(zeilen[i]);
      std::string t;
      while (std::getline(ss, t, ',')) feld.push_back(t);
      // getline yields no field after a final comma, so 01,CODE,120, gives three fields and an
      // empty optimum, while 01,CODE,120,118 gives four. Shorter rows are skipped.
      if (feld.size() >= 3) aus.push_back({feld[0], {feld[1], feld.size() >= 4 ? feld[3] : std::string()}});
    }
  }
  return aus;
}

// The answers a student handed in: NAME.answers, else the record the window
// or the page saved beside NAME.tsp (NAME-uebung.jsonl, the latest of
// NAME-uebung-2.jsonl ...).
std::string Antwortdatei(const std::string& ordner, const std::string& name) {
  const fs::path dir(ordner);
  if (tsp::DATEI_EXISTIERT((dir / (name + ".answers")).string())) return (dir / (name + ".answers")).string();
  std::string letzte;
  if (tsp::DATEI_EXISTIERT((dir / (name + "-uebung.jsonl")).string())) letzte = (dir / (name + "-uebung.jsonl")).string();
  // Counts up to the first gap: with -2, -3 and -5 present the result is -3. The count starts at 2
  // even if the unnumbered record is absent.
  for (int n = 2; tsp::DATEI_EXISTIERT((dir / (name + "-uebung-" + std::to_string(n) + ".jsonl")).string()); ++n)
    letzte = (dir / (name + "-uebung-" + std::to_string(n) + ".jsonl")).string();
  return letzte;
}

std::string Prozent(std::int64_t laenge, std::int64_t bezug) {
  // Guards the division and leaves the field empty. Otherwise 126 against 120 gives 5.00.
  if (bezug <= 0) return {};
  char t[32];
  std::snprintf(t, sizeof t, "%.2f", 100.0 * static_cast<double>(laenge - bezug) / static_cast<double>(bezug));
  return t;
}

}  // namespace

// Judges each NAME.tsp against questions rebuilt from the file itself, not against the stored key,
// so --method and --start must be those given to sheet. A bad answer file costs its own row only;
// an instance that cannot be loaded or has no exercise ends the command, after earlier rows were
// already put out.
int BEWERTEN(const BEWERTEN_OPTIONEN& o) {
  if (o.ordner.empty()) return BENUTZUNGSFEHLER("grade needs OUT");
  LAUFART lauf_art;
  if (const std::string f = LaufLesen(o.verfahren, o.start, lauf_art); !f.empty()) return BENUTZUNGSFEHLER(f);
  std::error_code ec;
  if (!fs::is_directory(o.ordner, ec)) return BENUTZUNGSFEHLER(o.ordner + " is no directory");
  std::vector<std::string> namen;
  for (const fs::directory_entry& e : fs::directory_iterator(o.ordner, ec)) {
    const fs::path p = e.path();
    if (p.extension() == ".tsp" && e.is_regular_file(ec)) namen.push_back(p.stem().string());
  }
  if (ec) return SCHREIBFEHLER(o.ordner, platform::ErrorText(ec.value()));
  std::sort(namen.begin(), namen.end());
  const auto uebersicht = UebersichtLesen(o.ordner);
  tsp_alg::REGISTRIEREN();
  std::cout << "name,code,right,questions,length,gap_method,gap_optimum,note\n";
  for (const std::string& name : namen) {
    ARBEIT_NENNEN("grade " + name);
    UEBERSICHTSZEILE ue;
    // No break: the last row of a name counts. Without any row, code and optimum stay empty and
    // the answers are graded all the same.
    for (const auto& [n, z] : uebersicht)
      if (n == name) ue = z;
    const auto d = std::make_unique<tsp::TSPDATEI>();
    if (!INSTANZ_LADEN((fs::path(o.ordner) / (name + ".tsp")).string(), *d)) return kAbgelehnt;
    if (lauf_art.anfang > d->instanz.n)
      return BENUTZUNGSFEHLER("--start " + std::to_string(lauf_art.anfang) + " is no city of " + name + ".tsp");
    const tsp_alg::UEBUNG u =
        tsp_alg::UEBUNG_ANLEGEN(d->instanz, lauf_art.verfahren, d->aktuell, lauf_art.anfang);
    if (!u.moeglich) {
      std::cerr << "tsp-batch: " << name << ": " << platform::Cp437ToUtf8(u.ohne_text) << '\n';
      return kAbgelehnt;
    }
    const std::string zeile_anfang = Csv(name) + "," + ue.code + ",";
    const std::string fragen = std::to_string(u.fragen.size());
    const std::string datei = Antwortdatei(o.ordner, name);
    std::vector<std::string> zeilen;
    if (datei.empty()) {
      // The four commas after the number of questions pass over length and both gaps to reach the
      // note. A missing file counts as 0 right, while foreign records and faulty lines below leave
      // right empty.
      std::cout << zeile_anfang << "0," << fragen << ",,,,missing\n";
      continue;
    }
    if (!DATEI_ZEILEN(datei, zeilen)) {
      std::cout << zeile_anfang << "0," << fragen << ",,,,unreadable\n";
      continue;
    }
    std::vector<ANTWORTZEILE> eingabe;
    std::vector<std::optional<tsp_alg::ANTWORT>> gelesen;
    bool protokoll = false;
    int fehlerzeile = 0;
    // An empty result means that the lines were understood; otherwise fehlerzeile goes into the
    // note. For a record, the same failure is treated as foreign and not as a typing error.
    const std::string fehler = ANTWORTEN_ZERLEGEN(zeilen, u, eingabe, gelesen, protokoll, fehlerzeile);
    // A record names the method's answer of every question: where one
    // differs from this instance's, it was made on another.
    bool fremd = protokoll && !fehler.empty();
    for (std::size_t q = 0; protokoll && fehler.empty() && q < eingabe.size(); ++q) {
      if (eingabe[q].methode && *eingabe[q].methode != tsp_alg::ANTWORT_TEXT(u.fragen[q].loesung)) fremd = true;
    }
    if (fremd) {
      std::cout << zeile_anfang << "," << fragen << ",,,,foreign record\n";
      continue;
    }
    if (!fehler.empty()) {
      std::cout << zeile_anfang << "," << fragen << ",,,," << Csv("line " + std::to_string(fehlerzeile) + ": " + fehler)
                << "\n";
      continue;
    }
    std::size_t richtig = 0;
    for (std::size_t q = 0; q < u.fragen.size(); ++q) {
      // An unanswered question is not right; every verdict other than FALSCH is.
      if (gelesen[q] && tsp_alg::UEBUNG_PRUEFEN(u, static_cast<int>(q), *gelesen[q]).art != tsp_alg::URTEILART::FALSCH)
        ++richtig;
    }
    std::string laenge, zur_methode, zum_optimum;
    // Every choice right: the student's steps build the method's tour.
    if (richtig == u.fragen.size()) {
      laenge = std::to_string(u.laenge);
      zur_methode = "0.00";
      // An empty optimum reads as nullopt and leaves the gap empty instead of turning into 0.
      const std::optional<std::int64_t> opt = GANZE_ZAHL(ue.optimum);
      if (opt) zum_optimum = Prozent(u.laenge, *opt);
    }
    std::cout << zeile_anfang << richtig << "," << fragen << "," << laenge << "," << zur_methode << "," << zum_optimum
              << "," << (protokoll ? "record" : "") << "\n";
  }
  return AUSGABE_PRUEFEN() ? kFertig : kAbgelehnt;
}

// The limits are typed out: 200 students, 64 characters, 10 seconds and the file names repeat
// kMaxSchueler, kMaxName, kOptimumSekunden and the name functions above, so a change there has to
// be made here too.
std::string BLATT_HILFE() {
  return R"(sheet OUT --method M (--students NAMES.txt | --count N) --kind K --cities C
      [--start S] [--seed S] [--optimum-time SEC] [--force]
  A class set on paper: for each student (the names of NAMES.txt, one a
  line, or 01 .. N) the instance NAME.tsp (by instance code: the set's
  seed and the student's place), the task sheet NAME-aufgabe.html (the map
  or the table with the city numbers, the task, the code that opens the
  same instance on screen, a box for each question of the exercise), the
  answer key NAME-loesung.html (the worked page, the optimum beside the
  method's length) and uebersicht.csv (name,code,method_length,optimum);
  prints the overview. With --lang en: NAME-task.html, NAME-key.html,
  overview.csv, English texts. M is a method with an exercise; S its start
  city (method 3: the city added; default 1). A name is 1..64 ASCII
  letters, digits, - _ or ., not starting with . or -; another is refused
  with its line ("Zeile N"), nothing written. N and the names: at most 200.
  --seed S 0..4294967295 (the codes hold 32 bits; default from the clock).
  --optimum-time SEC: how long each optimum may take (default 10); one not
  proved in time leaves the optimum empty and the key says so.
  One set: all files or none; existing files are refused (exit status 2)
  unless --force.

)";
}

// The notes quoted here are literal strings that BEWERTEN prints; keep both in step. The text
// starts right after the opening delimiter, so no blank line precedes it, and it ends with one.
std::string BEWERTEN_HILFE() {
  return R"(grade OUT --method M [--start S]
  Checks the answers of a class set made by sheet: for each NAME.tsp in
  OUT, NAME.answers (the answer form of exercise: one answer a line) or,
  without it, the record the window or the page saved (NAME-uebung.jsonl,
  the latest NAME-uebung-K.jsonl), judged by the exercise's grader. Prints
  CSV: name,code,right,questions,length,gap_method,gap_optimum,note; code
  and the optimum from the set's overview. length: the method's length
  when every answer is right (the student's steps then build its tour),
  else empty; the gaps in percent. No answer file: right 0, note
  "missing"; a record of another method, start or instance: right empty,
  note "foreign record", never counted; a line that is no answer: right
  empty, the note names the line. Exit status 0 when the set was read.

)";
}

}  // namespace tsp_batch
