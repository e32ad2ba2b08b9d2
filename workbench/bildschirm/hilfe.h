// F1: a text over the map (a method's card, the first steps) until a key or
// a click, then the screen exactly as it was.
#pragma once

#include <string>
#include <vector>

namespace tsp {

// Characters a line of the box holds: the map area less its margins.
int HILFSBREITE();

// Draws the lines in a box over the map, waits for a key or a press of a
// button, then puts back every pixel the box covered. The first `vorher`
// codes of the key buffer (keys typed before a run, kept for a later prompt)
// neither close the box nor go; the key and the click that close it are
// taken. A close request ends the wait and stays for the caller. The
// pointer is as before.
void UEBER_DER_KARTE(const std::vector<std::string>& zeilen, int vorher = 0);

// Method k's card (VERFAHRENSKARTE) over the map, `vorher` as above;
// nothing outside 1..VERFANZAHL or without a registry.
void KARTE_ZEIGEN(int k, int vorher = 0);

// The main menu's F1: the first steps.
void ERSTE_SCHRITTE();

}  // namespace tsp
