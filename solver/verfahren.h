// The catalogue of the solution methods: one row per method with everything
// the window, the batch command, the dispatch and the tests need to know
// about it, and its registration in the workbench's method registry.
//
// Adding a method (what the code asks for, file by file):
//   1. its algorithm in a file of its family (or a new file) in solver/, with
//      a cancel check (PRUEFE_ABBRUCH) at least every few milliseconds and its
//      counters published in the run's FORTSCHRITT record; a method without
//      a result throws GESCHEITERT with its message;
//   2. one row below, in verfahren.cpp, and tsp::MAXVERFAHREN one higher
//      (workbench/kern/model.h; the table and the cards are arrays of that
//      size): what it asks for, whether it improves a round trip, builds one,
//      carries a tree, the largest instance compare offers it for, its run
//      function (one of the ways in verfahren.cpp: AufWeg, MitStadt, MitStart,
//      AbStart) and its traits (EIGENART);
//   3. its label and title as msgids with their English in
//      workbench/texte/de.po and en.po;
//   4. its card: a row of kKarten in erklaerung.cpp (its FAMILIE and the four
//      paragraphs, each a msgid of de.po and en.po);
//   5. tests of its own beside its family's, and its hand-checked cases.
// The grid (through the registry's readers), tsp-batch (options, messages,
// help, compare), the worked page and the family tests read the row instead
// of comparing numbers. The exercises (uebung.cpp) still pick their kind by
// number: a new method has none ("noch nicht") until it is given one there.
//
// Names: the methods' standing procedure names (NNEIGHBOUR, CINSERT, BAB,
// ...) stay UPPERCASE as they are; each takes the instance it works on as
// its first parameter (const tsp::INSTANZ& inst) and reads nothing else of
// the workbench. What a header adds is UPPERCASE like its neighbours, what
// stays in a file CamelCase, variables, parameters and fields lower case
// (see the README's layout section).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/ergebnis.h"
#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"

namespace tsp_alg {

// Runs a method on the instance, from the tour in ERGEBNIS::weg (the start
// tour), leaving its new tour there; see ergebnis.h.
using AUSFUEHRUNG = void (*)(const tsp::INSTANZ&, const AUFTRAG&, ERGEBNIS&);

// What a method asks its user for, as bits of VERFAHREN_ZEILE::fragen.
enum FRAGE : std::uint8_t {
  STARTSTADT = 1,  // a start city: picked for "+" methods (else automatic), required otherwise
  ENDSTADT = 2,    // the end city of a path
  HINZU = 4,       // the city added to a tree
  VERSUCHE = 8,    // a number of tries
  BEFEHL = 16,     // the command line of an external program
};

// What sets a method apart where the window, tsp-batch and the tests treat
// it on its own, as bits of VERFAHREN_ZEILE::art: read there instead of its
// number, so that a new method with the same trait is treated alike.
enum EIGENART : std::uint8_t {
  SUCHBAUM = 1,       // searches a tree of nodes: on several threads (--threads), node by node on the worked page
  ZUFALLSZAHLEN = 2,  // draws random numbers: a seed repeats its run
  OHNE_SCHRITTE = 4,  // reports no steps (an external program's work is its own): no worked page
};

struct VERFAHREN_ZEILE {
  int nummer;
  char flag;               // '+': runs from a picked start city or tries every one
  std::string_view label;  // menu label, "~" breaks the line (code page 437)
  std::string_view titel;  // title bar text (code page 437)
  std::uint8_t fragen;     // FRAGE bits
  bool verbessert;         // improves the current tour: accepts only the round trip (type 113)
  bool baum;               // the result carries a spanning tree (ERGEBNIS::baum)
  AUSFUEHRUNG lauf;        // runs the method (see ergebnis.h)
  bool rundreise = true;   // its result is a round trip over every city (not a path or a tree)
  int vergleich_bis = 0;   // compare offers it up to this many cities; 0: any number
  std::uint8_t art = 0;    // EIGENART bits
};

// Row k-1 describes method k.
extern const std::array<VERFAHREN_ZEILE, tsp::MAXVERFAHREN> VERFAHRENSTABELLE;

// The row of method k; nullptr outside 1..MAXVERFAHREN.
const VERFAHREN_ZEILE* ZEILE(int k);

// Installs the workbench's view of this catalogue (tsp::VERFAHRENSTEXT,
// VERFAHRENSWEGTYPEN, VERFAHRENSKARTE, which read the rows when asked) and
// sets VERFANZAHL and the grid's VERFFORMAT from the table's size.
void REGISTRIEREN();

// The accepted tour types of method k (1..MAXVERFAHREN); none outside.
tsp::WEGTYPMENGE WEGTYPEN_VON(int k);

// Whether method k can run on the present instance, and if not, why.
tsp::ABLEHNUNG PRUEFE_LAUF(int k);

// The method needs its start city given (it has no automatic variant).
bool START_NOETIG(const VERFAHREN_ZEILE& z);
// The method needs a city picked by hand (start without automatic variant,
// end or added city): no run over many files can give it one.
bool VON_HAND(const VERFAHREN_ZEILE& z);

// The numbers of the methods whose row passes `passt`, in the catalogue's
// order: what a help text or a test names instead of typing the numbers.
std::vector<int> NUMMERN(const std::function<bool(const VERFAHREN_ZEILE&)>& passt);
// The methods with EIGENART bit `a`.
std::vector<int> NUMMERN_MIT(EIGENART a);
// "30", "23, 24"; with `und` the last joined by " and " ("5, 35 and 36").
std::string AUFZAEHLUNG(const std::vector<int>& k, bool und = false);
// "6-9, 11-21, 40": runs of three and more as ranges, for a list too long to
// read number by number.
std::string BEREICHE(const std::vector<int>& k);

}  // namespace tsp_alg
