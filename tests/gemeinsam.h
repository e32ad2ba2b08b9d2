// Tour helpers shared by the test programs: a tour as text for messages and
// comparisons, and the two checks of a result tour.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"

namespace tsp_test {

// The instance a test has set up in the workbench's globals, as the value a
// method reads.
inline tsp::INSTANZ Geladen() { return tsp::INSTANZ_HOLEN(); }

// The entries separated by single blanks ("1 3 2 1"); empty for no entries.
// A tour or any other sequence of city numbers.
template <class FOLGE>
std::string Text(const FOLGE& w) {
  std::string s;
  for (const int c : w) {
    if (!s.empty()) s += ' ';
    s += std::to_string(c);
  }
  return s;
}

// The tour type of a complete round trip, whatever its start.
inline bool IstTyp113(const tsp::WEG& w) { return tsp::WEGTYP(w) == 113; }

// Every city once, from and back to `anfang` (so of type 113).
inline ::testing::AssertionResult IstRundreiseAb(const tsp::WEG& w, int anfang) {
  const int n = tsp::STADTANZAHL;
  if (w.size() != n + 1) return ::testing::AssertionFailure() << "size " << w.size() << ": " << Text(w);
  if (!IstTyp113(w)) return ::testing::AssertionFailure() << "type " << int(tsp::WEGTYP(w)) << ": " << Text(w);
  if (w.first() != anfang || w.last() != anfang)
    return ::testing::AssertionFailure() << "not from and to " << anfang << ": " << Text(w);
  std::vector<int> gesehen(n + 1, 0);
  for (int i = 1; i <= n; ++i) ++gesehen[w[i]];
  for (int c = 1; c <= n; ++c)
    if (gesehen[c] != 1) return ::testing::AssertionFailure() << "city " << c << " x" << gesehen[c] << ": " << Text(w);
  return ::testing::AssertionSuccess();
}

}  // namespace tsp_test
