// Computations beside the window and without one: the worker thread and its
// cancel, the external program ended and reaped, the progress text, the
// watcher of the headless commands, and whole runs in the window driven by
// a script (progress in the message bar, Escape, the close button, series,
// the step view).
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>
#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "app/fenster/fensterlauf.h"
#include "app/lauf/fortschritt_text.h"
#include "app/fenster/hauptprogramm.h"
#include "app/fenster/uebungslauf.h"
#include "app/lauf/kommando.h"
#include "app/lauf/rechenweg_sammler.h"
#include "app/lauf/rechenweg_seite.h"
#include "platform/png.h"
#include "solver/bab_parallel.h"
#include "solver/dispatch.h"
#include "solver/extern.h"
#include "solver/hintergrund.h"
#include "solver/schritt.h"
#include "solver/uebung.h"
#include "solver/verfahren.h"
#include "tests/jedes_verfahren.h"
#include "tests/prozesse.h"
#include "tests/testinstanzen.h"
#include "tests/workbench/bildschirm.h"
#include "solver/erklaerung.h"
#include "workbench/bildschirm/dateien.h"
#include "workbench/bildschirm/hilfe.h"
#include "workbench/bildschirm/matrixbild.h"
#include "workbench/bildschirm/schrittbild.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/tspdatei.h"
#include "tests/modell_dateien.h"

namespace {

// How soon a cancel must end a run. The sanitizer builds run a method
// several times slower, and their stages check the threads, not the pace:
// there the bound only asks that the cancel is seen at all.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr double kAbbruchSekunden = 1.0;
#else
constexpr double kAbbruchSekunden = 0.2;
#endif

using namespace wb_test;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

using prozess_test::Laeuft;

// Children of this test process, zombies included.
int Kinder() { return static_cast<int>(prozess_test::Kinder(getpid()).size()); }

pid_t LiesPid(const fs::path& datei) {
  std::ifstream ein(datei);
  pid_t pid = 0;
  return ein >> pid ? pid : 0;
}

// --- the worker ---

TEST(Hintergrund, WorkRunsBoundToItsRecordAndItsExceptionPassesOn) {
  tsp_alg::FORTSCHRITT f;
  const tsp_alg::FORTSCHRITT* gesehen = nullptr;
  const auto arbeit = [&] {
    gesehen = &tsp_alg::AKTIVER_FORTSCHRITT();
    throw std::runtime_error("aus dem Arbeiter");
  };
  EXPECT_THROW(tsp_alg::IM_HINTERGRUND(f, arbeit, [] {}), std::runtime_error);
  EXPECT_EQ(gesehen, &f);
  EXPECT_NE(&tsp_alg::AKTIVER_FORTSCHRITT(), &f);  // the caller's own record stays
}

TEST(Hintergrund, CancelFromTheWaitEndsTheWorkAtItsNextCheck) {
  tsp_alg::FORTSCHRITT f;
  std::atomic<int> runden{0};
  const auto arbeit = [&] {
    for (;;) {
      tsp_alg::PRUEFE_ABBRUCH(tsp_alg::AKTIVER_FORTSCHRITT());
      ++runden;
      std::this_thread::sleep_for(1ms);
    }
  };
  const auto warten = [&] {
    if (runden.load() > 3) f.abbruch.store(true);
  };
  EXPECT_THROW(tsp_alg::IM_HINTERGRUND(f, arbeit, warten, 5ms), tsp_alg::ABGEBROCHEN);
}

TEST(Hintergrund, AFailingWaitCancelsAndJoinsTheWorkFirst) {
  tsp_alg::FORTSCHRITT f;
  std::atomic<bool> vorbei{false};
  const auto arbeit = [&] {
    struct Ende {
      std::atomic<bool>& v;
      ~Ende() { v.store(true); }
    } ende{vorbei};
    for (;;) {
      tsp_alg::PRUEFE_ABBRUCH(tsp_alg::AKTIVER_FORTSCHRITT());
      std::this_thread::sleep_for(1ms);
    }
  };
  EXPECT_THROW(tsp_alg::IM_HINTERGRUND(f, arbeit, [] { throw std::logic_error("Fenster weg"); }, 1ms),
               std::logic_error);
  EXPECT_TRUE(vorbei.load());  // joined before the exception left
  EXPECT_TRUE(f.abbruch.load());
}

// A cancel reaches every method soon: asked to stop during a run on 75 map
// cities (the largest instance, where a method runs longest between two
// looks at its flag), each ends within kAbbruchSekunden, and a cancelled run
// leaves both tours as they were. The long runs are cancelled 300 ms in and
// must end cancelled; every other method of the catalogue, automatic sweeps
// included, 20 ms in, and may have been done before.
TEST(Hintergrund, EveryMethodEndsSoonAfterACancel) {
  struct Fall {
    int verfahren;
    tsp_alg::AUFTRAG auftrag;
    unsigned karte;                  // seed of the map
    std::chrono::milliseconds nach;  // the cancel this long into the run
    std::chrono::milliseconds takt;  // how often the waiting side looks
    bool lang;                       // runs for minutes: the cancel must end it
  };
  const std::string schlaf = std::string(TSP_HELPER_SCHLAF) + " " + testing::TempDir() + "/pid_abbruch";
  std::vector<Fall> faelle = {{4, {}, 4711u, 300ms, 5ms, true},
                              {5, {0, 2000000000, ""}, 4711u, 300ms, 5ms, true},
                              {30, {}, 4711u, 300ms, 5ms, true},
                              {40, {1, 0, schlaf}, 4711u, 300ms, 5ms, true}};
  for (const int k : tsp_test::Verfahren(tsp_test::OhneProgramm)) {
    const tsp_alg::AUFTRAG auftrag{tsp_alg::VON_HAND(*tsp_alg::ZEILE(k)) ? tsp::STADTNR{1} : tsp::STADTNR{0},
                                   2000000000, ""};
    faelle.push_back({k, auftrag, 815u, 20ms, 2ms, false});
  }
  const tsp::WEG vorher{3, 2, 1, 3};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(testing::Message() << "method " << fall.verfahren << (fall.lang ? ", long run" : ""));
    tsp::INSTANZ_SETZEN(tsp_test::Instanz(tsp_test::Art::KARTE_LCG, tsp::MAXSTADT, fall.karte));
    tsp::NRWEG(tsp::AKTUELL);
    const tsp::WEG aktuell = tsp::AKTUELL;
    tsp::VORHER = vorher;
    tsp_alg::FORTSCHRITT f;
    tsp_alg::ERGEBNIS e;
    const auto beginn = std::chrono::steady_clock::now();
    auto abbruch = beginn + fall.nach;
    const auto warten = [&] {
      if (f.abbruch.load() || std::chrono::steady_clock::now() < abbruch) return;
      abbruch = std::chrono::steady_clock::now();
      f.abbruch.store(true);
    };
    tsp_alg::IM_HINTERGRUND(f, [&] { e = tsp_alg::BERECHNE(fall.verfahren, fall.auftrag); }, warten, fall.takt);
    const auto ende = std::chrono::steady_clock::now();
    if (fall.lang) {
      EXPECT_EQ(e.status, tsp_alg::LAUF::ABGEBROCHEN);
    }
    if (!f.abbruch.load()) continue;  // done before the cancel
    EXPECT_LT(std::chrono::duration<double>(ende - abbruch).count(), kAbbruchSekunden);
    if (e.status == tsp_alg::LAUF::ABGEBROCHEN) {
      EXPECT_EQ(tsp::AKTUELL, aktuell);
      EXPECT_EQ(tsp::VORHER, vorher);
    }
  }
}

// --- method 40: the external program is ended and reaped ---

class Schlaefer : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(testing::TempDir()) / ("lauf_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    alt_ = fs::current_path();
    fs::current_path(dir_);
    // The prompt takes 69 characters: a short name in the working directory.
    fs::create_symlink(TSP_HELPER_SCHLAF, dir_ / "schlaf");
  }
  void TearDown() override {
    fs::current_path(alt_);
    fs::remove_all(dir_);
  }
  static std::string Kommando() { return "./schlaf pid"; }
  fs::path dir_, alt_;
};

TEST_F(Schlaefer, CancelledProgramIsEndedAndReapedAndTheTourStays) {
  tsp::NEUSTART();
  for (int i = 0; i < 4; ++i) tsp::NEUE_STADT_MODELL(100 * i, 50 * i);
  tsp::ENTFTABTYP = tsp::KART;
  for (int i = 1; i <= 4; ++i) tsp::BESTIMME_ENTFERNUNG(static_cast<tsp::STADTNR>(i), tsp::KART);
  tsp::ENTFTABOK = true;
  tsp::WEG w{1, 2, 3, 4, 1};
  const tsp::WEG vorher = w;
  tsp_alg::FORTSCHRITT f;
  const auto arbeit = [&] { tsp_alg::EXTERN(tsp::INSTANZ_HOLEN(), Kommando(), 1, w); };
  const auto warten = [&] {
    if (LiesPid("pid") > 0) f.abbruch.store(true);
  };
  EXPECT_THROW(tsp_alg::IM_HINTERGRUND(f, arbeit, warten), tsp_alg::ABGEBROCHEN);
  const pid_t pid = LiesPid("pid");
  ASSERT_GT(pid, 0);
  EXPECT_FALSE(Laeuft(pid));
  EXPECT_EQ(Kinder(), 0);
  EXPECT_EQ(w, vorher);
  EXPECT_EQ(f.art.load(), tsp_alg::SCHRITTART::EXTERN);
}

// --- the progress text ---

TEST(FortschrittText, SaysWhatEachKindOfMethodHasDone) {
  using tsp_alg::SCHRITTART;
  struct Fall {
    lauf::FORTSCHRITT_STAND s;
    double sekunden;
    const char* text;  // UTF-8
  };
  const Fall faelle[] = {
      {{SCHRITTART::KEINE, 0, 0, -1, 0, 0, 0}, 0.7, "Lösung wird berechnet (0 s)"},
      {{SCHRITTART::STARTSTADT, 0, 0, -1, 0, 12, 75}, 3.99, "Lösung wird berechnet (3 s): Startpunkt 12 von 75"},
      {{SCHRITTART::ORDNUNGEN, 1, 8, 2500, 0, 0, 0}, 1, "Lösung wird berechnet (1 s): 1 von 8 Reihenfolgen (12.5 %), beste Länge 2.500"},
      // Truncated: 2 of 3 is 66.6 %, and 100 % only when all are done.
      {{SCHRITTART::ORDNUNGEN, 2, 3, 1, 0, 0, 0}, 1, "Lösung wird berechnet (1 s): 2 von 3 Reihenfolgen (66.6 %), beste Länge 0.001"},
      {{SCHRITTART::ORDNUNGEN, 7, 0, -1, 0, 0, 0}, 1, "Lösung wird berechnet (1 s): 7 Reihenfolgen, noch keine Rundreise bekannt"},
      {{SCHRITTART::VERSUCHE, 120, 1000, 1234567, 0, 0, 0}, 2, "Lösung wird berechnet (2 s): Versuch 120 von 1000, beste Länge 1234.567"},
      {{SCHRITTART::KNOTEN, 4000000000ull, 0, -1, 0, 0, 0}, 65, "Lösung wird berechnet (65 s): 4000000000 Knoten, noch keine Rundreise bekannt"},
      {{SCHRITTART::KNOTEN, 17, 0, 99999, 0, 0, 0}, 5, "Lösung wird berechnet (5 s): 17 Knoten, beste Länge 99.999"},
      {{SCHRITTART::DURCHGAENGE, 3, 0, 5000, 0, 0, 0}, 1, "Lösung wird berechnet (1 s): 3 Verbesserungen, Länge 5.000"},
      {{SCHRITTART::TEMPERATUR, 812, 0, 40000, 1500.0, 0, 0}, 1, "Lösung wird berechnet (1 s): 812 Tausche, Länge 40.000, Temperatur 1.500"},
      // Low temperatures keep four significant digits: the level is seen to fall.
      {{SCHRITTART::TEMPERATUR, 9, 0, 40000, 512.0, 0, 0}, 1, "Lösung wird berechnet (1 s): 9 Tausche, Länge 40.000, Temperatur 0.5120"},
      {{SCHRITTART::TEMPERATUR, 9, 0, 40000, 0.01234, 0, 0}, 1, "Lösung wird berechnet (1 s): 9 Tausche, Länge 40.000, Temperatur 1.234e-05"},
      {{SCHRITTART::EXTERN, 0, 0, -1, 0, 0, 0}, 9, "Lösung wird berechnet (9 s): externes Programm läuft"},
      {{SCHRITTART::EXTERN, 0, 0, -1, 0, 2, 40}, 9, "Lösung wird berechnet (9 s): externes Programm läuft, Startpunkt 2 von 40"},
  };
  for (const Fall& f : faelle) {
    const std::string t = lauf::FORTSCHRITT_TEXT(f.s, f.sekunden);
    EXPECT_EQ(platform::Cp437ToUtf8(t), f.text);
    EXPECT_LE(t.size(), 96u) << f.text;
  }
  // The longest line there can be still fits the bar.
  const lauf::FORTSCHRITT_STAND gross{SCHRITTART::TEMPERATUR, UINT64_MAX, 0, INT64_MAX, 1e300, 0, 0};
  EXPECT_EQ(lauf::FORTSCHRITT_TEXT(gross, 1e12).size(), 96u);
}

// --- the waiting policy of the headless commands ---

// Work that runs until it is asked to stop, looking every millisecond.
void BisZumAbbruch() {
  while (!tsp_alg::AKTIVER_FORTSCHRITT().abbruch.load()) std::this_thread::sleep_for(1ms);
}

TEST(KommandoLauf, TimeLimitCancelsTheRun) {
  tsp_alg::FORTSCHRITT f;
  lauf::WACHE w;
  w.zeitgrenze = 0.05;
  w.takt = 5ms;
  const lauf::AUSGANG a = lauf::KOMMANDO_RECHNEN(f, BisZumAbbruch, w);
  EXPECT_EQ(a.grund, lauf::ABBRUCH_GRUND::ZEIT);
  EXPECT_GE(a.sekunden, 0.05);
  EXPECT_TRUE(f.abbruch.load());
  // Without a limit nothing cancels; the run's own end ends the wait.
  tsp_alg::FORTSCHRITT g;
  lauf::WACHE ohne;
  ohne.takt = 1ms;
  const lauf::AUSGANG b = lauf::KOMMANDO_RECHNEN(g, [] { std::this_thread::sleep_for(30ms); }, ohne);
  EXPECT_EQ(b.grund, lauf::ABBRUCH_GRUND::KEINER);
  EXPECT_FALSE(g.abbruch.load());
  EXPECT_GE(b.sekunden, 0.03);
}

TEST(KommandoLauf, ProgressLineIsRewrittenInPlaceAndClearedAtTheEnd) {
  std::FILE* datei = std::tmpfile();
  ASSERT_NE(datei, nullptr);
  EXPECT_EQ(lauf::TERMINAL(datei), nullptr);  // a file is no terminal
  tsp_alg::FORTSCHRITT f;
  lauf::WACHE w;
  w.zeile = datei;
  w.vorspann = "a.tsp";
  w.anzeige.erst_nach = 0ms;
  w.anzeige.neu_nach = 1ms;
  w.takt = 1ms;
  // The work moves its count on once the line with the last one is out
  // (stdio locks the stream between the two threads).
  const auto arbeit = [&] {
    tsp_alg::FORTSCHRITT& r = tsp_alg::AKTIVER_FORTSCHRITT();
    r.art.store(tsp_alg::SCHRITTART::KNOTEN);
    for (std::uint64_t k = 1; k <= 3; ++k) {
      r.schritte.store(k);
      for (;;) {
        std::this_thread::sleep_for(2ms);
        std::fflush(datei);
        std::string inhalt(static_cast<std::size_t>(std::ftell(datei)), '\0');
        std::rewind(datei);
        inhalt.resize(std::fread(inhalt.data(), 1, inhalt.size(), datei));
        std::fseek(datei, 0, SEEK_END);
        if (inhalt.find(": " + std::to_string(k) + " Knoten") != std::string::npos) break;
      }
    }
  };
  lauf::KOMMANDO_RECHNEN(f, arbeit, w);
  std::fflush(datei);
  std::rewind(datei);
  std::string inhalt;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, datei)) > 0;) inhalt.append(buf, n);
  std::fclose(datei);
  EXPECT_EQ(inhalt.find('\n'), std::string::npos);  // one line, rewritten with carriage returns
  EXPECT_EQ(inhalt.rfind("\r\x1b[K"), inhalt.size() - 4);  // cleared at the end
  // Each count got its line (the seconds depend on the machine's speed).
  for (const char* zahl : {"1", "2", "3"}) {
    const std::size_t at = inhalt.find(std::string(" s): ") + zahl + " Knoten, noch keine Rundreise bekannt\x1b[K");
    ASSERT_NE(at, std::string::npos) << zahl;
    EXPECT_EQ(inhalt.rfind("\ra.tsp: Lösung wird berechnet (", at), inhalt.rfind('\r', at)) << zahl;
  }
}

// --- branch and bound's worked page ---

// The tree draws each box as its legend says: on the five cities worked by
// hand nodes 1 to 3 lead to node 4, the new best round trip (blue), and are
// the path to it (green); the three exclude branches are cut (red). The page
// is a handout: the result in words, no line of JSON.
TEST(RechenwegSeite, BoxesAsTheLegendSaysAndNoJsonOnTheHandout) {
  tsp::INSTANZ_SETZEN(tsp_test::Tabelle({{0, 20000, 30000, 10000, 11000},
                                         {15000, 0, 16000, 4000, 2000},
                                         {3000, 5000, 0, 2000, 4000},
                                         {19000, 6000, 18000, 0, 3000},
                                         {16000, 4000, 7000, 16000, 0}}));
  tsp::NRWEG(tsp::AKTUELL);
  lauf::RECHENWEG r;
  {
    lauf::RECHENWEG_SAMMLER sammler(r);
    sammler.staedte = tsp::STADTANZAHL;
    tsp_alg::FORTSCHRITT f;
    f.beobachter = &sammler;
    tsp_alg::FORTSCHRITT_BINDUNG bindung(f);
    ASSERT_EQ(tsp_alg::BERECHNE(30, {0, 0, ""}).status, tsp_alg::LAUF::OK);
  }
  lauf::RECHENWEG_ABSCHLIESSEN(r, tsp::INSTANZ_HOLEN(), "fuenf.tsp", tsp::AKTUELL, tsp::WEGLAENGE(tsp::AKTUELL));
  r.loesung = "{\"method\":30,\"title\":\"TSP: Branch and Bound\",\"tour\":[1,4,2,5,3,1],\"length\":28000}\n";
  const std::string h = lauf::RECHENWEG_HTML(r);
  const std::map<std::string, std::string> legende = {
      {"Rot: abgeschnitten", "#c62828"}, {"blau: eine neue beste Rundreise", "#1565c0"},
      {"gr&uuml;n: der Weg zur besten", "#1a7f37"}};
  for (const auto& [satz, farbe] : legende) EXPECT_NE(h.find(satz), std::string::npos) << satz;
  std::vector<std::string> rahmen;
  for (std::size_t p = h.find("<rect "); p != std::string::npos; p = h.find("<rect ", p + 1)) {
    const std::size_t s = h.find("stroke=\"", p) + 8;
    rahmen.push_back(h.substr(s, h.find('"', s) - s));
  }
  const std::string& gruen = legende.at("gr&uuml;n: der Weg zur besten");
  const std::string& blau = legende.at("blau: eine neue beste Rundreise");
  const std::string& rot = legende.at("Rot: abgeschnitten");
  EXPECT_EQ(rahmen, (std::vector<std::string>{gruen, gruen, gruen, blau, rot, rot, rot}));
  ASSERT_EQ(r.knoten.size(), 7u);
  EXPECT_EQ(r.knoten[3].ausgang, tsp::BAB_AUSGANG::RUNDREISE);
  EXPECT_NE(h.find("Rundreise 1&ndash;4&ndash;2&ndash;5&ndash;3&ndash;1, L&auml;nge <b>28</b>, nach 4 Knoten."),
            std::string::npos);
  for (const char* json : {"{\"", "\"method\"", "<pre>", "tsp-batch solve"}) EXPECT_EQ(h.find(json), std::string::npos) << json;
}

// --- whole runs in the window ---

// A snapshot put back onto the canvas (as palette colours) from row y1 on,
// to be read there.
void AufLeinwand(const std::string& png, int y1 = 0) {
  platform::RgbImage b;
  ASSERT_TRUE(platform::ReadPngRgb(png, b)) << png;
  for (int y = y1; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      for (int f = 0; f < 16; ++f) {
        const platform::Rgb p = b.At(x, y);
        const platform::Rgb q = platform::kPalette[f];
        if (p.r == q.r && p.g == q.g && p.b == q.b) {
          platform::PutPixel(x, y, f);
          break;
        }
      }
}

// Two snapshots' rows y1..y2 alike, pixel for pixel.
bool GleicheZeilen(const std::string& a, const std::string& b, int y1, int y2) {
  platform::RgbImage p, q;
  if (!platform::ReadPngRgb(a, p) || !platform::ReadPngRgb(b, q)) return false;
  for (int y = y1; y <= y2; ++y)
    for (int x = 0; x < p.width; ++x) {
      const platform::Rgb u = p.At(x, y);
      const platform::Rgb v = q.At(x, y);
      if (u.r != v.r || u.g != v.g || u.b != v.b) return false;
    }
  return true;
}

class FensterLauf : public Werkbank {
 protected:
  void SetUp() override {
    Werkbank::SetUp();
    dir_ = fs::path(testing::TempDir()) / ("fenster_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    alt_ = fs::current_path();
    fs::current_path(dir_);
    fs::create_symlink(TSP_HELPER_SCHLAF, dir_ / "schlaf");
  }
  void TearDown() override {
    fs::current_path(alt_);
    fs::remove_all(dir_);
    platform::TakeQuitRequest();
    Werkbank::TearDown();
  }

  static void Viereck() {
    Staedte({{100, 100}, {600, 100}, {600, 700}, {100, 700}});
    KartenTabelle();
    tsp::NRWEG(tsp::AKTUELL);
  }

  // One computation of method k on the script; false when the script ran out.
  static bool Rechne(int k, const std::string& text) {
    tsp::VERFAHREN = static_cast<std::uint8_t>(k);
    tsp::STARTPUNKTWAHL = true;
    fenster::KOMMANDO.clear();
    Skript(text);
    try {
      fenster::EINE_BERECHNUNG();
      return true;
    } catch (const platform::ScriptEnded&) {
      return false;
    }
  }

  // The script lines of method 40's prompt with the sleeping program.
  static std::string Schlafen() { return "type ./schlaf pid\nkey enter\n"; }
  // Waits until the message bar's text changes.
  static std::string LeisteAendert() { return "waitchange 1 586 798 598\n"; }

  // The message bar in a saved snapshot: its pixels are put back onto the
  // canvas (as palette colours) and read there.
  static std::string LeisteIn(const std::string& png) {
    AufLeinwand(png, 586);
    return Leiste();
  }

  // The title bar in a saved snapshot, read as LeisteIn reads the bar.
  static std::string TitelIn(const std::string& png) {
    platform::RgbImage bild;
    EXPECT_TRUE(platform::ReadPngRgb(png, bild)) << png;
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < bild.width; ++x)
        for (int c = 0; c < 16; ++c) {
          const platform::Rgb p = bild.At(x, y);
          const platform::Rgb q = platform::kPalette[c];
          if (p.r == q.r && p.g == q.g && p.b == q.b) {
            platform::PutPixel(x, y, c);
            break;
          }
        }
    return Lies(2, 4, 15, 97);  // cells as the marker left of the close box has them
  }

  fs::path dir_, alt_;
};

TEST_F(FensterLauf, EscapeEndsTheExternalProgramAndKeepsTheTour) {
  Viereck();
  tsp::VORHER = {2, 1, 3, 4, 2};
  const tsp::WEG aktuell = tsp::AKTUELL;
  const tsp::WEG vorher = tsp::VORHER;
  const double zeit1 = tsp::ZEIT1;
  ASSERT_TRUE(Rechne(40, Schlafen() + "snapshot l0.png\n" + LeisteAendert() + "snapshot l1.png\nkey esc\n"));
  EXPECT_EQ(Leiste(), "Berechnung abgebrochen");
  EXPECT_EQ(LeistenFarbe(), 4);
  EXPECT_EQ(tsp::AKTUELL, aktuell);
  EXPECT_EQ(tsp::VORHER, vorher);
  EXPECT_EQ(tsp::ZEIT1, zeit1);
  const pid_t pid = LiesPid("pid");
  ASSERT_GT(pid, 0);
  EXPECT_FALSE(Laeuft(pid));
  EXPECT_EQ(Kinder(), 0);
  EXPECT_EQ(platform::PendingKeys(), 0);  // the Escape was taken by the run
  // "Lösung wird berechnet" at once, the progress after it.
  EXPECT_EQ(LeisteIn("l0.png"), "L\x94sung wird berechnet");
  // Automatic start: the program runs once per start city.
  EXPECT_EQ(LeisteIn("l1.png"), "L\x94sung wird berechnet (0 s): externes Programm l\x84uft, Startpunkt 1 von 4");
  EXPECT_EQ(LeistenFarbe(), 1);
}

// Both close controls ask while the run goes on: "Nein" lets it go on
// (here until Escape), "Ja" cancels it and ends the program.
// The picture key during a run saves at once and says so after the run; a
// cancel is still what the bar keeps at the end.
TEST_F(FensterLauf, CancelAfterThePictureKeyStillSaysCancelled) {
  Viereck();
  ASSERT_TRUE(Rechne(40, Schlafen() + LeisteAendert() + "key print\nidle 3\nkey esc\n"));
  EXPECT_EQ(Leiste(), "Berechnung abgebrochen");
  EXPECT_EQ(LeistenFarbe(), 4);
  int bilder = 0;
  for (const auto& e : fs::directory_iterator(tsp::BILD_VERZEICHNIS.empty() ? fs::path(".") : fs::path(tsp::BILD_VERZEICHNIS)))
    if (e.path().extension() == ".png" && e.path().filename().string().rfind("tsp-", 0) == 0) ++bilder;
  EXPECT_EQ(bilder, 1);
}

TEST_F(FensterLauf, ClosingDuringARunAsksWhileTheRunGoesOn) {
  Viereck();
  const tsp::WEG aktuell = tsp::AKTUELL;
  // A snapshot waits for the program's next wait: the question, then the run.
  ASSERT_TRUE(Rechne(40, Schlafen() + LeisteAendert() + "close\nsnapshot frage.png\n" + Leistenmenue(3, 3) +
                             "idle 3\nsnapshot weiter.png\nkey esc\n"));
  EXPECT_EQ(Leiste(), "Berechnung abgebrochen");  // Escape, not the question, ended it
  EXPECT_EQ(LeisteIn("frage.png").rfind("Wirklich beenden?", 0), 0u);
  EXPECT_EQ(LeisteIn("weiter.png").rfind("L\x94sung wird berechnet", 0), 0u);
  EXPECT_FALSE(fenster::BEENDEN_GEWAEHLT());
  EXPECT_FALSE(platform::QuitRequested());
  EXPECT_EQ(tsp::AKTUELL, aktuell);

  // The close box drawn in the title bar, then "Ja".
  ASSERT_TRUE(Rechne(40, Schlafen() + LeisteAendert() + Klick(790, 7) + Leistenmenue(3, 2)));
  EXPECT_TRUE(fenster::BEENDEN_GEWAEHLT());
  EXPECT_EQ(tsp::AKTUELL, aktuell);
  EXPECT_FALSE(Laeuft(LiesPid("pid")));
}

// A program that answers after a second (the answer helper behind a sleep).
void Langsam() {
  std::ofstream s("langsam");
  s << "#!/bin/sh\nsleep 1\nexec " << TSP_HELPER_ANTWORT << " \"$@\"\n";
  s.close();
  fs::permissions("langsam", fs::perms::owner_all);
}

TEST_F(FensterLauf, KeysTypedDuringARunDoNotReachTheNextPrompt) {
  Viereck();
  Langsam();
  ASSERT_TRUE(Rechne(40, "type ./langsam\nkey enter\n" + LeisteAendert() + "type xyz\n"));
  EXPECT_EQ(tsp::WEGTYP(tsp::AKTUELL), 113);  // the run ended with its result
  EXPECT_EQ(platform::PendingKeys(), 0);
}

TEST_F(FensterLauf, NeinToTheCloseQuestionLetsASeriesFinish) {
  tsp::NEUSTART();
  Viereck();
  ASSERT_EQ(tsp_test::SPEICHERN("s0.tsp").status, tsp::SPEICHER_STATUS::OK);
  Langsam();
  tsp::VERFAHREN = 40;
  tsp::STARTPUNKTWAHL = true;
  fenster::KOMMANDO.clear();
  tsp::TSP_WEGTYPEN = tsp::VERFWEGTYPEN(40);
  const std::string serie = Eintrag(kSerie) + "key backspace\ntype s*\nkey enter\n" +
                            "key backspace\ntype e*\nkey enter\n";
  Skript(serie + "type ./langsam\nkey enter\n" + LeisteAendert() + "close\n" + Leistenmenue(3, 3));
  try {
    while (tsp::TSPMENUE(tsp::TSP_WEGTYPEN)) fenster::EINE_BERECHNUNG();
    ADD_FAILURE() << "the program ended";
  } catch (const platform::ScriptEnded&) {
  }
  EXPECT_FALSE(fenster::BEENDEN_GEWAEHLT());
  EXPECT_TRUE(fs::exists("e0.tsp"));  // the series wrote its result
}

// Branch and bound finds no round trip below its length limit: said in red,
// both tours as they were.
TEST_F(FensterLauf, BranchAndBoundWithoutAResultSaysSoAndKeepsTheTours) {
  tsp::NEUSTART();
  ASSERT_NE(tsp_test::LADEN(TSP_GROSS20), tsp::LADE_STATUS::FEHLER);
  tsp::NRWEG(tsp::AKTUELL);
  tsp::VORHER = {2, 1, 3, 2};
  const tsp::WEG aktuell = tsp::AKTUELL;
  ASSERT_TRUE(Rechne(30, ""));
  EXPECT_EQ(platform::Cp437ToUtf8(Leiste()), "Branch and Bound fand keine Rundreise unter seiner L\xC3\xA4ngengrenze!");
  EXPECT_EQ(LeistenFarbe(), 4);
  EXPECT_EQ(tsp::AKTUELL, aktuell);
  EXPECT_EQ(tsp::VORHER, (tsp::WEG{2, 1, 3, 2}));
}

TEST_F(FensterLauf, CloseButtonOfTheWindowAsksLikeTheDrawnOne) {
  EXPECT_EQ(Menue("close\n" + Leistenmenue(3, 2)), 0);  // "Ja": the program ends
  EXPECT_EQ(Menue("close\n" + Leistenmenue(3, 3)), -1);  // "Nein": it goes on
  EXPECT_EQ(Leiste(), "Keine Entfernungstabelle vorhanden");  // the bar after "Nein"
}

TEST_F(FensterLauf, CancelEndsASeriesAndWritesNoResult) {
  for (const char* name : {"s0.tsp", "s1.tsp"}) {
    tsp::NEUSTART();
    Viereck();
    ASSERT_EQ(tsp_test::SPEICHERN(name).status, tsp::SPEICHER_STATUS::OK);
  }
  tsp::VERFAHREN = 40;
  tsp::STARTPUNKTWAHL = true;
  fenster::KOMMANDO.clear();
  tsp::TSP_WEGTYPEN = tsp::VERFWEGTYPEN(40);
  const std::string serie = Eintrag(kSerie) + "key backspace\ntype s*\nkey enter\n" +
                            "key backspace\ntype e*\nkey enter\n";
  Skript(serie + Schlafen() + LeisteAendert() + "key esc\n");
  try {
    while (tsp::TSPMENUE(tsp::TSP_WEGTYPEN)) fenster::EINE_BERECHNUNG();
    ADD_FAILURE() << "the program ended";
  } catch (const platform::ScriptEnded&) {
  }
  EXPECT_TRUE(tsp::LNAME.empty());
  EXPECT_EQ(Leiste(), "Berechnung abgebrochen");
  std::vector<std::string> dateien;
  for (const auto& e : fs::directory_iterator(dir_)) dateien.push_back(e.path().filename().string());
  std::sort(dateien.begin(), dateien.end());
  EXPECT_EQ(dateien, (std::vector<std::string>{"pid", "s0.tsp", "s1.tsp", "schlaf"}));
}

// Branch and bound on 75 map cities, on one thread: the progress line
// changes while it runs, Escape stops it, the tour stays. On any number of
// threads a 40-city map may be proved before the first key arrives; this
// search, as large as the workbench takes and without help from other
// threads, is still at its first levels when the script has ended.
TEST_F(FensterLauf, BranchAndBoundShowsItsProgressAndStopsOnEscape) {
  tsp::INSTANZ_SETZEN(tsp_test::Instanz(tsp_test::Art::KARTE_LCG, tsp::MAXSTADT, 4711u));
  tsp_alg::RECHENFAEDEN_SETZEN(1);
  struct AlleKerne {
    ~AlleKerne() { tsp_alg::RECHENFAEDEN_SETZEN(0); }
  } zurueck;
  tsp::NRWEG(tsp::AKTUELL);
  const tsp::WEG aktuell = tsp::AKTUELL;
  std::string s = "snapshot b0.png\n";
  for (int k = 1; k <= 3; ++k) s += LeisteAendert() + "snapshot b" + std::to_string(k) + ".png\n";
  s += "key esc\n";
  ASSERT_TRUE(Rechne(30, s));
  EXPECT_EQ(Leiste(), "Berechnung abgebrochen");
  EXPECT_EQ(LeistenFarbe(), 4);
  EXPECT_EQ(tsp::AKTUELL, aktuell);
  std::string vorige = LeisteIn("b0.png");
  EXPECT_EQ(vorige, "L\x94sung wird berechnet");
  for (int k = 1; k <= 3; ++k) {
    const std::string jetzt = LeisteIn("b" + std::to_string(k) + ".png");
    EXPECT_NE(jetzt, vorige);
    EXPECT_EQ(jetzt.rfind("L\x94sung wird berechnet (", 0), 0u) << jetzt;
    EXPECT_NE(jetzt.find(" Knoten, "), std::string::npos) << jetzt;
    vorige = jetzt;
  }
}

// An exchange that finds no shorter trip takes no step and leaves the tour:
// the bar says that no move of its kind shortens it, with the length and the
// time, in the step view as without it and in English. One that improves
// says the length as every run does.
TEST_F(FensterLauf, AnExchangeWithoutAShorterTripSaysSo) {
  Viereck();  // 1-2-3-4-1 around the square: the shortest there is
  const tsp::WEG rund = tsp::AKTUELL;
  const struct {
    int verfahren;
    const char* de;  // UTF-8
    const char* en;
  } faelle[] = {
      {31, "Kein Tausch zweier Städte verkürzt den Weg", "No swap of two cities shortens the tour"},
      {32, "Kein Tausch zweier Städte verkürzt den Weg", "No swap of two cities shortens the tour"},
      {33, "Kein Zweikantentausch verkürzt den Weg: er ist 2-optimal", "No two-edge exchange shortens the tour: it is 2-optimal"},
      {34, "Kein Zweikantentausch verkürzt den Weg: er ist 2-optimal", "No two-edge exchange shortens the tour: it is 2-optimal"},
      {37, "Der Dreikantentausch findet keinen kürzeren Weg", "The three-edge exchange finds no shorter tour"},
      {38, "Kein Zweikantentausch verkürzt den Weg: er ist 2-optimal", "No two-edge exchange shortens the tour: it is 2-optimal"},
      {39, "Kein Zweikantentausch verkürzt den Weg: er ist 2-optimal", "No two-edge exchange shortens the tour: it is 2-optimal"},
  };
  struct Deutsch {
    ~Deutsch() { tsp::SPRACHE_WAEHLEN("de"); }
  } zurueck;
  for (const bool schritte : {false, true}) {
    for (const auto& f : faelle) {
      SCOPED_TRACE(testing::Message() << "method " << f.verfahren << (schritte ? ", step view" : ""));
      tsp::SCHRITTANZEIGE = schritte;
      tsp::SPRACHE_WAEHLEN(f.verfahren % 2 ? "de" : "en");
      tsp::AKTUELL = rund;
      ASSERT_TRUE(Rechne(f.verfahren, ""));
      EXPECT_EQ(tsp::AKTUELL.size(), rund.size());
      EXPECT_EQ(tsp::WEGLAENGE(tsp::AKTUELL), 2200000);
      const std::string laenge = f.verfahren % 2 ? " - Länge 2200.000, Zeit: " : " - length 2200.000, Time: ";
      EXPECT_EQ(platform::Cp437ToUtf8(Leiste()).rfind((f.verfahren % 2 ? f.de : f.en) + laenge, 0), 0u)
          << platform::Cp437ToUtf8(Leiste());
      EXPECT_EQ(LeistenFarbe(), 1);
    }
  }
  tsp::SCHRITTANZEIGE = false;
  tsp::SPRACHE_WAEHLEN("de");
  // Crossed, the two-edge exchange shortens it.
  tsp::AKTUELL = {1, 3, 2, 4, 1};
  ASSERT_TRUE(Rechne(33, ""));
  EXPECT_EQ(tsp::WEGLAENGE(tsp::AKTUELL), 2200000);
  EXPECT_EQ(Leiste().rfind("L\x84nge des dargestellten Weges: 2200.000, Zeit: ", 0), 0u) << Leiste();
}

// --- the English screens ---

// A picture of the screen: the palette index of every pixel, 800 x 600.
using Bild = std::vector<std::uint8_t>;

Bild Leinwand() {
  Bild b(800 * 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) b[static_cast<std::size_t>(y) * 800 + x] = static_cast<std::uint8_t>(platform::CanvasAt(x, y) & 15);
  return b;
}

Bild BildAus(const std::string& png) {
  platform::RgbImage rgb;
  EXPECT_TRUE(platform::ReadPngRgb(png, rgb)) << png;
  Bild b(800 * 600, 0);
  for (int y = 0; y < 600 && y < rgb.height; ++y)
    for (int x = 0; x < 800 && x < rgb.width; ++x)
      for (std::uint8_t c = 0; c < 16; ++c) {
        const platform::Rgb p = rgb.At(x, y);
        const platform::Rgb q = platform::kPalette[c];
        if (p.r == q.r && p.g == q.g && p.b == q.b) {
          b[static_cast<std::size_t>(y) * 800 + x] = c;
          break;
        }
      }
  return b;
}

bool Buchstabe(unsigned char c) { return std::isalpha(c) || (c >= 0x80 && c <= 0xA5) || c == 0xE1; }

// Every text on the picture, in whatever colour and wherever it stands: each
// run of the font's 8 x 8 cells in one colour along a row (a blank cell a
// space), kept when it holds two letters. Code page 437.
std::vector<std::string> Texte(const Bild& b) {
  static const std::map<std::uint64_t, char> zeichen = [] {
    std::map<std::uint64_t, char> z;
    for (int ch = 33; ch < 256; ++ch) {
      std::uint64_t m = 0;
      for (int r = 0; r < 8; ++r) m = m << 8 | platform::Glyph(static_cast<std::uint8_t>(ch))[r];
      if (m != 0) z.emplace(m, static_cast<char>(ch));
    }
    return z;
  }();
  std::vector<std::string> texte;
  for (std::uint8_t farbe = 0; farbe < 16; ++farbe) {
    // Rows without the colour hold none of its text.
    std::vector<bool> zeile(600, false);
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800 && !zeile[y]; ++x) zeile[y] = b[static_cast<std::size_t>(y) * 800 + x] == farbe;
    for (int y = 0; y + 8 <= 600; ++y) {
      if (!zeile[y] && !zeile[y + 1] && !zeile[y + 2] && !zeile[y + 3] && !zeile[y + 4] && !zeile[y + 5]) continue;
      for (int phase = 0; phase < 8; ++phase) {
        std::string lauf;
        const auto Ende = [&] {
          int buchstaben = 0;
          for (const char c : lauf) buchstaben += Buchstabe(static_cast<unsigned char>(c));
          while (!lauf.empty() && lauf.back() == ' ') lauf.pop_back();
          if (buchstaben >= 2) texte.push_back(lauf);
          lauf.clear();
        };
        for (int x = phase; x + 8 <= 800; x += 8) {
          std::uint64_t m = 0;
          for (int r = 0; r < 8; ++r) {
            std::uint8_t bits = 0;
            for (int c = 0; c < 8; ++c)
              if (b[static_cast<std::size_t>(y + r) * 800 + x + c] == farbe) bits |= static_cast<std::uint8_t>(0x80 >> c);
            m = m << 8 | bits;
          }
          if (m == 0) {
            if (!lauf.empty()) lauf += ' ';
            if (lauf.size() >= 2 && lauf.ends_with("  ")) Ende();
            continue;
          }
          const auto z = zeichen.find(m);
          if (z == zeichen.end()) {
            Ende();
            continue;
          }
          lauf += z->second;
        }
        Ende();
      }
    }
  }
  return texte;
}

// `teil` in `text` with no letter right before or after it.
bool AlsWort(std::string_view text, std::string_view teil) {
  for (std::size_t p = text.find(teil); p != std::string_view::npos; p = text.find(teil, p + 1)) {
    const bool vorn = p == 0 || !Buchstabe(static_cast<unsigned char>(text[p - 1])) || !Buchstabe(static_cast<unsigned char>(teil.front()));
    const std::size_t e = p + teil.size();
    const bool hinten = e == text.size() || !Buchstabe(static_cast<unsigned char>(text[e])) ||
                        !Buchstabe(static_cast<unsigned char>(teil.back()));
    if (vorn && hinten) return true;
  }
  return false;
}

// The German of the catalogue that English has not: each line ("~") and
// answer ("|") of a text English words otherwise, with three letters at
// least, and found in no English text (so "Insertion" or "Roulette", which
// English keeps, is none). The worked page's HTML never reaches the screen.
std::vector<std::string> NurDeutsch() {
  std::size_t en = 0;
  while (en < tsp::SPRACHEN().size() && tsp::SPRACHEN()[en] != "en") ++en;
  std::vector<std::string> englisch;
  for (std::size_t i = 0; i < tsp::KATALOGGROESSE(); ++i) englisch.emplace_back(tsp::KATALOG_TEXT(i, en));
  std::vector<std::string> teile;
  for (std::size_t i = 0; i < tsp::KATALOGGROESSE(); ++i) {
    const std::string_view de = tsp::KATALOG_DEUTSCH(i);
    if (de == englisch[i] || (de.find('&') != std::string_view::npos && de.find(';') != std::string_view::npos)) continue;
    std::size_t p = 0;
    while (p <= de.size()) {
      std::size_t q = de.find_first_of("~|", p);
      if (q == std::string_view::npos) q = de.size();
      std::string teil(de.substr(p, q - p));
      p = q + 1;
      while (!teil.empty() && teil.front() == ' ') teil.erase(0, 1);
      while (!teil.empty() && teil.back() == ' ') teil.pop_back();
      int buchstaben = 0;
      for (const char c : teil) buchstaben += Buchstabe(static_cast<unsigned char>(c));
      if (buchstaben < 3) continue;
      if (std::any_of(englisch.begin(), englisch.end(), [&](const std::string& e) { return AlsWort(e, teil); })) continue;
      teile.push_back(teil);
    }
  }
  return teile;
}

// The screen's main ways in English: the menu, the grid and a method's
// question, the file prompt and its listing, the picks and menus of the
// commands, a run's progress and result, the step view on the map (the
// pace and the pause in the title bar) and branch and bound's matrix, and an
// exchange without a shorter trip: no text on them is German.
TEST_F(FensterLauf, TheEnglishScreensShowNoGermanText) {
  const std::vector<std::string> deutsch = NurDeutsch();
  // The check knows the German it looks for.
  for (const char* wort : {"Dateiname($=dir)?", "Zeit:", "Tempo voll", "neuer Weg", "Unterbrechung", "Berechnen"})
    EXPECT_NE(std::find(deutsch.begin(), deutsch.end(), std::string(platform::Utf8ToCp437(wort))), deutsch.end()) << wort;
  // And it finds it where the screen shows it: the German main screen.
  std::vector<std::string> gesehen;
  for (const std::string& text : Texte(Leinwand()))
    for (const std::string& teil : deutsch)
      if (AlsWort(text, teil)) gesehen.push_back(teil);
  EXPECT_NE(std::find(gesehen.begin(), gesehen.end(), "Berechnen"), gesehen.end());

  ASSERT_TRUE(tsp::SPRACHE_WAEHLEN("en"));
  struct Deutsch {
    ~Deutsch() {
      tsp::SPRACHE_WAEHLEN("de");
      tsp::SCHRITTANZEIGE = false;
    }
  } zurueck;
  Starte(true);
  std::vector<std::pair<std::string, Bild>> bilder;
  bilder.push_back({"main screen", Leinwand()});
  Skript(Eintrag(kVerfahren) + "snapshot e_gitter.png\n" + Klick(10 + 140 + 70, 24 + 69 + 34) +
         "snapshot e_frage.png\n" + Leistenmenue(3, 3));
  try {
    tsp::TSPMENUE({});
  } catch (const platform::ScriptEnded&) {
  }
  bilder.push_back({"grid", BildAus("e_gitter.png")});
  bilder.push_back({"start question", BildAus("e_frage.png")});
  Viereck();
  ASSERT_EQ(tsp_test::SPEICHERN("viereck.tsp").status, tsp::SPEICHER_STATUS::OK);  // for the listing
  tsp::VORHER = tsp::AKTUELL;
  tsp::WEGKARTE(tsp::AKTUELL, true, 6, 14);
  // One command a script: a click right after the command's end would fall
  // into its last wait for the button's release.
  const std::pair<const char*, std::string> befehle[] = {
      {"laden", Eintrag(kLaden) + "snapshot e_laden.png\nkey enter\nsnapshot e_liste.png\nkey space\nkey esc\n"},
      {"speichern", Eintrag(kSpeichern) + "snapshot e_speichern.png\nkey esc\n"},
      {"serie", Eintrag(kSerie) + "snapshot e_serie.png\nkey esc\n"},
      {"loeschen", Eintrag(kLoeschen) + "snapshot e_loeschen.png\nkey esc\n"},
      {"weg", Eintrag(kWeg) + "snapshot e_weg.png\n" + Leistenmenue(5, 3) + "snapshot e_manuell.png\n" +
                  Leistenmenue(3, 3)},
      {"neu", Eintrag(kNeu) + "snapshot e_neu.png\n" + Leistenmenue(3, 3)},
      {"entf", Eintrag(kEntfernungen) + "snapshot e_entf.png\n" + Leistenmenue(4, 1)},
      {"f5", "key f5\nsnapshot e_f5.png\nkey f5\nsnapshot e_f5aus.png\n"},
      {"ende", Eintrag(kEnde) + "snapshot e_ende.png\n" + Leistenmenue(3, 3)},
  };
  for (const auto& [name, skript] : befehle) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Menue(skript), -1);
  }
  for (const char* b : {"laden", "liste", "speichern", "serie", "loeschen", "weg", "manuell", "neu", "entf", "f5",
                        "f5aus", "ende"})
    bilder.push_back({b, BildAus(std::string("e_") + b + ".png")});
  EXPECT_EQ(tsp::STADTANZAHL, 4);
  EXPECT_FALSE(tsp::SCHRITTANZEIGE);

  // A run's result, and an exchange that finds no shorter trip.
  tsp::VORHER = tsp::AKTUELL;
  ASSERT_TRUE(Rechne(6, ""));
  bilder.push_back({"result", Leinwand()});
  ASSERT_TRUE(Rechne(33, ""));
  bilder.push_back({"no shorter trip", Leinwand()});
  // The step view: the pace, then the pause, in the title bar; a step.
  tsp::SCHRITTANZEIGE = true;
  tsp::NRWEG(tsp::AKTUELL);
  ASSERT_TRUE(Rechne(10, LeisteAendert() + "key -\nidle 3\nsnapshot e_tempo.png\nkey space\nidle 10\n"
                                           "snapshot e_pause.png\nkey end\n"));
  bilder.push_back({"pace", BildAus("e_tempo.png")});
  bilder.push_back({"paused step", BildAus("e_pause.png")});
  // Branch and bound's matrix of a step, and its cut on the map.
  tsp::INSTANZ_SETZEN(tsp_test::Tabelle({{0, 20000, 30000, 10000, 11000},
                                         {15000, 0, 16000, 4000, 2000},
                                         {3000, 5000, 0, 2000, 4000},
                                         {19000, 6000, 18000, 0, 3000},
                                         {16000, 4000, 7000, 16000, 0}}));
  tsp::NRWEG(tsp::AKTUELL);
  ASSERT_TRUE(Rechne(30, LeisteAendert() + "key space\nidle 10\nkey tab\nidle 5\nsnapshot e_matrix.png\nkey tab\n"
                                           "key pgdn\nidle 30\nkey right\nidle 5\nsnapshot e_schnitt.png\nkey end\n"));
  bilder.push_back({"matrix", BildAus("e_matrix.png")});
  bilder.push_back({"cut", BildAus("e_schnitt.png")});
  tsp::SCHRITTANZEIGE = false;
  // A run's progress: branch and bound on 75 cities and one thread.
  tsp::INSTANZ_SETZEN(tsp_test::Instanz(tsp_test::Art::KARTE_LCG, tsp::MAXSTADT, 4711u));
  tsp_alg::RECHENFAEDEN_SETZEN(1);
  struct AlleKerne {
    ~AlleKerne() { tsp_alg::RECHENFAEDEN_SETZEN(0); }
  } kerne;
  tsp::NRWEG(tsp::AKTUELL);
  ASSERT_TRUE(Rechne(30, LeisteAendert() + LeisteAendert() + "snapshot e_lauf.png\nkey esc\n"));
  bilder.push_back({"progress", BildAus("e_lauf.png")});
  bilder.push_back({"cancelled", Leinwand()});

  int texte = 0;
  for (const auto& [name, bild] : bilder) {
    SCOPED_TRACE(name);
    const std::vector<std::string> t = Texte(bild);
    texte += static_cast<int>(t.size());
    EXPECT_FALSE(t.empty());
    for (const std::string& text : t)
      for (const std::string& teil : deutsch)
        EXPECT_FALSE(AlsWort(text, teil)) << platform::Cp437ToUtf8(teil) << " in: " << platform::Cp437ToUtf8(text);
  }
  EXPECT_GT(texte, 100);
}

// --- the step view ---

struct Mitschrift final : tsp_alg::BEOBACHTER {
  std::vector<tsp::SCHRITT> schritte;
  void Schritt(const tsp::SCHRITT& s) override { schritte.push_back(s); }
};

class Schrittansicht : public FensterLauf {
 protected:
  void SetUp() override {
    FensterLauf::SetUp();
    Staedte({{100, 100}, {900, 150}, {500, 500}, {200, 800}, {800, 850}, {450, 120}, {120, 450}, {950, 600}});
    KartenTabelle();
    tsp::NRWEG(tsp::AKTUELL);
    tsp::VORHER = {2, 1, 3, 2};
    // Nearest insertion from a city picked on the map: a partial tour per step.
    tsp::VERFAHREN = 12;
    tsp::STARTPUNKTWAHL = false;
    tsp::TSP_WEGTYPEN = tsp::VERFWEGTYPEN(12);
  }
  void TearDown() override {
    tsp::SCHRITTANZEIGE = false;
    tsp::UEBUNGSMODUS = false;
    FensterLauf::TearDown();
  }

  // The steps of the run from city 1, recorded on this thread.
  static std::vector<tsp::SCHRITT> Mitschreiben() {
    const tsp::WEG aktuell = tsp::AKTUELL;
    const tsp::WEG vorher = tsp::VORHER;
    Mitschrift m;
    tsp_alg::FORTSCHRITT f;
    f.beobachter = &m;
    {
      tsp_alg::FORTSCHRITT_BINDUNG bindung(f);
      tsp_alg::BERECHNE(12, {1, 0, ""});
    }
    tsp::AKTUELL = aktuell;
    tsp::VORHER = vorher;
    return m.schritte;
  }
  static std::string StadtEins() { return Klick(PixelX(100), PixelY(100)); }

  // Main menu until "Berechnen", then the computation, on one script.
  static void Berechnen(const std::string& text) {
    Skript(text);
    ASSERT_TRUE(tsp::TSPMENUE(tsp::TSP_WEGTYPEN));
    fenster::EINE_BERECHNUNG();
  }

  // Rows y1..y2 of a snapshot against the canvas.
  static bool WieLeinwand(const std::string& png, int y1, int y2) {
    platform::RgbImage bild;
    if (!platform::ReadPngRgb(png, bild)) return false;
    for (int y = y1; y <= y2; ++y)
      for (int x = 0; x < bild.width; ++x) {
        const platform::Rgb p = bild.At(x, y);
        const platform::Rgb q = platform::kPalette[platform::CanvasAt(x, y) & 15];
        if (p.r != q.r || p.g != q.g || p.b != q.b) return false;
      }
    return true;
  }
  static std::vector<int> Oberhalb() {
    std::vector<int> v;
    for (int y = 0; y < 586; ++y)
      for (int x = 0; x < 800; ++x) v.push_back(platform::CanvasAt(x, y));
    return v;
  }
  // The bar after a result without the time, which is the machine's.
  static std::string OhneZeit(const std::string& leiste) { return leiste.substr(0, leiste.find(", Zeit")); }
};

// F5 switches the view and says so. With it on, the run stops on a step
// after Space and stays there; the right arrow shows exactly the next step
// of the method (the same partial tour a recorded run gives); End lets the
// run finish: the screen, the tour and the time are those of a normal run.
TEST_F(Schrittansicht, PlaysTheStepsAndEndsAsANormalRun) {
  const std::vector<tsp::SCHRITT> schritte = Mitschreiben();
  ASSERT_EQ(schritte.size(), 7u);  // one insertion per city after the first
  const tsp::WEG aktuell = tsp::AKTUELL;
  const tsp::WEG vorher = tsp::VORHER;

  Berechnen(Eintrag(kBerechnen) + StadtEins());
  const std::vector<int> normal = Oberhalb();
  const std::string normale_leiste = OhneZeit(Leiste());
  const tsp::WEG ergebnis = tsp::AKTUELL;
  ASSERT_EQ(tsp::WEGTYP(ergebnis), 113);

  tsp::AKTUELL = aktuell;
  tsp::VORHER = vorher;
  std::string s = "key f5\nsnapshot an.png\nkey f5\nsnapshot aus.png\nkey f5\n";
  s += Eintrag(kBerechnen) + StadtEins();
  s += "key space\nidle 10\nsnapshot p1.png\nidle 60\nsnapshot p2.png\n";
  s += "key right\nidle 10\nsnapshot p3.png\nkey end\n";
  const auto beginn = std::chrono::steady_clock::now();
  Berechnen(s);
  const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
  // The end: as the normal run, the steps' time not counted.
  EXPECT_EQ(tsp::AKTUELL, ergebnis);
  EXPECT_TRUE(Oberhalb() == normal);
  EXPECT_EQ(OhneZeit(Leiste()), normale_leiste);
  EXPECT_GT(sekunden, 0.8);
  EXPECT_LT(tsp::ZEIT(), 0.3);

  // The snapshots' bars are read on the canvas from here on.
  EXPECT_TRUE(tsp::SCHRITTANZEIGE);
  EXPECT_EQ(LeisteIn("an.png").rfind("Schrittanzeige an: Leertaste Pause, Pfeil rechts Schritt", 0), 0u);
  EXPECT_EQ(LeisteIn("aus.png"), "Schrittanzeige aus");

  // Paused on step k: the pace does not move it on.
  const std::string p1 = LeisteIn("p1.png");
  std::size_t k = 0;
  while (k < schritte.size() && tsp::SCHRITT_TEXT(schritte[k]) != p1) ++k;
  ASSERT_LT(k + 1, schritte.size() - 1) << p1;
  EXPECT_EQ(LeisteIn("p2.png"), p1);
  // The right arrow: step k + 1, a partial tour, drawn as the step view draws it.
  const tsp::SCHRITT& naechster = schritte[k + 1];
  EXPECT_EQ(LeisteIn("p3.png"), tsp::SCHRITT_TEXT(naechster));
  EXPECT_LE(naechster.weg.size(), tsp::STADTANZAHL);
  tsp::SCHRITTVERLAUF verlauf;
  tsp::ZEICHNE_SCHRITT(schritte[k], verlauf);
  EXPECT_TRUE(WieLeinwand("p1.png", 15, 584));
  EXPECT_TRUE(WieLeinwand("p2.png", 15, 584));
  EXPECT_FALSE(WieLeinwand("p3.png", 15, 584));
  tsp::ZEICHNE_SCHRITT(naechster, verlauf);
  EXPECT_TRUE(WieLeinwand("p3.png", 15, 584));
}

// Escape while the run stands on a step cancels it as in a normal run.
TEST_F(Schrittansicht, EscapeOnAPausedStepKeepsTheTours) {
  const std::vector<tsp::SCHRITT> schritte = Mitschreiben();
  tsp::SCHRITTANZEIGE = true;
  const tsp::WEG aktuell = tsp::AKTUELL;
  const tsp::WEG vorher = tsp::VORHER;
  Berechnen(Eintrag(kBerechnen) + StadtEins() + "key space\nidle 10\nsnapshot e1.png\nkey esc\n");
  EXPECT_EQ(Leiste(), "Berechnung abgebrochen");
  EXPECT_EQ(LeistenFarbe(), 4);
  EXPECT_EQ(tsp::AKTUELL, aktuell);
  EXPECT_EQ(tsp::VORHER, vorher);
  EXPECT_EQ(platform::PendingKeys(), 0);
  const std::string e1 = LeisteIn("e1.png");
  EXPECT_TRUE(std::any_of(schritte.begin(), schritte.end(),
                          [&](const tsp::SCHRITT& s) { return tsp::SCHRITT_TEXT(s) == e1; }))
      << e1;
  // While paused the title bar said so, left of the close box; afterwards
  // the title is whole again.
  EXPECT_EQ(Lies(2, 4, 15, 97).find("Pause"), std::string::npos);
  EXPECT_EQ(TitelIn("e1.png").substr(92, 5), "Pause");
}

// Back through the steps: Left after Right shows the step first shown as it
// was, map and bar pixel for pixel (the chart of annealing ends at its
// level again), for one method of each family; the title bar says where.
TEST_F(Schrittansicht, LeftAfterRightShowsTheStepAsItWasFirstShown) {
  tsp::SCHRITTANZEIGE = true;
  const tsp::WEG aktuell = tsp::AKTUELL;
  for (const int k : {4, 6, 12, 22, 23, 29, 30, 33, 35, 38}) {
    SCOPED_TRACE(k);
    tsp::AKTUELL = aktuell;
    tsp::VERFAHREN = static_cast<std::uint8_t>(k);
    tsp::TSP_WEGTYPEN = tsp::VERFWEGTYPEN(k);
    fenster::KOMMANDO.clear();
    // Space before the first step (a key of the run: after its first poll):
    // the step stays on the screen.
    const std::string gang = "key space\nidle 10\nsnapshot z1.png\nkey right\nidle 10\nsnapshot z2.png\n"
                             "key left\nidle 5\nsnapshot z3.png\nkey end\n";
    try {
      Berechnen(Eintrag(kBerechnen) + StadtEins() + gang);
    } catch (const platform::ScriptEnded&) {
      // The tree methods offer their views after the run: the steps are done.
    }
    platform::RgbImage a, b, c;
    ASSERT_TRUE(platform::ReadPngRgb("z1.png", a) && platform::ReadPngRgb("z2.png", b) &&
                platform::ReadPngRgb("z3.png", c));
    bool gleich = true;
    bool anders = false;
    for (int y = 15; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) {
        const platform::Rgb p = a.At(x, y);
        const platform::Rgb q = c.At(x, y);
        const platform::Rgb r = b.At(x, y);
        gleich = gleich && p.r == q.r && p.g == q.g && p.b == q.b;
        anders = anders || p.r != r.r || p.g != r.g || p.b != r.b;
      }
    EXPECT_TRUE(gleich) << LeisteIn("z1.png");
    EXPECT_TRUE(anders) << LeisteIn("z1.png") << " / " << LeisteIn("z2.png");  // Right showed another step in between
    const std::string titel = TitelIn("z3.png");
    EXPECT_NE(titel.find(" von "), std::string::npos) << titel;
    EXPECT_EQ(titel.substr(92, 5), "Pause");
  }
}


// C in the step view: the family's code in a box that hides no city of a
// map whose cities sit in one corner, the step's line lit (blue on white),
// the others white; the box follows the next step's line, and C again
// shows the step without it. L: the legend of the step's picture in its
// place, each colour as the map draws it beside its meaning.
TEST_F(Schrittansicht, CShowsTheCodeWithTheStepsLineLitAndLTheLegendHidingNoCity) {
  tsp::NEUSTART();
  Staedte({{100, 100}, {150, 60}, {60, 150}, {200, 200}, {120, 230}, {240, 90}});
  KartenTabelle();
  tsp::NRWEG(tsp::AKTUELL);
  tsp::VORHER.clear();
  tsp::VERFAHREN = 12;
  tsp::STARTPUNKTWAHL = false;
  tsp::TSP_WEGTYPEN = tsp::VERFWEGTYPEN(12);
  tsp::SCHRITTANZEIGE = true;
  const std::vector<tsp::SCHRITT> schritte = Mitschreiben();
  Berechnen(Eintrag(kBerechnen) + StadtEins() +
            "key space\nidle 10\nsnapshot c1.png\nkey c\nidle 10\nsnapshot c2.png\nkey right\nidle 10\n"
            "snapshot c3.png\nkey c\nidle 10\nsnapshot c4.png\nkey l\nidle 10\nsnapshot c5.png\nkey c\nidle 10\n"
            "snapshot c6.png\nkey end\n");
  const std::vector<std::string> code = tsp_alg::VERFAHRENSCODE(12);
  ASSERT_FALSE(code.empty());
  const auto Zeile = [&](int i) {
    std::string z = std::to_string(i);
    if (z.size() < 2) z.insert(0, 1, ' ');
    return z + "  " + code[static_cast<std::size_t>(i - 1)];
  };
  AufLeinwand("c1.png");
  std::vector<int> staedte;
  for (int i = 1; i <= tsp::STADTANZAHL; ++i)
    staedte.push_back(platform::CanvasAt(PixelX(tsp::STADTKARTE[i].X), PixelY(tsp::STADTKARTE[i].Y)));
  EXPECT_LT(Hilfskasten(0).x2, 0);  // no box before C
  for (const char* png : {"c2.png", "c3.png"}) {
    SCOPED_TRACE(png);
    AufLeinwand(png);
    const std::string text = Leiste();
    const auto s = std::find_if(schritte.begin(), schritte.end(),
                                [&](const tsp::SCHRITT& x) { return tsp::SCHRITT_TEXT(x) == text; });
    ASSERT_NE(s, schritte.end()) << text;
    ASSERT_GE(s->zeile, 1);
    const HILFSKASTEN k = Hilfskasten(0);
    ASSERT_GE(k.x2, 0);
    EXPECT_EQ(Lies(k.x1 + 6, k.y1 + 6, 14, 90), tsp_alg::CODE_TITEL(12));
    // Blue on white up to the line's end (past the white bar the box is blue).
    const std::string hier = Zeile(s->zeile);
    EXPECT_EQ(Lies(k.x1 + 6, k.y1 + 6 + 10 * s->zeile, 1, static_cast<int>(hier.size())), hier);
    const int andere = s->zeile == 1 ? 2 : 1;
    EXPECT_EQ(Lies(k.x1 + 6, k.y1 + 6 + 10 * andere, 15, 90), Zeile(andere));
    for (int i = 1; i <= tsp::STADTANZAHL; ++i) {
      const int x = PixelX(tsp::STADTKARTE[i].X);
      const int y = PixelY(tsp::STADTKARTE[i].Y);
      EXPECT_FALSE(x >= k.x1 - 8 && x <= k.x2 + 8 && y >= k.y1 - 8 && y <= k.y2 + 8) << i;
    }
  }
  AufLeinwand("c4.png");
  EXPECT_LT(Hilfskasten(0).x2, 0);
  EXPECT_NE(LeisteIn("c4.png"), LeisteIn("c2.png"));

  AufLeinwand("c5.png");
  const std::string text = Leiste();
  const auto s = std::find_if(schritte.begin(), schritte.end(),
                              [&](const tsp::SCHRITT& x) { return tsp::SCHRITT_TEXT(x) == text; });
  ASSERT_NE(s, schritte.end()) << text;
  const std::vector<tsp::LEGENDENZEILE> legende = tsp::LEGENDE(tsp::SCHRITT_ROLLEN(*s));
  ASSERT_GE(legende.size(), 3u);  // the tour, the cities, the step's city at least
  const HILFSKASTEN k = Hilfskasten(0);
  ASSERT_GE(k.x2, 0);
  EXPECT_EQ(Lies(k.x1 + 6, k.y1 + 6, 14, 90), "Legende");
  EXPECT_EQ(k.y2 - k.y1 + 1, static_cast<int>(legende.size() + 1) * 10 + 12);
  for (std::size_t i = 0; i < legende.size(); ++i) {
    SCOPED_TRACE(legende[i].text);
    const int y = k.y1 + 6 + 10 * static_cast<int>(i + 1);
    EXPECT_EQ(Lies(k.x1 + 6 + 28, y, 15, 90), legende[i].text);
    EXPECT_EQ(platform::CanvasAt(k.x1 + 6 + (legende[i].stadt ? 10 : 6), y + 4), legende[i].farbe);
  }
  for (int i = 1; i <= tsp::STADTANZAHL; ++i) {
    const int x = PixelX(tsp::STADTKARTE[i].X);
    const int y = PixelY(tsp::STADTKARTE[i].Y);
    EXPECT_FALSE(x >= k.x1 - 8 && x <= k.x2 + 8 && y >= k.y1 - 8 && y <= k.y2 + 8) << i;
  }
  // C from the legend: the code in its place.
  AufLeinwand("c6.png");
  EXPECT_EQ(Lies(Hilfskasten(0).x1 + 6, Hilfskasten(0).y1 + 6, 14, 90), tsp_alg::CODE_TITEL(12));
}

// F1 on a paused step: the running method's card over the map while the
// step stays; a key closes it and the screen is the step's again, pixel for
// pixel, and the run goes on to its normal end.
TEST_F(Schrittansicht, F1ShowsTheRunningMethodsCardAndPutsTheStepBack) {
  tsp::SCHRITTANZEIGE = true;
  Berechnen(Eintrag(kBerechnen) + StadtEins() +
            "key space\nidle 10\nsnapshot k1.png\nkey f1\nidle 10\nsnapshot k2.png\nkey a\nidle 10\n"
            "snapshot k3.png\nkey end\n");
  EXPECT_EQ(tsp::WEGTYP(tsp::AKTUELL), 113);
  EXPECT_TRUE(GleicheZeilen("k1.png", "k3.png", 0, 599));
  EXPECT_EQ(LeisteIn("k2.png"), LeisteIn("k1.png"));
  // The card: k2 put back onto the canvas and read there.
  AufLeinwand("k2.png");
  const std::vector<std::string> karte = tsp_alg::KARTE(12, tsp::HILFSBREITE());
  const HILFSKASTEN k = Hilfskasten(3);
  ASSERT_EQ(k.zeilen.size(), 3u);
  EXPECT_EQ(k.zeilen[0], karte[0]);
  EXPECT_EQ(k.zeilen[2], karte[2]);
}

// Home goes to the first step, Right walks forward through the steps seen
// (the same texts again) and then on; past the history's bound Home goes
// to the oldest kept step and the title bar says so.
TEST_F(Schrittansicht, HomeGoesToTheOldestKeptStep) {
  const std::vector<tsp::SCHRITT> schritte = Mitschreiben();
  tsp::SCHRITTANZEIGE = true;
  const tsp::WEG aktuell = tsp::AKTUELL;
  const std::string gang = "key space\nidle 10\nkey right\nidle 10\nkey right\nidle 10\nkey right\nidle 10\n"
                           "snapshot h0.png\nkey home\nidle 5\nsnapshot h1.png\nkey right\nidle 5\nsnapshot h2.png\n"
                           "key backspace\nidle 5\nsnapshot h3.png\nkey end\n";
  Berechnen(Eintrag(kBerechnen) + StadtEins() + gang);
  const std::string h0 = LeisteIn("h0.png");
  std::size_t k = 0;
  while (k < schritte.size() && tsp::SCHRITT_TEXT(schritte[k]) != h0) ++k;
  ASSERT_LT(k, schritte.size()) << h0;
  ASSERT_GE(k, 3u);
  EXPECT_EQ(LeisteIn("h1.png"), tsp::SCHRITT_TEXT(schritte[0]));
  EXPECT_EQ(TitelIn("h1.png").find("Schritt 1 von " + std::to_string(k + 1)) != std::string::npos, true)
      << TitelIn("h1.png");
  EXPECT_EQ(LeisteIn("h2.png"), tsp::SCHRITT_TEXT(schritte[1]));
  EXPECT_EQ(LeisteIn("h3.png"), tsp::SCHRITT_TEXT(schritte[0]));
  EXPECT_EQ(TitelIn("h1.png").find("ltester"), std::string::npos);

  // A bound of three steps: Home reaches the third last step shown.
  tsp::AKTUELL = aktuell;
  const std::size_t grenze = fenster::VERLAUF_BYTES;
  fenster::VERLAUF_BYTES = 3 * (sizeof(tsp::SCHRITT) + 64);
  Berechnen(Eintrag(kBerechnen) + StadtEins() + gang);
  fenster::VERLAUF_BYTES = grenze;
  EXPECT_EQ(LeisteIn("h0.png"), h0);
  EXPECT_EQ(LeisteIn("h1.png"), tsp::SCHRITT_TEXT(schritte[k - 2]));
  const std::string titel = TitelIn("h1.png");
  EXPECT_NE(titel.find("Schritt " + std::to_string(k - 1) + " von " + std::to_string(k + 1) + std::string(", ältester behaltener"_cp)),
            std::string::npos)
      << titel;
  EXPECT_EQ(LeisteIn("h2.png"), tsp::SCHRITT_TEXT(schritte[k - 1]));
}

// Method 30: Tab shows the current node's matrix instead of the map and
// back, on the same paused step; Page Down runs on to the next new best
// round trip and stops there; the result is the normal run's.
struct KnotenMitschrift final : tsp_alg::BEOBACHTER {
  std::vector<tsp::SCHRITT> schritte;
  std::vector<tsp::BAB_KNOTEN> knoten;
  // Per step: its node, the latest before it; for an exclude step the node
  // whose edge it excludes, the latest visited one of its depth.
  std::vector<std::size_t> knoten_zu;
  void Schritt(const tsp::SCHRITT& s) override {
    schritte.push_back(s);
    std::size_t i = knoten.size() - 1;
    if (s.art == tsp::SCHRITTTYP::AUSGESCHLOSSEN) {
      while (i > 0 && (knoten[i].nummer == 0 || knoten[i].tiefe != s.tiefe)) --i;
    }
    knoten_zu.push_back(i);
  }
  void Knoten(const tsp::BAB_KNOTEN& k) override { knoten.push_back(k); }
};

TEST_F(Schrittansicht, TabSwitchesToTheMatrixAndBackAndPageDownRunsToTheNextBest) {
  KnotenMitschrift m;
  const tsp::WEG aktuell = tsp::AKTUELL;
  {
    tsp_alg::FORTSCHRITT f;
    f.beobachter = &m;
    tsp_alg::FORTSCHRITT_BINDUNG bindung(f);
    tsp_alg::BERECHNE(30, {0, 0, ""});
  }
  const tsp::WEG ergebnis = tsp::AKTUELL;
  tsp::AKTUELL = aktuell;
  ASSERT_GT(m.schritte.size(), 4u);

  tsp::SCHRITTANZEIGE = true;
  // Space once the first step is on the bar: the keys are the run's own.
  ASSERT_TRUE(Rechne(30, LeisteAendert() + "key space\nidle 10\nsnapshot k1.png\nkey tab\nidle 5\nsnapshot k2.png\n"
                         "key tab\nidle 5\nsnapshot k3.png\nkey pgdn\nidle 30\nsnapshot k4.png\n"
                         "idle 60\nsnapshot k5.png\nkey end\n"));
  EXPECT_EQ(tsp::AKTUELL, ergebnis);

  const std::string k1 = LeisteIn("k1.png");
  std::size_t k = 0;
  while (k < m.schritte.size() && tsp::SCHRITT_TEXT(m.schritte[k]) != k1) ++k;
  ASSERT_LT(k, m.schritte.size()) << k1;
  const tsp::BAB_KNOTEN& knoten = m.knoten[m.knoten_zu[k]];
  // The matrix: its bar and its picture; then the map of the same step.
  EXPECT_EQ(LeisteIn("k2.png"), tsp::KNOTEN_TEXT(knoten));
  tsp::ZEICHNE_KNOTEN(knoten);
  EXPECT_TRUE(WieLeinwand("k2.png", 15, 584));
  EXPECT_FALSE(WieLeinwand("k1.png", 15, 584));
  EXPECT_EQ(LeisteIn("k3.png"), k1);
  tsp::SCHRITTVERLAUF verlauf;
  tsp::ZEICHNE_SCHRITT(m.schritte[k], verlauf);
  EXPECT_TRUE(WieLeinwand("k3.png", 15, 584));

  // The next step after k with a better round trip than any before it.
  std::int64_t beste = -1;
  for (std::size_t i = 0; i <= k; ++i) {
    const std::int64_t l = tsp::SCHRITT_BESTLAENGE(m.schritte[i]);
    if (l >= 0 && (beste < 0 || l < beste)) beste = l;
  }
  std::size_t n = k + 1;
  for (; n < m.schritte.size(); ++n) {
    const std::int64_t l = tsp::SCHRITT_BESTLAENGE(m.schritte[n]);
    if (l >= 0 && (beste < 0 || l < beste)) break;
  }
  ASSERT_LT(n, m.schritte.size());
  EXPECT_GT(n, k + 1);  // steps in between passed unseen
  EXPECT_EQ(LeisteIn("k4.png"), tsp::SCHRITT_TEXT(m.schritte[n]));
  EXPECT_EQ(LeisteIn("k5.png"), tsp::SCHRITT_TEXT(m.schritte[n]));  // and it stays there

  // Page Down from the start stops on the first new best; from there the
  // right arrow walks to the first exclude step, whose matrix is the node
  // that chose the excluded edge.
  std::size_t erste = 0;
  while (erste < m.schritte.size() && tsp::SCHRITT_BESTLAENGE(m.schritte[erste]) < 0) ++erste;
  std::size_t aus = erste + 1;
  while (aus < m.schritte.size() && m.schritte[aus].art != tsp::SCHRITTTYP::AUSGESCHLOSSEN) ++aus;
  ASSERT_LT(aus, m.schritte.size());
  const tsp::BAB_KNOTEN& gewaehlt = m.knoten[m.knoten_zu[aus]];
  ASSERT_EQ(gewaehlt.ausgang, tsp::BAB_AUSGANG::VERZWEIGT);
  EXPECT_EQ(gewaehlt.spalten[gewaehlt.spalte], m.schritte[aus].entfernt[0].nach);
  std::string s = LeisteAendert() + "key pgdn\nidle 30\nsnapshot a1.png\n";
  for (std::size_t i = erste; i < aus; ++i) s += "key right\nidle 4\n";
  s += "key tab\nidle 5\nsnapshot a2.png\nkey end\n";
  tsp::AKTUELL = aktuell;
  ASSERT_TRUE(Rechne(30, s));
  EXPECT_EQ(tsp::AKTUELL, ergebnis);
  EXPECT_EQ(LeisteIn("a1.png"), tsp::SCHRITT_TEXT(m.schritte[erste]));
  EXPECT_EQ(LeisteIn("a2.png"), tsp::KNOTEN_TEXT(gewaehlt));
  tsp::ZEICHNE_KNOTEN(gewaehlt);
  EXPECT_TRUE(WieLeinwand("a2.png", 15, 584));
}

// A cut step names on the map the node whose branch it cuts, as the node's
// matrix names it after Tab: on five cities the first cut after the first
// round trip (node 4) is node 3's exclude branch, never visited.
TEST_F(Schrittansicht, ACutNamesTheNodeWhoseBranchItCutsOnTheMapAsInTheMatrix) {
  tsp::INSTANZ_SETZEN(tsp_test::Tabelle({{0, 20000, 30000, 10000, 11000},
                                         {15000, 0, 16000, 4000, 2000},
                                         {3000, 5000, 0, 2000, 4000},
                                         {19000, 6000, 18000, 0, 3000},
                                         {16000, 4000, 7000, 16000, 0}}));
  tsp::NRWEG(tsp::AKTUELL);
  KnotenMitschrift m;
  const tsp::WEG aktuell = tsp::AKTUELL;
  {
    tsp_alg::FORTSCHRITT f;
    f.beobachter = &m;
    tsp_alg::FORTSCHRITT_BINDUNG bindung(f);
    tsp_alg::BERECHNE(30, {0, 0, ""});
  }
  tsp::AKTUELL = aktuell;
  std::size_t erste = 0;
  while (erste < m.schritte.size() && m.schritte[erste].art != tsp::SCHRITTTYP::RUNDREISE) ++erste;
  ASSERT_LT(erste + 1, m.schritte.size());
  const tsp::SCHRITT& schnitt = m.schritte[erste + 1];
  ASSERT_EQ(schnitt.art, tsp::SCHRITTTYP::ABGESCHNITTEN);
  const tsp::BAB_KNOTEN& zweig = m.knoten[m.knoten_zu[erste + 1]];
  ASSERT_EQ(zweig.ausgang, tsp::BAB_AUSGANG::NICHT_BESUCHT);
  EXPECT_EQ(m.knoten[m.knoten_zu[erste]].nummer, 4u);  // the last node visited
  EXPECT_EQ(zweig.eltern, 3u);

  tsp::SCHRITTANZEIGE = true;
  ASSERT_TRUE(Rechne(30, LeisteAendert() + "key pgdn\nidle 30\nkey right\nidle 5\nsnapshot c1.png\nkey tab\nidle 5\n"
                         "snapshot c2.png\nkey end\n"));
  const std::string karte = LeisteIn("c1.png");
  EXPECT_EQ(karte, tsp::SCHRITT_TEXT(schnitt));
  EXPECT_EQ(platform::Cp437ToUtf8(karte), "Knoten 3: Ausschluss 1-4 - Schranke 37.000 >= beste Länge 28.000: abgeschnitten");
  EXPECT_EQ(LeisteIn("c2.png"), karte);
  EXPECT_EQ(tsp::KNOTEN_TEXT(zweig), karte);
}

// Keys typed in the menu belong to no run: Escape, End and Space pressed
// before "Berechnen" neither cancel the next watched run, nor hide its
// steps, nor pause it; they stay typed ahead for the next prompt.
TEST_F(Schrittansicht, KeysFromTheMenuDoNotActOnTheNextRun) {
  const std::vector<tsp::SCHRITT> schritte = Mitschreiben();
  tsp::SCHRITTANZEIGE = true;
  const auto IstSchritt = [&](const std::string& leiste) {
    return std::any_of(schritte.begin(), schritte.end(),
                       [&](const tsp::SCHRITT& s) { return tsp::SCHRITT_TEXT(s) == leiste; });
  };
  // The pace is half a second a step: s2 comes at least 0.75 s after s1.
  Berechnen("key esc\nkey end\nkey space\n" + Eintrag(kBerechnen) + StadtEins() +
            "idle 20\nsnapshot s1.png\nidle 50\nsnapshot s2.png\n");
  EXPECT_NE(Leiste(), "Berechnung abgebrochen");
  EXPECT_EQ(tsp::WEGTYP(tsp::AKTUELL), 113);
  const std::string s1 = LeisteIn("s1.png");
  const std::string s2 = LeisteIn("s2.png");
  EXPECT_TRUE(IstSchritt(s1)) << s1;
  EXPECT_TRUE(IstSchritt(s2)) << s2;
  EXPECT_NE(s1, s2);
  EXPECT_EQ(platform::PendingKeys(), 4);  // Escape, End (two codes), Space
}

// --- the exercise (F6) ---

// The palette colour of pixel (x, y) in a saved snapshot; -1 for none.
int FarbeIn(const std::string& png, int x, int y) {
  platform::RgbImage bild;
  if (!platform::ReadPngRgb(png, bild)) return -1;
  const platform::Rgb p = bild.At(x, y);
  for (int c = 0; c < 16; ++c) {
    const platform::Rgb q = platform::kPalette[c];
    if (p.r == q.r && p.g == q.g && p.b == q.b) return c;
  }
  return -1;
}

// Where the screen shows a city, and the middle of the line an edge of the
// question's tour `w` is drawn on.
std::pair<int, int> Bei(tsp::STADTNR c) {
  return {PixelX(tsp::STADTKARTE[c].X), PixelY(tsp::STADTKARTE[c].Y)};
}
std::pair<int, int> Mitte(const tsp::WEG& w, tsp::STADTNR a, tsp::STADTNR b) {
  const fenster::PUNKT p = fenster::KANTEN_MITTE(w, {a, b});
  return {p.x + grafik::WINDOWPAR.X1, p.y + grafik::WINDOWPAR.Y1};
}
std::string KlickAuf(std::pair<int, int> p) { return Klick(p.first, p.second); }

// The clicks that give answer `a` to question `f`: the city, the middle of
// each edge, both cities, the key 0 for "none".
std::string Antwortklicks(const tsp_alg::UEBUNGSFRAGE& f, const tsp_alg::ANTWORT& a) {
  if (a.keiner) return "key 0\n";
  const auto Kanten = [&](int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += KlickAuf(Mitte(f.weg, a.stadt[2 * k], a.stadt[2 * k + 1]));
    return s;
  };
  switch (a.art) {
    case tsp_alg::FRAGEART::STADT: return KlickAuf(Bei(a.stadt[0]));
    case tsp_alg::FRAGEART::KANTE: return Kanten(1);
    case tsp_alg::FRAGEART::PAAR: return KlickAuf(Bei(a.stadt[0])) + KlickAuf(Bei(a.stadt[1]));
    case tsp_alg::FRAGEART::ZWEIKANTEN: return Kanten(2);
    case tsp_alg::FRAGEART::DREIKANTEN: return Kanten(3);
    case tsp_alg::FRAGEART::ZAHL:
    case tsp_alg::FRAGEART::ANTEIL: return "type " + platform::Cp437ToUtf8(tsp_alg::ANTWORT_TEXT(a)) + "\nkey enter\n";
    case tsp_alg::FRAGEART::JA_NEIN: return a.ja ? "key j\n" : "key n\n";
    case tsp_alg::FRAGEART::ZELLE: {
      const tsp::ZELLENRAHMEN r = fenster::ZELLE_IN_FRAGE(f, a.stadt[0], a.stadt[1]);
      return Klick((r.x1 + r.x2) / 2 + grafik::WINDOWPAR.X1, (r.y1 + r.y2) / 2 + grafik::WINDOWPAR.Y1);
    }
  }
  return {};
}

// An edge is clicked near its middle. A tour of two cities runs both ways
// on one line; each direction then has a line of its own beside it.
TEST_F(Schrittansicht, EachEdgeOfTheQuestionsTourIsClickedAtItsMiddle) {
  const tsp::WEG zwei = {1, 6, 1};
  const tsp::WEG drei = {1, 6, 7, 1};
  for (const tsp::WEG* w : {&zwei, &drei})
    for (int i = 2; i <= w->size(); ++i) {
      const tsp::KANTE k{(*w)[i - 1], (*w)[i]};
      const fenster::PUNKT p = fenster::KANTEN_MITTE(*w, k);
      const tsp::KANTE bei = fenster::KANTE_BEI(*w, p.x, p.y);
      EXPECT_EQ(bei.von, k.von) << w->size() << " " << i;
      EXPECT_EQ(bei.nach, k.nach) << w->size() << " " << i;
    }
  const fenster::PUNKT hin = fenster::KANTEN_MITTE(zwei, {1, 6});
  const fenster::PUNKT her = fenster::KANTEN_MITTE(zwei, {6, 1});
  EXPECT_GE(std::abs(hin.x - her.x) + std::abs(hin.y - her.y), 6);
}

// Nearest insertion from city 1 as an exercise: each question in the bar in
// the prompts' colours, a right city framed green with "Richtig" white on
// green, a wrong edge red with the method's own edge light cyan beside it
// and "Falsch" white on red, Space between them; at the end the count, the
// record saved with S as the grader writes it, and the screen, the tours and
// the bar of a normal run.
TEST_F(Schrittansicht, ExerciseJudgesClicksOnTheMapAndEndsAsANormalRun) {
  // The instance as a file: the record goes beside it, named after it,
  // and never over a file that is there.
  ASSERT_TRUE(tsp::SPEICHERN_MIT_MELDUNG("acht.tsp"));
  ASSERT_TRUE(tsp::LADEN_MIT_ANZEIGE("acht.tsp"));
  { std::ofstream("acht-uebung.jsonl") << "alt\n"; }
  const tsp::WEG aktuell = tsp::AKTUELL;
  const tsp::WEG vorher = tsp::VORHER;
  tsp_alg::UEBUNG soll = tsp_alg::UEBUNG_ANLEGEN(*tsp::INSTANZ_FUER_LAUF(), 12, aktuell, 1);
  ASSERT_TRUE(soll.moeglich) << soll.ohne_text;
  ASSERT_EQ(soll.fragen.size(), 13u);  // seven cities, six edges (the first city has one place)

  Berechnen(Eintrag(kBerechnen) + StadtEins());
  const std::vector<int> normal = Oberhalb();
  const std::string normale_leiste = OhneZeit(Leiste());
  const tsp::WEG ergebnis = tsp::AKTUELL;
  tsp::AKTUELL = aktuell;
  tsp::VORHER = vorher;

  // The first edge question on a tour of three cities or more, answered
  // with an edge the rule rates worse.
  std::size_t qf = 0;
  tsp_alg::ANTWORT falsch;
  for (std::size_t q = 0; q < soll.fragen.size() && qf == 0; ++q) {
    const tsp_alg::UEBUNGSFRAGE& f = soll.fragen[q];
    if (f.art != tsp_alg::FRAGEART::KANTE || f.weg.size() < 4) continue;
    for (int i = 2; i <= f.weg.size(); ++i) {
      tsp_alg::ANTWORT a = f.loesung;
      a.stadt[0] = f.weg[i - 1];
      a.stadt[1] = f.weg[i];
      if (tsp_alg::UEBUNG_PRUEFEN(soll, static_cast<int>(q), a).art != tsp_alg::URTEILART::FALSCH) continue;
      falsch = a;
      qf = q;
      break;
    }
  }
  ASSERT_GT(qf, 0u);

  std::string s = "key f6\nsnapshot an.png\n" + Eintrag(kBerechnen) + StadtEins() + "snapshot frage.png\n";
  for (std::size_t q = 0; q < soll.fragen.size(); ++q) {
    const tsp_alg::ANTWORT a = q == qf ? falsch : soll.fragen[q].loesung;
    s += Antwortklicks(soll.fragen[q], a);
    if (q == 0) s += "snapshot richtig.png\n";
    if (q == qf) s += "snapshot falsch.png\n";
    s += "key space\n";
    tsp_alg::UEBUNG_ANTWORTEN(soll, a);
  }
  s += "snapshot ende.png\nkey s\nsnapshot gespeichert.png\nkey space\n";
  Berechnen(s);

  // The end: the method's tour, the screen and the bar of a normal run.
  EXPECT_EQ(tsp::AKTUELL, ergebnis);
  EXPECT_EQ(tsp::VORHER, aktuell);
  EXPECT_TRUE(Oberhalb() == normal);
  EXPECT_EQ(OhneZeit(Leiste()), normale_leiste);
  EXPECT_TRUE(tsp::UEBUNGSMODUS);

  EXPECT_EQ(LeisteIn("an.png").rfind("Übung an: "_cp, 0), 0u);
  EXPECT_EQ(LeisteIn("frage.png"), "Welche Stadt wird als nächste eingefügt? Stadt anklicken"_cp);
  EXPECT_EQ(FarbeIn("frage.png", 797, 597), grafik::kGruen);

  const tsp::STADTNR erste = soll.fragen[0].loesung.stadt[0];
  EXPECT_EQ(LeisteIn("richtig.png"), soll.urteile[0].text);
  EXPECT_EQ(LeisteIn("richtig.png").rfind(std::string("Richtig: Stadt "_cp) + std::to_string(erste), 0), 0u);
  EXPECT_EQ(FarbeIn("richtig.png", 797, 597), grafik::kGruen);
  EXPECT_EQ(FarbeIn("richtig.png", Bei(erste).first - 5, Bei(erste).second - 5), grafik::kHellgruen);  // its frame

  EXPECT_EQ(LeisteIn("falsch.png"), soll.urteile[qf].text);
  EXPECT_EQ(LeisteIn("falsch.png").rfind("Falsch: Kante "_cp, 0), 0u);
  EXPECT_EQ(FarbeIn("falsch.png", 797, 597), grafik::kRot);
  const tsp_alg::ANTWORT& methode = soll.fragen[qf].loesung;
  const tsp::WEG& tour = soll.fragen[qf].weg;
  const auto [fx, fy] = Mitte(tour, falsch.stadt[0], falsch.stadt[1]);
  const auto [mx, my] = Mitte(tour, methode.stadt[0], methode.stadt[1]);
  EXPECT_EQ(FarbeIn("falsch.png", fx, fy), grafik::kHellrot);
  EXPECT_EQ(FarbeIn("falsch.png", mx, my), grafik::kHellcyan);

  EXPECT_EQ(soll.richtig, 12);
  EXPECT_EQ(LeisteIn("ende.png"), "Übung beendet: 12 von 13 Schritten richtig - S speichert, Leertaste weiter"_cp);
  EXPECT_EQ(LeisteIn("gespeichert.png"), "Übung gespeichert: acht-uebung-2.jsonl"_cp);
  const auto Inhalt = [](const char* name) {
    std::ifstream in(name);
    std::stringstream t;
    t << in.rdbuf();
    return t.str();
  };
  EXPECT_EQ(Inhalt("acht-uebung-2.jsonl"), tsp_alg::UEBUNG_PROTOKOLL(soll));
  EXPECT_EQ(Inhalt("acht-uebung.jsonl"), "alt\n");
}

// The exchanges: the two-edge exchange (first improvement, 34) improving
// the tour 1-2-...-8, each exchange named by clicking its two edges near
// their middles, the end of each pass by the key 0; all of it right, the
// tour a normal run's.
// The two-edge exchange (34) chosen on the current tour, and its exercise
// as the window will pose it.
tsp_alg::UEBUNG Tausch34() {
  tsp::VERFAHREN = 34;
  tsp::STARTPUNKTWAHL = true;
  tsp::TSP_WEGTYPEN = tsp::VERFWEGTYPEN(34);
  return tsp_alg::UEBUNG_ANLEGEN(*tsp::INSTANZ_FUER_LAUF(), 34, tsp::AKTUELL, 0);
}

TEST_F(Schrittansicht, ExchangesAreClickedEdgeByEdgeAndZeroSaysNone) {
  const tsp::WEG aktuell = tsp::AKTUELL;
  tsp_alg::UEBUNG soll = Tausch34();
  ASSERT_TRUE(soll.moeglich) << soll.ohne_text;
  ASSERT_GE(soll.fragen.size(), 2u);
  ASSERT_TRUE(soll.fragen.back().loesung.keiner);
  ASSERT_FALSE(soll.fragen.front().loesung.keiner);
  const tsp::WEG ergebnis = soll.weg;

  tsp::UEBUNGSMODUS = true;
  std::string s = Eintrag(kBerechnen);
  for (const tsp_alg::UEBUNGSFRAGE& f : soll.fragen) s += Antwortklicks(f, f.loesung) + "snapshot letzte.png\nkey space\n";
  s += "snapshot ende.png\nkey space\n";
  Berechnen(s);
  EXPECT_EQ(tsp::AKTUELL, ergebnis);
  EXPECT_EQ(tsp::VORHER, aktuell);
  const std::string n = std::to_string(soll.fragen.size());
  EXPECT_EQ(LeisteIn("ende.png"),
            std::string("Übung beendet: "_cp) + n + " von " + n + " Schritten richtig - S speichert, Leertaste weiter");
  EXPECT_EQ(LeisteIn("letzte.png").rfind("Richtig"_cp, 0), 0u) << LeisteIn("letzte.png");
}


// Looking back in an exercise: Left on a verdict shows the question before
// with its answer and verdict as first shown (the title bar says which),
// Right comes back to the screen left, pixel for pixel; Home on an open
// question goes to the first verdict. C shows the code over the open
// question until the next key. No answer changes: the count and the record
// are those of the answers given.
TEST_F(Schrittansicht, AnExerciseLooksBackAtItsVerdictsWithoutChangingThem) {
  tsp_alg::UEBUNG soll = Tausch34();
  ASSERT_TRUE(soll.moeglich) << soll.ohne_text;
  ASSERT_GE(soll.fragen.size(), 3u);
  ASSERT_GE(soll.fragen[2].schritt, 1);

  tsp::UEBUNGSMODUS = true;
  std::string s = Eintrag(kBerechnen);
  s += Antwortklicks(soll.fragen[0], soll.fragen[0].loesung) + "snapshot v0.png\nkey space\n";
  s += Antwortklicks(soll.fragen[1], soll.fragen[1].loesung) + "snapshot v1.png\n";
  s += "key left\nidle 5\nsnapshot z0.png\nkey right\nidle 5\nsnapshot z1.png\nkey space\n";
  s += "idle 5\nsnapshot f2.png\nkey home\nidle 5\nsnapshot h0.png\nkey right\nkey right\nidle 5\nsnapshot h2.png\n";
  s += "key c\nidle 5\nsnapshot c2.png\nkey x\nidle 5\nsnapshot c3.png\n";
  for (std::size_t q = 2; q < soll.fragen.size(); ++q)
    s += Antwortklicks(soll.fragen[q], soll.fragen[q].loesung) + "key space\n";
  s += "snapshot ende.png\nkey space\n";
  Berechnen(s);
  EXPECT_EQ(tsp::AKTUELL, soll.weg);

  EXPECT_TRUE(GleicheZeilen("z0.png", "v0.png", 15, 599));  // map and bar
  EXPECT_NE(TitelIn("z0.png").find("Frage 1 von " + std::to_string(soll.fragen.size())), std::string::npos)
      << TitelIn("z0.png");
  EXPECT_TRUE(GleicheZeilen("z1.png", "v1.png", 0, 599));
  EXPECT_TRUE(GleicheZeilen("h0.png", "v0.png", 15, 599));
  EXPECT_TRUE(GleicheZeilen("h2.png", "f2.png", 0, 599));
  EXPECT_TRUE(GleicheZeilen("c3.png", "f2.png", 0, 599));
  EXPECT_FALSE(GleicheZeilen("c2.png", "f2.png", 15, 584));
  AufLeinwand("c2.png");
  const HILFSKASTEN k = Hilfskasten(0);
  ASSERT_GE(k.x2, 0);
  EXPECT_EQ(Lies(k.x1 + 6, k.y1 + 6, 14, 90), tsp_alg::CODE_TITEL(34));
  const int zeile = soll.schritte[static_cast<std::size_t>(soll.fragen[2].schritt - 1)].zeile;
  ASSERT_GE(zeile, 1);
  EXPECT_EQ(platform::CanvasAt(k.x1 + 5, k.y1 + 6 + 10 * zeile + 3), grafik::kWeiss);  // the lit line's bar

  for (const tsp_alg::UEBUNGSFRAGE& f : soll.fragen) tsp_alg::UEBUNG_ANTWORTEN(soll, f.loesung);
  const std::string n = std::to_string(soll.fragen.size());
  EXPECT_EQ(LeisteIn("ende.png"),
            std::string("Übung beendet: "_cp) + n + " von " + n + " Schritten richtig - S speichert, Leertaste weiter");
}

// Branch and bound (30) on the eight cities: the root's bound typed after
// the question (one off: "Falsch" white on red), whether each node is cut
// by the key j or n, the branching zero clicked in the node's matrix
// (framed light green). The root's question stands over the table before
// its reduction, a zero's over the reduced matrix, neither with the
// penalties or the chosen zero; the end as after a normal run.
TEST_F(Schrittansicht, BranchAndBoundIsTypedAnsweredByKeyAndClickedInTheMatrix) {
  tsp::VERFAHREN = 30;
  tsp::STARTPUNKTWAHL = true;
  tsp::TSP_WEGTYPEN = tsp::VERFWEGTYPEN(30);
  const tsp::WEG aktuell = tsp::AKTUELL;
  tsp_alg::UEBUNG soll = tsp_alg::UEBUNG_ANLEGEN(*tsp::INSTANZ_FUER_LAUF(), 30, aktuell, 0);
  ASSERT_TRUE(soll.moeglich) << soll.ohne_text;
  ASSERT_EQ(soll.fragen[0].art, tsp_alg::FRAGEART::ZAHL);
  std::size_t qz = 0;
  while (qz < soll.fragen.size() && soll.fragen[qz].art != tsp_alg::FRAGEART::ZELLE) ++qz;
  ASSERT_LT(qz, soll.fragen.size());
  ASSERT_EQ(soll.fragen[1].art, tsp_alg::FRAGEART::JA_NEIN);

  tsp::UEBUNGSMODUS = true;
  std::string s = Eintrag(kBerechnen) + "snapshot wurzel.png\n";
  for (std::size_t q = 0; q < soll.fragen.size(); ++q) {
    tsp_alg::ANTWORT a = soll.fragen[q].loesung;
    if (q == 0) a.zahl += 1000;
    if (q == qz) s += "snapshot vornull.png\n";
    s += Antwortklicks(soll.fragen[q], a);
    if (q == 0) s += "snapshot zahl.png\n";
    if (q == qz) s += "snapshot null.png\n";
    s += "key space\n";
    tsp_alg::UEBUNG_ANTWORTEN(soll, a);
  }
  s += "snapshot ende.png\nkey space\n";
  Berechnen(s);
  EXPECT_EQ(tsp::AKTUELL, soll.weg);
  EXPECT_EQ(tsp::VORHER, aktuell);
  ASSERT_EQ(soll.richtig + 1, static_cast<int>(soll.fragen.size()));

  const std::string n = std::to_string(soll.fragen.size());
  EXPECT_EQ(LeisteIn("ende.png"), std::string("Übung beendet: "_cp) + std::to_string(soll.richtig) + " von " + n +
                                      " Schritten richtig - S speichert, Leertaste weiter");
  EXPECT_EQ(LeisteIn("wurzel.png"), soll.fragen[0].text + " _");  // the number is typed after it
  EXPECT_EQ(FarbeIn("wurzel.png", 797, 597), grafik::kGruen);
  EXPECT_EQ(LeisteIn("zahl.png"), soll.urteile[0].text);
  EXPECT_EQ(LeisteIn("zahl.png").rfind("Falsch"_cp, 0), 0u);
  EXPECT_EQ(FarbeIn("zahl.png", 797, 597), grafik::kRot);
  EXPECT_EQ(LeisteIn("null.png"), soll.urteile[qz].text);
  EXPECT_EQ(LeisteIn("null.png").rfind("Richtig"_cp, 0), 0u);
  const tsp_alg::UEBUNGSFRAGE& f = soll.fragen[qz];
  const tsp::ZELLENRAHMEN r = fenster::ZELLE_IN_FRAGE(f, f.loesung.stadt[0], f.loesung.stadt[1]);
  EXPECT_EQ(FarbeIn("null.png", r.x1 + grafik::WINDOWPAR.X1, r.y1 + grafik::WINDOWPAR.Y1), grafik::kHellgruen);

  // What the questions stood over: the matrix views without the answers.
  tsp::KNOTEN_ZEIGEN ohne;
  ohne.strafen = false;
  ohne.wahl = false;
  ohne.leiste = false;
  tsp::ZEICHNE_KNOTEN(f.knoten, ohne);
  EXPECT_TRUE(WieLeinwand("vornull.png", 15, 584));
  ohne.vorher = true;
  tsp::ZEICHNE_KNOTEN(soll.fragen[0].knoten, ohne);
  EXPECT_TRUE(WieLeinwand("wurzel.png", 15, 584));
  tsp::ZEICHNE_KNOTEN(soll.fragen[0].knoten);
  EXPECT_FALSE(WieLeinwand("wurzel.png", 15, 584));
}

// The random methods with --seed: the exercise asks what solve --seed
// draws, and the run after it ends with the tour the questions led to.
TEST_F(Schrittansicht, ARandomMethodsExerciseEndsWithTheToursItAsked) {
  struct AlteSaat {
    ~AlteSaat() { fenster::SAAT.reset(); }
  } zurueck;
  fenster::SAAT = 4242;
  const tsp::WEG aktuell = tsp::AKTUELL;
  // Those with an exercise: the random improvements.
  const auto zufaellig = [](const tsp_alg::VERFAHREN_ZEILE& z) {
    return (z.art & tsp_alg::ZUFALLSZAHLEN) != 0 && tsp_alg::UEBUNG_VORHANDEN(z.nummer);
  };
  const std::vector<int> verfahren = tsp_alg::NUMMERN(zufaellig);
  ASSERT_FALSE(verfahren.empty());
  for (const int k : verfahren) {
    SCOPED_TRACE(k);
    tsp::AKTUELL = aktuell;
    tsp::VERFAHREN = static_cast<std::uint8_t>(k);
    tsp::STARTPUNKTWAHL = true;
    tsp::TSP_WEGTYPEN = tsp::VERFWEGTYPEN(k);
    tsp_alg::UEBUNG soll = tsp_alg::UEBUNG_ANLEGEN(*tsp::INSTANZ_FUER_LAUF(), k, aktuell, 0, 4242);
    ASSERT_TRUE(soll.moeglich) << soll.ohne_text;
    ASSERT_FALSE(soll.fragen.empty());
    tsp::UEBUNGSMODUS = true;
    std::string s = Eintrag(kBerechnen);
    for (std::size_t q = 0; q < soll.fragen.size(); ++q) {
      s += Antwortklicks(soll.fragen[q], soll.fragen[q].loesung) + "key space\n";
      tsp_alg::UEBUNG_ANTWORTEN(soll, soll.fragen[q].loesung);
    }
    s += "key space\n";
    Berechnen(s);
    EXPECT_EQ(soll.richtig, static_cast<int>(soll.fragen.size()));
    EXPECT_EQ(tsp::AKTUELL, soll.weg);
    tsp::UEBUNGSMODUS = false;
  }
}

// Escape while a question waits ends the exercise: nothing is applied, both
// tours stay, the bar says so in red.
TEST_F(Schrittansicht, EscapeEndsTheExerciseWithBothToursAsBefore) {
  const tsp_alg::UEBUNG soll = tsp_alg::UEBUNG_ANLEGEN(*tsp::INSTANZ_FUER_LAUF(), 12, tsp::AKTUELL, 1);
  tsp::UEBUNGSMODUS = true;
  const tsp::WEG aktuell = tsp::AKTUELL;
  const tsp::WEG vorher = tsp::VORHER;
  Berechnen(Eintrag(kBerechnen) + StadtEins() + Antwortklicks(soll.fragen[0], soll.fragen[0].loesung) + "key space\n" +
            "snapshot zwei.png\nkey esc\n");
  EXPECT_EQ(Leiste(), "Übung abgebrochen"_cp);
  EXPECT_EQ(LeistenFarbe(), grafik::kRot);
  EXPECT_EQ(tsp::AKTUELL, aktuell);
  EXPECT_EQ(tsp::VORHER, vorher);
  EXPECT_EQ(platform::PendingKeys(), 0);
  // The snapshot's bar is read on the canvas.
  EXPECT_EQ(LeisteIn("zwei.png"), soll.fragen[1].text);
}

// Where the exercise has nothing to ask: complete enumeration says so and,
// after Space, shows its steps as the step view does, ending in its normal
// tour; nearest neighbour with the automatic start asks for the start city
// in the prompts' colours instead of sweeping; branch and bound on 13
// cities says how far it asks.
TEST_F(Schrittansicht, WithoutAnExerciseTheBarSaysWhyAndTheStepViewRuns) {
  tsp::UEBUNGSMODUS = true;
  const tsp::WEG aktuell = tsp::AKTUELL;
  Mitschrift m;
  {
    tsp_alg::FORTSCHRITT f;
    f.beobachter = &m;
    tsp_alg::FORTSCHRITT_BINDUNG bindung(f);
    tsp_alg::BERECHNE(4, {0, 0, ""});
  }
  const tsp::WEG ergebnis = tsp::AKTUELL;
  tsp::AKTUELL = aktuell;
  ASSERT_FALSE(m.schritte.empty());
  ASSERT_TRUE(Rechne(4, "snapshot ohne.png\nkey space\n" + LeisteAendert() + "key space\nidle 10\nsnapshot schritt.png\nkey end\n"));
  EXPECT_EQ(LeisteIn("ohne.png"), "Für dieses Verfahren gibt es keine Übung - normale Schrittansicht - Leertaste weiter"_cp);
  const std::string schritt = LeisteIn("schritt.png");
  EXPECT_TRUE(std::any_of(m.schritte.begin(), m.schritte.end(),
                          [&](const tsp::SCHRITT& s) { return tsp::SCHRITT_TEXT(s) == schritt; }))
      << schritt;
  EXPECT_EQ(tsp::AKTUELL, ergebnis);

  tsp::VERFAHREN = 6;
  Skript("snapshot start.png\n");
  tsp::STARTPUNKTWAHL = true;
  EXPECT_THROW(fenster::EINE_BERECHNUNG(), platform::ScriptEnded);
  EXPECT_EQ(LeisteIn("start.png"), "Übung: erst eine Startstadt wählen - ein automatischer Start ist keine Übung"_cp);
  EXPECT_EQ(FarbeIn("start.png", 797, 597), grafik::kGruen);

  // Branch and bound above the size its matrix fits: said so, its steps
  // would follow; Escape there ends it as the exercise's Escape does.
  Staedte({{300, 300}, {700, 300}, {300, 650}, {700, 650}, {520, 900}});
  KartenTabelle();
  ASSERT_EQ(tsp::STADTANZAHL, 13);
  ASSERT_TRUE(Rechne(30, "snapshot gross.png\nkey esc\n"));
  EXPECT_EQ(Leiste(), "Übung abgebrochen"_cp);
  EXPECT_EQ(LeisteIn("gross.png"),
            "Übung: Branch and Bound nur bis 12 Städte - so weit passt die Matrix - Leertaste weiter"_cp);
}

}  // namespace
