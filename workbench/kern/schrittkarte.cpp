#include "workbench/kern/schrittkarte.h"

namespace tsp {

namespace {

bool Strich(STADTNR a, STADTNR b) { return a != b && a != 0 && b != 0 && a <= MAXSTADT && b <= MAXSTADT; }

void Weg(const WEG& w, KARTENROLLE rolle, SCHRITTKARTE& k) {
  for (int i = 2; i <= w.size(); ++i)
    if (Strich(w[i - 1], w[i])) k.striche.push_back({w[i - 1], w[i], rolle});
}

void Kanten(const KANTE* e, int anzahl, KARTENROLLE rolle, SCHRITTKARTE& k) {
  for (int i = 0; i < anzahl; ++i)
    if (Strich(e[i].von, e[i].nach)) k.striche.push_back({e[i].von, e[i].nach, rolle});
}

// Whether the tour still joins the edge's two cities, in either direction.
bool Verbunden(const WEG& w, const KANTE& e) {
  for (int i = 2; i <= w.size(); ++i) {
    if ((w[i - 1] == e.von && w[i] == e.nach) || (w[i - 1] == e.nach && w[i] == e.von)) return true;
  }
  return false;
}

}  // namespace

SCHRITTKARTE SCHRITT_KARTE(const SCHRITT& s, int n) {
  SCHRITTKARTE k;
  Weg(s.beste, KARTENROLLE::BESTE, k);
  Weg(s.baum, KARTENROLLE::BAUM, k);
  Weg(s.weg, KARTENROLLE::WEG, k);
  // The round trip of two cities uses the pair twice, and inserting a third
  // removes one of them while the other stays; a removed edge drawn over the
  // one that stays would make the new round trip of three look open.
  for (int i = 0; i < s.anzahl_entfernt; ++i) {
    if (!Verbunden(s.weg, s.entfernt[i])) Kanten(&s.entfernt[i], 1, KARTENROLLE::ENTFERNT, k);
  }
  // The whole path a step appended is new, not only its last edge.
  Weg(s.anhang, KARTENROLLE::HINZU, k);
  Kanten(s.hinzu, s.anzahl_hinzu, KARTENROLLE::HINZU, k);
  const auto Rolle = [&](STADTNR c, STADTROLLE r) {
    if (c >= 1 && c <= n && c <= MAXSTADT) k.stadt[c] = r;
  };
  for (const STADTNR c : s.kandidaten)
    if (c != s.stadt) Rolle(c, STADTROLLE::KANDIDAT);
  if (s.art == SCHRITTTYP::ANGEHAENGT && !s.weg.empty()) Rolle(s.weg.first(), STADTROLLE::START);
  Rolle(s.stadt, STADTROLLE::SCHRITT);
  Rolle(s.stadt2, STADTROLLE::SCHRITT);
  return k;
}

}  // namespace tsp
