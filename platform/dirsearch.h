// The directory listing of the file prompt's "$" (grafik::GDIR).
//
// Usage:
//   if (const auto names = platform::ListDirectory("daten/*.tsp")) {
//     for (const std::string& n : *names) use(n);   // code page 437
//   } else {
//     // the directory does not exist (or cannot be read)
//   }
//
// The pattern is the part after the last '/' (or '\'); '*' matches any run of
// characters, '?' one character, letters match either case, and "*.*" matches
// every name. Names come sorted so that listings repeat exactly. Plain files
// and directories are listed; hidden entries (names starting with '.'),
// devices, FIFOs, sockets and dangling links are not. Names are converted
// from UTF-8 to code page 437.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The matching names, sorted by their bytes; nullopt when the directory
// cannot be opened (an empty list when nothing matches).
std::optional<std::vector<std::string>> ListDirectory(std::string_view path);

// True when the name matches the wildcard pattern (rules above).
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace platform
