// Files in and out, for every file the programs read or write.
//
// Writing: WriteFile is the one way any file is written. A regular or
// missing target gets a temporary file beside it, every write, the fsync and
// the close are checked, and only then is the temporary renamed over the
// target, so a failure leaves an existing file exactly as it was. A target
// that exists and is a device or a FIFO is written into directly (it cannot
// be replaced, and renaming over it would put an ordinary file in its
// place); a directory or any other kind of file is refused. Nothing is ever
// renamed over a file that is not a regular one. A symbolic link is followed,
// also one whose file does not exist yet: the file it names is written and
// the link stays.
//
// A FIFO or device is recognised by the name itself, the kernel following
// every link: /dev/stdout and /proc/self/fd/1 of a pipe lead to no path one
// could follow by hand ("pipe:[...]"), and are written in place as any FIFO.
//
// Several files as one: while a FileSet is open on a thread, every WriteFile
// of that thread only prepares its file (the temporary written and synced,
// a device or FIFO checked and its data kept); Commit then writes the devices
// and FIFOs and renames every temporary, one rename after the other with no
// other work between them. A failure before the renames leaves every target
// as it was and removes every temporary; a set that is never committed (an
// early return, a cancel) is removed the same way. Only a crash or a failing
// rename between two renames can leave some targets new and the others old.
// A set for new files only (Placement::OnlyNew) replaces nothing: a target
// that exists is refused when it is prepared, and each temporary is placed
// under its name with link(), which fails when the name has come to exist
// meanwhile (another program writing the same names), so that no writer
// replaces another's file unnoticed; the files this set placed before such a
// failure are removed again (those still its own), the set fails with the
// reason "existiert schon" and the file that was in the way.
//
// Cancel: SetWriteCancel names a flag (set by a signal handler); once it is
// set, a write that blocks (a FIFO whose reader does not read) gives up at
// its next interruption and Commit renames nothing.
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

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Writes DATA as the new contents of PATH (see above). False with the reason
// in *REASON (when given) on any error or an empty PATH.
bool WriteFile(const std::string& path, std::string_view data, std::string* reason = nullptr);

// Whether WriteFile could write PATH, as far as can be told without writing
// anything: a directory, a file that is neither regular nor a device or FIFO,
// a file without write permission, a missing folder or one that cannot be
// written into are refused with WriteFile's reason. A FIFO is not opened
// (that would end its reader's input): whether it has a reader is seen when
// it is written.
bool CheckWritable(const std::string& path, std::string* reason = nullptr);

// The file WriteFile writes for PATH: symbolic links followed, also to a file
// that does not exist yet. PATH itself when it is no link (or the links go
// round in a circle).
std::string WriteTarget(const std::string& path);

// See above. Sets are not nested: a FileSet opened while another is open on
// the same thread is refused (Commit fails).
class FileSet {
 public:
  enum class Placement { Replace, OnlyNew };
  explicit FileSet(Placement placement = Placement::Replace);
  ~FileSet();
  FileSet(const FileSet&) = delete;
  FileSet& operator=(const FileSet&) = delete;
  // Writes every prepared file; false with the file (as WriteFile was given
  // it) and the reason. Renames nothing when a device write fails or the
  // cancel flag is set; closes the set either way.
  bool Commit(std::string* failedPath = nullptr, std::string* reason = nullptr);

 private:
  struct Entry {
    std::string name;    // as the caller gave it
    std::string target;  // links followed
    std::string temp;    // empty: written in place at Commit
    std::string data;    // for in-place targets only
    dev_t dev = 0;       // the temporary's file, to know it again (OnlyNew)
    ino_t ino = 0;
    bool placed = false;  // OnlyNew: under its name, removed again on failure
  };
  void Discard();
  bool Place(Entry& e, std::string* reason);
  std::vector<Entry> entries_;
  Placement placement_ = Placement::Replace;
  bool open_ = true;
  bool nested_ = false;
  friend bool WriteFile(const std::string&, std::string_view, std::string*);
};

// The flag that cancels writing (see above); nullptr: none.
void SetWriteCancel(const std::atomic<bool>* flag);

// Where the folder is only the memory's copy of a store elsewhere (the
// browser's storage), a file counts as written once that store holds it:
// the check is asked after WriteFile's rename (after all renames of a set)
// with the file written, and its false fails the write with its reason.
// The copy in memory then has the new contents, the store the old ones; a
// check that fails with no file changed in the store has done no harm
// there. nullptr: none (the desktop, whose folder is the store).
using StoreCheck = bool (*)(const std::string& target, std::string* reason);
void SetStoreCheck(StoreCheck check);

// The reasons a store check gives: the browser's storage full, a refusal
// (private mode, storage switched off), no answer in time.
inline constexpr const char* kStoreFull = "kein Platz im Speicher des Browsers";
inline constexpr const char* kStoreRefused = "vom Browser abgelehnt";
inline constexpr const char* kStoreSilent = "keine Antwort vom Speicher des Browsers";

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

// A reason of the functions above as said of the file: "Datei nicht
// vorhanden", "Datei größer als 4 MiB", but "keine Berechtigung" as it is.
std::string FileReason(const std::string& reason);

}  // namespace platform
