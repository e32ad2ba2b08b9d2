// tsp-workbench in a browser: the window program on the browser backend
// (scripts/web.sh builds it with emscripten).
#include "app/hauptprogramm.h"
#include "platform/web_backend.h"

int main() {
  platform::UseWebBackend();
  return tsp_alg::HAUPTPROGRAMM();
}
