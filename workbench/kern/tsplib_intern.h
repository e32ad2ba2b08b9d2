// What the TSPLIB reader and the export share: the blank characters of a
// line and the export's own COMMENT mark. Internal to workbench/kern/tsplib_*.
#pragma once

#include <string_view>

namespace tsp::tsplib_intern {

inline bool IstLeer(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

inline std::string_view Trimmen(std::string_view s) {
  while (!s.empty() && IstLeer(s.front())) s.remove_prefix(1);
  while (!s.empty() && IstLeer(s.back())) s.remove_suffix(1);
  return s;
}

// "Tausendstel, Art K": the export writes its table without the factor 1000.
inline constexpr std::string_view kMarke = "Tausendstel, Art ";

}  // namespace tsp::tsplib_intern
