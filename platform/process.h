// Runs an external program and captures its standard output. The command
// line is split into words at blanks and tabs, with no quoting of any kind,
// and the first word is the program, looked up on the search path. No shell
// ever sees the line, so every word reaches the program literally whatever
// characters it holds, and numbers appended to a command always stay words
// of their own.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The words of a command line as the runner passes them.
std::vector<std::string> SplitCommandLine(const std::string& line);

// Starts the program, reads its whole standard output while it runs and
// waits for its end. Standard input is empty; standard error stays with the
// caller's. False (output empty) when the program cannot be started.
bool RunProgram(const std::string& line, std::string& output);

}  // namespace platform
