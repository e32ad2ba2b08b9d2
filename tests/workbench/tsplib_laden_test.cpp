// TSPLIB files given to "Laden": the instance is imported, every city is drawn
// inside the map, and the message bar says what the import has to say.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "bildschirm.h"
#include "workbench/bildschirm/dateien.h"
#include "workbench/kern/tspdatei.h"
#include "tests/modell_dateien.h"

using namespace wb_test;

namespace {

namespace fs = std::filesystem;

class TsplibLaden : public Werkbank {
 protected:
  void TearDown() override {
    for (const std::string& d : dateien_) fs::remove(d);
    Werkbank::TearDown();
  }
  std::string Datei(const std::string& name, const std::string& text) {
    const std::string p = EigeneDatei(name);
    std::ofstream(p, std::ios::binary) << text;
    dateien_.push_back(p);
    return p;
  }
  std::vector<std::string> dateien_;
};

// Dot and number of city i: the dot box one pixel around its centre, the
// number 8 pixels high from 3 pixels right of and below the centre.
void ErwarteInDerKarte(int i, const std::string& datei) {
  const int x = PixelX(tsp::STADTKARTE[i].X), y = PixelY(tsp::STADTKARTE[i].Y);
  const int ziffern = i < 10 ? 1 : 2;
  EXPECT_GE(x - 1, 1) << datei << " city " << i;
  EXPECT_GE(y - 1, 15) << datei << " city " << i;
  EXPECT_LE(x + 3 + 8 * ziffern - 1, 719) << datei << " city " << i;
  EXPECT_LE(y + 3 + 7, 584) << datei << " city " << i;
  EXPECT_EQ(platform::CanvasAt(x, y), 14) << datei << " city " << i;
}

TEST_F(TsplibLaden, EveryPublicInstanceLoadsWithItsCitiesInsideTheMap) {
  for (const auto& e : fs::directory_iterator(TSPLIB_DIR)) {
    if (e.path().extension() != ".tsp") continue;
    tsp::LADEN_MIT_ANZEIGE(e.path().string());
    ASSERT_GT(tsp::STADTANZAHL, 0) << e.path();
    EXPECT_TRUE(tsp::ENTFTABOK);
    EXPECT_EQ(Leiste(), "L\x84nge des dargestellten Weges: 0.000") << e.path();
    for (int i = 1; i <= tsp::STADTANZAHL; ++i) ErwarteInDerKarte(i, e.path().string());
  }
}

TEST_F(TsplibLaden, ScalingNoteTakesThePlaceOfTheLength) {
  const std::string p = Datei("gross.tsp",
                              "NAME : gross\nTYPE : TSP\nDIMENSION : 3\nEDGE_WEIGHT_TYPE : EXPLICIT\n"
                              "EDGE_WEIGHT_FORMAT : UPPER_ROW\nEDGE_WEIGHT_SECTION\n50000 1 2\nEOF\n");
  tsp::LADEN_MIT_ANZEIGE(p);
  ASSERT_EQ(tsp::STADTANZAHL, 3);
  EXPECT_EQ(tsp::ENTFTAB[1][2], 5000000);
  // The font draws sharp s (0xE1) with the glyph of alpha (0xE0); reading
  // back finds alpha first.
  std::string leiste = Leiste();
  std::replace(leiste.begin(), leiste.end(), '\xE0', '\xE1');
  EXPECT_EQ(leiste, platform::Utf8ToCp437("Entfernungen durch 10 geteilt: größte (50000) zu groß für die Tabelle"));
  EXPECT_EQ(LeistenFarbe(), 1);
  // No coordinates: the cities get a layout of their own, inside the map.
  for (int i = 1; i <= 3; ++i) ErwarteInDerKarte(i, p);
}

TEST_F(TsplibLaden, ABadFileNamesTheLineAndLeavesAnEmptyWorkbench) {
  Staedte({{100, 100}, {200, 200}});
  const std::string p = Datei("schlecht.tsp", "NAME : x\nTYPE : TSP\nDIMENSION : 80\n");
  tsp::LADEN_MIT_ANZEIGE(p);
  EXPECT_EQ(tsp::STADTANZAHL, 0);
  EXPECT_EQ(Leiste(), platform::Utf8ToCp437("Fehler beim Laden! Zeile 3: DIMENSION 80: höchstens 75 Städte"));
  EXPECT_EQ(LeistenFarbe(), 4);
  EXPECT_TRUE(KarteLeer());
}

// Every refusal fits the message bar: the list of supported types is read
// whole, and a long value from the file is shortened, not the reason.
TEST_F(TsplibLaden, EveryRefusalFitsTheMessageBar) {
  const std::string lang(60, 'X');
  const struct {
    std::string kopf;
    std::string leiste;  // the bar shown, where the case checks it
  } faelle[] = {
      {"EDGE_WEIGHT_TYPE : EUC_3D\n",
       "Fehler beim Laden! Zeile 4: EDGE_WEIGHT_TYPE EUC_3D: nur EUC_2D, CEIL_2D, ATT, GEO, EXPLICIT"},
      {"EDGE_WEIGHT_TYPE : " + lang + "\n",
       "Fehler beim Laden! Zeile 4: EDGE_WEIGHT_TYPE XXXXXXXXX...: nur EUC_2D, CEIL_2D, ATT, GEO, EXPLICIT"},
      {"NODE_COORD_TYPE : " + lang + "\nEDGE_WEIGHT_TYPE : EUC_2D\n", ""},
      {"DISPLAY_DATA_TYPE : " + lang + "\nEDGE_WEIGHT_TYPE : EUC_2D\n", ""},
      {"EDGE_WEIGHT_TYPE : EXPLICIT\nEDGE_WEIGHT_FORMAT : " + lang + "\n", ""},
      {lang + " : 1\n", ""},
  };
  for (const auto& f : faelle) {
    const std::string p = Datei("lang.tsp", "NAME : x\nTYPE : TSP\nDIMENSION : 3\n" + f.kopf + "EOF\n");
    tsp::LADE_BERICHT bericht;
    ASSERT_EQ(tsp_test::LADEN(p, &bericht), tsp::LADE_STATUS::FEHLER) << f.kopf;
    EXPECT_LE(platform::Utf8ToCp437("Fehler beim Laden! " + bericht.fehler).size(), tsp::MELDUNGSBREITE())
        << bericht.fehler;
    if (f.leiste.empty()) continue;
    tsp::LADEN_MIT_ANZEIGE(p);
    EXPECT_EQ(Leiste(), platform::Utf8ToCp437(f.leiste));
  }
}

TEST(Meldung, PassendCutsVisiblyOnlyWhatIsTooLong) {
  EXPECT_EQ(tsp::PASSEND("abc", 3), "abc");
  EXPECT_EQ(tsp::PASSEND("abcdef", 5), "ab...");
  EXPECT_EQ(tsp::PASSEND("abcdef", 2), "ab");
  EXPECT_EQ(tsp::PASSEND("", 0), "");
}

}  // namespace
