// The PNG files of png.h for the browser build, where libpng is not at hand:
// the same indexed image with the 256-entry palette, compressed by a small
// deflate of its own (hash-chain matches, Huffman codes made for the
// picture). Reading PNGs back is for the desktop's tests only.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <utility>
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

// Deflate's bits go out least significant first; Huffman codes are
// defined most significant first, so they are reversed on the way.
struct Bits {
  std::vector<std::uint8_t>& out;
  std::uint32_t acc = 0;
  int n = 0;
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
  void Flush() {
    if (n > 0) out.push_back(static_cast<std::uint8_t>(acc));
    acc = 0;
    n = 0;
  }
};

constexpr std::array<int, 29> kLenBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLenExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                        2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistBase{1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                        33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                        1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};

// A literal (len 0) or a match, as the LZ77 pass found it.
struct Token {
  std::uint16_t len = 0;  // 0: literal
  std::uint16_t value = 0;  // the byte, or the distance
};

int LenCode(int len) {
  int i = 28;
  while (kLenBase[static_cast<std::size_t>(i)] > len) --i;
  return i;
}

int DistCode(int dist) {
  int d = 29;
  while (kDistBase[static_cast<std::size_t>(d)] > dist) --d;
  return d;
}

// Code lengths of a Huffman code for the counts, none longer than LIMIT:
// too deep a tree is built again from flattened counts.
std::vector<int> CodeLengths(std::vector<std::uint32_t> counts, int limit) {
  const std::size_t n = counts.size();
  std::vector<int> lengths(n, 0);
  for (;;) {
    std::vector<std::pair<std::uint64_t, int>> nodes;  // weight, node
    std::vector<int> parent;
    for (std::size_t i = 0; i < n; ++i)
      if (counts[i] > 0) {
        nodes.push_back({counts[i], static_cast<int>(parent.size())});
        parent.push_back(-1);
      }
    std::vector<std::size_t> leaves;
    for (std::size_t i = 0; i < n; ++i)
      if (counts[i] > 0) leaves.push_back(i);
    std::fill(lengths.begin(), lengths.end(), 0);
    if (leaves.empty()) return lengths;
    if (leaves.size() == 1) {
      lengths[leaves[0]] = 1;
      return lengths;
    }
    const auto heavier = [](const auto& a, const auto& b) { return a.first > b.first || (a.first == b.first && a.second > b.second); };
    std::make_heap(nodes.begin(), nodes.end(), heavier);
    while (nodes.size() > 1) {
      std::pop_heap(nodes.begin(), nodes.end(), heavier);
      const auto a = nodes.back();
      nodes.pop_back();
      std::pop_heap(nodes.begin(), nodes.end(), heavier);
      const auto b = nodes.back();
      nodes.pop_back();
      const int joined = static_cast<int>(parent.size());
      parent.push_back(-1);
      parent[static_cast<std::size_t>(a.second)] = joined;
      parent[static_cast<std::size_t>(b.second)] = joined;
      nodes.push_back({a.first + b.first, joined});
      std::push_heap(nodes.begin(), nodes.end(), heavier);
    }
    int deepest = 0;
    for (std::size_t k = 0; k < leaves.size(); ++k) {
      int depth = 0;
      for (int e = parent[k]; e >= 0; e = parent[static_cast<std::size_t>(e)]) ++depth;
      lengths[leaves[k]] = depth;
      deepest = std::max(deepest, depth);
    }
    if (deepest <= limit) return lengths;
    for (auto& z : counts)
      if (z > 0) z = z / 2 + 1;
  }
}

// Canonical codes for the lengths.
std::vector<std::uint32_t> Codes(const std::vector<int>& lengths) {
  std::array<std::uint32_t, 16> count{};
  for (const int l : lengths) ++count[static_cast<std::size_t>(l)];
  count[0] = 0;
  std::array<std::uint32_t, 16> next_code{};
  std::uint32_t code = 0;
  for (std::size_t bits = 1; bits < 16; ++bits) {
    code = (code + count[bits - 1]) << 1;
    next_code[bits] = code;
  }
  std::vector<std::uint32_t> codes(lengths.size(), 0);
  for (std::size_t i = 0; i < lengths.size(); ++i)
    if (lengths[i] > 0) codes[i] = next_code[static_cast<std::size_t>(lengths[i])]++;
  return codes;
}

// A zlib stream of one deflate block with codes made for the picture and
// greedy matches from a hash chain: the screen's large even areas and
// repeated rows shrink to a few kilobytes, about as libpng writes them.
std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& raw) {
  constexpr int kWindow = 32768;
  constexpr int kHashBits = 15;
  constexpr int kChain = 32;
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
  std::vector<Token> tokens;
  std::vector<std::uint32_t> lit(286, 0);
  std::vector<std::uint32_t> dst(30, 0);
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
      tokens.push_back({static_cast<std::uint16_t>(best), static_cast<std::uint16_t>(dist)});
      ++lit[static_cast<std::size_t>(257 + LenCode(best))];
      ++dst[static_cast<std::size_t>(DistCode(dist))];
      for (int k = 0; k < best; ++k) insert(i + k);
      i += best;
    } else {
      tokens.push_back({0, raw[static_cast<std::size_t>(i)]});
      ++lit[raw[static_cast<std::size_t>(i)]];
      insert(i);
      ++i;
    }
  }
  ++lit[256];
  if (std::all_of(dst.begin(), dst.end(), [](std::uint32_t z) { return z == 0; })) dst[0] = 1;
  const std::vector<int> lit_len = CodeLengths(lit, 15);
  const std::vector<int> dst_len = CodeLengths(dst, 15);
  const std::vector<std::uint32_t> lit_code = Codes(lit_len);
  const std::vector<std::uint32_t> dst_code = Codes(dst_len);

  int hlit = 286;
  while (hlit > 257 && lit_len[static_cast<std::size_t>(hlit - 1)] == 0) --hlit;
  int hdist = 30;
  while (hdist > 1 && dst_len[static_cast<std::size_t>(hdist - 1)] == 0) --hdist;
  // Both length lists in one, run-length coded (16: repeat the last, 17 and
  // 18: runs of zeros).
  std::vector<int> all_lengths(lit_len.begin(), lit_len.begin() + hlit);
  all_lengths.insert(all_lengths.end(), dst_len.begin(), dst_len.begin() + hdist);
  std::vector<std::pair<int, int>> cl;  // symbol, extra value
  std::vector<std::uint32_t> cl_count(19, 0);
  for (std::size_t k = 0; k < all_lengths.size();) {
    std::size_t run = 1;
    while (k + run < all_lengths.size() && all_lengths[k + run] == all_lengths[k]) ++run;
    if (all_lengths[k] == 0 && run >= 3) {
      const int m = static_cast<int>(std::min<std::size_t>(run, 138));
      if (m >= 11) cl.push_back({18, m - 11});
      else cl.push_back({17, m - 3});
      k += static_cast<std::size_t>(m);
    } else if (all_lengths[k] != 0 && run >= 4) {
      cl.push_back({all_lengths[k], 0});
      const int m = static_cast<int>(std::min<std::size_t>(run - 1, 6));
      cl.push_back({16, m - 3});
      k += static_cast<std::size_t>(m) + 1;
    } else {
      cl.push_back({all_lengths[k], 0});
      ++k;
    }
  }
  for (const auto& c : cl) ++cl_count[static_cast<std::size_t>(c.first)];
  const std::vector<int> cl_len = CodeLengths(cl_count, 7);
  const std::vector<std::uint32_t> cl_code = Codes(cl_len);
  constexpr std::array<int, 19> kClOrder{16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
  int hclen = 19;
  while (hclen > 4 && cl_len[static_cast<std::size_t>(kClOrder[static_cast<std::size_t>(hclen - 1)])] == 0) --hclen;

  std::vector<std::uint8_t> z{0x78, 0x01};
  Bits b{z};
  b.Put(1, 1);  // the last block
  b.Put(2, 2);  // codes of its own
  b.Put(static_cast<std::uint32_t>(hlit - 257), 5);
  b.Put(static_cast<std::uint32_t>(hdist - 1), 5);
  b.Put(static_cast<std::uint32_t>(hclen - 4), 4);
  for (int k = 0; k < hclen; ++k)
    b.Put(static_cast<std::uint32_t>(cl_len[static_cast<std::size_t>(kClOrder[static_cast<std::size_t>(k)])]), 3);
  for (const auto& c : cl) {
    const auto sym = static_cast<std::size_t>(c.first);
    b.Code(cl_code[sym], cl_len[sym]);
    if (c.first == 16) b.Put(static_cast<std::uint32_t>(c.second), 2);
    else if (c.first == 17) b.Put(static_cast<std::uint32_t>(c.second), 3);
    else if (c.first == 18) b.Put(static_cast<std::uint32_t>(c.second), 7);
  }
  for (const Token& t : tokens) {
    if (t.len == 0) {
      b.Code(lit_code[t.value], lit_len[t.value]);
      continue;
    }
    const int lc = LenCode(t.len);
    const auto ls = static_cast<std::size_t>(257 + lc);
    b.Code(lit_code[ls], lit_len[ls]);
    b.Put(static_cast<std::uint32_t>(t.len - kLenBase[static_cast<std::size_t>(lc)]), kLenExtra[static_cast<std::size_t>(lc)]);
    const int dc = DistCode(t.value);
    const auto ds = static_cast<std::size_t>(dc);
    b.Code(dst_code[ds], dst_len[ds]);
    b.Put(static_cast<std::uint32_t>(t.value - kDistBase[ds]), dc < 4 ? 0 : dc / 2 - 1);
  }
  b.Code(lit_code[256], lit_len[256]);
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
  Chunk(out, "IDAT", Deflate(raw));
  Chunk(out, "IEND", {});
  // The same one writer as every other file of the program.
  return WriteFile(path, std::string_view(reinterpret_cast<const char*>(out.data()), out.size()), reason);
}

bool SaveCanvasPng(const std::string& path, std::string* reason) {
  return WritePalettePng(path, CanvasPixels(), CanvasWidth(), CanvasHeight(), reason);
}

bool ReadPngRgb(const std::string& /*path*/, RgbImage& /*image*/) { return false; }

}  // namespace platform
