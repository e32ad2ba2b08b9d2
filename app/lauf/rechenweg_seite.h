// The worked solution of a run as one printable HTML page. Method 30: the
// table, each node's reduced matrix with its reductions, penalties, bound,
// decision and the steps of the search it belongs to, the search tree as
// inline SVG (folded where it would not fit a page) and the result. Every
// other method: the instance, each step's text with a small map of it, the
// result. No script, nothing loaded from elsewhere, every text escaped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "workbench/kern/babknoten.h"
#include "workbench/kern/model.h"
#include "workbench/kern/schritt.h"

namespace lauf {

// Records of method 30 kept whole (for their sections), at most this many.
inline constexpr std::size_t kRechenwegBaumGrenze = 1000;
// Matrices are shown up to this many cities.
inline constexpr int kRechenwegMatrixStaedte = 12;
// The search tree's entries kept in brief for the drawing, at most this many
// (32 bytes each); the drawing counts those past it as left out.
inline constexpr std::size_t kRechenwegEintraege = 1000000;
// Steps kept (their texts and pictures); the page says where it stops. A
// thousand records lead to at most twice as many steps.
inline constexpr std::size_t kRechenwegSchritte = 2000;
// Up to this many cities every step has its picture; above, about this many
// pictures: every k-th step from the first, k = ceil(steps / kRechenwegBilder),
// and the last.
inline constexpr int kRechenwegBildStaedte = 12;
inline constexpr std::uint64_t kRechenwegBilder = 12;
// The widest picture on the page: A4 landscape at 96 pixels an inch.
inline constexpr int kRechenwegSeitenbreite = 1123;

// One entry of the search tree as the drawing needs it.
struct BAUMEINTRAG {
  std::uint64_t nummer = 0;  // 0: an exclude branch cut unvisited
  std::uint64_t eltern = 0;
  std::int64_t schranke = 0;
  tsp::KANTE kante;
  tsp::BAB_ZWEIG zweig = tsp::BAB_ZWEIG::WURZEL;
  tsp::BAB_AUSGANG ausgang = tsp::BAB_AUSGANG::SCHRANKE;
};

struct RECHENWEG {
  int verfahren = 30;
  std::string datei;  // as given, UTF-8
  int n = 0;
  tsp::ENTFTYP art = tsp::KART;
  std::vector<std::int32_t> tabelle;  // n x n, row by row (the diagonal is not shown)
  std::vector<tsp::STADT> orte;       // the cities 1..n on the map, at [0..n-1]
  // Method 30: the first records of the search, at most
  // kRechenwegBaumGrenze; those past `max_matrizen` nodes, and all of them
  // above kRechenwegMatrixStaedte cities, without their matrix. Beside each,
  // the number of steps reported before it: its own step comes next.
  std::vector<tsp::BAB_KNOTEN> knoten;
  std::vector<std::uint64_t> knoten_schritt;
  std::vector<BAUMEINTRAG> baum;  // every entry, up to kRechenwegEintraege
  std::uint64_t max_matrizen = 200;
  std::uint64_t besucht = 0;     // nodes the search visited in all
  std::uint64_t eintraege = 0;   // records in all (visited and unvisited excludes)
  // The steps of the run in their order, the first kRechenwegSchritte.
  std::vector<tsp::SCHRITT> schritte;
  std::uint64_t schritte_gesamt = 0;
  tsp::WEG tour;                 // the result
  std::int64_t laenge = 0;
  int start = 0;                 // the result's start city; 0 where none applies
  std::optional<std::uint64_t> saat;  // the random methods' seed
  // Written by `tsp-batch worked`: the page names its option --max-nodes,
  // which the browser's page has not.
  bool kommandozeile = true;
  // The line `solve` prints for this run, which `worked` prints after
  // writing the page. Not on the page: a handout has no JSON; its result
  // says the tour, the length and the nodes in words.
  std::string loesung;
};

// The steps of `gesamt` (numbered from 1) that get a picture on a page of n
// cities, ascending.
std::vector<std::uint64_t> RECHENWEG_BILDSCHRITTE(std::uint64_t gesamt, int n);

std::string RECHENWEG_HTML(const RECHENWEG& r);

// The task sheet of a class set (tsp-batch sheet): the instance as the
// worked page shows it (the map with the city numbers, or the table), the
// task in words, the code that opens the same instance, one box per
// question with the form of its answer. Nothing of the method's result:
// `r` needs the instance only (RECHENWEG_ABSCHLIESSEN), its tour is not read.
struct AUFGABENBLATT {
  std::string titel;                // UTF-8 HTML, the heading
  std::string aufgabe;              // UTF-8 HTML, the task in words
  std::vector<std::string> felder;  // UTF-8 HTML, the form of each answer
};
std::string AUFGABENBLATT_HTML(const RECHENWEG& r, const AUFGABENBLATT& a);

}  // namespace lauf
