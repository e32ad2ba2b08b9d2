/*
 * Turns one SCHRITT of a method into a single line of text for the bar, in code page 437.
 * SCHRITT_TEXT chooses the wording by the step's kind and joins it from small helpers; those for
 * optional values add nothing when the step lacks the value, so the callers need no tests of their
 * own. Where a line may grow long, Passend gets several wordings, fullest first, and a last cut
 * bounds what is still too long. The GRUND functions give a rule its printed name, its field name
 * and the scale of its value, and must agree on the cases.
 */
#include "workbench/kern/schritt.h"

#include <cinttypes>
#include <cstdio>
#include <initializer_list>

#include "platform/cp437.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/zahltext.h"

namespace tsp {

using platform::operator""_cp;

namespace {

// A piece of a step text in the chosen language; the pieces are joined as in
// German, so each language words them to read in that order.
std::string T(std::string_view deutsch) { return std::string(TEXT(deutsch)); }

std::string Laenge(std::int64_t tausendstel) { return tsp::LAENGE_TEXT(tausendstel); }
std::string Zahl(std::uint64_t n) { return tsp::ZAHL_TEXT(n); }

std::string Stadt(STADTNR c) { return Zahl(c); }

std::string Kante(const KANTE& k) { return Stadt(k.von) + "-" + Stadt(k.nach); }

// A negative length means there is none, and the text comes back unchanged; a length of 0 is still
// printed.
std::string MitLaenge(std::string t, std::int64_t l) {
  if (l >= 0) t += std::string(" - ") + T("Länge "_cp) + Laenge(l);
  return t;
}

// Method 30 counts its nodes in the bar.
std::string Knoten(const SCHRITT& s) {
  // Number 0 stands for an unnumbered step and gives no prefix.
  if (s.nummer == 0) return {};
  return T("Knoten "_cp) + Zahl(s.nummer) + ": ";
}

// Brings its own leading comma, so it can be appended to a finished text; a negative length means
// no best tour yet.
std::string Beste(std::int64_t l) {
  if (l < 0) return {};
  return T(", beste "_cp) + Laenge(l);
}

// The rule value and the plain distance of a step: ": Entfernung 20.000,
// Quotient 0.5000" (empty without either).
std::string Grund(const SCHRITT& s) {
  // Up to three parts in a fixed order: distance, rule value, increase. Each puts a comma in front
  // only if something precedes it, and the colon is added last, so that a step without reasons
  // leaves no stray punctuation.
  std::string t;
  if (s.entfernung != SCHRITT::kKein) {
    t = s.art == SCHRITTTYP::BAUMKANTE ? T("Länge "_cp) : T("Entfernung "_cp);
    t += Laenge(s.entfernung);
  }
  if (s.grund != GRUND::KEINER) {
    if (!t.empty()) t += ", ";
    t += T(GRUND_NAME(s.grund)) + " " + GRUND_WERT_TEXT(s.grund, s.wert);
  }
  if (s.zuwachs != SCHRITT::kKein) {
    if (!t.empty()) t += ", ";
    t += T("Zuwachs "_cp) + Laenge(s.zuwachs);
  }
  return t.empty() ? t : ": " + t;
}

// The size test matters: in a tour of one entry the first is also the last, and the lone start
// would pass for a return.
bool Rueckkehr(const SCHRITT& s) { return s.weg.size() >= 2 && s.weg.last() == s.weg.first(); }

// A sub-tour of the merger as a student reads it.
std::string Teil(const WEG& w, bool kurz) {
  // A single city is named in both forms, so this test comes before kurz. Otherwise up to three
  // entries are spelled out, as in "Teilrundreise 4-7-9", and longer ones only counted.
  if (w.size() == 1) return T("Stadt "_cp) + Stadt(w[1]);
  if (kurz) return Zahl(static_cast<std::uint64_t>(w.size())) + T(" Städte"_cp);
  if (w.size() > 3) {
    return T("Teilrundreise aus "_cp) + Zahl(static_cast<std::uint64_t>(w.size())) + T(" Städten"_cp);
  }
  std::string t = T("Teilrundreise "_cp);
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
// Lengths are in bytes, which equal characters in code page 437. The list must not be empty, and
// the last form is returned even when it is over kBreite; SCHRITT_TEXT cuts it then.
std::string Passend(std::initializer_list<std::string> formen) {
  for (const std::string& f : formen)
    if (f.size() <= kBreite) return f;
  return *(formen.end() - 1);
}

}  // namespace

// German source names, which Grund passes through TEXT for the chosen language. A new GRUND also
// needs a name in GRUND_FELD and, if its value is not in thousandths, a case in GRUND_WERT_TEXT.
const char* GRUND_NAME(GRUND g) {
  switch (g) {
    case GRUND::KEINER: return "";
    case GRUND::QUOTIENT: return "Quotient";
    case GRUND::SUMME: return "Summe";
    case GRUND::PRODUKT: return "Produkt";
    // The literal is split because a hex escape takes every hex digit that follows: the d of "dte"
    // would otherwise become part of the character code.
    case GRUND::STAEDTE: return "St\x84" "dte auf dem Weg";
    case GRUND::MITTEL: return "mittlerer Abstand";
    case GRUND::STARTABSTAND: return "Abstand zum Start";
    case GRUND::START_MAL_STAEDTE: return "Startabstand mal St\x84" "dte";
    case GRUND::START_DURCH_MITTEL: return "Startabstand durch mittl. Abstand";
  }
  return "";
}

// Fixed field names, the same in whichever language the texts are shown.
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

// Undoes the scale the value got from distances in thousandths. In a quotient of two distances the
// factor cancels; in a product it is squared, so 20000 * 30000 = 6e8 prints as 600, which is 20 *
// 30. A distance times a count of cities keeps the single factor and falls under default.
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
  // Common ending of several kinds, empty when the step has no length.
  const std::string laenge = s.laenge >= 0 ? T(" - Länge "_cp) + Laenge(s.laenge) : std::string();
  switch (s.art) {
    case SCHRITTTYP::ANGEHAENGT:
      if (Rueckkehr(s)) {
        t = T("Zurück zum Startpunkt "_cp) + Stadt(s.stadt) + Grund(s) + laenge;
        break;
      }
      t = T("Stadt "_cp) + Stadt(s.stadt);
      // The tour already ends with the new city, so its predecessor is the last entry but one: for
      // 1 5 3 the text says 3 was appended after 5. With one entry there is no predecessor to
      // name.
      if (s.weg.size() >= 2) t += T(" nach "_cp) + Stadt(s.weg[s.weg.size() - 1]);
      t += T(" angehängt"_cp) + Grund(s) + laenge;
      break;
    case SCHRITTTYP::EINGEFUEGT:
      if (s.entfernt[0].von == s.entfernt[0].nach) {
        // The first city after the start has no edge to go between.
        t = T("Stadt "_cp) + Stadt(s.stadt) + T(" mit Startpunkt "_cp) + Stadt(s.entfernt[0].von) + T(" verbunden"_cp) + Grund(s) +
            laenge;
      } else {
        const std::string wo = T(" zwischen "_cp) + Stadt(s.entfernt[0].von) + T(" und "_cp) + Stadt(s.entfernt[0].nach);
        // The short form drops only the words for city and inserted; both cities of the edge, the
        // reason and the length stay.
        t = Passend({T("Stadt "_cp) + Stadt(s.stadt) + wo + T(" eingefügt"_cp) + Grund(s) + laenge,
                     Stadt(s.stadt) + wo + Grund(s) + laenge});
      }
      break;
    case SCHRITTTYP::VERSCHMOLZEN: {
      // Without parts to name, the step only reports that the sub-tours were joined.
      if (s.teil1.empty()) {
        t = MitLaenge(T("Teilrundreisen verbunden"_cp), s.laenge);
        break;
      }
      const std::string rest = (s.zuwachs != SCHRITT::kKein ? T(": Kosten "_cp) + Laenge(s.zuwachs) : std::string()) +
                               T(" - Summe aller Teilrundreisen "_cp) + Laenge(s.laenge);
      const std::string a = Teil(s.teil1, false);
      const std::string b = Teil(s.teil2, false);
      // From full wording, to a plus sign between the parts, to mere city counts; cost and sum
      // stand in all three.
      t = Passend({a + T(" und "_cp) + b + T(" verbunden"_cp) + rest, a + " + " + b + rest,
                   Teil(s.teil1, true) + T(" und "_cp) + Teil(s.teil2, true) + T(" verbunden"_cp) + rest});
      break;
    }
    case SCHRITTTYP::FESTGELEGT:
      t = T("Stadt "_cp) + Stadt(s.stadt) + T(" festgelegt - Entfernung "_cp) + Laenge(s.laenge);
      break;
    case SCHRITTTYP::BAUMKANTE:
      // A step may bring two edges at once; for any other count only the first is named.
      t = s.anzahl_hinzu == 2 ? T("Kanten "_cp) + Kante(s.hinzu[0]) + T(" und "_cp) + Kante(s.hinzu[1])
                              : T("Kante "_cp) + Kante(s.hinzu[0]);
      t += T(" zum Baum"_cp) + Grund(s) + T(" - Summe "_cp) + Laenge(s.laenge);
      break;
    case SCHRITTTYP::WEGSTUECK:
      if (Rueckkehr(s)) {
        t = T("Zurück zum Startpunkt "_cp) + Stadt(s.stadt) + Grund(s) + laenge;
      } else {
        t = T("Weg bis Stadt "_cp) + Stadt(s.stadt) + T(" angehängt"_cp) + Grund(s) + laenge;
      }
      break;
    case SCHRITTTYP::ORDNUNG:
      // Without a known total there is no progress to show, and the count is left out.
      if (s.gesamt > 0) {
        const std::string von = Zahl(s.geprueft) + T(" von "_cp) + Zahl(s.gesamt);
        t = Passend({MitLaenge(T("Neue beste Reihenfolge, geprüft "_cp) + von, s.laenge),
                     MitLaenge(T("Neue beste: "_cp) + von, s.laenge)});
      } else {
        t = MitLaenge(T("Neue beste Reihenfolge"_cp), s.laenge);
      }
      break;
    case SCHRITTTYP::VERSUCH:
      t = MitLaenge(T("Versuch "_cp) + Zahl(s.nummer), s.laenge) + Beste(s.bestlaenge);
      break;
    case SCHRITTTYP::AUFGENOMMEN:
    case SCHRITTTYP::AUSGESCHLOSSEN: {
      // Both kinds share one sentence, but the edge lies in hinzu when it is taken and in entfernt
      // when it is excluded.
      const bool ein = s.art == SCHRITTTYP::AUFGENOMMEN;
      t = (s.nummer ? T("Knoten "_cp) + Zahl(s.nummer) + ", " : std::string()) + T("Tiefe "_cp) +
          Zahl(static_cast<std::uint64_t>(s.tiefe)) + T(": Kante "_cp) +
          Kante(ein ? s.hinzu[0] : s.entfernt[0]) + (ein ? T(" aufgenommen"_cp) : T(" ausgeschlossen"_cp)) +
          T(" - Schranke "_cp) + Laenge(s.schranke) + Beste(s.bestlaenge);
      break;
    }
    case SCHRITTTYP::RUNDREISE:
      t = Knoten(s) + MitLaenge(T("Neue beste Rundreise"_cp), s.laenge);
      break;
    case SCHRITTTYP::ABGESCHNITTEN:
      if (s.unbesucht && s.anzahl_entfernt > 0) {
        // The node itself branched: what is cut is its exclude branch, so
        // the text names the branch as the node's matrix does.
        const std::string aus = T("Knoten "_cp) + Zahl(s.nummer) + T(": Ausschluss "_cp) + Kante(s.entfernt[0]);
        // With no best tour yet there is no length to compare the bound with, so the text only
        // calls it too high.
        if (s.bestlaenge < 0) {
          t = aus + T(" - Schranke "_cp) + Laenge(s.schranke) + T(" zu hoch: abgeschnitten"_cp);
          break;
        }
        t = Passend({aus + T(" - Schranke "_cp) + Laenge(s.schranke) + T(" >= beste Länge "_cp) + Laenge(s.bestlaenge) +
                         T(": abgeschnitten"_cp),
                     aus + ": " + Laenge(s.schranke) + " >= " + Laenge(s.bestlaenge) + T(": abgeschnitten"_cp)});
        break;
      }
      t = Knoten(s);
      // Tested before the bound, since a row or column without an allowed entry is the reason by
      // itself, and no bound is printed then.
      if (s.ohne_eintrag) {
        t += T("Zeile oder Spalte ohne erlaubten Eintrag: abgeschnitten"_cp);
      } else if (s.bestlaenge >= 0) {
        t += T("Schranke "_cp) + Laenge(s.schranke) + T(" >= beste Länge "_cp) + Laenge(s.bestlaenge) +
             T(": abgeschnitten"_cp);
      } else {
        t += T("Schranke "_cp) + Laenge(s.schranke) + T(" zu hoch: abgeschnitten"_cp);
      }
      break;
    case SCHRITTTYP::TAUSCH: {
      const std::string gewinn = s.gewinn != SCHRITT::kKein ? T(": Gewinn "_cp) + Laenge(s.gewinn) : std::string();
      const std::string durchgang = T("Durchgang "_cp) + Zahl(s.nummer) + ": ";
      // A second city marks an exchange of two cities; 0 means the step is told by its removed and
      // added edges.
      if (s.stadt2 != 0) {
        t = Passend({durchgang + T("Städte "_cp) + Stadt(s.stadt) + T(" und "_cp) + Stadt(s.stadt2) +
                         T(" getauscht"_cp) + gewinn + laenge,
                     T("Städte "_cp) + Stadt(s.stadt) + T(" und "_cp) + Stadt(s.stadt2) + T(" getauscht"_cp) +
                         gewinn + laenge});
      } else {
        const std::string kanten = Kantenliste(s.entfernt, s.anzahl_entfernt) + T(" durch "_cp) +
                                   Kantenliste(s.hinzu, s.anzahl_hinzu) + T(" ersetzt"_cp);
        // Shortening drops the pass number first, then the word for edges; the edges, gain and
        // length remain.
        t = Passend({durchgang + T("Kanten "_cp) + kanten + gewinn + laenge, T("Kanten "_cp) + kanten + gewinn + laenge,
                     kanten + gewinn + laenge});
      }
      break;
    }
    case SCHRITTTYP::STUFE: {
      t = std::string(s.schwelle ? T("Schwelle "_cp) : T("Temperatur "_cp)) + WERT_TEXT(s.temperatur / 1000.0);
      // Counts appear only once something was tried, which keeps a line such as "0 von 0" out of
      // the bar.
      if (s.versucht > 0) {
        t += ": " + Zahl(s.angenommen) + T(" von "_cp) + Zahl(s.versucht) + T(" angenommen, "_cp) + Zahl(s.schlechter) +
             T(" schlechter"_cp);
        // Both forms are built from the old t before it is assigned. The best length is what gives
        // way when space is short.
        t = Passend({t + T(" - Länge "_cp) + Laenge(s.laenge) + Beste(s.bestlaenge),
                     t + T(" - Länge "_cp) + Laenge(s.laenge)});
      } else {
        t += T(": Länge "_cp) + Laenge(s.laenge) + Beste(s.bestlaenge);
      }
      break;
    }
    case SCHRITTTYP::STARTSTADT:
      t = MitLaenge(T("Startpunkt "_cp) + Stadt(s.stadt), s.laenge) + Beste(s.bestlaenge);
      break;
  }
  // Needed for the kinds that do not go through Passend and for a last form that is still too
  // long. One byte is one character here, so the cut cannot split a letter.
  if (t.size() > kBreite) t.resize(kBreite);
  return t;
}

}  // namespace tsp
