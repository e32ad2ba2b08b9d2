// A small interactive program on the toolkit, driven end to end by a script:
// a menu click, editing in GINPUT, PNG snapshots of the screen, and the end
// of the script while the program still waits.
#include <string>

#include "platform/cp437.h"
#include "platform/png.h"
#include "toolkit_fixture.h"

using namespace grafik;
using namespace platform;
using toolkit_test::Options;

namespace {

std::string g_name;

void DrawScreen(MENU_DESC& menu) {
  VMENU(700, 0, 799, 99, -2, "Name|Ende", 1, 1, 7, 0, 8, menu);
  TEXTBAR(0, 580, 699, 599, "", 1, 1, 1, 15);
}

// Entry 1 asks for a name in the message bar, entry 2 ends.
void Program() {
  HIRESON();
  maus::MAUSEINSATZ();
  MENU_DESC menu{};
  maus::VERSTECKE_MAUS();
  DrawScreen(menu);
  maus::ZEIGE_MAUS();
  for (;;) {
    maus::WARTE_MAUS(0);
    maus::WARTE_MAUS(1);
    const int entry = CHKMENU(maus::MAUSX, maus::MAUSY, menu);
    if (entry == 2) return;
    if (entry != 1) continue;
    maus::VERSTECKE_MAUS();
    TEXTBAR(0, 580, 699, 599, "Name: ", 1, 1, 2, 15);
    std::string s = "tsp";
    GINPUT(s, 12, 0, 15);
    g_name = s;
    TEXTBAR(0, 580, 699, 599, std::string("Gespeichert: ") + s, 1, 1, 1, 15);
    maus::ZEIGE_MAUS();
  }
}

class Szenario : public toolkit_test::Toolkit {};

TEST_F(Szenario, MenuAndInputDrivenByAScript) {
  const std::string dir = ::testing::TempDir();
  Start(
      "click 750 20\n"
      "key end backspace backspace backspace\n"
      "type Städte\n"
      "snapshot szenario_input.png\n"
      "key left left del\n"
      "key enter\n"
      "snapshot szenario_done.png\n"
      "click 750 70\n",
      Options(true, 10, dir));
  g_name.clear();
  Program();
  EXPECT_EQ(g_name, "Städe"_cp);
  EXPECT_EQ(ScriptStepsApplied(), 11);  // all but the release after "Ende"
  EXPECT_EQ(ScriptSnapshotCount(), 2);

  // Each PNG shows the screen as the program left it at that wait.
  struct Shot {
    const char* file;
    std::function<void()> draw;
  };
  const Shot shots[] = {
      {"szenario_input.png",
       [] {
         MENU_DESC m{};
         DrawScreen(m);
         TEXTBAR(0, 580, 699, 599, "Name: ", 1, 1, 2, 15);
         BOX(52, 583, 52 + 12 * 8 - 1, 583 + 9, 0);
         SetColor(15);
         OutTextXY(52, 583, "Städte"_cp);
         Line(52 + 6 * 8, 592, 52 + 6 * 8 + 7, 592);
       }},
      {"szenario_done.png",
       [] {
         MENU_DESC m{};
         DrawScreen(m);
         TEXTBAR(0, 580, 699, 599, "Gespeichert: Städe"_cp, 1, 1, 1, 15);
       }},
  };
  for (const Shot& shot : shots) {
    ClearDevice();
    shot.draw();
    RgbImage png;
    ASSERT_TRUE(ReadPngRgb(dir + "/" + shot.file, png)) << shot.file;
    ASSERT_EQ(png.width, 800);
    int differing = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        const Rgb want = kPalette[CanvasAt(x, y) & 15];
        const Rgb got = png.At(x, y);
        if (got.r != want.r || got.g != want.g || got.b != want.b) ++differing;
      }
    EXPECT_EQ(differing, 0) << shot.file;
  }
}

TEST_F(Szenario, ScriptRunningOutEndsTheWaitingProgram) {
  Start("click 750 20\ntype abc\n", Options(true, 10));
  g_name.clear();
  try {
    Program();
    ADD_FAILURE() << "the program should still be waiting for Enter";
  } catch (const ScriptEnded& e) {
    EXPECT_NE(std::string(e.what()).find("ended"), std::string::npos);
  }
  EXPECT_TRUE(g_name.empty());
}

}  // namespace
