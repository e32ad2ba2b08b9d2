// tsp-workbench in a browser: the window program on the browser backend
// (scripts/web.sh builds it with emscripten).
#include <sys/stat.h>

#include "app/fenster/hauptprogramm.h"
#include "platform/web_backend.h"
#include "workbench/bildschirm/dateien.h"

int main() {
  // Emscripten starts with the mask 0777, and saved files would be
  // unreadable, to the program itself too.
  ::umask(022);
  platform::UseWebBackend();
  platform::SetUnsavedQuery(tsp::INSTANZ_UNGESICHERT);
  tsp_alg::RECHENWEG_ANBIETEN();
  const int status = tsp_alg::HAUPTPROGRAMM();
  // Without this the last screen (the question "Ende") would stay as if
  // the program still listened.
  platform::ShowEnded();
  return status;
}
