// The PNG files of png.h for the browser build, where libpng is not at hand:
// the same indexed image with the 256-entry palette, its pixel rows in
// stored (uncompressed) deflate blocks. A file is larger than libpng's, the
// pixels are the same. Reading PNGs back is for the desktop's tests only.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/png.h"
#include "platform/files.h"

namespace platform {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::uint32_t Crc(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void Be32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  Be32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Be32(out, Crc(out.data() + start, out.size() - start));
}

// A zlib stream of stored blocks (each at most 65535 bytes).
std::vector<std::uint8_t> Stored(const std::vector<std::uint8_t>& raw) {
  std::vector<std::uint8_t> z{0x78, 0x01};
  std::size_t at = 0;
  do {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    const bool last = at + n == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<std::uint8_t>(n));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    z.push_back(static_cast<std::uint8_t>(~n));
    z.push_back(static_cast<std::uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
             raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  } while (at < raw.size());
  std::uint32_t a = 1, b = 0;
  for (const std::uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  Be32(z, (b << 16) | a);
  return z;
}

}  // namespace

bool WritePalettePng(const std::string& path, const std::uint8_t* indices, int width, int height,
                     std::string* reason) {
  if (width <= 0 || height <= 0) {
    if (reason) *reason = "leeres Bild";
    return false;
  }
  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> ihdr;
  Be32(ihdr, static_cast<std::uint32_t>(width));
  Be32(ihdr, static_cast<std::uint32_t>(height));
  ihdr.insert(ihdr.end(), {8, 3, 0, 0, 0});  // 8 bits, palette, deflate, no filter choice, no interlace
  Chunk(out, "IHDR", ihdr);
  std::vector<std::uint8_t> plte;
  for (int i = 0; i < 256; ++i) {
    const Rgb c = kPalette[i & 15];
    plte.insert(plte.end(), {c.r, c.g, c.b});
  }
  Chunk(out, "PLTE", plte);
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(width + 1) * height);
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // filter "none"
    const std::uint8_t* row = indices + static_cast<std::size_t>(y) * width;
    raw.insert(raw.end(), row, row + width);
  }
  Chunk(out, "IDAT", Stored(raw));
  Chunk(out, "IEND", {});
  // The same one writer as every other file of the program.
  return WriteFile(path, std::string_view(reinterpret_cast<const char*>(out.data()), out.size()), reason);
}

bool SaveCanvasPng(const std::string& path, std::string* reason) {
  return WritePalettePng(path, CanvasPixels(), CanvasWidth(), CanvasHeight(), reason);
}

bool ReadPngRgb(const std::string& /*path*/, RgbImage& /*image*/) { return false; }

}  // namespace platform
