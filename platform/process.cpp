#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <thread>

extern char** environ;

namespace platform {

namespace {

constexpr int kPollMillis = 50;
constexpr auto kGraceTime = std::chrono::seconds(2);

// Whether the program itself has ended; it stays a zombie, so that its
// process group id cannot be taken by another process meanwhile.
bool LeaderEnded(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

// What the pipe holds now, without waiting for more.
bool Drain(int fd, std::string& output, std::size_t limit) {
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) (void)fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return true;
    if (output.size() + static_cast<std::size_t>(got) > limit) return false;
    output.append(buffer, static_cast<std::size_t>(got));
  }
}

void Reap(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// SIGTERM to the program's group, SIGKILL after the grace time, then reap.
void Stop(pid_t pid) {
  kill(-pid, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + kGraceTime;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    const pid_t got = waitpid(pid, &status, WNOHANG);
    if (got == pid || (got < 0 && errno != EINTR)) {
      // The leader is gone; whatever it left in its group goes too.
      kill(-pid, SIGKILL);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(-pid, SIGKILL);
  Reap(pid);
}

}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  for (const char ch : line) {
    if (ch == ' ' || ch == '\t') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += ch;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

RunStatus RunProgramCancellable(const std::string& line, std::string& output,
                                const std::atomic<bool>& cancel, RunDetails* details,
                                std::size_t outputLimit) {
  output.clear();
  RunDetails unused;
  RunDetails& d = details ? *details : unused;
  d = RunDetails{};
  std::vector<std::string> words = SplitCommandLine(line);
  if (words.empty() || !kProgramsCanRun) return RunStatus::NotStarted;
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  int pipefd[2];
  if (pipe2(pipefd, O_CLOEXEC) != 0) {
    d.error = errno;
    return RunStatus::NotStarted;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipefd[1], STDOUT_FILENO);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);

  pid_t pid = 0;
#ifdef __EMSCRIPTEN__
  const int rc = ENOSYS;  // no processes in a browser; refused above already
#else
  const int rc = posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
#endif
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  close(pipefd[1]);
  if (rc != 0) {
    close(pipefd[0]);
    d.error = rc;
    return RunStatus::NotStarted;
  }

  // Read to the end while the program runs, so that a program writing more
  // than the pipe holds is never left waiting for us; wake up regularly to
  // look at the cancel request.
  char buffer[65536];
  for (;;) {
    if (cancel.load(std::memory_order_relaxed)) {
      close(pipefd[0]);
      Stop(pid);
      output.clear();
      return RunStatus::Cancelled;
    }
    pollfd p{pipefd[0], POLLIN, 0};
    const int ready = poll(&p, 1, kPollMillis);
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) {
      // The program has ended, but something it started in the background
      // keeps the pipe open: its answer is what it wrote up to its end, and
      // what it left behind is stopped rather than waited for.
      if (ready == 0 && LeaderEnded(pid)) {
        const bool ok = Drain(pipefd[0], output, outputLimit);
        kill(-pid, SIGTERM);
        if (!ok) {
          close(pipefd[0]);
          Reap(pid);
          output.clear();
          return RunStatus::OutputTooLarge;
        }
        break;
      }
      continue;
    }
    const ssize_t got = read(pipefd[0], buffer, sizeof buffer);
    if (got > 0) {
      if (output.size() + static_cast<std::size_t>(got) > outputLimit) {
        close(pipefd[0]);
        Stop(pid);
        output.clear();
        return RunStatus::OutputTooLarge;
      }
      output.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      break;
    }
  }
  close(pipefd[0]);
  // The output is closed; a program that goes on without it can still be
  // stopped while we wait for its end.
  // Most programs are gone by now: start with short naps, so that a sweep
  // over 75 start cities does not pay a fixed pause per call.
  auto nap = std::chrono::microseconds(100);
  int status = 0;
  for (;;) {
    const pid_t got = waitpid(pid, &status, WNOHANG);
    if (got == pid) break;
    if (got < 0 && errno != EINTR) {
      status = 0;
      break;
    }
    if (cancel.load(std::memory_order_relaxed)) {
      Stop(pid);
      output.clear();
      return RunStatus::Cancelled;
    }
    std::this_thread::sleep_for(nap);
    nap = std::min(nap * 2, std::chrono::microseconds(kPollMillis * 1000));
  }
  if (WIFSIGNALED(status)) {
    d.signal = WTERMSIG(status);
    return RunStatus::Signalled;
  }
  d.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
  return RunStatus::Ended;
}

bool RunProgram(const std::string& line, std::string& output) {
  static const std::atomic<bool> never{false};
  return RunProgramCancellable(line, output, never) == RunStatus::Ended;
}

}  // namespace platform
