// Menus: drawing of rows, columns and grids, and the hit tests.
#include "platform/cp437.h"
#include "toolkit_fixture.h"

using namespace grafik;
using namespace platform;

namespace {

// The base fixture's SetUp gives each test an empty canvas and default text and line settings.
class Menu : public toolkit_test::Toolkit {};

// A negative spacing is a number of entries: -3 splits the 300 pixels from 1 to 300 into entries
// 100 wide.
TEST_F(Menu, RowHitsWithSpacingAsCount) {
  MENU_DESC d{};
  HMENU(1, 10, 300, 30, -3, "a|b|c", 1, 1, 7, 0, 8, d);
  EXPECT_EQ(d.TYP, HOR0);
  EXPECT_EQ(d.ABSTAND, 100);
  EXPECT_EQ(d.ANZAHL, 3);
  // Both ends count as inside: x 1 and 300 and y 10 and 30 hit, one pixel further gives 0. Entry 2
  // begins at 1 + 100 = 101.
  const int cases[][3] = {{1, 20, 1},   {100, 20, 1}, {101, 20, 2}, {300, 20, 3}, {0, 20, 0},
                          {301, 20, 0}, {150, 9, 0},  {150, 31, 0}, {150, 10, 2}, {150, 30, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(CHKMENU(static_cast<std::int16_t>(c[0]), static_cast<std::int16_t>(c[1]), d), c[2])
        << c[0] << "," << c[1];
}

TEST_F(Menu, ColumnRemainderStripCountsAsLastEntry) {
  MENU_DESC d{};
  // Rows 15 to 584 are 570 pixels; 570 / 11 gives 51 and leaves 9 over. Entry 11 proper ends at
  // 575, and rows 576 to 584 still answer 11.
  VMENU(720, 15, 799, 584, -11, "1|2|3|4|5|6|7|8|9|10|11", 1, 1, 7, 0, 8, d);
  EXPECT_EQ(d.TYP, VER0);
  EXPECT_EQ(d.ABSTAND, 51);
  const int cases[][2] = {{15, 1}, {65, 1}, {66, 2}, {575, 11}, {580, 11}, {584, 11}, {585, 0}, {14, 0}};
  for (const auto& c : cases) EXPECT_EQ(CHKMENU(750, static_cast<std::int16_t>(c[0]), d), c[1]) << c[0];
}

TEST_F(Menu, GridCellsRowByRowWithRemainderStrips) {
  MENU_DESC d{};
  // 503 x 405 pixels in 5 x 8 cells of 100 x 50: strips of 3 and 5 pixels remain.
  RMENU(0, 0, 502, 404, -5, -8, 1, 7, 0, d);
  EXPECT_EQ(d.TYP, REC1);
  EXPECT_EQ(d.ANZAHL, 40);
  EXPECT_EQ(d.ANZAHL2, 5);
  EXPECT_EQ(d.ABSTAND, 100);
  EXPECT_EQ(d.ABSTAND2, 50);
  // Cells count from left to right, then down: (450, 390) is column 5, row 8, so 7 * 5 + 5 = 40. A
  // point in a strip belongs to the last column or row: y 402 gives row 8 and entry 36.
  const int cases[][3] = {{10, 10, 1},   {110, 10, 2},  {10, 60, 6},   {450, 390, 40}, {501, 10, 5},
                          {10, 402, 36}, {501, 402, 40}, {499, 399, 40}, {500, 49, 5},  {503, 10, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(CHKMENU(static_cast<std::int16_t>(c[0]), static_cast<std::int16_t>(c[1]), d), c[2])
        << c[0] << "," << c[1];
}

TEST_F(Menu, RectAndCloseButtonCoverTheirBorders) {
  MENU_DESC r{};
  r.ABSTAND = 77;
  RECT(10, 20, 30, 40, r);
  EXPECT_EQ(r.TYP, REC0);
  EXPECT_EQ(r.ANZAHL, 1);
  EXPECT_EQ(r.ABSTAND, 77);  // fields RECT does not name stay as they were
  MENU_DESC c{};
  CLOSEBUTTON(100, 100, 110, 110, 7, 0, c);
  // Both descriptors answer as a single entry with the borders included; points just left of X1 or
  // just below Y2 miss.
  for (const MENU_DESC* d : {&r, &c}) {
    for (int x = d->X1; x <= d->X2; ++x) {
      EXPECT_EQ(CHKMENU(static_cast<std::int16_t>(x), d->Y1, *d), 1);
      EXPECT_EQ(CHKMENU(static_cast<std::int16_t>(x), d->Y2, *d), 1);
    }
    EXPECT_EQ(CHKMENU(static_cast<std::int16_t>(d->X1 - 1), d->Y1, *d), 0);
    EXPECT_EQ(CHKMENU(d->X2, static_cast<std::int16_t>(d->Y2 + 1), *d), 0);
  }
  EXPECT_TRUE(CHKRECT(10, 20, 10, 20, 30, 40));
  EXPECT_FALSE(CHKRECT(31, 20, 10, 20, 30, 40));
}

TEST_F(Menu, CloseButtonDrawsBoxOutlineAndDiagonals) {
  MENU_DESC c{};
  CLOSEBUTTON(100, 100, 110, 108, 7, 4, c);
  ExpectCanvas([] {
    SetFillStyle(SolidFill, 7);
    // The fill stays one pixel inside the outline.
    Bar(101, 101, 109, 107);
    SetColor(4);
    Rectangle(100, 100, 110, 108);
    Line(100, 100, 110, 108);
    Line(100, 108, 110, 100);
  });
}

TEST_F(Menu, EntryCountFollowsTheSeparators) {
  struct Case {
    std::string_view menu;
    int count;
  };
  // A separator closes an entry, so a trailing one adds none; "|" is one empty entry, and "a||b"
  // counts the empty middle one.
  const Case cases[] = {{"Alles löschen?|Ja|Nein"_cp, 3}, {"Alles löschen?|Ja|Nein|"_cp, 3},
                        {"", 0}, {"a||b", 3}, {"|", 1}, {"-x|+y", 2}};
  for (const Case& c : cases) {
    MENU_DESC d{};
    HMENU(0, 0, 599, 20, 100, c.menu, 1, 1, 1, 15, 0, d);
    EXPECT_EQ(d.ANZAHL, c.count) << c.menu;
  }
}

TEST_F(Menu, RowDrawingSeparatorsAndTexts) {
  for (const std::uint16_t fill : {1, 0}) {
    ClearDevice();
    MENU_DESC d{};
    HMENU(10, 20, 309, 45, -3, "Ja|Nein~doch|X", 1, fill, 2, 15, 0, d);
    ExpectCanvas([&] {
      SetFillStyle(fill, 2);
      Bar(10, 20, 309, 45);
      if (fill == 0) {
        SetColor(2);
        Rectangle(10, 20, 309, 45);
      }
      SetColor(0);
      // An unfilled menu is outlined in the fill colour; its separators stop one pixel short at
      // both ends so that they do not cut through the outline.
      const int top = fill == 0 ? 21 : 20;
      const int bottom = fill == 0 ? 44 : 45;
      Line(110, top, 110, bottom);
      Line(210, top, 210, bottom);
      SetColor(15);
      OutTextXY(14, 23, "Ja");
      OutTextXY(114, 23, "Nein");
      OutTextXY(114, 33, "doch");
      OutTextXY(214, 23, "X");
    });
  }
}

TEST_F(Menu, ColumnTextsStartThreeFromTheLeft) {
  MENU_DESC d{};
  // A positive spacing is taken in pixels. The first separator lies at 15 + 50 = 65; none is drawn
  // at 115, the lower edge.
  VMENU(720, 15, 799, 115, 50, "Städte~ergänzen|Ende"_cp, 1, 1, 7, 0, 8, d);
  EXPECT_EQ(d.ANZAHL, 2);
  ExpectCanvas([] {
    SetFillStyle(SolidFill, 7);
    Bar(720, 15, 799, 115);
    SetColor(8);
    Line(720, 65, 799, 65);
    SetColor(0);
    OutTextXY(723, 18, "Städte"_cp);
    OutTextXY(723, 28, "ergänzen"_cp);
    OutTextXY(723, 68, "Ende");
  });
}

TEST_F(Menu, GridLinesAndEntryPlacement) {
  MENU_DESC d{};
  RMENU(100, 100, 399, 199, -3, -2, 0, 7, 8, d);  // 100 x 50 cells
  // RMENUENTRY takes the grid from d, so RMENU must fill it first. (5 - 1) % 3 = 1 and (5 - 1) / 3
  // = 1 put the cell's corner at (200, 150).
  RMENUENTRY(5, "Nr 5~zwei", 1, 14, d);
  EXPECT_EQ(d.ANZAHL, 6);
  ExpectCanvas([] {
    SetFillStyle(EmptyFill, 7);
    Bar(100, 100, 399, 199);
    SetColor(7);
    Rectangle(100, 100, 399, 199);
    SetColor(8);
    Line(200, 101, 200, 198);
    Line(300, 101, 300, 198);
    Line(101, 150, 398, 150);
    SetColor(14);
    OutTextXY(204, 153, "Nr 5");  // cell 5: second column, second row
    OutTextXY(204, 163, "zwei");
  });
}

}  // namespace
