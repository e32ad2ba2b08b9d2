// Dispatch of the construction methods 1 to 3 and 6 to 29.
#include "solver/baeume.h"
#include "solver/dispatch.h"
#include "solver/einfuegen.h"
#include "solver/hauptprogramm.h"
#include "solver/kuerzeste_wege.h"
#include "solver/nachbar.h"
#include "solver/verschmelzen.h"

namespace tsp_alg {

namespace {

using MANUELL = void (*)(tsp::STADTNR, tsp::WEG&);
using AUTOMATISCH = tsp::STADTNR (*)(tsp::WEG&);
using KWR = void (*)(tsp::WEG&);

// Methods 6 to 21 in table order; 10 has no start city.
struct MIT_START {
  MANUELL manuell;
  AUTOMATISCH automatisch;
};
constexpr MIT_START START_VERFAHREN[] = {
    {NNEIGHBOUR, AUTO_NNEIGHBOUR}, {SN, AUTO_SN},         {OSN, AUTO_OSN},
    {NADDITION, AUTO_NADDITION},   {nullptr, nullptr},    {CINSERT, AUTO_CINSERT},
    {NINSERT, AUTO_NINSERT},       {FINSERT, AUTO_FINSERT}, {MINSNI, AUTO_MINSNI},
    {MAXSNI, AUTO_MAXSNI},         {MINOSNI, AUTO_MINOSNI}, {MAXOSNI, AUTO_MAXOSNI},
    {MINSI, AUTO_MINSI},           {MAXSI, AUTO_MAXSI},     {MINPI, AUTO_MINPI},
    {MAXPI, AUTO_MAXPI},
};

// Methods 23 to 28.
struct KWR_VERFAHREN {
  KWR manuell;
  AUTOMATISCH automatisch;
};
constexpr KWR_VERFAHREN KWR_TABELLE[] = {
    {KWR1, AUTO_KWR1}, {KWR2, AUTO_KWR2}, {KWR3, AUTO_KWR3},
    {KWR4, AUTO_KWR4}, {KWR5, AUTO_KWR5}, {KWR6, AUTO_KWR6},
};

bool IstStadt(tsp::STADTNR c) { return c >= 1 && c <= tsp::STADTANZAHL; }

}  // namespace

bool KONSTRUKTION_GEBAUT(int verfahren) {
  return (verfahren >= 1 && verfahren <= 3) || (verfahren >= 6 && verfahren <= 29);
}

// anfang 0 runs the automatic variant of a "+" method and receives its start
// city. A manual start or picked city that is no city runs nothing (the
// current tour stays), still between the stopwatch calls.
bool BERECHNE_KONSTRUKTION(int verfahren, tsp::STADTNR& anfang, UHR uhr) {
  if (!KONSTRUKTION_GEBAUT(verfahren)) return false;
  tsp::WEG& AKTUELL = tsp::AKTUELL;
  const bool automatisch = anfang == 0;

  if (verfahren == 1) {
    uhr.Start();
    DIJKSTRA(anfang);
    uhr.Stop();
    return true;
  }
  if (verfahren == 2 || verfahren == 10 || verfahren == 22) {
    uhr.Start();
    if (verfahren == 2) PRIM(AKTUELL);
    if (verfahren == 10) INSERTION(AKTUELL);
    if (verfahren == 22) NMERGE(AKTUELL);
    uhr.Stop();
    return true;
  }
  if (verfahren == 3) {
    uhr.Start();
    if (IstStadt(anfang)) EINBAUM(anfang, AKTUELL);
    uhr.Stop();
    return true;
  }
  if (!automatisch && !IstStadt(anfang)) {
    uhr.Start();
    uhr.Stop();
    return true;
  }
  if (verfahren >= 23 && verfahren <= 28) {
    // The rounds start from the one-entry tour of the start city; the
    // automatic variant sets its own per start.
    AKTUELL = {anfang};
    const KWR_VERFAHREN& v = KWR_TABELLE[verfahren - 23];
    uhr.Start();
    if (automatisch) {
      anfang = v.automatisch(AKTUELL);
    } else {
      v.manuell(AKTUELL);
    }
    uhr.Stop();
    return true;
  }
  if (verfahren == 29) {
    uhr.Start();
    PRIM_R(MST);
    if (automatisch) {
      anfang = AUTO_MSTR(MST, AKTUELL);
    } else {
      MSTR(MST, anfang, AKTUELL);
    }
    uhr.Stop();
    return true;
  }
  const MIT_START& v = START_VERFAHREN[verfahren - 6];
  uhr.Start();
  if (automatisch) {
    anfang = v.automatisch(AKTUELL);
  } else {
    v.manuell(anfang, AKTUELL);
  }
  uhr.Stop();
  return true;
}

}  // namespace tsp_alg
