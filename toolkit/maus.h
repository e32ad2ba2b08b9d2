// Module maus: the last polled mouse state and the waiting loops.
//
// Usage:
//   maus::MAUSEINSATZ();                 // MAUSOK := mouse present; pointer shown
//   if (!maus::MAUSOK) { ... }
//   maus::WARTE_MAUS(0); maus::WARTE_MAUS(1);   // a fresh press of the left button
//   use(maus::MAUSX, maus::MAUSY);
//   maus::VERSTECKE_MAUS(); draw(); maus::ZEIGE_MAUS();
//   maus::WARTE0();                      // release, then any click or key
#pragma once

#include <cstdint>

namespace maus {

extern std::int16_t MAUSX;        // window pixels at the last MAUSSTATUS
extern std::int16_t MAUSY;
extern std::int16_t MAUS_STATUS;  // 1 left, 2 right, 4 middle; 0 none
extern bool MAUSOK;               // false until INITIALISIERE_MAUS

// MAUSOK := whether the platform has a mouse.
void INITIALISIERE_MAUS();
// Shows the pointer; shows and hides are counted, one hide cancels one show.
void ZEIGE_MAUS();
// Hides the pointer (counted, see ZEIGE_MAUS).
void VERSTECKE_MAUS();
// Polls the platform's mouse into MAUSX, MAUSY and MAUS_STATUS.
void MAUSSTATUS();
// INITIALISIERE_MAUS, then ZEIGE_MAUS.
void MAUSEINSATZ();
// Polls until MAUS_STATUS equals STATUS exactly; does not look at MAUSOK.
void WARTE_MAUS(std::uint8_t STATUS);
// Waits for any button or key; a waiting key is consumed. Without a mouse
// only a key ends it (MAUS_STATUS stays 0).
void WARTE();
// Waits for a held button to be released (with a mouse), then WARTE.
void WARTE0();

}  // namespace maus
