// A tour, path or drawing path: up to 255 city bytes kept inline (no heap).
// Positions count from 1 as in the algorithms' descriptions: W[1] is the first
// entry, W[W.size()] the last. The entry 0 separates pieces of a path.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace tsp {

using STADTNR = std::uint8_t;

struct WEG {
  static constexpr int kMax = 255;

  std::uint8_t n = 0;       // number of entries
  STADTNR e[kMax + 1] = {};  // e[1..n]; e[0] unused

  constexpr WEG() = default;
  constexpr WEG(std::initializer_list<int> cities) {
    for (const int c : cities) push_back(static_cast<STADTNR>(c));
  }

  constexpr int size() const { return n; }
  constexpr bool empty() const { return n == 0; }
  constexpr void clear() { n = 0; }
  constexpr STADTNR& operator[](int i) { return e[i]; }
  constexpr STADTNR operator[](int i) const { return e[i]; }
  constexpr STADTNR first() const { return e[1]; }
  constexpr STADTNR last() const { return e[n]; }
  constexpr const STADTNR* begin() const { return e + 1; }
  constexpr const STADTNR* end() const { return e + 1 + n; }

  // Appends one entry; a full tour stays as it is (the 255-entry cut).
  constexpr void push_back(STADTNR c) {
    if (n < kMax) e[++n] = c;
  }
  // Concatenation, cut at 255 entries.
  constexpr void append(const WEG& w) {
    for (int i = 1; i <= w.n; ++i) push_back(w.e[i]);
  }
  // Inserts c before position pos (1..size()+1); the last entry falls off a
  // full tour.
  constexpr void insert(int pos, STADTNR c) {
    if (pos < 1 || pos > n + 1) return;
    const int last = n < kMax ? n : kMax - 1;
    for (int i = last; i >= pos; --i) e[i + 1] = e[i];
    e[pos] = c;
    if (n < kMax) ++n;
  }
  // Removes count entries from position pos on (clipped to the tour).
  constexpr void erase(int pos, int count = 1) {
    if (pos < 1 || pos > n || count <= 0) return;
    count = std::min(count, n - pos + 1);
    for (int i = pos; i + count <= n; ++i) e[i] = e[i + count];
    n = static_cast<std::uint8_t>(n - count);
  }
  // The entries pos..pos+count-1, clipped to the tour.
  constexpr WEG sub(int pos, int count) const {
    WEG w;
    if (pos < 1) pos = 1;
    for (int i = pos; i < pos + count && i <= n; ++i) w.push_back(e[i]);
    return w;
  }

  friend constexpr bool operator==(const WEG& a, const WEG& b) {
    return a.n == b.n && std::equal(a.begin(), a.end(), b.begin());
  }
};

}  // namespace tsp
