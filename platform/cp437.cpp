/*
 * Converts text between UTF-8 and code page 437 at run time, one character per step, using the
 * table and decoder of the header.
 */
#include "platform/cp437.h"

namespace platform {

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    // DecodeUtf8 moves i past at least one byte, so malformed input still ends the loop and comes
    // out as '?'.
    const int b = UnicodeToCp437(DecodeUtf8(utf8, i));
    out.push_back(b < 0 ? '?' : static_cast<char>(b));
  }
  return out;
}

std::string Cp437ToUtf8(std::string_view cp) {
  std::string out;
  out.reserve(cp.size() * 2);
  for (const char ch : cp) {
    const auto b = static_cast<unsigned char>(ch);
    const char32_t c = b < 0x80 ? char32_t(b) : kCp437High[b - 0x80];
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      // Byte 0x81 is U+00FC and becomes C3 BC.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace platform
