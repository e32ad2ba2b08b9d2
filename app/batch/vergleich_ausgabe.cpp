/*
 * Condenses finished runs into summary rows and writes both as an aligned table, CSV or one JSON
 * object per line, with a separate CSV of the summaries alone. Every gap comes from LUECKE, and
 * both kinds of summary, over all runs and per number of cities, go through the same
 * Zusammenfassen with a different filter. The caller computes the summaries first and hands them
 * to the writers, which drop the rows per size when fewer than two sizes occur. Titles stay in
 * code page 437 inside the rows and become UTF-8 only on output. Nothing is kept between calls.
 */
#include "app/batch/vergleich_ausgabe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/cp437.h"
#include "workbench/kern/zahltext.h"

namespace tsp_batch {

namespace {

// Rounds to the given number of decimals: 2.346 with two gives 2.35. Text beyond 63 characters
// would be cut by snprintf.
std::string Dezimal(double wert, int stellen) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.*f", stellen, wert);
  return puffer;
}

// Lengths as the screen shows them: map units with three decimals, exact.
std::string Laenge(std::int64_t tausendstel) { return tsp::LAENGE_TEXT(tausendstel); }

// A missing gap shows as "-", which keeps it apart from a true gap of 0.00.
std::string Luecke(const std::optional<double>& l) { return l ? Dezimal(*l, 2) : "-"; }

// The summary of the runs in `laeufe` that `dazu` takes, per method in the
// order they first appear.
template <class DAZU>
std::vector<VERGLEICH_SUMME> Zusammenfassen(const std::vector<VERGLEICH_LAUF>& laeufe, DAZU dazu) {
  std::vector<VERGLEICH_SUMME> summen;
  // Method number to index in `summen`. An index stays valid when the vector grows, a pointer
  // would not. Runs of methods 7, 6, 7 give the rows 7, 6, and the third run finds index 0 again.
  std::map<int, std::size_t> platz;
  for (const VERGLEICH_LAUF& l : laeufe) {
    if (!dazu(l)) continue;
    // summen.size() is read before the row is appended, so for a new method it is exactly the
    // index the row is about to get.
    auto [it, neu] = platz.try_emplace(l.methode, summen.size());
    if (neu) {
      summen.emplace_back();
      summen.back().methode = l.methode;
      summen.back().titel = l.titel;
    }
    VERGLEICH_SUMME& s = summen[it->second];
    ++s.laeufe;
    // Compares the whole-number lengths, not the gap, so a run whose tiny gap prints as 0.00 is
    // still not counted as optimal.
    if (l.laenge == l.optimum) ++s.optimal;
    s.mittlere_sekunden += l.sekunden;
    // A run without a gap still counts in `laeufe` and in the seconds, so `luecken` can be shorter
    // than the number of runs.
    if (const auto g = LUECKE(l.laenge, l.optimum)) s.luecken.push_back(*g);
  }
  for (VERGLEICH_SUMME& s : summen) {
    // Until here the field holds the sum. A row exists only because a run created it, so the
    // divisor is at least 1.
    s.mittlere_sekunden /= s.laeufe;
    s.streuung = KENNZAHLEN_BERECHNEN(s.luecken);
    s.mittel = s.streuung.mittel;
    s.schlechteste = s.streuung.groesste;
  }
  return summen;
}

// Quotes a field only if it holds a comma, a quote or a newline, and doubles the quotes inside:
// a"b becomes "a""b".
std::string CsvFeld(const std::string& s) {
  if (s.find_first_of(",\"\n") == std::string::npos) return s;
  std::string q = "\"";
  for (const char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

// Display width of UTF-8 text: one column per code point.
std::size_t Breite(const std::string& s) {
  // Bytes of the form 10xxxxxx continue a code point and are skipped, so a two-byte umlaut counts
  // as one column.
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

struct Spalte {
  std::string kopf;
  bool rechts;  // numbers are right-aligned
};

// Works in two passes, first the widest cell of each column, then the output. Each row needs at
// least as many fields as there are columns, since z[s] is not checked.
void Tabelle(std::ostream& aus, const std::vector<Spalte>& spalten,
             const std::vector<std::vector<std::string>>& zeilen) {
  std::vector<std::size_t> breite(spalten.size());
  for (std::size_t s = 0; s < spalten.size(); ++s) breite[s] = Breite(spalten[s].kopf);
  for (const auto& z : zeilen) {
    for (std::size_t s = 0; s < spalten.size(); ++s) breite[s] = std::max(breite[s], Breite(z[s]));
  }
  auto zeile = [&](const std::vector<std::string>& felder) {
    std::string text;
    for (std::size_t s = 0; s < spalten.size(); ++s) {
      // The widths already cover the heading and every row, so this unsigned subtraction cannot
      // wrap around.
      const std::string fuellung(breite[s] - Breite(felder[s]), ' ');
      if (s > 0) text += "  ";
      text += spalten[s].rechts ? fuellung + felder[s] : felder[s] + fuellung;
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    aus << text << '\n';
  };
  std::vector<std::string> kopf;
  for (const auto& s : spalten) kopf.push_back(s.kopf);
  zeile(kopf);
  std::vector<std::string> strich;
  for (const std::size_t b : breite) strich.emplace_back(b, '-');
  zeile(strich);
  for (const auto& z : zeilen) zeile(z);
}

}  // namespace

// Gap in percent of the optimum: 10500 against 10000 gives 5. Equality is tested first so that 0
// against 0 is a gap of 0; any other length against 0 has no gap. The result is negative when the
// run is shorter than the optimum given.
std::optional<double> LUECKE(std::int64_t laenge, std::int64_t optimum) {
  if (laenge == optimum) return 0.0;
  if (optimum == 0) return std::nullopt;
  return 100.0 * static_cast<double>(laenge - optimum) / static_cast<double>(optimum);
}

// Leaves `staedte` unset, by which the writers tell these rows from those per size.
std::vector<VERGLEICH_SUMME> ZUSAMMENFASSEN(const std::vector<VERGLEICH_LAUF>& laeufe) {
  return Zusammenfassen(laeufe, [](const VERGLEICH_LAUF&) { return true; });
}

// The set yields the sizes in ascending order; within a size the methods keep the order of their
// first run. The runs are scanned once per size.
std::vector<VERGLEICH_SUMME> ZUSAMMENFASSEN_JE_GROESSE(const std::vector<VERGLEICH_LAUF>& laeufe) {
  std::set<int> groessen;
  for (const VERGLEICH_LAUF& l : laeufe) groessen.insert(l.staedte);
  std::vector<VERGLEICH_SUMME> alle;
  for (const int n : groessen) {
    for (VERGLEICH_SUMME& s : Zusammenfassen(laeufe, [n](const VERGLEICH_LAUF& l) { return l.staedte == n; })) {
      s.staedte = n;
      alle.push_back(std::move(s));
    }
  }
  return alle;
}

int GROESSEN(const std::vector<VERGLEICH_SUMME>& je_groesse) {
  std::set<int> groessen;
  for (const VERGLEICH_SUMME& s : je_groesse) groessen.insert(s.staedte.value_or(0));
  return static_cast<int>(groessen.size());
}

// Counts distinct names, so a file given twice counts once.
int DATEIEN(const std::vector<VERGLEICH_LAUF>& laeufe) {
  std::set<std::string> dateien;
  for (const VERGLEICH_LAUF& l : laeufe) dateien.insert(l.datei);
  return static_cast<int>(dateien.size());
}

std::string PROZENT_TEXT(const std::optional<double>& g) { return Luecke(g); }
std::string SEKUNDEN_TEXT(double sekunden) { return Dezimal(sekunden, 3); }
// Only the lower bound is tested, so both bounds must be set or missing together.
std::string CI95_TEXT(const KENNZAHLEN& k) {
  if (!k.ci95_unten) return "-";
  return Dezimal(*k.ci95_unten, 2) + ".." + Dezimal(*k.ci95_oben, 2);
}

void SCHREIBE_TABELLE(std::ostream& aus, const std::vector<VERGLEICH_LAUF>& laeufe,
                      const std::vector<VERGLEICH_SUMME>& summen, const std::vector<VERGLEICH_SUMME>& je_groesse) {
  std::vector<std::vector<std::string>> zeilen;
  for (const VERGLEICH_LAUF& l : laeufe) {
    // A start of 0 prints as "-", and a "?" after the optimum marks one that was not proved.
    zeilen.push_back({l.datei, std::to_string(l.methode), platform::Cp437ToUtf8(l.titel),
                      l.start ? std::to_string(l.start) : "-", Laenge(l.laenge),
                      Laenge(l.optimum) + (l.optimum_bewiesen ? "" : "?"),
                      Luecke(LUECKE(l.laenge, l.optimum)), Dezimal(l.sekunden, 3)});
  }
  Tabelle(aus,
          {{"file", false}, {"method", true}, {"title", false}, {"start", true}, {"length", true},
           {"optimum", true}, {"gap %", true}, {"seconds", true}},
          zeilen);
  aus << '\n';
  // The summary: mean, median and spread of the gap side by side; the
  // interval is the 95 % confidence interval of the mean gap.
  const auto summe = [](const VERGLEICH_SUMME& s) {
    const KENNZAHLEN& k = s.streuung;
    return std::vector<std::string>{std::to_string(s.methode), platform::Cp437ToUtf8(s.titel), Luecke(s.mittel),
                                    Luecke(k.median), Luecke(k.stdabw), CI95_TEXT(k), Luecke(s.schlechteste),
                                    Dezimal(s.mittlere_sekunden, 3),
                                    std::to_string(s.optimal) + "/" + std::to_string(s.laeufe)};
  };
  const std::vector<Spalte> spalten = {{"method", true},      {"title", false},       {"mean gap %", true},
                                       {"median %", true},    {"sd %", true},         {"95% CI of mean %", true},
                                       {"worst gap %", true}, {"mean seconds", true}, {"optimal", true}};
  zeilen.clear();
  for (const VERGLEICH_SUMME& s : summen) zeilen.push_back(summe(s));
  Tabelle(aus, spalten, zeilen);
  // With a single size the rows per size would only repeat the summary above.
  if (GROESSEN(je_groesse) < 2) return;
  aus << '\n';
  zeilen.clear();
  for (const VERGLEICH_SUMME& s : je_groesse) {
    zeilen.push_back(summe(s));
    // The extra first cell must match the "cities" column put in front of the headings below.
    zeilen.back().insert(zeilen.back().begin(), std::to_string(s.staedte.value_or(0)));
  }
  std::vector<Spalte> je = spalten;
  je.insert(je.begin(), {"cities", true});
  Tabelle(aus, je, zeilen);
}

// Lengths go out as the stored whole thousandths, not as the decimal text of the table. A missing
// gap leaves its field empty.
void SCHREIBE_CSV(std::ostream& aus, const std::vector<VERGLEICH_LAUF>& laeufe) {
  aus << "file,method,title,start,length,optimum,gap_percent,seconds\n";
  for (const VERGLEICH_LAUF& l : laeufe) {
    const auto g = LUECKE(l.laenge, l.optimum);
    aus << CsvFeld(l.datei) << ',' << l.methode << ',' << CsvFeld(platform::Cp437ToUtf8(l.titel))
        << ',' << l.start << ',' << l.laenge << ',' << l.optimum << ','
        << (g ? Dezimal(*g, 2) : "") << ',' << Dezimal(l.sekunden, 3) << '\n';
  }
}

void SCHREIBE_JSON(std::ostream& aus, const std::vector<VERGLEICH_LAUF>& laeufe,
                   const std::vector<VERGLEICH_SUMME>& summen, const std::vector<VERGLEICH_SUMME>& je_groesse) {
  using Json = nlohmann::ordered_json;
  // Gaps rounded to the two decimals the other formats show.
  auto zahl = [](const std::optional<double>& g) -> Json {
    if (!g) return nullptr;
    // 1.237 becomes 123.7, then 124, then 1.24.
    return std::round(*g * 100.0) / 100.0;
  };
  for (const VERGLEICH_LAUF& l : laeufe) {
    Json j;
    j["file"] = l.datei;
    j["method"] = l.methode;
    j["title"] = platform::Cp437ToUtf8(l.titel);
    j["start"] = l.start;
    j["length"] = l.laenge;
    j["optimum"] = l.optimum;
    j["optimum_proved"] = l.optimum_bewiesen;
    j["gap_percent"] = zahl(LUECKE(l.laenge, l.optimum));
    j["seconds"] = l.sekunden;
    // An indent of -1 keeps the object on one line. With `replace`, invalid UTF-8, as a file name
    // may hold, becomes a replacement character; the default handler would throw.
    aus << j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  }
  // The fields of before first, in their order; the spread after them.
  auto summe = [&](const VERGLEICH_SUMME& s) {
    // ordered_json writes keys in the order they are assigned, so moving a line here changes the
    // output. "summary" tells these objects from the runs, and "cities" appears only in rows per
    // size.
    Json j;
    j["summary"] = true;
    if (s.staedte) j["cities"] = *s.staedte;
    j["method"] = s.methode;
    j["title"] = platform::Cp437ToUtf8(s.titel);
    j["runs"] = s.laeufe;
    j["optimal"] = s.optimal;
    j["mean_gap_percent"] = zahl(s.mittel);
    j["worst_gap_percent"] = zahl(s.schlechteste);
    j["mean_seconds"] = s.mittlere_sekunden;
    j["median_gap_percent"] = zahl(s.streuung.median);
    j["stddev_gap_percent"] = zahl(s.streuung.stdabw);
    j["ci95_low_percent"] = zahl(s.streuung.ci95_unten);
    j["ci95_high_percent"] = zahl(s.streuung.ci95_oben);
    aus << j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  };
  for (const VERGLEICH_SUMME& s : summen) summe(s);
  if (GROESSEN(je_groesse) < 2) return;
  for (const VERGLEICH_SUMME& s : je_groesse) summe(s);
}

void SCHREIBE_SUMMEN_CSV(std::ostream& aus, const std::vector<VERGLEICH_SUMME>& summen,
                         const std::vector<VERGLEICH_SUMME>& je_groesse) {
  aus << "cities,method,title,runs,optimal,mean_gap_percent,worst_gap_percent,mean_seconds,"
         "median_gap_percent,stddev_gap_percent,ci95_low_percent,ci95_high_percent\n";
  auto zahl = [](const std::optional<double>& g) { return g ? Dezimal(*g, 2) : std::string(); };
  auto zeile = [&](const VERGLEICH_SUMME& s) {
    const KENNZAHLEN& k = s.streuung;
    // An empty first field marks a row over all sizes. The order of the fields must follow the
    // header line above.
    aus << (s.staedte ? std::to_string(*s.staedte) : "") << ',' << s.methode << ','
        << CsvFeld(platform::Cp437ToUtf8(s.titel)) << ',' << s.laeufe << ',' << s.optimal << ',' << zahl(s.mittel)
        << ',' << zahl(s.schlechteste) << ',' << Dezimal(s.mittlere_sekunden, 3) << ',' << zahl(k.median) << ','
        << zahl(k.stdabw) << ',' << zahl(k.ci95_unten) << ',' << zahl(k.ci95_oben) << '\n';
  };
  for (const VERGLEICH_SUMME& s : summen) zeile(s);
  if (GROESSEN(je_groesse) < 2) return;
  for (const VERGLEICH_SUMME& s : je_groesse) zeile(s);
}

}  // namespace tsp_batch
