// The desktop side of the browser tests: the window program on the scripted
// backend, as the scenario tests run it, so a page can be compared with
// what the desktop shows for the same input.
//
//   tsp_skriptlauf [--lang CODE] [--store-full] SCRIPT DIR
//                                 snapshots of SCRIPT are written into DIR;
//                                 --store-full: every instance file (.tsp)
//                                 written counts as refused by a full
//                                 store, as the browser's storage refuses
//                                 it (the snapshots are still written)
// Exit status 0 when the script ran out while the program waited (or the
// program ended), 2 on a wrong call or a malformed script.
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/fenster/hauptprogramm.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/skript/script.h"
#include "workbench/kern/texte.h"

namespace {

bool Voll(const std::string& target, std::string* reason) {
  if (!target.ends_with(".tsp")) return true;
  *reason = platform::kStoreFull;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  while (argc > 3) {
    const std::string_view option = argv[1];
    if (option == "--lang" && argc > 4) {
      if (!tsp::SPRACHE_WAEHLEN(argv[2])) {
        std::cerr << "unknown language " << argv[2] << "\n";
        return 2;
      }
      argv += 2;
      argc -= 2;
    } else if (option == "--store-full") {
      platform::SetStoreCheck(Voll);
      argv += 1;
      argc -= 1;
    } else {
      break;
    }
  }
  if (argc != 3) {
    std::cerr << "usage: tsp_skriptlauf [--lang CODE] [--store-full] SCRIPT DIR\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 2;
  }
  platform::ScriptOptions o;
  o.dir = argv[2];
  try {
    platform::UseScriptedBackend(text.str(), o);
  } catch (const std::invalid_argument& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
  try {
    fenster::HAUPTPROGRAMM();
  } catch (const platform::ScriptEnded&) {
    platform::CloseGraph();
  }
  return 0;
}
