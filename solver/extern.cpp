/*
 * Passes a tour and its distance table to another program as command line arguments and takes the
 * answer from the text it prints. EXTERN and AUTO_EXTERN refuse an empty command, then append the
 * instance once with EXTERN_KOMMANDO; EXTERN_BERECHNUNG adds the start city as the last argument,
 * runs the line and gives the output to ANTWORT_LESEN. The order of the numbers is the contract
 * with the called program. Failures leave as GESCHEITERT with a message, a cancel as ABGEBROCHEN.
 */
#include "solver/extern.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/cp437.h"
#include "platform/process.h"
#include "solver/auto_start.h"
#include "solver/erklaerung.h"
#include "solver/fortschritt.h"
#include "workbench/kern/texte.h"

namespace tsp_alg {

using platform::operator""_cp;
using tsp::STADTNR;
using tsp::WEG;

namespace {

// A line counts when its whole text is a whole number (an optional sign and
// decimal digits, nothing else) naming a city 1..n.
bool AlsStadt(std::string_view zeile, int n, STADTNR& stadt) {
  // Lines may end in "\r\n"; the split at '\n' leaves the '\r' behind.
  if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
  bool negativ = false;
  if (!zeile.empty() && (zeile.front() == '+' || zeile.front() == '-')) {
    negativ = zeile.front() == '-';
    zeile.remove_prefix(1);
  }
  if (zeile.empty()) return false;
  long long wert = 0;
  for (const char ch : zeile) {
    // Digits are still checked after the value has stopped growing, so a long number followed by a
    // letter is refused too.
    if (ch < '0' || ch > '9') return false;
    // Beyond any city number already; stop before the value could overflow.
    if (wert <= tsp::MAXSTADT) wert = wert * 10 + (ch - '0');
  }
  if (negativ || wert < 1 || wert > n) return false;
  stadt = static_cast<STADTNR>(wert);
  return true;
}

}  // namespace

void ZAHLADD(std::string& kommando, std::int32_t WERT) {
  kommando += ' ';
  kommando += std::to_string(WERT);
}

// For n = 3 and a tour of 4 entries this appends 1 + 9 + 4 = 14 numbers; the start city follows
// later as the fifteenth.
void EXTERN_KOMMANDO(const tsp::INSTANZ& inst, std::string& kommando, const WEG& W) {
  const int n = inst.n;
  ZAHLADD(kommando, n);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) ZAHLADD(kommando, inst.tab[i][j]);
  }
  for (const STADTNR c : W) ZAHLADD(kommando, c);
}

void ANTWORT_LESEN(const tsp::INSTANZ& inst, const std::string& ausgabe, WEG& W) {
  W.clear();
  const int n = inst.n;
  std::string_view rest = ausgabe;
  while (!rest.empty()) {
    const std::size_t ende = rest.find('\n');
    // Without a further '\n' this is the whole rest, so an unterminated last line counts. With n =
    // 5, "3\nabc\n1" gives the cities 3 and 1.
    const std::string_view zeile = rest.substr(0, ende);
    STADTNR stadt = 0;
    if (AlsStadt(zeile, n, stadt)) W.push_back(stadt);
    if (ende == std::string_view::npos) break;
    rest.remove_prefix(ende + 1);
  }
}

void EXTERN_BERECHNUNG(const tsp::INSTANZ& inst, const std::string& kommando, STADTNR anfang, WEG& W) {
  // Works on a copy, so a sweep can reuse its line without start cities piling up in it.
  std::string zeile = kommando;
  ZAHLADD(zeile, anfang);
  std::string ausgabe;
  FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  f.art.store(SCHRITTART::EXTERN, std::memory_order_relaxed);
  platform::RunDetails d;
  // This thread waits inside the call and cannot check for a cancel itself, so the flag is handed
  // over. W is untouched until the program has ended normally.
  switch (platform::RunProgramCancellable(zeile, ausgabe, f.abbruch, &d)) {
    case platform::RunStatus::Cancelled:
      throw ABGEBROCHEN{};
    case platform::RunStatus::NotStarted:
      if (d.error == ENOENT) throw GESCHEITERT{std::string(tsp::TEXT("Externes Programm nicht gefunden!"_cp))};
      if (d.error == EACCES) throw GESCHEITERT{std::string(tsp::TEXT("Externes Programm nicht ausführbar!"_cp))};
      throw GESCHEITERT{std::string(tsp::TEXT("Externes Programm nicht startbar (Fehler "_cp)) + std::to_string(d.error) + ")!"};
    case platform::RunStatus::Signalled: {
#if defined(__EMSCRIPTEN__)
      const char* name = nullptr;  // no programs run in a browser
#else
      // Gives the name without "SIG", such as "TERM", or null for an unknown signal; the message
      // then shows only the number.
      const char* name = sigabbrev_np(d.signal);
#endif
      throw GESCHEITERT{std::string(tsp::TEXT("Externes Programm durch Signal "_cp)) + std::to_string(d.signal) +
                        (name ? std::string(" (SIG") + name + ")" : std::string()) + std::string(tsp::TEXT(" beendet!"_cp))};
    }
    case platform::RunStatus::OutputTooLarge:
      throw GESCHEITERT{std::string(tsp::TEXT("Externes Programm gab mehr als "_cp)) + std::to_string(platform::kOutputLimit >> 20) +
                        std::string(tsp::TEXT(" MiB aus und wurde beendet!"_cp))};
    case platform::RunStatus::Ended:
      break;
  }
  ANTWORT_LESEN(inst, ausgabe, W);
  // The answer is the city lines; the exit status counts only when there are
  // none, to say more than that nothing came.
  if (W.empty()) {
    if (d.exitCode != 0)
      throw GESCHEITERT{std::string(tsp::TEXT("Externes Programm endete mit Status "_cp)) + std::to_string(d.exitCode) +
                        std::string(tsp::TEXT(" ohne Weg!"_cp))};
    throw GESCHEITERT{std::string(tsp::TEXT("Externes Programm gab keinen Weg aus!"_cp))};
  }
}

void EXTERN(const tsp::INSTANZ& inst, const std::string& kommando, STADTNR anfang, WEG& W) {
  // Without a program the line would start with the number of cities, and
  // that would be looked up as a program.
  if (platform::SplitCommandLine(kommando).empty())
    throw GESCHEITERT{std::string(tsp::TEXT("Kein externes Programm angegeben!"_cp))};
  std::string zeile = kommando;
  EXTERN_KOMMANDO(inst, zeile, W);
  EXTERN_BERECHNUNG(inst, zeile, anfang, W);
}

STADTNR AUTO_EXTERN(const tsp::INSTANZ& inst, const std::string& kommando, WEG& MWEG) {
  if (platform::SplitCommandLine(kommando).empty())
    throw GESCHEITERT{std::string(tsp::TEXT("Kein externes Programm angegeben!"_cp))};
  std::string zeile = kommando;
  // Done once before the sweep, so every start city is run with the same incoming tour.
  EXTERN_KOMMANDO(inst, zeile, MWEG);
  return AUTO_STARTPUNKT(
      inst, [&inst, &zeile](STADTNR anfang, WEG& w) { EXTERN_BERECHNUNG(inst, zeile, anfang, w); }, MWEG,
      kZeileExternOhneStart);
}

}  // namespace tsp_alg
