// tsp_symbol: draws the program's icon with the screen's own canvas and
// palette (a round trip over a few cities on the black map under the blue
// title bar, tour brown, cities yellow as the map shows them) and writes it
// as DIR/SIZExSIZE.png for every size given.
//
//   tsp_symbol DIR 16 32 48 64 128 256
//
// Each size is drawn anew rather than scaled, so small icons keep lines of
// one pixel and dots that stay visible.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/png.h"

namespace {

// Palette indices of the screen (see the palette in platform/graphics.cpp).
constexpr int kSchwarz = 0;
constexpr int kBlau = 1;
constexpr int kBraun = 6;
constexpr int kHellgrau = 7;
constexpr int kGelb = 14;
constexpr int kWeiss = 15;

// The cities in thousandths of the map, already in tour order.
struct Punkt {
  int x, y;
};
constexpr Punkt kStaedte[] = {{120, 180}, {420, 90}, {860, 150}, {700, 470},
                              {900, 820}, {480, 900}, {330, 600}, {90, 720}};

// A line of width `dicke`: the one-pixel line repeated over a small square of
// offsets, which is how the canvas can draw anything thicker.
void DICKE_LINIE(int x1, int y1, int x2, int y2, int dicke) {
  const int von = -(dicke - 1) / 2;
  for (int dy = von; dy < von + dicke; ++dy) {
    for (int dx = von; dx < von + dicke; ++dx) platform::Line(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
  }
}

void ZEICHNE_SYMBOL(int n) {
  platform::ClearDevice();
  const int rand = std::max(1, n / 32);
  const int balken = std::max(2, n / 7);
  // Frame, title bar, map.
  platform::SetFillStyle(platform::SolidFill, kHellgrau);
  platform::Bar(0, 0, n - 1, n - 1);
  platform::SetFillStyle(platform::SolidFill, kBlau);
  platform::Bar(rand, rand, n - 1 - rand, rand + balken - 1);
  platform::SetFillStyle(platform::SolidFill, kSchwarz);
  const int kx1 = rand, ky1 = rand + balken, kx2 = n - 1 - rand, ky2 = n - 1 - rand;
  platform::Bar(kx1, ky1, kx2, ky2);
  if (n >= 48) {
    // The title bar's text as a white stroke; no letters would be legible.
    platform::SetFillStyle(platform::SolidFill, kWeiss);
    const int h = std::max(1, balken / 5);
    const int mitte = rand + balken / 2;
    platform::Bar(rand + balken / 2, mitte - h / 2, n / 2, mitte - h / 2 + h - 1);
  }

  const int innen = std::max(2, n / 10);
  const auto X = [&](const Punkt& p) { return kx1 + innen + p.x * (kx2 - kx1 - 2 * innen) / 1000; };
  const auto Y = [&](const Punkt& p) { return ky1 + innen + p.y * (ky2 - ky1 - 2 * innen) / 1000; };
  const int linie = std::max(1, n / 40);
  platform::SetColor(kBraun);
  constexpr int anzahl = static_cast<int>(std::size(kStaedte));
  for (int i = 0; i < anzahl; ++i) {
    const Punkt& a = kStaedte[i];
    const Punkt& b = kStaedte[(i + 1) % anzahl];
    DICKE_LINIE(X(a), Y(a), X(b), Y(b), linie);
  }
  const int punkt = std::max(1, n / 16);
  platform::SetFillStyle(platform::SolidFill, kGelb);
  for (const Punkt& p : kStaedte) {
    const int x = X(p) - punkt / 2, y = Y(p) - punkt / 2;
    platform::Bar(x, y, x + punkt - 1, y + punkt - 1);
  }
}

bool SCHREIBE_SYMBOL(const std::string& datei, int n) {
  std::vector<std::uint8_t> bild(static_cast<std::size_t>(n) * n);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) bild[static_cast<std::size_t>(y) * n + x] = static_cast<std::uint8_t>(platform::CanvasAt(x, y));
  }
  return platform::WritePalettePng(datei, bild.data(), n, n);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: tsp_symbol DIR SIZE...\n";
    return 2;
  }
  const std::string ziel = argv[1];
  platform::InitGraph(platform::VGA256, platform::kMode800x600);
  if (platform::GraphResult() != platform::grOk) {
    std::cerr << "tsp_symbol: no canvas\n";
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    const int n = std::atoi(argv[i]);
    if (n < 16 || n > platform::kCanvasHeight) {
      std::cerr << "tsp_symbol: size " << argv[i] << " outside 16.." << platform::kCanvasHeight << '\n';
      return 2;
    }
    ZEICHNE_SYMBOL(n);
    const std::string datei = ziel + "/" + std::to_string(n) + "x" + std::to_string(n) + ".png";
    if (!SCHREIBE_SYMBOL(datei, n)) {
      std::cerr << "tsp_symbol: cannot write " << datei << '\n';
      return 1;
    }
  }
  platform::CloseGraph();
  return 0;
}
