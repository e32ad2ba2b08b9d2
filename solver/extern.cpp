#include "solver/extern.h"

#include <string_view>

#include "platform/process.h"
#include "solver/auto_start.h"
#include "solver/fortschritt.h"

namespace tsp_alg {

using tsp::STADTNR;
using tsp::WEG;

namespace {

// A line counts when its whole text is a whole number (an optional sign and
// decimal digits, nothing else) naming a city 1..n.
bool AlsStadt(std::string_view zeile, int n, STADTNR& stadt) {
  if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
  bool negativ = false;
  if (!zeile.empty() && (zeile.front() == '+' || zeile.front() == '-')) {
    negativ = zeile.front() == '-';
    zeile.remove_prefix(1);
  }
  if (zeile.empty()) return false;
  long long wert = 0;
  for (const char ch : zeile) {
    if (ch < '0' || ch > '9') return false;
    // Beyond any city number already; stop before the value could overflow.
    if (wert <= tsp::MAXSTADT) wert = wert * 10 + (ch - '0');
  }
  if (negativ || wert < 1 || wert > n) return false;
  stadt = static_cast<STADTNR>(wert);
  return true;
}

}  // namespace

void ZAHLADD(std::string& KOMMANDO, std::int32_t WERT) {
  KOMMANDO += ' ';
  KOMMANDO += std::to_string(WERT);
}

void EXTERN_KOMMANDO(std::string& KOMMANDO, const WEG& W) {
  const int n = tsp::STADTANZAHL;
  ZAHLADD(KOMMANDO, n);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) ZAHLADD(KOMMANDO, tsp::ENTFTAB[i][j]);
  }
  for (const STADTNR c : W) ZAHLADD(KOMMANDO, c);
}

void ANTWORT_LESEN(const std::string& ausgabe, WEG& W) {
  W.clear();
  const int n = tsp::STADTANZAHL;
  std::string_view rest = ausgabe;
  while (!rest.empty()) {
    const std::size_t ende = rest.find('\n');
    const std::string_view zeile = rest.substr(0, ende);
    STADTNR stadt = 0;
    if (AlsStadt(zeile, n, stadt)) W.push_back(stadt);
    if (ende == std::string_view::npos) break;
    rest.remove_prefix(ende + 1);
  }
}

void EXTERN_BERECHNUNG(const std::string& KOMMANDO, STADTNR ANFANG, WEG& W) {
  std::string zeile = KOMMANDO;
  ZAHLADD(zeile, ANFANG);
  std::string ausgabe;
  FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  f.art.store(SCHRITTART::EXTERN, std::memory_order_relaxed);
  switch (platform::RunProgramCancellable(zeile, ausgabe, f.abbruch)) {
    case platform::RunStatus::Cancelled:
      throw ABGEBROCHEN{};
    case platform::RunStatus::NotStarted:
      W.clear();
      return;
    case platform::RunStatus::Ended:
      break;
  }
  ANTWORT_LESEN(ausgabe, W);
}

void EXTERN(const std::string& KOMMANDO, STADTNR ANFANG, WEG& W) {
  std::string zeile = KOMMANDO;
  EXTERN_KOMMANDO(zeile, W);
  EXTERN_BERECHNUNG(zeile, ANFANG, W);
}

STADTNR AUTO_EXTERN(const std::string& KOMMANDO, WEG& MWEG) {
  std::string zeile = KOMMANDO;
  EXTERN_KOMMANDO(zeile, MWEG);
  return AUTO_STARTPUNKT(
      [&zeile](STADTNR anfang, WEG& w) { EXTERN_BERECHNUNG(zeile, anfang, w); }, MWEG);
}

}  // namespace tsp_alg
