// tsp-workbench in a browser: the window program on the browser backend
// (scripts/web.sh builds it with emscripten).
#include <sys/stat.h>

#include <string_view>

#include "app/fenster/hauptprogramm.h"
#include "platform/web/web_backend.h"
#include "solver/bab_parallel.h"
#include "workbench/bildschirm/dateien.h"
#include "workbench/kern/instanzcode.h"
#include "workbench/kern/texte.h"

// The page passes the language it chose (?lang= or the stored choice) as
// "--lang CODE", German without it or for a code the catalogue lacks,
// ?threads=N as "--threads N" (one per core without it), ?seed=S as
// "--seed S" (as the desktop's; a value that is no seed is ignored) and
// ?code=CODE as "--code CODE" (the instance it opens with; a code that is
// none says so in the message bar).
int main(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    if (name == "--lang") tsp::SPRACHE_WAEHLEN(argv[i + 1]);
    int faeden = 0;
    if (name == "--threads" && tsp_alg::RECHENFAEDEN_LESEN(argv[i + 1], faeden)) tsp_alg::RECHENFAEDEN_SETZEN(faeden);
    if (name == "--seed") fenster::SAAT = tsp::SAAT_AUS_TEXT(argv[i + 1]);
    if (name == "--code") fenster::STARTCODE = argv[i + 1];
  }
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
