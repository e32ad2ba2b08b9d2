// The comparison of methods over instance files: the rows of single runs, the
// summary per method and the writers (aligned text table, CSV, JSON lines,
// bar chart). Running the methods is the caller's part; everything here is
// pure formatting on finished rows.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tsp_alg {

// One method on one file.
struct VERGLEICH_LAUF {
  std::string datei;
  int methode = 0;
  std::string titel;          // code page 437, as the method table holds it
  int start = 0;              // start city of the result, 0 where none applies
  std::int64_t laenge = 0;    // thousandths of a map unit
  std::int64_t optimum = 0;   // shortest round trip of the file
  bool optimum_bewiesen = true;
  double sekunden = 0;
};

// Gap of `laenge` above `optimum` in percent; none when the optimum is 0 and
// the length is not (a share of nothing).
std::optional<double> LUECKE(std::int64_t laenge, std::int64_t optimum);

// One method over all files, in the order the methods first appear.
struct VERGLEICH_SUMME {
  int methode = 0;
  std::string titel;
  int laeufe = 0;
  int optimal = 0;               // runs that reached the optimum
  std::optional<double> mittel;  // mean gap over the runs that have one
  std::optional<double> schlechteste;
  double mittlere_sekunden = 0;
};

std::vector<VERGLEICH_SUMME> ZUSAMMENFASSEN(const std::vector<VERGLEICH_LAUF>& laeufe);

// An aligned table of the runs, then one summary block.
void SCHREIBE_TABELLE(std::ostream& aus, const std::vector<VERGLEICH_LAUF>& laeufe,
                      const std::vector<VERGLEICH_SUMME>& summen);
// Header file,method,title,start,length,optimum,gap_percent,seconds; one line
// per run, fields quoted where they hold a comma or a quote.
void SCHREIBE_CSV(std::ostream& aus, const std::vector<VERGLEICH_LAUF>& laeufe);
// One JSON object per run, then one per method with "summary":true.
void SCHREIBE_JSON(std::ostream& aus, const std::vector<VERGLEICH_LAUF>& laeufe,
                   const std::vector<VERGLEICH_SUMME>& summen);
// A horizontal bar chart of the mean gap per method, drawn on the canvas in
// the screen font and written as PNG through platform::WriteFile. False with
// the reason (files.h, without the file name) when it cannot be written.
bool SCHREIBE_DIAGRAMM(const std::string& pfad, const std::vector<VERGLEICH_SUMME>& summen,
                       std::string& fehler);

}  // namespace tsp_alg
