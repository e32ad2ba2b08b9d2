// Simulated annealing and threshold accepting (35, 36): the grader makes the
// first level again from the run's seed, draws as the method draws and asks
// of its first moves; the verdict on a probability or on a yes or no.
#include "solver/uebung_intern.h"

#include <cmath>

#include "platform/random.h"

namespace tsp_alg::uebung_intern {

namespace {

// A change of length with its sign: "+1.234", "-1.234".
std::string MitVorzeichen(std::int64_t d) {
  std::string t = tsp::LAENGE_TEXT(d);
  if (d >= 0) t.insert(t.begin(), '+');
  return t;
}

}  // namespace

// Simulated annealing's acceptance: the tour may get longer by d with the
// probability e^(-d / T) (0 far below, as the method cuts it off); a move
// that does not lengthen it is taken with probability 1, without a draw.
double Annahme(std::int64_t aenderung, double temperatur) {
  if (aenderung < 0) return 1.0;
  const double R = static_cast<double>(-aenderung) / temperatur;
  return R < -88.0 ? 0.0 : std::exp(R);
}

// 35, 36: the first level the grader makes itself, drawing as the method
// draws from the same seed: a pair of tour positions at distance 2 to n - 3
// (drawn again till they are), the two-edge exchange between them, and for
// annealing a number drawn when the move lengthens the tour. Its first moves
// are the questions. The level must end as the method's first step says it
// did (its tour, tries, moves taken, longer ones taken); false otherwise.
bool FragenZufall(UEBUNG& u, const WEG& start) {
  const tsp::INSTANZ& inst = u.inst;
  const int n = inst.n;
  const bool schwelle = u.verfahren == 36;
  // With fewer than five cities no move exists: there is nothing to ask.
  if (n < 5 || start.size() != n + 1) return u.schritte.empty();
  if (u.schritte.empty() || u.schritte[0].art != SCHRITTTYP::STUFE) return false;
  platform::Randomize(u.saat);
  double TEMP = 1;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (TEMP < inst.tab[i][j]) TEMP = inst.tab[i][j];
  WEG W = start;
  std::int64_t M = tsp::WEGLAENGE(inst, W);
  const unsigned versuchsgrenze = 100u * static_cast<unsigned>(n);
  const unsigned tauschgrenze = 10u * static_cast<unsigned>(n);
  std::uint16_t versuche = 0;
  std::uint16_t tausche = 0;
  std::uint64_t schlechter = 0;
  do {
    ++versuche;
    int I = 0;
    int J = 0;
    int abstand = 0;
    do {
      I = platform::Random(n) + 1;
      J = platform::Random(n) + 1;
      abstand = (J - I + n) % n;
    } while (!(2 <= abstand && abstand < n - 2));
    const WEG neu = KTAUSCH(inst, I, J, W);
    const std::int64_t L = tsp::WEGLAENGE(inst, neu);
    UEBUNGSZUG z;
    z.nummer = versuche;
    z.i = I;
    z.j = J;
    z.entfernt[0] = {W[I], W[I + 1]};
    z.entfernt[1] = {W[J], W[J + 1]};
    z.aenderung = L - M;
    z.temperatur = TEMP;
    z.schwelle = schwelle;
    if (schwelle) {
      z.angenommen = static_cast<double>(L - M) < TEMP;
    } else if (L < M) {
      z.angenommen = true;
    } else {
      z.zufall = platform::RandomReal();
      z.angenommen = z.zufall < Annahme(L - M, TEMP);
    }
    if (versuche <= UEBUNG_ZUEGE) {
      UEBUNGSFRAGE f;
      f.art = schwelle ? FRAGEART::JA_NEIN : FRAGEART::ANTEIL;
      f.schritt = 1;
      f.weg = W;
      f.zug = z;
      f.loesung.art = f.art;
      f.loesung.ja = z.angenommen;
      f.loesung.wert = Annahme(z.aenderung, TEMP);
      const std::string kanten = Zahl(z.entfernt[0].von) + "-" + Zahl(z.entfernt[0].nach) + " " +
                                 Zahl(z.entfernt[1].von) + "-" + Zahl(z.entfernt[1].nach);
      const std::string aenderung = MitVorzeichen(z.aenderung);
      const std::string parameter = (schwelle ? T(", Schwelle "_cp) : T(", Temperatur "_cp)) + tsp::WERT_TEXT(TEMP / 1000.0);
      const std::string frage = schwelle ? T(" - angenommen? j/n"_cp) : T(" - Wahrscheinlichkeit?"_cp);
      f.text = Passend({T("Zug "_cp) + Zahl(static_cast<std::uint64_t>(versuche)) + ": " + kanten +
                            T(" tauschen, Änderung "_cp) + aenderung + parameter + frage,
                        T("Zug "_cp) + Zahl(static_cast<std::uint64_t>(versuche)) + ": " + kanten +
                            T(", Änderung "_cp) + aenderung + parameter + frage});
      u.fragen.push_back(f);
    }
    if (z.angenommen) {
      if (L > M) ++schlechter;
      M = L;
      W = neu;
      ++tausche;
    }
  } while (versuche != versuchsgrenze && tausche != tauschgrenze);
  const SCHRITT& stufe = u.schritte[0];
  return stufe.weg == W && stufe.versucht == versuche && stufe.angenommen == tausche && stufe.schlechter == schlechter;
}

// How much longer the move of question `f` makes its tour, measured anew.
std::int64_t Zugaenderung(const UEBUNG& u, const UEBUNGSFRAGE& f) {
  return tsp::WEGLAENGE(u.inst, KTAUSCH(u.inst, f.zug.i, f.zug.j, f.weg)) - tsp::WEGLAENGE(u.inst, f.weg);
}

// 35: the probability typed against the move's, equal when the bar writes
// them alike; the draw then decides. 36: yes or no, the change of length
// against the threshold.
URTEIL Zugurteil(const UEBUNG& u, const UEBUNGSFRAGE& f, const ANTWORT& a) {
  URTEIL ur;
  const UEBUNGSZUG& z = f.zug;
  const std::int64_t d = Zugaenderung(u, f);
  const std::string aenderung = MitVorzeichen(d);
  const std::string richtig = T("Richtig: "_cp);
  const std::string falsch = T("Falsch: "_cp);
  const bool gelesen = a.art == f.art && !a.keiner;
  if (f.art == FRAGEART::JA_NEIN) {
    ur.mass = MASS::AENDERUNG;
    ur.wert_verfahren = static_cast<double>(d);
    ur.grenze_da = true;
    ur.grenze = z.temperatur;
    const bool an = static_cast<double>(d) < z.temperatur;
    ur.art = gelesen && a.ja == an ? URTEILART::RICHTIG : URTEILART::FALSCH;
    const std::string vergleich = T("Änderung "_cp) + aenderung + (an ? " < " : " >= ") + T("Schwelle "_cp) +
                                  tsp::WERT_TEXT(z.temperatur / 1000.0);
    if (ur.art == URTEILART::RICHTIG) {
      ur.text = Passend({richtig + (an ? T("angenommen - "_cp) : T("verworfen - "_cp)) + vergleich});
    } else {
      ur.text = Passend({falsch + vergleich + (an ? T(" - der Zug wird angenommen"_cp) : T(" - der Zug wird verworfen"_cp))});
    }
    return ur;
  }
  ur.mass = MASS::WAHRSCHEINLICHKEIT;
  const double p = Annahme(d, z.temperatur);
  ur.wert_verfahren = p;
  ur.wert_antwort_da = gelesen;
  ur.wert_antwort = gelesen ? a.wert : 0.0;
  const std::string pt = tsp::WERT_TEXT(p);
  ur.art = gelesen && tsp::WERT_TEXT(a.wert) == pt ? URTEILART::RICHTIG : URTEILART::FALSCH;
  const std::string getippt = gelesen ? tsp::WERT_TEXT(a.wert) + " - " : std::string();
  const std::string ausgang = z.angenommen ? T("angenommen"_cp) : T("verworfen"_cp);
  if (d < 0) {
    // No draw: a shorter tour is always taken.
    const std::string satz = T("der Zug verkürzt die Rundreise: "_cp) + ausgang;
    ur.text = ur.art == URTEILART::RICHTIG ? Passend({richtig + pt + " - " + satz})
                                           : Passend({falsch + getippt + T("Wahrscheinlichkeit "_cp) + pt + ", " + satz});
    return ur;
  }
  ur.grenze_da = true;
  ur.grenze = z.zufall;
  const std::string formel = "exp(-" + tsp::LAENGE_TEXT(d) + "/" + tsp::WERT_TEXT(z.temperatur / 1000.0) + ") = " + pt;
  const std::string zug = T("gezogen "_cp) + tsp::WERT_TEXT(z.zufall) + ": " + ausgang;
  ur.text = ur.art == URTEILART::RICHTIG
                ? Passend({richtig + formel + " - " + zug, richtig + pt + " - " + zug})
                : Passend({falsch + getippt + formel + ", " + zug, falsch + getippt + pt + ", " + zug});
  return ur;
}

}  // namespace tsp_alg::uebung_intern
