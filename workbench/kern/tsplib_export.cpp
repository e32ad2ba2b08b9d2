// The export: the workbench's instance and a round trip as TSPLIB text.
#include "workbench/kern/tsplib.h"

#include <string>
#include <vector>

#include "workbench/kern/tsplib_intern.h"

namespace tsp {

using tsplib_intern::kMarke;
using tsplib_intern::Trimmen;

namespace {

// A NAME value on one line.
std::string Einzeilig(std::string_view name) {
  std::string s;
  for (const char c : name) s += (c == '\n' || c == '\r') ? ' ' : c;
  s = std::string(Trimmen(s));
  // A name that is empty or blank becomes "tsp", so the NAME line carries a value in either case.
  return s.empty() ? "tsp" : s;
}

}  // namespace

std::string TSPLIB_TEXT(const INSTANZ& I, std::string_view NAME) {
  const int n = I.n;
  bool symmetrisch = true;
  // Compares the pairs below the diagonal only. With n = 1 there is no pair and the table counts
  // as symmetric.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j < i; ++j)
      if (I.tab[i][j] != I.tab[j][i]) symmetrisch = false;
  std::string out;
  out.reserve(static_cast<std::size_t>(n) * n * 10 + 1024);
  out += "NAME : " + Einzeilig(NAME) + "\n";
  out += symmetrisch ? "TYPE : TSP\n" : "TYPE : ATSP\n";
  // Zerlegen takes the digit after kMarke as the kind. TYPE follows the table's entries and the
  // digit follows I.typ, so a kind 2 instance whose entries happen to be symmetric goes out as TSP
  // and still comes back as kind 2.
  out += "COMMENT : ";
  out += kMarke;
  out += std::to_string(static_cast<int>(I.typ));
  out += " (Entfernungen in Tausendsteln; Art 0: aus Karte, 1: symmetrisch, 2: asymmetrisch)\n";
  out += "DIMENSION : " + std::to_string(n) + "\n";
  out += "EDGE_WEIGHT_TYPE : EXPLICIT\n";
  out += "EDGE_WEIGHT_FORMAT : FULL_MATRIX\n";
  out += "DISPLAY_DATA_TYPE : TWOD_DISPLAY\n";
  out += "EDGE_WEIGHT_SECTION\n";
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (j > 1) out += ' ';
      const ENTFERNUNG e = i != j ? I.tab[i][j] : symmetrisch ? 0 : MAXSTRECKE;
      out += std::to_string(e);
    }
    out += '\n';
  }
  out += "DISPLAY_DATA_SECTION\n";
  // The import subtracts from MAXY again, so Y returns unchanged: MAXY - (MAXY - Y) = Y.
  for (int i = 1; i <= n; ++i)
    out += std::to_string(i) + " " + std::to_string(I.karte[i].X) + " " + std::to_string(MAXY - I.karte[i].Y) + "\n";
  out += "EOF\n";
  return out;
}

std::optional<std::string> TOUR_TEXT(const WEG& W, int N, std::string_view NAME) {
  // W counts from 1 and repeats its start at the end: for N = 3, "2 3 1 2" has size 4 and W[1] =
  // W[4].
  if (N < 1 || W.size() != N + 1 || W[1] != W[N + 1]) return std::nullopt;
  std::vector<bool> da(static_cast<std::size_t>(N) + 1, false);
  for (int k = 1; k <= N; ++k) {
    const int c = W[k];
    // N entries within 1..N without a repeat visit each city exactly once, so no separate check
    // for a left-out city is needed.
    if (c < 1 || c > N || da[c]) return std::nullopt;
    da[c] = true;
  }
  std::string out = "NAME : " + Einzeilig(NAME) + "\nTYPE : TOUR\nDIMENSION : " + std::to_string(N) +
                    "\nTOUR_SECTION\n";
  for (int k = 1; k <= N; ++k) out += std::to_string(static_cast<int>(W[k])) + "\n";
  out += "-1\nEOF\n";
  return out;
}

}  // namespace tsp
