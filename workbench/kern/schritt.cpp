#include "workbench/kern/schritt.h"

#include <cinttypes>
#include <cstdio>

#include "platform/cp437.h"
#include "workbench/kern/zahltext.h"

namespace tsp {

using platform::operator""_cp;

namespace {

std::string Laenge(std::int64_t tausendstel) { return tsp::LAENGE_TEXT(tausendstel); }
std::string Zahl(std::uint64_t n) { return tsp::ZAHL_TEXT(n); }

std::string Stadt(STADTNR c) { return Zahl(c); }

std::string Kante(const KANTE& k) { return Stadt(k.von) + "-" + Stadt(k.nach); }

std::string MitLaenge(std::string t, std::int64_t l) {
  if (l >= 0) t += std::string(" - ") + std::string("Länge "_cp) + Laenge(l);
  return t;
}

// Method 30 counts its nodes in the bar.
std::string Knoten(const SCHRITT& s) {
  if (s.nummer == 0) return {};
  return "Knoten " + Zahl(s.nummer) + ": ";
}

std::string Beste(std::int64_t l) {
  if (l < 0) return {};
  return ", beste " + Laenge(l);
}

}  // namespace

std::string SCHRITT_TEXT(const SCHRITT& s) {
  std::string t;
  switch (s.art) {
    case SCHRITTTYP::ANGEHAENGT:
      t = "Stadt " + Stadt(s.stadt);
      if (s.weg.size() >= 2) t += " nach " + Stadt(s.weg[s.weg.size() - 1]);
      t = MitLaenge(t + std::string(" angehängt"_cp), s.laenge);
      break;
    case SCHRITTTYP::EINGEFUEGT:
      t = "Stadt " + Stadt(s.stadt) + " zwischen " + Stadt(s.entfernt[0].von) + " und " +
          Stadt(s.entfernt[0].nach);
      t = MitLaenge(t + std::string(" eingefügt"_cp), s.laenge);
      break;
    case SCHRITTTYP::VERSCHMOLZEN:
      t = "Teilrundreisen verbunden: " + Kante(s.entfernt[0]) + " und " + Kante(s.entfernt[1]) + std::string(" gelöst"_cp);
      t = MitLaenge(t, s.laenge);
      break;
    case SCHRITTTYP::FESTGELEGT:
      t = "Stadt " + Stadt(s.stadt) + " festgelegt - Entfernung " + Laenge(s.laenge);
      break;
    case SCHRITTTYP::BAUMKANTE:
      t = "Kante " + Kante(s.hinzu[0]) + " zum Baum - Summe " + Laenge(s.laenge);
      break;
    case SCHRITTTYP::WEGSTUECK:
      t = MitLaenge("Weg bis Stadt " + Stadt(s.stadt) + std::string(" angehängt"_cp), s.laenge);
      break;
    case SCHRITTTYP::ORDNUNG:
      t = MitLaenge("Neue beste Reihenfolge", s.laenge);
      break;
    case SCHRITTTYP::VERSUCH:
      t = MitLaenge("Versuch " + Zahl(s.nummer), s.laenge) + Beste(s.bestlaenge);
      break;
    case SCHRITTTYP::AUFGENOMMEN:
    case SCHRITTTYP::AUSGESCHLOSSEN: {
      const bool ein = s.art == SCHRITTTYP::AUFGENOMMEN;
      t = (s.nummer ? "Knoten " + Zahl(s.nummer) + ", " : std::string()) + "Tiefe " + Zahl(static_cast<std::uint64_t>(s.tiefe)) + ": Kante " +
          Kante(ein ? s.hinzu[0] : s.entfernt[0]) + (ein ? " aufgenommen" : " ausgeschlossen") +
          " - Schranke " + Laenge(s.schranke) + Beste(s.bestlaenge);
      break;
    }
    case SCHRITTTYP::RUNDREISE:
      t = Knoten(s) + MitLaenge("Neue beste Rundreise", s.laenge);
      break;
    case SCHRITTTYP::ABGESCHNITTEN:
      t = Knoten(s);
      if (s.ohne_eintrag) {
        t += "Zeile oder Spalte ohne erlaubten Eintrag: abgeschnitten";
      } else if (s.bestlaenge >= 0) {
        t += "Schranke " + Laenge(s.schranke) + std::string(" >= beste Länge "_cp) + Laenge(s.bestlaenge) +
             ": abgeschnitten";
      } else {
        t += "Schranke " + Laenge(s.schranke) + " zu hoch: abgeschnitten";
      }
      break;
    case SCHRITTTYP::TAUSCH:
      t = "Durchgang " + Zahl(s.nummer) + ": " + Zahl(static_cast<std::uint64_t>(s.anzahl_entfernt)) +
          " Kanten getauscht";
      t = MitLaenge(t, s.laenge);
      break;
    case SCHRITTTYP::STUFE: {
      char buf[48];
      std::snprintf(buf, sizeof buf, " %.3f", s.temperatur / 1000.0);
      t = std::string(s.schwelle ? "Schwelle" : "Temperatur") + buf + std::string(": Länge "_cp) +
          Laenge(s.laenge) + Beste(s.bestlaenge);
      break;
    }
    case SCHRITTTYP::STARTSTADT:
      t = MitLaenge("Startpunkt " + Stadt(s.stadt), s.laenge) + Beste(s.bestlaenge);
      break;
  }
  if (t.size() > 96) t.resize(96);
  return t;
}

}  // namespace tsp
