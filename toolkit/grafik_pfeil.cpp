// Arrows and numbered dots, the two map symbols.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/graphics.h"
#include "toolkit/grafik.h"

namespace grafik {

// Module start-up defaults.
NUMDOT_STYLE NUMDOTSTYLE{1, 1};
ARROW_STYLE ARROWSTYLE{8, 20.0 * std::numbers::pi / 180.0, 1.0};

namespace {

// Nearest integer, ties to the even neighbour (the default rounding mode).
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

void SETNUMDOTSTYLE(std::int16_t AUSDEHNUNG, std::uint16_t GROESSE) { NUMDOTSTYLE = {AUSDEHNUNG, GROESSE}; }

void SETNUMDOTNORM() { SETNUMDOTSTYLE(1, 1); }

void NUMDOT(std::int16_t X, std::int16_t Y, std::int32_t NUM) {
  const int a = NUMDOTSTYLE.AUSDEHNUNG;
  BOX(static_cast<std::int16_t>(X - a), static_cast<std::int16_t>(Y - a), static_cast<std::int16_t>(X + a),
      static_cast<std::int16_t>(Y + a), static_cast<std::uint16_t>(platform::GetColor()));
  SETTEXTNORM(NUMDOTSTYLE.GROESSE);
  // A number that would be cut at the viewport's right or bottom edge goes to
  // the other side of the dot: a dot without its number cannot be found.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d", static_cast<int>(NUM));
  const platform::ViewPort v = platform::GetViewPort();
  const int breite = platform::TextWidth(buf);
  const int hoehe = platform::TextHeight(buf);
  int x = X + a + 2;
  int y = Y + a + 2;
  if (x + breite > v.x2 - v.x1 + 1 && X - a - 1 - breite >= 0) x = X - a - 1 - breite;
  if (y + hoehe > v.y2 - v.y1 + 1 && Y - a - 1 - hoehe >= 0) y = Y - a - 1 - hoehe;
  platform::OutTextXY(x, y, buf);
}

void SETARROWSTYLE(std::int16_t SPITZE, double OEFFNUNG, double POSITION) {
  ARROWSTYLE = {SPITZE, OEFFNUNG * std::numbers::pi / 180.0, POSITION};
}

void SETARROWNORM() { SETARROWSTYLE(8, 20.0, 1.0); }

void ARROW(std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2) {
  constexpr double pi = std::numbers::pi;
  // Direction as in mathematics: screen y points down, so dy enters negated.
  double w = 0.0;
  if (X1 != X2) {
    w = -std::atan(static_cast<double>(Y2 - Y1) / static_cast<double>(X2 - X1));
    if (X1 > X2) w += pi;
  } else {
    w = Y1 > Y2 ? pi / 2 : -pi / 2;
  }
  SETLINENORM();
  const ARROW_STYLE& st = ARROWSTYLE;
  const int xe = X2;
  const int ye = Y2;
  int x2 = X2;
  int y2 = Y2;
  if (st.POSITION != 1.0) {
    x2 = static_cast<std::int16_t>(X1 + Round((X2 - X1) * st.POSITION));
    y2 = static_cast<std::int16_t>(Y1 + Round((Y2 - Y1) * st.POSITION));
  }
  platform::Line(X1, Y1, x2, y2);
  double w1 = pi / 2 - w - st.OEFFNUNG;
  platform::Line(x2, y2, static_cast<std::int16_t>(Round(x2 - st.SPITZE * std::sin(w1))),
                 static_cast<std::int16_t>(Round(y2 + st.SPITZE * std::cos(w1))));
  w1 = w - st.OEFFNUNG;
  platform::Line(x2, y2, static_cast<std::int16_t>(Round(x2 - st.SPITZE * std::cos(w1))),
                 static_cast<std::int16_t>(Round(y2 + st.SPITZE * std::sin(w1))));
  if (st.POSITION != 1.0) platform::Line(x2, y2, xe, ye);
}

}  // namespace grafik
