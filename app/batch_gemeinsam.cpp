/*
 * Strict parsers that take a whole text as a number or return nothing, with the usage error and
 * the JSON form of a tour beside them.
 */
#include "app/batch_gemeinsam.h"

#include <iostream>
#include <limits>

namespace tsp_batch {

int BENUTZUNGSFEHLER(const std::string& text) {
  std::cerr << "tsp-batch: " << text << " (see tsp-batch --help)\n";
  return kBenutzung;
}

std::optional<std::int64_t> GANZE_ZAHL(std::string_view s) {
  if (s.empty()) return std::nullopt;
  const bool negativ = s[0] == '-';
  if (negativ) s.remove_prefix(1);
  // With at most 18 digits v stays below 10^18, so neither the loop nor the negation overflows.
  if (s.empty() || s.size() > 18) return std::nullopt;
  std::int64_t v = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return negativ ? -v : v;
}

std::optional<std::uint64_t> SAAT(std::string_view s) {
  if (s.empty() || s.size() > 20) return std::nullopt;
  std::uint64_t v = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint64_t z = static_cast<std::uint64_t>(c - '0');
    // Checked before multiplying: 1844674407370955161 followed by 5 is the largest value and
    // passes; followed by 6 it fails.
    if (v > (std::numeric_limits<std::uint64_t>::max() - z) / 10) return std::nullopt;
    v = v * 10 + z;
  }
  return v;
}

nlohmann::ordered_json JSON_LISTE(const tsp::WEG& w) {
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (const tsp::STADTNR c : w) a.push_back(static_cast<int>(c));
  return a;
}

}  // namespace tsp_batch
