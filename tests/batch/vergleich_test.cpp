// The comparison writers on a small fixed set of runs: the statistics, gaps,
// the summary per method and per size, the text formats, the charts and the
// report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch/statistik.h"
#include "app/batch/vergleich_ausgabe.h"
#include "app/batch/vergleich_bericht.h"
#include "app/batch/vergleich_diagramm.h"
#include "platform/cp437.h"
#include "platform/png.h"

namespace {

using platform::operator""_cp;
using tsp_batch::VERGLEICH_LAUF;

// Two files (optimum 1000 and 2000; 10 and 20 cities), two methods; method
// 6 finds the first optimum, method 30 both; the titles are code page 437
// ("Ü" is 0x9A).
std::vector<VERGLEICH_LAUF> Laeufe() {
  return {
      {"a.tsp", 6, "TSP: Nearest Neighbour", 2, 1000, 1000, true, 0.25, 10},
      {"a.tsp", 30, "\x9A" "ber, alles", 0, 1000, 1000, true, 1.0, 10},
      {"b.tsp", 6, "TSP: Nearest Neighbour", 1, 2500, 2000, true, 0.75, 20},
      {"b.tsp", 30, "\x9A" "ber, alles", 0, 2000, 2000, false, 3.0, 20},
  };
}

// One method on FILES files of 10 cities with the gaps 0, 10, 20, ... percent.
std::vector<VERGLEICH_LAUF> Serie(int dateien, const std::string& titel) {
  std::vector<VERGLEICH_LAUF> l;
  for (int i = 0; i < dateien; ++i) {
    char datei[16];
    std::snprintf(datei, sizeof datei, "f%d.tsp", i);
    l.push_back({datei, 7, titel, 1, 1000 + 100 * i, 1000, true, 0.001 * i, 10});
  }
  return l;
}

std::string Texte(const tsp_batch::ZEICHNUNG& z) {
  std::string t;
  for (const tsp_batch::ZEICHNUNG_TEIL& teil : z.teile)
    if (teil.art == tsp_batch::ZEICHNUNG_TEIL::TEXT) t += teil.text + "\n";
  return t;
}

// Hand-checked samples. Quartiles by linear interpolation: h = (n-1) p,
// x[floor h] + frac(h) (x[floor h + 1] - x[floor h]) on the sorted values.
// The t quantiles t(df, 0.975) were found by bisection on the numerically
// integrated t density: t(1) = 12.7062047, t(4) = 2.7764451,
// t(7) = 2.3646243, t(34) = 2.0322445.
TEST(StatistikTest, FiguresOfHandCheckedSamples) {
  struct Fall {
    const char* name;
    std::vector<double> werte;
    std::optional<double> mittel, median, q1, q3, stdabw, unten, oben;
  };
  std::vector<double> null_bis_34;
  for (int i = 34; i >= 0; --i) null_bis_34.push_back(i);
  const Fall faelle[] = {
      {"empty", {}, {}, {}, {}, {}, {}, {}, {}},
      // One value: no spread, no interval.
      {"n=1", {5}, 5, 5, 5, 5, {}, {}, {}},
      // s = sqrt((1 + 1) / 1) = sqrt 2; half width t(1) s / sqrt 2 = t(1).
      // q1: h = 0.25 -> 1 + 0.25 * 2.
      {"n=2", {3, 1}, 2, 2, 1.5, 2.5, std::sqrt(2.0), 2 - 12.7062047, 2 + 12.7062047},
      // Odd count, unsorted: sorted 1 1 3 4 5, median 3; squares about the
      // mean 2.8 sum to 12.8, s^2 = 3.2, s / sqrt 5 = 0.8 exactly, half
      // width 0.8 t(4) = 2.2211561; q1: h = 1 -> 1, q3: h = 3 -> 4.
      {"n=5", {3, 1, 4, 1, 5}, 2.8, 3, 1, 4, std::sqrt(3.2), 2.8 - 0.8 * 2.7764451, 2.8 + 0.8 * 2.7764451},
      // Even count: median (4 + 5) / 2; squares about 5 sum to 32, s^2 =
      // 32 / 7; half width t(7) sqrt(32/7) / sqrt 8 = 1.7874879; q1: h = 1.75
      // between 4 and 4, q3: h = 5.25 -> 5 + 0.25 (7 - 5).
      {"n=8", {2, 4, 4, 4, 5, 5, 7, 9}, 5, 4.5, 4, 5.5, std::sqrt(32.0 / 7), 3.2125121, 6.7874879},
      // Beyond the table of t: 0..34, mean 17, s^2 = n (n + 1) / 12 = 105,
      // s / sqrt 35 = sqrt 3, half width t(34) sqrt 3 = 3.5199507.
      {"n=35", null_bis_34, 17, 17, 8.5, 25.5, std::sqrt(105.0), 13.4800493, 20.5199507},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const tsp_batch::KENNZAHLEN k = tsp_batch::KENNZAHLEN_BERECHNEN(f.werte);
    EXPECT_EQ(k.n, static_cast<int>(f.werte.size()));
    const std::pair<const std::optional<double>*, const std::optional<double>*> paare[] = {
        {&k.mittel, &f.mittel}, {&k.median, &f.median}, {&k.q1, &f.q1},         {&k.q3, &f.q3},
        {&k.stdabw, &f.stdabw}, {&k.ci95_unten, &f.unten}, {&k.ci95_oben, &f.oben}};
    for (const auto& [ist, soll] : paare) {
      ASSERT_EQ(ist->has_value(), soll->has_value());
      if (*soll) {
        EXPECT_NEAR(**ist, **soll, 1e-6);
      }
    }
  }
  // The quantile shrinks towards the normal one without a step where the
  // table ends.
  double vorher = tsp_batch::T_QUANTIL_975(1);
  for (int df = 2; df <= 200; ++df) {
    const double t = tsp_batch::T_QUANTIL_975(df);
    EXPECT_LT(t, vorher) << df;
    EXPECT_GT(t, 1.959963984) << df;
    vorher = t;
  }
  EXPECT_NEAR(tsp_batch::T_QUANTIL_975(30) - tsp_batch::T_QUANTIL_975(31), 2.0422725 - 2.0395134, 1e-7);
  EXPECT_NEAR(tsp_batch::T_QUANTIL_975(100), 1.9839715, 1e-7);
}

TEST(VergleichTest, GapIsPercentAboveTheOptimumAndUndefinedAboveZero) {
  struct Fall {
    std::int64_t laenge, optimum;
    std::optional<double> luecke;
  };
  const Fall faelle[] = {{1000, 1000, 0.0}, {1500, 1000, 50.0}, {0, 0, 0.0},
                         {5, 0, std::nullopt}, {3000000000LL, 1000000000LL, 200.0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.laenge) + " over " + std::to_string(f.optimum));
    EXPECT_EQ(tsp_batch::LUECKE(f.laenge, f.optimum), f.luecke);
  }
}

TEST(VergleichTest, SummaryPerMethodInOrderOfAppearance) {
  const auto summen = tsp_batch::ZUSAMMENFASSEN(Laeufe());
  ASSERT_EQ(summen.size(), 2u);
  EXPECT_EQ(summen[0].methode, 6);
  EXPECT_EQ(summen[0].laeufe, 2);
  EXPECT_EQ(summen[0].optimal, 1);
  EXPECT_DOUBLE_EQ(*summen[0].mittel, 12.5);
  EXPECT_DOUBLE_EQ(*summen[0].schlechteste, 25.0);
  EXPECT_DOUBLE_EQ(summen[0].mittlere_sekunden, 0.5);
  EXPECT_EQ(summen[1].methode, 30);
  EXPECT_EQ(summen[1].optimal, 2);
  EXPECT_DOUBLE_EQ(*summen[1].mittel, 0.0);
}

TEST(VergleichTest, TextFormats) {
  const auto laeufe = Laeufe();
  const auto summen = tsp_batch::ZUSAMMENFASSEN(laeufe);

  std::ostringstream csv;
  tsp_batch::SCHREIBE_CSV(csv, laeufe);
  EXPECT_EQ(csv.str(),
            "file,method,title,start,length,optimum,gap_percent,seconds\n"
            "a.tsp,6,TSP: Nearest Neighbour,2,1000,1000,0.00,0.250\n"
            "a.tsp,30,\"\xC3\x9C" "ber, alles\",0,1000,1000,0.00,1.000\n"
            "b.tsp,6,TSP: Nearest Neighbour,1,2500,2000,25.00,0.750\n"
            "b.tsp,30,\"\xC3\x9C" "ber, alles\",0,2000,2000,0.00,3.000\n");

  std::ostringstream json;
  tsp_batch::SCHREIBE_JSON(json, laeufe, summen);
  std::vector<nlohmann::json> zeilen;
  std::istringstream ein(json.str());
  for (std::string z; std::getline(ein, z);) zeilen.push_back(nlohmann::json::parse(z));
  ASSERT_EQ(zeilen.size(), 6u);
  EXPECT_EQ(zeilen[2]["gap_percent"], 25.0);
  EXPECT_EQ(zeilen[3]["optimum_proved"], false);
  EXPECT_EQ(zeilen[1]["title"], "\xC3\x9C" "ber, alles");
  EXPECT_EQ(zeilen[4]["summary"], true);
  EXPECT_EQ(zeilen[4]["mean_gap_percent"], 12.5);
  EXPECT_EQ(zeilen[4]["worst_gap_percent"], 25.0);
  EXPECT_EQ(zeilen[5]["optimal"], 2);

  std::ostringstream tabelle;
  tsp_batch::SCHREIBE_TABELLE(tabelle, laeufe, summen);
  const std::string t = tabelle.str();
  // Lengths in map units; an optimum that was not proved is marked.
  EXPECT_NE(t.find("2.500"), std::string::npos);
  EXPECT_NE(t.find("2.000?"), std::string::npos);
  EXPECT_NE(t.find("1/2"), std::string::npos);
  // Columns line up: every line of the run block has the seconds column end
  // at the same display column.
  std::istringstream zeilen_ein(t);
  std::vector<std::size_t> enden;
  for (std::string z; std::getline(zeilen_ein, z) && !z.empty();) {
    std::size_t spalten = 0;
    for (const char c : z) spalten += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    enden.push_back(spalten);
  }
  ASSERT_EQ(enden.size(), 6u);
  for (const std::size_t e : enden) EXPECT_EQ(e, enden[0]);
}

TEST(VergleichTest, ChartBarsGrowWithTheMeanGap) {
  const auto summen = tsp_batch::ZUSAMMENFASSEN(Laeufe());
  const std::string pfad =
      (std::filesystem::temp_directory_path() / ("tsp_vergleich_" + std::to_string(getpid()) + ".png")).string();
  std::string fehler;
  const tsp_batch::ZEICHNUNG z = tsp_batch::LUECKEN_DIAGRAMM(summen, 2);
  EXPECT_EQ(z.art, tsp_batch::DIAGRAMM_ART::BALKEN);
  ASSERT_TRUE(tsp_batch::ZEICHNUNG_SCHREIBEN(pfad, z, fehler)) << fehler;
  platform::RgbImage bild;
  ASSERT_TRUE(platform::ReadPngRgb(pfad, bild));
  std::filesystem::remove(pfad);
  EXPECT_EQ(bild.width, 800);
  EXPECT_EQ(bild.height, 28 + 2 * 13 + 8);
  // Count the bar pixels along the middle of each row (blue: not always
  // optimal; green: always optimal).
  auto balken = [&](int zeile, platform::Rgb farbe) {
    int n = 0;
    const int y = 28 + zeile * 13 + 5;
    for (int x = 0; x < bild.width; ++x) {
      const platform::Rgb p = bild.At(x, y);
      n += p.r == farbe.r && p.g == farbe.g && p.b == farbe.b;
    }
    return n;
  };
  EXPECT_EQ(balken(0, platform::kPalette[9]), 800 - 16 - 8 * 34 - 8 * 9);
  EXPECT_EQ(balken(1, platform::kPalette[2]), 0);
  EXPECT_EQ(tsp_batch::ZEICHNUNG_SCHREIBEN("/nonexistent-dir/x.png", z, fehler), false);
  EXPECT_FALSE(fehler.empty());
}

// The spread in the summary, in JSON (after the fields of before), in the
// summary CSV and in the table; the summaries per size only where the sizes
// differ. Method 6 has the gaps 0 and 25: median 12.5, s = 12.5 sqrt 2 =
// 17.6776695, half width t(1) s / sqrt 2 = 12.7062047 * 12.5 = 158.8275588.
TEST(VergleichTest, SpreadAndSummariesPerSize) {
  const auto laeufe = Laeufe();
  const auto summen = tsp_batch::ZUSAMMENFASSEN(laeufe);
  const auto je = tsp_batch::ZUSAMMENFASSEN_JE_GROESSE(laeufe);
  ASSERT_EQ(je.size(), 4u);
  EXPECT_EQ(tsp_batch::GROESSEN(je), 2);
  EXPECT_EQ(je[0].staedte, 10);
  EXPECT_EQ(je[0].methode, 6);
  EXPECT_EQ(je[2].staedte, 20);
  EXPECT_EQ(je[2].optimal, 0);
  EXPECT_DOUBLE_EQ(*je[2].mittel, 25.0);
  EXPECT_DOUBLE_EQ(je[3].mittlere_sekunden, 3.0);

  std::ostringstream json;
  tsp_batch::SCHREIBE_JSON(json, laeufe, summen, je);
  std::vector<nlohmann::ordered_json> zeilen;
  std::istringstream ein(json.str());
  for (std::string z; std::getline(ein, z);) zeilen.push_back(nlohmann::ordered_json::parse(z));
  ASSERT_EQ(zeilen.size(), 4u + 2u + 4u);
  std::vector<std::string> schluessel;
  for (const auto& [k, v] : zeilen[4].items()) schluessel.push_back(k);
  EXPECT_EQ(schluessel, (std::vector<std::string>{"summary", "method", "title", "runs", "optimal", "mean_gap_percent",
                                                  "worst_gap_percent", "mean_seconds", "median_gap_percent",
                                                  "stddev_gap_percent", "ci95_low_percent", "ci95_high_percent"}));
  EXPECT_EQ(zeilen[4]["median_gap_percent"], 12.5);
  EXPECT_EQ(zeilen[4]["stddev_gap_percent"], 17.68);
  EXPECT_EQ(zeilen[4]["ci95_low_percent"], -146.33);
  EXPECT_EQ(zeilen[4]["ci95_high_percent"], 171.33);
  EXPECT_EQ(zeilen[5]["ci95_low_percent"], 0.0);
  for (std::size_t i = 6; i < zeilen.size(); ++i) {
    EXPECT_EQ(zeilen[i]["summary"], true);
    EXPECT_EQ(zeilen[i]["cities"], i < 8 ? 10 : 20);
    // One run per size: no spread.
    EXPECT_TRUE(zeilen[i]["stddev_gap_percent"].is_null());
    EXPECT_TRUE(zeilen[i]["ci95_high_percent"].is_null());
  }
  EXPECT_EQ(zeilen[8]["median_gap_percent"], 25.0);

  std::ostringstream csv;
  tsp_batch::SCHREIBE_SUMMEN_CSV(csv, summen, je);
  EXPECT_EQ(csv.str(),
            "cities,method,title,runs,optimal,mean_gap_percent,worst_gap_percent,mean_seconds,"
            "median_gap_percent,stddev_gap_percent,ci95_low_percent,ci95_high_percent\n"
            ",6,TSP: Nearest Neighbour,2,1,12.50,25.00,0.500,12.50,17.68,-146.33,171.33\n"
            ",30,\"\xC3\x9C" "ber, alles\",2,2,0.00,0.00,2.000,0.00,0.00,0.00,0.00\n"
            "10,6,TSP: Nearest Neighbour,1,1,0.00,0.00,0.250,0.00,,,\n"
            "10,30,\"\xC3\x9C" "ber, alles\",1,1,0.00,0.00,1.000,0.00,,,\n"
            "20,6,TSP: Nearest Neighbour,1,0,25.00,25.00,0.750,25.00,,,\n"
            "20,30,\"\xC3\x9C" "ber, alles\",1,1,0.00,0.00,3.000,0.00,,,\n");

  std::ostringstream tabelle;
  tsp_batch::SCHREIBE_TABELLE(tabelle, laeufe, summen, je);
  EXPECT_NE(tabelle.str().find("-146.33..171.33"), std::string::npos) << tabelle.str();
  EXPECT_NE(tabelle.str().find("cities  method"), std::string::npos) << tabelle.str();

  // One size: no block per size in any format.
  const auto eine = tsp_batch::ZUSAMMENFASSEN_JE_GROESSE(Serie(3, "X"));
  EXPECT_EQ(tsp_batch::GROESSEN(eine), 1);
  std::ostringstream t1, j1, c1;
  tsp_batch::SCHREIBE_TABELLE(t1, Serie(3, "X"), tsp_batch::ZUSAMMENFASSEN(Serie(3, "X")), eine);
  tsp_batch::SCHREIBE_JSON(j1, Serie(3, "X"), tsp_batch::ZUSAMMENFASSEN(Serie(3, "X")), eine);
  tsp_batch::SCHREIBE_SUMMEN_CSV(c1, tsp_batch::ZUSAMMENFASSEN(Serie(3, "X")), eine);
  EXPECT_EQ(t1.str().find("cities"), std::string::npos);
  EXPECT_EQ(j1.str().find("cities"), std::string::npos);
  const std::string c = c1.str();
  EXPECT_EQ(std::count(c.begin(), c.end(), '\n'), 2);
}

// From five files on the gap chart is a box plot of the quartiles (linear
// interpolation: gaps 0, 10, 20, 30, 40 give 10, 20, 30 on an axis to 40),
// and a long title is wrapped, never cut.
TEST(VergleichTest, BoxPlotFromFiveFilesAndWholeTitles) {
  const std::string lang(platform::Utf8ToCp437("TSP: Kürzeste-Wege-Rundreise 6(Abst. z. Start/mittl. Stadtabst. max.)"));
  for (const int n : {4, 5}) {
    const tsp_batch::ZEICHNUNG z = tsp_batch::LUECKEN_DIAGRAMM(tsp_batch::ZUSAMMENFASSEN(Serie(n, lang)), n);
    EXPECT_EQ(z.art, n < 5 ? tsp_batch::DIAGRAMM_ART::BALKEN : tsp_batch::DIAGRAMM_ART::KASTEN);
    std::string ohne_blanks;
    for (const char c : Texte(z))
      if (c != ' ' && c != '\n') ohne_blanks += c;
    EXPECT_NE(ohne_blanks.find("Kürzeste-Wege-Rundreise6(Abst.z.Start/mittl.Stadtabst.max.)"_cp), std::string::npos)
        << Texte(z);
    for (const tsp_batch::ZEICHNUNG_TEIL& t : z.teile) {
      EXPECT_LT(std::max(t.x1, t.x2), z.breite) << t.text;
      EXPECT_LT(std::max(t.y1, t.y2), z.hoehe) << t.text;
    }
  }
  const tsp_batch::ZEICHNUNG z = tsp_batch::LUECKEN_DIAGRAMM(tsp_batch::ZUSAMMENFASSEN(Serie(5, "TSP: X")), 5);
  const tsp_batch::ZEICHNUNG_TEIL* kasten = nullptr;
  const tsp_batch::ZEICHNUNG_TEIL* median = nullptr;
  for (const tsp_batch::ZEICHNUNG_TEIL& t : z.teile) {
    if (t.art == tsp_batch::ZEICHNUNG_TEIL::FLAECHE && t.farbe == 9) kasten = &t;
    if (t.art == tsp_batch::ZEICHNUNG_TEIL::FLAECHE && t.farbe == 4) median = &t;
  }
  ASSERT_TRUE(kasten && median);
  // The plot starts at x 280 and is 440 pixels wide: x = 280 + g / 40 * 439.
  EXPECT_EQ(kasten->x1, 280 + 110);
  EXPECT_EQ(kasten->x2, 280 + 329);
  EXPECT_EQ(median->x1, 280 + 220);
  EXPECT_NE(Texte(z).find("20.00"), std::string::npos);

  // The same summaries as bars and as boxes are different pictures.
  const auto pfad = [](const char* name) {
    return (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + name)).string();
  };
  std::string fehler;
  const auto summen = tsp_batch::ZUSAMMENFASSEN(Serie(5, "TSP: X"));
  ASSERT_TRUE(tsp_batch::ZEICHNUNG_SCHREIBEN(pfad("balken.png"), tsp_batch::LUECKEN_DIAGRAMM(summen, 4), fehler));
  ASSERT_TRUE(tsp_batch::ZEICHNUNG_SCHREIBEN(pfad("kasten.png"), tsp_batch::LUECKEN_DIAGRAMM(summen, 5), fehler));
  platform::RgbImage a, b;
  ASSERT_TRUE(platform::ReadPngRgb(pfad("balken.png"), a));
  ASSERT_TRUE(platform::ReadPngRgb(pfad("kasten.png"), b));
  std::filesystem::remove(pfad("balken.png"));
  std::filesystem::remove(pfad("kasten.png"));
  EXPECT_TRUE(a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size() ||
              !std::equal(a.pixels.begin(), a.pixels.end(), b.pixels.begin(), [](platform::Rgb p, platform::Rgb q) {
                return p.r == q.r && p.g == q.g && p.b == q.b;
              }));
}

// The time chart: decades labelled on both axes, the larger size further
// right, and the floor for runs of 0 s named.
TEST(VergleichTest, TimeChartOnLogarithmicAxes) {
  const auto je = tsp_batch::ZUSAMMENFASSEN_JE_GROESSE(Laeufe());
  const tsp_batch::ZEICHNUNG z = tsp_batch::ZEIT_DIAGRAMM(je);
  EXPECT_EQ(z.art, tsp_batch::DIAGRAMM_ART::ZEIT);
  const std::string t = Texte(z);
  // 10 and 20 cities: the decades 10..100; 0.25 s..3 s: 100 ms..10 s.
  for (const char* zahl : {"\n10\n", "\n100\n", "\n100 ms\n", "\n1 s\n", "\n10 s\n"})
    EXPECT_NE(t.find(zahl), std::string::npos) << zahl << t;
  EXPECT_EQ(t.find("\n1000\n"), std::string::npos);
  EXPECT_EQ(t.find("gezeichnet"), std::string::npos);
  // Method 6's points: a 5x5 square per size, 20 cities right of 10.
  std::vector<int> x;
  for (const tsp_batch::ZEICHNUNG_TEIL& p : z.teile)
    if (p.art == tsp_batch::ZEICHNUNG_TEIL::FLAECHE && p.farbe == 1 && p.x2 - p.x1 == 4 && p.y2 - p.y1 == 4)
      x.push_back(p.x1);
  ASSERT_EQ(x.size(), 2u);
  EXPECT_LT(x[0], x[1]);

  auto null = Laeufe();
  null[0].sekunden = 0;
  EXPECT_NE(Texte(tsp_batch::ZEIT_DIAGRAMM(tsp_batch::ZUSAMMENFASSEN_JE_GROESSE(null))).find("gezeichnet"),
            std::string::npos);
}

// SVG: the same parts as text, escaped, chosen by the name's ending.
TEST(VergleichTest, SvgOfTheSameLayout) {
  auto laeufe = Laeufe();
  for (auto& l : laeufe)
    if (l.methode == 30) l.titel = "a<&b";
  const tsp_batch::ZEICHNUNG z = tsp_batch::LUECKEN_DIAGRAMM(tsp_batch::ZUSAMMENFASSEN(laeufe), 2);
  const std::string svg = tsp_batch::ALS_SVG(z);
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("a&lt;&amp;b"), std::string::npos);
  EXPECT_EQ(svg.find("a<&b"), std::string::npos);
  std::size_t texte = 0, rechtecke = 0;
  for (const auto& t : z.teile) {
    texte += t.art == tsp_batch::ZEICHNUNG_TEIL::TEXT;
    rechtecke += t.art == tsp_batch::ZEICHNUNG_TEIL::FLAECHE;
  }
  const auto zaehle = [&](const std::string& was) {
    std::size_t n = 0;
    for (std::size_t p = svg.find(was); p != std::string::npos; p = svg.find(was, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(zaehle("<text "), texte);
  EXPECT_EQ(zaehle("<rect "), rechtecke + 1);  // and the background
  EXPECT_EQ(tsp_batch::ALS_SVG(z, true).rfind("<svg ", 0), 0u);

  const std::string pfad =
      (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "_diagramm.SVG")).string();
  std::string fehler;
  ASSERT_TRUE(tsp_batch::ZEICHNUNG_SCHREIBEN(pfad, z, fehler)) << fehler;
  std::ifstream ein(pfad);
  const std::string gelesen((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  std::filesystem::remove(pfad);
  EXPECT_EQ(gelesen, svg);
}

// The report: one page, nothing loaded from elsewhere, the charts inline,
// every text from outside escaped, and valid UTF-8 whatever a file name
// holds.
TEST(VergleichTest, ReportStandsAlone) {
  auto laeufe = Laeufe();
  const std::string boese = "x<&y\"'\xFF.tsp";
  for (auto& l : laeufe)
    if (l.datei == "a.tsp") l.datei = boese;
  const std::string h = tsp_batch::BERICHT_HTML(
      {"tsp-batch compare 'x<&y.tsp' b.tsp", {{boese, 10, "map", 1000, true}, {"b.tsp", 20, "asymmetric", 2000, false}},
       laeufe});
  EXPECT_EQ(h.rfind("<!DOCTYPE html>\n", 0), 0u);
  EXPECT_NE(h.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(h.find("x&lt;&amp;y&quot;&#39;\xEF\xBF\xBD.tsp"), std::string::npos);
  EXPECT_NE(h.find("tsp-batch compare &#39;x&lt;&amp;y.tsp&#39; b.tsp"), std::string::npos);
  EXPECT_EQ(h.find("x<&"), std::string::npos);
  EXPECT_EQ(h.find('\xFF'), std::string::npos);
  for (const char* nicht : {"<script", "src=", "href=", "<link", "<img", "url("})
    EXPECT_EQ(h.find(nicht), std::string::npos) << nicht;
  std::size_t svgs = 0;
  for (std::size_t p = h.find("<svg "); p != std::string::npos; p = h.find("<svg ", p + 1)) ++svgs;
  EXPECT_EQ(svgs, 2u);
  EXPECT_EQ(h.find("<?xml"), std::string::npos);
  // The instances with size and kind, the summary per size, every run.
  EXPECT_NE(h.find("<td>asymmetric</td>"), std::string::npos);
  EXPECT_NE(h.find("2.000 (not proved)"), std::string::npos);
  EXPECT_NE(h.find("Summary per number of cities"), std::string::npos);
  std::size_t zeilen = 0;
  for (std::size_t p = h.find("<tr>"); p != std::string::npos; p = h.find("<tr>", p + 1)) ++zeilen;
  // Header rows 4 (instances, summary, per size, runs) + 2 instances + 2
  // summaries + 4 per size + 4 runs.
  EXPECT_EQ(zeilen, 4u + 2u + 2u + 4u + 4u);
}

}  // namespace
