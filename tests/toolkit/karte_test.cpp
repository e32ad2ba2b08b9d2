// Map mapping between units and pixels, arrows and numbered dots.
#include <cmath>
#include <numbers>

#include "toolkit_fixture.h"

using namespace grafik;
using namespace platform;

namespace {

class Karte : public toolkit_test::Toolkit {};

TEST_F(Karte, MappingOfTheWorkbenchMap) {
  SETWINDOW(1, 15, 719, 584, 1240, 999);
  EXPECT_EQ(XV(1240), 718);
  EXPECT_EQ(YV(999), 569);
  EXPECT_EQ(XV(0), 0);
  EXPECT_EQ(YV(0), 0);
  EXPECT_EQ(MX(101), 172);
  EXPECT_EQ(XV(172), 99);  // one pixel left of the click: truncation
  EXPECT_EQ(MX(0), -1);    // toward zero, not down
  EXPECT_EQ(MY(15), 0);
  EXPECT_EQ(MY(584), 999);
  EXPECT_EQ(MX(719), 1240);
  EXPECT_EQ(VX(718), 1240);
  EXPECT_EQ(VY(-3), -5);  // -2997 div 569 truncates to -5
}

TEST_F(Karte, EmptyViewWindowMapsToZeroInsteadOfTrapping) {
  SETWINDOW(10, 10, 10, 10, 0, 0);
  EXPECT_EQ(XV(100), 0);
  EXPECT_EQ(VX(5), 0);
  EXPECT_EQ(MY(20), 0);
}

TEST_F(Karte, WindowOnDrawsRelativeAndClipped) {
  SETWINDOW(100, 50, 199, 149, 1240, 999);
  WINDOWON();
  SetColor(14);
  Line(-10, 0, 500, 0);
  PutPixel(0, 0, 12);
  WINDOWOFF();
  PutPixel(0, 0, 13);
  EXPECT_EQ(CanvasAt(100, 50), 12);
  EXPECT_EQ(CanvasAt(199, 50), 14);
  EXPECT_EQ(CanvasAt(200, 50), 0);
  EXPECT_EQ(CanvasAt(99, 50), 0);
  EXPECT_EQ(CanvasAt(0, 0), 13);
  const ViewPort vp = GetViewPort();
  EXPECT_EQ(vp.x2, GetMaxX());
  EXPECT_EQ(vp.y2, GetMaxY());
}

TEST_F(Karte, StylesStartAtTheirDefaults) {
  // The norm styles, which are also the values at module start.
  EXPECT_EQ(ARROWSTYLE.SPITZE, 8);
  EXPECT_DOUBLE_EQ(ARROWSTYLE.OEFFNUNG, 20.0 * std::numbers::pi / 180.0);
  EXPECT_EQ(ARROWSTYLE.POSITION, 1.0);
  EXPECT_EQ(NUMDOTSTYLE.AUSDEHNUNG, 1);
  EXPECT_EQ(NUMDOTSTYLE.GROESSE, 1);
  SETARROWSTYLE(5, 90.0, 0.25);
  EXPECT_DOUBLE_EQ(ARROWSTYLE.OEFFNUNG, std::numbers::pi / 2);
}

struct ArrowCase {
  int x1, y1, x2, y2;
  double position;
  std::vector<std::array<int, 4>> lines;
};

TEST_F(Karte, ArrowsDrawExactlyTheirLines) {
  const ArrowCase cases[] = {
      {10, 10, 110, 10, 0.5, {{10, 10, 60, 10}, {60, 10, 52, 13}, {60, 10, 52, 7}, {60, 10, 110, 10}}},
      {10, 10, 10, 110, 0.5, {{10, 10, 10, 60}, {10, 60, 7, 52}, {10, 60, 13, 52}, {10, 60, 10, 110}}},
      {100, 100, 40, 20, 0.5, {{100, 100, 70, 60}, {70, 60, 77, 64}, {70, 60, 72, 68}, {70, 60, 40, 20}}},
      {10, 10, 110, 10, 1.0, {{10, 10, 110, 10}, {110, 10, 102, 13}, {110, 10, 102, 7}}},
  };
  for (const ArrowCase& c : cases) {
    ClearDevice();
    SETARROWSTYLE(8, 20.0, c.position);
    SetColor(6);
    ARROW(static_cast<std::int16_t>(c.x1), static_cast<std::int16_t>(c.y1), static_cast<std::int16_t>(c.x2),
          static_cast<std::int16_t>(c.y2));
    EXPECT_EQ(GetColor(), 6);
    ExpectCanvas([&] {
      SetColor(6);
      for (const auto& l : c.lines) Line(l[0], l[1], l[2], l[3]);
    });
  }
}

TEST_F(Karte, ArrowPositionRoundsTiesToEven) {
  // The tip lies at 100 + round(2.5) = 102 and 100 + round(3.5) = 104.
  SETARROWSTYLE(8, 20.0, 0.5);
  SetColor(6);
  ARROW(100, 20, 105, 20);
  ARROW(100, 40, 107, 40);
  ExpectCanvas([] {
    SetColor(6);
    Line(100, 20, 105, 20);
    Line(102, 20, 94, 23);
    Line(102, 20, 94, 17);
    Line(100, 40, 107, 40);
    Line(104, 40, 96, 43);
    Line(104, 40, 96, 37);
  });
}

TEST_F(Karte, ZeroLengthArrowPointsDown) {
  SETARROWSTYLE(8, 20.0, 1.0);
  SetColor(6);
  ARROW(50, 50, 50, 50);
  // Pointing down: strokes go up from the tip, 20 degrees either side.
  const int dx = static_cast<int>(std::nearbyint(8 * std::sin(20.0 * std::numbers::pi / 180.0)));
  ExpectCanvas([&] {
    SetColor(6);
    PutPixel(50, 50, 6);
    Line(50, 50, 50 + dx, 42);
    Line(50, 50, 50 - dx, 42);
  });
}

TEST_F(Karte, NumdotSquareAndNumber) {
  SetColor(14);
  NUMDOT(100, 50, 7);
  EXPECT_EQ(GetColor(), 14);
  ExpectCanvas([] {
    SetFillStyle(SolidFill, 14);
    Bar(99, 49, 101, 51);
    SetColor(14);
    OutTextXY(103, 53, "7");
  });
  ClearDevice();
  SETNUMDOTSTYLE(2, 2);
  SetColor(10);
  NUMDOT(200, 100, 75);
  EXPECT_EQ(GetTextSize(), 2);
  ExpectCanvas([] {
    SetFillStyle(SolidFill, 10);
    Bar(198, 98, 202, 102);
    SetColor(10);
    SetTextStyle(0, 0, 2);
    OutTextXY(204, 104, "75");
  });
}

// A number that would be cut at the map's right or bottom edge goes to the
// other side of its dot; everywhere else it stays right of and below it.
TEST_F(Karte, NumdotKeepsItsNumberInsideTheViewport) {
  struct Fall {
    int x, y, num;
    int tx, ty;  // where the number's top-left corner belongs
  };
  // The viewport is 100 x 100 pixels; "75" is 16 x 8.
  const Fall faelle[] = {
      {50, 50, 75, 53, 53},  // room on both sides: the usual place
      {90, 50, 75, 72, 53},  // right edge: left of the dot
      {50, 95, 75, 53, 85},  // bottom edge: above the dot
      {97, 97, 75, 79, 87},  // corner: left of and above
      {81, 89, 7, 84, 92},   // just fits to the right and below
      {82, 90, 75, 64, 80},  // one pixel more each way would be cut
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.x) + "," + std::to_string(f.y));
    ClearDevice();
    SETWINDOW(100, 50, 199, 149, 1240, 999);
    WINDOWON();
    SetColor(14);
    NUMDOT(static_cast<std::int16_t>(f.x), static_cast<std::int16_t>(f.y), f.num);
    WINDOWOFF();
    ExpectCanvas([&] {
      SetFillStyle(SolidFill, 14);
      Bar(100 + f.x - 1, 50 + f.y - 1, 100 + f.x + 1, 50 + f.y + 1);
      SetColor(14);
      OutTextXY(100 + f.tx, 50 + f.ty, std::to_string(f.num));
    });
  }
}

}  // namespace
