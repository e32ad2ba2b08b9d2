// Runs an external program and captures its standard output. The command
// line is split into words at blanks and tabs, with no quoting of any kind,
// and the first word is the program, looked up on the search path. No shell
// ever sees the line, so every word reaches the program literally whatever
// characters it holds, and numbers appended to a command always stay words
// of their own.
#pragma once

#include <atomic>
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
// waits for its end. Standard input is empty; standard error stays with the
// caller's. False (output empty) when the program cannot be started.
bool RunProgram(const std::string& line, std::string& output);

enum class RunStatus { Ended, NotStarted, Cancelled };

// RunProgram that can be stopped: while the program runs, `cancel` is looked
// at every 50 ms. Once it is set, the program and everything it started in
// its process group get SIGTERM, SIGKILL when they have not ended within two
// seconds, and are reaped; the output read so far is discarded. The program
// runs in a process group of its own, so a terminal's Ctrl-C reaches only the
// caller, which decides.
RunStatus RunProgramCancellable(const std::string& line, std::string& output,
                                const std::atomic<bool>& cancel);

}  // namespace platform
