// Colour names of the toolkit: the 16 palette numbers (platform::kPalette)
// and the colour pairs of the message bar, one per kind of message.
//
// Usage:
//   platform::SetColor(grafik::kGelb);
//   tsp::MELDUNG("Keine Stadt vorhanden!"_cp, grafik::kFehler);
#pragma once

#include <cstdint>

namespace grafik {

inline constexpr std::uint16_t kSchwarz = 0;
inline constexpr std::uint16_t kBlau = 1;
inline constexpr std::uint16_t kGruen = 2;
inline constexpr std::uint16_t kCyan = 3;
inline constexpr std::uint16_t kRot = 4;
inline constexpr std::uint16_t kMagenta = 5;
inline constexpr std::uint16_t kBraun = 6;
inline constexpr std::uint16_t kHellgrau = 7;
inline constexpr std::uint16_t kDunkelgrau = 8;
inline constexpr std::uint16_t kHellblau = 9;
inline constexpr std::uint16_t kHellgruen = 10;
inline constexpr std::uint16_t kHellcyan = 11;
inline constexpr std::uint16_t kHellrot = 12;
inline constexpr std::uint16_t kHellmagenta = 13;
inline constexpr std::uint16_t kGelb = 14;
inline constexpr std::uint16_t kWeiss = 15;

// Background and text colour of a message or question in the message bar.
struct FARBPAAR {
  std::uint16_t HINTERGRUND;
  std::uint16_t SCHRIFT;
};
// Information: lengths, types, times, the start message.
inline constexpr FARBPAAR kHinweis{kBlau, kWeiss};
// Prompts and questions that wait for the user.
inline constexpr FARBPAAR kFrage{kGruen, kWeiss};
// Refused commands and failed file operations.
inline constexpr FARBPAAR kFehler{kRot, kWeiss};

}  // namespace grafik
