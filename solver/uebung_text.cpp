// The verdicts as the message bar shows them: the values in the step view's
// words, the choice named as the bar names it, the longest form that fits.
#include "solver/uebung_intern.h"

#include <cmath>

namespace tsp_alg::uebung_intern {

// The measure picks the writer, and the same double can stand for a ratio, a count or a length.
// The default also takes in a measure added later, so one that isn't a whole length needs its own
// case here.
std::string WertText(MASS m, double w) {
  // Caught before the casts below, since converting NaN or infinity to an integer is undefined.
  // UrteilText does pass an infinite value on for BAUMKANTEN.
  if (std::isnan(w) || std::isinf(w)) return tsp::WERT_TEXT(w);
  switch (m) {
    case MASS::QUOTIENT: return tsp::WERT_TEXT(w);
    // Scaled down by a million before writing: 2500000 is handed on as 2.5.
    case MASS::PRODUKT: return tsp::WERT_TEXT(w / 1e6);
    case MASS::NUMMER:
    // The cast is to an unsigned type, so the value must not be negative; a fraction would be
    // dropped.
    case MASS::BAUMKANTEN: return Zahl(static_cast<std::uint64_t>(w));
    // As the step view writes the rule values of 23-28.
    case MASS::STAEDTE: return tsp::GRUND_WERT_TEXT(GRUND::STAEDTE, w);
    case MASS::MITTEL: return tsp::GRUND_WERT_TEXT(GRUND::MITTEL, w);
    case MASS::STARTABSTAND: return tsp::GRUND_WERT_TEXT(GRUND::STARTABSTAND, w);
    case MASS::START_MAL_STAEDTE: return tsp::GRUND_WERT_TEXT(GRUND::START_MAL_STAEDTE, w);
    case MASS::START_DURCH_MITTEL: return tsp::GRUND_WERT_TEXT(GRUND::START_DURCH_MITTEL, w);
    // The cast cuts off fractions, so a probability of 0.37 would be written as 0. Zugurteil
    // writes its probabilities with WERT_TEXT instead of coming through here.
    default: return tsp::LAENGE_TEXT(static_cast<std::int64_t>(w));
  }
}

// Without a default, a compiler that warns about unhandled enumerators points out a new measure
// here, while WertText would take it silently. A value outside the cases gives an empty name.
std::string MassName(MASS m) {
  switch (m) {
    case MASS::ENTFERNUNG: return T("Entfernung"_cp);
    case MASS::QUOTIENT: return T("Quotient"_cp);
    case MASS::SUMME: return T("Summe"_cp);
    case MASS::PRODUKT: return T("Produkt"_cp);
    case MASS::ZUWACHS: return T("Zuwachs"_cp);
    case MASS::NUMMER: return T("Nummer"_cp);
    case MASS::LAENGE: return T("Länge"_cp);
    case MASS::STAEDTE: return T(tsp::GRUND_NAME(GRUND::STAEDTE));
    case MASS::MITTEL: return T(tsp::GRUND_NAME(GRUND::MITTEL));
    case MASS::STARTABSTAND: return T(tsp::GRUND_NAME(GRUND::STARTABSTAND));
    case MASS::START_MAL_STAEDTE: return T(tsp::GRUND_NAME(GRUND::START_MAL_STAEDTE));
    case MASS::START_DURCH_MITTEL: return T(tsp::GRUND_NAME(GRUND::START_DURCH_MITTEL));
    case MASS::BAUMKANTEN: return T("Baumkanten"_cp);
    case MASS::GEWINN: return T("Gewinn"_cp);
    case MASS::SCHRANKE: return T("Schranke"_cp);
    case MASS::STRAFE: return T("Strafe"_cp);
    case MASS::WAHRSCHEINLICHKEIT: return T("Wahrscheinlichkeit"_cp);
    case MASS::AENDERUNG: return T("Änderung"_cp);
  }
  return {};
}

namespace {

// A choice as the bar names it: "Stadt 7", "Kante 3-5", "Paar 3-5"; the
// edge joining a tree "Kante 3-5", the two edges at a one-tree's added city
// as the path through it, "Weg 3-7-5".
std::string Name(const UEBUNG& u, const UEBUNGSFRAGE& f, const ANTWORT& a) {
  // The answer's own kind decides, not the question's; the question is needed for the city in the
  // middle of a path.
  switch (a.art) {
    case FRAGEART::STADT: return T("Stadt "_cp) + Zahl(a.stadt[0]);
    case FRAGEART::KANTE: return T("Kante "_cp) + ANTWORT_TEXT(a);
    case FRAGEART::PAAR:
      // PAAR serves several families, so the order of these tests matters: exchanges first, then
      // everything that is not a tree, and what remains is a tree's path or edge. Here "none" is
      // looked at for exchanges alone.
      if (Familie(u.verfahren) == FAMILIE::TAUSCH) return a.keiner ? T("kein Tausch"_cp) : T("Tausch "_cp) + ANTWORT_TEXT(a);
      if (Familie(u.verfahren) != FAMILIE::BAUM) return T("Paar "_cp) + ANTWORT_TEXT(a);
      if (f.teil == 1) return T("Weg "_cp) + Zahl(a.stadt[0]) + "-" + Zahl(f.stadt) + "-" + Zahl(a.stadt[1]);
      return T("Kante "_cp) + ANTWORT_TEXT(a);
    case FRAGEART::ZWEIKANTEN:
    case FRAGEART::DREIKANTEN: return a.keiner ? T("kein Tausch"_cp) : T("Tausch "_cp) + ANTWORT_TEXT(a);
    case FRAGEART::ZELLE: return T("Null "_cp) + ANTWORT_TEXT(a);
    case FRAGEART::ZAHL:
    case FRAGEART::JA_NEIN:
    case FRAGEART::ANTEIL: return ANTWORT_TEXT(a);
  }
  return {};
}

// The phrases stand in the accusative because UrteilText sets them straight after "das Verfahren
// nimmt"; a new one must fit there too.
std::string Gleichstand(GLEICHSTAND g) {
  switch (g) {
    case GLEICHSTAND::NUMMER: return T("die kleinere Nummer"_cp);
    case GLEICHSTAND::KANTE: return T("die erste Kante ab dem Start"_cp);
    case GLEICHSTAND::SUCHFOLGE: return T("die erste in seiner Suchfolge"_cp);
    case GLEICHSTAND::NEUE_STADT: return T("die höhere neue Stadt"_cp);
    case GLEICHSTAND::BAUMSTADT: return T("die frühere Baumstadt"_cp);
    case GLEICHSTAND::ERSTER_TAUSCH: return T("den ersten seiner Suche"_cp);
    case GLEICHSTAND::ZEILENWEISE: return T("die erste Zeile um Zeile"_cp);
  }
  return {};
}

// The same for a bar that has less room left.
std::string GleichstandKurz(GLEICHSTAND g) {
  // Two rules have a shorter wording; the others come back in full, so for them the short form
  // saves no room.
  if (g == GLEICHSTAND::SUCHFOLGE) return T("die erste"_cp);
  if (g == GLEICHSTAND::ERSTER_TAUSCH) return T("den ersten"_cp);
  return Gleichstand(g);
}

}  // namespace

// The first of the forms that fits the bar (the last one cut to it).

std::string Passend(std::initializer_list<std::string> formen) {
  // The first fit wins, so callers must list their forms from longest to shortest; a short one
  // placed early would hide the fuller ones behind it.
  for (const std::string& f : formen)
    if (f.size() <= kBreite) return f;
  // Reached when no form fits. The list must not be empty, or there is no last element to read.
  // The last form is longer than the bar here, so the resize can cut it but never pads it.
  std::string t = *(formen.end() - 1);
  t.resize(kBreite);
  return t;
}

// Here `a` is the answer given and `l` the method's choice; their names A and B go into the
// sentences.
std::string UrteilText(const UEBUNG& ue, const UEBUNGSFRAGE& f, const URTEIL& u, const REGEL& r,
                       const ANTWORT& a, const ANTWORT& l) {
  const std::string A = Name(ue, f, a);
  const std::string B = Name(ue, f, l);
  const std::string vb = WertText(r.mass, u.wert_verfahren);
  // TauschText words whatever is not RICHTIG as wrong, so ties and open verdicts must stay out of
  // it and are handled below.
  if (Familie(ue.verfahren) == FAMILIE::TAUSCH && u.art != URTEILART::AUCH_RICHTIG && u.art != URTEILART::OFFEN)
    return TauschText(u, r, a, l, A, B);
  switch (u.art) {
    case URTEILART::RICHTIG:
      if (r.mass == MASS::NUMMER) return Passend({T("Richtig: "_cp) + B});
      return Passend({T("Richtig: "_cp) + B + " - " + MassName(r.mass) + " " + vb, T("Richtig: "_cp) + B});
    case URTEILART::AUCH_RICHTIG:
      // The forms first drop the value, then shorten the tie rule, then leave out the answer's
      // name; the last brings that name back and gives up the rule.
      return Passend({T("Auch richtig: "_cp) + A + T(" gleich gut ("_cp) + vb + T(") - das Verfahren nimmt "_cp) +
                          Gleichstand(r.gleich) + ": " + B,
                      T("Auch richtig: "_cp) + A + T(" gleich gut - das Verfahren nimmt "_cp) + Gleichstand(r.gleich) +
                          ": " + B,
                      T("Auch richtig: "_cp) + A + T(" gleich gut - das Verfahren nimmt "_cp) +
                          GleichstandKurz(r.gleich) + ": " + B,
                      T("Auch richtig: gleich gut - das Verfahren nimmt "_cp) + GleichstandKurz(r.gleich) + ": " + B,
                      T("Auch richtig: "_cp) + A + T(" gleich gut, das Verfahren nimmt "_cp) + B});
    case URTEILART::FALSCH: {
      // Must come before the answer's value is read: a choice that was not available has none to
      // compare.
      if (!u.wert_antwort_da) return Passend({T("Falsch: "_cp) + A + T(" steht nicht zur Wahl - das Verfahren nimmt "_cp) + B});
      if (r.mass == MASS::NUMMER) return Passend({T("Falsch: das Verfahren nimmt die Städte nach Nummern: "_cp) + B});
      const std::string va = WertText(r.mass, u.wert_antwort);
      const std::string kurz = T("Falsch: "_cp) + A + " " + va + ", " + B + " " + vb;
      // The joining word follows the direction of the rule. If the smallest wins and the values
      // print as 9 and 7, the text runs "Stadt 4 ist 9 entfernt, Stadt 2 nur 7"; if the largest
      // wins, "aber" joins them.
      const std::string vergleich = r.groesste ? T(" aber "_cp) : T(" nur "_cp);
      if (r.mass == MASS::BAUMKANTEN) {
        // Infinity marks a city the tree path does not reach, so no edge count is given for it in
        // the long form.
        if (std::isinf(u.wert_antwort))
          return Passend({T("Falsch: der Baumweg erreicht "_cp) + A + T(" von hier nicht, "_cp) + B + T(" nach "_cp) +
                              vb + T(" Kanten"_cp),
                          kurz});
        return Passend({T("Falsch: der Baumweg erreicht "_cp) + A + T(" erst nach "_cp) + va + T(" Kanten, "_cp) + B +
                            T(" schon nach "_cp) + vb,
                        kurz});
      }
      if (r.mass == MASS::LAENGE) {
        const std::string satz = T("Falsch: "_cp) + A + T(" ist "_cp) + va + T(" lang, "_cp) + B + vergleich + vb;
        // The ending agrees in gender with the name: part 1 asks for a path (der Weg), otherwise
        // an edge (die Kante).
        return Passend({satz + (f.teil == 1 ? T(" - das Verfahren nimmt den kürzesten"_cp)
                                            : T(" - das Verfahren nimmt die kürzeste"_cp)),
                        satz, kurz});
      }
      if (r.mass == MASS::ENTFERNUNG) {
        const std::string satz = T("Falsch: "_cp) + A + T(" ist "_cp) + va + T(" entfernt, "_cp) + B + vergleich + vb;
        return Passend({satz + (r.groesste ? T(" - das Verfahren nimmt die fernste"_cp)
                                           : T(" - das Verfahren nimmt die nächste"_cp)),
                        satz, kurz});
      }
      const std::string satz = T("Falsch: "_cp) + A + T(" hat "_cp) + MassName(r.mass) + " " + va + ", " + B + vergleich + vb;
      // Strafe is feminine and its ending names the largest without asking r.groesste, so it
      // returns before the masculine endings below.
      if (r.mass == MASS::STRAFE) return Passend({satz + T(" - das Verfahren nimmt die größte"_cp), satz, kurz});
      return Passend({satz + (r.groesste ? T(" - das Verfahren nimmt den größten"_cp)
                                         : T(" - das Verfahren nimmt den kleinsten"_cp)),
                      satz, kurz});
    }
    // An open verdict has no text, so the caller gets an empty string.
    case URTEILART::OFFEN: return {};
  }
  return {};
}

}  // namespace tsp_alg::uebung_intern
