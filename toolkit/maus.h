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

void INITIALISIERE_MAUS();
void ZEIGE_MAUS();
void VERSTECKE_MAUS();
void MAUSSTATUS();
void MAUSEINSATZ();
void WARTE_MAUS(std::uint8_t STATUS);
void WARTE();
void WARTE0();

}  // namespace maus
