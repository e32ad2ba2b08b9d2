/*
 * Converts instances between TSPLIB and the workbench's own format and draws them as pictures. The
 * commands run alike: wrong usage is refused first, then the paths are checked, the input is
 * loaded, and the output is written. Where two outputs belong together, a file set is opened
 * before the first write and committed after the last, so an early return commits neither. Drawing
 * also depends on shared state: the instance is handed to the screen module beforehand, and the
 * drawing calls receive just a path, a tour choice and settings.
 */
#include "app/batch/dateien.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <filesystem>
#include <iostream>

#include "app/batch/gemeinsam.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "solver/verfahren.h"
#include "workbench/bildschirm/bild.h"
#include "workbench/kern/model.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/tspdatei.h"
#include "workbench/kern/tsplib.h"

namespace tsp_batch {

using platform::operator""_cp;

namespace {

// The NAME a TSPLIB file gets: the file name without its extension.
std::string Name(const std::string& pfad) { return std::filesystem::path(pfad).stem().string(); }

// Whether a picture's name asks for SVG.
bool SvgName(const std::string& pfad) {
  // A name shorter than four characters cannot end in .svg and gives an empty ending; "a.SVG"
  // gives ".SVG", which the loop lowers to a match.
  std::string endung = pfad.size() >= 4 ? pfad.substr(pfad.size() - 4) : "";
  // tolower is undefined for negative values other than EOF, so a byte above 127 in the name has
  // to pass through unsigned char first.
  for (char& c : endung) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return endung == ".svg";
}

}  // namespace

CLI::App* IMPORT_ANMELDEN(CLI::App& app, IMPORT_OPTIONEN& o) {
  CLI::App* sub = app.add_subcommand("import");
  HILFE_ANMELDEN(*sub, o.hilfe);
  // Neither name is marked as required, so a missing one arrives empty and IMPORTIEREN answers
  // with its own message. CLI11 stores into o while parsing, so o must live at least until then.
  sub->add_option("IN", o.ein);
  sub->add_option("OUT", o.aus);
  sub->add_flag("--as-map", o.als_karte);
  return sub;
}

int IMPORTIEREN(const IMPORT_OPTIONEN& o) {
  if (o.ein.empty() || o.aus.empty()) return BENUTZUNGSFEHLER("import needs IN and OUT");
  const std::vector<PFAD> pfade = {{"IN", o.ein, false}, {"OUT", o.aus}};
  if (const std::string f = PFADE_PRUEFEN(pfade); !f.empty()) return BENUTZUNGSFEHLER(f);
  if (const int s = AUSGABEN_PRUEFEN(pfade); s != kFertig) return s;
  // Read once: the file may be a FIFO.
  std::string inhalt, grund;
  if (!platform::ReadFileBounded(o.ein, platform::kInstanceFileLimit, inhalt, &grund)) {
    std::cerr << MELDETEXT("Fehler beim Laden! "_cp) << o.ein << ": " << MELDEGRUND(platform::FileReason(grund)) << '\n';
    return kAbgelehnt;
  }
  const tsp::TSPLIB_IMPORT r = tsp::TSPLIB_LESEN(inhalt, o.als_karte);
  if (!r.ok) {
    // A file of the workbench's own format needs no import: say so rather
    // than name the first line TSPLIB does not know.
    grund = r.fehler;
    tsp::TSPDATEI eigen;
    // Tests the text already in memory instead of opening the file again. A text in the
    // workbench's format that has no cities keeps the TSPLIB error.
    if (tsp::LADEN_TEXT(inhalt, eigen) == tsp::LADE_STATUS::OK && eigen.instanz.n >= 1)
      grund = MELDETEXT("schon eine Instanzdatei der Werkbank, kein TSPLIB (solve, export und render lesen sie direkt)"_cp);
    std::cerr << MELDETEXT("Fehler beim Laden! "_cp) << o.ein << ": " << grund << '\n';
    return kAbgelehnt;
  }
  // Notes go to stderr and do not stop the import or change its exit status.
  for (const std::string& h : r.instanz.hinweise) std::cerr << "tsp-batch: " << o.ein << ": " << h << '\n';
  // The file as loading it would leave the workbench: both tours empty, a
  // table only over at least one city.
  tsp::TSPDATEI d;
  d.instanz = r.instanz;
  d.instanz.ok = r.instanz.ok && r.instanz.n >= 1;
  const tsp::SPEICHER_ERGEBNIS w = tsp::SPEICHERN(o.aus, d);
  if (w.status != tsp::SPEICHER_STATUS::OK) {
    return SCHREIBFEHLER(o.aus, w.fehler);
  }
  return kFertig;
}

CLI::App* EXPORT_ANMELDEN(CLI::App& app, EXPORT_OPTIONEN& o) {
  CLI::App* sub = app.add_subcommand("export");
  HILFE_ANMELDEN(*sub, o.hilfe);
  sub->add_option("IN", o.ein);
  sub->add_option("OUT", o.aus);
  TEXT_OPTION(*sub, "--tour", o.tour);
  return sub;
}

int EXPORTIEREN(const EXPORT_OPTIONEN& o) {
  if (o.ein.empty() || o.aus.empty()) return BENUTZUNGSFEHLER("export needs IN and OUT");
  // An option given with an empty value is not the same as one left out: the first is refused, the
  // second means that no tour file is wanted.
  if (o.tour && o.tour->empty()) return BENUTZUNGSFEHLER("empty --tour file name");
  std::vector<PFAD> pfade = {{"IN", o.ein, false}, {"OUT", o.aus}};
  if (o.tour) pfade.push_back({"--tour", *o.tour});
  if (const std::string f = PFADE_PRUEFEN(pfade); !f.empty()) return BENUTZUNGSFEHLER(f);
  if (const int s = AUSGABEN_PRUEFEN(pfade); s != kFertig) return s;
  tsp::TSPDATEI d;
  if (!INSTANZ_LADEN(o.ein, d)) return kAbgelehnt;
  if (d.instanz.n < 1) {
    std::cerr << "tsp-batch: " << o.ein << ": no cities to export\n";
    return kAbgelehnt;
  }
  // The name comes from OUT, not IN. Just the last extension is dropped, so "x/a.b.tsp" gives
  // "a.b".
  const std::string name = Name(o.aus);
  // The tour is checked before anything is written, so a refusal leaves no
  // half export behind.
  std::optional<std::string> tour;
  if (o.tour) {
    tour = tsp::TOUR_TEXT(d.aktuell, d.instanz.n, Name(*o.tour));
    if (!tour) {
      std::cerr << "tsp-batch: " << o.ein << ": the current tour is no complete round trip\n";
      return kAbgelehnt;
    }
  }
  // Both files or neither.
  platform::FileSet dateien;
  std::string grund;
  // The set is not passed to the writers; it works by being alive while they run, so its
  // declaration must stay above them. An error return here skips DATEIEN_SCHREIBEN and with it the
  // commit.
  if (!tsp::TEXT_SPEICHERN(o.aus, tsp::TSPLIB_TEXT(d.instanz, name), &grund))
    return SCHREIBFEHLER(o.aus, grund);
  if (tour && !tsp::TEXT_SPEICHERN(*o.tour, *tour, &grund)) return SCHREIBFEHLER(*o.tour, grund);
  return DATEIEN_SCHREIBEN(dateien);
}

CLI::App* RENDER_ANMELDEN(CLI::App& app, RENDER_OPTIONEN& o) {
  CLI::App* sub = app.add_subcommand("render");
  HILFE_ANMELDEN(*sub, o.hilfe);
  sub->add_option("FILE", o.ein);
  sub->add_option("OUT", o.aus);
  sub->add_option("--tour", o.tour);
  TEXT_OPTION(*sub, "--scale", o.faktor);
  TEXT_OPTION(*sub, "--svg", o.svg);
  return sub;
}

int RENDERN(const RENDER_OPTIONEN& o) {
  if (o.ein.empty() || o.aus.empty()) return BENUTZUNGSFEHLER("render needs FILE and OUT.png");
  tsp::TOUR_WAHL wahl;
  if (!tsp::TOUR_WAHL_AUS_TEXT(o.tour, wahl))
    return BENUTZUNGSFEHLER("--tour must be current, previous or both, not '" + o.tour + "'");
  std::int64_t faktor = 1;
  if (o.faktor) {
    // Covers text that is no number as well as a number outside the range. Just ZU_GROSS takes its
    // wording from ZAHL_FEHLER: with a limit of 8, "9" is read as OK, fails the comparison and
    // gets the range message. Without --scale, faktor stays 1.
    const ZAHL z = GANZE_ZAHL(*o.faktor, faktor);
    if (z != ZAHL::OK || faktor < 1 || faktor > tsp::BILD_MAX_FAKTOR)
      return BENUTZUNGSFEHLER(z == ZAHL::ZU_GROSS ? ZAHL_FEHLER(z, "--scale", "", *o.faktor)
                                                  : "--scale must be 1.." + std::to_string(tsp::BILD_MAX_FAKTOR));
  }
  if (o.svg && o.svg->empty()) return BENUTZUNGSFEHLER("empty --svg file name");
  std::vector<PFAD> pfade = {{"FILE", o.ein, false}, {"OUT.png", o.aus}};
  if (o.svg) pfade.push_back({"--svg", *o.svg});
  if (const std::string f = PFADE_PRUEFEN(pfade); !f.empty()) return BENUTZUNGSFEHLER(f);
  if (const int s = AUSGABEN_PRUEFEN(pfade); s != kFertig) return s;
  // The menu column shows the method grid's entry, as in the window.
  tsp_alg::REGISTRIEREN();
  tsp::TSPDATEI d;
  if (!INSTANZ_LADEN(o.ein, d)) return kAbgelehnt;
  // RENDER_SVG and RENDER_PNG take no instance, so it has to be set here before bild is called.
  tsp::BILD_INSTANZ(d);
  ARBEIT_NENNEN("drawing " + o.aus);
  // Both pictures or neither; a name ending in .svg gets SVG, whichever
  // option gives it.
  platform::FileSet dateien;
  std::string fehler;
  // fehler is captured by reference, so a failing call leaves its message for the output below.
  // faktor reaches PNG alone, and the range check above makes its cast to int lossless.
  const auto bild = [&](const std::string& pfad) {
    return SvgName(pfad) ? tsp::RENDER_SVG(pfad, wahl, fehler)
                         : tsp::RENDER_PNG(pfad, wahl, static_cast<int>(faktor), fehler);
  };
  // Evaluation stops at the first failure, so fehler describes that picture. rfind with position 0
  // serves as a prefix test: a message that already starts with the save error is printed as it
  // is, while another gets the program's name in front.
  if (!bild(o.aus) || (o.svg && !bild(*o.svg))) {
    // A failed write reads as every command's ("Fehler beim Speichern! ...").
    std::cerr << (fehler.rfind(MELDETEXT("Fehler beim Speichern! "_cp), 0) == 0 ? "" : "tsp-batch: ") << fehler << '\n';
    return kAbgelehnt;
  }
  // Reached only when every requested picture was drawn, so a failed second one also keeps the
  // first from being committed.
  return DATEIEN_SCHREIBEN(dateien);
}

// The scale limit 8 is spelled out in this text, while RENDERN checks BILD_MAX_FAKTOR; a change of
// the constant has to be made here by hand.
std::string DATEIEN_HILFE() {
  return R"(import IN OUT [--as-map]
  Reads the TSPLIB file IN (TSP or ATSP; EUC_2D, CEIL_2D, ATT, GEO or EXPLICIT
  in any of the matrix formats) and writes it as the workbench instance file
  OUT. Distances follow TSPLIB's rounding rules, times 1000, as a symmetric or
  asymmetric table, so a published optimum times 1000 is the optimum here;
  when they would not fit the table they are scaled down by one factor and a
  note says so on stderr. Coordinates place the cities on the map; without
  any, a layout is computed from the distances.
  --as-map       make a map instance: the workbench's own distances of the
                 placed cities instead of the file's.
  solve, optimum, compare, export and render read TSPLIB files directly too.

export IN OUT [--tour T]
  Writes the instance of IN as a TSPLIB file OUT (TYPE TSP or ATSP, EXPLICIT
  FULL_MATRIX in thousandths, the map coordinates as display data). Importing
  OUT gives back the same table.
  --tour T       also write the current tour as the TSPLIB tour file T (it
                 must be a complete round trip). Both files or neither.

render FILE OUT.png [--tour current|previous|both] [--scale K] [--svg OUT.svg]
  Draws the workbench screen for the instance as the window shows it after
  loading: the map with the cities and the current tour (default), the
  previous tour, or both as the tour overlay draws them, K times 800x600
  (K = 1..8, default 1). --svg writes the same picture as an SVG as well.
  A name ending in .svg gets SVG (at any --scale), any other PNG.

)";
}

}  // namespace tsp_batch
