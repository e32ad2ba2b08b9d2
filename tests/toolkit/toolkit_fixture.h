// Shared set-up of the toolkit tests: a fresh canvas behind a script, and
// comparison of the canvas with a reference drawn from platform primitives.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/skript/script.h"
#include "toolkit/grafik.h"
#include "toolkit/maus.h"

namespace toolkit_test {

using Canvas = std::vector<std::uint8_t>;

inline Canvas Snapshot() {
  return {platform::CanvasPixels(), platform::CanvasPixels() + platform::CanvasWidth() * platform::CanvasHeight()};
}

inline platform::ScriptOptions Options(bool mouse = true, int end_after = 1000, const std::string& dir = "") {
  platform::ScriptOptions o;
  o.mouse_present = mouse;
  o.end_after_idle_polls = end_after;
  o.dir = dir;
  return o;
}

// Describes the first pixel where two canvases differ ("" when equal).
inline std::string FirstDifference(const Canvas& got, const Canvas& want) {
  const int w = platform::CanvasWidth();
  for (std::size_t i = 0; i < got.size() && i < want.size(); ++i)
    if (got[i] != want[i])
      return "pixel (" + std::to_string(i % w) + ", " + std::to_string(i / w) + ") is " +
             std::to_string(got[i]) + ", expected " + std::to_string(want[i]);
  return got.size() == want.size() ? "" : "sizes differ";
}

class Toolkit : public ::testing::Test {
 protected:
  void SetUp() override { Start(""); }

  // A fresh canvas whose input comes from `script`.
  static void Start(const std::string& script, platform::ScriptOptions options = Options()) {
    platform::UseScriptedBackend(script, options);
    platform::InitGraph(platform::VGA256, platform::kMode800x600);
    ASSERT_EQ(platform::GraphResult(), platform::grOk);
    while (platform::PointerCounter() > 0) platform::HideMouse();
    while (platform::PointerCounter() < 0) platform::ShowMouse();
    maus::MAUSOK = false;
    maus::MAUSX = maus::MAUSY = maus::MAUS_STATUS = 0;
    grafik::BOXOUTEXIT = false;
    grafik::SETNUMDOTNORM();
    grafik::SETARROWNORM();
    grafik::SETTEXTNORM(1);
    grafik::SETLINENORM();
  }

  // The canvas now must equal what `reference` draws on a cleared canvas.
  static void ExpectCanvas(const std::function<void()>& reference) {
    const Canvas got = Snapshot();
    platform::ClearDevice();
    reference();
    const std::string diff = FirstDifference(got, Snapshot());
    EXPECT_EQ(diff, "");
  }

  static bool Blank() {
    for (const std::uint8_t p : Snapshot())
      if (p != 0) return false;
    return true;
  }
};

}  // namespace toolkit_test
