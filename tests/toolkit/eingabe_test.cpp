// The one-line editor under scripted keys, and the directory listing.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/cp437.h"
#include "toolkit_fixture.h"

using namespace grafik;
using namespace platform;
using toolkit_test::Options;

namespace {

class Eingabe : public toolkit_test::Toolkit {};

// The text opens with the cursor behind its last character, or on that character when the field is
// full. So on "abcde" in five cells Backspace takes the d before the cursor (abce) and Del the e
// under it (abcd).
TEST_F(Eingabe, EditingKeys) {
  struct Case {
    const char* initial;
    // The most characters the field accepts: "type abcdef" into three cells keeps abc and drops
    // the rest.
    int laenge;
    const char* script;
    std::string_view expected;
  };
  // Ins pushes a blank in at the cursor: after Home and one step right, "abc" becomes "a bc". In a
  // full field neither Ins nor typing changes anything, and at the left end Left and Backspace do
  // nothing.
  const Case cases[] = {
      {"abcde", 5, "type xy\nkey enter\n", "abcde"},
      {"abcde", 5, "key backspace enter\n", "abce"},
      {"abcde", 5, "key del enter\n", "abcd"},
      {"abcde", 5, "key end backspace enter\n", "abce"},
      {"", 5, "key left backspace del right enter\n", ""},
      {"", 5, "key enter\n", ""},
      {"abc", 5, "key ins enter\n", "abc"},
      {"abc", 5, "key home ins enter\n", " abc"},
      {"abc", 5, "key home right ins enter\n", "a bc"},
      {"abcde", 5, "key home ins enter\n", "abcde"},
      {"abc", 10, "key home right\ntype X\nkey enter\n", "aXbc"},
      {"abc", 10, "key home del left backspace enter\n", "bc"},
      {"ab", 10, "type ä ß\nkey enter\n", "abä ß"_cp},
      {"ab", 10, "key esc tab #1 enter\n", "ab"},
      {"ab", 10, "key up down pgup pgdn enter\n", "ab"},
      {"abc", 10, "key left left end\ntype d\nkey enter\n", "abcd"},
      {"", 3, "type abcdef\nkey enter\n", "abc"},
  };
  for (const Case& c : cases) {
    Start(c.script, Options(true, 0));
    // The field opens at the current graphics position, so this has to come before GINPUT.
    MoveTo(100, 200);
    std::string s = c.initial;
    GINPUT(s, static_cast<std::uint8_t>(c.laenge), 1, 15);
    EXPECT_EQ(s, c.expected) << c.initial << " / " << c.script;
    // Enter is the last key of each script, so an empty queue shows that no earlier key, such as
    // the Escape case's, closed the field.
    EXPECT_EQ(PendingKeys(), 0) << c.script;
  }
}

// Where the caller lets it be left, Escape or the right button leaves it
// with the text as it came; Enter takes the edited text. A right button held
// when the field opens is no press of its own.
TEST_F(Eingabe, EscapeOrTheRightButtonLeaveWhereAllowed) {
  struct Case {
    const char* script;
    // What GINPUT must return: true when Enter took the text, false when the field was left and
    // the old text kept.
    bool genommen;
    std::string_view expected;
  };
  const Case cases[] = {
      {"type xy\nkey esc\n", false, "ab"},
      {"key backspace\nclick 300 300 right\n", false, "ab"},
      {"press right\ntype x\nrelease\nkey enter\n", true, "abx"},
      {"type x\nkey enter\n", true, "abx"},
      {"click 300 300 left\nkey enter\n", true, "ab"},
  };
  for (const Case& c : cases) {
    Start(c.script, Options(true, 0));
    MoveTo(100, 200);
    std::string s = "ab";
    // The press of the third case comes before the field opens.
    if (std::string_view(c.script).starts_with("press")) {
      // Polls until the scripted press has arrived, so that GINPUT starts with the button already
      // down.
      while (!(GetMouse().buttons & kRightButton)) {
      }
    }
    EXPECT_EQ(GINPUT(s, 10, 1, 15, true), c.genommen) << c.script;
    EXPECT_EQ(s, c.expected) << c.script;
    EXPECT_EQ(PendingKeys(), 0) << c.script;
    EXPECT_EQ(CurrentMouseState().buttons & kRightButton, 0) << c.script;  // a press that leaves is over
  }
}

TEST_F(Eingabe, FieldAndCursorAsLastDrawn) {
  struct Case {
    const char* initial;
    const char* script;
    const char* shown;
    // The cell of the cursor, counted from 0 at the left end of the field.
    int cursor;
  };
  const Case cases[] = {
      {"abcde", "key end enter\n", "abcde", 4},  // the cursor never leaves the field
      {"abc", "key left enter\n", "abc", 2},
      {"", "key enter\n", "", 0},
  };
  for (const Case& c : cases) {
    Start(c.script, Options(true, 0));
    // A background unlike the field's own colour makes a field drawn too wide or too narrow show
    // up in the comparison.
    SetFillStyle(SolidFill, 9);
    Bar(0, 0, 799, 599);
    SETTEXTNORM(2);
    MoveTo(100, 200);
    std::string s = c.initial;
    GINPUT(s, 5, 1, 15);
    ExpectCanvas([&] {
      SetFillStyle(SolidFill, 9);
      Bar(0, 0, 799, 599);
      SetFillStyle(SolidFill, 1);
      // Characters of size 2 are 16 pixels wide, so five cells cover x 100 to 179. The cursor is a
      // line on the field's bottom row, y 217; in cell 4 it runs from 164 to 179.
      Bar(100, 200, 100 + 5 * 16 - 1, 200 + 16 + 1);
      SetColor(15);
      SetTextStyle(0, 0, 2);
      OutTextXY(100, 200, c.shown);
      Line(100 + c.cursor * 16, 217, 100 + c.cursor * 16 + 15, 217);
    });
  }
}

// Eight characters for the stem, four for the extension with its dot, then two blanks. The split
// is at the first dot, hence "a.b.tsp" gives the extension ".b.tsp". A part that is too long keeps
// all but its last cell, which shows "~": seven characters of the stem, three of the extension.
TEST(GdirName, FourteenCharacterCells) {
  struct Case {
    const char* name;
    const char* formatted;
  };
  const Case cases[] = {
      {"ab.tsp", "ab      .tsp  "},
      {"verylongname.tsp", "verylon~.tsp  "},
      {"a.b.tsp", "a       .b.~  "},
      {"noext", "noext         "},
      {"abcdefghij", "abcdefg~      "},
      {"12345678.txt", "12345678.txt  "},
      {"123456789.t", "1234567~.t    "},
      {"x.longext", "x       .lo~  "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GDIRNAME(c.name), c.formatted) << c.name;
    EXPECT_EQ(GDIRNAME(c.name).size(), 14u);
  }
}

class Gdir : public toolkit_test::Toolkit {
 protected:
  void SetUp() override {
    Toolkit::SetUp();
    // The process id keeps test processes running at the same time out of each other's directory.
    dir_ = std::filesystem::path(::testing::TempDir()) / ("gdir_test_" + std::to_string(::getpid()));
    // Files left by an earlier run under the same id would otherwise appear in the listings.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void Touch(const std::string& name) { std::ofstream(dir_ / name) << "x"; }
  std::filesystem::path dir_;
};

TEST_F(Gdir, ListsMatchingNamesIntoTheTextBox) {
  // Made in reverse order, since the listing must come out sorted by name; the directory sub.tsp
  // matches the pattern and is listed like a file.
  Touch("b.tsp");
  Touch("a.tsp");
  Touch("c.txt");
  std::filesystem::create_directories(dir_ / "sub.tsp");
  Start("", Options(true, 0));
  SETTEXTBOX(0, 0, 400, 100, -1, 1, 1, 1, 15);
  EXPECT_TRUE(GDIR((dir_ / "*.tsp").string()));
  ExpectCanvas([] {
    SETTEXTBOX(0, 0, 400, 100, -1, 1, 1, 1, 15);
    BOXOUT("a       .tsp  ", true);
    BOXOUT("b       .tsp  ", true);
    BOXOUT("sub     .tsp  ", true);
  });
}

// An empty result still counts as success; GDIR returns false when the directory itself is absent.
// Neither case draws anything.
TEST_F(Gdir, NoMatchListsNothingMissingDirectoryFails) {
  Start("", Options(true, 0));
  SETTEXTBOX(0, 0, 400, 100, -1, 1, 1, 1, 15);
  EXPECT_TRUE(GDIR((dir_ / "*.abc").string()));
  EXPECT_TRUE(Blank());
  EXPECT_FALSE(GDIR((dir_ / "nowhere" / "*.tsp").string()));
  EXPECT_TRUE(Blank());
}

TEST_F(Gdir, AbortAtAPageBreakEndsTheListingAsSuccess) {
  // 'f' as a char: GCC 12 at -O3 misjudges "f" + string as an overflow.
  for (int i = 0; i < 12; ++i) Touch('f' + std::to_string(10 + i) + ".tsp");
  // Two names per line, two lines per page: the fifth name waits.
  Start("key q\n", Options(true, 0));
  // A formatted name is 14 characters of 8 pixels, 112 in all, so two fill 224 of the 232 pixels
  // and a third has no room.
  SETTEXTBOX(0, 0, 14 * 8 * 2 + 8, 22, 10, 1, 1, 1, 15);
  EXPECT_TRUE(GDIR((dir_ / "*.tsp").string()));
  EXPECT_TRUE(BOXOUTEXIT);
  EXPECT_TRUE(ScriptDone());
  // Turning pages instead lists everything.
  Start("key space\nkey space\n", Options(true, 0));
  SETTEXTBOX(0, 0, 14 * 8 * 2 + 8, 22, 10, 1, 1, 1, 15);
  EXPECT_TRUE(GDIR((dir_ / "*.tsp").string()));
  EXPECT_FALSE(BOXOUTEXIT);
  EXPECT_TRUE(ScriptDone());
}

}  // namespace
