// Computations beside the window and without one: the worker thread and its
// cancel, the external program ended and reaped, the progress text, the
// watcher of the headless commands, and whole runs in the window driven by
// a script (progress in the message bar, Escape, the close button, series).
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/fenster/fensterlauf.h"
#include "app/lauf/fortschritt_text.h"
#include "app/fenster/hauptprogramm.h"
#include "app/lauf/waechter.h"
#include "platform/png.h"
#include "solver/extern.h"
#include "solver/hintergrund.h"
#include "tests/workbench/bildschirm.h"
#include "workbench/kern/tspdatei.h"

namespace {

using namespace wb_test;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A running (not dead, not zombie) process with this id.
bool Laeuft(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string inhalt;
  if (!std::getline(stat, inhalt)) return false;
  const auto klammer = inhalt.rfind(')');
  if (klammer == std::string::npos || klammer + 2 >= inhalt.size()) return false;
  const char zustand = inhalt[klammer + 2];
  return zustand != 'Z' && zustand != 'X';
}

// Children of this test process, zombies included.
int Kinder() {
  int n = 0;
  for (const auto& e : fs::directory_iterator("/proc")) {
    std::ifstream stat(e.path() / "stat");
    std::string inhalt;
    if (!std::getline(stat, inhalt)) continue;
    const auto klammer = inhalt.rfind(')');
    if (klammer == std::string::npos) continue;
    int ppid = 0;
    char zustand = 0;
    if (std::sscanf(inhalt.c_str() + klammer + 1, " %c %d", &zustand, &ppid) == 2 && ppid == getpid()) ++n;
  }
  return n;
}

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
  const auto arbeit = [&] { tsp_alg::EXTERN(Kommando(), 1, w); };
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
    tsp_alg::FORTSCHRITT_STAND s;
    double sekunden;
    const char* text;  // UTF-8
  };
  const Fall faelle[] = {
      {{SCHRITTART::KEINE, 0, 0, -1, 0, 0, 0}, 0.7, "Lösung wird berechnet (0 s)"},
      {{SCHRITTART::STARTSTADT, 0, 0, -1, 0, 12, 75}, 3.99, "Lösung wird berechnet (3 s): Startpunkt 12 von 75"},
      {{SCHRITTART::ORDNUNGEN, 1, 8, 2500, 0, 0, 0}, 1, "Lösung wird berechnet (1 s): 12.5 % der Reihenfolgen, beste Länge 2.500"},
      // Truncated: 2 of 3 is 66.6 %, and 100 % only when all are done.
      {{SCHRITTART::ORDNUNGEN, 2, 3, 1, 0, 0, 0}, 1, "Lösung wird berechnet (1 s): 66.6 % der Reihenfolgen, beste Länge 0.001"},
      {{SCHRITTART::ORDNUNGEN, 7, 0, -1, 0, 0, 0}, 1, "Lösung wird berechnet (1 s): 7 Reihenfolgen, noch keine Rundreise bekannt"},
      {{SCHRITTART::VERSUCHE, 120, 1000, 1234567, 0, 0, 0}, 2, "Lösung wird berechnet (2 s): Versuch 120 von 1000, beste Länge 1234.567"},
      {{SCHRITTART::KNOTEN, 4000000000ull, 0, -1, 0, 0, 0}, 65, "Lösung wird berechnet (65 s): 4000000000 Knoten, noch keine Rundreise bekannt"},
      {{SCHRITTART::KNOTEN, 17, 0, 99999, 0, 0, 0}, 5, "Lösung wird berechnet (5 s): 17 Knoten, beste Rundreise 99.999"},
      {{SCHRITTART::DURCHGAENGE, 3, 0, 5000, 0, 0, 0}, 1, "Lösung wird berechnet (1 s): 3 Verbesserungen, Länge 5.000"},
      {{SCHRITTART::TEMPERATUR, 812, 0, 40000, 1500.0, 0, 0}, 1, "Lösung wird berechnet (1 s): 812 Tausche, Länge 40.000, Temperatur 1.500"},
      {{SCHRITTART::EXTERN, 0, 0, -1, 0, 0, 0}, 9, "Lösung wird berechnet (9 s): externes Programm läuft"},
      {{SCHRITTART::EXTERN, 0, 0, -1, 0, 2, 40}, 9, "Lösung wird berechnet (9 s): externes Programm läuft, Startpunkt 2 von 40"},
  };
  for (const Fall& f : faelle) {
    const std::string t = tsp_alg::FORTSCHRITT_TEXT(f.s, f.sekunden);
    EXPECT_EQ(platform::Cp437ToUtf8(t), f.text);
    EXPECT_LE(t.size(), 96u) << f.text;
  }
  // The longest line there can be still fits the bar.
  const tsp_alg::FORTSCHRITT_STAND gross{SCHRITTART::TEMPERATUR, UINT64_MAX, 0, INT64_MAX, 1e300, 0, 0};
  EXPECT_EQ(tsp_alg::FORTSCHRITT_TEXT(gross, 1e12).size(), 96u);
}

// --- the watcher of the headless commands ---

TEST(Waechter, TimeLimitCancelsTheRun) {
  tsp_alg::FORTSCHRITT f;
  {
    tsp_alg::WACHE w;
    w.zeitgrenze = 0.05;
    w.takt = 5ms;
    tsp_alg::WAECHTER waechter(f, w);
    while (!f.abbruch.load()) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(waechter.Grund(), tsp_alg::ABBRUCHGRUND::ZEIT);
    EXPECT_GE(waechter.Sekunden(), 0.05);
  }
  // Without a limit nothing cancels.
  tsp_alg::FORTSCHRITT g;
  {
    tsp_alg::WACHE w;
    w.takt = 1ms;
    tsp_alg::WAECHTER waechter(g, w);
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(waechter.Grund(), tsp_alg::ABBRUCHGRUND::KEINER);
  }
  EXPECT_FALSE(g.abbruch.load());
}

TEST(Waechter, ProgressLineIsRewrittenInPlaceAndClearedAtTheEnd) {
  std::FILE* datei = std::tmpfile();
  ASSERT_NE(datei, nullptr);
  EXPECT_EQ(tsp_alg::TERMINAL(datei), nullptr);  // a file is no terminal
  tsp_alg::FORTSCHRITT f;
  f.art.store(tsp_alg::SCHRITTART::KNOTEN);
  {
    tsp_alg::WACHE w;
    w.zeile = datei;
    w.erst_nach = 0ms;
    w.takt = 1ms;
    w.neu_nach = 1ms;
    tsp_alg::WAECHTER waechter(f, w);
    for (std::uint64_t k = 1; k <= 3; ++k) {
      f.schritte.store(k);
      // Until the line with this count is out.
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
  }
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
    EXPECT_EQ(inhalt.rfind("\rLösung wird berechnet (", at), inhalt.rfind('\r', at)) << zahl;
  }
}

// --- whole runs in the window ---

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
    tsp_alg::KOMMANDO.clear();
    Skript(text);
    try {
      tsp_alg::EINE_BERECHNUNG();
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
    platform::RgbImage bild;
    EXPECT_TRUE(platform::ReadPngRgb(png, bild)) << png;
    for (int y = 586; y < bild.height; ++y)
      for (int x = 0; x < bild.width; ++x)
        for (int c = 0; c < 16; ++c) {
          const platform::Rgb p = bild.At(x, y);
          const platform::Rgb q = platform::kPalette[c];
          if (p.r == q.r && p.g == q.g && p.b == q.b) {
            platform::PutPixel(x, y, c);
            break;
          }
        }
    return Leiste();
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

TEST_F(FensterLauf, ClosingTheWindowCancelsTheRunThenAsks) {
  Viereck();
  const tsp::WEG aktuell = tsp::AKTUELL;
  ASSERT_TRUE(Rechne(40, Schlafen() + LeisteAendert() + "close\n"));
  EXPECT_EQ(Leiste(), "Berechnung abgebrochen");
  EXPECT_EQ(tsp::AKTUELL, aktuell);
  EXPECT_FALSE(Laeuft(LiesPid("pid")));
  // The main menu asks before anything else; "Nein" keeps the program.
  EXPECT_EQ(Menue(LeisteAendert() + "snapshot frage.png\n" + Leistenmenue(3, 3)), -1);
  EXPECT_EQ(LeisteIn("frage.png").rfind("Wirklich beenden?", 0), 0u);
  EXPECT_FALSE(platform::QuitRequested());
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
    ASSERT_EQ(tsp::SPEICHERN(name).status, tsp::SPEICHER_STATUS::OK);
  }
  tsp::VERFAHREN = 40;
  tsp::STARTPUNKTWAHL = true;
  tsp_alg::KOMMANDO.clear();
  tsp::TSP_WEGTYPEN = tsp::VERFWEGTYPEN[40];
  const std::string serie = Eintrag(kSerie) + "key backspace\ntype s*\nkey enter\n" +
                            "key backspace\ntype e*\nkey enter\n";
  Skript(serie + Schlafen() + LeisteAendert() + "key esc\n");
  try {
    while (tsp::TSPMENUE(tsp::TSP_WEGTYPEN)) tsp_alg::EINE_BERECHNUNG();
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

// Branch and bound on 40 cities scattered at random runs for minutes: the
// progress line changes while it runs, Escape stops it, the tour stays.
TEST_F(FensterLauf, BranchAndBoundShowsItsProgressAndStopsOnEscape) {
  // Scattered uniformly over the map; this one keeps the search busy for
  // more than 20 s, an easier scatter may be done in a second.
  Staedte({{926, 886}, {1146, 877}, {953, 462}, {1040, 875}, {1202, 194}, {378, 823}, {1048, 487},
           {381, 96},  {914, 310},  {290, 92},  {1103, 829}, {85, 609},   {811, 987}, {927, 669},
           {322, 638}, {30, 851},   {1082, 64}, {121, 36},   {389, 900},  {495, 614}, {61, 796},
           {950, 334}, {902, 605},  {400, 531}, {478, 655},  {602, 511},  {9, 678},   {174, 468},
           {569, 416}, {1128, 954}, {170, 724}, {520, 322},  {470, 525},  {591, 30},  {143, 576},
           {221, 410}, {220, 866},  {595, 395}, {136, 981},  {34, 867}});
  ASSERT_EQ(tsp::STADTANZAHL, 40);
  KartenTabelle();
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

}  // namespace
