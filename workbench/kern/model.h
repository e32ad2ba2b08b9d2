// The one problem instance: cities, distance table, previous and current
// tour, and the method registry (a view of the solver's catalogue). All of
// it is module-wide state of `tsp`, as the rest of the program reads and
// writes it directly. Nothing here draws.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>
#include <string>
#include <vector>

#include "workbench/kern/weg.h"

namespace tsp {

inline constexpr int MAXSTADT = 75;
inline constexpr int MAXSTADTQUAD = 5625;
inline constexpr std::int32_t MAXENTFERNUNG = 2147483647;
inline constexpr std::int32_t MAXSTRECKE = 28633115;  // MAXENTFERNUNG div MAXSTADT
inline constexpr int MAXX = 1240;
inline constexpr int MAXY = 999;
inline constexpr int MAXZUFALL = 1599;
inline constexpr int MAXVERFAHREN = 40;
inline constexpr const char* VERSION = "4.01";

struct STADT {
  std::int32_t X = 0;
  std::int32_t Y = 0;
};

using ENTFERNUNG = std::int32_t;
// Indexed [from][to], both 1..75; row and column 0 are unused.
using ENTFMATRIX = std::array<std::array<ENTFERNUNG, MAXSTADT + 1>, MAXSTADT + 1>;

enum ENTFTYP : std::uint8_t { KART = 0, SYMM = 1, ASYMM = 2 };

using WEGTYPMENGE = std::bitset<256>;

// Every tour type code 0..255.
inline WEGTYPMENGE AlleWegtypen() { return WEGTYPMENGE().set(); }

struct VERFFORMAT_T {
  std::uint8_t X = 5;
  std::uint8_t Y = 8;
};

// A method's texts as the registry reads them from the catalogue, in their
// parts: the grid shows the label, the title bar the title, and the flag
// says whether it takes a start city.
struct VERFTEXT_T {
  char flag = '-';    // '+': a start city, picked or chosen automatically
  std::string label;  // grid label, "~" breaks the line (code page 437)
  std::string titel;  // title bar text (code page 437)
};

// --- the instance ---
inline STADT STADTKARTE[MAXSTADT + 1];
inline STADTNR STADTANZAHL = 0;
inline ENTFMATRIX ENTFTAB{};
inline ENTFTYP ENTFTABTYP = KART;
inline bool ENTFTABOK = false;
inline WEG AKTUELL;
inline WEG VORHER;

// --- the method registry: the workbench's view of the method catalogue ---
// The catalogue (solver/verfahren.h) is the one source of the methods; the
// workbench lies below the solver and cannot include it, so the solver's
// tsp_alg::REGISTRIEREN installs readers of it here. Nothing is copied: the
// grid shows each row as the catalogue has it, in the language chosen now.
// VERFANZAHL 0: no registry (the workbench without methods).
inline std::uint8_t VERFAHREN = 0;
inline std::uint8_t VERFANZAHL = 0;
inline VERFTEXT_T (*VERFAHRENSTEXT)(int k) = nullptr;
inline WEGTYPMENGE (*VERFAHRENSWEGTYPEN)(int k) = nullptr;
inline VERFFORMAT_T VERFFORMAT;
inline bool STARTPUNKTWAHL = true;
// Method k's texts (translated) and the tour types it accepts, read from the
// catalogue; an empty text (flag '-') and no type outside 1..VERFANZAHL or
// without a registry.
VERFTEXT_T VERFTEXT(int k);
WEGTYPMENGE VERFWEGTYPEN(int k);
// Method k's card as lines of at most `breite` characters (code page 437),
// for F1 over the map. The registry installs it: the cards are the solver's
// text, and the screen must not reach up into the solver for them. Null:
// F1 shows no card.
using KARTENTEXT_T = std::vector<std::string> (*)(int k, int breite);
inline KARTENTEXT_T VERFAHRENSKARTE = nullptr;

// Start and end of the last timed computation (day count with fraction);
// ZEIT1 = 0 means nothing has been timed.
inline double ZEIT1 = 0;
inline double ZEIT2 = 0;

// Length of W in thousandths of a map unit: the table distances of all
// consecutive pairs without a separator, read in the direction of the tour.
// 64-bit, so a hand-made 255-entry tour over large loaded distances still
// shows its true length.
std::int64_t WEGLAENGE(const WEG& W);

// Type code of W against the present STADTANZAHL (0, 1, 2, 3, 11, 12, 13,
// 101, 102, 103, 111, 112, 113; 113 is the complete round trip).
std::uint8_t WEGTYP(const WEG& W);

// Why a method cannot run on the present instance. One check for the
// window, `solve` and `compare`: the method's accepted tour types against the
// current tour, then the table.
enum class ABLEHNUNG { KEINE, FALSCHER_WEGTYP, KEINE_TABELLE };
ABLEHNUNG LAUF_ABLEHNUNG(const WEGTYPMENGE& WEGTYPEN);
// "Falscher Wegtyp!" / "Keine Entfernungstabelle vorhanden!" (code page 437);
// empty for KEINE.
std::string_view ABLEHNUNGSTEXT(ABLEHNUNG A);

// Resets the instance: no cities, no table, empty tours, nothing timed.
void NEUSTART();

// Fills row and column NR of ENTFTAB over the cities 1..STADTANZAHL.
void BESTIMME_ENTFERNUNG(STADTNR NR, ENTFTYP TYP);

// The map distance of two points in thousandths of a map unit, as a table
// made from the map holds it.
ENTFERNUNG KARTENENTFERNUNG(const STADT& A, const STADT& B);

// The city nearest to the map point (XX, YY); the lowest number on ties; 0
// without cities.
STADTNR FINDE_STADT(std::int32_t XX, std::int32_t YY);

// Model half of adding a city: appends it and extends an existing table.
// False (nothing changed) when MAXSTADT cities exist already.
bool NEUE_STADT_MODELL(std::int32_t XX, std::int32_t YY);

// Deletes city NR; the cities behind it move down by one number. Clears both
// tours.
void LOESCHE_STADT(STADTNR NR);

// The round trip 1, 2, ..., STADTANZAHL, 1.
void NRWEG(WEG& W);

// A random round trip over all cities.
void ZUFALLSWEG(WEG& W);

}  // namespace tsp
