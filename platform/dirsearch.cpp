/*
 * Lists a directory in one pass and hands out the matches one by one. FindFirst reads, filters and
 * sorts the entries into the caller's SearchRec; FindNext only steps through that copy, so later
 * changes on disk do not show. Both report through one error code shared by all searches, so
 * DosError must be read before another search runs.
 */
#include "platform/dirsearch.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "platform/cp437.h"

namespace platform {
namespace {

int g_error = kDosOk;

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool Match(std::string_view p, std::string_view n) {
  // Iterative glob with one backtrack point for the last '*'.
  std::size_t pi = 0, ni = 0, star = std::string_view::npos, mark = 0;
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || Lower(p[pi]) == Lower(n[ni]))) {
      ++pi;
      ++ni;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      mark = ni;
    } else if (star != std::string_view::npos) {
      // Mismatch after a star: the star takes one more character and matching retries behind it.
      // For "*ab" on "aab" the b fails at index 1, so the a is tried there again and the match
      // succeeds.
      pi = star + 1;
      ni = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

void Deliver(SearchRec& rec) {
  // At the end Name, Attr and Size keep the last entry.
  if (rec.next_ >= rec.entries_.size()) {
    g_error = kDosNoMoreFiles;
    return;
  }
  rec.Name = rec.entries_[rec.next_];
  rec.Attr = rec.attrs_[rec.next_];
  rec.Size = rec.sizes_[rec.next_];
  ++rec.next_;
  g_error = kDosOk;
}

}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  // Match would demand a dot, so "README" would fail.
  if (pattern == "*.*") return true;
  return Match(pattern, name);
}

void FindFirst(std::string_view path, std::uint8_t attr, SearchRec& rec) {
  rec = SearchRec{};
  const std::size_t cut = path.find_last_of("/\\");
  std::string dir = cut == std::string_view::npos ? "." : std::string(path.substr(0, cut + 1));
  std::string_view pattern = cut == std::string_view::npos ? path : path.substr(cut + 1);
  if (pattern.empty()) pattern = "*";
  // The root "/" stays, since stripping it would leave an empty path.
  if (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();

  DIR* d = opendir(dir.c_str());
  if (!d) {
    g_error = kDosPathNotFound;
    return;
  }
  struct Found {
    std::string name;
    std::uint8_t attr;
    std::int64_t size;
  };
  std::vector<Found> found;
  while (const dirent* e = readdir(d)) {
    const std::string raw = e->d_name;
    if (raw == "." || raw == "..") continue;  // not files one could load
    std::string full = dir;
    full += '/';
    full += raw;
    struct stat st {};
    if (stat(full.c_str(), &st) != 0) continue;  // dangling link: not listable
    std::uint8_t a = 0;
    if (S_ISDIR(st.st_mode)) a |= faDirectory;
    else if (!S_ISREG(st.st_mode)) a |= faSysFile;
    if (access(full.c_str(), W_OK) != 0) a |= faReadOnly;
    if (raw[0] == '.') a |= faHidden;
    // Read-only and archive entries are always listed; the others only on request.
    if ((a & (faHidden | faSysFile | faDirectory | faVolumeID)) & ~attr) continue;
    // Converted before matching, so that '?' covers a whole "ü", two bytes in UTF-8 but one here.
    const std::string name = Utf8ToCp437(raw);
    if (!WildcardMatch(pattern, name)) continue;
    found.push_back({name, a, static_cast<std::int64_t>(st.st_size)});
  }
  closedir(d);
  std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.name < y.name; });
  for (const Found& f : found) {
    rec.entries_.push_back(f.name);
    rec.attrs_.push_back(f.attr);
    rec.sizes_.push_back(f.size);
  }
  Deliver(rec);
}

void FindNext(SearchRec& rec) { Deliver(rec); }

int DosError() { return g_error; }

}  // namespace platform
