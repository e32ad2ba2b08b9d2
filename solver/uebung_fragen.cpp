// The questions of the methods that build a tour step by step: the nearest
// neighbours (6-8), the insertions (9-21), the merger (22), shortest paths
// (1), the trees (2, 3) and the tours made of paths or along a tree (23-29).
// Each question keeps the state before its step and the method's answer.
#include "solver/uebung_intern.h"

#include <memory>

#include "solver/kuerzeste_wege.h"

namespace tsp_alg::uebung_intern {

namespace {

// The cities 1..n that `w` lacks.
WEG Fehlende(int n, const WEG& w) {
  bool drin[tsp::MAXSTADT + 1] = {};
  for (const STADTNR c : w) drin[c] = true;
  WEG k;
  for (int c = 1; c <= n; ++c)
    if (!drin[c]) k.push_back(static_cast<STADTNR>(c));
  return k;
}

}  // namespace

void FragenNachbar(UEBUNG& u) {
  for (std::size_t i = 0; i < u.schritte.size(); ++i) {
    const SCHRITT& s = u.schritte[i];
    // The closing return to the start chooses nothing: shown, not asked.
    if (s.art != SCHRITTTYP::ANGEHAENGT || s.kandidaten.empty()) continue;
    UEBUNGSFRAGE f;
    f.art = FRAGEART::STADT;
    f.schritt = static_cast<int>(i) + 1;
    f.weg = s.weg.sub(1, s.weg.size() - 1);
    f.kandidaten = s.kandidaten;
    f.loesung = Stadt(s.stadt);
    f.text = T("Welche Stadt kommt als nächste? Stadt anklicken"_cp);
    u.fragen.push_back(f);
  }
}

void FragenEinfuegen(UEBUNG& u) {
  for (std::size_t i = 0; i < u.schritte.size(); ++i) {
    const SCHRITT& s = u.schritte[i];
    if (s.art != SCHRITTTYP::EINGEFUEGT) continue;
    int p = 2;
    while (p < s.weg.size() && s.weg[p] != s.stadt) ++p;
    WEG vorher = s.weg;
    vorher.erase(p);
    UEBUNGSFRAGE f;
    f.art = FRAGEART::STADT;
    f.schritt = static_cast<int>(i) + 1;
    f.weg = vorher;
    f.kandidaten = Fehlende(u.inst.n, vorher);
    f.loesung = Stadt(s.stadt);
    f.text = T("Welche Stadt wird als nächste eingefügt? Stadt anklicken"_cp);
    u.fragen.push_back(f);
    // The first city joins the start alone: there is one place, nothing to ask.
    if (vorher.size() <= 2) continue;
    UEBUNGSFRAGE g = f;
    g.art = FRAGEART::KANTE;
    g.teil = 1;
    g.stadt = s.stadt;
    g.kandidaten.clear();
    g.loesung = Zwei(FRAGEART::KANTE, vorher[p - 1], vorher[p]);
    g.text = T("Wohin kommt Stadt "_cp) + Zahl(s.stadt) + T("? Kante anklicken, die sie ersetzt"_cp);
    u.fragen.push_back(g);
  }
}

void FragenVerschmelzen(UEBUNG& u) {
  // Every city its own sub-tour at first, in the order of their numbers.
  WEG stand;
  for (int c = 1; c <= u.inst.n; ++c) {
    if (c > 1) stand.push_back(0);
    stand.push_back(static_cast<STADTNR>(c));
    stand.push_back(static_cast<STADTNR>(c));
  }
  WEG alle;
  for (int c = 1; c <= u.inst.n; ++c) alle.push_back(static_cast<STADTNR>(c));
  std::vector<KANDIDAT> k;
  for (std::size_t i = 0; i < u.schritte.size(); ++i) {
    const SCHRITT& s = u.schritte[i];
    if (s.art != SCHRITTTYP::VERSCHMOLZEN || s.anzahl_entfernt < 2) continue;
    UEBUNGSFRAGE f;
    f.art = FRAGEART::PAAR;
    f.schritt = static_cast<int>(i) + 1;
    f.weg = stand;
    f.kandidaten = alle;
    f.text = T("Welche Teilrundreisen werden verbunden? Je eine Stadt anklicken"_cp);
    // The joined sub-tours hold the removed edges' first cities; the
    // answer names their nearest pair, read as the method reads it.
    const ANTWORT teile = Zwei(FRAGEART::PAAR, s.entfernt[0].von, s.entfernt[1].von);
    const LAGE l = Lage(u, f);
    const REGEL r = Kandidaten(u, f, k);
    const std::uint32_t gesucht = Schluessel(l, f, teile);
    const KANDIDAT* best = nullptr;
    for (const KANDIDAT& c : k) {
      if (Schluessel(l, f, c.a) != gesucht) continue;
      if (best == nullptr || Besser(r, c.wert, best->wert)) best = &c;
    }
    f.loesung = best != nullptr ? best->a : teile;
    u.fragen.push_back(f);
    stand = s.weg;
  }
}

void FragenKuerzeste(UEBUNG& u) {
  // The method's list of tentative cities: every city but the start in
  // number order, the last one in the start's place; the city settled
  // gives its place to the list's last.
  const int n = u.inst.n;
  STADTNR liste[tsp::MAXSTADT + 1];
  for (int p = 1; p <= n; ++p) liste[p] = static_cast<STADTNR>(p);
  liste[u.anfang] = static_cast<STADTNR>(n);
  int anzahl = n - 1;
  WEG baum;
  for (std::size_t i = 0; i < u.schritte.size(); ++i) {
    const SCHRITT& s = u.schritte[i];
    if (s.art != SCHRITTTYP::FESTGELEGT) continue;
    UEBUNGSFRAGE f;
    f.art = FRAGEART::STADT;
    f.schritt = static_cast<int>(i) + 1;
    f.weg = baum;
    for (int p = 1; p <= anzahl; ++p) f.kandidaten.push_back(liste[p]);
    f.loesung = Stadt(s.stadt);
    f.text = T("Welche Stadt wird als nächste festgelegt? Stadt anklicken"_cp);
    u.fragen.push_back(f);
    for (int p = 1; p <= anzahl; ++p) {
      if (liste[p] != s.stadt) continue;
      liste[p] = liste[anzahl--];
      break;
    }
    baum.push_back(0);
    baum.push_back(s.weg.size() >= 2 ? s.weg[s.weg.size() - 1] : s.stadt);
    baum.push_back(s.stadt);
  }
}

void FragenBaum(UEBUNG& u) {
  const STADTNR ohne = u.verfahren == 3 ? u.anfang : 0;
  // The root joins the tree without an edge; every other city is open.
  WEG offen;
  for (int c = (ohne == 1 ? 3 : 2); c <= u.inst.n; ++c)
    if (c != ohne) offen.push_back(static_cast<STADTNR>(c));
  WEG andere;
  for (int c = 1; c <= u.inst.n; ++c)
    if (c != ohne) andere.push_back(static_cast<STADTNR>(c));
  WEG vorher;
  for (std::size_t i = 0; i < u.schritte.size(); ++i) {
    const SCHRITT& s = u.schritte[i];
    if (s.art != SCHRITTTYP::BAUMKANTE || s.anzahl_hinzu < 1) continue;
    UEBUNGSFRAGE f;
    f.art = FRAGEART::PAAR;
    f.schritt = static_cast<int>(i) + 1;
    f.weg = vorher;
    if (s.anzahl_hinzu == 2) {
      f.teil = 1;
      f.stadt = ohne;
      f.kandidaten = andere;
      f.loesung = Zwei(FRAGEART::PAAR, s.hinzu[0].von, s.hinzu[1].nach);
      f.text = T("Welche Kanten verbinden Stadt "_cp) + Zahl(ohne) + T("? Erst die Stadt davor, dann die danach anklicken"_cp);
    } else {
      f.kandidaten = offen;
      f.loesung = Zwei(FRAGEART::PAAR, s.hinzu[0].von, s.hinzu[0].nach);
      f.text = T("Welche Kante kommt als nächste in den Baum? Ihre zwei Städte anklicken"_cp);
      for (int p = 1; p <= offen.size(); ++p) {
        if (offen[p] != s.hinzu[0].nach) continue;
        offen.erase(p);
        break;
      }
    }
    u.fragen.push_back(f);
    vorher = s.weg;
  }
}

void FragenWege(UEBUNG& u) {
  WEG vorher = {u.anfang};
  const auto K = std::make_unique<KUERZESTE_WEGE>();
  for (std::size_t i = 0; i < u.schritte.size(); ++i) {
    const SCHRITT& s = u.schritte[i];
    // The way back to the start chooses nothing: shown, not asked.
    if (s.art != SCHRITTTYP::WEGSTUECK || s.grund == GRUND::KEINER) continue;
    UEBUNGSFRAGE f;
    f.art = FRAGEART::STADT;
    f.schritt = static_cast<int>(i) + 1;
    f.weg = vorher;
    DIJKSTRA_W(u.inst, vorher, *K);
    for (int c = 1; c <= u.inst.n; ++c)
      if (!K->WEGE[c].empty() && c != vorher.last()) f.kandidaten.push_back(static_cast<STADTNR>(c));
    f.loesung = Stadt(s.stadt);
    f.text = T("Welche Stadt ist das nächste Ziel? Stadt anklicken, ihr kürzester Weg kommt dazu"_cp);
    u.fragen.push_back(f);
    vorher = s.weg;
  }
}

void FragenBaumweg(UEBUNG& u) {
  for (std::size_t i = 0; i < u.schritte.size(); ++i) {
    const SCHRITT& s = u.schritte[i];
    // The tree's own edges are Prim's (method 2 asks them); the return to
    // the start chooses nothing.
    if (s.art != SCHRITTTYP::ANGEHAENGT || s.weg.size() > u.inst.n) continue;
    UEBUNGSFRAGE f;
    f.art = FRAGEART::STADT;
    f.schritt = static_cast<int>(i) + 1;
    f.weg = s.weg.sub(1, s.weg.size() - 1);
    f.baum = s.baum;
    f.kandidaten = Fehlende(u.inst.n, f.weg);
    f.loesung = Stadt(s.stadt);
    f.text = T("Welche Stadt erreicht der Weg am Baum entlang als nächste? Stadt anklicken"_cp);
    u.fragen.push_back(f);
  }
}

}  // namespace tsp_alg::uebung_intern
