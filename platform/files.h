// Files in and out, for every file the programs read or write.
//
// Writing: WriteFile is the one way any file is written. A regular or
// missing target gets a temporary file beside it, every write, the fsync and
// the close are checked, and only then is the temporary renamed over the
// target, so a failure leaves an existing file exactly as it was. A target
// that exists and is a device or a FIFO is written into directly (it cannot
// be replaced, and renaming over it would put an ordinary file in its
// place); a directory or any other kind of file is refused. Nothing is ever
// renamed over a file that is not a regular one. A symbolic link is followed:
// the file it names is replaced and the link stays.
//
// Reading: ReadFileBounded reads a whole file up to a limit and refuses
// anything larger at once, so an endless device (/dev/zero, /dev/urandom) or
// a huge file ends with a message instead of filling the memory. A FIFO with
// a writer is read like a file.
//
// Usage:
//   std::string grund;
//   if (!platform::WriteFile("out.tsp", text, &grund)) show("... out.tsp: " + grund);
//   std::string inhalt;
//   if (!platform::ReadFileBounded("in.tsp", platform::kInstanceFileLimit, inhalt, &grund)) ...
//
// The reasons are short German texts in UTF-8 ("kein Platz auf dem
// Datenträger"), without the file name; the caller names the file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Writes DATA as the new contents of PATH (see above). False with the reason
// in *REASON (when given) on any error or an empty PATH.
bool WriteFile(const std::string& path, std::string_view data, std::string* reason = nullptr);

// The largest input file the readers of instance files take: an instance has
// at most 75 cities, and its file (a full table of 75 x 75 entries with
// comments) stays far below this.
inline constexpr std::size_t kInstanceFileLimit = std::size_t{4} << 20;

// Reads the whole file PATH into CONTENTS, at most LIMIT bytes: a larger file
// is refused after reading LIMIT + 1 bytes. False with the reason in *REASON
// (when given); CONTENTS is then empty.
bool ReadFileBounded(const std::string& path, std::size_t limit, std::string& contents,
                     std::string* reason = nullptr);

// The reason text for an errno value, in the words the functions above use.
std::string ErrorText(int error);

}  // namespace platform
