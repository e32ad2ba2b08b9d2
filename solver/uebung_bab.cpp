// Branch and bound (30): the root's bound, whether each of the first nodes
// is cut, and on which zero a node branches; the verdict on a number or on
// a yes or no.
#include "solver/uebung_intern.h"

#include <algorithm>
#include <vector>

namespace tsp_alg::uebung_intern {

WURZEL Wurzelschranke(const tsp::INSTANZ& inst) {
  const int n = inst.n;
  std::vector<std::int64_t> M(static_cast<std::size_t>(n) * n);
  const auto e = [&](int i, int j) -> std::int64_t& { return M[static_cast<std::size_t>(i - 1) * n + (j - 1)]; };
  const auto verboten = [&](int i, int j) { return i == j || inst.tab[i][j] >= tsp::MAXSTRECKE; };
  WURZEL w;
  for (int i = 1; i <= n; ++i) {
    std::int64_t klein = tsp::MAXSTRECKE;
    for (int j = 1; j <= n; ++j) {
      e(i, j) = verboten(i, j) ? tsp::MAXSTRECKE : inst.tab[i][j];
      klein = std::min(klein, e(i, j));
    }
    for (int j = 1; j <= n; ++j)
      if (!verboten(i, j)) e(i, j) -= klein;
    w.zeilen += klein;
  }
  for (int j = 1; j <= n; ++j) {
    std::int64_t klein = tsp::MAXSTRECKE;
    for (int i = 1; i <= n; ++i) klein = std::min(klein, e(i, j));
    w.spalten += klein;
  }
  return w;
}

namespace {

// Whether the node of question `f` is cut: its bound reaches the best
// length, or before there is one the length limit the search looks below.
std::int64_t Schnittgrenze(const tsp::BAB_KNOTEN& k) { return k.bestlaenge >= 0 ? k.bestlaenge : tsp::MAXSTRECKE; }

}  // namespace

bool Abgeschnitten(const tsp::BAB_KNOTEN& k) { return k.schranke >= Schnittgrenze(k); }

namespace {

// The node's branch as its questions name it: "Knoten 5 mit 3-7", the
// exclude branch that was never visited by its parent's number.
std::string Knotenname(const tsp::BAB_KNOTEN& k) {
  const std::string kante = Zahl(k.kante.von) + "-" + Zahl(k.kante.nach);
  switch (k.zweig) {
    case tsp::BAB_ZWEIG::WURZEL: return T("Wurzel"_cp);
    case tsp::BAB_ZWEIG::EIN: return T("Knoten "_cp) + Zahl(k.nummer) + T(" mit "_cp) + kante;
    case tsp::BAB_ZWEIG::AUS:
      if (k.nummer == 0) return T("Knoten "_cp) + Zahl(k.eltern) + T(" ohne "_cp) + kante;
      return T("Knoten "_cp) + Zahl(k.nummer) + T(" ohne "_cp) + kante;
  }
  return {};
}

}  // namespace

// Branch and bound: the root's bound, then of the first nodes of the
// search each whether it is cut and, where it branches, on which zero.
void FragenBab(UEBUNG& u, const std::vector<std::pair<std::size_t, tsp::BAB_KNOTEN>>& knoten) {
  for (std::size_t i = 0; i < knoten.size() && i < static_cast<std::size_t>(UEBUNG_BAB_KNOTEN); ++i) {
    const auto& [vor, k] = knoten[i];
    UEBUNGSFRAGE f;
    f.schritt = static_cast<int>(vor) + 1;
    f.knoten = k;
    // The fixed edges at the node: those of the cut it leads to, else of
    // the branch that made it.
    if (vor < u.schritte.size() && u.schritte[vor].art == SCHRITTTYP::ABGESCHNITTEN) {
      f.weg = u.schritte[vor].weg;
    } else if (vor > 0 && (u.schritte[vor - 1].art == SCHRITTTYP::AUFGENOMMEN ||
                           u.schritte[vor - 1].art == SCHRITTTYP::AUSGESCHLOSSEN)) {
      f.weg = u.schritte[vor - 1].weg;
    }
    if (i == 0) {
      f.art = FRAGEART::ZAHL;
      f.loesung.art = FRAGEART::ZAHL;
      f.loesung.zahl = k.schranke;
      f.text = T("Welche Schranke hat die Wurzel? Zeilen, dann Spalten reduzieren, Zahl eingeben: 1234.567"_cp);
      u.fragen.push_back(f);
    }
    f.art = FRAGEART::JA_NEIN;
    f.teil = 1;
    f.loesung = ANTWORT{};
    f.loesung.art = FRAGEART::JA_NEIN;
    f.loesung.ja = k.ausgang == tsp::BAB_AUSGANG::SCHRANKE || k.ausgang == tsp::BAB_AUSGANG::LEER ||
                   k.ausgang == tsp::BAB_AUSGANG::NICHT_BESUCHT;
    const std::string beste = k.bestlaenge >= 0 ? T(", beste Länge "_cp) + tsp::LAENGE_TEXT(k.bestlaenge)
                                                : T(", noch keine Rundreise"_cp);
    f.text = Knotenname(k) + T(": Schranke "_cp) + tsp::LAENGE_TEXT(k.schranke) + beste + T(" - abschneiden? j/n"_cp);
    u.fragen.push_back(f);
    if (k.ausgang != tsp::BAB_AUSGANG::VERZWEIGT) continue;
    f.art = FRAGEART::ZELLE;
    f.teil = 2;
    f.loesung = Zwei(FRAGEART::ZELLE, k.zeilen[static_cast<std::size_t>(k.zeile)], k.spalten[static_cast<std::size_t>(k.spalte)]);
    f.text = Knotenname(k) + T(": auf welcher Null verzweigt die Suche? Null anklicken (Zeile-Spalte)"_cp);
    u.fragen.push_back(f);
  }
}

// A number or a yes or no: the root's bound against the number typed, a
// node's bound against the best length; the moves of 35 and 36.
URTEIL Zahlurteil(const UEBUNG& u, const UEBUNGSFRAGE& f, const ANTWORT& a) {
  if (Familie(u.verfahren) == FAMILIE::ZUFALL) return Zugurteil(u, f, a);
  URTEIL ur;
  ur.mass = MASS::SCHRANKE;
  ur.wert_antwort_da = a.art == f.art && !a.keiner;
  const std::string richtig = T("Richtig: "_cp);
  const std::string falsch = T("Falsch: "_cp);
  if (f.art == FRAGEART::ZAHL) {
    const WURZEL w = Wurzelschranke(u.inst);
    const std::int64_t schranke = w.zeilen + w.spalten;
    ur.wert_verfahren = static_cast<double>(schranke);
    ur.wert_antwort = static_cast<double>(a.zahl);
    ur.art = ur.wert_antwort_da && a.zahl == schranke ? URTEILART::RICHTIG : URTEILART::FALSCH;
    const std::string teile = " (" + T("Zeilen "_cp) + tsp::LAENGE_TEXT(w.zeilen) + " + " + T("Spalten "_cp) +
                              tsp::LAENGE_TEXT(w.spalten) + ")";
    if (ur.art == URTEILART::RICHTIG) {
      ur.text = Passend({richtig + T("Schranke "_cp) + tsp::LAENGE_TEXT(schranke) + teile});
      return ur;
    }
    const std::string getippt = ur.wert_antwort_da ? tsp::LAENGE_TEXT(a.zahl) : T("keine Zahl"_cp);
    ur.text = Passend({falsch + getippt + T(" - die Wurzel hat Schranke "_cp) + tsp::LAENGE_TEXT(schranke) + teile,
                       falsch + getippt + T(" - die Wurzel hat Schranke "_cp) + tsp::LAENGE_TEXT(schranke)});
    return ur;
  }
  // Yes and no have no value of their own: the node's bound decides
  // against the limit.
  const tsp::BAB_KNOTEN& k = f.knoten;
  const bool schnitt = Abgeschnitten(k);
  const bool gelesen = ur.wert_antwort_da;
  ur.wert_antwort_da = false;
  ur.wert_verfahren = static_cast<double>(k.schranke);
  ur.grenze_da = true;
  ur.grenze = static_cast<double>(Schnittgrenze(k));
  ur.art = gelesen && a.ja == schnitt ? URTEILART::RICHTIG : URTEILART::FALSCH;
  const std::string vergleich =
      T("Schranke "_cp) + tsp::LAENGE_TEXT(k.schranke) +
      (k.bestlaenge >= 0 ? (schnitt ? T(" >= beste Länge "_cp) : T(" < beste Länge "_cp))
                         : (schnitt ? T(" >= Längengrenze "_cp) : T(" < Längengrenze "_cp))) +
      tsp::LAENGE_TEXT(Schnittgrenze(k));
  if (ur.art == URTEILART::RICHTIG) {
    ur.text = Passend({richtig + (schnitt ? T("abschneiden - "_cp) : T("nicht abschneiden - "_cp)) + vergleich});
  } else {
    ur.text = Passend({falsch + vergleich + (schnitt ? T(" - der Knoten wird abgeschnitten"_cp)
                                                     : T(" - der Knoten wird nicht abgeschnitten"_cp))});
  }
  return ur;
}

}  // namespace tsp_alg::uebung_intern
