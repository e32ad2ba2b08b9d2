// The scripted headless backend: replays a small text script of mouse and
// keyboard input against the program's polling, deterministically, and saves
// the canvas as PNG at chosen points. Used by the tests and by anyone who
// wants to drive the screen without a display.
//
// Script lines (one step each; blank lines and lines starting with # skipped):
//   move X Y                 pointer to canvas pixel (X, Y)
//   press [left|right|middle ...]    buttons go down (default left)
//   release [left|right|middle ...]  buttons go up (default all)
//   click X Y [left|right|middle]    move, press, release (three steps)
//   type TEXT                rest of the line (UTF-8), typed as code page 437
//   key NAME ...             enter esc backspace tab space home up pgup left
//                            right end down pgdn ins del f5 f6, a decimal code
//                            0..255 or a single character
//   key print                the picture key: calls the picture handler
//                            (input.h) at once, as the window does
//   key f11                  the full screen key: toggles ScriptFullScreen
//                            (print and f11 stand alone on their line)
//   snapshot FILE.png        saves the canvas (relative to ScriptOptions::dir)
//   idle N                   lets N polls pass without new input
//   waitchange X1 Y1 X2 Y2   applies no further step until a pixel of the
//                            canvas rectangle differs from what it was here
//                            (for output a program draws while it computes)
//   close                    the window's close button (RequestQuit)
//
// Replay rule: a step is applied at a poll only after the program has seen
// the previous one: a mouse step when the program has read the mouse since,
// a key step when the key buffer is empty again. A step the program ignores
// (say, a click while it reads only keys) counts as seen after
// `observe_limit` polls. So a press is never lost between two reads, and a
// snapshot is taken when the program next polls after the preceding input
// was seen, i.e. when it waits again.
//
// End of script: once every step is applied and seen, the program gets
// `end_after_idle_polls` more polls; the next one throws ScriptEnded. The run
// therefore ends with a clear status instead of hanging in a wait.
//
// Usage in a test:
//   platform::ScriptOptions options;
//   options.dir = tmpdir;
//   platform::UseScriptedBackend("click 100 50\ntype abc\nkey enter\nsnapshot out.png\n", options);
//   platform::InitGraph(platform::VGA256, platform::kMode800x600);
//   EXPECT_THROW(RunTheProgram(), platform::ScriptEnded);
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

struct ScriptOptions {
  bool mouse_present = true;
  int observe_limit = 1000;
  int end_after_idle_polls = 1000;
  int change_limit = 1000000;  // polls a waitchange waits before the run ends
  std::string dir;  // base directory of relative snapshot paths
};

// Thrown from a poll when the script has run out while the program still
// waits for input.
class ScriptEnded : public std::runtime_error {
 public:
  explicit ScriptEnded(const std::string& what) : std::runtime_error(what) {}
};

// Parses the script and installs the scripted backend. A malformed line
// throws std::invalid_argument naming the line.
void UseScriptedBackend(std::string_view script, const ScriptOptions& options = {});

// Progress of the installed script (0 / true when no script is installed).
int ScriptStepsApplied();
bool ScriptDone();
// Snapshots written so far, in order (full paths).
int ScriptSnapshotCount();
// Whether the full screen key left the window full screen.
bool ScriptFullScreen();

}  // namespace platform
