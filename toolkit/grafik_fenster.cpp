// The view window of the map and the mapping between map units and pixels.
#include <cstdint>

#include "platform/graphics.h"
#include "toolkit/grafik.h"

namespace grafik {

WINDOW_PARAM WINDOWPAR{0, 0, 1, 1, 1, 1};

namespace {

// 32-bit signed product with wrap-around, as the mapping is defined on
// 32-bit values (no undefined behaviour on overflow).
std::int32_t Mul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// Division truncated toward zero; a zero divisor (an empty view window)
// maps everything to 0 instead of trapping.
std::int32_t Div(std::int32_t a, std::int32_t b) {
  if (b == 0) return 0;
  if (b == -1) return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(a));
  return a / b;
}

}  // namespace

void SETWINDOW(std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2,
               std::int32_t XMAX, std::int32_t YMAX) {
  WINDOWPAR = {X1, Y1, X2, Y2, XMAX, YMAX};
}

void WINDOWON() { platform::SetViewPort(WINDOWPAR.X1, WINDOWPAR.Y1, WINDOWPAR.X2, WINDOWPAR.Y2, true); }

void WINDOWOFF() { platform::SetViewPort(0, 0, platform::GetMaxX(), platform::GetMaxY(), true); }

std::int16_t XV(std::int32_t X) {
  return static_cast<std::int16_t>(Div(Mul(WINDOWPAR.X2 - WINDOWPAR.X1, X), WINDOWPAR.XMAX));
}

std::int16_t YV(std::int32_t Y) {
  return static_cast<std::int16_t>(Div(Mul(WINDOWPAR.Y2 - WINDOWPAR.Y1, Y), WINDOWPAR.YMAX));
}

std::int32_t VX(std::int16_t X) { return Div(Mul(X, WINDOWPAR.XMAX), WINDOWPAR.X2 - WINDOWPAR.X1); }

std::int32_t VY(std::int16_t Y) { return Div(Mul(Y, WINDOWPAR.YMAX), WINDOWPAR.Y2 - WINDOWPAR.Y1); }

std::int32_t MX(std::int16_t X) { return VX(static_cast<std::int16_t>(X - WINDOWPAR.X1)); }

std::int32_t MY(std::int16_t Y) { return VY(static_cast<std::int16_t>(Y - WINDOWPAR.Y1)); }

}  // namespace grafik
