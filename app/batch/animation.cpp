/*
 * Turns one solver run into an animated GIF by solving the same request twice. A counting watcher
 * first notes how many steps there are and which bring a new best; a selection is made from those
 * numbers, and a drawing watcher renders just the selected steps in the second run. Both runs
 * share request and seed, so a step number means the same step in each. The result's own screen
 * closes the picture, and the result line is printed once the files are in place.
 */
#include "app/batch/animation.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <set>

#include "app/batch/gemeinsam.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/gif.h"
#include "platform/graphics.h"
#include "solver/schritt.h"
#include "workbench/bildschirm/bild.h"
#include "workbench/bildschirm/schrittbild.h"

namespace tsp_batch {

using platform::operator""_cp;

using tsp_alg::SCHRITT;
using tsp_alg::SCHRITTTYP;

namespace {

// Whether a step shows a better round trip than every step before it.
struct BESTENLISTE {
  std::int64_t best = -1;
  // The first step with a length of zero or more counts as new, a later one only when strictly
  // shorter: 90, 90, 85 give true, false, true. A negative length stands for none and leaves best
  // alone.
  bool Neu(const SCHRITT& s) {
    std::int64_t l = -1;
    // The first three kinds are judged by laenge, the next three by the bestlaenge they carry;
    // other kinds never count as a new best.
    switch (s.art) {
      case SCHRITTTYP::ORDNUNG:
      case SCHRITTTYP::RUNDREISE:
      case SCHRITTTYP::TAUSCH:
        l = s.laenge;
        break;
      case SCHRITTTYP::VERSUCH:
      case SCHRITTTYP::STUFE:
      case SCHRITTTYP::STARTSTADT:
        l = s.bestlaenge;
        break;
      default:
        return false;
    }
    if (l < 0 || (best >= 0 && l >= best)) return false;
    best = l;
    return true;
  }
};

struct ZAEHLER : tsp_alg::BEOBACHTER {
  std::uint64_t n = 0;
  std::vector<std::uint64_t> neue_beste;
  BESTENLISTE beste;
  void Schritt(const SCHRITT& s) override {
    // Counting before the test makes step numbers start at 1, the numbering BILDER_WAEHLEN and
    // ZEICHNER use as well.
    ++n;
    if (beste.Neu(s)) neue_beste.push_back(n);
  }
};

// Follows the run with naechste pointing at the next wanted step number, which moves on only when
// n equals it. This relies on auswahl being ascending and free of duplicates: a number already
// passed would block every later frame. gif is not owned and must be set before the first step.
struct ZEICHNER : tsp_alg::BEOBACHTER {
  std::vector<std::uint64_t> auswahl;
  std::size_t naechste = 0;
  std::uint64_t n = 0;
  int faktor = 1;
  int hundertstel = 20;
  bool bild_da = false;
  tsp::SCHRITTVERLAUF verlauf;
  platform::GifWriter* gif = nullptr;
  void Schritt(const SCHRITT& s) override {
    ++n;
    // Recorded for skipped steps too, because a drawn frame is given the course of the run so far,
    // not just its own step.
    verlauf.Merke(s);
    if (naechste >= auswahl.size() || auswahl[naechste] != n) return;
    ++naechste;
    // The screen around the map once, as the window shows it.
    if (!bild_da) bild_da = tsp::ZEICHNE_BILD(tsp::TOUR_WAHL::AKTUELLER_WEG);
    if (!bild_da) return;
    tsp::ZEICHNE_SCHRITT(s, verlauf);
    gif->AddFrame(tsp::VERGROESSERT(faktor).data(), hundertstel);
  }
};

// w must hold a value, since it is dereferenced untested. Unreadable text and a number out of
// range both give nullopt, so callers need one message for both.
std::optional<std::int64_t> Ganz(const std::optional<std::string>& w, std::int64_t min, std::int64_t max) {
  const std::optional<std::int64_t> k = GANZE_ZAHL(*w);
  if (!k || *k < min || *k > max) return std::nullopt;
  return k;
}

}  // namespace

std::vector<std::uint64_t> BILDER_WAEHLEN(std::uint64_t gesamt, const std::vector<std::uint64_t>& neue_beste,
                                          std::uint64_t platz) {
  std::set<std::uint64_t> w;
  if (gesamt == 0 || platz == 0) return {};
  if (platz == 1) return {1};
  if (gesamt <= platz) {
    for (std::uint64_t i = 1; i <= gesamt; ++i) w.insert(i);
    return {w.begin(), w.end()};
  }
  w.insert(1);
  w.insert(gesamt);
  if (platz <= 2) return {w.begin(), w.end()};
  // Too many new bests: the first and last step keep their places, and evenly spaced entries share
  // the others. With 10 new bests and platz 6, rest is 4 and the indices taken are 0, 2, 5 and 7.
  if (neue_beste.size() + 2 > platz) {
    const std::uint64_t rest = platz - 2;
    const std::uint64_t m = neue_beste.size();
    for (std::uint64_t k = 0; k < rest; ++k) w.insert(neue_beste[k * m / rest]);
    return {w.begin(), w.end()};
  }
  w.insert(neue_beste.begin(), neue_beste.end());
  // Cannot drop below zero, as the branch above took the longer lists. With gesamt 10, platz 5 and
  // new bests 1 and 4, w holds 1, 4, 10 and rest is 2; steps 4 and 7 are tried, 4 is already
  // there, and four frames result instead of five.
  const std::uint64_t rest = platz - w.size();
  for (std::uint64_t k = 1; k <= rest; ++k) w.insert(1 + k * (gesamt - 1) / (rest + 1));
  return {w.begin(), w.end()};
}

CLI::App* ANIMATION_ANMELDEN(CLI::App& app, ANIMATION_OPTIONEN& o) {
  CLI::App* c = LOESEN_ANMELDEN(app, o.loese, "animate");
  TEXT_OPTION(*c, "--delay", o.verzoegerung);
  TEXT_OPTION(*c, "--scale", o.faktor);
  TEXT_OPTION(*c, "--max-frames", o.max_bilder);
  return c;
}

std::string ANIMATION_AUFTRAG_LESEN(ANIMATION_OPTIONEN o, ANIMATION_AUFTRAG& a) {
  // The second FILE is the picture; solve takes one FILE only.
  if (o.loese.weitere_datei.empty() || o.loese.weitere_datei == " ") return "animate needs FILE and OUT.gif";
  a.ziel = o.loese.weitere_datei;
  o.loese.weitere_datei.clear();
  if (o.verzoegerung) {
    // In hundredths of a second this is 1..65535, the nonzero range of a GIF frame's 16 bit delay.
    const auto k = Ganz(o.verzoegerung, 10, 655350);
    if (!k) return "--delay needs milliseconds 10..655350, not '" + *o.verzoegerung + "'";
    a.verzoegerung_ms = static_cast<int>(*k);
  }
  if (o.faktor) {
    const auto k = Ganz(o.faktor, 1, tsp::BILD_MAX_FAKTOR);
    if (!k) return "--scale must be 1.." + std::to_string(tsp::BILD_MAX_FAKTOR) + ", not '" + *o.faktor + "'";
    a.faktor = static_cast<int>(*k);
  }
  if (o.max_bilder) {
    // Two is the least because one frame is reserved for the result and one must remain for a
    // step.
    const auto k = Ganz(o.max_bilder, 2, 1000000);
    if (!k) return "--max-frames needs a whole number of at least 2, not '" + *o.max_bilder + "'";
    a.max_bilder = static_cast<std::uint64_t>(*k);
  }
  return LOESE_AUFTRAG_LESEN(o.loese, a.loese);
}

int ANIMIEREN(ANIMATION_AUFTRAG a) {
  std::vector<PFAD> pfade = {{"FILE", a.loese.datei, false}, {"OUT.gif", a.ziel}};
  if (a.loese.ziel) pfade.push_back({"--save", *a.loese.ziel, true, true});
  if (const std::string f = PFADE_PRUEFEN(pfade); !f.empty()) return BENUTZUNGSFEHLER(f);
  if (const int s = AUSGABEN_PRUEFEN(pfade); s != kFertig) return s;
  // Both runs must see the same random numbers.
  if (!a.loese.saat) {
    a.loese.saat = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }
  ZAEHLER zaehler;
  {
    LOESE_AUFTRAG erster = a.loese;
    // The counting run works on a copy without a save target, so only the second run saves the
    // instance.
    erster.ziel.reset();
    erster.beobachter = &zaehler;
    LOESUNG l;
    const int status = DATEI_LOESEN(erster, l);
    if (status != kFertig) {
      if (l.abgebrochen) LOESUNG_SCHREIBEN(l, std::cout);
      return status;
    }
  }
  platform::GifWriter gif;
  gif.Begin(800 * a.faktor, 600 * a.faktor);
  ZEICHNER zeichner;
  // The last frame is the result's screen.
  zeichner.auswahl = BILDER_WAEHLEN(zaehler.n, zaehler.neue_beste, a.max_bilder - 1);
  zeichner.faktor = a.faktor;
  // Rounds to the nearest hundredth of a second: 14 ms gives 1, 15 ms gives 2, the default 200 ms
  // gives 20.
  zeichner.hundertstel = (a.verzoegerung_ms + 5) / 10;
  zeichner.gif = &gif;
  a.loese.beobachter = &zeichner;
  // The frames draw the window's screen around the steps: the loaded file
  // is its instance during the run, the result after it.
  a.loese.geladen = [](const tsp::TSPDATEI& d) { tsp::BILD_INSTANZ(d); };
  // The saved instance (--save) and the picture: both or neither.
  platform::FileSet dateien;
  LOESUNG l;
  const int status = DATEI_LOESEN(a.loese, l);
  if (status != kFertig) {
    if (l.abgebrochen) LOESUNG_SCHREIBEN(l, std::cout);
    return status;
  }
  ARBEIT_NENNEN("writing " + a.ziel);
  tsp::BILD_INSTANZ(*l.datei);
  std::string bytes;
  const bool gezeichnet = tsp::ZEICHNE_BILD(tsp::TOUR_WAHL::AKTUELLER_WEG);
  // The order of the tests matters: the closing frame needs a drawn screen, and Finish fills bytes
  // only after that frame is in. At the default delay it gets 4 * 20 = 80 hundredths.
  if (!gezeichnet || !gif.AddFrame(tsp::VERGROESSERT(a.faktor).data(), 4 * zeichner.hundertstel) ||
      !gif.Finish(bytes)) {
    std::cerr << "tsp-batch: " << MELDETEXT("Animation nicht erstellbar"_cp) << '\n';
    return kAbgelehnt;
  }
  std::string grund;
  if (!platform::WriteFile(a.ziel, bytes, &grund)) return SCHREIBFEHLER(a.ziel, grund);
  if (const int s = DATEIEN_SCHREIBEN(dateien); s != kFertig) return s;
  LOESUNG_SCHREIBEN(l, std::cout);
  return AUSGABE_PRUEFEN() ? kFertig : kAbgelehnt;
}

std::string ANIMATION_HILFE() {
  return R"(animate FILE OUT.gif --method N [the options of solve] [--delay MS] [--scale K] [--max-frames F]
  Runs the method as solve does and writes an animated GIF of its steps as
  the window's step view draws them (the map with the partial or current
  tour, the step's edges and its text in the message bar); the last frame is
  the screen render draws for the result. Prints solve's line.
  --delay MS     the time a frame shows, 10..655350 ms (default 200; the
                 last frame four times as long).
  --scale K      every pixel K x K times (K = 1..8, default 1).
  --max-frames F at most F frames (default 300): the first and last step,
                 every new best round trip, and evenly spread steps between.

)";
}

}  // namespace tsp_batch
