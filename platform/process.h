// Runs an external program and captures its standard output. The command
// line is split into words (blanks and tabs separate them; a stretch in
// double quotes is one word without the quotes) and the first word is the
// program, looked up on the search path. No shell ever sees the line, so its
// words reach the program literally whatever characters they hold.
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
