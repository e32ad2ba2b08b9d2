// The 8 x 8 screen font indexed by code page 437 byte. The table is generated
// at build time from the system's console font (tools/psf2font.cpp): each byte
// takes the glyph of its Unicode character; characters the font lacks are an
// empty box. Row r of a glyph is kFont[b][r], bit 7 the leftmost pixel.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

extern const std::array<std::array<std::uint8_t, 8>, 256> kFont;
// Code page 437 bytes whose character the console font lacks (drawn as a box).
extern const std::array<bool, 256> kFontMissing;

}  // namespace platform
