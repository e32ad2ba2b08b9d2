#include "app/batch/rechenweg.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <sstream>

#include "app/batch/gemeinsam.h"
#include "app/lauf/rechenweg_sammler.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/png.h"
#include "workbench/bildschirm/bild.h"
#include "workbench/bildschirm/matrixbild.h"
#include "solver/schritt.h"
#include "solver/verfahren.h"

namespace tsp_batch {

using platform::operator""_cp;

namespace {

// What the page does apart, by the row's traits: a search tree's nodes, a
// seed to name, no steps at all.
bool Hat(tsp_alg::EIGENART a, const tsp_alg::VERFAHREN_ZEILE& z) { return (z.art & a) != 0; }
bool Suchbaum(const tsp_alg::VERFAHREN_ZEILE& z) { return Hat(tsp_alg::SUCHBAUM, z); }
bool Zufaellig(const tsp_alg::VERFAHREN_ZEILE& z) { return Hat(tsp_alg::ZUFALLSZAHLEN, z); }
bool OhneSchritte(const tsp_alg::VERFAHREN_ZEILE& z) { return Hat(tsp_alg::OHNE_SCHRITTE, z); }
// The numbers of the methods with that trait, for the texts.
std::string Nummern(bool (*passt)(const tsp_alg::VERFAHREN_ZEILE&)) {
  return tsp_alg::AUFZAEHLUNG(tsp_alg::NUMMERN(passt));
}

// A seed from the clock, short enough to read off a page and type again.
std::uint64_t Saat() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000000;
}

}  // namespace

CLI::App* RECHENWEG_ANMELDEN(CLI::App& app, RECHENWEG_OPTIONEN& o) {
  CLI::App* c = LOESEN_ANMELDEN(app, o.loese, "worked");
  TEXT_OPTION(*c, "--max-nodes", o.max_knoten);
  TEXT_OPTION(*c, "--picture", o.bild);
  TEXT_OPTION(*c, "--picture-node", o.bild_knoten);
  return c;
}

std::string RECHENWEG_AUFTRAG_LESEN(RECHENWEG_OPTIONEN o, RECHENWEG_AUFTRAG& a) {
  // The second FILE is the page; solve takes one FILE only.
  if (o.loese.weitere_datei.empty() || o.loese.weitere_datei == " ") return "worked needs FILE and OUT.html";
  a.ziel = o.loese.weitere_datei;
  o.loese.weitere_datei.clear();
  if (o.max_knoten) {
    const std::optional<std::int64_t> k = GANZE_ZAHL(*o.max_knoten);
    if (!k || *k < 0) return "--max-nodes needs a whole number >= 0, not '" + *o.max_knoten + "'";
    a.max_knoten = static_cast<std::uint64_t>(*k);
  }
  a.bild = o.bild;
  if (o.bild_knoten) {
    const std::optional<std::int64_t> k = GANZE_ZAHL(*o.bild_knoten);
    if (!k || *k < 1) return "--picture-node needs a node number >= 1, not '" + *o.bild_knoten + "'";
    if (!o.bild) return "--picture-node needs --picture";
    a.bild_knoten = static_cast<std::uint64_t>(*k);
  }
  const std::string fehler = LOESE_AUFTRAG_LESEN(o.loese, a.loese);
  if (!fehler.empty()) return fehler;
  // The external program's steps are its own: nothing to show.
  const tsp_alg::VERFAHREN_ZEILE& z = *tsp_alg::ZEILE(a.loese.verfahren);
  if (OhneSchritte(z))
    return "worked shows every method but " + Nummern(OhneSchritte) + " (an external program has no steps to show)";
  if (!Suchbaum(z) && (o.max_knoten || o.bild))
    return std::string(o.max_knoten ? "--max-nodes" : "--picture") + " applies to " + METHODEN(Suchbaum) + " only";
  return {};
}

int RECHENWEG_SCHREIBEN(RECHENWEG_AUFTRAG a) {
  std::vector<PFAD> pfade = {{"FILE", a.loese.datei, false}, {"OUT.html", a.ziel}};
  if (a.bild) pfade.push_back({"--picture", *a.bild});
  if (a.loese.ziel) pfade.push_back({"--save", *a.loese.ziel, true, true});
  if (const std::string f = PFADE_PRUEFEN(pfade); !f.empty()) return BENUTZUNGSFEHLER(f);
  if (const int s = AUSGABEN_PRUEFEN(pfade); s != kFertig) return s;
  // The page, the picture and the saved instance (--save): all or none.
  platform::FileSet dateien;
  lauf::RECHENWEG r;
  r.verfahren = a.loese.verfahren;
  r.max_matrizen = a.max_knoten;
  // A random method's page names its seed, so that the run can be repeated:
  // the one given, or one drawn here from the clock.
  if (Zufaellig(*tsp_alg::ZEILE(a.loese.verfahren))) {
    if (!a.loese.saat) a.loese.saat = Saat();
    r.saat = a.loese.saat;
  }
  lauf::RECHENWEG_SAMMLER sammler(r);
  if (a.bild) sammler.ganz_knoten = a.bild_knoten;
  a.loese.beobachter = &sammler;
  // The instance is known once the file is loaded, before the first node.
  a.loese.geladen = [&sammler](const tsp::TSPDATEI& d) { sammler.staedte = d.instanz.n; };
  LOESUNG l;
  const int status = DATEI_LOESEN(a.loese, l);
  if (status != kFertig) {
    if (l.abgebrochen) LOESUNG_SCHREIBEN(l, std::cout);
    return status;
  }
  // A node the search never reached: known only now, and as wrong a number
  // as a city outside the instance.
  if (a.bild && !sammler.ganz)
    return BENUTZUNGSFEHLER("--picture-node " + std::to_string(a.bild_knoten) + ": the search visited " +
                            std::to_string(r.besucht) + " nodes (1.." + std::to_string(r.besucht) + ")");
  ARBEIT_NENNEN("writing " + a.ziel);
  // The page and the picture in the output language.
  const IN_AUSGABESPRACHE ausgabe;
  lauf::RECHENWEG_ABSCHLIESSEN(r, l.datei->instanz, a.loese.datei, l.tour, l.laenge);
  r.start = l.start;
  std::ostringstream zeile;
  LOESUNG_SCHREIBEN(l, zeile);
  r.loesung = zeile.str();
  std::string grund;
  if (!platform::WriteFile(a.ziel, lauf::RECHENWEG_HTML(r), &grund)) return SCHREIBFEHLER(a.ziel, grund);
  if (a.bild) {
    // The screen as the window shows it after the run, the map replaced
    // by the node's matrix as Tab shows it in the step view.
    tsp::BILD_INSTANZ(*l.datei);
    if (!tsp::ZEICHNE_BILD(tsp::TOUR_WAHL::AKTUELLER_WEG)) {
      std::cerr << "tsp-batch: " << MELDETEXT("Grafik nicht verfügbar"_cp) << '\n';
      return kAbgelehnt;
    }
    tsp::ZEICHNE_KNOTEN(*sammler.ganz);
    const std::vector<std::uint8_t> pixel = tsp::VERGROESSERT(1);
    if (!platform::WritePalettePng(*a.bild, pixel.data(), platform::CanvasWidth(), platform::CanvasHeight(), &grund)) {
      return SCHREIBFEHLER(*a.bild, grund);
    }
  }
  if (const int st = DATEIEN_SCHREIBEN(dateien); st != kFertig) return st;
  std::cout << r.loesung;
  return AUSGABE_PRUEFEN() ? kFertig : kAbgelehnt;
}

std::string RECHENWEG_HILFE() {
  return R"(worked FILE OUT.html --method N [the options of solve] [--max-nodes K]
  Runs method N (any but )" + Nummern(OhneSchritte) + R"() as solve does and writes its worked solution as
  one self-contained HTML page, printable on A4, in German (or the --lang
  language); then prints solve's line.
  Every method but )" + Nummern(Suchbaum) + R"(: the instance (the map, or the table of a table
  instance), each step with the text the step view and trace give it,
  pictures of the steps on the map as the step view colours them (with a
  legend): every step up to 12 cities, above every k-th from the first and
  the last, k = steps / 12 rounded up; then the result. The first 2000
  steps are listed. )" + METHODEN(Zufaellig, "Method", true) + R"( name their seed: --seed S, or the
  one drawn when none is given.
  )" + METHODEN(Suchbaum, "Method") + R"(: the distance table, then every node in the order of the search
  with its reduced matrix (reductions in an extra row and column, the
  penalty under each zero, the chosen zero marked, forbidden entries as
  infinity), its bound, the decision and its steps; the search tree as
  inline SVG, as wide as A4 landscape at most: the whole tree up to 14
  leaves and 12 levels, else the path to the best round trip with the
  sibling of each node on it, each sibling's subtree folded into its box;
  the page says how many entries it leaves out. The result.
  --max-nodes K  )" + METHODEN(Suchbaum) + R"(: the sections of the first K nodes only (default
                 200); above 12 cities without their matrices.
  --picture P.png  )" + METHODEN(Suchbaum) + R"(: also write the window's matrix view of one
                 node (as Tab shows it in the step view) as a PNG.
  --picture-node N  that node (default 1). A node the search did not visit
                 is refused after the search (exit status 2), nothing written.

)";
}

}  // namespace tsp_batch
