// What the files of the step exercise share (solver/uebung*.cpp): the
// families, the rule of a question and its candidates, the keys under which
// two answers are one choice, and the pieces each file takes from another.
// The grader is one piece of logic cut into files by job: uebung.cpp makes
// and judges an exercise, uebung_regel.cpp rates the candidates under the
// method's rule, uebung_fragen.cpp poses the questions of the methods that
// build a tour, uebung_tausch.cpp those of the exchanges, uebung_bab.cpp
// those of branch and bound, uebung_zufall.cpp those of annealing and
// threshold accepting, uebung_text.cpp writes the verdicts for the bar,
// uebung_antwort.cpp reads and writes typed answers, uebung_protokoll.cpp
// the record. Nothing here is for the front ends: they use solver/uebung.h.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/cp437.h"
#include "solver/auswahl.h"
#include "solver/fortschritt.h"
#include "solver/schritt.h"
#include "solver/tausch.h"
#include "solver/uebung.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/zahltext.h"

namespace tsp_alg::uebung_intern {

using platform::operator""_cp;
using tsp::STADTNR;
using tsp::WEG;

inline std::string T(std::string_view deutsch) { return std::string(tsp::TEXT(deutsch)); }
inline std::string Zahl(std::uint64_t n) { return tsp::ZAHL_TEXT(n); }

// The families of the exercise. A family not built yet says so; it never
// pretends to grade.
enum class FAMILIE : std::uint8_t {
  KEINE,
  NOCH_NICHT,
  KUERZESTE,  // 1: which city is settled next
  BAUM,       // 2, 3: which edge joins the tree next
  NACHBAR,
  EINFUEGEN,
  VERSCHMELZEN,
  WEGE,     // 23-28: which destination's shortest path comes next
  BAUMWEG,  // 29: which city the walk along the tree reaches next
  TAUSCH,   // 31-34, 37-39: which exchange the method makes next, or none
  BAB,      // 30: the root's bound, whether each node is cut, on which zero it branches
  ZUFALL,   // 35, 36: for the first moves, how likely (35) or whether (36) each is taken
};


inline FAMILIE Familie(int v) {
  if (v == 1) return FAMILIE::KUERZESTE;
  if (v == 2 || v == 3) return FAMILIE::BAUM;
  if (v >= 23 && v <= 28) return FAMILIE::WEGE;
  if (v == 29) return FAMILIE::BAUMWEG;
  if ((v >= 31 && v <= 34) || (v >= 37 && v <= 39)) return FAMILIE::TAUSCH;
  if (v == 30) return FAMILIE::BAB;
  if (v == 35 || v == 36) return FAMILIE::ZUFALL;
  if (v >= 6 && v <= 8) return FAMILIE::NACHBAR;
  if (v >= 9 && v <= 21) return FAMILIE::EINFUEGEN;
  if (v == 22) return FAMILIE::VERSCHMELZEN;
  // Complete enumeration and random search choose nothing a student could
  // name step by step; the external program shows no steps at all.
  if (v == 4 || v == 5 || v == 40) return FAMILIE::KEINE;
  if (v >= 1 && v <= tsp::MAXVERFAHREN) return FAMILIE::NOCH_NICHT;
  return FAMILIE::KEINE;
}

struct MITSCHRIFT final : BEOBACHTER {
  std::vector<SCHRITT>* schritte = nullptr;
  // 30: each node as on paper, with the number of steps before it (the
  // step it leads to comes next).
  std::vector<std::pair<std::size_t, tsp::BAB_KNOTEN>>* knoten = nullptr;
  void Schritt(const SCHRITT& s) override { schritte->push_back(s); }
  void Knoten(const tsp::BAB_KNOTEN& k) override {
    if (knoten != nullptr) knoten->emplace_back(schritte->size(), k);
  }
};

// How the method's scan breaks a tie, for the text of an "also right".
enum class GLEICHSTAND : std::uint8_t {
  NUMMER,     // the lowest city number
  KANTE,      // the first edge of the tour from the start
  SUCHFOLGE,  // the first in its scan: the earlier tour city (sub-tour), then the lower number
  NEUE_STADT,  // 2, 3: the new city of the higher number
  BAUMSTADT,   // 2, 3, the same new city: the tree city that joined first
  ERSTER_TAUSCH,  // the exchanges: the first move of the best in its scan
  ZEILENWEISE,    // 30: the first zero row by row
};

// The method's rule on one question: what it measures, whether the largest
// wins, the start value of its scan (ERSTER_ODER_BESTER: a candidate must
// beat it, else the first one scanned is taken) and its tie-break.
struct REGEL {
  MASS mass = MASS::ENTFERNUNG;
  bool groesste = false;
  double start = MAXENTFERNUNG_REAL;
  GLEICHSTAND gleich = GLEICHSTAND::NUMMER;
  bool keiner = false;  // no candidate beats the start value: the answer is "none" (the exchanges)
  bool erster = false;  // the first candidate scanned that beats it wins (first improvement)
};

// A candidate, its value, and for an exchange the move itself: the tour
// positions (i, j) of a swap or a two-edge exchange, the removed edges of a
// three-edge exchange with its reconnection.
struct KANDIDAT {
  ANTWORT a;
  double wert;
  int i = 0;
  int j = 0;
  TAUSCHREC drei{};
};

// The key of "none", apart from every move and from 0 (no choice at all).
constexpr std::uint32_t kKeiner = 0xFFFFFFFFu;

// The width of the message bar: every text of the exercise fits it.
inline constexpr std::size_t kBreite = 96;

// What the keys of one question read besides the answer: the family, the
// sub-tour of each city (22) and whether the table is symmetric (where an
// edge's direction counts only then).
struct LAGE {
  FAMILIE fam = FAMILIE::KEINE;
  int teil[tsp::MAXSTADT + 1] = {};
  bool symmetrisch = true;
  // The exchanges: each city's position in the tour (the edge from it to
  // the next city has that position), the tour itself.
  int stelle[tsp::MAXSTADT + 1] = {};
  const WEG* weg = nullptr;
};

// The bound of branch and bound's root as the method reduces the table:
// every row by its smallest entry, then every column of what is left by its
// smallest; the diagonal and entries at the length limit are forbidden
// (held at the limit, never reduced).
struct WURZEL {
  std::int64_t zeilen = 0;
  std::int64_t spalten = 0;
};

// --- uebung_regel.cpp: the rule of a question ------------------------------

bool Besser(const REGEL& r, double a, double b);
// Equal under the rule; two NaN ratios are equal (neither beats the other).
bool Gleichwertig(double a, double b);
ANTWORT Stadt(STADTNR c);
ANTWORT Zwei(FRAGEART art, STADTNR x, STADTNR y);
ANTWORT Keiner(FRAGEART art);
LAGE Lage(const UEBUNG& u, const UEBUNGSFRAGE& f);
// The key under which two answers name the same choice; 0: no choice at all.
std::uint32_t Schluessel(const LAGE& l, const UEBUNGSFRAGE& f, const ANTWORT& a);
// Every candidate of question `f` with its value under the method's rule,
// in the order the method scans them; the rule.
REGEL Kandidaten(const UEBUNG& u, const UEBUNGSFRAGE& f, std::vector<KANDIDAT>& k);
// The best value of the candidates under `schluessel`; false when no
// candidate has it.
bool Wert(const LAGE& l, const UEBUNGSFRAGE& f, const std::vector<KANDIDAT>& k, const REGEL& r,
          std::uint32_t schluessel, double& wert);
// The rule's own choice; nullptr for "none".
const KANDIDAT* Regelwahl(const UEBUNG& u, const UEBUNGSFRAGE& f, const std::vector<KANDIDAT>& k, const REGEL& r);

// --- uebung_fragen.cpp: the methods that build a tour ----------------------

void FragenNachbar(UEBUNG& u);
void FragenEinfuegen(UEBUNG& u);
void FragenVerschmelzen(UEBUNG& u);
void FragenKuerzeste(UEBUNG& u);
void FragenBaum(UEBUNG& u);
void FragenWege(UEBUNG& u);
void FragenBaumweg(UEBUNG& u);

// --- uebung_tausch.cpp: the exchanges --------------------------------------

// Whether the method makes the first shorter exchange at once.
bool SofortTausch(int v, FRAGEART art);
// The tour after the move of candidate `c` on the tour of question `f`.
WEG Angewandt(const UEBUNG& u, const UEBUNGSFRAGE& f, const KANDIDAT& c);
// Every move of the exchange on the tour of `f`, in the method's scan.
void TauschKandidaten(const UEBUNG& u, const UEBUNGSFRAGE& f, std::vector<KANDIDAT>& k);
// The verdict on an exchange: a move or "none" against a move or "none".
std::string TauschText(const URTEIL& u, const REGEL& r, const ANTWORT& a, const ANTWORT& l, const std::string& A,
                       const std::string& B);
// The questions of the exchanges from the tour `start`; false where the
// grader does not follow the method.
bool FragenTausch(UEBUNG& u, const WEG& start);

// --- uebung_bab.cpp: branch and bound --------------------------------------

WURZEL Wurzelschranke(const tsp::INSTANZ& inst);
bool Abgeschnitten(const tsp::BAB_KNOTEN& k);
void FragenBab(UEBUNG& u, const std::vector<std::pair<std::size_t, tsp::BAB_KNOTEN>>& knoten);
// A number or a yes or no (the moves of 35 and 36 too).
URTEIL Zahlurteil(const UEBUNG& u, const UEBUNGSFRAGE& f, const ANTWORT& a);

// --- uebung_zufall.cpp: simulated annealing and threshold accepting --------

double Annahme(std::int64_t aenderung, double temperatur);
bool FragenZufall(UEBUNG& u, const WEG& start);
std::int64_t Zugaenderung(const UEBUNG& u, const UEBUNGSFRAGE& f);
URTEIL Zugurteil(const UEBUNG& u, const UEBUNGSFRAGE& f, const ANTWORT& a);

// --- uebung_text.cpp: the verdicts for the bar ------------------------------

std::string WertText(MASS m, double w);
std::string MassName(MASS m);
// The first of the forms that fits the bar (the last one cut to it).
std::string Passend(std::initializer_list<std::string> formen);
std::string UrteilText(const UEBUNG& ue, const UEBUNGSFRAGE& f, const URTEIL& u, const REGEL& r,
                       const ANTWORT& a, const ANTWORT& l);

}  // namespace tsp_alg::uebung_intern
