// Instance codes: twelve characters that stand for one file of a set that
// `tsp-batch generate` makes (its kind, its number of cities, the set's seed
// and the file's place in the set), so that a teacher can hand out a class
// set as a list of codes and every program makes the same instance from one:
// tsp-batch's FILE arguments, `generate --code`, the load prompt of the
// window and the page's ?code=.
//
// The code is eleven characters of Crockford's base 32 (0-9 and A-Z without
// I, L, O, U) for the number ((kind * 73 + cities - 3) * 2628 + place) *
// 2^32 + seed under a fixed one-to-one mix of its 55 bits (so that the codes
// of a set look unlike each other; about 7 in 100 of the 55-bit numbers are
// instances), then a check character. The check is the string's value as a
// polynomial over GF(32) at a, a root of x^5 + x^2 + 1, and must be 0: every
// character weighs a^k, its distance from the end, so one changed character
// changes the value by e * a^k != 0, and two swapped neighbours x, y by
// (x + y) * a^k * (a + 1) != 0. Neither error is ever read as another
// instance.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "workbench/kern/model.h"
#include "workbench/kern/tspdatei.h"

namespace tsp {

inline constexpr std::size_t kCodeLaenge = 12;
// The sizes generate makes, and the files of a set: at most 36 (a series,
// 0-9 and a-z) of each of the 73 sizes 3..75.
inline constexpr int kCodeMinStaedte = 3;
inline constexpr int kCodeGroessen = MAXSTADT - kCodeMinStaedte + 1;
inline constexpr int kCodeNummern = 36 * kCodeGroessen;

struct INSTANZCODE {
  ENTFTYP typ = KART;
  int staedte = kCodeMinStaedte;  // kCodeMinStaedte..MAXSTADT
  std::uint32_t saat = 0;         // the set's seed
  int nummer = 0;                 // the file's place in the set, 0..kCodeNummern-1
};

// The code in its printed form (upper case). Values outside the ranges above
// have no code: nullopt.
std::optional<std::string> CODE_TEXT(const INSTANZCODE& C);

// Twelve ASCII letters and digits: a name meant as a code, so that a wrong
// one is refused as a code rather than as a missing file.
bool CODE_GESTALT(std::string_view text);

// The code `text` stands for. Lower case is read as upper case, and I, L as 1,
// O as 0 (the letters the alphabet leaves out for looking like them); any
// other character, a wrong check character or a number outside the ranges
// give nullopt.
std::optional<INSTANZCODE> CODE_LESEN(std::string_view text);

// The seed of the file after the one made from S: a fixed one-to-one 64-bit
// mix (one splitmix64 step), so each file's seed makes that file and the
// ones after it again.
std::uint64_t NAECHSTE_SAAT(std::uint64_t S);

// The file's own seed: the set's seed mixed once per file before it.
std::uint64_t CODE_DATEISAAT(const INSTANZCODE& C);

// The coded instance as generate makes its file (ZUFALLSINSTANZ from the
// file's seed), then read back from exactly the bytes generate saves, so
// that it is the instance loading that file gives. On this thread's own
// generator: the program's draws (a seeded method after it) are not moved.
TSPDATEI CODE_INSTANZ(const INSTANZCODE& C);

// What a name an instance is loaded from means. An existing file of the
// name always wins, so that no file is ever shadowed; otherwise, when CODE
// (the name itself, or what the user typed before the ".tsp" the prompt
// added) has the shape of a code, the coded instance: OK with BERICHT->code
// set to the printed code, or FEHLER "weder Datei noch gültiger Code
// (Tippfehler?)". Every other name is LADEN's.
LADE_STATUS LADEN_ODER_CODE(const std::string& NAME, TSPDATEI& D, LADE_BERICHT* BERICHT, std::string_view CODE);
inline LADE_STATUS LADEN_ODER_CODE(const std::string& NAME, TSPDATEI& D, LADE_BERICHT* BERICHT = nullptr) {
  return LADEN_ODER_CODE(NAME, D, BERICHT, NAME);
}

// The coded instance without looking for a file (--code, ?code=): OK with
// BERICHT->code set, or FEHLER "kein gültiger Code (Tippfehler?)".
LADE_STATUS CODE_LADEN(std::string_view CODE, TSPDATEI& D, LADE_BERICHT* BERICHT = nullptr);

// A seed as both programs read --seed: decimal digits only, 0..2^64-1.
std::optional<std::uint64_t> SAAT_AUS_TEXT(std::string_view text);

}  // namespace tsp
