#include "solver/uebung.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "platform/cp437.h"
#include "solver/auswahl.h"
#include "solver/dispatch.h"
#include "solver/fortschritt.h"
#include "solver/nachbar.h"
#include "solver/schritt.h"
#include "solver/verfahren.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/zahltext.h"

namespace tsp_alg {

using platform::operator""_cp;
using tsp::STADTNR;
using tsp::WEG;

namespace {

std::string T(std::string_view deutsch) { return std::string(tsp::TEXT(deutsch)); }

// The families of the exercise. A family not built yet says so; it never
// pretends to grade.
enum class FAMILIE : std::uint8_t { KEINE, NOCH_NICHT, NACHBAR, EINFUEGEN, VERSCHMELZEN };

FAMILIE Familie(int v) {
  if (v >= 6 && v <= 8) return FAMILIE::NACHBAR;
  if (v >= 9 && v <= 21) return FAMILIE::EINFUEGEN;
  if (v == 22) return FAMILIE::VERSCHMELZEN;
  // Complete enumeration and random search choose nothing a student could
  // name step by step; the external program shows no steps at all.
  if (v == 4 || v == 5 || v == 40) return FAMILIE::KEINE;
  if (v >= 1 && v <= tsp::MAXVERFAHREN) return FAMILIE::NOCH_NICHT;
  return FAMILIE::KEINE;
}

struct MITSCHRIFT final : BEOBACHTER {
  std::vector<SCHRITT>* schritte = nullptr;
  void Schritt(const SCHRITT& s) override { schritte->push_back(s); }
};

// How the method's scan breaks a tie, for the text of an "also right".
enum class GLEICHSTAND : std::uint8_t {
  NUMMER,     // the lowest city number
  KANTE,      // the first edge of the tour from the start
  SUCHFOLGE,  // the first in its scan: the earlier tour city (sub-tour), then the lower number
};

// The method's rule on one question: what it measures, whether the largest
// wins, the start value of its scan (ERSTER_ODER_BESTER: a candidate must
// beat it, else the first one scanned is taken) and its tie-break.
struct REGEL {
  MASS mass = MASS::ENTFERNUNG;
  bool groesste = false;
  double start = MAXENTFERNUNG_REAL;
  GLEICHSTAND gleich = GLEICHSTAND::NUMMER;
};

struct KANDIDAT {
  ANTWORT a;
  double wert;
};

constexpr double kMaxProdukt = 819855274603226.0;  // the product members' start value (einfuegen.cpp)

bool Besser(const REGEL& r, double a, double b) { return r.groesste ? a > b : a < b; }

// Equal under the rule; two NaN ratios are equal (neither beats the other).
bool Gleichwertig(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

ANTWORT Stadt(STADTNR c) {
  ANTWORT a;
  a.art = FRAGEART::STADT;
  a.stadt[0] = c;
  return a;
}

ANTWORT Zwei(FRAGEART art, STADTNR x, STADTNR y) {
  ANTWORT a;
  a.art = art;
  a.stadt[0] = x;
  a.stadt[1] = y;
  return a;
}

std::int64_t Kosten(const tsp::ENTFMATRIX& tab, const WEG& W, STADTNR c, int p) {
  return std::int64_t{tab[W[p - 1]][c]} + tab[c][W[p]] - tab[W[p - 1]][W[p]];
}

// The sub-tour of each city in the 0-separated list `w`, numbered from 1 in
// the list's order (the merger's own order of its sub-tours).
void Teile(const WEG& w, int (&teil)[tsp::MAXSTADT + 1]) {
  for (int& t : teil) t = 0;
  int k = 1;
  for (int i = 1; i <= w.size(); ++i) {
    if (w[i] == 0) {
      ++k;
      continue;
    }
    teil[w[i]] = k;
  }
}

// The key under which two answers name the same choice: the city, the
// directed edge, the two sub-tours (unordered). 0: no choice at all.
std::uint32_t Schluessel(const UEBUNGSFRAGE& f, const ANTWORT& a, const int (&teil)[tsp::MAXSTADT + 1]) {
  switch (f.art) {
    case FRAGEART::STADT: return a.stadt[0];
    case FRAGEART::KANTE: return std::uint32_t{a.stadt[0]} * 256u + a.stadt[1];
    case FRAGEART::PAAR: {
      const int x = teil[a.stadt[0]];
      const int y = teil[a.stadt[1]];
      if (x == 0 || y == 0 || x == y) return 0;
      return x < y ? static_cast<std::uint32_t>(x * 256 + y) : static_cast<std::uint32_t>(y * 256 + x);
    }
  }
  return 0;
}

// Every candidate of question `f` with its value under the method's rule,
// in the order the method scans them (a city may come once per tour city it
// is measured from); the rule.
REGEL Kandidaten(const UEBUNG& u, const UEBUNGSFRAGE& f, std::vector<KANDIDAT>& k) {
  const tsp::ENTFMATRIX& tab = u.inst.tab;
  const WEG& W = f.weg;
  const int v = u.verfahren;
  k.clear();
  REGEL r;
  switch (Familie(v)) {
    case FAMILIE::NACHBAR: {
      // 6-8: the path grows from its end N; the start A measures the ratio.
      const STADTNR N = W.last();
      const STADTNR A = W.first();
      const bool erster = W.size() == 1;
      r.mass = v == 6 || (v == 8 && erster) ? MASS::ENTFERNUNG : MASS::QUOTIENT;
      for (const STADTNR c : f.kandidaten) {
        double w = 0;
        if (v == 6) {
          w = tab[N][c];
        } else if (v == 8 && erster) {
          w = tab[A][c];
        } else {
          w = QUOTIENT(tab[N][c], tab[c][A]);
        }
        k.push_back({Stadt(c), w});
      }
      return r;
    }
    case FAMILIE::EINFUEGEN: {
      const STADTNR A = W.first();
      if (f.teil == 1) {
        // Where the city goes: 9 after its nearest tour city, the others at
        // the cheapest place; the first edge from the start on ties.
        const STADTNR c = f.stadt;
        r.gleich = GLEICHSTAND::KANTE;
        if (v == 9) {
          for (int K = 1; K <= W.size() - 1; ++K) k.push_back({Zwei(FRAGEART::KANTE, W[K], W[K + 1]), double(tab[W[K]][c])});
          return r;
        }
        r.mass = MASS::ZUWACHS;
        for (int p = 2; p <= W.size(); ++p)
          k.push_back({Zwei(FRAGEART::KANTE, W[p - 1], W[p]), static_cast<double>(Kosten(tab, W, c, p))});
        return r;
      }
      if (v == 9) {
        // Tour positions outside, cities inside, as the method scans the pairs.
        r.gleich = GLEICHSTAND::SUCHFOLGE;
        for (int K = 1; K <= W.size() - 1; ++K)
          for (const STADTNR c : f.kandidaten) k.push_back({Stadt(c), double(tab[W[K]][c])});
        return r;
      }
      if (v == 10) {
        r.mass = MASS::NUMMER;
        for (const STADTNR c : f.kandidaten) k.push_back({Stadt(c), double(c)});
        return r;
      }
      if (v == 11) {
        r.mass = MASS::ZUWACHS;
        for (const STADTNR c : f.kandidaten)
          for (int p = 2; p <= W.size(); ++p) k.push_back({Stadt(c), static_cast<double>(Kosten(tab, W, c, p))});
        return r;
      }
      // 12-21: a measure of tour city t and missing city j, the tour
      // cities from the second entry on outside.
      const bool erster = W.size() == 2;
      r.gleich = GLEICHSTAND::SUCHFOLGE;
      r.groesste = v == 13 || v == 15 || v == 17 || v == 19 || v == 21;
      switch (v) {
        case 12:
        case 13: r.mass = MASS::ENTFERNUNG; break;
        case 14:
        case 15: r.mass = MASS::QUOTIENT; break;
        case 16:
        case 17: r.mass = erster ? MASS::ENTFERNUNG : MASS::QUOTIENT; break;
        case 18:
        case 19: r.mass = MASS::SUMME; break;
        default: r.mass = MASS::PRODUKT; break;
      }
      r.start = r.mass == MASS::PRODUKT ? kMaxProdukt : MAXENTFERNUNG_REAL;
      if (r.groesste) r.start = -r.start;
      for (int i = 2; i <= W.size(); ++i) {
        const STADTNR t = W[i];
        for (const STADTNR j : f.kandidaten) {
          double w = 0;
          switch (r.mass) {
            case MASS::ENTFERNUNG: w = tab[t][j]; break;
            case MASS::QUOTIENT: w = QUOTIENT(tab[t][j], tab[j][A]); break;
            case MASS::SUMME: w = static_cast<double>(std::int64_t{tab[t][j]} + tab[j][A]); break;
            default: w = static_cast<double>(std::int64_t{tab[j][A]} * tab[t][j]); break;
          }
          k.push_back({Stadt(j), w});
        }
      }
      return r;
    }
    case FAMILIE::VERSCHMELZEN: {
      // The nearest pair of cities in two sub-tours, read from the first
      // one's city to the second's, the sub-tours in the method's order.
      r.gleich = GLEICHSTAND::SUCHFOLGE;
      int anfang[tsp::MAXSTADT + 2];
      int ende[tsp::MAXSTADT + 2];
      int teile = 0;
      for (int i = 1; i <= W.size(); ++i) {
        if (i == 1 || W[i - 1] == 0) anfang[++teile] = i;
        if (i == W.size() || W[i + 1] == 0) ende[teile] = i;
      }
      for (int I = 1; I <= teile; ++I)
        for (int J = 1; J <= teile; ++J) {
          if (J == I) continue;
          for (int a = anfang[I] + 1; a <= ende[I]; ++a)
            for (int b = anfang[J] + 1; b <= ende[J]; ++b)
              k.push_back({Zwei(FRAGEART::PAAR, W[a], W[b]), double(tab[W[a]][W[b]])});
        }
      return r;
    }
    default: return r;
  }
}

// The best value of the candidates under `schluessel` (NaN never beats a
// number); false when no candidate has it.
bool Wert(const UEBUNGSFRAGE& f, const std::vector<KANDIDAT>& k, const REGEL& r, std::uint32_t schluessel,
          const int (&teil)[tsp::MAXSTADT + 1], double& wert) {
  bool da = false;
  for (const KANDIDAT& c : k) {
    if (Schluessel(f, c.a, teil) != schluessel) continue;
    if (!da || Besser(r, c.wert, wert) || (std::isnan(wert) && !std::isnan(c.wert))) wert = c.wert;
    da = true;
  }
  return da;
}

// The scan of ERSTER_ODER_BESTER over the candidates.
const KANDIDAT* Wahl(const std::vector<KANDIDAT>& k, const REGEL& r) {
  if (k.empty()) return nullptr;
  const KANDIDAT* best = nullptr;
  double w = r.start;
  for (const KANDIDAT& c : k) {
    if (Besser(r, c.wert, w)) {
      w = c.wert;
      best = &c;
    }
  }
  return best != nullptr ? best : &k.front();
}

std::string Zahl(std::uint64_t n) { return tsp::ZAHL_TEXT(n); }

std::string WertText(MASS m, double w) {
  if (std::isnan(w) || std::isinf(w)) return tsp::WERT_TEXT(w);
  switch (m) {
    case MASS::QUOTIENT: return tsp::WERT_TEXT(w);
    case MASS::PRODUKT: return tsp::WERT_TEXT(w / 1e6);
    case MASS::NUMMER: return Zahl(static_cast<std::uint64_t>(w));
    default: return tsp::LAENGE_TEXT(static_cast<std::int64_t>(w));
  }
}

std::string MassName(MASS m) {
  switch (m) {
    case MASS::ENTFERNUNG: return T("Entfernung"_cp);
    case MASS::QUOTIENT: return T("Quotient"_cp);
    case MASS::SUMME: return T("Summe"_cp);
    case MASS::PRODUKT: return T("Produkt"_cp);
    case MASS::ZUWACHS: return T("Zuwachs"_cp);
    case MASS::NUMMER: return T("Nummer"_cp);
  }
  return {};
}

// A choice as the bar names it: "Stadt 7", "Kante 3-5", "Paar 3-5".
std::string Name(const ANTWORT& a) {
  switch (a.art) {
    case FRAGEART::STADT: return T("Stadt "_cp) + Zahl(a.stadt[0]);
    case FRAGEART::KANTE: return T("Kante "_cp) + ANTWORT_TEXT(a);
    case FRAGEART::PAAR: return T("Paar "_cp) + ANTWORT_TEXT(a);
  }
  return {};
}

std::string Gleichstand(GLEICHSTAND g) {
  switch (g) {
    case GLEICHSTAND::NUMMER: return T("die kleinere Nummer"_cp);
    case GLEICHSTAND::KANTE: return T("die erste Kante ab dem Start"_cp);
    case GLEICHSTAND::SUCHFOLGE: return T("die erste in seiner Suchfolge"_cp);
  }
  return {};
}

// The first of the forms that fits the bar (the last one cut to it).
constexpr std::size_t kBreite = 96;
std::string Passend(std::initializer_list<std::string> formen) {
  for (const std::string& f : formen)
    if (f.size() <= kBreite) return f;
  std::string t = *(formen.end() - 1);
  t.resize(kBreite);
  return t;
}

std::string UrteilText(const URTEIL& u, const REGEL& r, const ANTWORT& a, const ANTWORT& l) {
  const std::string A = Name(a);
  const std::string B = Name(l);
  const std::string vb = WertText(r.mass, u.wert_verfahren);
  switch (u.art) {
    case URTEILART::RICHTIG:
      if (r.mass == MASS::NUMMER) return Passend({T("Richtig: "_cp) + B});
      return Passend({T("Richtig: "_cp) + B + " - " + MassName(r.mass) + " " + vb, T("Richtig: "_cp) + B});
    case URTEILART::AUCH_RICHTIG:
      return Passend({T("Auch richtig: "_cp) + A + T(" gleich gut ("_cp) + vb + T(") - das Verfahren nimmt "_cp) +
                          Gleichstand(r.gleich) + ": " + B,
                      T("Auch richtig: "_cp) + A + T(" gleich gut - das Verfahren nimmt "_cp) + Gleichstand(r.gleich) +
                          ": " + B,
                      T("Auch richtig: "_cp) + A + T(" gleich gut, das Verfahren nimmt "_cp) + B});
    case URTEILART::FALSCH: {
      if (!u.wert_antwort_da) return Passend({T("Falsch: "_cp) + A + T(" steht nicht zur Wahl - das Verfahren nimmt "_cp) + B});
      if (r.mass == MASS::NUMMER) return Passend({T("Falsch: das Verfahren nimmt die Städte nach Nummern: "_cp) + B});
      const std::string va = WertText(r.mass, u.wert_antwort);
      const std::string kurz = T("Falsch: "_cp) + A + " " + va + ", " + B + " " + vb;
      const std::string vergleich = r.groesste ? T(" aber "_cp) : T(" nur "_cp);
      if (r.mass == MASS::ENTFERNUNG) {
        const std::string satz = T("Falsch: "_cp) + A + T(" ist "_cp) + va + T(" entfernt, "_cp) + B + vergleich + vb;
        return Passend({satz + (r.groesste ? T(" - das Verfahren nimmt die fernste"_cp)
                                           : T(" - das Verfahren nimmt die nächste"_cp)),
                        satz, kurz});
      }
      const std::string satz = T("Falsch: "_cp) + A + T(" hat "_cp) + MassName(r.mass) + " " + va + ", " + B + vergleich + vb;
      return Passend({satz + (r.groesste ? T(" - das Verfahren nimmt den größten"_cp)
                                         : T(" - das Verfahren nimmt den kleinsten"_cp)),
                      satz, kurz});
    }
    case URTEILART::OFFEN: return {};
  }
  return {};
}

// The cities 1..n that `w` lacks.
WEG Fehlende(int n, const WEG& w) {
  bool drin[tsp::MAXSTADT + 1] = {};
  for (const STADTNR c : w) drin[c] = true;
  WEG k;
  for (int c = 1; c <= n; ++c)
    if (!drin[c]) k.push_back(static_cast<STADTNR>(c));
  return k;
}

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
    int teil[tsp::MAXSTADT + 1];
    Teile(stand, teil);
    const REGEL r = Kandidaten(u, f, k);
    const std::uint32_t gesucht = Schluessel(f, teile, teil);
    const KANDIDAT* best = nullptr;
    for (const KANDIDAT& c : k) {
      if (Schluessel(f, c.a, teil) != gesucht) continue;
      if (best == nullptr || Besser(r, c.wert, best->wert)) best = &c;
    }
    f.loesung = best != nullptr ? best->a : teile;
    u.fragen.push_back(f);
    stand = s.weg;
  }
}

void JsonText(std::string& aus, const std::string& cp437) {
  aus += '"';
  for (const char ch : platform::Cp437ToUtf8(cp437)) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      aus += '\\';
      aus += ch;
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      aus += buf;
    } else {
      aus += ch;
    }
  }
  aus += '"';
}

// A value as `trace` writes it: a whole number as such, NaN and infinity as null.
void JsonWert(std::string& aus, double w) {
  if (!std::isfinite(w)) {
    aus += "null";
    return;
  }
  char buf[40];
  if (std::trunc(w) == w && std::fabs(w) < 9.0e15) {
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(w));
  } else {
    std::snprintf(buf, sizeof buf, "%.17g", w);
  }
  aus += buf;
}

const char* ArtName(FRAGEART a) {
  switch (a) {
    case FRAGEART::STADT: return "city";
    case FRAGEART::KANTE: return "edge";
    case FRAGEART::PAAR: return "pair";
  }
  return "";
}

}  // namespace

bool UEBUNG_VORHANDEN(int verfahren) {
  const FAMILIE f = Familie(verfahren);
  return f != FAMILIE::KEINE && f != FAMILIE::NOCH_NICHT;
}

UEBUNG UEBUNG_ANLEGEN(const tsp::INSTANZ& inst, int verfahren, const WEG& start, STADTNR anfang) {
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
  MITSCHRIFT m;
  m.schritte = &u.schritte;
  FORTSCHRITT f;
  f.beobachter = &m;
  ERGEBNIS e;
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
  std::vector<KANDIDAT> k;
  const REGEL r = Kandidaten(u, f, k);
  int teil[tsp::MAXSTADT + 1];
  Teile(f.weg, teil);
  URTEIL ur;
  ur.mass = r.mass;
  const std::uint32_t loesung = Schluessel(f, f.loesung, teil);
  Wert(f, k, r, loesung, teil, ur.wert_verfahren);
  ANTWORT gelesen = a;
  if (a.art == f.art) {
    ur.wert_antwort_da = Wert(f, k, r, Schluessel(f, a, teil), teil, ur.wert_antwort);
    // An edge named against the tour's direction is the same edge.
    if (!ur.wert_antwort_da && f.art == FRAGEART::KANTE) {
      std::swap(gelesen.stadt[0], gelesen.stadt[1]);
      ur.wert_antwort_da = Wert(f, k, r, Schluessel(f, gelesen, teil), teil, ur.wert_antwort);
      if (!ur.wert_antwort_da) gelesen = a;
    }
  }
  if (ur.wert_antwort_da && Schluessel(f, gelesen, teil) == loesung) {
    ur.art = URTEILART::RICHTIG;
  } else if (ur.wert_antwort_da && Gleichwertig(ur.wert_antwort, ur.wert_verfahren)) {
    ur.art = URTEILART::AUCH_RICHTIG;
  } else {
    ur.art = URTEILART::FALSCH;
  }
  ur.text = UrteilText(ur, r, gelesen, f.loesung);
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
  std::vector<KANDIDAT> k;
  const REGEL r = Kandidaten(u, f, k);
  const KANDIDAT* w = Wahl(k, r);
  return w != nullptr ? w->a : ANTWORT{};
}

bool ANTWORT_LESEN(const UEBUNG& u, int frage, std::string_view zeile, ANTWORT& a) {
  const UEBUNGSFRAGE& f = u.fragen[static_cast<std::size_t>(frage)];
  a = ANTWORT{};
  a.art = f.art;
  // Whole numbers separated by a dash (or blanks for a pair), nothing else.
  int zahlen[2] = {0, 0};
  int anzahl = 0;
  bool strich = false;
  std::size_t i = 0;
  const auto blanks = [&] {
    while (i < zeile.size() && (zeile[i] == ' ' || zeile[i] == '\t' || zeile[i] == '\r')) ++i;
  };
  blanks();
  while (i < zeile.size()) {
    if (zeile[i] < '0' || zeile[i] > '9' || anzahl == 2) return false;
    long z = 0;
    while (i < zeile.size() && zeile[i] >= '0' && zeile[i] <= '9') {
      z = z * 10 + (zeile[i] - '0');
      if (z > tsp::MAXSTADT) return false;
      ++i;
    }
    if (z < 1 || z > u.inst.n) return false;
    zahlen[anzahl++] = static_cast<int>(z);
    blanks();
    if (i < zeile.size() && zeile[i] == '-') {
      if (anzahl != 1) return false;
      strich = true;
      ++i;
      blanks();
      if (i == zeile.size()) return false;
    }
  }
  if (f.art == FRAGEART::STADT) {
    if (anzahl != 1) return false;
  } else {
    if (anzahl != 2) return false;
    if (f.art == FRAGEART::KANTE && !strich) return false;
  }
  for (int j = 0; j < anzahl; ++j) a.stadt[j] = static_cast<STADTNR>(zahlen[j]);
  return true;
}

std::string ANTWORT_TEXT(const ANTWORT& a) {
  switch (a.art) {
    case FRAGEART::STADT: return Zahl(a.stadt[0]);
    case FRAGEART::KANTE:
    case FRAGEART::PAAR: return Zahl(a.stadt[0]) + "-" + Zahl(a.stadt[1]);
  }
  return {};
}

namespace {

std::string Endtext(int richtig, std::size_t fragen) {
  return T("Übung beendet: "_cp) + Zahl(static_cast<std::uint64_t>(richtig)) + T(" von "_cp) + Zahl(fragen) +
         T(" Schritten richtig"_cp);
}

}  // namespace

std::string UEBUNG_ENDTEXT(const UEBUNG& u) { return Endtext(u.richtig, u.fragen.size()); }

const char* URTEIL_NAME(URTEILART a) {
  switch (a) {
    case URTEILART::RICHTIG: return "right";
    case URTEILART::AUCH_RICHTIG: return "also right";
    case URTEILART::FALSCH: return "wrong";
    case URTEILART::OFFEN: return "open";
  }
  return "";
}

const char* MASS_FELD(MASS m) {
  switch (m) {
    case MASS::ENTFERNUNG: return "distance";
    case MASS::QUOTIENT: return "ratio";
    case MASS::SUMME: return "sum";
    case MASS::PRODUKT: return "product";
    case MASS::ZUWACHS: return "growth";
    case MASS::NUMMER: return "number";
  }
  return "";
}

std::string UEBUNG_ZEILE(const UEBUNG& u, int frage, const ANTWORT* a, const URTEIL& urteil) {
  const UEBUNGSFRAGE& f = u.fragen[static_cast<std::size_t>(frage)];
  std::string j = "{\"question\":" + std::to_string(frage + 1) + ",\"step\":" + std::to_string(f.schritt) +
                  ",\"kind\":\"" + ArtName(f.art) + "\",\"prompt\":";
  JsonText(j, f.text);
  j += ",\"answer\":";
  if (a != nullptr) {
    JsonText(j, ANTWORT_TEXT(*a));
  } else {
    j += "null";
  }
  j += ",\"verdict\":\"";
  j += URTEIL_NAME(urteil.art);
  j += "\",\"method_answer\":";
  JsonText(j, ANTWORT_TEXT(f.loesung));
  j += ",\"measure\":\"";
  j += MASS_FELD(urteil.mass);
  j += "\",\"answer_value\":";
  if (a != nullptr && urteil.wert_antwort_da) {
    JsonWert(j, urteil.wert_antwort);
  } else {
    j += "null";
  }
  j += ",\"method_value\":";
  JsonWert(j, urteil.wert_verfahren);
  j += ",\"text\":";
  JsonText(j, urteil.text);
  j += "}";
  return j;
}

std::string UEBUNG_SCHLUSSZEILE(const UEBUNG& u, int richtig) {
  std::string j = "{\"method\":" + std::to_string(u.verfahren) + ",\"start\":" + std::to_string(u.anfang) +
                  ",\"right\":" + std::to_string(richtig) + ",\"questions\":" + std::to_string(u.fragen.size()) +
                  ",\"tour\":[";
  for (int i = 1; i <= u.weg.size(); ++i) {
    if (i > 1) j += ',';
    j += std::to_string(u.weg[i]);
  }
  j += "],\"length\":" + std::to_string(u.laenge) + ",\"text\":";
  JsonText(j, Endtext(richtig, u.fragen.size()));
  j += "}";
  return j;
}

std::string UEBUNG_PROTOKOLL(const UEBUNG& u) {
  std::string t;
  for (std::size_t q = 0; q < u.fragen.size(); ++q) {
    if (q < u.antworten.size()) {
      t += UEBUNG_ZEILE(u, static_cast<int>(q), &u.antworten[q], u.urteile[q]);
    } else {
      // An open question still shows the method's choice and its value.
      URTEIL offen = UEBUNG_PRUEFEN(u, static_cast<int>(q), u.fragen[q].loesung);
      offen.art = URTEILART::OFFEN;
      offen.wert_antwort_da = false;
      offen.text.clear();
      t += UEBUNG_ZEILE(u, static_cast<int>(q), nullptr, offen);
    }
    t += '\n';
  }
  t += UEBUNG_SCHLUSSZEILE(u, u.richtig);
  t += '\n';
  return t;
}

}  // namespace tsp_alg
