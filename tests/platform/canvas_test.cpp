// Pixel-level behaviour of the canvas: lines, boxes, viewports, text, font.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "platform/cp437.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/png.h"
#include "platform/skript/script.h"

using namespace platform;

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Each test draws on an 800x600 canvas under a scripted backend with an empty script, then reads
// the pixels back as colour numbers.
class Canvas : public ::testing::Test {
 protected:
  void SetUp() override {
    UseScriptedBackend("");
    InitGraph(VGA256, kMode800x600);
    // Reading the result also resets it, so a test starts from grOk. A fatal failure here keeps
    // the test body from running.
    ASSERT_EQ(GraphResult(), grOk);
  }
  // Absolute pixels with the given colour.
  static Pixels With(int color) {
    // A set holds each pixel once and in a fixed order, so comparisons ignore the drawing order
    // and size() counts distinct pixels. The coordinates ignore any viewport.
    Pixels p;
    for (int y = 0; y < CanvasHeight(); ++y)
      for (int x = 0; x < CanvasWidth(); ++x)
        if (CanvasAt(x, y) == color) p.insert({x, y});
    return p;
  }
  static std::vector<std::uint8_t> Copy() {
    // The two pointers form a range of one byte per pixel. It has to be a copy, since later
    // drawing changes the canvas itself.
    return {CanvasPixels(), CanvasPixels() + CanvasWidth() * CanvasHeight()};
  }
};

TEST_F(Canvas, ModesAndResult) {
  EXPECT_EQ(GetMaxX(), 799);
  EXPECT_EQ(GetMaxY(), 599);
  InitGraph(VGA256, kMode640x480);
  EXPECT_EQ(GraphResult(), grOk);
  EXPECT_EQ(GetMaxX(), 639);
  EXPECT_EQ(GetMaxY(), 479);
  // The canvas is at 640x480 here, so a width of 800 shows that DETECT chose the mode itself.
  InitGraph(DETECT, 0);
  EXPECT_EQ(GraphResult(), grOk);
  EXPECT_EQ(GetMaxX(), 799);
  InitGraph(VGA256, 12345);
  EXPECT_EQ(GraphResult(), grInvalidMode);
  EXPECT_EQ(GraphResult(), grOk);  // reading resets it
}

TEST_F(Canvas, PaletteIsTheSixteenColours) {
  EXPECT_EQ(kPalette[0].r + kPalette[0].g + kPalette[0].b, 0);
  // Brown has half as much green as red (84 to 168); equal shares would give a dark yellow.
  EXPECT_EQ(kPalette[6].r, 168);
  EXPECT_EQ(kPalette[6].g, 84);
  EXPECT_EQ(kPalette[6].b, 0);
  EXPECT_EQ(kPalette[9].b, 252);
  EXPECT_EQ(kPalette[15].r, 252);
}

TEST_F(Canvas, LineSetsExactBresenhamPixels) {
  struct Case {
    int x1, y1, x2, y2;
    Pixels expected;
  };
  // An exact half keeps the row of the left end: from (0,0) to (4,2), x=1 gives y=0.5 and stays at
  // 0, while from (52,13) to (60,10), x=56 gives 11.5 and stays at 12.
  const Case cases[] = {
      {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
      {4, 2, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
      {10, 10, 10, 13, {{10, 10}, {10, 11}, {10, 12}, {10, 13}}},
      {5, 5, 2, 2, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
      {0, 3, 1, 0, {{0, 3}, {0, 2}, {1, 1}, {1, 0}}},
      {7, 7, 7, 7, {{7, 7}}},
      {60, 10, 52, 13, {{52, 13}, {53, 13}, {54, 12}, {55, 12}, {56, 12}, {57, 11}, {58, 11}, {59, 10}, {60, 10}}},
  };
  for (const Case& c : cases) {
    ClearDevice();
    SetColor(12);
    Line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(With(12), c.expected) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
  }
}

TEST_F(Canvas, LineAndItsReverseAreEqualAndConnected) {
  const int ends[][4] = {{0, 0, 17, 5}, {3, 40, 90, 1}, {100, 100, 40, 20}, {5, 5, 6, 80}, {50, 9, 2, 13}};
  for (const auto& e : ends) {
    ClearDevice();
    SetColor(3);
    Line(e[0], e[1], e[2], e[3]);
    const Pixels forward = With(3);
    ClearDevice();
    // No colour is set again, so this also relies on ClearDevice keeping colour 3.
    Line(e[2], e[3], e[0], e[1]);
    EXPECT_EQ(With(3), forward);
    EXPECT_TRUE(forward.count({e[0], e[1]}) && forward.count({e[2], e[3]}));
    const int major = std::max(std::abs(e[2] - e[0]), std::abs(e[3] - e[1]));
    // One pixel for each step along the longer axis, plus the start: (0,0) to (17,5) gives 18.
    EXPECT_EQ(static_cast<int>(forward.size()), major + 1);
  }
}

TEST_F(Canvas, RectangleBarAndFillPatterns) {
  SetColor(14);
  Rectangle(10, 20, 13, 22);
  EXPECT_EQ(With(14), (Pixels{{10, 20}, {11, 20}, {12, 20}, {13, 20}, {10, 21}, {13, 21},
                              {10, 22}, {11, 22}, {12, 22}, {13, 22}}));
  SetFillStyle(SolidFill, 5);
  Bar(30, 31, 32, 33);  // corners swapped or not, both included
  Bar(42, 43, 40, 41);
  // Two bars of 3x3 pixels, the second given with its corners swapped.
  EXPECT_EQ(With(5).size(), 18u);
  EXPECT_EQ(CanvasAt(30, 31), 5);
  EXPECT_EQ(CanvasAt(32, 33), 5);
  EXPECT_EQ(CanvasAt(33, 33), 0);
  EXPECT_EQ(GetColor(), 14);  // Bar draws no outline and keeps the colour
  SetFillStyle(EmptyFill, 5);
  // An empty fill paints background 0 despite the colour 5 in its style. The bar ends at x=31, so
  // (32,31) keeps its 5.
  Bar(30, 31, 31, 31);
  EXPECT_EQ(CanvasAt(30, 31), 0);
  EXPECT_EQ(CanvasAt(32, 31), 5);
}

TEST_F(Canvas, ViewportShiftsClipsAndClears) {
  SetFillStyle(SolidFill, 2);
  Bar(0, 0, 799, 599);
  SetViewPort(100, 50, 109, 59, true);
  MoveTo(5, 5);
  SetViewPort(100, 50, 109, 59, true);
  EXPECT_EQ(GetX(), 0);  // a new viewport starts at its origin
  SetColor(15);
  // In canvas coordinates the line runs from x=95 to 120 at y=53. Clipping leaves 100 to 109, the
  // ten pixels counted below; the scan from 90 to 129 would also catch any that spill over.
  Line(-5, 3, 20, 3);  // crosses both edges
  Pixels row;
  for (int x = 90; x < 130; ++x)
    if (CanvasAt(x, 53) == 15) row.insert({x, 53});
  EXPECT_EQ(row.size(), 10u);
  EXPECT_TRUE(row.count({100, 53}) && row.count({109, 53}));
  EXPECT_EQ(GetPixel(0, 3), 15);
  // Without clipping this would land on (99,50), just left of the viewport.
  PutPixel(-1, 0, 15);
  EXPECT_EQ(CanvasAt(99, 50), 2);
  ClearViewPort();
  EXPECT_EQ(CanvasAt(100, 50), 0);
  EXPECT_EQ(CanvasAt(109, 59), 0);
  EXPECT_EQ(CanvasAt(110, 59), 2);
  EXPECT_EQ(CanvasAt(100, 60), 2);
  // With the origin back at (0,0), GetPixel takes canvas coordinates again and finds the cleared
  // corner.
  SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
  EXPECT_EQ(GetPixel(100, 50), 0);
}

TEST_F(Canvas, TextIsTheGlyphScaledAndTransparent) {
  // A background of 1 tells an untouched pixel from one overwritten with 0.
  SetFillStyle(SolidFill, 1);
  Bar(0, 0, 100, 100);
  SetColor(14);
  SetTextStyle(0, 0, 1);
  OutTextXY(10, 20, "A");
  const auto& g = Glyph('A');
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      EXPECT_EQ(CanvasAt(10 + c, 20 + r), (g[r] & (0x80 >> c)) ? 14 : 1) << r << "," << c;
  SetTextStyle(0, 0, 2);
  OutTextXY(40, 40, "A");
  // At size 2 each glyph bit covers 2x2 pixels: row 3, column 5 reads bit 2 from the left in glyph
  // row 1.
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 16; ++c)
      EXPECT_EQ(CanvasAt(40 + c, 40 + r), (g[r / 2] & (0x80 >> (c / 2))) ? 14 : 1);
  EXPECT_EQ(TextWidth("abc"), 48);
  EXPECT_EQ(TextHeight("abc"), 16);
}

TEST_F(Canvas, OutTextAdvancesTheCurrentPosition) {
  SetTextStyle(0, 0, 1);
  MoveTo(10, 30);
  SetColor(7);
  OutText("ab");
  // Two characters of 8 pixels move x from 10 to 26.
  EXPECT_EQ(GetX(), 26);
  EXPECT_EQ(GetY(), 30);
  OutText("c");
  const auto after = Copy();
  ClearDevice();
  OutTextXY(10, 30, "abc");
  EXPECT_EQ(Copy(), after);
}

TEST_F(Canvas, FontCarriesUmlautsAndMarksMissingCharacters) {
  // Umlauts and sharp s are their own glyphs, not the base letters.
  for (const auto& [umlaut, base] : {std::pair{"ä"_cp, "a"}, {"ö"_cp, "o"}, {"ü"_cp, "u"},
                                     {"Ä"_cp, "A"}, {"Ö"_cp, "O"}, {"Ü"_cp, "U"}, {"ß"_cp, "B"}}) {
    // Umlaut bytes lie above 0x7F and would be negative where char is signed, so the cast must
    // come before they serve as an index.
    const auto u = static_cast<std::uint8_t>(umlaut[0]);
    EXPECT_NE(Glyph(u), Glyph(static_cast<std::uint8_t>(base[0])));
    EXPECT_FALSE(kFontMissing[u]);
  }
  // The dots of ä sit above the body: a pixel in the top row, none in a's.
  EXPECT_NE(Glyph(0x84)[0], 0);
  EXPECT_EQ(Glyph('a')[0], 0);
  for (int b = 0x21; b < 0x7F; ++b) {
    const auto& g = Glyph(static_cast<std::uint8_t>(b));
    EXPECT_FALSE(kFontMissing[b]) << b;
    // The eight rows joined by OR are 0 only for an empty glyph; the blank is left out of this
    // loop and tested below.
    EXPECT_NE(g[0] | g[1] | g[2] | g[3] | g[4] | g[5] | g[6] | g[7], 0) << b;
  }
  const std::array<std::uint8_t, 8> blank{};
  EXPECT_EQ(Glyph(' '), blank);
  EXPECT_EQ(Glyph(0), blank);
  // Missing characters draw as an empty box.
  int missing = 0;
  for (int b = 0; b < 256; ++b) {
    if (!kFontMissing[b]) continue;
    ++missing;
    EXPECT_EQ(Glyph(static_cast<std::uint8_t>(b)),
              (std::array<std::uint8_t, 8>{0x00, 0x7E, 0x42, 0x42, 0x42, 0x42, 0x7E, 0x00}));
  }
  EXPECT_LT(missing, 16);
}

TEST_F(Canvas, PngHoldsTheCanvasColours) {
  const std::string path = ::testing::TempDir() + "/canvas_test.png";
  // Sixteen swatches side by side, each 10 pixels wide: colour 3 fills x=30 to 39 and is sampled
  // at x=35, away from its neighbours.
  for (int c = 0; c < 16; ++c) {
    SetFillStyle(SolidFill, c);
    Bar(c * 10, 0, c * 10 + 9, 9);
  }
  ASSERT_TRUE(SaveCanvasPng(path));
  RgbImage img;
  ASSERT_TRUE(ReadPngRgb(path, img));
  ASSERT_EQ(img.width, 800);
  ASSERT_EQ(img.height, 600);
  for (int c = 0; c < 16; ++c) {
    const Rgb p = img.At(c * 10 + 5, 5);
    EXPECT_EQ(p.r, kPalette[c].r);
    EXPECT_EQ(p.g, kPalette[c].g);
    EXPECT_EQ(p.b, kPalette[c].b);
  }
  EXPECT_FALSE(ReadPngRgb(::testing::TempDir() + "/no_such.png", img));
}

}  // namespace
