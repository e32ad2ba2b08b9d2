// The drawing surface of the program: an 800 x 600 canvas of palette indices
// with a BGI-style state machine (colour, line and fill style, text style,
// current position, viewport with clipping).
//
// Usage:
//   platform::InitGraph(platform::VGA256, platform::kMode800x600);
//   if (platform::GraphResult() != platform::grOk) { ... }
//   platform::SetColor(14);
//   platform::Line(0, 0, platform::GetMaxX(), platform::GetMaxY());
//   platform::SetTextStyle(0, 0, 2);
//   platform::OutTextXY(10, 10, "Städte"_cp);     // strings are code page 437 bytes
//   ...
//   platform::CloseGraph();
//
// Everything here is pure computation on memory and never touches a window:
// the active backend (see input.h) shows the canvas when the program polls.
// Coordinates are pixels, origin top left, y down, end points included.
// Drawing coordinates are relative to the viewport and clipped to it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

// Drivers and modes InitGraph understands.
inline constexpr int DETECT = 0;
inline constexpr int VGA256 = 15;
inline constexpr int kMode800x600 = 30010;
inline constexpr int kMode640x480 = 30009;

// GraphResult codes.
inline constexpr int grOk = 0;
inline constexpr int grNotDetected = -2;
inline constexpr int grInvalidMode = -10;
inline constexpr int grError = -11;

// Fill patterns: 0 fills with the background colour 0, 1 is solid. Other
// patterns are drawn solid.
inline constexpr int EmptyFill = 0;
inline constexpr int SolidFill = 1;

inline constexpr int kCanvasWidth = 800;
inline constexpr int kCanvasHeight = 600;

struct Rgb {
  std::uint8_t r, g, b;
};
// The 16 colours (0..252 scale). Colour c is shown as kPalette[c & 15].
extern const std::array<Rgb, 16> kPalette;

// Opens the canvas (and the backend's window). Mode 30010 gives 800 x 600,
// 30009 gives 640 x 480, driver 0 picks 800 x 600. The result is read with
// GraphResult. Resets the drawing state and clears the canvas to colour 0.
void InitGraph(int driver, int mode);
// The result of the last InitGraph; reading it resets it to grOk.
int GraphResult();
// Closes the backend's window; the canvas keeps its pixels.
void CloseGraph();
// True between a successful InitGraph and CloseGraph.
bool GraphOpen();

int GetMaxX();  // width - 1
int GetMaxY();  // height - 1

void SetColor(int color);
int GetColor();
// Only the solid 1-pixel line exists; the arguments are accepted as given.
void SetLineStyle(int style, unsigned pattern, int thickness);
void SetFillStyle(int pattern, int color);
struct FillSettings {
  int pattern, color;
};
FillSettings GetFillSettings();

void PutPixel(int x, int y, int color);
// Colour at a viewport-relative point; 0 outside the canvas.
int GetPixel(int x, int y);
// Bresenham line in the current colour, both end points drawn. Line(a, b)
// and Line(b, a) set the same pixels.
void Line(int x1, int y1, int x2, int y2);
void Rectangle(int x1, int y1, int x2, int y2);
// Filled rectangle in the fill colour, no outline.
void Bar(int x1, int y1, int x2, int y2);

// Font 0 (the 8 x 8 code page 437 font), direction 0; size 1..10.
void SetTextStyle(int font, int direction, int size);
// Only left/top placement exists; the arguments are accepted as given.
void SetTextJustify(int horiz, int vert);
void OutTextXY(int x, int y, std::string_view cp437);
// Draws at the current position and advances it by TextWidth.
void OutText(std::string_view cp437);
int TextWidth(std::string_view cp437);
int TextHeight(std::string_view cp437);
int GetTextSize();

void MoveTo(int x, int y);
int GetX();
int GetY();

// Sets the viewport (clipping is always on) and moves to its (0, 0).
void SetViewPort(int x1, int y1, int x2, int y2, bool clip);
// Fills the viewport with colour 0 and moves to (0, 0).
void ClearViewPort();
// Clears the whole canvas, resets the viewport to the full canvas.
void ClearDevice();

struct ViewPort {
  int x1, y1, x2, y2;
};
ViewPort GetViewPort();

// Raw canvas access for backends, PNG dumps and tests: row-major palette
// indices, width x height bytes (absolute window pixels, no viewport).
const std::uint8_t* CanvasPixels();
int CanvasWidth();
int CanvasHeight();
// Absolute pixel read (no viewport); 0 outside.
int CanvasAt(int x, int y);
// Increases on every change of the canvas; backends compare it to know
// whether to present again.
std::uint64_t CanvasGeneration();

// The 8 x 8 glyph of a code page 437 byte: row r is glyph[r], bit 7 = left.
const std::array<std::uint8_t, 8>& Glyph(std::uint8_t ch);

}  // namespace platform
