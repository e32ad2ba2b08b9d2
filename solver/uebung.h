// The step exercise: a student names each choice a method makes, the grader
// judges it under the method's own rule. One grader for every front end (the
// window, the page, `tsp-batch exercise`); it has no window and draws nothing.
//
// How it works: UEBUNG_ANLEGEN runs the method once, as the step view does,
// and keeps its steps; each step that chooses something poses one question
// (an insertion two: the city, then the edge it replaces; a run of an
// exchange ends in one whose answer is "none"; branch and bound asks of its
// first nodes, annealing and threshold accepting of their first moves, see
// UEBUNG_BAB_KNOTEN and UEBUNG_ZUEGE). UEBUNG_PRUEFEN rates the student's
// choice and the method's under the method's rule (distance, ratio, sum,
// product, growth, gain, penalty, ...) and says right, also right (equal
// under the rule; the method's tie-break took the other) or wrong.
// Whatever the verdict, the exercise goes on from the method's step (one
// mistake costs one step), so the method's tour is the result of every
// exercise. The method's code stays as it is: the grader evaluates the rule
// itself, and the tests check on random tables of every kind that the rule's
// own choice (UEBUNG_REGELWAHL) is the method's on every step. Where the
// grader has to make part of the run again to know the state (the runs of
// 38 and 39, the first level of 35 and 36), it checks that what it made is
// the method's steps, and poses no exercise where it is not.
//
// A front end's loop: UEBUNG_ANLEGEN; if !moeglich show `ohne_text` and run
// the ordinary step view; otherwise for each question q: show the steps
// before `fragen[q].schritt` (those that choose nothing, such as the
// closing return), ask `fragen[q].text`, judge the answer (UEBUNG_ANTWORTEN
// keeps the count), show the verdict's text, then the method's step
// `fragen[q].schritt` (for the city of an insertion: only after its edge,
// the next question of the same step; a question the method answers
// "none", `fragen[q].loesung.keiner`, has no step of its own: the steps up
// to `fragen[q].schritt` come before it, none after). At the end
// UEBUNG_ENDTEXT, the remaining steps and the method's result (`weg`,
// `laenge`).
//
// Texts are code page 437 in the chosen language, each at most 96
// characters (the message bar).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "solver/ergebnis.h"
#include "workbench/kern/babknoten.h"
#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"
#include "workbench/kern/schritt.h"

namespace tsp_alg {

// What a question asks for, and so the form of its answer.
enum class FRAGEART : std::uint8_t {
  STADT,   // a city; typed "7"
  KANTE,   // an edge of the tour, in the tour's direction; typed "3-5"
  PAAR,    // two cities, typed "3-5" or "3 5": one of each sub-tour joined (22); the two
           // ends of the edge that joins the tree, either order (2, 3); the city before
           // and the city after the added city of a one-tree, in that order (3); the
           // two cities swapped (31, 32)
  ZWEIKANTEN,  // two edges of the tour an exchange removes (33, 34, 38, 39); typed "3-5 7-9"
  DREIKANTEN,  // three edges of the tour (37-39); typed "3-5 7-9 11-12"
  ZAHL,        // a length as the bar writes it, in ANTWORT::zahl (thousandths); typed "1234.567"
  JA_NEIN,     // yes or no, in ANTWORT::ja; typed "j" or "n" ("y" or "n")
  ZELLE,       // a cell of the node's matrix (30), its row and column city; typed "3-7"
  ANTEIL,      // a probability as the bar writes it, in ANTWORT::wert; typed "0.7830" (35)
};

enum class URTEILART : std::uint8_t {
  RICHTIG,       // the method's choice
  AUCH_RICHTIG,  // as good under the rule; the tie-break took the other
  FALSCH,
  OFFEN,         // not answered (an answer file that ended early)
};

// What the values of a verdict are, in the units of `tsp-batch trace`:
// lengths and distances in thousandths, a product in millionths, a ratio as
// it is.
enum class MASS : std::uint8_t {
  ENTFERNUNG,  // 6, 8 (first city), 9, 12, 13, 22: the distance; 1: the tentative
               // distance from the start over the cities settled
  QUOTIENT,    // 7, 8, 14-17: distance over the city's distance to the start
  SUMME,       // 18, 19: distance plus the city's distance to the start
  PRODUKT,     // 20, 21: distance times the city's distance to the start
  ZUWACHS,     // 10, 11, the edge of 9-21: how much longer the tour gets
  NUMMER,      // 10: the city's number (the method adds them in order)
  // Added with the families after the first: the words of the step view.
  LAENGE,              // 2, 3: the edge's length (the one-tree's two edges: their sum)
  STAEDTE,             // 23: the cities on the shortest path to the destination
  MITTEL,              // 24: that path's mean edge
  STARTABSTAND,        // 25, 26: the destination's distance to the start
  START_MAL_STAEDTE,   // 27: that distance times the cities on the path
  START_DURCH_MITTEL,  // 28: that distance over the path's mean edge
  BAUMKANTEN,          // 29: the tree edges the walk goes until it reaches the city
  GEWINN,              // 31-34, 37-39: how much shorter the exchange makes the tour (37:
                       // counted on the six edges it changes, as the method counts it)
  SCHRANKE,            // 30: a node's bound (whether it is cut: against URTEIL::grenze)
  STRAFE,              // 30: a zero's penalty (row plus column)
  WAHRSCHEINLICHKEIT,  // 35: that the move is accepted (against the number drawn, URTEIL::grenze)
  AENDERUNG,           // 36: how much longer the move makes the tour (against the threshold)
};

// An answer. A city: stadt[0]; an edge, a pair or a cell: stadt[0]-stadt[1];
// two or three edges: stadt[0]-stadt[1] stadt[2]-stadt[3] (stadt[4]-stadt[5]);
// `keiner`: "none" (an exchange that cannot shorten the tour; the cities
// stay 0); `ja`: yes (JA_NEIN); `zahl`: a length in thousandths (ZAHL);
// `wert`: a probability (ANTEIL).
struct ANTWORT {
  FRAGEART art = FRAGEART::STADT;
  tsp::STADTNR stadt[6] = {0, 0, 0, 0, 0, 0};
  bool keiner = false;
  bool ja = false;
  std::int64_t zahl = 0;
  double wert = 0.0;
  bool operator==(const ANTWORT&) const = default;
};

// 35, 36: the move a question shows, the first moves of the first level:
// the two-edge exchange of the tour positions i and j (as KTAUSCH in
// solver/tausch.h makes it, removing the edges `entfernt`), how much longer
// it makes the tour, the level's temperature or threshold (thousandths),
// the number drawn against the probability of acceptance (35; -1: none, a
// move that does not lengthen the tour is taken without) and whether the
// method took the move.
struct UEBUNGSZUG {
  int nummer = 0;  // the try of the level, from 1
  int i = 0;
  int j = 0;
  tsp::KANTE entfernt[2];
  std::int64_t aenderung = 0;
  double temperatur = 0.0;
  bool schwelle = false;
  double zufall = -1.0;
  bool angenommen = false;
};

struct UEBUNGSFRAGE {
  FRAGEART art = FRAGEART::STADT;
  int schritt = 0;          // the step it asks for, counted from 1 as `trace` lists them; where
                            // the method's answer is "none" no step answers it: the last step
                            // before it (0: none); 30: the step the node leads to; 35, 36: the
                            // first level's step, for every question
  int teil = 0;             // 0; 1 for the edge of an insertion (its city was question q-1)
                            // and for the two edges at the added city of a one-tree (3);
                            // 30: 0 the root's bound, 1 whether a node is cut, 2 its zero
  // The state before the step, drawn as the step view draws a partial
  // tour (0 separates pieces): the path, tour or sub-tours; 1: the edges of
  // the shortest paths to the cities settled (0, a, b for each, in the order
  // settled); 2, 3: the tree so far; 23-28, 29: the walk so far; 30: the
  // edges fixed at the node, as paths; 31-39: the round trip before the move.
  tsp::WEG weg;
  tsp::WEG kandidaten;      // STADT, PAAR: the cities that may be named (1: the tentative ones
                            // in the method's list order; 2, 3: those not in the tree yet;
                            // empty for a swap: any two)
  tsp::STADTNR stadt = 0;   // the edge of an insertion: the city that goes in; 3: the added city
  tsp::WEG baum;            // 29: the tree the walk follows (edge-list form, see solver/baeume.h)
  tsp::BAB_KNOTEN knoten;   // 30: the node as on paper (its matrix after the reduction, the bound)
  UEBUNGSZUG zug;           // 35, 36: the move asked about (the tour before it is `weg`)
  bool keine = false;       // "none" is an answer (the exchanges): typed "keine", "none" or "0"
  // 32, 34, 39 (the first shorter exchange is made at once): where the
  // method's scan goes on, as the positions (i, j) of the pair of tour
  // positions it tries next (0 0 for the other methods).
  int ab_i = 0;
  int ab_j = 0;
  ANTWORT loesung;          // the method's own choice (from its step)
  std::string text;         // the question for the bar: "Welche Stadt kommt als nächste? Stadt anklicken"
};

struct URTEIL {
  URTEILART art = URTEILART::OFFEN;
  MASS mass = MASS::ENTFERNUNG;
  bool wert_antwort_da = false;  // false: the answer was no candidate (a city already in the tour),
                                 // or has no value of its own (yes or no)
  double wert_antwort = 0.0;     // the rule's value of the student's choice
  double wert_verfahren = 0.0;   // and of the method's
  // A yes or no: the value both answers are judged by is wert_verfahren,
  // this is what the rule holds it against (30: the best length, or the
  // length limit before there is one; 36: the threshold). 35: the number
  // drawn against the probability (none for a move that shortens the tour).
  bool grenze_da = false;
  double grenze = 0.0;
  std::string text;              // "Richtig: ...", "Auch richtig: ...", "Falsch: ..." for the bar
};

struct UEBUNG {
  int verfahren = 0;
  tsp::STADTNR anfang = 0;
  std::uint64_t saat = 0;        // 35, 36: the seed of the run's draws (the record keeps it)
  bool moeglich = false;         // false: no exercise; `ohne_text` says why (the bar shows it)
  std::string ohne_text;
  tsp::INSTANZ inst;             // the instance it was made on (a copy: the rule reads it)
  std::vector<tsp::SCHRITT> schritte;  // every step of the method, in `trace`'s order
  std::vector<UEBUNGSFRAGE> fragen;
  LAUF status = LAUF::OK;        // of the method's run
  tsp::WEG weg;                  // the method's result, as after a normal run
  std::int64_t laenge = -1;      // its length (-1: no round trip)
  // The course of the exercise, for UEBUNG_ANTWORTEN: one entry per answered question.
  std::vector<ANTWORT> antworten;
  std::vector<URTEIL> urteile;
  int richtig = 0;               // right or also right so far
};

// Branch and bound (30) has its exercise up to this many cities (its
// matrix fits the screen) and asks of the first nodes of its search only
// (each one whether it is cut and, where it branches, on which zero; the
// rest are shown as steps).
inline constexpr int UEBUNG_BAB_STAEDTE = 12;
inline constexpr int UEBUNG_BAB_KNOTEN = 20;
// Simulated annealing and threshold accepting (35, 36) ask of this many
// moves, the first of their first level (a level tries a hundred per city);
// every question has that level's step.
inline constexpr int UEBUNG_ZUEGE = 10;

// Whether method `verfahren` has an exercise at all (4, 5 and 40 never
// have; a method added without one says so in UEBUNG::ohne_text).
bool UEBUNG_VORHANDEN(int verfahren);

// The exercise of method `verfahren` on `inst` from the tour `start` (the
// methods that improve a tour) and the start city `anfang` (3: the city
// added to the one-tree). `anfang` 0 for a method that takes one is no
// exercise: an automatic start sweep poses no questions ("erst eine
// Startstadt wählen"). The run is the method's, as in the step view: its
// tour and tie-breaks are what a normal run gives.
UEBUNG UEBUNG_ANLEGEN(const tsp::INSTANZ& inst, int verfahren, const tsp::WEG& start, tsp::STADTNR anfang);
// The same with the seed of the draws of 35 and 36 (the run's own
// generator, the program's stays as it was): the same seed, the same run
// and questions. The form above draws the seed of 35 and 36 from the
// program's generator and keeps it in UEBUNG::saat (the other methods draw
// nothing).
UEBUNG UEBUNG_ANLEGEN(const tsp::INSTANZ& inst, int verfahren, const tsp::WEG& start, tsp::STADTNR anfang,
                      std::uint64_t saat);

// Judges `a` on question `frage` (0 <= frage < fragen.size()). An answer of
// another FRAGEART than the question's, or no candidate (a city already in
// the tour, an edge the tour lacks), is wrong without a value of its own.
// Pure: the exercise is not changed.
URTEIL UEBUNG_PRUEFEN(const UEBUNG& u, int frage, const ANTWORT& a);

// Judges `a` on the next open question, records it and counts it; the
// question's index is u.antworten.size() - 1 afterwards. Call only while
// u.antworten.size() < u.fragen.size().
const URTEIL& UEBUNG_ANTWORTEN(UEBUNG& u, const ANTWORT& a);

// The rule's own choice on question `frage`, found by the grader over every
// candidate with the method's tie-break; equal to fragen[frage].loesung
// (the tests check it on every step).
ANTWORT UEBUNG_REGELWAHL(const UEBUNG& u, int frage);

// Reads a typed answer to question `frage` ("7", "3-5", "3-5 7-9", where
// "none" is an answer also "keine", "none" or "0"; blanks around it
// allowed, commas between edges). False for a line that is no answer of
// that form or names a city the instance lacks.
bool ANTWORT_LESEN(const UEBUNG& u, int frage, std::string_view zeile, ANTWORT& a);
// The answer as it is typed: "7", "3-5", "3-5 7-9", "none".
std::string ANTWORT_TEXT(const ANTWORT& a);

// The bar at the end: "Übung beendet: 11 von 13 Schritten richtig".
std::string UEBUNG_ENDTEXT(const UEBUNG& u);

// The verdict's word as the record writes it: "right", "also right",
// "wrong", "open".
const char* URTEIL_NAME(URTEILART a);
// The values' field name in the record: "distance", "ratio", ...
const char* MASS_FELD(MASS m);

// The record of an exercise (JSON lines, UTF-8): one line per question
// answered or not, as `tsp-batch exercise` prints them, then the summary
// line. Written after the exercise or during it (open questions count as
// such). A student hands it in; `tsp-batch exercise --answers RECORD`
// reads the answers from it and judges them again.
std::string UEBUNG_ZEILE(const UEBUNG& u, int frage, const ANTWORT* a, const URTEIL& urteil);
std::string UEBUNG_SCHLUSSZEILE(const UEBUNG& u, int richtig);
std::string UEBUNG_PROTOKOLL(const UEBUNG& u);

}  // namespace tsp_alg
