// Pictures without a window against the window itself: the rendered screen
// equals, pixel for pixel, the scripted window's snapshots after "Laden",
// after the overlay of "Weg" and after "vorheriger"; scaling repeats pixels;
// the SVG paints the same pixels. The picture key saves the shown canvas
// next to the instance files and says so in the message bar.
//
// Sections:
//   scripted runs and reading pictures
//   render and SVG
//   the print key
//   the drawing state
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/fenster/hauptprogramm.h"
#include "platform/graphics.h"
#include "platform/png.h"
#include "platform/skript/script.h"
#include "tests/workbench/bildschirm.h"
#include "workbench/bildschirm/bild.h"
#include "workbench/bildschirm/tsp.h"
#include "workbench/kern/tspdatei.h"
#include "tests/modell_dateien.h"

namespace {

namespace fs = std::filesystem;

// --- scripted runs and reading pictures ------------------------------------

fs::path Ordner() {
  const fs::path p = fs::path(testing::TempDir()) / ("bild_" + std::to_string(::getpid()));
  fs::create_directories(p);
  return p;
}

// Main menu entry k (1..11) and answer e of an n-entry question.
std::string Menue(int k) { return "click 760 " + std::to_string(15 + 51 * (k - 1) + 25) + "\n"; }
std::string Antwort(int e, int n) {
  const int breite = 798 / n;
  return "click " + std::to_string(1 + breite * (e - 1) + breite / 2) + " 592\n";
}
std::string LadenSkript(const std::string& datei) {
  return Menue(10) + "key backspace\ntype " + datei + "\nkey enter\n";
}

// Runs the window program on a script until the script ends.
void Lauf(const std::string& script) {
  platform::ScriptOptions o;
  o.dir = Ordner().string();
  o.end_after_idle_polls = 200;
  platform::UseScriptedBackend(script, o);
  try {
    fenster::HAUPTPROGRAMM();
  } catch (const platform::ScriptEnded&) {
    platform::CloseGraph();
  }
}

// Nine cities over the whole map, corners included, a map table, and two
// different round trips.
std::string Beispieldatei() {
  tsp::NEUSTART();
  const int punkte[][2] = {{0, 0},     {1240, 999}, {620, 500}, {100, 900}, {1100, 80},
                           {400, 300}, {800, 700},  {300, 650}, {950, 400}};
  for (const auto& p : punkte) tsp::NEUE_STADT_MODELL(p[0], p[1]);
  tsp::ENTFTABTYP = tsp::KART;
  for (int i = 1; i <= tsp::STADTANZAHL; ++i) tsp::BESTIMME_ENTFERNUNG(static_cast<tsp::STADTNR>(i), tsp::KART);
  tsp::ENTFTABOK = true;
  tsp::AKTUELL = tsp::WEG{1, 2, 3, 4, 5, 6, 7, 8, 9, 1};
  tsp::VORHER = tsp::WEG{1, 3, 5, 7, 9, 2, 4, 6, 8, 1};
  const std::string datei = (Ordner() / "bild.tsp").string();
  EXPECT_EQ(tsp_test::SPEICHERN(datei).status, tsp::SPEICHER_STATUS::OK);
  tsp::NEUSTART();
  return datei;
}

platform::RgbImage Lies(const fs::path& p) {
  platform::RgbImage img;
  EXPECT_TRUE(platform::ReadPngRgb(p.string(), img)) << p;
  return img;
}

bool Gleich(platform::Rgb a, platform::Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
bool Gleich(platform::Rgb a, int farbe) { return Gleich(a, platform::kPalette[farbe]); }

bool ImRechteck(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

// The map area and the message bar of the 800 x 600 screen.
constexpr int kKarte[4] = {1, 15, 719, 584};
constexpr int kLeiste[4] = {1, 586, 798, 598};

enum class Bereich { kAlles, kOhneLeiste, kNurLeiste };

// Pixels that differ in the chosen part of the screen; `ersatz` maps colour
// `von` of the render to `nach` inside the map area first.
long Unterschiede(const platform::RgbImage& bild, const platform::RgbImage& fenster, Bereich bereich,
                  int von = -1, int nach = -1) {
  if (bild.width != 800 || bild.height != 600 || fenster.width != 800 || fenster.height != 600) return -1;
  long n = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const bool leiste = ImRechteck(x, y, kLeiste[0], kLeiste[1], kLeiste[2], kLeiste[3]);
      if (bereich == Bereich::kOhneLeiste && leiste) continue;
      if (bereich == Bereich::kNurLeiste && !leiste) continue;
      platform::Rgb b = bild.At(x, y);
      if (von >= 0 && ImRechteck(x, y, kKarte[0], kKarte[1], kKarte[2], kKarte[3]) && Gleich(b, von))
        b = platform::kPalette[nach];
      if (!Gleich(b, fenster.At(x, y))) ++n;
    }
  return n;
}

long Zaehle(const platform::RgbImage& img, int farbe) {
  long n = 0;
  for (int y = kKarte[1]; y <= kKarte[3]; ++y)
    for (int x = kKarte[0]; x <= kKarte[2]; ++x) n += Gleich(img.At(x, y), farbe);
  return n;
}

// --- render and SVG --------------------------------------------------------

class Bild : public ::testing::Test {
 protected:
  void SetUp() override {
    datei_ = Beispieldatei();
    // The window: loaded, the overlay of "Weg" (ended by a click), then
    // "vorheriger", which shows the previous tour as the current one.
    Lauf(LadenSkript(datei_) + "snapshot fenster_geladen.png\n" + Menue(5) + Antwort(1, 5) +
         "snapshot fenster_ueberlagerung.png\nclick 300 300\n" + Menue(5) + Antwort(2, 5) +
         "snapshot fenster_vorheriger.png\n");
    ASSERT_EQ(platform::ScriptSnapshotCount(), 3);
    // The render works on the file as loaded, not on the swapped tours.
    ASSERT_EQ(tsp_test::LADEN(datei_), tsp::LADE_STATUS::OK);
  }
  void TearDown() override {
    tsp::BILD_VERZEICHNIS.clear();
    if (!HasFailure()) fs::remove_all(Ordner());
  }
  fs::path Datei(const std::string& name) const { return Ordner() / name; }
  std::string datei_;
};

TEST_F(Bild, RenderShowsThePixelsOfTheWindow) {
  const platform::RgbImage geladen = Lies(Datei("fenster_geladen.png"));
  const platform::RgbImage ueberlagerung = Lies(Datei("fenster_ueberlagerung.png"));
  const platform::RgbImage vorheriger = Lies(Datei("fenster_vorheriger.png"));
  // The window drew what the comparison is about.
  ASSERT_GT(Zaehle(geladen, 6), 500);
  ASSERT_GT(Zaehle(geladen, 14), 50);
  ASSERT_GT(Zaehle(ueberlagerung, 8), 500);
  ASSERT_EQ(Zaehle(vorheriger, 8), 0);

  struct Fall {
    const char* wahl;
    const platform::RgbImage* fenster;
    Bereich bereich;
    int von, nach;  // colour of the render shown otherwise by the window
  };
  const Fall faelle[] = {
      {"current", &geladen, Bereich::kAlles, -1, -1},
      // The overlay asks for a key in the bar; the render keeps the length.
      {"both", &ueberlagerung, Bereich::kOhneLeiste, -1, -1},
      {"both", &geladen, Bereich::kNurLeiste, -1, -1},
      // "vorheriger" draws the previous tour in the current tour's colour.
      {"previous", &vorheriger, Bereich::kAlles, 8, 6},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wahl);
    tsp::TOUR_WAHL wahl;
    ASSERT_TRUE(tsp::TOUR_WAHL_AUS_TEXT(f.wahl, wahl));
    const fs::path out = Datei(std::string("render_") + f.wahl + ".png");
    std::string fehler;
    ASSERT_TRUE(tsp::RENDER_PNG(out.string(), wahl, 1, fehler)) << fehler;
    EXPECT_EQ(Unterschiede(Lies(out), *f.fenster, f.bereich, f.von, f.nach), 0);
  }
  // The model is the loaded one still.
  EXPECT_EQ(tsp::STADTANZAHL, 9);
  EXPECT_TRUE(tsp::AKTUELL == (tsp::WEG{1, 2, 3, 4, 5, 6, 7, 8, 9, 1}));
}

TEST_F(Bild, ScalingRepeatsEveryPixel) {
  std::string fehler;
  ASSERT_TRUE(tsp::RENDER_PNG(Datei("k1.png").string(), tsp::TOUR_WAHL::BEIDE_WEGE, 1, fehler)) << fehler;
  const platform::RgbImage eins = Lies(Datei("k1.png"));
  for (const int k : {2, 3}) {
    SCOPED_TRACE(k);
    const fs::path p = Datei("k" + std::to_string(k) + ".png");
    ASSERT_TRUE(tsp::RENDER_PNG(p.string(), tsp::TOUR_WAHL::BEIDE_WEGE, k, fehler)) << fehler;
    const platform::RgbImage gross = Lies(p);
    ASSERT_EQ(gross.width, 800 * k);
    ASSERT_EQ(gross.height, 600 * k);
    long falsch = 0;
    for (int y = 0; y < gross.height; ++y)
      for (int x = 0; x < gross.width; ++x) falsch += !Gleich(gross.At(x, y), eins.At(x / k, y / k));
    EXPECT_EQ(falsch, 0);
  }
  for (const int k : {0, 9, -1}) {
    SCOPED_TRACE(k);
    const fs::path p = Datei("falsch.png");
    fs::remove(p);
    EXPECT_FALSE(tsp::RENDER_PNG(p.string(), tsp::TOUR_WAHL::AKTUELLER_WEG, k, fehler));
    EXPECT_FALSE(fehler.empty());
    EXPECT_FALSE(fs::exists(p));
  }
  EXPECT_FALSE(tsp::RENDER_PNG((Datei("fehlt") / "x.png").string(), tsp::TOUR_WAHL::AKTUELLER_WEG, 1, fehler));
  tsp::TOUR_WAHL w;
  EXPECT_FALSE(tsp::TOUR_WAHL_AUS_TEXT("Current", w));
  EXPECT_FALSE(tsp::TOUR_WAHL_AUS_TEXT("", w));
}

// Paints the SVG's rectangles into an image of palette colours.
TEST_F(Bild, SvgPaintsTheSamePixels) {
  std::string fehler;
  for (const tsp::TOUR_WAHL wahl : {tsp::TOUR_WAHL::AKTUELLER_WEG, tsp::TOUR_WAHL::BEIDE_WEGE}) {
    const fs::path svg = Datei("bild.svg");
    ASSERT_TRUE(tsp::RENDER_SVG(svg.string(), wahl, fehler)) << fehler;
    ASSERT_TRUE(tsp::ZEICHNE_BILD(wahl));
    std::ifstream in(svg);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    // A black ground under everything, then the runs of the other colours.
    ASSERT_NE(text.find("<rect width=\"800\" height=\"600\" fill=\"#000000\"/>"), std::string::npos);
    std::vector<std::string> farbe(800 * 600, "#000000");
    const std::regex gruppe(R"re(<g fill="(#[0-9a-f]{6})">)re");
    const std::regex rechteck(R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)"/>)re");
    std::string aktuell = "#000000";
    std::istringstream zeilen(text);
    std::string zeile;
    std::smatch m;
    long rechtecke = 0;
    while (std::getline(zeilen, zeile)) {
      if (std::regex_match(zeile, m, gruppe)) aktuell = m[1];
      if (zeile == "</g>") aktuell = "#000000";
      if (!std::regex_match(zeile, m, rechteck)) continue;
      ++rechtecke;
      const int x = std::stoi(m[1]), y = std::stoi(m[2]), w = std::stoi(m[3]), h = std::stoi(m[4]);
      ASSERT_LE(x + w, 800);
      ASSERT_LE(y + h, 600);
      for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) farbe[yy * 800 + xx] = aktuell;
    }
    ASSERT_GT(rechtecke, 100);
    long falsch = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        const platform::Rgb c = platform::kPalette[platform::CanvasAt(x, y) & 15];
        char soll[8];
        std::snprintf(soll, sizeof soll, "#%02x%02x%02x", c.r, c.g, c.b);
        falsch += farbe[y * 800 + x] != soll;
      }
    EXPECT_EQ(falsch, 0);
  }
}

// --- the print key ---------------------------------------------------------

std::vector<fs::path> Bilder(const fs::path& ordner) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(ordner))
    if (e.path().filename().string().rfind("tsp-", 0) == 0) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(Bild, PrintKeySavesTheShownPictureAndSaysSo) {
  const fs::path ziel = Datei("bilder");
  fs::remove_all(ziel);
  fs::create_directories(ziel);
  tsp::BILD_VERZEICHNIS = ziel.string();
  // Twice within the same second or not: two files, neither overwritten.
  // The key during a typed file name leaves the input going on.
  const std::string halb = datei_.substr(0, datei_.size() / 2);
  Lauf(Menue(10) + "key backspace\ntype " + halb + "\nkey print\ntype " +
       datei_.substr(halb.size()) + "\nkey enter\nsnapshot vor.png\nkey print\nsnapshot nach.png\nkey print\n");
  tsp::BILD_VERZEICHNIS.clear();
  EXPECT_EQ(tsp::STADTANZAHL, 9) << "the file name typed around the key was not read whole";
  // The first press, before the file was loaded, saves into the folder set
  // then; the two after it beside the loaded file.
  std::vector<fs::path> bilder = Bilder(ziel);
  ASSERT_EQ(bilder.size(), 1u);
  const std::vector<fs::path> neben = Bilder(fs::path(datei_).parent_path());
  ASSERT_EQ(neben.size(), 2u);
  bilder.insert(bilder.end(), neben.begin(), neben.end());
  for (const fs::path& p : bilder)
    EXPECT_TRUE(std::regex_match(p.filename().string(), std::regex(R"(tsp-\d{4}-\d\d-\d\d-\d{6}(-\d+)?\.png)")))
        << p;

  // The picture saved after loading is the canvas shown then.
  const platform::RgbImage vor = Lies(Datei("vor.png"));
  const platform::RgbImage nach = Lies(Datei("nach.png"));
  int wie_vor = 0;
  int wie_nach = 0;
  for (const fs::path& p : bilder) {
    const platform::RgbImage img = Lies(p);
    wie_vor += Unterschiede(img, vor, Bereich::kAlles) == 0;
    wie_nach += Unterschiede(img, nach, Bereich::kAlles) == 0;
  }
  EXPECT_EQ(wie_vor, 1);
  EXPECT_EQ(wie_nach, 1);
  // Afterwards only the message bar changed, in the information colours,
  // naming the file just written.
  EXPECT_EQ(Unterschiede(nach, vor, Bereich::kOhneLeiste), 0);
  EXPECT_GT(Unterschiede(nach, vor, Bereich::kNurLeiste), 0);
  std::smatch m;
  const std::string leiste = wb_test::Leiste();
  ASSERT_TRUE(std::regex_match(leiste, m, std::regex(R"(Bild gespeichert: (tsp-[-0-9]+\.png))"))) << leiste;
  EXPECT_TRUE(fs::exists(fs::path(datei_).parent_path() / m[1].str()));
  EXPECT_EQ(wb_test::LeistenFarbe(), 1);
}

// Saving under a name in another folder moves the pictures there too; a
// failed load leaves the folder as it was.
TEST_F(Bild, PicturesFollowTheFileSavedOrLoaded) {
  const fs::path ziel = Datei("gesichert");
  fs::remove_all(ziel);
  fs::create_directories(ziel);
  const std::string name = (ziel / "kopie.tsp").string();
  Lauf(LadenSkript(datei_) + Menue(9) + "key backspace\ntype " + name + "\nkey enter\n" +
       LadenSkript((ziel / "fehlt.tsp").string()) + "key print\n");
  ASSERT_TRUE(fs::exists(name));
  EXPECT_EQ(tsp::BILD_VERZEICHNIS, ziel.string());
  EXPECT_EQ(Bilder(ziel).size(), 1u);
}

TEST_F(Bild, PrintKeyIntoAMissingFolderIsRefusedInRed) {
  tsp::BILD_VERZEICHNIS = Datei("gibt_es_nicht").string();
  Lauf("key print\n");
  tsp::BILD_VERZEICHNIS.clear();
  EXPECT_EQ(wb_test::Leiste(), "Fehler beim Speichern des Bildes!");
  EXPECT_EQ(wb_test::LeistenFarbe(), 4);
}

// --- the drawing state -----------------------------------------------------

// The key arrives inside whatever wait the program is in, say with the map
// window on in the middle of a drawing: the message still goes to the bar,
// and the viewport, colours, text style, text position and pointer count
// are as before, so the interrupted drawing goes on unchanged.
class BildTaste : public wb_test::Werkbank {};

TEST_F(BildTaste, LeavesTheDrawingStateAsItFoundIt) {
  const fs::path ziel = Ordner() / "taste";
  fs::create_directories(ziel);
  tsp::BILD_VERZEICHNIS = ziel.string();
  grafik::WINDOWON();
  platform::SetColor(5);
  platform::SetFillStyle(platform::SolidFill, 3);
  platform::SetTextStyle(0, 0, 2);
  platform::MoveTo(10, 20);
  while (platform::PointerCounter() > -2) platform::HideMouse();
  const platform::ViewPort vp = platform::GetViewPort();

  tsp::BILD_SPEICHERN();
  tsp::BILD_VERZEICHNIS.clear();

  const platform::ViewPort nach = platform::GetViewPort();
  EXPECT_EQ(nach.x1, vp.x1);
  EXPECT_EQ(nach.y1, vp.y1);
  EXPECT_EQ(nach.x2, vp.x2);
  EXPECT_EQ(nach.y2, vp.y2);
  EXPECT_EQ(platform::GetColor(), 5);
  EXPECT_EQ(platform::GetFillSettings().pattern, platform::SolidFill);
  EXPECT_EQ(platform::GetFillSettings().color, 3);
  EXPECT_EQ(platform::GetTextSize(), 2);
  EXPECT_EQ(platform::GetX(), 10);
  EXPECT_EQ(platform::GetY(), 20);
  EXPECT_EQ(platform::PointerCounter(), -2);
  EXPECT_EQ(wb_test::Leiste().rfind("Bild gespeichert: tsp-", 0), 0u) << wb_test::Leiste();
  EXPECT_EQ(wb_test::LeistenFarbe(), 1);
  EXPECT_FALSE(tsp::LETZTE_MELDUNG);
  grafik::WINDOWOFF();
  while (platform::PointerCounter() < 0) platform::ShowMouse();
  fs::remove_all(ziel);
}

}  // namespace
