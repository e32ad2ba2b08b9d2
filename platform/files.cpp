#include "platform/files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

std::atomic<const std::atomic<bool>*> g_cancel{nullptr};
std::atomic<StoreCheck> g_store_check{nullptr};
thread_local FileSet* t_set = nullptr;


bool Cancelled() {
  const std::atomic<bool>* f = g_cancel.load();
  return f != nullptr && f->load();
}

bool Fail(std::string* reason, std::string text) {
  if (reason) *reason = std::move(text);
  return false;
}

bool FailErrno(std::string* reason, int error) { return Fail(reason, ErrorText(error)); }

bool Stored(const std::string& target, std::string* reason) {
  const StoreCheck check = g_store_check.load();
  if (check == nullptr) return true;
  std::string why;
  if (check(target, &why)) return true;
  return Fail(reason, why);
}

// Writes all of DATA; errno tells why not. A descriptor without blocking (a
// device or FIFO) is waited for in short naps, so that a reader that does not
// read cannot hold a cancelled program.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    if (Cancelled()) {
      errno = ECANCELED;
      return false;
    }
    const ssize_t w = ::write(fd, data.data(), data.size());
    if (w < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        pollfd p{fd, POLLOUT, 0};
        (void)::poll(&p, 1, 100);
        continue;
      }
      if (errno == EINTR) continue;
      return false;
    }
    if (w == 0) {
      errno = EIO;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(w));
  }
  return true;
}

// A device or FIFO that exists: written in place. The open creates and
// truncates nothing; O_NONBLOCK makes a FIFO without a reader fail at once
// (ENXIO) instead of waiting forever, and stays: a reader that is slow only
// slows the writing down (WriteAll waits for it).
bool WriteInPlace(const std::string& path, std::string_view data, std::string* reason) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENXIO) return Fail(reason, "FIFO ohne Leser");
    return FailErrno(reason, errno);
  }
  if (!WriteAll(fd, data)) {
    const int error = errno;
    ::close(fd);
    return FailErrno(reason, error);
  }
  if (::close(fd) != 0 && errno != EINTR) return FailErrno(reason, errno);
  return true;
}

// Permissions of the new file: those of the file it replaces, otherwise what
// creating a file would give.
mode_t NewMode(bool exists, const struct stat& st) {
  if (exists) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Writes the temporary file beside the target (the rename then replaces the
// target in one step): every byte, the permissions, the sync and the close
// checked. Its name into TEMP; false with the reason, nothing left behind.
bool Prepare(const std::string& target, bool exists, const struct stat& st, std::string_view data,
             std::string& temp, std::string* reason) {
  const std::size_t cut = target.find_last_of('/');
  temp = (cut == std::string::npos ? std::string() : target.substr(0, cut + 1)) + ".tsp.XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    temp.clear();
    if (errno == ENOENT) return Fail(reason, "Ordner nicht vorhanden");
    return FailErrno(reason, errno);
  }
  int error = 0;
  if (!WriteAll(fd, data)) error = errno;
  // Data that is not on the disk yet must not replace data that is.
  if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) error = errno;
  if (error == 0) (void)::fchmod(fd, NewMode(exists, st));
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    temp.clear();
    return FailErrno(reason, error);
  }
  return true;
}

// The temporary over the target, unless the target turned into something
// that is not a regular file meanwhile. The temporary is gone afterwards
// either way.
bool Rename(const std::string& temp, const std::string& target, std::string* reason) {
  int error = 0;
  struct stat now;
  if (::stat(target.c_str(), &now) == 0 && !S_ISREG(now.st_mode)) error = EEXIST;
  if (error == 0 && std::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error == 0) return true;
  ::unlink(temp.c_str());
  if (error == EEXIST) return Fail(reason, "keine gewöhnliche Datei");
  return FailErrno(reason, error);
}

}  // namespace

std::string WriteTarget(const std::string& name) {
  // The links are followed by hand: realpath needs the last file to exist,
  // and a link to a file not yet written must stay a link too.
  std::string path = name;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string to(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), to.data(), to.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= to.size()) return path;
    to.resize(static_cast<std::size_t>(n));
    if (to[0] != '/') {
      const std::size_t cut = path.find_last_of('/');
      if (cut != std::string::npos) to = path.substr(0, cut + 1) + to;
    }
    path = to;
  }
  return name;
}

void SetWriteCancel(const std::atomic<bool>* flag) { g_cancel.store(flag); }

void SetStoreCheck(StoreCheck check) { g_store_check.store(check); }

FileSet::FileSet(Placement placement) : placement_(placement) {
  if (t_set != nullptr) {
    nested_ = true;
    return;
  }
  t_set = this;
}

FileSet::~FileSet() {
  if (open_) Discard();
}

void FileSet::Discard() {
  for (const Entry& e : entries_) {
    // A file this set placed goes again, unless another has taken its name.
    struct stat now;
    if (e.placed && ::lstat(e.target.c_str(), &now) == 0 && now.st_dev == e.dev && now.st_ino == e.ino)
      ::unlink(e.target.c_str());
    if (!e.temp.empty()) ::unlink(e.temp.c_str());
  }
  entries_.clear();
  open_ = false;
  if (!nested_ && t_set == this) t_set = nullptr;
}

// OnlyNew: the temporary under the target's name, which must not exist. A
// hard link appears whole or not at all; where the file system has none, an
// empty file made exclusively holds the name until the rename fills it.
bool FileSet::Place(Entry& e, std::string* reason) {
  if (::link(e.temp.c_str(), e.target.c_str()) == 0) {
    e.placed = true;
    ::unlink(e.temp.c_str());
    e.temp.clear();
    return true;
  }
  const int error = errno;
  if (error != EPERM && error != ENOSYS && error != EOPNOTSUPP && error != EMLINK) return FailErrno(reason, error);
  const int fd = ::open(e.target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0600);
  if (fd < 0) return FailErrno(reason, errno);
  struct stat held{};
  const bool known = ::fstat(fd, &held) == 0;
  ::close(fd);
  const dev_t dev = e.dev;
  const ino_t ino = e.ino;
  // Until the rename the name holds this set's empty file.
  if (known) {
    e.dev = held.st_dev;
    e.ino = held.st_ino;
    e.placed = true;
  }
  if (std::rename(e.temp.c_str(), e.target.c_str()) != 0) return FailErrno(reason, errno);
  e.temp.clear();
  e.dev = dev;
  e.ino = ino;
  e.placed = true;
  return true;
}

bool FileSet::Commit(std::string* failedPath, std::string* reason) {
  if (nested_ || !open_) {
    Discard();
    return Fail(reason, "Dateien schon geschrieben");
  }
  // Closed first: the writes below are this set's own.
  t_set = nullptr;
  const auto fail = [&](const Entry& e) {
    if (failedPath) *failedPath = e.name;
    Discard();
    return false;
  };
  // Devices and FIFOs cannot be put back: they are written first, so that
  // one that fails still leaves every regular target as it was.
  for (const Entry& e : entries_) {
    if (Cancelled()) {
      Fail(reason, ErrorText(ECANCELED));
      return fail(e);
    }
    if (e.temp.empty() && !WriteInPlace(e.target, e.data, reason)) return fail(e);
  }
  if (!entries_.empty() && Cancelled()) {
    Fail(reason, ErrorText(ECANCELED));
    return fail(entries_.front());
  }
  std::vector<const Entry*> renamed;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.temp.empty()) continue;
    if (placement_ == Placement::OnlyNew) {
      if (!Place(e, reason)) return fail(e);
      continue;
    }
    const std::string temp = std::move(e.temp);
    e.temp.clear();
    if (!Rename(temp, e.target, reason)) return fail(e);
    renamed.push_back(&e);
  }
  // Asked only now: a store that refuses one file holds up no rename of
  // the others.
  for (const Entry* e : renamed)
    if (!Stored(e->target, reason)) return fail(*e);
  entries_.clear();
  open_ = false;
  return true;
}

std::string ErrorText(int error) {
  switch (error) {
    case ENOENT: return "nicht vorhanden";
    case ENOTDIR: return "Pfad geht durch etwas, das kein Ordner ist";
    case EISDIR: return "ist ein Ordner";
    case EACCES:
    case EPERM: return "keine Berechtigung";
    case EROFS: return "nur lesbares Dateisystem";
    case ENOSPC: return "kein Platz auf dem Datenträger";
    case EDQUOT: return "Speicherkontingent erschöpft";
    case EFBIG: return "Datei zu groß (Grenze der Dateigröße)";
    case EIO: return "Ein-/Ausgabefehler";
    case ENAMETOOLONG: return "Name zu lang";
    case ENXIO: return "Gerät nicht bereit";
    case EPIPE: return "Leser beendet";
    case ECANCELED: return "abgebrochen";
    case ELOOP: return "zu viele symbolische Verweise";
    case EEXIST: return "existiert schon";
    case ENOMEM: return "zu wenig Arbeitsspeicher";
    case EAGAIN: return "Betriebsmittel vorübergehend erschöpft";
    case EMFILE:
    case ENFILE: return "zu viele offene Dateien";
    default: return std::string("Fehler ") + std::to_string(error) + " (" + std::strerror(error) + ")";
  }
}

std::string FileReason(const std::string& reason) {
  for (const char* phrase : {"nicht ", "ist ", "größer "})
    if (reason.rfind(phrase, 0) == 0) return "Datei " + reason;
  return reason;
}

namespace {

bool InPlace(const struct stat& st) { return S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISFIFO(st.st_mode); }

// The folder a new or replaced file is made in: there, a folder, and one
// this process may create files in.
bool FolderWritable(const std::string& target, std::string* reason) {
  const std::size_t cut = target.find_last_of('/');
  const std::string folder = cut == std::string::npos ? "." : cut == 0 ? "/" : target.substr(0, cut);
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0) {
    if (errno == ENOENT) return Fail(reason, "Ordner nicht vorhanden");
    return FailErrno(reason, errno);
  }
  if (!S_ISDIR(st.st_mode)) return FailErrno(reason, ENOTDIR);
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return FailErrno(reason, errno);
  return true;
}

}  // namespace

bool CheckWritable(const std::string& path, std::string* reason) {
  if (path.empty()) return Fail(reason, "kein Dateiname");
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && InPlace(st)) {
    if (::access(path.c_str(), W_OK) != 0) return FailErrno(reason, errno);
    return true;
  }
  const std::string target = WriteTarget(path);
  if (::stat(target.c_str(), &st) != 0) {
    if (errno != ENOENT) return FailErrno(reason, errno);
    return FolderWritable(target, reason);
  }
  if (S_ISDIR(st.st_mode)) return Fail(reason, "ist ein Ordner");
  if (!S_ISREG(st.st_mode)) return Fail(reason, "keine gewöhnliche Datei");
  if (::access(target.c_str(), W_OK) != 0) return FailErrno(reason, errno);
  return FolderWritable(target, reason);
}

bool WriteFile(const std::string& path, std::string_view data, std::string* reason) {
  if (path.empty()) return Fail(reason, "kein Dateiname");
  const bool only_new = t_set != nullptr && t_set->placement_ == FileSet::Placement::OnlyNew;
  const auto in_place = [&](const std::string& name) {
    if (only_new) return FailErrno(reason, EEXIST);
    if (t_set != nullptr) {
      // Checked now, written at the commit.
      if (::access(name.c_str(), W_OK) != 0) return FailErrno(reason, errno);
      t_set->entries_.push_back({path, name, {}, std::string(data)});
      return true;
    }
    return WriteInPlace(name, data, reason);
  };
  struct stat st{};
  // A set of new files takes no name that is there, a link to nothing too.
  if (only_new && ::lstat(path.c_str(), &st) == 0) return FailErrno(reason, EEXIST);
  if (::stat(path.c_str(), &st) == 0 && InPlace(st)) return in_place(path);
  const std::string target = WriteTarget(path);
  bool exists = true;
  if (::stat(target.c_str(), &st) != 0) {
    if (errno != ENOENT) return FailErrno(reason, errno);
    exists = false;
  } else if (InPlace(st)) {
    return in_place(target);
  } else if (only_new) {
    return FailErrno(reason, EEXIST);
  } else if (S_ISDIR(st.st_mode)) {
    return Fail(reason, "ist ein Ordner");
  } else if (!S_ISREG(st.st_mode)) {
    return Fail(reason, "keine gewöhnliche Datei");
  } else if (::access(target.c_str(), W_OK) != 0) {
    // A file that could not be written in place is not replaced either.
    return FailErrno(reason, errno);
  }
  std::string temp;
  if (!Prepare(target, exists, st, data, temp, reason)) return false;
  if (t_set != nullptr) {
    struct stat made{};
    (void)::lstat(temp.c_str(), &made);
    t_set->entries_.push_back({path, target, temp, {}, made.st_dev, made.st_ino});
    return true;
  }
  if (Cancelled()) {
    ::unlink(temp.c_str());
    return FailErrno(reason, ECANCELED);
  }
  return Rename(temp, target, reason) && Stored(target, reason);
}

bool ReadFileBounded(const std::string& path, std::size_t limit, std::string& contents, std::string* reason) {
  contents.clear();
  if (path.empty()) return Fail(reason, "kein Dateiname");
  // A FIFO waits here for its writer, as any program reading one does.
  int fd = -1;
  while ((fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC)) < 0 && errno == EINTR && !Cancelled()) {
  }
  if (fd < 0) return FailErrno(reason, errno == EINTR ? ECANCELED : errno);
  struct stat st{};
  if (::fstat(fd, &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      ::close(fd);
      return Fail(reason, "ist ein Ordner");
    }
    if (S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) > limit) {
      ::close(fd);
      return Fail(reason, "größer als " + std::to_string(limit >> 20) + " MiB");
    }
  }
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR && !Cancelled()) continue;
      const int error = errno == EINTR ? ECANCELED : errno;
      ::close(fd);
      contents.clear();
      return FailErrno(reason, error);
    }
    if (got == 0) break;
    if (contents.size() + static_cast<std::size_t>(got) > limit) {
      ::close(fd);
      contents.clear();
      return Fail(reason, "größer als " + std::to_string(limit >> 20) + " MiB");
    }
    contents.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return true;
}

}  // namespace platform
