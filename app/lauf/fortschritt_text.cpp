/*
 * Turns a running computation's progress record into one status line. STAND_LESEN copies the
 * record's atomic counters into a plain struct, and FORTSCHRITT_TEXT works from that copy alone:
 * elapsed seconds first, then wording chosen by the kind of step. The German pieces go through
 * tsp::TEXT for the chosen language and stay in code page 437, where a byte is a character, so the
 * final cut can count bytes.
 */
#include "app/lauf/fortschritt_text.h"

#include <cinttypes>
#include <cstdio>

#include "platform/cp437.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/zahltext.h"

namespace lauf {

using platform::operator""_cp;

namespace {

// A piece of the line in the chosen language, joined as in German.
std::string T(std::string_view deutsch) { return std::string(tsp::TEXT(deutsch)); }

std::string Laenge(std::int64_t tausendstel) { return tsp::LAENGE_TEXT(tausendstel); }
std::string Zahl(std::uint64_t n) { return tsp::ZAHL_TEXT(n); }

std::string Von(std::uint64_t i, std::uint64_t n) { return Zahl(i) + T(" von "_cp) + Zahl(n); }

std::string Startpunkt(const FORTSCHRITT_STAND& s) {
  return T("Startpunkt "_cp) + Von(static_cast<std::uint64_t>(s.stadt), static_cast<std::uint64_t>(s.staedte));
}

std::string Beste(const FORTSCHRITT_STAND& s, std::string_view wort) {
  // A negative best value means that no round trip is known yet; the caller's word is then
  // dropped.
  if (s.beste < 0) return T(", noch keine Rundreise bekannt"_cp);
  return std::string(", ") + std::string(wort) + " " + Laenge(s.beste);
}

}  // namespace

// The later tests and the division use this copy, so a total found above zero cannot change before
// it divides.
FORTSCHRITT_STAND STAND_LESEN(const FORTSCHRITT& f) {
  constexpr auto r = std::memory_order_relaxed;
  FORTSCHRITT_STAND s;
  s.art = f.art.load(r);
  s.schritte = f.schritte.load(r);
  s.gesamt = f.gesamt.load(r);
  s.beste = f.beste.load(r);
  s.temperatur = f.temperatur.load(r);
  s.stadt = f.stadt.load(r);
  s.staedte = f.staedte.load(r);
  return s;
}

std::string FORTSCHRITT_TEXT(const FORTSCHRITT_STAND& s, double sekunden) {
  std::string t(tsp::TEXT("Lösung wird berechnet ("_cp));
  // Negative seconds and NaN fail the test and show as 0; converting them to an unsigned integer
  // could be undefined.
  t += Zahl(sekunden > 0 ? static_cast<std::uint64_t>(sekunden) : 0);
  t += " s)";
  std::string rest;
  switch (s.art) {
    case SCHRITTART::KEINE:
      break;
    case SCHRITTART::STARTSTADT:
      if (s.staedte > 0) rest = Startpunkt(s);
      break;
    case SCHRITTART::ORDNUNGEN:
      if (s.gesamt > 0) {
        char buf[32];
        // Truncated, so 100 % shows only when every order is done.
        const double anteil = static_cast<double>(s.schritte) * 1000.0 / static_cast<double>(s.gesamt);
        // 19999 of 20000 gives 999.95, cut to 999 and printed as 99.9 %; rounding 99.995 directly
        // would print 100.0 %.
        std::snprintf(buf, sizeof buf, "%.1f %%", static_cast<double>(static_cast<std::uint64_t>(anteil)) / 10.0);
        rest = Zahl(s.schritte) + T(" von "_cp) + Zahl(s.gesamt) + T(" Reihenfolgen ("_cp) + buf + ")";
      } else {
        // Without a total there is nothing to divide by, so the count stands alone.
        rest = Zahl(s.schritte) + T(" Reihenfolgen"_cp);
      }
      rest += Beste(s, tsp::TEXT("beste Länge"_cp));
      break;
    case SCHRITTART::VERSUCHE:
      rest = T("Versuch "_cp) + Von(s.schritte, s.gesamt) + Beste(s, tsp::TEXT("beste Länge"_cp));
      break;
    case SCHRITTART::KNOTEN:
      rest = Zahl(s.schritte) + T(" Knoten"_cp) + Beste(s, tsp::TEXT("beste Länge"_cp));
      break;
    case SCHRITTART::DURCHGAENGE:
      rest = Zahl(s.schritte) + T(" Verbesserungen"_cp) + Beste(s, tsp::TEXT("Länge"_cp));
      break;
    case SCHRITTART::TEMPERATUR: {
      rest = Zahl(s.schritte) + T(" Tausche"_cp) + Beste(s, tsp::TEXT("Länge"_cp));
      rest += T(", Temperatur "_cp) + tsp::WERT_TEXT(s.temperatur / 1000.0);
      break;
    }
    case SCHRITTART::EXTERN:
      rest = tsp::TEXT("externes Programm läuft"_cp);
      if (s.staedte > 0) rest += ", " + Startpunkt(s);
      break;
  }
  // With no detail to add, the line ends after the seconds, without a dangling colon.
  if (!rest.empty()) t += ": " + rest;
  // The bar holds 98 cells; the last ones carry the series character.
  if (t.size() > 96) t.resize(96);
  return t;
}

}  // namespace lauf
