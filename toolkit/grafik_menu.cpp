// Passive menus: drawing of rows, columns and grids of entries, and the hit
// tests that map a mouse position to an entry number.
#include "platform/graphics.h"
#include "toolkit/grafik.h"

namespace grafik {
namespace {

// Steps through "|"-separated entries; a "|" at the very end adds none.
struct Entries {
  std::string_view rest;
  bool Next(std::string_view& entry) {
    if (rest.empty()) return false;
    const std::size_t cut = rest.find('|');
    entry = rest.substr(0, cut);
    rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
    return true;
  }
};

void Background(int x1, int y1, int x2, int y2, std::uint16_t FILL, std::uint16_t BACKCOL) {
  platform::SetFillStyle(FILL, BACKCOL);
  platform::Bar(x1, y1, x2, y2);
  SETLINENORM();
  if (FILL == 0) {
    platform::SetColor(BACKCOL);
    platform::Rectangle(x1, y1, x2, y2);
  }
}

// Spacing given as a negative count -n: the extent divided into n parts.
std::int16_t Spacing(std::int16_t spacing, int extent) {
  if (spacing >= 0) return spacing;
  return static_cast<std::int16_t>(extent / -spacing);
}

}  // namespace

namespace {

// A row (HMENU) or a column (VMENU) of entries: the same frame along the
// other axis, with the entry text 4 pixels in from a row cell's left edge and
// 3 pixels in from a column cell's.
void LinearMenu(bool zeile, std::int16_t XOBEN, std::int16_t YOBEN, std::int16_t XUNTEN,
                std::int16_t YUNTEN, std::int16_t ABSTAND, std::string_view MENU,
                std::uint16_t GROESSE, std::uint16_t FILL, std::uint16_t BACKCOL,
                std::uint16_t TXTCOL, std::uint16_t TRENNCOL, MENU_DESC& DESC) {
  ABSTAND = Spacing(ABSTAND, zeile ? XUNTEN - XOBEN + 1 : YUNTEN - YOBEN + 1);
  DESC.TYP = zeile ? HOR0 : VER0;
  DESC.ABSTAND = ABSTAND;
  DESC.X1 = XOBEN;
  DESC.Y1 = YOBEN;
  DESC.X2 = XUNTEN;
  DESC.Y2 = YUNTEN;
  Background(XOBEN, YOBEN, XUNTEN, YUNTEN, FILL, BACKCOL);
  SETTEXTNORM(GROESSE);
  DESC.ANZAHL = 0;
  int pos = zeile ? XOBEN : YOBEN;  // start of the current entry
  const int rand = FILL == 0 ? 1 : 0;  // an unfilled menu keeps its border
  Entries entries{MENU};
  std::string_view entry;
  while (entries.Next(entry)) {
    platform::SetColor(TRENNCOL);
    if (DESC.ANZAHL > 0) {
      if (zeile) {
        platform::Line(pos, YOBEN + rand, pos, YUNTEN - rand);
      } else {
        platform::Line(XOBEN + rand, pos, XUNTEN - rand, pos);
      }
    }
    platform::SetColor(TXTCOL);
    const int x = zeile ? pos + 4 : XOBEN + 3;
    const int y = zeile ? YOBEN + 3 : pos + 3;
    OUTSTRXY(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), entry, STANDARDABSTAND());
    pos += ABSTAND;
    ++DESC.ANZAHL;
  }
}

}  // namespace

void HMENU(std::int16_t XOBEN, std::int16_t YOBEN, std::int16_t XUNTEN, std::int16_t YUNTEN,
           std::int16_t ABSTAND, std::string_view MENU, std::uint16_t GROESSE, std::uint16_t FILL,
           std::uint16_t BACKCOL, std::uint16_t TXTCOL, std::uint16_t TRENNCOL, MENU_DESC& DESC) {
  LinearMenu(true, XOBEN, YOBEN, XUNTEN, YUNTEN, ABSTAND, MENU, GROESSE, FILL, BACKCOL, TXTCOL,
             TRENNCOL, DESC);
}

void VMENU(std::int16_t XOBEN, std::int16_t YOBEN, std::int16_t XUNTEN, std::int16_t YUNTEN,
           std::int16_t ABSTAND, std::string_view MENU, std::uint16_t GROESSE, std::uint16_t FILL,
           std::uint16_t BACKCOL, std::uint16_t TXTCOL, std::uint16_t TRENNCOL, MENU_DESC& DESC) {
  LinearMenu(false, XOBEN, YOBEN, XUNTEN, YUNTEN, ABSTAND, MENU, GROESSE, FILL, BACKCOL, TXTCOL,
             TRENNCOL, DESC);
}

void RMENU(std::int16_t XOBEN, std::int16_t YOBEN, std::int16_t XUNTEN, std::int16_t YUNTEN,
           std::int16_t XABSTAND, std::int16_t YABSTAND, std::uint16_t FILL, std::uint16_t BACKCOL,
           std::uint16_t TRENNCOL, MENU_DESC& DESC) {
  XABSTAND = Spacing(XABSTAND, XUNTEN - XOBEN + 1);
  YABSTAND = Spacing(YABSTAND, YUNTEN - YOBEN + 1);
  DESC.TYP = REC1;
  DESC.ABSTAND = XABSTAND;
  DESC.ABSTAND2 = YABSTAND;
  DESC.X1 = XOBEN;
  DESC.Y1 = YOBEN;
  DESC.X2 = XUNTEN;
  DESC.Y2 = YUNTEN;
  Background(XOBEN, YOBEN, XUNTEN, YUNTEN, FILL, BACKCOL);
  platform::SetColor(TRENNCOL);
  // A zero cell size would divide by zero: such a grid has no cells.
  const int columns = XABSTAND > 0 ? (XUNTEN - XOBEN + 1) / XABSTAND : 0;
  const int rows = YABSTAND > 0 ? (YUNTEN - YOBEN + 1) / YABSTAND : 0;
  DESC.ANZAHL2 = static_cast<std::uint16_t>(columns);
  for (int k = 1; k <= columns - 1; ++k) {
    const int x = XOBEN + k * XABSTAND;
    if (FILL == 0) platform::Line(x, YOBEN + 1, x, YUNTEN - 1);
    else platform::Line(x, YOBEN, x, YUNTEN);
  }
  for (int k = 1; k <= rows - 1; ++k) {
    const int y = YOBEN + k * YABSTAND;
    if (FILL == 0) platform::Line(XOBEN + 1, y, XUNTEN - 1, y);
    else platform::Line(XOBEN, y, XUNTEN, y);
  }
  DESC.ANZAHL = static_cast<std::uint16_t>(rows * columns);
}

void RMENUENTRY(std::uint16_t NR, std::string_view MENU, std::uint16_t GROESSE,
                std::uint16_t TXTCOL, MENU_DESC DESC) {
  if (NR < 1 || DESC.ANZAHL2 == 0) return;  // no such cell
  const int k = NR - 1;
  SETTEXTNORM(GROESSE);
  platform::SetColor(TXTCOL);
  OUTSTRXY(static_cast<std::int16_t>(DESC.X1 + (k % DESC.ANZAHL2) * DESC.ABSTAND + 4),
           static_cast<std::int16_t>(DESC.Y1 + (k / DESC.ANZAHL2) * DESC.ABSTAND2 + 3), MENU,
           STANDARDABSTAND());
}

void RECT(std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2, MENU_DESC& DESC) {
  DESC.TYP = REC0;
  DESC.ANZAHL = 1;
  DESC.X1 = X1;
  DESC.Y1 = Y1;
  DESC.X2 = X2;
  DESC.Y2 = Y2;
}

void CLOSEBUTTON(std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2,
                 std::uint16_t BACKCOL, std::uint16_t LINECOL, MENU_DESC& DESC) {
  BOX(static_cast<std::int16_t>(X1 + 1), static_cast<std::int16_t>(Y1 + 1),
      static_cast<std::int16_t>(X2 - 1), static_cast<std::int16_t>(Y2 - 1), BACKCOL);
  SETLINENORM();
  platform::SetColor(LINECOL);
  platform::Rectangle(X1, Y1, X2, Y2);
  platform::Line(X1, Y1, X2, Y2);
  platform::Line(X1, Y2, X2, Y1);
  RECT(X1, Y1, X2, Y2, DESC);
}

bool CHKRECT(std::int16_t X, std::int16_t Y, std::int16_t X1, std::int16_t Y1, std::int16_t X2,
             std::int16_t Y2) {
  return X1 <= X && X <= X2 && Y1 <= Y && Y <= Y2;
}

std::uint16_t CHKMENU(std::int16_t X, std::int16_t Y, MENU_DESC DESC) {
  if (!CHKRECT(X, Y, DESC.X1, DESC.Y1, DESC.X2, DESC.Y2)) return 0;
  // A zero entry size would divide by zero; such a menu has one usable entry.
  int r = 1;
  switch (DESC.TYP) {
    case HOR0:
      if (DESC.ABSTAND != 0) r = (X - DESC.X1) / DESC.ABSTAND + 1;
      break;
    case VER0:
      if (DESC.ABSTAND != 0) r = (Y - DESC.Y1) / DESC.ABSTAND + 1;
      break;
    case REC0:
      r = 1;
      break;
    case REC1: {
      if (DESC.ABSTAND == 0 || DESC.ABSTAND2 == 0) break;
      int c = (X - DESC.X1) / DESC.ABSTAND + 1;
      if (c > DESC.ANZAHL2) c = DESC.ANZAHL2;
      r = ((Y - DESC.Y1) / DESC.ABSTAND2) * DESC.ANZAHL2 + c;
      if (r > DESC.ANZAHL) r -= DESC.ANZAHL2;
      break;
    }
  }
  if (r > DESC.ANZAHL) r = DESC.ANZAHL;
  return static_cast<std::uint16_t>(r);
}

}  // namespace grafik
