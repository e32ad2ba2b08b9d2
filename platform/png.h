// PNG files of the canvas (libpng): an indexed image with the 16 colours of
// the palette. Also reads PNGs back as RGB, for tests that compare images.
//
// Usage:
//   platform::SaveCanvasPng("screen.png");
//   platform::RgbImage img;
//   if (platform::ReadPngRgb("screen.png", img)) { img.At(x, y) ... }
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace platform {

// Writes width x height palette indices (colour c shown as kPalette[c & 15]):
// the whole PNG is made in memory and written by WriteFile (files.h); false
// with its reason in *reason on any error.
bool WritePalettePng(const std::string& path, const std::uint8_t* indices, int width, int height,
                     std::string* reason = nullptr);
// The whole canvas.
bool SaveCanvasPng(const std::string& path, std::string* reason = nullptr);

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row-major
  Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
// Reads any PNG as 8-bit RGB; false when the file is missing or not a PNG.
bool ReadPngRgb(const std::string& path, RgbImage& image);

}  // namespace platform
