// The step exercise: made from one run of the method, judged question by
// question. The families' parts are in the other solver/uebung_*.cpp files
// (see solver/uebung_intern.h).
#include "solver/uebung.h"

#include <optional>

#include "platform/random.h"
#include "solver/dispatch.h"
#include "solver/uebung_intern.h"
#include "solver/verfahren.h"

namespace tsp_alg {

using namespace uebung_intern;

bool UEBUNG_VORHANDEN(int verfahren) {
  const FAMILIE f = Familie(verfahren);
  return f != FAMILIE::KEINE && f != FAMILIE::NOCH_NICHT;
}

UEBUNG UEBUNG_ANLEGEN(const tsp::INSTANZ& inst, int verfahren, const WEG& start, STADTNR anfang) {
  // The random methods: a seed of 60 bits from the program's generator,
  // kept in the exercise. The others leave that generator alone.
  if (Familie(verfahren) != FAMILIE::ZUFALL) return UEBUNG_ANLEGEN(inst, verfahren, start, anfang, 0);
  const std::uint64_t hoch = static_cast<std::uint64_t>(platform::Random(1 << 30));
  const std::uint64_t tief = static_cast<std::uint64_t>(platform::Random(1 << 30));
  return UEBUNG_ANLEGEN(inst, verfahren, start, anfang, hoch << 30 | tief);
}

UEBUNG UEBUNG_ANLEGEN(const tsp::INSTANZ& inst, int verfahren, const WEG& start, STADTNR anfang,
                      std::uint64_t saat) {
  UEBUNG u;
  u.verfahren = verfahren;
  u.anfang = anfang;
  u.inst = inst;
  const FAMILIE fam = Familie(verfahren);
  if (fam == FAMILIE::KEINE) {
    u.ohne_text = T("Für dieses Verfahren gibt es keine Übung - normale Schrittansicht"_cp);
    return u;
  }
  if (fam == FAMILIE::NOCH_NICHT) {
    u.ohne_text = T("Für dieses Verfahren gibt es noch keine Übung - normale Schrittansicht"_cp);
    return u;
  }
  const VERFAHREN_ZEILE* z = ZEILE(verfahren);
  if ((z->fragen & STARTSTADT) && (anfang < 1 || anfang > inst.n)) {
    u.ohne_text = T("Übung: erst eine Startstadt wählen - ein automatischer Start ist keine Übung"_cp);
    return u;
  }
  if ((z->fragen & HINZU) && (anfang < 1 || anfang > inst.n)) {
    u.ohne_text = T("Übung: erst die Stadt wählen, die zum Baum hinzukommt"_cp);
    return u;
  }
  // The exchanges improve a round trip over every city, as a run does.
  if (z->verbessert && tsp::WEGTYP(inst, start) != 113) {
    u.ohne_text = std::string(tsp::ABLEHNUNGSTEXT(tsp::ABLEHNUNG::FALSCHER_WEGTYP));
    return u;
  }
  if (fam == FAMILIE::BAB && inst.n > UEBUNG_BAB_STAEDTE) {
    u.ohne_text = T("Übung: Branch and Bound nur bis "_cp) + Zahl(UEBUNG_BAB_STAEDTE) +
                  T(" Städte - so weit passt die Matrix"_cp);
    return u;
  }
  std::vector<std::pair<std::size_t, tsp::BAB_KNOTEN>> knoten;
  MITSCHRIFT m;
  m.schritte = &u.schritte;
  if (fam == FAMILIE::BAB) m.knoten = &knoten;
  FORTSCHRITT f;
  f.beobachter = &m;
  ERGEBNIS e;
  // The random methods draw from a generator of their own, seeded, so the
  // grader can draw the same again.
  std::optional<platform::RandomBinding> zufall;
  if (fam == FAMILIE::ZUFALL) {
    u.saat = saat;
    zufall.emplace();
    platform::Randomize(saat);
  }
  {
    FORTSCHRITT_BINDUNG bindung(f);
    e = BERECHNE(inst, start, verfahren, AUFTRAG{anfang, 0, ""});
  }
  u.status = e.status;
  u.weg = e.weg;
  if (e.status != LAUF::OK) {
    u.ohne_text = e.fehler;
    return u;
  }
  if (!u.weg.empty()) u.laenge = tsp::WEGLAENGE(inst, u.weg);
  switch (fam) {
    case FAMILIE::KUERZESTE: FragenKuerzeste(u); break;
    case FAMILIE::BAUM: FragenBaum(u); break;
    case FAMILIE::WEGE: FragenWege(u); break;
    case FAMILIE::BAUMWEG: FragenBaumweg(u); break;
    case FAMILIE::BAB: FragenBab(u, knoten); break;
    case FAMILIE::ZUFALL:
      if (!FragenZufall(u, start)) {
        u.fragen.clear();
        u.ohne_text = T("Übung: die Nachrechnung folgt dem Verfahren nicht - normale Schrittansicht"_cp);
        return u;
      }
      break;
    case FAMILIE::TAUSCH:
      if (!FragenTausch(u, start)) {
        u.fragen.clear();
        u.ohne_text = T("Übung: die Nachrechnung folgt dem Verfahren nicht - normale Schrittansicht"_cp);
        return u;
      }
      break;
    case FAMILIE::NACHBAR: FragenNachbar(u); break;
    case FAMILIE::EINFUEGEN: FragenEinfuegen(u); break;
    case FAMILIE::VERSCHMELZEN: FragenVerschmelzen(u); break;
    default: break;
  }
  u.moeglich = true;
  return u;
}

URTEIL UEBUNG_PRUEFEN(const UEBUNG& u, int frage, const ANTWORT& a) {
  const UEBUNGSFRAGE& f = u.fragen[static_cast<std::size_t>(frage)];
  if (f.art == FRAGEART::ZAHL || f.art == FRAGEART::JA_NEIN || f.art == FRAGEART::ANTEIL) return Zahlurteil(u, f, a);
  std::vector<KANDIDAT> k;
  REGEL r = Kandidaten(u, f, k);
  const LAGE l = Lage(u, f);
  URTEIL ur;
  ur.mass = r.mass;
  const std::uint32_t loesung = Schluessel(l, f, f.loesung);
  Wert(l, f, k, r, loesung, ur.wert_verfahren);
  ANTWORT gelesen = a;
  if (a.art == f.art) {
    ur.wert_antwort_da = Wert(l, f, k, r, Schluessel(l, f, a), ur.wert_antwort);
    // An edge named against the tour's direction is the same edge.
    if (!ur.wert_antwort_da && f.art == FRAGEART::KANTE) {
      std::swap(gelesen.stadt[0], gelesen.stadt[1]);
      ur.wert_antwort_da = Wert(l, f, k, r, Schluessel(l, f, gelesen), ur.wert_antwort);
      if (!ur.wert_antwort_da) gelesen = a;
    }
  }
  // A tree edge to the method's own new city lost the tie on its tree end.
  if (l.fam == FAMILIE::BAUM && f.teil == 0 && (gelesen.stadt[0] == f.loesung.stadt[1] || gelesen.stadt[1] == f.loesung.stadt[1]))
    r.gleich = GLEICHSTAND::BAUMSTADT;
  // "None" and a move are never equal, and where the first shorter move is
  // made at once only that one is the method's.
  const bool vergleichbar = !r.erster && !gelesen.keiner && !f.loesung.keiner;
  if (ur.wert_antwort_da && Schluessel(l, f, gelesen) == loesung) {
    ur.art = URTEILART::RICHTIG;
  } else if (ur.wert_antwort_da && vergleichbar && Gleichwertig(ur.wert_antwort, ur.wert_verfahren)) {
    ur.art = URTEILART::AUCH_RICHTIG;
  } else {
    ur.art = URTEILART::FALSCH;
  }
  ur.text = UrteilText(u, f, ur, r, gelesen, f.loesung);
  return ur;
}

const URTEIL& UEBUNG_ANTWORTEN(UEBUNG& u, const ANTWORT& a) {
  const int q = static_cast<int>(u.antworten.size());
  u.urteile.push_back(UEBUNG_PRUEFEN(u, q, a));
  u.antworten.push_back(a);
  if (u.urteile.back().art != URTEILART::FALSCH) ++u.richtig;
  return u.urteile.back();
}

ANTWORT UEBUNG_REGELWAHL(const UEBUNG& u, int frage) {
  const UEBUNGSFRAGE& f = u.fragen[static_cast<std::size_t>(frage)];
  if (f.art == FRAGEART::ZAHL || f.art == FRAGEART::JA_NEIN || f.art == FRAGEART::ANTEIL) {
    ANTWORT a;
    a.art = f.art;
    if (f.art == FRAGEART::ZAHL) {
      const WURZEL w = Wurzelschranke(u.inst);
      a.zahl = w.zeilen + w.spalten;
    } else if (Familie(u.verfahren) == FAMILIE::ZUFALL) {
      const std::int64_t d = Zugaenderung(u, f);
      a.wert = Annahme(d, f.zug.temperatur);
      a.ja = static_cast<double>(d) < f.zug.temperatur;
    } else {
      a.ja = Abgeschnitten(f.knoten);
    }
    return a;
  }
  std::vector<KANDIDAT> k;
  const REGEL r = Kandidaten(u, f, k);
  const KANDIDAT* w = Regelwahl(u, f, k, r);
  if (w != nullptr) return w->a;
  return r.keiner ? Keiner(f.art) : ANTWORT{};
}

}  // namespace tsp_alg
