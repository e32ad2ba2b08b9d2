// The comparison writers on a small fixed set of runs: gaps, the summary per
// method, the three text formats and the chart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch/vergleich_ausgabe.h"
#include "platform/png.h"

namespace {

using tsp_alg::VERGLEICH_LAUF;

// Two files (optimum 1000 and 2000), two methods; method 6 finds the first
// optimum, method 30 both; the titles are code page 437 ("Ü" is 0x9A).
std::vector<VERGLEICH_LAUF> Laeufe() {
  return {
      {"a.tsp", 6, "TSP: Nearest Neighbour", 2, 1000, 1000, true, 0.25},
      {"a.tsp", 30, "\x9A" "ber, alles", 0, 1000, 1000, true, 1.0},
      {"b.tsp", 6, "TSP: Nearest Neighbour", 1, 2500, 2000, true, 0.75},
      {"b.tsp", 30, "\x9A" "ber, alles", 0, 2000, 2000, false, 3.0},
  };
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
    EXPECT_EQ(tsp_alg::LUECKE(f.laenge, f.optimum), f.luecke);
  }
}

TEST(VergleichTest, SummaryPerMethodInOrderOfAppearance) {
  const auto summen = tsp_alg::ZUSAMMENFASSEN(Laeufe());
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
  const auto summen = tsp_alg::ZUSAMMENFASSEN(laeufe);

  std::ostringstream csv;
  tsp_alg::SCHREIBE_CSV(csv, laeufe);
  EXPECT_EQ(csv.str(),
            "file,method,title,start,length,optimum,gap_percent,seconds\n"
            "a.tsp,6,TSP: Nearest Neighbour,2,1000,1000,0.00,0.250\n"
            "a.tsp,30,\"\xC3\x9C" "ber, alles\",0,1000,1000,0.00,1.000\n"
            "b.tsp,6,TSP: Nearest Neighbour,1,2500,2000,25.00,0.750\n"
            "b.tsp,30,\"\xC3\x9C" "ber, alles\",0,2000,2000,0.00,3.000\n");

  std::ostringstream json;
  tsp_alg::SCHREIBE_JSON(json, laeufe, summen);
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
  tsp_alg::SCHREIBE_TABELLE(tabelle, laeufe, summen);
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
  const auto summen = tsp_alg::ZUSAMMENFASSEN(Laeufe());
  const std::string pfad =
      (std::filesystem::temp_directory_path() / ("tsp_vergleich_" + std::to_string(getpid()) + ".png")).string();
  std::string fehler;
  ASSERT_TRUE(tsp_alg::SCHREIBE_DIAGRAMM(pfad, summen, fehler)) << fehler;
  platform::RgbImage bild;
  ASSERT_TRUE(platform::ReadPngRgb(pfad, bild));
  std::filesystem::remove(pfad);
  EXPECT_EQ(bild.width, 800);
  EXPECT_EQ(bild.height, 600);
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
  EXPECT_EQ(tsp_alg::SCHREIBE_DIAGRAMM("/nonexistent-dir/x.png", summen, fehler), false);
  EXPECT_FALSE(fehler.empty());
}

}  // namespace
