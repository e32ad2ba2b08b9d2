/*
 * Turns a method number into the call that runs it and into the facts the rest of the program asks
 * about that method. Each table row pairs texts, question bits and traits with a run function. The
 * small adapters here bring solver procedures of different signatures to the one signature a row
 * can hold: they read the task, work on the tour in the result and, for automatic starts, record
 * the city found. The helpers below the table derive everything from the rows, by position for a
 * single method and by scanning for lists. REGISTRIEREN hands the workbench readers of the same
 * rows, so it has to run before the workbench uses them.
 */
#include "solver/verfahren.h"

#include <memory>

#include "platform/cp437.h"
#include "solver/annealing.h"
#include "solver/bab_parallel.h"
#include "solver/baeume.h"
#include "solver/einfuegen.h"
#include "solver/ergebnis.h"
#include "solver/erklaerung.h"
#include "solver/extern.h"
#include "solver/fortschritt.h"
#include "solver/kuerzeste_wege.h"
#include "solver/nachbar.h"
#include "solver/schritt.h"
#include "solver/suche.h"
#include "solver/tausch.h"
#include "solver/verschmelzen.h"
#include "workbench/kern/texte.h"

namespace tsp_alg {

using platform::operator""_cp;
using tsp::STADTNR;
using tsp::WEG;

namespace {

// The ways a row runs its method's functions on the instance, from the start
// tour in e.weg; the new tour is left there.

bool IstStadt(const tsp::INSTANZ& inst, STADTNR c) { return c >= 1 && c <= inst.n; }

// On the tour, without a start city.
template <void (*F)(const tsp::INSTANZ&, WEG&)>
void AufWeg(const tsp::INSTANZ& inst, const AUFTRAG&, ERGEBNIS& e) {
  // F is a template argument, not a captured value, so each instantiation is an ordinary function
  // whose address fits the plain AUSFUEHRUNG pointer of a row.
  F(inst, e.weg);
}

// From the given city only.
template <void (*F)(const tsp::INSTANZ&, STADTNR, WEG&)>
void MitStadt(const tsp::INSTANZ& inst, const AUFTRAG& a, ERGEBNIS& e) {
  // A city outside 1..n, 0 included, skips the call and leaves the start tour as the result.
  if (IstStadt(inst, a.anfang)) F(inst, a.anfang, e.weg);
}

// "+": from the picked start city, or from every one (start 0).
template <void (*F)(const tsp::INSTANZ&, STADTNR, WEG&), STADTNR (*AUTO)(const tsp::INSTANZ&, WEG&)>
void MitStart(const tsp::INSTANZ& inst, const AUFTRAG& a, ERGEBNIS& e) {
  // City 0 is no valid city and so is free to mean "automatic". It has to be tested before
  // IstStadt, which rejects it.
  if (a.anfang == 0) {
    // AUTO leaves its tour in e.weg and returns the start city that belongs to it; the caller
    // learns that city only through e.anfang. With a picked city e.anfang is not written here, as
    // the caller already knows it.
    e.anfang = AUTO(inst, e.weg);
  } else if (IstStadt(inst, a.anfang)) {
    F(inst, a.anfang, e.weg);
  }
}

// "+" for methods that extend a trip held in the tour: the rounds start from
// the one-entry tour of the start city (the automatic variant sets its own
// per start).
template <void (*F)(const tsp::INSTANZ&, WEG&), STADTNR (*AUTO)(const tsp::INSTANZ&, WEG&)>
void AbStart(const tsp::INSTANZ& inst, const AUFTRAG& a, ERGEBNIS& e) {
  // Checked before e.weg is overwritten, so that an invalid city leaves the start tour intact.
  if (a.anfang != 0 && !IstStadt(inst, a.anfang)) return;
  // F has no city parameter: the single entry is how it learns where to begin. Start city 2 gives
  // the tour {2}, which F extends to a round trip.
  e.weg = {a.anfang};
  if (a.anfang == 0) {
    e.anfang = AUTO(inst, e.weg);
  } else {
    F(inst, e.weg);
  }
}

// Method 1: the paths go to the result; the tour stays as it was.
void KuerzesteWege(const tsp::INSTANZ& inst, const AUFTRAG& a, ERGEBNIS& e) {
  // The result owns the paths, so they outlive the run and can be shown for one end city after
  // another without computing again.
  e.wege = std::make_unique<KUERZESTE_WEGE>();
  DIJKSTRA(inst, a.anfang, *e.wege);
}

void Zufall(const tsp::INSTANZ& inst, const AUFTRAG& a, ERGEBNIS& e) {
  // Fewer than one try runs nothing and keeps the start tour, so 0 or a negative number is no
  // error here.
  if (a.anzahl >= 1) ZUFALL(inst, a.anzahl, e.weg);
}

// Method 29: the tree stays with the result for the caller's view.
void Baumrundreise(const tsp::INSTANZ& inst, const AUFTRAG& a, ERGEBNIS& e) {
  if (a.anfang != 0 && !IstStadt(inst, a.anfang)) return;
  // The tree does not depend on the start city, so it is built once and serves both branches. It
  // has to be in e.baum before either call, since both read it from there.
  PRIM_R(inst, e.baum);
  if (a.anfang == 0) {
    e.anfang = AUTO_MSTR(inst, e.baum, e.weg);
  } else {
    MSTR(inst, e.baum, a.anfang, e.weg);
  }
}

// The search owns its working matrices; the shared table stays as it is.
// It looks only below its length limit MAXSTRECKE: a table whose round trips
// all reach it has no result, which is said, not shown as an empty tour.
void BranchAndBound(const tsp::INSTANZ& inst, const AUFTRAG&, ERGEBNIS& e) {
  // The search fills a tour of its own, so that e.weg still holds the start tour when the search
  // finds nothing or throws.
  WEG route;
  BAB_VERTEILT(inst, route, RECHENFAEDEN());
  // With fewer than two cities an empty route is no failure: nothing is thrown, and the next line
  // keeps the start tour.
  if (route.size() == 0 && inst.n >= 2)
    throw GESCHEITERT{std::string(tsp::TEXT("Branch and Bound fand keine Rundreise unter seiner Längengrenze!"_cp))};
  if (route.size() != 0) e.weg = route;
}

void Extern(const tsp::INSTANZ& inst, const AUFTRAG& a, ERGEBNIS& e) {
  // The program's own work is out of sight: it has no steps to show.
  BEOBACHTER_PAUSE pause(AKTIVER_FORTSCHRITT());
  // A named object, so that it lasts until the function returns or throws and covers both calls
  // below.
  if (a.anfang == 0) {
    e.anfang = AUTO_EXTERN(inst, a.kommando, e.weg);
  } else {
    EXTERN(inst, a.kommando, a.anfang, e.weg);
  }
}

}  // namespace

// Number, flag, label, title, questions, improves, tree, run; then where they
// differ from "a round trip, offered for any size, nothing apart": round
// trip, compare's largest instance (11! orders are 40 million; 12! would take
// minutes), the EIGENART bits.
const std::array<VERFAHREN_ZEILE, tsp::MAXVERFAHREN> VERFAHRENSTABELLE = {{
    {1, '-', "Kürzeste~Wege"_cp,
     "Dijkstra: Kürzeste Wege"_cp,
     STARTSTADT | ENDSTADT, false, false, KuerzesteWege, false},
    {2, '-', "Minimal~Spanning~Tree"_cp,
     "Minimal Spanning Tree"_cp,
     0, false, false, AufWeg<PRIM>, false},
    {3, '-', "Minimaler~1-Baum"_cp,
     "Minimaler 1-Baum"_cp,
     HINZU, false, false, MitStadt<EINBAUM>, false},
    {4, '-', "Permuta-~tionen"_cp,
     "TSP: Permutationen"_cp,
     0, false, false, AufWeg<PERMUTATION>, true, 11},
    {5, '-', "Roulette~(Zufalls-~methode)"_cp,
     "TSP: Roulette(Zufallsmethode)"_cp,
     VERSUCHE, false, false, Zufall, true, 0, ZUFALLSZAHLEN},
    {6, '+', "Nearest~Neighbour"_cp,
     "TSP: Nearest Neighbour"_cp,
     STARTSTADT, false, false, MitStart<NNEIGHBOUR, AUTO_NNEIGHBOUR>},
    {7, '+', "Start-~Nachbar-~Verfahren"_cp,
     "TSP: Start-Nachbar-Verfahren"_cp,
     STARTSTADT, false, false, MitStart<SN, AUTO_SN>},
    {8, '+', "Optimiertes~Start-~Nachbar-~Verfahren"_cp,
     "TSP: Optimiertes Start-Nachbar-Verfahren"_cp,
     STARTSTADT, false, false, MitStart<OSN, AUTO_OSN>},
    {9, '+', "Nearest~Addition"_cp,
     "TSP: Nearest Addition"_cp,
     STARTSTADT, false, false, MitStart<NADDITION, AUTO_NADDITION>},
    {10, '-', "Insertion"_cp,
     "TSP: Insertion nach Nummern"_cp,
     0, false, false, AufWeg<INSERTION>},
    {11, '+', "Cheapest~Insertion"_cp,
     "TSP: Cheapest Insertion"_cp,
     STARTSTADT, false, false, MitStart<CINSERT, AUTO_CINSERT>},
    {12, '+', "Nearest~Insertion"_cp,
     "TSP: Nearest Insertion"_cp,
     STARTSTADT, false, false, MitStart<NINSERT, AUTO_NINSERT>},
    {13, '+', "Farthest~Insertion"_cp,
     "TSP: Farthest Insertion"_cp,
     STARTSTADT, false, false, MitStart<FINSERT, AUTO_FINSERT>},
    {14, '+', "Minimum-~SN-~Insertion"_cp,
     "TSP: Minimum-SN-Insertion"_cp,
     STARTSTADT, false, false, MitStart<MINSNI, AUTO_MINSNI>},
    {15, '+', "Maximum-~SN-~Insertion"_cp,
     "TSP: Maximum-SN-Insertion"_cp,
     STARTSTADT, false, false, MitStart<MAXSNI, AUTO_MAXSNI>},
    {16, '+', "Minimum-~OSN-~Insertion"_cp,
     "TSP: Minimum-OSN-Insertion"_cp,
     STARTSTADT, false, false, MitStart<MINOSNI, AUTO_MINOSNI>},
    {17, '+', "Maximum-~OSN-~Insertion"_cp,
     "TSP: Maximum-OSN-Insertion"_cp,
     STARTSTADT, false, false, MitStart<MAXOSNI, AUTO_MAXOSNI>},
    {18, '+', "Minimum-~Sum-~Insertion"_cp,
     "TSP: Minimum-Sum-Insertion"_cp,
     STARTSTADT, false, false, MitStart<MINSI, AUTO_MINSI>},
    {19, '+', "Maximum-~Sum-~Insertion"_cp,
     "TSP: Maximum-Sum-Insertion"_cp,
     STARTSTADT, false, false, MitStart<MAXSI, AUTO_MAXSI>},
    {20, '+', "Minimum-~Product-~Insertion"_cp,
     "TSP: Minimum-Product-Insertion"_cp,
     STARTSTADT, false, false, MitStart<MINPI, AUTO_MINPI>},
    {21, '+', "Maximum-~Product-~Insertion"_cp,
     "TSP: Maximum-Product-Insertion"_cp,
     STARTSTADT, false, false, MitStart<MAXPI, AUTO_MAXPI>},
    {22, '-', "Nearest~Merger"_cp,
     "TSP: Nearest Merger"_cp,
     0, false, false, AufWeg<NMERGE>},
    {23, '+', "Kürzeste-~Wege-~Rundreise 1"_cp,
     "TSP: Kürzeste-Wege-Rundreise 1(max. Städtezahl)"_cp,
     STARTSTADT, false, false, AbStart<KWR1, AUTO_KWR1>},
    {24, '+', "Kürzeste-~Wege-~Rundreise 2"_cp,
     "TSP: Kürzeste-Wege-Rundreise 2(min. mittlerer Stadtabstand)"_cp,
     STARTSTADT, false, false, AbStart<KWR2, AUTO_KWR2>},
    {25, '+', "Kürzeste-~Wege-~Rundreise 3"_cp,
     "TSP: Kürzeste-Wege-Rundreise 3(Nähe zum Startpunkt)"_cp,
     STARTSTADT, false, false, AbStart<KWR3, AUTO_KWR3>},
    {26, '+', "Kürzeste-~Wege-~Rundreise 4"_cp,
     "TSP: Kürzeste-Wege-Rundreise 4(Ferne zum Startpunkt)"_cp,
     STARTSTADT, false, false, AbStart<KWR4, AUTO_KWR4>},
    {27, '+', "Kürzeste-~Wege-~Rundreise 5"_cp,
     "TSP: Kürzeste-Wege-Rundreise 5(Ferne zum Startpunkt*Stadtanzahl)"_cp,
     STARTSTADT, false, false, AbStart<KWR5, AUTO_KWR5>},
    {28, '+', "Kürzeste-~Wege-~Rundreise 6"_cp,
     "TSP: Kürzeste-Wege-Rundreise 6(Abst. z. Start/mittl. Stadtabst. max.)"_cp,
     STARTSTADT, false, false, AbStart<KWR6, AUTO_KWR6>},
    {29, '+', "Minimal-~Spanning-~Tree-~Rundreise"_cp,
     "TSP: Minimal-Spanning-Tree-Rundreise"_cp,
     STARTSTADT, false, true, Baumrundreise},
    {30, '-', "Branch~and~Bound"_cp,
     "TSP: Branch and Bound"_cp,
     0, false, false, BranchAndBound, true, 0, SUCHBAUM},
    {31, '-', "2-Städte-~tausch 1~(steilster~Abstieg)"_cp,
     "TSP: Zweistädtetausch 1(steilster Abstieg)"_cp,
     0, true, false, AufWeg<STAUSCH1>},
    {32, '-', "2-Städte-~tausch 2~(erster~Schritt)"_cp,
     "TSP: Zweistädtetausch 2(erster Schritt)"_cp,
     0, true, false, AufWeg<STAUSCH2>},
    {33, '-', "2-Kanten-~tausch 1~(steilster~Abstieg)"_cp,
     "TSP: Zweikantentausch 1(steilster Abstieg)"_cp,
     0, true, false, AufWeg<KTAUSCH1>},
    {34, '-', "2-Kanten-~tausch 2~(erster~Schritt)"_cp,
     "TSP: Zweikantentausch 2(erster Schritt)"_cp,
     0, true, false, AufWeg<KTAUSCH2>},
    {35, '-', "Simulated~Annealing"_cp,
     "TSP: Simulated Annealing"_cp,
     0, true, false, AufWeg<SIMANN>, true, 0, ZUFALLSZAHLEN},
    {36, '-', "Threshold~Accepting"_cp,
     "TSP: Threshold Accepting"_cp,
     0, true, false, AufWeg<THRESACC>, true, 0, ZUFALLSZAHLEN},
    {37, '-', "3-Kanten-~tausch"_cp,
     "TSP: Dreikantentausch"_cp,
     0, true, false, AufWeg<DKTAUSCH>},
    {38, '-', "2+3-Kanten-~tausch 1~(steilster~Abstieg)"_cp,
     "TSP: 2+3-Kantentausch 1(steilster Abstieg)"_cp,
     0, true, false, AufWeg<ZDKTAUSCH1>},
    {39, '-', "2+3-Kanten-~tausch 2~(erster~Schritt)"_cp,
     "TSP: 2+3-Kantentausch 2(erster Schritt)"_cp,
     0, true, false, AufWeg<ZDKTAUSCH2>},
    {40, '+', "Externes~Programm"_cp,
     "TSP: Externes Programm"_cp,
     STARTSTADT | BEFEHL, false, false, Extern, true, 0, OHNE_SCHRITTE},
}};

const VERFAHREN_ZEILE* ZEILE(int k) {
  if (k < 1 || k > tsp::MAXVERFAHREN) return nullptr;
  // The lookup goes by position, not by the field nummer: method 1 is index 0, method 40 index 39.
  // Rows must therefore stay in number order without gaps, or ZEILE and the lists made by NUMMERN
  // would disagree.
  return &VERFAHRENSTABELLE[k - 1];
}

// Methods that build their own tour accept every tour type as a start; improving ones need a
// finished round trip to work on. Method 6 thus gets the full set, method 31 only type 113, and 0
// or 41 the empty set.
tsp::WEGTYPMENGE WEGTYPEN_VON(int k) {
  if (k < 1 || k > tsp::MAXVERFAHREN) return {};
  if (!VERFAHRENSTABELLE[k - 1].verbessert) return tsp::AlleWegtypen();
  return tsp::WEGTYPMENGE().set(113);
}

// A number outside the table is passed on as the empty set of types, so no separate range check is
// made here.
tsp::ABLEHNUNG PRUEFE_LAUF(int k) { return tsp::LAUF_ABLEHNUNG(WEGTYPEN_VON(k)); }

// In the present table this holds for method 1 alone: the other rows that ask for a start city
// carry '+' and can run with start 0.
bool START_NOETIG(const VERFAHREN_ZEILE& z) { return (z.fragen & STARTSTADT) && z.flag != '+'; }

// True for methods 1 and 3. Method 3 fails START_NOETIG because its city is asked for as HINZU,
// not as STARTSTADT, so that bit is tested separately.
bool VON_HAND(const VERFAHREN_ZEILE& z) { return START_NOETIG(z) || (z.fragen & (ENDSTADT | HINZU)) != 0; }

std::vector<int> NUMMERN(const std::function<bool(const VERFAHREN_ZEILE&)>& passt) {
  std::vector<int> k;
  // Scanning in table order gives ascending numbers, which BEREICHE relies on to find its runs.
  for (const VERFAHREN_ZEILE& z : VERFAHRENSTABELLE)
    if (passt(z)) k.push_back(z.nummer);
  return k;
}

std::vector<int> NUMMERN_MIT(EIGENART a) {
  // ZUFALLSZAHLEN, for example, yields 5, 35 and 36.
  return NUMMERN([a](const VERFAHREN_ZEILE& z) { return (z.art & a) != 0; });
}

std::string AUFZAEHLUNG(const std::vector<int>& k, bool und) {
  std::string s;
  for (std::size_t i = 0; i < k.size(); ++i) {
    // The separator goes in front of each number but the first, so an empty list gives "" and a
    // single number stands alone even with `und`. For {23, 24} with `und`, i = 1 is the last index
    // and the text becomes "23 and 24".
    if (i > 0) s += und && i + 1 == k.size() ? " and " : ", ";
    s += std::to_string(k[i]);
  }
  return s;
}

// Splits the list into maximal runs of consecutive numbers and writes each in its shortest
// readable form. {6, 7, 8, 9, 11, 12, 40} gives "6-9, 11, 12, 40". The input should ascend: a step
// back or a repeated number ends the run, so {5, 5} becomes "5, 5".
std::string BEREICHE(const std::vector<int>& k) {
  std::string s;
  for (std::size_t i = 0; i < k.size();) {
    // j moves to the last index of the run that starts at i; for a number without a successor it
    // stays at i.
    std::size_t j = i;
    while (j + 1 < k.size() && k[j + 1] == k[j] + 1) ++j;
    if (!s.empty()) s += ", ";
    s += std::to_string(k[i]);
    // Three or more numbers make a range. A pair such as 11, 12 is written out by the branch
    // below, and a single number needs nothing further.
    if (j >= i + 2) {
      s += '-';
      s += std::to_string(k[j]);
    } else if (j == i + 1) {
      s += ", ";
      s += std::to_string(k[j]);
    }
    // Continues behind the run. As j is never below i, each round advances and the loop ends.
    i = j + 1;
  }
  return s;
}

void REGISTRIEREN() {
  tsp::VERFANZAHL = tsp::MAXVERFAHREN;
  // Five columns, as many rows as the catalogue needs (8 for 40 methods), so
  // a method added to the table gets its field.
  constexpr int kSpalten = 5;
  // Adding kSpalten - 1 before dividing rounds up: 40 methods give 44 / 5 = 8 rows, 41 would give
  // 45 / 5 = 9.
  tsp::VERFFORMAT = {kSpalten, static_cast<std::uint8_t>((tsp::MAXVERFAHREN + kSpalten - 1) / kSpalten)};
  tsp::VERFAHRENSTEXT = [](int k) {
    // k has to lie in 1..MAXVERFAHREN: the row is indexed directly, without the nullptr answer of
    // ZEILE.
    const VERFAHREN_ZEILE& z = VERFAHRENSTABELLE[k - 1];
    // TEXT is called at each request, not once at registration, so that the label and title follow
    // the language chosen at that moment.
    return tsp::VERFTEXT_T{z.flag, std::string(tsp::TEXT(z.label)), std::string(tsp::TEXT(z.titel))};
  };
  tsp::VERFAHRENSWEGTYPEN = WEGTYPEN_VON;
  tsp::VERFAHRENSKARTE = [](int k, int breite) { return KARTE(k, breite); };
}

}  // namespace tsp_alg
