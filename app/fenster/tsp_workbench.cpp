// tsp-workbench: the interactive window program. Takes no arguments.
#include <csignal>

#include "app/fenster/hauptprogramm.h"
#include "platform/input.h"
#include "platform/sdl_backend.h"

int main() {
  // A file size limit then fails a save with a message instead of ending
  // the program.
  std::signal(SIGXFSZ, SIG_IGN);
  platform::UseSdlBackend();
  // A desktop logout or Ctrl-C in the terminal ends the program at once,
  // also during a computation.
  platform::EndOnTerminationSignals();
  return tsp_alg::HAUPTPROGRAMM();
}
