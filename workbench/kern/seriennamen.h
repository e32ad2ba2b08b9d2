// Window-free state and naming of series runs: a load and a save pattern in
// which the first "*" stands for the one-character variable part.
#pragma once

#include <string>

namespace tsp {

// Load-name pattern; a series is active exactly while it is not empty.
inline std::string LNAME;
// Save-name pattern.
inline std::string SNAME;
// Variable character of the current step; '/' before the first step.
inline char VNAME = '/';

// The pattern with its first "*" replaced by v; further "*" stay.
std::string SERIENNAME(const std::string& muster, char v);

// Advances the variable character: '0'..'9', then 'a', 'b', ...; after '9'
// comes 'a', after any other character the next code. False when the
// character would pass the last code (the series then ends).
bool NAECHSTES_ZEICHEN(char& v);

// True when a file (of any kind) of this name exists.
bool DATEI_EXISTIERT(const std::string& name);

}  // namespace tsp
