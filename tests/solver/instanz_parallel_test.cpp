// Two instances at once: a run reads nothing but its instance value and its
// start tour, so two runs on two threads give exactly what they give one
// after the other. The thread-sanitizer build runs this (label worker).
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "solver/dispatch.h"
#include "tests/gemeinsam.h"
#include "tests/testinstanzen.h"
#include "workbench/kern/instanz.h"

namespace tsp_alg {
namespace {

// Maps, and asymmetric tables with many equal entries (ties), built before
// any thread starts (a builder writes the workbench's globals).
using tsp_test::Art;

tsp::WEG NachNummern(int n) {
  tsp::WEG w;
  for (int i = 1; i <= n; ++i) w.push_back(static_cast<tsp::STADTNR>(i));
  w.push_back(1);
  return w;
}

struct LAUF_FALL {
  int verfahren;
  tsp::STADTNR anfang;
};

// Construction with and without the automatic sweep, the tree round trip,
// branch and bound, and the exchanges (two-city, two-edge, three-edge,
// combined). The random methods draw from the program's one generator and
// are left out: their draws depend on who draws first.
const LAUF_FALL kFaelle[] = {{6, 0}, {11, 3}, {13, 0}, {22, 0}, {24, 2}, {29, 0}, {30, 0},
                             {31, 0}, {33, 0}, {34, 0}, {37, 0}, {38, 0}, {39, 0}};

// Every case on one instance; one line per run with everything it gave.
std::vector<std::string> Alle(const tsp::INSTANZ& I) {
  std::vector<std::string> zeilen;
  const tsp::WEG start = NachNummern(I.n);
  for (const LAUF_FALL& f : kFaelle) {
    const ERGEBNIS e = BERECHNE(I, start, f.verfahren, AUFTRAG{f.anfang, 0, ""});
    zeilen.push_back(std::to_string(f.verfahren) + ": " + std::to_string(static_cast<int>(e.status)) + " from " +
                     std::to_string(e.anfang) + " | " + tsp_test::Text(e.weg) + " | " + tsp_test::Text(e.baum) +
                     " | " + std::to_string(tsp::WEGLAENGE(I, e.weg)));
  }
  return zeilen;
}

TEST(InstanzParallel, TwoInstancesOnTwoThreadsGiveWhatTheyGiveOneAfterTheOther) {
  const tsp::INSTANZ a = tsp_test::Instanz(Art::STREUKARTE, 22, 5);
  const tsp::INSTANZ b = tsp_test::Instanz(Art::NEUN_WERTE, 17, 9);
  const std::vector<std::string> erwartetA = Alle(a);
  const std::vector<std::string> erwartetB = Alle(b);
  ASSERT_NE(erwartetA, erwartetB);
  for (int runde = 0; runde < 2; ++runde) {
    std::vector<std::string> ergebnisA;
    std::vector<std::string> ergebnisB;
    std::thread t([&] { ergebnisA = Alle(a); });
    ergebnisB = Alle(b);
    t.join();
    EXPECT_EQ(ergebnisA, erwartetA) << "round " << runde;
    EXPECT_EQ(ergebnisB, erwartetB) << "round " << runde;
  }
}

// The window's globals are no input of a run on a value: whatever they hold,
// the run gives the same.
TEST(InstanzParallel, ARunOnAValueIgnoresTheWindowsInstance) {
  const tsp::INSTANZ a = tsp_test::Instanz(Art::STREUKARTE, 12, 3);
  const std::vector<std::string> erwartet = Alle(a);
  tsp::INSTANZ_SETZEN(tsp_test::Instanz(Art::NEUN_WERTE, 9, 4));
  tsp::NRWEG(tsp::AKTUELL);
  EXPECT_EQ(Alle(a), erwartet);
  tsp::NEUSTART();
}

}  // namespace
}  // namespace tsp_alg
