// Runs an external program and captures its standard output. The command
// line is split into words at blanks and tabs, with no quoting of any kind,
// and the first word is the program, looked up on the search path. No shell
// ever sees the line, so every word reaches the program literally whatever
// characters it holds, and numbers appended to a command always stay words
// of their own.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Whether this platform can start programs at all; a browser cannot.
#ifdef __EMSCRIPTEN__
inline constexpr bool kProgramsCanRun = false;
#else
inline constexpr bool kProgramsCanRun = true;
#endif

// The words of a command line as the runner passes them.
std::vector<std::string> SplitCommandLine(const std::string& line);

// Starts the program, reads its whole standard output while it runs and
// waits for its end. The output ends with the program: what it started in
// the background and left holding the output open is not waited for but
// gets SIGTERM (its process group). Standard input is empty; standard error stays with the
// caller's. True when it ended by itself with any exit status; false (output
// empty) when it cannot be started or grows its output beyond kOutputLimit.
bool RunProgram(const std::string& line, std::string& output);

// Ended: the program ended by itself with an exit status (any).
// NotStarted: it could not be started (no such program, not executable, an
// empty line). Cancelled: `cancel` stopped it. Signalled: a signal ended it
// (output kept). OutputTooLarge: it wrote more than the output limit and was
// stopped as a cancel stops it (output discarded).
enum class RunStatus { Ended, NotStarted, Cancelled, Signalled, OutputTooLarge };

// What the status alone does not tell.
struct RunDetails {
  int error = 0;     // NotStarted: the errno of the start, 0 for an empty line
  int exitCode = 0;  // Ended: the exit status
  int signal = 0;    // Signalled: the signal number
};

// More standard output than this is never read: a program that goes on
// writing (an endless loop, `yes`) is stopped instead of filling the memory.
inline constexpr std::size_t kOutputLimit = std::size_t{32} << 20;

// RunProgram that can be stopped: while the program runs, `cancel` is looked
// at every 50 ms. Once it is set, the program and everything it started in
// its process group get SIGTERM, SIGKILL when they have not ended within two
// seconds, and are reaped; the output read so far is discarded. The same
// happens when the output grows beyond `outputLimit`. The program runs in a
// process group of its own, so a terminal's Ctrl-C reaches only the caller,
// which decides.
RunStatus RunProgramCancellable(const std::string& line, std::string& output,
                                const std::atomic<bool>& cancel, RunDetails* details = nullptr,
                                std::size_t outputLimit = kOutputLimit);

}  // namespace platform
