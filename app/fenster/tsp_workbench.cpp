// tsp-workbench: the interactive window program. Takes no arguments.
#include "app/fenster/hauptprogramm.h"
#include "platform/input.h"
#include "platform/sdl_backend.h"

int main() {
  platform::UseSdlBackend();
  // A desktop logout or Ctrl-C in the terminal ends the program at once,
  // also during a computation.
  platform::EndOnTerminationSignals();
  return tsp_alg::HAUPTPROGRAMM();
}
