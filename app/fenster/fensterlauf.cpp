#include "app/fenster/fensterlauf.h"

#include <chrono>

#include "app/lauf/fortschritt_text.h"
#include "platform/input.h"
#include "solver/hintergrund.h"
#include "workbench/bildschirm/anzeige.h"

namespace tsp_alg {

namespace {

using Uhr = std::chrono::steady_clock;

constexpr auto kErsteAnzeige = std::chrono::milliseconds(500);
constexpr auto kNeueAnzeige = std::chrono::milliseconds(250);

}  // namespace

void IM_FENSTER_RECHNEN(const std::function<void()>& arbeit) {
  tsp::RECHEN_MELDUNG();
  platform::Poll();  // the message is on the screen before the run starts
  FORTSCHRITT f;
  const Uhr::time_point beginn = Uhr::now();
  Uhr::time_point angezeigt = beginn;
  bool gezeigt = false;
  const auto warten = [&] {
    // Reading the mouse lets the window handle its events; the state is
    // dropped, and the clicks go after the run.
    platform::GetMouse();
    if (platform::TakeKey(platform::kKeyEscape) || platform::QuitRequested())
      f.abbruch.store(true);
    if (f.abbruch.load()) return;  // the bar keeps its last text until the end
    const Uhr::time_point jetzt = Uhr::now();
    if (jetzt - beginn < kErsteAnzeige || (gezeigt && jetzt - angezeigt < kNeueAnzeige)) return;
    const double sekunden = std::chrono::duration<double>(jetzt - beginn).count();
    tsp::RECHEN_MELDUNG(FORTSCHRITT_TEXT(STAND_LESEN(f), sekunden));
    angezeigt = jetzt;
    gezeigt = true;
  };
  try {
    IM_HINTERGRUND(f, arbeit, warten);
  } catch (...) {
    platform::ForgetClicks();
    throw;
  }
  platform::ForgetClicks();
}

}  // namespace tsp_alg
