// The comparison of methods over instance files: the rows of single runs, the
// summary per method and the writers (aligned text table, CSV, JSON lines,
// charts in vergleich_diagramm.h, the report in vergleich_bericht.h). Running
// the methods is the caller's part; everything here is pure formatting on
// finished rows.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/batch/statistik.h"

namespace tsp_batch {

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
  int staedte = 0;            // cities of the file
};

// Gap of `laenge` above `optimum` in percent; none when the optimum is 0 and
// the length is not (a share of nothing).
std::optional<double> LUECKE(std::int64_t laenge, std::int64_t optimum);

// One method over all files (or over the files of one size), in the order
// the methods first appear.
struct VERGLEICH_SUMME {
  int methode = 0;
  std::string titel;
  int laeufe = 0;
  int optimal = 0;               // runs that reached the optimum
  std::optional<double> mittel;  // mean gap over the runs that have one
  std::optional<double> schlechteste;
  double mittlere_sekunden = 0;
  std::optional<int> staedte;    // the size, in a summary per size
  std::vector<double> luecken;   // the gaps of the runs that have one, in run order
  KENNZAHLEN streuung;           // of `luecken`; mittel and schlechteste are its mean and largest
};

std::vector<VERGLEICH_SUMME> ZUSAMMENFASSEN(const std::vector<VERGLEICH_LAUF>& laeufe);
// One summary per number of cities, the sizes ascending, the methods of a
// size in the order they first appear; one block even when all files have
// the same size (the time chart needs it; the writers show these blocks
// only when there are several sizes).
std::vector<VERGLEICH_SUMME> ZUSAMMENFASSEN_JE_GROESSE(const std::vector<VERGLEICH_LAUF>& laeufe);
// The number of different sizes among these summaries.
int GROESSEN(const std::vector<VERGLEICH_SUMME>& je_groesse);
// The number of different files among the runs.
int DATEIEN(const std::vector<VERGLEICH_LAUF>& laeufe);

// The texts of the table, also for the report (a length is
// tsp::LAENGE_TEXT): a gap in percent with two decimals or "-"; seconds with
// three decimals; the confidence interval as "low..high" or "-".
std::string PROZENT_TEXT(const std::optional<double>& g);
std::string SEKUNDEN_TEXT(double sekunden);
std::string CI95_TEXT(const KENNZAHLEN& k);

// An aligned table of the runs, then one summary block, then one table of
// the summaries per size when there are several sizes.
void SCHREIBE_TABELLE(std::ostream& aus, const std::vector<VERGLEICH_LAUF>& laeufe,
                      const std::vector<VERGLEICH_SUMME>& summen,
                      const std::vector<VERGLEICH_SUMME>& je_groesse = {});
// Header file,method,title,start,length,optimum,gap_percent,seconds; one line
// per run, fields quoted where they hold a comma or a quote.
void SCHREIBE_CSV(std::ostream& aus, const std::vector<VERGLEICH_LAUF>& laeufe);
// One JSON object per run, then one per method with "summary":true; when
// there are several sizes, then one per size and method with "cities".
// Figures that need more runs than there are (the spread of one gap) are
// null.
void SCHREIBE_JSON(std::ostream& aus, const std::vector<VERGLEICH_LAUF>& laeufe,
                   const std::vector<VERGLEICH_SUMME>& summen,
                   const std::vector<VERGLEICH_SUMME>& je_groesse = {});
// The summary rows as CSV, the columns named as the JSON fields:
// cities,method,title,runs,optimal,mean_gap_percent,worst_gap_percent,
// mean_seconds,median_gap_percent,stddev_gap_percent,ci95_low_percent,
// ci95_high_percent; cities and missing figures are empty fields in the
// overall rows; the rows per size follow when there are several sizes.
void SCHREIBE_SUMMEN_CSV(std::ostream& aus, const std::vector<VERGLEICH_SUMME>& summen,
                         const std::vector<VERGLEICH_SUMME>& je_groesse = {});

}  // namespace tsp_batch
