// Directory search with wildcards: find first, find next, error code.
//
// Usage:
//   platform::SearchRec rec;
//   platform::FindFirst("daten/*.tsp", platform::faReadOnly | platform::faDirectory, rec);
//   while (platform::DosError() == 0) {
//     use(rec.Name);                 // code page 437
//     platform::FindNext(rec);
//   }
//   // DosError() == 18: no more files (also for a pattern without matches);
//   // 3: the directory does not exist.
//
// The pattern is the part after the last '/' (or '\'); '*' matches any run of
// characters, '?' one character, letters match either case, and "*.*" matches
// every name. Entries come sorted by name so that listings repeat exactly.
// Plain files are always listed; directories only when the mask has
// faDirectory; hidden entries (names starting with '.') only with faHidden;
// "." and ".." never. Names are converted from UTF-8 to code page 437.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::uint8_t faReadOnly = 0x01;
inline constexpr std::uint8_t faHidden = 0x02;
inline constexpr std::uint8_t faSysFile = 0x04;
inline constexpr std::uint8_t faVolumeID = 0x08;
inline constexpr std::uint8_t faDirectory = 0x10;
inline constexpr std::uint8_t faArchive = 0x20;
inline constexpr std::uint8_t faAnyFile = 0x3F;

inline constexpr int kDosOk = 0;
inline constexpr int kDosPathNotFound = 3;
inline constexpr int kDosNoMoreFiles = 18;

struct SearchRec {
  std::string Name;         // code page 437
  std::uint8_t Attr = 0;    // fa* bits of this entry
  std::int64_t Size = 0;
  // Search state.
  std::vector<std::string> entries_;
  std::vector<std::uint8_t> attrs_;
  std::vector<std::int64_t> sizes_;
  std::size_t next_ = 0;
};

void FindFirst(std::string_view path, std::uint8_t attr, SearchRec& rec);
void FindNext(SearchRec& rec);
// Result of the last FindFirst/FindNext: 0, 3 or 18.
int DosError();

// True when the name matches the wildcard pattern (rules above).
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace platform
