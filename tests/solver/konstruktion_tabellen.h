// Checks shared by the construction method tests (their instances:
// tests/testinstanzen.h).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/gemeinsam.h"
#include "tests/testinstanzen.h"
#include "workbench/kern/model.h"

namespace tsp_alg::test {

using tsp_test::IstRundreiseAb;
using tsp_test::Text;

using tsp_test::Art;
using tsp_test::Instanz;
using tsp_test::Karte;
using tsp_test::Name;
using tsp_test::Tabelle;

// The kinds every construction method is tried on.
inline const std::vector<Art> ALLE_ARTEN = {Art::KARTE,   Art::SYMM,           Art::ASYMM,      Art::GLEICH,
                                            Art::DOPPELT, Art::ALLE_EIN_PUNKT, Art::NULL_ZEILEN};

// A method of a test's table: its name, the run from a start (RUN takes the
// start city, or the tour holding it), and the automatic variant.
template <class RUN = void (*)(const tsp::INSTANZ&, tsp::STADTNR, tsp::WEG&)>
struct VERFAHRENSPAAR {
  const char* name;
  RUN manuell;
  tsp::STADTNR (*automatisch)(const tsp::INSTANZ&, tsp::WEG&);
};

using METHODE = std::function<void(const tsp::INSTANZ&, tsp::STADTNR, tsp::WEG&)>;
using AUTO_METHODE = std::function<tsp::STADTNR(const tsp::INSTANZ&, tsp::WEG&)>;

// The automatic variant agrees with sweeping the manual one: its start city
// gives the returned tour, every lower start is strictly longer and no higher
// start is shorter.
inline ::testing::AssertionResult AutoPasst(const METHODE& m, const AUTO_METHODE& a) {
  const tsp::INSTANZ inst = tsp_test::Geladen();
  tsp::WEG mweg = {9, 9, 9};
  const int best = a(inst, mweg);
  const int n = tsp::STADTANZAHL;
  if (n == 0) {
    if (best != 0) return ::testing::AssertionFailure() << "start " << best << " without cities";
    return ::testing::AssertionSuccess();
  }
  if (best < 1 || best > n) return ::testing::AssertionFailure() << "start " << best;
  tsp::WEG w;
  m(inst, static_cast<tsp::STADTNR>(best), w);
  if (!(w == mweg)) return ::testing::AssertionFailure() << Text(mweg) << " vs start " << best << ": " << Text(w);
  const std::int64_t l = tsp::WEGLAENGE(mweg);
  for (int s = 1; s <= n; ++s) {
    m(inst, static_cast<tsp::STADTNR>(s), w);
    const std::int64_t ls = tsp::WEGLAENGE(w);
    if (s < best && ls <= l) return ::testing::AssertionFailure() << "start " << s << " is as short as " << best;
    if (s > best && ls < l) return ::testing::AssertionFailure() << "start " << s << " is shorter than " << best;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace tsp_alg::test
