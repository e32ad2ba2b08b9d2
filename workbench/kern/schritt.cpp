#include "workbench/kern/schritt.h"

#include <cinttypes>
#include <cstdio>
#include <initializer_list>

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

// The rule value and the plain distance of a step: ": Entfernung 20.000,
// Quotient 0.5000" (empty without either).
std::string Grund(const SCHRITT& s) {
  std::string t;
  if (s.entfernung != SCHRITT::kKein) {
    t = s.art == SCHRITTTYP::BAUMKANTE ? std::string("Länge "_cp) : std::string("Entfernung ");
    t += Laenge(s.entfernung);
  }
  if (s.grund != GRUND::KEINER) {
    if (!t.empty()) t += ", ";
    t += std::string(GRUND_NAME(s.grund)) + " " + GRUND_WERT_TEXT(s.grund, s.wert);
  }
  if (s.zuwachs != SCHRITT::kKein) {
    if (!t.empty()) t += ", ";
    t += "Zuwachs " + Laenge(s.zuwachs);
  }
  return t.empty() ? t : ": " + t;
}

bool Rueckkehr(const SCHRITT& s) { return s.weg.size() >= 2 && s.weg.last() == s.weg.first(); }

// A sub-tour of the merger as a student reads it.
std::string Teil(const WEG& w, bool kurz) {
  if (w.size() == 1) return "Stadt " + Stadt(w[1]);
  if (kurz) return Zahl(static_cast<std::uint64_t>(w.size())) + std::string(" Städte"_cp);
  if (w.size() > 3) {
    return "Teilrundreise aus " + Zahl(static_cast<std::uint64_t>(w.size())) + std::string(" Städten"_cp);
  }
  std::string t = "Teilrundreise ";
  for (int i = 1; i <= w.size(); ++i) {
    if (i > 1) t += '-';
    t += Stadt(w[i]);
  }
  return t;
}

std::string Kantenliste(const KANTE* k, int anzahl) {
  std::string t;
  for (int i = 0; i < anzahl; ++i) {
    if (i > 0) t += ", ";
    t += Kante(k[i]);
  }
  return t;
}

// The first of the forms that fits the bar (the last one in any case).
constexpr std::size_t kBreite = 96;
std::string Passend(std::initializer_list<std::string> formen) {
  for (const std::string& f : formen)
    if (f.size() <= kBreite) return f;
  return *(formen.end() - 1);
}

}  // namespace

const char* GRUND_NAME(GRUND g) {
  switch (g) {
    case GRUND::KEINER: return "";
    case GRUND::QUOTIENT: return "Quotient";
    case GRUND::SUMME: return "Summe";
    case GRUND::PRODUKT: return "Produkt";
    case GRUND::STAEDTE: return "St\x84" "dte auf dem Weg";
    case GRUND::MITTEL: return "mittlerer Abstand";
    case GRUND::STARTABSTAND: return "Abstand zum Start";
    case GRUND::START_MAL_STAEDTE: return "Startabstand mal St\x84" "dte";
    case GRUND::START_DURCH_MITTEL: return "Startabstand durch mittl. Abstand";
  }
  return "";
}

const char* GRUND_FELD(GRUND g) {
  switch (g) {
    case GRUND::KEINER: return "";
    case GRUND::QUOTIENT: return "ratio";
    case GRUND::SUMME: return "sum";
    case GRUND::PRODUKT: return "product";
    case GRUND::STAEDTE: return "cities_on_path";
    case GRUND::MITTEL: return "mean_distance";
    case GRUND::STARTABSTAND: return "distance_to_start";
    case GRUND::START_MAL_STAEDTE: return "distance_to_start_times_cities";
    case GRUND::START_DURCH_MITTEL: return "distance_to_start_over_mean";
  }
  return "";
}

std::string GRUND_WERT_TEXT(GRUND g, double wert) {
  switch (g) {
    case GRUND::STAEDTE: return Zahl(static_cast<std::uint64_t>(wert));
    case GRUND::QUOTIENT:
    case GRUND::START_DURCH_MITTEL: return WERT_TEXT(wert);
    case GRUND::PRODUKT: return WERT_TEXT(wert / 1e6);
    default: return WERT_TEXT(wert / 1000.0);
  }
}

std::string SCHRITT_TEXT(const SCHRITT& s) {
  std::string t;
  const std::string laenge = s.laenge >= 0 ? std::string(" - Länge "_cp) + Laenge(s.laenge) : std::string();
  switch (s.art) {
    case SCHRITTTYP::ANGEHAENGT:
      if (Rueckkehr(s)) {
        t = std::string("Zurück zum Startpunkt "_cp) + Stadt(s.stadt) + Grund(s) + laenge;
        break;
      }
      t = "Stadt " + Stadt(s.stadt);
      if (s.weg.size() >= 2) t += " nach " + Stadt(s.weg[s.weg.size() - 1]);
      t += std::string(" angehängt"_cp) + Grund(s) + laenge;
      break;
    case SCHRITTTYP::EINGEFUEGT:
      if (s.entfernt[0].von == s.entfernt[0].nach) {
        // The first city after the start has no edge to go between.
        t = "Stadt " + Stadt(s.stadt) + " mit Startpunkt " + Stadt(s.entfernt[0].von) + " verbunden" + Grund(s) +
            laenge;
      } else {
        const std::string wo = " zwischen " + Stadt(s.entfernt[0].von) + " und " + Stadt(s.entfernt[0].nach);
        t = Passend({"Stadt " + Stadt(s.stadt) + wo + std::string(" eingefügt"_cp) + Grund(s) + laenge,
                     Stadt(s.stadt) + wo + Grund(s) + laenge});
      }
      break;
    case SCHRITTTYP::VERSCHMOLZEN: {
      if (s.teil1.empty()) {
        t = MitLaenge("Teilrundreisen verbunden", s.laenge);
        break;
      }
      const std::string rest = (s.zuwachs != SCHRITT::kKein ? ": Kosten " + Laenge(s.zuwachs) : std::string()) +
                               " - Summe aller Teilrundreisen " + Laenge(s.laenge);
      const std::string a = Teil(s.teil1, false);
      const std::string b = Teil(s.teil2, false);
      t = Passend({a + " und " + b + " verbunden" + rest, a + " + " + b + rest,
                   Teil(s.teil1, true) + " und " + Teil(s.teil2, true) + " verbunden" + rest});
      break;
    }
    case SCHRITTTYP::FESTGELEGT:
      t = "Stadt " + Stadt(s.stadt) + " festgelegt - Entfernung " + Laenge(s.laenge);
      break;
    case SCHRITTTYP::BAUMKANTE:
      t = s.anzahl_hinzu == 2 ? "Kanten " + Kante(s.hinzu[0]) + " und " + Kante(s.hinzu[1])
                              : "Kante " + Kante(s.hinzu[0]);
      t += " zum Baum" + Grund(s) + " - Summe " + Laenge(s.laenge);
      break;
    case SCHRITTTYP::WEGSTUECK:
      if (Rueckkehr(s)) {
        t = std::string("Zurück zum Startpunkt "_cp) + Stadt(s.stadt) + Grund(s) + laenge;
      } else {
        t = "Weg bis Stadt " + Stadt(s.stadt) + std::string(" angehängt"_cp) + Grund(s) + laenge;
      }
      break;
    case SCHRITTTYP::ORDNUNG:
      if (s.gesamt > 0) {
        const std::string von = Zahl(s.geprueft) + " von " + Zahl(s.gesamt);
        t = Passend({MitLaenge(std::string("Neue beste Reihenfolge, geprüft "_cp) + von, s.laenge),
                     MitLaenge("Neue beste: " + von, s.laenge)});
      } else {
        t = MitLaenge("Neue beste Reihenfolge", s.laenge);
      }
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
    case SCHRITTTYP::TAUSCH: {
      const std::string gewinn = s.gewinn != SCHRITT::kKein ? ": Gewinn " + Laenge(s.gewinn) : std::string();
      const std::string durchgang = "Durchgang " + Zahl(s.nummer) + ": ";
      if (s.stadt2 != 0) {
        t = Passend({durchgang + std::string("Städte "_cp) + Stadt(s.stadt) + " und " + Stadt(s.stadt2) +
                         " getauscht" + gewinn + laenge,
                     std::string("Städte "_cp) + Stadt(s.stadt) + " und " + Stadt(s.stadt2) + " getauscht" +
                         gewinn + laenge});
      } else {
        const std::string kanten = Kantenliste(s.entfernt, s.anzahl_entfernt) + " durch " +
                                   Kantenliste(s.hinzu, s.anzahl_hinzu) + " ersetzt";
        t = Passend({durchgang + "Kanten " + kanten + gewinn + laenge, "Kanten " + kanten + gewinn + laenge,
                     kanten + gewinn + laenge});
      }
      break;
    }
    case SCHRITTTYP::STUFE: {
      t = std::string(s.schwelle ? "Schwelle " : "Temperatur ") + WERT_TEXT(s.temperatur / 1000.0);
      if (s.versucht > 0) {
        t += ": " + Zahl(s.angenommen) + " von " + Zahl(s.versucht) + " angenommen, " + Zahl(s.schlechter) +
             " schlechter";
        t = Passend({t + std::string(" - Länge "_cp) + Laenge(s.laenge) + Beste(s.bestlaenge),
                     t + std::string(" - Länge "_cp) + Laenge(s.laenge)});
      } else {
        t += std::string(": Länge "_cp) + Laenge(s.laenge) + Beste(s.bestlaenge);
      }
      break;
    }
    case SCHRITTTYP::STARTSTADT:
      t = MitLaenge("Startpunkt " + Stadt(s.stadt), s.laenge) + Beste(s.bestlaenge);
      break;
  }
  if (t.size() > kBreite) t.resize(kBreite);
  return t;
}

}  // namespace tsp
