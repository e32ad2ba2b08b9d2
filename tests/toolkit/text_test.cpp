// Text output, text bars and the paged text box.
#include "platform/cp437.h"
#include "toolkit_fixture.h"

using namespace grafik;
using namespace platform;
using toolkit_test::Options;

namespace {

class Text : public toolkit_test::Toolkit {};

TEST_F(Text, OutstrxySplitsLinesAtTilde) {
  struct Case {
    const char* text;
    std::vector<std::pair<int, const char*>> lines;  // y, text
  };
  // Each tilde moves down by the spacing of 10, even when the line before it is empty: "a~~b" puts
  // b at 7 + 2 * 10 = 27. A trailing tilde draws nothing more.
  const Case cases[] = {
      {"a~b~c", {{7, "a"}, {17, "b"}, {27, "c"}}},
      {"abc~", {{7, "abc"}}},
      {"~x", {{17, "x"}}},
      {"a~~b", {{7, "a"}, {27, "b"}}},
  };
  for (const Case& c : cases) {
    ClearDevice();
    SetColor(15);
    OUTSTRXY(5, 7, c.text, 10);
    ExpectCanvas([&] {
      SetColor(15);
      for (const auto& [y, s] : c.lines) OutTextXY(5, y, s);
    });
  }
}

TEST_F(Text, OutstrEndsAtTheWidestLineOnTheFirstLine) {
  MoveTo(10, 20);
  OUTSTR("ab~abcd", 10);
  // The widest line has 4 characters of 8 pixels: 10 + 32 = 42. The swapped order below shows that
  // the width of the last line does not decide.
  EXPECT_EQ(GetX(), 42);
  EXPECT_EQ(GetY(), 20);
  MoveTo(10, 20);
  OUTSTR("abcd~ab", 10);
  EXPECT_EQ(GetX(), 42);
  MoveTo(10, 20);
  OUTSTR("", 10);
  EXPECT_EQ(GetX(), 10);
  EXPECT_EQ(GetY(), 20);
}

TEST_F(Text, TextbarPlacesTextFourRightThreeDown) {
  TEXTBAR(100, 200, 300, 230, "Hallo~Welt", 1, 1, 2, 15);
  // The position is checked before ExpectCanvas, which clears and redraws the same canvas.
  EXPECT_EQ(GetX(), 104 + 40);  // right after the widest line, ready for input
  EXPECT_EQ(GetY(), 203);
  ExpectCanvas([] {
    SetFillStyle(SolidFill, 2);
    Bar(100, 200, 300, 230);
    SetColor(15);
    SetTextStyle(0, 0, 1);
    OutTextXY(104, 203, "Hallo");
    OutTextXY(104, 213, "Welt");
  });
}

TEST_F(Text, TextbarWithoutFillClearsAndOutlines) {
  // On a blank canvas the clearing would not show, so colour 9 lies underneath. ExpectCanvas wipes
  // it, and the reference has to paint it again.
  SetFillStyle(SolidFill, 9);
  Bar(0, 0, 400, 400);
  TEXTBAR(100, 200, 300, 230, "x", 2, 0, 4, 14);
  ExpectCanvas([] {
    SetFillStyle(SolidFill, 9);
    Bar(0, 0, 400, 400);
    SetFillStyle(EmptyFill, 4);
    Bar(100, 200, 300, 230);
    SetColor(4);
    Rectangle(100, 200, 300, 230);
    SetColor(14);
    SetTextStyle(0, 0, 2);
    OutTextXY(104, 203, "x");
  });
}

TEST_F(Text, NumbersAreRightAlignedInTheirField) {
  struct Case {
    std::function<void()> draw;
    const char* text;
  };
  // The field width is a minimum: 42 in 5 places gets three leading blanks, while 123456 in 2
  // places is written in full. OUTREAL takes width, then decimals, and rounds: 3.14159 becomes
  // 3.142.
  const Case cases[] = {
      {[] { OUTINTXY(10, 10, 42, 5); }, "   42"},
      {[] { OUTINTXY(10, 10, -7, 0); }, "-7"},
      {[] { OUTINTXY(10, 10, 123456, 2); }, "123456"},
      {[] { MoveTo(10, 10); OUTINT(9, 3); }, "  9"},
      {[] { MoveTo(10, 10); OUTREAL(3.14159, 8, 3); }, "   3.142"},
      {[] { MoveTo(10, 10); OUTREAL(12345.678, 1, 2); }, "12345.68"},
      {[] { MoveTo(10, 10); OUTREAL(0.25, 1, 3); }, "0.250"},
  };
  for (const Case& c : cases) {
    ClearDevice();
    SetColor(15);
    c.draw();
    ExpectCanvas([&] { SetColor(15); OutTextXY(10, 10, c.text); });
  }
  MoveTo(10, 10);
  OUTREAL(1.5, 6, 2);
  // The position moves by the whole padded field, 6 * 8 = 48 pixels, not just by the digits.
  EXPECT_EQ(GetX(), 10 + 48);
}

TEST_F(Text, SettextboxStoresWithoutDrawing) {
  // Spacing -1 lets the box choose from the text size, 18 for size 2; a given spacing such as 12
  // is kept. Y = 32767 marks a box that is set but not yet drawn.
  SETTEXTBOX(10, 20, 300, 200, -1, 2, 1, 1, 15);
  EXPECT_EQ(TEXTBOXPAR.ABSTAND, 18);
  EXPECT_EQ(TEXTBOXPAR.Y, 32767);
  EXPECT_EQ(TEXTBOXPAR.X, 10);
  EXPECT_TRUE(Blank());
  SETTEXTBOX(10, 20, 300, 200, 12, 2, 1, 1, 15);
  EXPECT_EQ(TEXTBOXPAR.ABSTAND, 12);
}

TEST_F(Text, FirstBoxoutDrawsTheBoxWithoutWaiting) {
  Start("", Options(true, 0));  // any wait would end the run
  SETTEXTBOX(10, 20, 300, 200, -1, 1, 1, 1, 15);
  SETTEXTNORM(2);  // the piece is measured at the size in force
  BOXOUT("ab", true);
  EXPECT_FALSE(BOXOUTEXIT);
  // Two characters at size 2 advance X by 2 * 16 = 32, although the box draws them at its own size
  // 1.
  EXPECT_EQ(TEXTBOXPAR.X, 14 + 32);
  ExpectCanvas([] {
    SetFillStyle(SolidFill, 1);
    Bar(10, 20, 300, 200);
    SetColor(15);
    SetTextStyle(0, 0, 1);
    OutTextXY(14, 23, "ab");
  });
}

TEST_F(Text, BoxcrBeforeTheBoxIsDrawnKeepsTheMarker) {
  Start("", Options(true, 0));
  SETTEXTBOX(10, 20, 300, 200, 10, 1, 1, 1, 15);
  // With the box still undrawn there is no line to end. The first piece therefore lands on 20 + 3
  // = 23 and not one line lower.
  BOXCR();
  EXPECT_EQ(TEXTBOXPAR.Y, 32767);
  BOXOUT("a", false);
  EXPECT_EQ(TEXTBOXPAR.Y, 23);  // drawn, first line
  EXPECT_EQ(CanvasAt(10, 20), 1);
}

TEST_F(Text, PieceEndingExactlyAtTheRightEdgeBreaksTheLine) {
  // Reaching X2 already counts as too wide: with X2 = 54 the second piece moves down to 23 + 10 =
  // 33, with 55 it stays on the first line.
  for (const auto& [x2, y_second] : {std::pair{54, 33}, {55, 23}}) {
    Start("", Options(true, 0));
    SETTEXTBOX(10, 20, x2, 200, 10, 1, 1, 1, 15);
    BOXOUT("abcd", false);  // from x 14 to 46
    BOXOUT("a", false);     // 46 + 8 = 54
    EXPECT_EQ(TEXTBOXPAR.Y, y_second) << x2;
  }
}

TEST_F(Text, LineReachingTheBottomEdgeStartsANewPage) {
  // Lines at y 13 and 23; the second one's bottom 31 reaches Y2 = 31.
  Start("", Options(true, 0));
  // Here the second line's bottom, 23 + 8 = 31, stays above Y2 = 32. With the empty script a wait
  // would end the run.
  SETTEXTBOX(10, 10, 300, 32, 10, 1, 1, 1, 15);
  BOXOUT("a", false);
  BOXCR();
  BOXOUT("b", false);  // fits: no wait
  EXPECT_EQ(TEXTBOXPAR.Y, 23);

  Start("key space\n", Options(true, 0));
  SETTEXTBOX(10, 10, 300, 31, 10, 1, 1, 1, 15);
  BOXOUT("a", false);
  BOXCR();
  BOXOUT("b", false);  // waits for the key, clears, writes at the top
  EXPECT_TRUE(ScriptDone());
  EXPECT_EQ(TEXTBOXPAR.Y, 13);
  ExpectCanvas([] {
    SetFillStyle(SolidFill, 1);
    Bar(10, 10, 300, 31);
    SetColor(15);
    OutTextXY(14, 13, "b");
  });
}

// Fills a one-line box, then offers one more piece at the page break.
struct PageCase {
  // Input waiting for the page break.
  const char* script;
  // Passed to BOXOUT: whether the user may abort. When false, a right click or q turns the page
  // like other input.
  bool abbruch;
  bool mouse;
  // The expected BOXOUTEXIT.
  bool exit;
};

TEST_F(Text, PageBreakAnswers) {
  // With aborting allowed, the right or middle button aborts, also when pressed together with the
  // left one, and so do q, a, e and x in the cases below. A left click and the other keys turn the
  // page.
  const PageCase cases[] = {
      {"click 50 50\n", true, true, false},
      {"click 50 50 right\n", true, true, true},
      {"click 50 50 middle\n", true, true, true},
      {"idle 1\npress left right\n", true, true, true},
      {"click 50 50 right\n", false, true, false},
      {"key q\n", true, true, true},
      {"key Q\n", true, false, true},
      {"key a\n", true, true, true},
      {"key E\n", true, true, true},
      {"key x\n", true, true, true},
      {"key b\n", true, true, false},
      {"key esc\n", true, true, false},
      {"key enter\n", true, true, false},
      {"key q\n", false, true, false},
      {"key down\n", true, true, false},
      {"press left\nidle 3\nrelease\nkey z\n", true, true, false},
  };
  for (const PageCase& c : cases) {
    Start(c.script, Options(c.mouse, 5));
    maus::MAUSEINSATZ();
    // Taken after MAUSEINSATZ, so the later comparison covers just the box calls: hiding and
    // showing the pointer must balance.
    const int pointer = PointerCounter();
    // One line fits, since 13 + 8 = 21 stays above Y2 = 22. The next line at 23 does not, so the
    // second piece meets the page break.
    SETTEXTBOX(10, 10, 300, 22, 10, 1, 1, 1, 15);
    BOXOUT("first", c.abbruch);
    BOXCR();
    BOXOUT("second", c.abbruch);
    EXPECT_EQ(BOXOUTEXIT, c.exit) << c.script;
    EXPECT_EQ(PendingKeys(), 0) << c.script;  // the whole key is consumed
    EXPECT_EQ(PointerCounter(), pointer) << c.script;
    // An abort leaves the full page; turning the page shows only the new piece.
    ExpectCanvas([&] {
      SetFillStyle(SolidFill, 1);
      Bar(10, 10, 300, 22);
      SetColor(15);
      OutTextXY(14, 13, c.exit ? "first" : "second");
    });
  }
}

TEST_F(Text, PageBreakWaitsForAReleasedButtonFirst) {
  // The left button is still held when the page fills: its release alone
  // must not turn the page; the key after it does.
  Start("press left\nidle 2\nrelease\nidle 2\nkey n\n", Options(true, 5));
  maus::MAUSEINSATZ();
  // Reads the pressed button before the box starts; the assertion below makes sure the test really
  // begins with the button held.
  maus::MAUSSTATUS();
  ASSERT_EQ(maus::MAUS_STATUS, 1);
  SETTEXTBOX(10, 10, 300, 22, 10, 1, 1, 1, 15);
  BOXOUT("first", true);
  BOXCR();
  BOXOUT("second", true);
  EXPECT_FALSE(BOXOUTEXIT);
  // Had the press or its release turned the page, the key would still be left in the script.
  EXPECT_TRUE(ScriptDone());
}

TEST_F(Text, TildeInABoxPieceIsACharacter) {
  Start("", Options(true, 0));
  SETTEXTBOX(10, 10, 300, 100, 10, 1, 1, 1, 15);
  BOXOUT("a~b", false);
  // All three characters count, 3 * 8 = 24, and stay on one line; OUTSTRXY would split the same
  // text at the tilde.
  EXPECT_EQ(TEXTBOXPAR.X, 14 + 24);
  ExpectCanvas([] {
    SetFillStyle(SolidFill, 1);
    Bar(10, 10, 300, 100);
    SetColor(15);
    OutTextXY(14, 13, "a~b");
  });
}

}  // namespace
