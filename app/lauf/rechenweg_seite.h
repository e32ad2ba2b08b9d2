// The worked solution of method 30 as one printable HTML page: the table,
// each node's reduced matrix with its reductions, penalties, bound and
// decision, the search tree as inline SVG and the result. No script, nothing
// loaded from elsewhere, every text escaped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "workbench/kern/babknoten.h"
#include "workbench/kern/model.h"

namespace lauf {

// Nodes (records in search order) up to this many are drawn in the tree.
inline constexpr std::size_t kRechenwegBaumGrenze = 1000;
// Matrices are shown up to this many cities.
inline constexpr int kRechenwegMatrixStaedte = 12;

struct RECHENWEG {
  std::string datei;  // as given, UTF-8
  int n = 0;
  std::vector<std::int32_t> tabelle;  // n x n, row by row (the diagonal is not shown)
  // The first records of the search, at most kRechenwegBaumGrenze; those
  // past `max_matrizen` nodes, and all of them above kRechenwegMatrixStaedte
  // cities, without their matrix.
  std::vector<tsp::BAB_KNOTEN> knoten;
  std::uint64_t max_matrizen = 200;
  std::uint64_t besucht = 0;     // nodes the search visited in all
  std::uint64_t eintraege = 0;   // records in all (visited and unvisited excludes)
  tsp::WEG tour;                 // the result
  std::int64_t laenge = 0;
  // Written by `tsp-batch worked`: the page names its option --max-nodes,
  // which the browser's page has not.
  bool kommandozeile = true;
  // The line `solve` prints for this run, which `worked` prints after
  // writing the page. Not on the page: a handout has no JSON; its result
  // says the tour, the length and the nodes in words.
  std::string loesung;
};

std::string RECHENWEG_HTML(const RECHENWEG& r);

}  // namespace lauf
