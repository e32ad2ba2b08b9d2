#include "solver/schritt.h"

#include <cinttypes>
#include <cstdio>

#include "platform/cp437.h"

namespace tsp_alg {

using platform::operator""_cp;

namespace {

// Lengths as the message bar shows the length of a tour.
std::string Laenge(std::int64_t tausendstel) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(tausendstel) / 1000.0);
  return buf;
}

std::string Zahl(std::uint64_t n) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%" PRIu64, n);
  return buf;
}

std::string Stadt(tsp::STADTNR c) { return Zahl(c); }

std::string Kante(const KANTE& k) { return Stadt(k.von) + "-" + Stadt(k.nach); }

std::string MitLaenge(std::string t, std::int64_t l) {
  if (l >= 0) t += std::string(" - ") + std::string("Länge "_cp) + Laenge(l);
  return t;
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
      t = "Tiefe " + Zahl(static_cast<std::uint64_t>(s.tiefe)) + ": Kante " +
          Kante(ein ? s.hinzu[0] : s.entfernt[0]) + (ein ? " aufgenommen" : " ausgeschlossen") +
          " - Schranke " + Laenge(s.schranke);
      break;
    }
    case SCHRITTTYP::RUNDREISE:
      t = MitLaenge("Neue beste Rundreise", s.laenge);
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

void MELDE_ANGEHAENGT(const FORTSCHRITT& f, const tsp::WEG& W, const bool* besucht) {
  SCHRITT s;
  s.art = SCHRITTTYP::ANGEHAENGT;
  s.stadt = W.last();
  s.weg = W;
  s.laenge = tsp::WEGLAENGE(W);
  if (besucht != nullptr) {
    for (int I = 1; I <= tsp::STADTANZAHL; ++I)
      if (!besucht[I]) s.kandidaten.push_back(static_cast<tsp::STADTNR>(I));
  }
  if (W.size() >= 2) s.hinzu[s.anzahl_hinzu++] = {W[W.size() - 1], W.last()};
  MELDE(f, s);
}

void MELDE_EINGEFUEGT(const FORTSCHRITT& f, const tsp::WEG& W, int pos) {
  SCHRITT s;
  s.art = SCHRITTTYP::EINGEFUEGT;
  s.stadt = W[pos];
  s.weg = W;
  s.laenge = tsp::WEGLAENGE(W);
  const tsp::STADTNR a = W[pos - 1];
  const tsp::STADTNR b = W[pos + 1];
  s.entfernt[s.anzahl_entfernt++] = {a, b};
  s.hinzu[s.anzahl_hinzu++] = {a, W[pos]};
  s.hinzu[s.anzahl_hinzu++] = {W[pos], b};
  MELDE(f, s);
}

void MELDE_STARTSTADT(const FORTSCHRITT& f, tsp::STADTNR anfang, const tsp::WEG& w, const tsp::WEG& beste,
                      std::int64_t m) {
  SCHRITT s;
  s.art = SCHRITTTYP::STARTSTADT;
  s.stadt = anfang;
  s.weg = w;
  s.laenge = tsp::WEGLAENGE(w);
  if (m < tsp::MAXENTFERNUNG) {
    s.beste = beste;
    s.bestlaenge = m;
  }
  MELDE(f, s);
}

void KANTEN_UNTERSCHIED(const tsp::WEG& alt, const tsp::WEG& neu, SCHRITT& s) {
  // The two neighbours of each city in a round trip, as a bit mask per city.
  auto Nachbarn = [](const tsp::WEG& w, std::uint64_t (&m)[tsp::MAXSTADT + 1][2]) {
    for (auto& z : m) z[0] = z[1] = 0;
    for (int i = 1; i < w.size(); ++i) {
      const int a = w[i];
      const int b = w[i + 1];
      if (a == b) continue;
      m[a][b / 64] |= std::uint64_t{1} << (b % 64);
      m[b][a / 64] |= std::uint64_t{1} << (a % 64);
    }
  };
  std::uint64_t ma[tsp::MAXSTADT + 1][2];
  std::uint64_t mn[tsp::MAXSTADT + 1][2];
  Nachbarn(alt, ma);
  Nachbarn(neu, mn);
  s.anzahl_entfernt = 0;
  s.anzahl_hinzu = 0;
  for (int a = 1; a <= tsp::MAXSTADT; ++a) {
    for (int b = a + 1; b <= tsp::MAXSTADT; ++b) {
      const std::uint64_t bit = std::uint64_t{1} << (b % 64);
      const bool inAlt = (ma[a][b / 64] & bit) != 0;
      const bool inNeu = (mn[a][b / 64] & bit) != 0;
      const KANTE k{static_cast<tsp::STADTNR>(a), static_cast<tsp::STADTNR>(b)};
      if (inAlt && !inNeu && s.anzahl_entfernt < SCHRITT::kKanten) s.entfernt[s.anzahl_entfernt++] = k;
      if (inNeu && !inAlt && s.anzahl_hinzu < SCHRITT::kKanten) s.hinzu[s.anzahl_hinzu++] = k;
    }
  }
}

}  // namespace tsp_alg
