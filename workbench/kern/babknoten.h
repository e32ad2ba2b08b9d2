// One node of the branch-and-bound search of method 30 as a class works it
// on paper: the matrix after the node's reduction, the reductions, the bound,
// the penalty of every zero and what the search did next. Filled by the
// search from its own working matrix, only while someone watches (the
// window's matrix view, `tsp-batch trace` and `worked`).
#pragma once

#include <cstdint>
#include <vector>

#include "workbench/kern/model.h"
#include "workbench/kern/schritt.h"

namespace tsp {

enum class BAB_ZWEIG : std::uint8_t {
  WURZEL,  // the first node: nothing fixed yet
  EIN,     // the parent's edge `kante` included
  AUS,     // the parent's edge `kante` excluded
};

enum class BAB_AUSGANG : std::uint8_t {
  VERZWEIGT,  // branches on the zero (`zeile`, `spalte`)
  SCHRANKE,   // cut: the bound reaches the best length
  LEER,       // cut: a row or column without an allowed entry
  RUNDREISE,  // a 2 x 2 matrix was left: a new best round trip `rundreise`
  // The exclude branch of node `eltern` was never visited: its bound (the
  // parent's bound plus the zero's penalty) reaches the best length. Such a
  // record has `nummer` 0 and no matrix.
  NICHT_BESUCHT,
};

struct BAB_NULL {
  std::uint8_t zeile = 0;   // position in `zeilen`
  std::uint8_t spalte = 0;  // position in `spalten`
  std::int32_t strafe = 0;  // row penalty plus column penalty
};

struct BAB_KNOTEN {
  std::uint64_t nummer = 0;  // in the order of the search, from 1
  std::uint64_t eltern = 0;  // 0 for the first node
  BAB_ZWEIG zweig = BAB_ZWEIG::WURZEL;
  KANTE kante;    // the edge that made the node (none for the first)
  int tiefe = 0;  // the number of fixed edges
  // The open rows and columns (city numbers) and the matrix over them after
  // the reduction, row by row; a forbidden entry is MAXSTRECKE.
  std::vector<STADTNR> zeilen;
  std::vector<STADTNR> spalten;
  std::vector<std::int32_t> matrix;
  std::vector<std::int32_t> zeilen_reduktion;
  std::vector<std::int32_t> spalten_reduktion;
  std::int64_t kosten_vorher = 0;  // the parent's bound, handed down
  std::int64_t reduktion = 0;      // the sum of all reductions
  std::int64_t schranke = 0;       // kosten_vorher + reduktion
  std::int64_t bestlaenge = -1;    // the best length when the node was decided; -1: none yet
  BAB_AUSGANG ausgang = BAB_AUSGANG::SCHRANKE;
  // VERZWEIGT: every zero in row-major order, the chosen one, its penalty and
  // the bound of the exclude branch (schranke + strafe).
  std::vector<BAB_NULL> nullen;
  int zeile = -1;
  int spalte = -1;
  std::int32_t strafe = 0;
  std::int64_t ausschluss_schranke = -1;
  WEG rundreise;  // RUNDREISE: the new best trip

  int Groesse() const { return static_cast<int>(zeilen.size()); }
  std::int32_t Eintrag(int i, int j) const { return matrix[static_cast<std::size_t>(i) * zeilen.size() + j]; }
};

}  // namespace tsp
