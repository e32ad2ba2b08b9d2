#include "platform/dirsearch.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/cp437.h"

namespace platform {

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*") return true;  // DOS: every name, with or without a point
  // fnmatch knows bracket expressions, which the prompt's patterns do not:
  // "[" as "[[]" stands for itself. No locale is set, so fnmatch compares
  // bytes (code page 437) and folds the case of ASCII letters only.
  std::string p;
  for (const char c : pattern) {
    if (c == '[') p += "[[]";
    else p += c;
  }
  return fnmatch(p.c_str(), std::string(name).c_str(), FNM_NOESCAPE | FNM_CASEFOLD) == 0;
}

std::optional<std::vector<std::string>> ListDirectory(std::string_view path) {
  namespace fs = std::filesystem;
  const std::size_t cut = path.find_last_of("/\\");
  std::string dir = cut == std::string_view::npos ? "." : std::string(path.substr(0, cut + 1));
  std::string_view pattern = cut == std::string_view::npos ? path : path.substr(cut + 1);
  if (pattern.empty()) pattern = "*";
  if (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();

  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) return std::nullopt;
  std::vector<std::string> names;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::string raw = it->path().filename().string();
    if (raw.empty() || raw[0] == '.') continue;  // hidden
    // Through links, as the file would be opened; a dangling one is not listable.
    std::error_code sec;
    const fs::file_type type = it->status(sec).type();
    if (sec || (type != fs::file_type::regular && type != fs::file_type::directory)) continue;
    std::string name = Utf8ToCp437(raw);
    if (WildcardMatch(pattern, name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace platform
