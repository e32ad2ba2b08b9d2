// The PNG files of png.h for the browser build, where libpng is not at hand:
// the same indexed image with the 256-entry palette, compressed by a small
// deflate of its own (fixed codes, hash-chain matches). Reading PNGs back is
// for the desktop's tests only.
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

// Builds a palette PNG in memory and hands it to WriteFile in one piece. WritePalettePng puts a
// filter byte before each pixel row, has Deflate compress the result, and wraps each part with
// Chunk, which adds length and checksum. Deflate works in two passes: it first collects tokens and
// counts their symbols, then derives Huffman codes from the counts and writes header and tokens
// through Bits. The order is fixed, because a code can only be made once the counts are complete.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The checksum is inverted on entry and on exit, so passing an earlier result as crc continues it
// over further bytes as if all had come in one call.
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

// The length counts the data alone, while the checksum also covers the four type letters. The
// start is kept as an index because the inserts may move the vector's storage.
void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  Be32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Be32(out, Crc(out.data() + start, out.size() - start));
}

// Deflate's bits go out least significant first; Huffman codes are
// defined most significant first, so they are reversed on the way.
struct Bits {
  std::vector<std::uint8_t>& out;
  std::uint32_t acc = 0;
  int n = 0;
  // At most 7 bits are left over between calls, so the 32-bit accumulator has room for the longest
  // piece written here, a 15-bit code. V must have no bits set above the given width, or they
  // would spill into the next value.
  void Put(std::uint32_t v, int bits) {
    acc |= v << n;
    n += bits;
    while (n >= 8) {
      out.push_back(static_cast<std::uint8_t>(acc));
      acc >>= 8;
      n -= 8;
    }
  }
  void Code(std::uint32_t code, int bits) {
    std::uint32_t r = 0;
    for (int i = 0; i < bits; ++i) r |= ((code >> i) & 1u) << (bits - 1 - i);
    Put(r, bits);
  }
  // Fills the last byte up with zero bits. It must run before anything is appended to the vector
  // directly, as Deflate does with its checksum.
  void Flush() {
    if (n > 0) out.push_back(static_cast<std::uint8_t>(acc));
    acc = 0;
    n = 0;
  }
};

// The fixed Huffman code of the literal/length alphabet.
void Symbol(Bits& b, int sym) {
  if (sym < 144) b.Code(0x30u + static_cast<std::uint32_t>(sym), 8);
  else if (sym < 256) b.Code(0x190u + static_cast<std::uint32_t>(sym - 144), 9);
  else if (sym < 280) b.Code(static_cast<std::uint32_t>(sym - 256), 7);
  else b.Code(0xC0u + static_cast<std::uint32_t>(sym - 280), 8);
}

constexpr std::array<int, 29> kLenBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLenExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                        2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistBase{1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                        33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                        1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};

void Match(Bits& b, int len, int dist) {
  int i = 28;
  while (kLenBase[static_cast<std::size_t>(i)] > len) --i;
  Symbol(b, 257 + i);
  b.Put(static_cast<std::uint32_t>(len - kLenBase[static_cast<std::size_t>(i)]), kLenExtra[static_cast<std::size_t>(i)]);
  int d = 29;
  while (kDistBase[static_cast<std::size_t>(d)] > dist) --d;
  b.Code(static_cast<std::uint32_t>(d), 5);
  b.Put(static_cast<std::uint32_t>(dist - kDistBase[static_cast<std::size_t>(d)]), d < 4 ? 0 : d / 2 - 1);
}

// A zlib stream of one deflate block with the fixed codes and greedy
// matches from a hash chain: the screen's large even areas and repeated rows
// shrink to a few kilobytes, as the desktop's libpng writes them.
std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& raw) {
  constexpr int kWindow = 32768;
  constexpr int kHashBits = 15;
  constexpr int kChain = 32;
  std::vector<std::uint8_t> z{0x78, 0x01};
  Bits b{z};
  b.Put(1, 1);  // the last block
  b.Put(1, 2);  // fixed codes
  const int n = static_cast<int>(raw.size());
  std::vector<int> head(std::size_t{1} << kHashBits, -1);
  std::vector<int> prev(static_cast<std::size_t>(n), -1);
  const auto hash = [&raw](int i) {
    const std::uint32_t v = (std::uint32_t{raw[static_cast<std::size_t>(i)]} << 16) |
                            (std::uint32_t{raw[static_cast<std::size_t>(i) + 1]} << 8) | raw[static_cast<std::size_t>(i) + 2];
    return static_cast<std::size_t>((v * 2654435761u) >> (32 - kHashBits));
  };
  const auto insert = [&](int i) {
    if (i + 2 >= n) return;
    const std::size_t h = hash(i);
    prev[static_cast<std::size_t>(i)] = head[h];
    head[h] = i;
  };
  int i = 0;
  while (i < n) {
    int best = 0;
    int dist = 0;
    if (i + 2 < n) {
      const int most = std::min(258, n - i);
      int c = head[hash(i)];
      for (int k = 0; k < kChain && c >= 0 && i - c <= kWindow; ++k, c = prev[static_cast<std::size_t>(c)]) {
        int l = 0;
        while (l < most && raw[static_cast<std::size_t>(c + l)] == raw[static_cast<std::size_t>(i + l)]) ++l;
        if (l > best) {
          best = l;
          dist = i - c;
          if (l == most) break;
        }
      }
    }
    if (best >= 3) {
      Match(b, best, dist);
      for (int k = 0; k < best; ++k) insert(i + k);
      i += best;
    } else {
      Symbol(b, raw[static_cast<std::size_t>(i)]);
      insert(i);
      ++i;
    }
  }
  Symbol(b, 256);
  b.Flush();
  std::uint32_t a = 1, s2 = 0;
  for (const std::uint8_t v : raw) {
    a = (a + v) % 65521;
    s2 = (s2 + a) % 65521;
  }
  Be32(z, (s2 << 16) | a);
  return z;
}

}  // namespace

// Expects width * height bytes, row after row without padding. The reason may be null; the result
// after the size check is that of WriteFile.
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
    // The 16 colours repeat through the 256 entries, so each byte value is a valid index; 17 shows
    // as colour 1.
    const Rgb c = kPalette[i & 15];
    plte.insert(plte.end(), {c.r, c.g, c.b});
  }
  Chunk(out, "PLTE", plte);
  std::vector<std::uint8_t> raw;
  // One byte more per row, for the filter type.
  raw.reserve(static_cast<std::size_t>(width + 1) * height);
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // filter "none"
    const std::uint8_t* row = indices + static_cast<std::size_t>(y) * width;
    raw.insert(raw.end(), row, row + width);
  }
  Chunk(out, "IDAT", Deflate(raw));
  Chunk(out, "IEND", {});
  // The same one writer as every other file of the program.
  return WriteFile(path, std::string_view(reinterpret_cast<const char*>(out.data()), out.size()), reason);
}

bool SaveCanvasPng(const std::string& path, std::string* reason) {
  return WritePalettePng(path, CanvasPixels(), CanvasWidth(), CanvasHeight(), reason);
}

// Reports failure for any path and leaves the image untouched.
bool ReadPngRgb(const std::string& /*path*/, RgbImage& /*image*/) { return false; }

}  // namespace platform
