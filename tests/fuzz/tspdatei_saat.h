// Instance files to start mutations from. Valid ones: the writer's output
// for a range of instances (1 to 75 cities, all table kinds, tours with
// separators, 19/38/255 entries, with and without a time) and a few
// hand-edited forms. Refused ones, each with the reason the reader gives:
// hand edits of the worked example that a reader taking numbers in part
// would misread, and files out of range, cut short or not text at all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"
#include "workbench/kern/model.h"
#include "workbench/kern/tspdatei.h"
#include "tests/modell_dateien.h"

namespace tsp_pruefung {

// The worked example as the writer writes it: three cities, map table,
// current tour 1 2 3 1, last run 20 ms (tests/batch/daten/beispiel.tsp).
inline constexpr std::string_view kBeispiel =
    "#TSP V4.01, letzte Rechenzeit: 0.02 s\r\n"
    "\r\n"
    "#Staedteanzahl\r\n"
    "3\r\n"
    "\r\n"
    "#Art der Entfernungsberechnung(0: aus Karte, 1: symmetrisch, 2: asymmetrisch)\r\n"
    "0\r\n"
    "\r\n"
    "#Entfernungstabelle\r\n"
    "#1\r\n"
    "     0.000   500.000   522.398\r\n"
    "#2\r\n"
    "   500.000     0.000   277.308\r\n"
    "#3\r\n"
    "   522.398   277.308     0.000\r\n"
    "\r\n"
    "#vorheriger Weg(-1: Ende), Laenge: 0.000\r\n"
    "  -1\r\n"
    "#aktueller Weg(-1: Ende), Laenge: 1299.706\r\n"
    "   1   2   3   1  -1\r\n"
    "\r\n"
    "#Staedtekoordinaten(Maxx: 1240, Maxy: 999)\r\n"
    " 100 100\r\n"
    " 400 500\r\n"
    " 150 620\r\n";

inline std::vector<std::string> Saatdateien() {
  using namespace tsp;
  using namespace tsp_test;
  std::vector<std::string> saat;
  platform::Randomize(4711);
  struct Art {
    int n;
    ENTFTYP typ;
    int vorher;  // entries of the previous tour (random cities 0..75)
    bool zeit;
  };
  const Art arten[] = {{3, KART, 0, true},   {1, KART, 0, false},   {2, SYMM, 19, true},
                       {7, SYMM, 38, false}, {8, ASYMM, 20, true},  {14, KART, 1, false},
                       {20, ASYMM, 255, true}, {75, SYMM, 76, true}, {75, ASYMM, 0, false}};
  for (const Art& a : arten) {
    NEUSTART();
    for (int i = 1; i <= a.n; ++i)
      NEUE_STADT_MODELL(platform::Random(MAXX + 1), platform::Random(MAXY + 1));
    ENTFTABTYP = a.typ;
    for (int i = 1; i <= a.n; ++i) BESTIMME_ENTFERNUNG(static_cast<STADTNR>(i), a.typ);
    ENTFTABOK = true;
    ZUFALLSWEG(AKTUELL);
    for (int k = 0; k < a.vorher; ++k)
      VORHER.push_back(static_cast<STADTNR>(platform::Random(MAXSTADT + 1)));
    if (a.zeit) {
      ZEIT1 = 46000.5;
      ZEIT2 = ZEIT1 + platform::Random(100000) / 86400000.0;
    }
    saat.push_back(DATEITEXT());
  }
  // Hand-edited: comments everywhere, LF only, odd number forms, no final
  // line break. Built in place: GCC 12 at -O3 misjudges the move of a
  // temporary string into the vector as out of bounds.
  saat.emplace_back(
      "# edited by hand\n3 # cities\n0\n#1\n0 500. 522.398\n#2\n500 .0 277.308# note 1\n"
      "522.398 277.308 0.0000\n-1\n1 2 3 1 -1\n100 100\n400 500\n150 620");
  saat.emplace_back("2 1 0 1.5 1.5 0 -1 1 0 2 -1 0 0 1240 999");
  return saat;
}

struct Fehldatei {
  std::string text;
  std::string grund;  // LADE_BERICHT::fehler in German
};

inline std::vector<Fehldatei> Fehldateien() {
  // The worked example with its line ZEILE (from 1) replaced, or cut after
  // it (NEU empty).
  const auto beispiel = [](int zeile, std::string_view neu) {
    std::string t;
    std::size_t pos = 0;
    for (int z = 1; pos < kBeispiel.size(); ++z) {
      const std::size_t e = kBeispiel.find("\r\n", pos) + 2;
      if (z != zeile) {
        t += kBeispiel.substr(pos, e - pos);
      } else if (neu.empty()) {
        return t + std::string(kBeispiel.substr(pos, e - pos));
      } else {
        t += std::string(neu) + "\r\n";
      }
      pos = e;
    }
    return t;
  };
  // Row 2 of the table (line 13) with its first entry replaced.
  const auto zeile2 = [&](std::string_view erste) {
    return beispiel(13, "   " + std::string(erste) + "     0.000   277.308");
  };
  const std::string lang(5000, '1');
  std::string weg256;
  for (int k = 0; k < 256; ++k) weg256 += "   1";
  return {
      // A number with a comma, an exponent, two points or letters: taken in
      // part, the rest would shift the table by one.
      {zeile2("500,5"), "Zeile 13: \"500,5\" ist keine Zahl"},
      {zeile2("5e2"), "Zeile 13: \"5e2\" ist keine Zahl"},
      {zeile2("500.0.0"), "Zeile 13: \"500.0.0\" ist keine Zahl"},
      {zeile2("500.000abc"), "Zeile 13: \"500.000abc\" ist keine Zahl"},
      {zeile2("NaN"), "Zeile 13: \"NaN\" ist keine Zahl"},
      {zeile2("+500"), "Zeile 13: \"+500\" ist keine Zahl"},
      {zeile2(lang + ","), "Zeile 13: \"" + lang.substr(0, 40) + "\" ist keine Zahl"},
      {beispiel(4, "Städte: 3"), "Zeile 4: \"Städte:\" ist keine Zahl"},
      {beispiel(20, "   1   2-1   3   1  -1"), "Zeile 20: \"2-1\" ist keine Zahl"},
      // Out of range, tested before rounding.
      {zeile2("-0.001"), "Zeile 13: Entfernung -0.001 außerhalb 0..28633.114"},
      {zeile2("28633.1144"), "Zeile 13: Entfernung 28633.1144 außerhalb 0..28633.114"},
      {beispiel(4, "0"), "Zeile 4: Städteanzahl 0 außerhalb 1..75"},
      {beispiel(4, "76"), "Zeile 4: Städteanzahl 76 außerhalb 1..75"},
      {beispiel(4, lang), "Zeile 4: Städteanzahl 1111111111111... außerhalb 1..75"},
      {zeile2(lang), "Zeile 13: Entfernung 1111111111111... außerhalb 0..28633.114"},
      {beispiel(7, "3"), "Zeile 7: Entfernungsart 3 außerhalb 0..2"},
      {beispiel(18, "  -2"), "Zeile 18: Stadtnummer -2 außerhalb 0..75"},
      {beispiel(20, "   1  76   3   1  -1"), "Zeile 20: Stadtnummer 76 außerhalb 0..75"},
      {beispiel(20, weg256 + "  -1"), "Zeile 20: Weg mit mehr als 255 Einträgen"},
      {beispiel(23, "  -5 100"), "Zeile 23: x-Koordinate -5 außerhalb 0..1240"},
      {beispiel(23, "1241 100"), "Zeile 23: x-Koordinate 1241 außerhalb 0..1240"},
      {beispiel(25, " 150 1000"), "Zeile 25: y-Koordinate 1000 außerhalb 0..999"},
      // A whole number written with a fraction.
      {beispiel(4, "2.5"), "Zeile 4: \"2.5\" ist keine ganze Zahl"},
      {beispiel(25, " 150 620.5"), "Zeile 25: \"620.5\" ist keine ganze Zahl"},
      {beispiel(4, "1." + lang), "Zeile 4: \"1." + lang.substr(0, 38) + "\" ist keine ganze Zahl"},
      // Cut short: the last line names what is missing.
      {"", "Zeile 1: Datei endet vor der Städteanzahl"},
      {beispiel(3, ""), "Zeile 3: Datei endet vor der Städteanzahl"},
      {beispiel(6, ""), "Zeile 6: Datei endet vor der Entfernungsart"},
      {beispiel(13, ""), "Zeile 13: Datei endet vor dem Ende der Entfernungstabelle"},
      {beispiel(17, ""), "Zeile 17: Datei endet vor dem Ende des vorherigen Wegs"},
      {beispiel(19, ""), "Zeile 19: Datei endet vor dem Ende des aktuellen Wegs"},
      {beispiel(24, ""), "Zeile 24: Datei endet vor dem Ende der Städtekoordinaten"},
      // More than the format holds, and bytes that are no text.
      {beispiel(25, " 150 620 " + lang), "Zeile 25: Text \"1111111111111...\" nach den Städtekoordinaten"},
      {std::string(kBeispiel) + "#\r\n 7 7\r\n", "Zeile 27: Text \"7\" nach den Städtekoordinaten"},
      {beispiel(9, std::string("#Entfernungs\0tabelle", 20)), "Zeile 9: keine Textdatei (Byte 0x00)"},
      {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "Zeile 2: keine Textdatei (Byte 0x1A)"},
  };
}

}  // namespace tsp_pruefung
