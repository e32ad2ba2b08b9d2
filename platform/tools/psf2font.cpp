// Build-time generator of the screen font table: reads a gzip-compressed PSF
// console font (version 1 or 2) with a Unicode table and writes a C++ source
// holding one 8 x 8 glyph per code page 437 byte.
//
//   psf2font FONT.psf.gz OUT.cpp
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace {

bool ReadGz(const char* path, std::vector<std::uint8_t>& out) {
  gzFile f = gzopen(path, "rb");
  if (!f) return false;
  std::uint8_t buf[16384];
  int n = 0;
  while ((n = gzread(f, buf, sizeof buf)) > 0) out.insert(out.end(), buf, buf + n);
  const bool ok = n == 0;
  gzclose(f);
  return ok;
}

std::uint32_t Le32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (static_cast<std::uint32_t>(d[at + 3]) << 24);
}

struct Font {
  std::size_t glyphs = 0;
  std::size_t offset = 0;  // first glyph
  std::size_t bytes_per_glyph = 0;
  std::map<char32_t, std::size_t> by_char;  // first glyph that shows the character
};

bool Parse(const std::vector<std::uint8_t>& d, Font& font, std::string& error) {
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    const std::uint8_t mode = d[2];
    if (d[3] != 8) { error = "glyphs are not 8 pixels high"; return false; }
    font.glyphs = (mode & 0x01) ? 512 : 256;
    font.offset = 4;
    font.bytes_per_glyph = 8;
    if (!(mode & 0x02)) { error = "font has no Unicode table"; return false; }
    std::size_t at = font.offset + font.glyphs * 8;
    for (std::size_t glyph = 0; glyph < font.glyphs && at + 1 < d.size();) {
      bool in_sequence = false;
      for (;;) {
        if (at + 1 >= d.size()) break;
        const std::uint16_t v = static_cast<std::uint16_t>(d[at] | (d[at + 1] << 8));
        at += 2;
        if (v == 0xFFFF) break;
        if (v == 0xFFFE) in_sequence = true;  // combining sequences: not single characters
        if (!in_sequence) font.by_char.emplace(v, glyph);
      }
      ++glyph;
    }
    return true;
  }
  if (d.size() >= 32 && Le32(d, 0) == 0x864AB572u) {
    const std::uint32_t header = Le32(d, 8), flags = Le32(d, 12), count = Le32(d, 16);
    const std::uint32_t charsize = Le32(d, 20), height = Le32(d, 24), width = Le32(d, 28);
    if (height != 8 || width != 8 || charsize != 8) { error = "glyphs are not 8 x 8"; return false; }
    if (!(flags & 1)) { error = "font has no Unicode table"; return false; }
    font.glyphs = count;
    font.offset = header;
    font.bytes_per_glyph = charsize;
    std::size_t at = header + static_cast<std::size_t>(count) * charsize;
    for (std::size_t glyph = 0; glyph < count && at < d.size(); ++glyph) {
      bool in_sequence = false;
      while (at < d.size() && d[at] != 0xFF) {
        if (d[at] == 0xFE) {
          in_sequence = true;
          ++at;
          continue;
        }
        const std::string_view rest(reinterpret_cast<const char*>(d.data()), d.size());
        const char32_t c = platform::DecodeUtf8(rest, at);
        if (!in_sequence) font.by_char.emplace(c, glyph);
      }
      ++at;
    }
    return true;
  }
  error = "not a PSF font";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: psf2font FONT.psf.gz OUT.cpp\n");
    return 2;
  }
  std::vector<std::uint8_t> data;
  if (!ReadGz(argv[1], data)) {
    std::fprintf(stderr, "psf2font: cannot read %s\n", argv[1]);
    return 1;
  }
  Font font;
  std::string error;
  if (!Parse(data, font, error) || data.size() < font.offset + font.glyphs * font.bytes_per_glyph) {
    std::fprintf(stderr, "psf2font: %s: %s\n", argv[1], error.empty() ? "truncated" : error.c_str());
    return 1;
  }

  std::array<std::array<std::uint8_t, 8>, 256> table{};
  std::array<bool, 256> missing{};
  for (int b = 0; b < 256; ++b) {
    const char32_t c = platform::Cp437ToUnicode(static_cast<std::uint8_t>(b));
    if (c == 0) continue;  // byte 0 is blank
    const auto it = font.by_char.find(c);
    if (it == font.by_char.end()) {
      // An empty box, so that a missing character is visible as such.
      missing[b] = true;
      table[b] = {0x00, 0x7E, 0x42, 0x42, 0x42, 0x42, 0x7E, 0x00};
      continue;
    }
    for (int r = 0; r < 8; ++r) table[b][r] = data[font.offset + it->second * font.bytes_per_glyph + r];
  }

  std::FILE* out = std::fopen(argv[2], "w");
  if (!out) {
    std::fprintf(stderr, "psf2font: cannot write %s\n", argv[2]);
    return 1;
  }
  std::fprintf(out, "// Generated at build time by psf2font from the console font; do not edit.\n");
  std::fprintf(out, "#include \"platform/font.h\"\n\nnamespace platform {\n\n");
  std::fprintf(out, "const std::array<std::array<std::uint8_t, 8>, 256> kFont = {{\n");
  for (int b = 0; b < 256; ++b) {
    std::fprintf(out, "    {{");
    for (int r = 0; r < 8; ++r) std::fprintf(out, "0x%02X%s", table[b][r], r < 7 ? ", " : "");
    std::fprintf(out, "}},  // 0x%02X\n", b);
  }
  std::fprintf(out, "}};\n\nconst std::array<bool, 256> kFontMissing = {{\n");
  for (int b = 0; b < 256; ++b) std::fprintf(out, "%s%s", missing[b] ? "true" : "false", b % 8 == 7 ? ",\n" : ", ");
  std::fprintf(out, "}};\n\n}  // namespace platform\n");
  const bool ok = std::fclose(out) == 0;
  return ok ? 0 : 1;
}
