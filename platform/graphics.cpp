/*
 * Draws lines, bars, pixels and text into one static buffer of palette indices, steered by the
 * shared state `g`. The drawing calls add the viewport origin to their coordinates and end in Plot
 * or FillAbs, which clip and store. They then raise the generation counter, by which a backend
 * sees that the canvas changed. InitGraph sets the size, clears the buffer and opens the backend;
 * drawing itself does not check that the graphics is open.
 */
#include "platform/graphics.h"

#include <algorithm>
#include <cstring>

#include "platform/font.h"
#include "platform/input.h"

namespace platform {

const std::array<Rgb, 16> kPalette = {{
    {0, 0, 0},       {0, 0, 168},     {0, 168, 0},     {0, 168, 168},
    {168, 0, 0},     {168, 0, 168},   {168, 84, 0},    {168, 168, 168},
    {84, 84, 84},    {84, 84, 252},   {84, 252, 84},   {84, 252, 252},
    {252, 84, 84},   {252, 84, 252},  {252, 252, 84},  {252, 252, 252},
}};

namespace {

struct State {
  int width = kCanvasWidth;
  int height = kCanvasHeight;
  bool open = false;
  // Set by InitGraph and SetViewPort, and cleared when GraphResult reads it.
  int result = grOk;
  int color = 15;
  int fill_pattern = SolidFill;
  int fill_color = 15;
  int text_size = 1;
  int cp_x = 0;
  int cp_y = 0;
  ViewPort vp{0, 0, kCanvasWidth - 1, kCanvasHeight - 1};    // as set: origin and extent
  ViewPort clip{0, 0, kCanvasWidth - 1, kCanvasHeight - 1};  // vp within the canvas
  std::uint64_t generation = 0;
};

State g;
// Sized for the largest mode. Rows are packed by g.width, not kCanvasWidth: at 640 x 480, pixel
// (10, 2) is byte 2 * 640 + 10 = 1290.
std::uint8_t g_pixels[kCanvasWidth * kCanvasHeight];

// Absolute pixel, clipped to the viewport (which lies inside the canvas).
inline void Plot(int ax, int ay, int color) {
  // Leaves the generation alone; callers raise it once per operation, not per pixel.
  if (ax < g.clip.x1 || ax > g.clip.x2 || ay < g.clip.y1 || ay > g.clip.y2) return;
  g_pixels[ay * g.width + ax] = static_cast<std::uint8_t>(color);
}

// Absolute filled rectangle clipped to the viewport.
void FillAbs(int x1, int y1, int x2, int y2, int color) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, g.clip.x1);
  y1 = std::max(y1, g.clip.y1);
  x2 = std::min(x2, g.clip.x2);
  y2 = std::min(y2, g.clip.y2);
  // Clamping turns a range outside the viewport around: columns 900..950 against a right edge of
  // 799 become 900..799, and nothing is drawn.
  if (x1 > x2 || y1 > y2) return;
  for (int y = y1; y <= y2; ++y)
    std::memset(&g_pixels[y * g.width + x1], color, static_cast<std::size_t>(x2 - x1 + 1));
  ++g.generation;
}

void ResetState() {
  g.color = 15;
  g.fill_pattern = SolidFill;
  g.fill_color = 15;
  g.text_size = 1;
  g.cp_x = g.cp_y = 0;
  // Needs the new width and height, so InitGraph sets those first.
  g.vp = g.clip = {0, 0, g.width - 1, g.height - 1};
}

void DrawText(int x, int y, std::string_view s) {
  const int size = g.text_size;
  const int ax0 = g.vp.x1 + x;
  const int ay = g.vp.y1 + y;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto& glyph = Glyph(static_cast<std::uint8_t>(s[i]));
    // Each character cell is 8 * size pixels wide: at size 2, character 3 starts 48 pixels to the
    // right. There are no line breaks; every byte draws its glyph.
    const int ax = ax0 + static_cast<int>(i) * 8 * size;
    for (int r = 0; r < 8; ++r) {
      const std::uint8_t bits = glyph[r];
      if (bits == 0) continue;
      for (int c = 0; c < 8; ++c) {
        // Clear bits are skipped, so the canvas shows through behind the text.
        if (!(bits & (0x80 >> c))) continue;
        if (size == 1) {
          Plot(ax + c, ay + r, g.color);
        } else {
          for (int dy = 0; dy < size; ++dy)
            for (int dx = 0; dx < size; ++dx) Plot(ax + c * size + dx, ay + r * size + dy, g.color);
        }
      }
    }
  }
  ++g.generation;
}

}  // namespace

void InitGraph(int driver, int mode) {
  int w = 0;
  int h = 0;
  if (driver == DETECT) {
    w = kCanvasWidth;
    h = kCanvasHeight;
  } else if (driver == VGA256 && mode == kMode800x600) {
    w = 800;
    h = 600;
  } else if (driver == VGA256 && mode == kMode640x480) {
    w = 640;
    h = 480;
  } else {
    // An unknown mode returns before anything is closed, so a canvas already open stays as it is.
    g.result = grInvalidMode;
    return;
  }
  if (g.open) CloseGraph();
  const char* reason = "";
  // Size, state and pixels change only after the backend has opened; a failure keeps the old ones,
  // with the graphics closed.
  if (!ActiveBackend()->Open(w, h, &reason)) {
    SetLastOpenError(reason ? reason : "");
    g.result = grNotDetected;
    return;
  }
  g.width = w;
  g.height = h;
  g.open = true;
  g.result = grOk;
  ResetState();
  std::memset(g_pixels, 0, sizeof g_pixels);
  ++g.generation;
}

int GraphResult() {
  const int r = g.result;
  g.result = grOk;
  return r;
}

void CloseGraph() {
  if (!g.open) return;
  // Cleared before Close, so a CloseGraph called from inside it returns at once.
  g.open = false;
  ActiveBackend()->Close();
}

bool GraphOpen() { return g.open; }

int GetMaxX() { return g.width - 1; }
int GetMaxY() { return g.height - 1; }

// Cut to the byte the canvas stores. 300 becomes 44, which is shown as palette colour 44 & 15 =
// 12.
void SetColor(int color) { g.color = color & 0xFF; }
int GetColor() { return g.color; }
void SetLineStyle(int, unsigned, int) {}
void SetFillStyle(int pattern, int color) {
  g.fill_pattern = pattern;
  g.fill_color = color & 0xFF;
}

FillSettings GetFillSettings() { return {g.fill_pattern, g.fill_color}; }

void PutPixel(int x, int y, int color) {
  Plot(g.vp.x1 + x, g.vp.y1 + y, color & 0xFF);
  ++g.generation;
}

// Unlike drawing, reading is not clipped to the viewport, only to the canvas.
int GetPixel(int x, int y) { return CanvasAt(g.vp.x1 + x, g.vp.y1 + y); }

void Line(int x1, int y1, int x2, int y2) {
  // Always walk from the lower end of the major axis, so that a line and its
  // reverse set the same pixels; on a tie the minor coordinate stays.
  const int dx = x2 > x1 ? x2 - x1 : x1 - x2;
  const int dy = y2 > y1 ? y2 - y1 : y1 - y2;
  if (dx >= dy ? x1 > x2 : y1 > y2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int ox = g.vp.x1;
  const int oy = g.vp.y1;
  if (dx >= dy) {
    const int sy = y2 >= y1 ? 1 : -1;
    // err decides when the minor coordinate steps. Line(0, 0, 4, 2) starts with err 0 and sets
    // (0,0), (1,0), (2,1), (3,1), (4,2): err is 0 at even x and 4 at odd x, and y moves after each
    // odd one.
    int err = 2 * dy - dx;
    int y = y1;
    for (int x = x1; x <= x2; ++x) {
      Plot(ox + x, oy + y, g.color);
      if (err > 0) {
        y += sy;
        err -= 2 * dx;
      }
      err += 2 * dy;
    }
  } else {
    const int sx = x2 >= x1 ? 1 : -1;
    int err = 2 * dx - dy;
    int x = x1;
    for (int y = y1; y <= y2; ++y) {
      Plot(ox + x, oy + y, g.color);
      if (err > 0) {
        x += sx;
        err -= 2 * dy;
      }
      err += 2 * dx;
    }
  }
  ++g.generation;
}

void Rectangle(int x1, int y1, int x2, int y2) {
  Line(x1, y1, x2, y1);
  Line(x2, y1, x2, y2);
  Line(x2, y2, x1, y2);
  Line(x1, y2, x1, y1);
}

void Bar(int x1, int y1, int x2, int y2) {
  // Chosen when drawing, so the fill colour set by the caller survives an EmptyFill.
  const int color = g.fill_pattern == EmptyFill ? 0 : g.fill_color;
  FillAbs(g.vp.x1 + x1, g.vp.y1 + y1, g.vp.x1 + x2, g.vp.y1 + y2, color);
}

void SetTextStyle(int, int, int size) { g.text_size = std::clamp(size, 1, 10); }
void SetTextJustify(int, int) {}
int GetTextSize() { return g.text_size; }

void OutTextXY(int x, int y, std::string_view s) { DrawText(x, y, s); }

void OutText(std::string_view s) {
  DrawText(g.cp_x, g.cp_y, s);
  // Advances by the full width even where the text was clipped; cp_y stays.
  g.cp_x += TextWidth(s);
}

int TextWidth(std::string_view s) { return 8 * g.text_size * static_cast<int>(s.size()); }
int TextHeight(std::string_view) { return 8 * g.text_size; }

void MoveTo(int x, int y) {
  g.cp_x = x;
  g.cp_y = y;
}
int GetX() { return g.cp_x; }
int GetY() { return g.cp_y; }

void SetViewPort(int x1, int y1, int x2, int y2, bool) {
  // Swapped corners are refused, and the old viewport and position stay in force.
  if (x1 > x2 || y1 > y2) {
    g.result = grError;
    return;
  }
  // The origin is kept as given, even outside the canvas. With x1 = -10, a pixel drawn at x 10
  // lands in canvas column 0.
  g.vp = {x1, y1, x2, y2};
  // Clipping never reaches outside the canvas; an empty intersection draws nothing.
  g.clip = {std::max(x1, 0), std::max(y1, 0), std::min(x2, g.width - 1), std::min(y2, g.height - 1)};
  g.cp_x = g.cp_y = 0;
}

void ClearViewPort() {
  // The clip area is already absolute, so no origin is added. An empty one, such as 900..799, is
  // swapped and clamped back to 900..799, and FillAbs returns.
  FillAbs(g.clip.x1, g.clip.y1, g.clip.x2, g.clip.y2, 0);
  g.cp_x = g.cp_y = 0;
}

void ClearDevice() {
  // Colours, fill style and text size are kept, unlike in InitGraph.
  std::memset(g_pixels, 0, sizeof g_pixels);
  g.vp = g.clip = {0, 0, g.width - 1, g.height - 1};
  g.cp_x = g.cp_y = 0;
  ++g.generation;
}

ViewPort GetViewPort() { return g.vp; }

// The address never changes, but the row length follows CanvasWidth().
const std::uint8_t* CanvasPixels() { return g_pixels; }
int CanvasWidth() { return g.width; }
int CanvasHeight() { return g.height; }
int CanvasAt(int x, int y) {
  if (x < 0 || y < 0 || x >= g.width || y >= g.height) return 0;
  return g_pixels[y * g.width + x];
}
std::uint64_t CanvasGeneration() { return g.generation; }

const std::array<std::uint8_t, 8>& Glyph(std::uint8_t ch) { return kFont[ch]; }

}  // namespace platform
