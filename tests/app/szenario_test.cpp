#include <gtest/gtest.h>

#include <string>

#include "app/hauptprogramm.h"
#include "platform/graphics.h"
#include "platform/script.h"
#include "workbench/tsp.h"

namespace {

std::string Dir() { return testing::TempDir(); }

// Runs the whole program against a script; true when it ended on its own
// (the user confirmed the end), false when the script ran out first.
bool Lauf(const std::string& script) {
  platform::ScriptOptions o;
  o.dir = Dir();
  platform::UseScriptedBackend(script, o);
  try {
    tsp_alg::HAUPTPROGRAMM();
    return true;
  } catch (const platform::ScriptEnded&) {
    platform::CloseGraph();
    return false;
  }
}

TEST(Szenario, StartScreen) {
  EXPECT_FALSE(Lauf("snapshot start.png\n"));
}

}  // namespace
