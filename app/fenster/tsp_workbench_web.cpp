// tsp-workbench in a browser: the window program on the browser backend
// (scripts/web.sh builds it with emscripten).
#include <sys/stat.h>

#include <string_view>

#include "app/fenster/hauptprogramm.h"
#include "platform/web_backend.h"
#include "workbench/bildschirm/dateien.h"
#include "workbench/kern/texte.h"

// The page passes the language it chose (?lang= or the stored choice) as
// "--lang CODE"; German without it or for a code the catalogue lacks.
int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--lang") tsp::SPRACHE_WAEHLEN(argv[2]);
  // Emscripten starts with the mask 0777, and saved files would be
  // unreadable, to the program itself too.
  ::umask(022);
  platform::UseWebBackend();
  platform::SetUnsavedQuery(tsp::INSTANZ_UNGESICHERT);
  fenster::RECHENWEG_ANBIETEN();
  const int status = fenster::HAUPTPROGRAMM();
  // Without this the last screen (the question "Ende") would stay as if
  // the program still listened.
  platform::ShowEnded();
  return status;
}
