// What the two readers of instance files (the workbench's own format,
// tspdatei.cpp, and TSPLIB, tsplib_lesen.cpp) share for their refusals: the
// line in front, a value from the file cut to fit the message bar, and the
// wording for a token that is no number. One wording for both, so that a
// user reads the same reason whichever format the file has. Internal to
// workbench/kern.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "workbench/kern/texte.h"

namespace tsp::lesefehler {

// A piece of a message in the chosen language, in UTF-8 as the reports'
// texts are.
inline std::string U(std::string_view deutsch) { return platform::Cp437ToUtf8(TEXT(deutsch)); }

// "Zeile 14: " ("line 14: " in English).
inline std::string Zeile(int nr) {
  using platform::operator""_cp;
  return U("Zeile "_cp) + std::to_string(nr) + ": ";
}

// A value from the file in a message: the window's message bar has room for
// about a hundred characters, and a value may be anything.
// Every name the TSPLIB format defines fits whole.
inline std::string Kurz(std::string_view w, std::size_t hoechstens = 16) {
  if (w.size() <= hoechstens) return std::string(w);
  return std::string(w.substr(0, hoechstens - 3)) + "...";
}

// Zeile 14: "500,5" ist keine Zahl (the token's first 40 bytes).
inline std::string KeineZahl(int nr, std::string_view tok) {
  using platform::operator""_cp;
  return Zeile(nr) + "\"" + std::string(tok.substr(0, 40)) + U("\" ist keine Zahl"_cp);
}

}  // namespace tsp::lesefehler
