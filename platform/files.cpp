#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

bool Fail(std::string* reason, std::string text) {
  if (reason) *reason = std::move(text);
  return false;
}

bool FailErrno(std::string* reason, int error) { return Fail(reason, ErrorText(error)); }

// Writes all of DATA; errno tells why not.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t w = ::write(fd, data.data(), data.size());
    if (w < 0) {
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

// The file the name stands for: a symbolic link is followed, so that saving
// replaces the linked file and keeps the link.
std::string TargetPath(const std::string& name) {
  struct stat st;
  if (::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char* real = ::realpath(name.c_str(), nullptr);
    if (real) {
      std::string path(real);
      std::free(real);
      return path;
    }
  }
  return name;
}

// A device or FIFO that exists: written in place. The open creates and
// truncates nothing; O_NONBLOCK makes a FIFO without a reader fail at once
// (ENXIO) instead of waiting forever, and is dropped again so that a reader
// that is slow only slows the writing down.
bool WriteInPlace(const std::string& path, std::string_view data, std::string* reason) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENXIO) return Fail(reason, "FIFO ohne Leser");
    return FailErrno(reason, errno);
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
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

bool Replace(const std::string& target, bool exists, const struct stat& st, std::string_view data,
             std::string* reason) {
  // The temporary file lives in the target's directory, so that the rename
  // replaces the target in one step.
  const std::size_t cut = target.find_last_of('/');
  std::string temp = (cut == std::string::npos ? std::string() : target.substr(0, cut + 1)) + ".tsp.XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    if (errno == ENOENT) return Fail(reason, "Ordner nicht vorhanden");
    return FailErrno(reason, errno);
  }
  int error = 0;
  if (!WriteAll(fd, data)) error = errno;
  // Data that is not on the disk yet must not replace data that is.
  if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) error = errno;
  if (error == 0) (void)::fchmod(fd, NewMode(exists, st));
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error == 0) {
    // What was regular a moment ago must still be, or be gone.
    struct stat now;
    if (::stat(target.c_str(), &now) == 0 && !S_ISREG(now.st_mode)) error = EEXIST;
  }
  if (error == 0 && std::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    if (error == EEXIST) return Fail(reason, "keine gewöhnliche Datei");
    return FailErrno(reason, error);
  }
  return true;
}

}  // namespace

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
    case EMFILE:
    case ENFILE: return "zu viele offene Dateien";
    default: return std::string("Fehler ") + std::to_string(error) + " (" + std::strerror(error) + ")";
  }
}

bool WriteFile(const std::string& path, std::string_view data, std::string* reason) {
  if (path.empty()) return Fail(reason, "kein Dateiname");
  const std::string target = TargetPath(path);
  struct stat st{};
  if (::stat(target.c_str(), &st) != 0) {
    if (errno != ENOENT) return FailErrno(reason, errno);
    return Replace(target, false, st, data, reason);
  }
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISFIFO(st.st_mode)) return WriteInPlace(target, data, reason);
  if (S_ISDIR(st.st_mode)) return Fail(reason, "ist ein Ordner");
  if (!S_ISREG(st.st_mode)) return Fail(reason, "keine gewöhnliche Datei");
  // A file that could not be written in place is not replaced either.
  if (::access(target.c_str(), W_OK) != 0) return FailErrno(reason, errno);
  return Replace(target, true, st, data, reason);
}

bool ReadFileBounded(const std::string& path, std::size_t limit, std::string& contents, std::string* reason) {
  contents.clear();
  if (path.empty()) return Fail(reason, "kein Dateiname");
  // A FIFO waits here for its writer, as any program reading one does.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return FailErrno(reason, errno);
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
      if (errno == EINTR) continue;
      const int error = errno;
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
