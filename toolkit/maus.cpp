// The mouse module: last polled state and the waiting loops.
#include "toolkit/maus.h"

#include "platform/input.h"

namespace maus {

std::int16_t MAUSX = 0;
std::int16_t MAUSY = 0;
std::int16_t MAUS_STATUS = 0;
bool MAUSOK = false;

void INITIALISIERE_MAUS() { MAUSOK = platform::MousePresent(); }

void ZEIGE_MAUS() { platform::ShowMouse(); }

void VERSTECKE_MAUS() { platform::HideMouse(); }

void MAUSSTATUS() {
  const platform::MouseState m = platform::GetMouse();
  MAUSX = static_cast<std::int16_t>(m.x);
  MAUSY = static_cast<std::int16_t>(m.y);
  MAUS_STATUS = static_cast<std::int16_t>(m.buttons);
}

void MAUSEINSATZ() {
  INITIALISIERE_MAUS();
  ZEIGE_MAUS();
}

void WARTE_MAUS(std::uint8_t STATUS) {
  do {
    MAUSSTATUS();
  } while (MAUS_STATUS != STATUS);
}

void WARTE() {
  for (;;) {
    if (MAUSOK) MAUSSTATUS();
    else MAUS_STATUS = 0;
    if (MAUS_STATUS != 0 || platform::KeyPressed()) break;
  }
  if (platform::PendingKeys() > 0) {
    // An extended key is one keystroke: its second code goes with it.
    if (platform::ReadKey() == 0 && platform::PendingKeys() > 0) platform::ReadKey();
  }
}

void WARTE0() {
  if (MAUSOK) WARTE_MAUS(0);
  WARTE();
}

}  // namespace maus
