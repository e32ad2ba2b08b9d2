// tsp-workbench: the interactive window program. Takes no arguments.
#include "app/fenster/hauptprogramm.h"
#include "platform/sdl_backend.h"

int main() {
  platform::UseSdlBackend();
  return tsp_alg::HAUPTPROGRAMM();
}
