/*
 * Escapes text for HTML in one pass: Utf8Folge measures the sequence at the current position, and
 * HTML_TEXT copies it, writes a reference or puts U+FFFD, then moves past it.
 */
#include "app/lauf/html_text.h"

namespace lauf {

namespace {

const char* const kErsatz = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence at the start of S, 0 when
// there is none (RFC 3629: no overlong forms, no surrogates, at most U+10FFFF).
std::size_t Utf8Folge(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(0);
  if (c < 0x80) return 1;
  std::size_t n = 0;
  // Bounds for the second byte, narrowed after four lead bytes: E0 80 80 fails as overlong because
  // 80 is below A0, ED A0 80 as a surrogate.
  unsigned char min2 = 0x80, max2 = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) min2 = 0xA0;
    if (c == 0xED) max2 = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) min2 = 0x90;
    if (c == 0xF4) max2 = 0x8F;
  } else {
    return 0;
  }
  // The length test comes first, so a sequence cut off at the end is refused before b(1) is read.
  if (s.size() < n || b(1) < min2 || b(1) > max2) return 0;
  for (std::size_t i = 2; i < n; ++i)
    if (b(i) < 0x80 || b(i) > 0xBF) return 0;
  return n;
}

}  // namespace

std::string HTML_TEXT(std::string_view s) {
  std::string aus;
  aus.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = Utf8Folge(s.substr(i));
    // Skipping a single byte keeps valid text after a broken sequence: E2 82 41 becomes two U+FFFD
    // and an A.
    if (n == 0) {
      aus += kErsatz;
      ++i;
      continue;
    }
    const char c = s[i];
    if (n == 1) {
      const auto u = static_cast<unsigned char>(c);
      if ((u < 0x20 && c != '\t' && c != '\n') || u == 0x7F) {
        aus += kErsatz;
      } else if (c == '&') {
        aus += "&amp;";
      } else if (c == '<') {
        aus += "&lt;";
      } else if (c == '>') {
        aus += "&gt;";
      } else if (c == '"') {
        aus += "&quot;";
      } else if (c == '\'') {
        aus += "&#39;";
      } else {
        aus += c;
      }
    } else {
      aus.append(s.substr(i, n));
    }
    i += n;
  }
  return aus;
}

}  // namespace lauf
