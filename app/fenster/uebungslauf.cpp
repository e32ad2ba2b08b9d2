#include "app/fenster/uebungslauf.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "app/fenster/beikasten.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "toolkit/farben.h"
#include "toolkit/grafik.h"
#include "toolkit/maus.h"
#include "workbench/bildschirm/anzeige.h"
#include "workbench/bildschirm/bild.h"
#include "workbench/bildschirm/dateien.h"
#include "workbench/bildschirm/hilfe.h"
#include "workbench/bildschirm/matrixbild.h"
#include "workbench/kern/texte.h"

namespace fenster {

using platform::operator""_cp;
using tsp_alg::ANTWORT;
using tsp_alg::FRAGEART;
using tsp_alg::UEBUNG;
using tsp_alg::UEBUNGSFRAGE;
using tsp_alg::URTEIL;
using tsp_alg::URTEILART;

namespace {

std::string T(std::string_view deutsch) { return std::string(tsp::TEXT(deutsch)); }

// The colours of the marks: the answer green or red, the method's own
// choice as the step view shows a step's city, the first of two clicks white.
constexpr std::uint16_t kRichtig = grafik::kHellgruen;
constexpr std::uint16_t kFalsch = grafik::kHellrot;
constexpr std::uint16_t kVerfahren = grafik::kHellcyan;
constexpr std::uint16_t kErsteWahl = grafik::kWeiss;

// What the user did while the exercise waited: a click in the map (its
// place in MAUSX, MAUSY), a key (code page 437; the keys of the look back,
// the card and the boxes are handled in Warten), or Escape and the
// window's close request, which end the exercise.
struct EINGABE {
  enum ART { KLICK, TASTE, ENDE } art = ENDE;
  int taste = 0;
};

// The exercise on the screen, for the look back from within Warten: the
// questions before `aktuell` are answered and can be seen again.
struct RUECKBLICK {
  const UEBUNG* u = nullptr;
  int aktuell = 0;
};
RUECKBLICK g_rueckblick;

// Left, Home (and Backspace where no number is typed): the earlier
// questions with their answers and verdicts; C, L: the code or the legend
// over the screen until the next key; F1: the method's card. ENDE for
// Escape or the close request met meanwhile; TASTE when the screen is the
// current one again.
EINGABE::ART Nebenbei(int taste, bool erweitert);

// C or L (either case).
bool KastenTaste(int t) { return BEIKASTEN_TASTE(BEIKASTEN::KEINER, t) != BEIKASTEN::KEINER; }

// Waits for a fresh press of the left button in the map (with `klick`,
// released again) or a key. The close request stays for the main menu,
// which asks. `tippen`: Backspace belongs to the number typed.
EINGABE Warten(bool klick, bool tippen = false) {
  tsp::MAUS_ZEIGEN();
  bool gedrueckt = true;  // a button held from before is no click
  for (;;) {
    maus::MAUSSTATUS();
    if (platform::QuitRequested()) return {};
    while (platform::KeyPressed()) {
      const int k = platform::ReadKey();
      if (k == platform::kKeyEscape) return {};
      const bool erweitert = k == 0;
      const int t = erweitert ? platform::ReadKey() : k;
      const bool neben = erweitert ? (t == platform::kExtLeft || t == platform::kExtHome || t == platform::kExtF1)
                                   : (KastenTaste(t) || (t == platform::kKeyBackspace && !tippen));
      if (neben) {
        if (Nebenbei(t, erweitert) == EINGABE::ENDE) return {};
        gedrueckt = true;
        continue;
      }
      if (erweitert) continue;
      return {EINGABE::TASTE, t};
    }
    if (maus::MAUS_STATUS == 0) {
      gedrueckt = false;
      continue;
    }
    if (gedrueckt) continue;
    gedrueckt = true;
    if (!klick || maus::MAUS_STATUS != 1 || grafik::CHKMENU(maus::MAUSX, maus::MAUSY, tsp::KARTE) != 1) continue;
    const std::int16_t x = maus::MAUSX;
    const std::int16_t y = maus::MAUSY;
    maus::WARTE_MAUS(0);
    maus::MAUSX = x;
    maus::MAUSY = y;
    maus::VERSTECKE_MAUS();
    return {EINGABE::KLICK, 0};
  }
}

bool Weiter(const EINGABE& e) { return e.art == EINGABE::TASTE && (e.taste == ' ' || e.taste == platform::kKeyEnter); }

// The last click in map window pixels.
int KlickX() { return maus::MAUSX - grafik::WINDOWPAR.X1; }
int KlickY() { return maus::MAUSY - grafik::WINDOWPAR.Y1; }

// Branch and bound's questions stand over the node's matrix, with nothing
// of what they ask: the table before the root's reduction for its bound,
// the penalties and the chosen zero left out throughout.
bool InDerMatrix(FRAGEART art) { return art == FRAGEART::ZAHL || art == FRAGEART::JA_NEIN || art == FRAGEART::ZELLE; }
tsp::KNOTEN_ZEIGEN MatrixFuer(const UEBUNGSFRAGE& f) {
  tsp::KNOTEN_ZEIGEN z;
  z.vorher = f.art == FRAGEART::ZAHL;
  z.strafen = false;
  z.wahl = false;
  z.leiste = false;
  return z;
}

// The city nearest to the last click.
tsp::STADTNR GeklickteStadt() { return tsp::FINDE_STADT(grafik::MX(maus::MAUSX), grafik::MY(maus::MAUSY)); }

// The line an edge of `w` is drawn on, in map window pixels.
struct LINIE {
  double ax, ay, bx, by;
};
constexpr double kGegenspur = 4.0;  // pixels between the two directions of one pair

bool HatKante(const tsp::WEG& w, tsp::STADTNR a, tsp::STADTNR b) {
  for (int i = 2; i <= w.size(); ++i)
    if (w[i - 1] == a && w[i] == b) return true;
  return false;
}

LINIE Linie(const tsp::WEG& w, tsp::STADTNR a, tsp::STADTNR b) {
  LINIE l{static_cast<double>(grafik::XV(tsp::STADTKARTE[a].X)), static_cast<double>(grafik::YV(tsp::STADTKARTE[a].Y)),
          static_cast<double>(grafik::XV(tsp::STADTKARTE[b].X)), static_cast<double>(grafik::YV(tsp::STADTKARTE[b].Y))};
  const double dx = l.bx - l.ax;
  const double dy = l.by - l.ay;
  const double laenge = std::sqrt(dx * dx + dy * dy);
  // Both directions on one line could not be told apart by a click: each
  // moves to its own side.
  if (laenge > 0 && HatKante(w, b, a)) {
    const double ox = -dy / laenge * kGegenspur;
    const double oy = dx / laenge * kGegenspur;
    l = {l.ax + ox, l.ay + oy, l.bx + ox, l.by + oy};
  }
  return l;
}

bool Gueltig(tsp::STADTNR a, tsp::STADTNR b) { return a != 0 && b != 0 && a != b && a <= tsp::MAXSTADT && b <= tsp::MAXSTADT; }

std::int16_t Pixel(double v) { return static_cast<std::int16_t>(std::lround(v)); }

// Edge a-b of `w` in the current colour, on its own line.
void Kante(const tsp::WEG& w, tsp::STADTNR a, tsp::STADTNR b, int dx = 0, int dy = 0) {
  if (!Gueltig(a, b)) return;
  const LINIE l = Linie(w, a, b);
  grafik::ARROW(static_cast<std::int16_t>(Pixel(l.ax) + dx), static_cast<std::int16_t>(Pixel(l.ay) + dy),
                static_cast<std::int16_t>(Pixel(l.bx) + dx), static_cast<std::int16_t>(Pixel(l.by) + dy));
}

void Rahmen(tsp::STADTNR c, std::uint16_t farbe) {
  if (c == 0 || c > tsp::MAXSTADT) return;
  const int x = grafik::XV(tsp::STADTKARTE[c].X);
  const int y = grafik::YV(tsp::STADTKARTE[c].Y);
  platform::SetColor(farbe);
  platform::Rectangle(x - 5, y - 5, x + 5, y + 5);
  tsp::ZEICHNE_STADT(c);
}

// An edge three pixels wide in every direction, so that its colour shows
// over the tour's.
void DickeKante(const tsp::WEG& w, tsp::STADTNR a, tsp::STADTNR b, std::uint16_t farbe) {
  platform::SetColor(farbe);
  constexpr int kVersatz[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& v : kVersatz) Kante(w, a, b, v[0], v[1]);
}

// How many edges an answer of kind `art` names.
int Kanten(FRAGEART art) { return art == FRAGEART::DREIKANTEN ? 3 : art == FRAGEART::ZWEIKANTEN ? 2 : 1; }

// The cell of the node's matrix with the row city `zeile` and the column
// city `spalte`, framed twice.
void Zelle(const UEBUNGSFRAGE& f, tsp::STADTNR zeile, tsp::STADTNR spalte, std::uint16_t farbe) {
  const tsp::ZELLENRAHMEN r = ZELLE_IN_FRAGE(f, zeile, spalte);
  if (r.x2 == 0) return;
  platform::SetColor(farbe);
  platform::Rectangle(r.x1, r.y1, r.x2, r.y2);
  platform::Rectangle(r.x1 - 1, r.y1 - 1, r.x2 + 1, r.y2 + 1);
}

// Answer `a` to question `f` on the map (over its path, tour or sub-tours)
// or in the node's matrix.
void Markiere(const UEBUNGSFRAGE& f, const ANTWORT& a, std::uint16_t farbe) {
  const tsp::WEG& w = f.weg;
  // "None", yes or no and a number name nothing on the screen; the bar says it.
  if (a.keiner) return;
  maus::VERSTECKE_MAUS();
  grafik::WINDOWON();
  switch (a.art) {
    case FRAGEART::STADT: Rahmen(a.stadt[0], farbe); break;
    case FRAGEART::KANTE: DickeKante(w, a.stadt[0], a.stadt[1], farbe); break;
    case FRAGEART::PAAR:
      Rahmen(a.stadt[0], farbe);
      Rahmen(a.stadt[1], farbe);
      break;
    case FRAGEART::ZWEIKANTEN:
    case FRAGEART::DREIKANTEN:
      for (int k = 0; k < Kanten(a.art); ++k) DickeKante(w, a.stadt[2 * k], a.stadt[2 * k + 1], farbe);
      break;
    case FRAGEART::ZELLE: Zelle(f, a.stadt[0], a.stadt[1], farbe); break;
    case FRAGEART::ZAHL:
    case FRAGEART::ANTEIL:
    case FRAGEART::JA_NEIN: break;
  }
  grafik::WINDOWOFF();
}

// The map as it was before the method's step, as the step view draws a
// partial tour: the tree a walk follows in grey, the path, tour, tree or
// sub-tours in brown, the cities that may
// be named magenta, the start white, the city an edge is sought for light
// cyan; the question in the bar in the colours of a prompt.
void FrageZeigen(const UEBUNG& u, const UEBUNGSFRAGE& f) {
  maus::VERSTECKE_MAUS();
  if (InDerMatrix(f.art)) {
    tsp::ZEICHNE_KNOTEN(f.knoten, MatrixFuer(f));
    tsp::MELDUNG(f.text, grafik::kFrage);
    return;
  }
  grafik::WINDOWON();
  platform::ClearViewPort();
  // Grey underneath, as in the step view: the tree a walk follows.
  platform::SetColor(grafik::kDunkelgrau);
  for (int i = 2; i <= f.baum.size(); ++i) tsp::ZEICHNE_KANTE(f.baum[i - 1], f.baum[i]);
  platform::SetColor(grafik::kBraun);
  for (int i = 2; i <= f.weg.size(); ++i) Kante(f.weg, f.weg[i - 1], f.weg[i]);
  platform::SetColor(grafik::kGelb);
  for (int i = 1; i <= tsp::STADTANZAHL; ++i) tsp::ZEICHNE_STADT(static_cast<tsp::STADTNR>(i));
  platform::SetColor(grafik::kHellmagenta);
  for (const tsp::STADTNR c : f.kandidaten) tsp::ZEICHNE_STADT(c);
  platform::SetColor(grafik::kWeiss);
  if (u.anfang != 0) tsp::ZEICHNE_STADT(u.anfang);
  platform::SetColor(kVerfahren);
  if (f.stadt != 0) tsp::ZEICHNE_STADT(f.stadt);
  grafik::WINDOWOFF();
  tsp::MELDUNG(f.text, grafik::kFrage);
}

// The code's line of the step a question asks for (0: no step answers it).
int CodeZeile(const UEBUNG& u, const UEBUNGSFRAGE& f) {
  if (f.schritt < 1 || static_cast<std::size_t>(f.schritt) > u.schritte.size()) return 0;
  return u.schritte[static_cast<std::size_t>(f.schritt - 1)].zeile;
}

// What the colours of a question's map mean, as FrageZeigen and Markiere
// draw them; nothing for the node's matrix.
std::vector<tsp::LEGENDENZEILE> FragenLegende(const UEBUNG& u, const UEBUNGSFRAGE& f, const URTEIL* r) {
  if (InDerMatrix(f.art)) return {};
  tsp::BILDROLLEN rollen;
  rollen.strich[static_cast<int>(tsp::KARTENROLLE::BAUM)] = f.baum.size() > 1;
  rollen.strich[static_cast<int>(tsp::KARTENROLLE::WEG)] = f.weg.size() > 1;
  rollen.stadt[static_cast<int>(tsp::STADTROLLE::STADT)] = true;
  rollen.stadt[static_cast<int>(tsp::STADTROLLE::KANDIDAT)] = !f.kandidaten.empty();
  rollen.stadt[static_cast<int>(tsp::STADTROLLE::START)] = u.anfang != 0;
  rollen.stadt[static_cast<int>(tsp::STADTROLLE::SCHRITT)] = f.stadt != 0;
  std::vector<tsp::LEGENDENZEILE> z = tsp::LEGENDE(rollen);
  if (r == nullptr) return z;
  const bool stadt = f.art == FRAGEART::STADT || f.art == FRAGEART::PAAR;
  if (r->art == URTEILART::FALSCH) {
    z.push_back({kFalsch, stadt, T("deine Antwort (falsch)"_cp)});
  } else {
    z.push_back({kRichtig, stadt, T("deine Antwort (richtig)"_cp)});
  }
  if (r->art != URTEILART::RICHTIG) z.push_back({kVerfahren, stadt, T("die Wahl des Verfahrens"_cp)});
  return z;
}

// The step the box's place is sought for: the question's map.
tsp::SCHRITT FragenBild(const UEBUNGSFRAGE& f) {
  tsp::SCHRITT s;
  s.weg = f.weg;
  s.beste = f.baum;
  return s;
}

// The page's panel for question `q` (answered: with its verdict's marks).
void FrageMelden(const UEBUNG& u, int q) {
  const UEBUNGSFRAGE& f = u.fragen[static_cast<std::size_t>(q)];
  const URTEIL* r = static_cast<std::size_t>(q) < u.urteile.size() ? &u.urteile[static_cast<std::size_t>(q)] : nullptr;
  BEIWERK_MELDEN(u.verfahren, CodeZeile(u, f), FragenLegende(u, f, r));
}

// An answered question as it was shown once answered: the method's choice
// where it differs, the answer green or red, the verdict in the bar.
void UrteilZeigen(const UEBUNG& u, int q) {
  const UEBUNGSFRAGE& f = u.fragen[static_cast<std::size_t>(q)];
  const ANTWORT& a = u.antworten[static_cast<std::size_t>(q)];
  const URTEIL& r = u.urteile[static_cast<std::size_t>(q)];
  const bool richtig = r.art != URTEILART::FALSCH;
  // The method's choice first: where it shares a city with the answer
  // (a pair), the answer's colour stays on top.
  if (r.art != URTEILART::RICHTIG) Markiere(f, f.loesung, kVerfahren);
  Markiere(f, a, richtig ? kRichtig : kFalsch);
  tsp::MELDUNG(r.text, richtig ? grafik::kFrage : grafik::kFehler);
  FrageMelden(u, q);
}

// The whole canvas, kept while something is shown over it or in its place.
class BILDSICHERUNG {
 public:
  BILDSICHERUNG() {
    const std::uint8_t* p = platform::CanvasPixels();
    pixel_.assign(p, p + static_cast<std::size_t>(platform::CanvasWidth()) * platform::CanvasHeight());
  }
  void Zurueck() const {
    maus::VERSTECKE_MAUS();
    const platform::ViewPort ansicht = platform::GetViewPort();
    platform::SetViewPort(0, 0, platform::GetMaxX(), platform::GetMaxY(), true);
    const int w = platform::CanvasWidth();
    for (int y = 0; y < platform::CanvasHeight(); ++y)
      for (int x = 0; x < w; ++x) platform::PutPixel(x, y, pixel_[static_cast<std::size_t>(y) * w + x]);
    platform::SetViewPort(ansicht.x1, ansicht.y1, ansicht.x2, ansicht.y2, true);
    tsp::MAUS_ZEIGEN();
  }

 private:
  std::vector<std::uint8_t> pixel_;
};

// The next key (an extended one: `erweitert`, `taste` its second code) or,
// with `klick`, a press of a button anywhere, released again; `ende`: the
// close request.
struct TASTENDRUCK {
  bool ende = false;
  bool klick = false;
  bool erweitert = false;
  int taste = 0;
};
TASTENDRUCK NaechsteTaste(bool klick) {
  for (;;) {
    maus::MAUSSTATUS();
    if (platform::QuitRequested()) return {true};
    if (klick && maus::MAUS_STATUS != 0) {
      maus::WARTE_MAUS(0);
      return {false, true};
    }
    if (!platform::KeyPressed()) continue;
    TASTENDRUCK d;
    d.taste = platform::ReadKey();
    d.erweitert = d.taste == 0;
    if (d.erweitert) d.taste = platform::ReadKey();
    return d;
  }
}

// C or L: the box over the screen (the map's questions only) until a key
// or a click; another C or L shows the other box. The screen is put back.
void KastenZeigen(const UEBUNG& u, int q, int taste) {
  const UEBUNGSFRAGE& f = u.fragen[static_cast<std::size_t>(q)];
  if (InDerMatrix(f.art)) return;
  const URTEIL* r = static_cast<std::size_t>(q) < u.urteile.size() ? &u.urteile[static_cast<std::size_t>(q)] : nullptr;
  const BILDSICHERUNG unter;
  BEIKASTEN k = BEIKASTEN_TASTE(BEIKASTEN::KEINER, taste);
  while (k != BEIKASTEN::KEINER) {
    unter.Zurueck();
    BEIKASTEN_ZEIGEN(k, u.verfahren, FragenBild(f), CodeZeile(u, f), FragenLegende(u, f, r));
    const TASTENDRUCK d = NaechsteTaste(true);
    const BEIKASTEN naechster = d.ende || d.klick || d.erweitert ? k : BEIKASTEN_TASTE(k, d.taste);
    k = naechster == BEIKASTEN::KEINER || naechster == k ? BEIKASTEN::KEINER : naechster;
  }
  unter.Zurueck();
}

// A number typed after the question in the bar, as the prompts take one:
// digits, a point or a comma, Backspace; Enter reads it (ANTWORT_LESEN),
// a line that is no number stays to be mended. False for Escape.
bool ZahlTippen(const UEBUNG& u, int q, ANTWORT& a) {
  const UEBUNGSFRAGE& f = u.fragen[static_cast<std::size_t>(q)];
  const std::size_t platz = tsp::MELDUNGSBREITE() > f.text.size() + 2 ? tsp::MELDUNGSBREITE() - f.text.size() - 2 : 0;
  std::string zeile;
  for (;;) {
    tsp::MELDUNG(f.text + " " + zeile + "_", grafik::kFrage);
    const EINGABE e = Warten(false, true);
    if (e.art == EINGABE::ENDE) return false;
    if (e.art != EINGABE::TASTE) continue;
    if (e.taste == platform::kKeyEnter) {
      if (tsp_alg::ANTWORT_LESEN(u, q, zeile, a)) return true;
    } else if (e.taste == platform::kKeyBackspace) {
      if (!zeile.empty()) zeile.pop_back();
    } else if (((e.taste >= '0' && e.taste <= '9') || e.taste == '.' || e.taste == ',' || e.taste == '-') &&
               zeile.size() < platz) {
      zeile += static_cast<char>(e.taste);
    }
  }
}

// The answer to question `q`: clicked on the map or in the node's matrix,
// a key (0 for "none" where that is an answer, j or y and n for yes or
// no) or a number typed. False for Escape.
bool Antworten(const UEBUNG& u, int q, ANTWORT& a) {
  const UEBUNGSFRAGE& f = u.fragen[static_cast<std::size_t>(q)];
  a = ANTWORT{};
  a.art = f.art;
  // Waits for a click; false for Escape, and `keiner` set for the key 0.
  const auto Klick = [&]() {
    for (;;) {
      const EINGABE e = Warten(true);
      if (e.art == EINGABE::ENDE) return false;
      if (e.art == EINGABE::TASTE && e.taste == '0' && f.keine) {
        a.keiner = true;
        return true;
      }
      if (e.art == EINGABE::KLICK) return true;
    }
  };
  switch (f.art) {
    case FRAGEART::STADT:
      for (;;) {
        if (!Klick()) return false;
        if (a.keiner) return true;
        a.stadt[0] = GeklickteStadt();
        if (a.stadt[0] != 0) return true;
      }
    case FRAGEART::KANTE:
    case FRAGEART::ZWEIKANTEN:
    case FRAGEART::DREIKANTEN:
      // One click near the middle of each edge; the ones named so far are
      // drawn white, and a second click on one of them names nothing new.
      for (int n = 0; n < Kanten(f.art);) {
        if (!Klick()) return false;
        if (a.keiner) return true;
        const tsp::KANTE k = KANTE_BEI(f.weg, KlickX(), KlickY());
        bool schon = k.von == 0;
        for (int j = 0; j < n; ++j) schon = schon || (a.stadt[2 * j] == k.von && a.stadt[2 * j + 1] == k.nach);
        if (schon) continue;
        a.stadt[2 * n] = k.von;
        a.stadt[2 * n + 1] = k.nach;
        ++n;
        if (n < Kanten(f.art)) {
          ANTWORT bisher;
          bisher.art = FRAGEART::KANTE;
          bisher.stadt[0] = k.von;
          bisher.stadt[1] = k.nach;
          Markiere(f, bisher, kErsteWahl);
        }
      }
      return true;
    case FRAGEART::PAAR:
      for (int n = 0; n < 2;) {
        if (!Klick()) return false;
        if (a.keiner) return true;
        const tsp::STADTNR c = GeklickteStadt();
        // The same city twice names one sub-tour only: the second click
        // is still to come.
        if (c == 0 || (n == 1 && c == a.stadt[0])) continue;
        a.stadt[n++] = c;
        if (n == 1) {
          ANTWORT erste = a;
          erste.art = FRAGEART::STADT;
          Markiere(f, erste, kErsteWahl);
        }
      }
      return true;
    case FRAGEART::ZELLE:
      for (;;) {
        if (!Klick()) return false;
        int i = 0;
        int j = 0;
        if (!tsp::KNOTEN_ZELLE_BEI(f.knoten, MatrixFuer(f), KlickX(), KlickY(), i, j)) continue;
        a.stadt[0] = f.knoten.zeilen[static_cast<std::size_t>(i)];
        a.stadt[1] = f.knoten.spalten[static_cast<std::size_t>(j)];
        return true;
      }
    case FRAGEART::JA_NEIN:
      for (;;) {
        const EINGABE e = Warten(false);
        if (e.art == EINGABE::ENDE) return false;
        if (e.art != EINGABE::TASTE) continue;
        // j in German, y in English; both are taken in either language.
        if (e.taste == 'j' || e.taste == 'J' || e.taste == 'y' || e.taste == 'Y') {
          a.ja = true;
          return true;
        }
        if (e.taste == 'n' || e.taste == 'N') return true;
      }
    // A length or a probability, typed as the bar writes it.
    case FRAGEART::ZAHL:
    case FRAGEART::ANTEIL: return ZahlTippen(u, q, a);
  }
  return false;
}

// Squared distance of (px, py) from the segment (ax, ay)-(bx, by), in pixels.
double AbstandQuadrat(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax;
  const double dy = by - ay;
  const double l = dx * dx + dy * dy;
  double t = l > 0 ? ((px - ax) * dx + (py - ay) * dy) / l : 0.0;
  if (t < 0) t = 0;
  if (t > 1) t = 1;
  const double qx = ax + t * dx - px;
  const double qy = ay + t * dy - py;
  return qx * qx + qy * qy;
}

EINGABE::ART Nebenbei(int taste, bool erweitert) {
  const RUECKBLICK& b = g_rueckblick;
  if (b.u == nullptr) return EINGABE::TASTE;
  const UEBUNG& u = *b.u;
  if (erweitert && taste == platform::kExtF1) {
    tsp::KARTE_ZEIGEN(u.verfahren, platform::PendingKeys());
    return EINGABE::TASTE;
  }
  if (!erweitert) {
    if (taste != platform::kKeyBackspace) {
      if (static_cast<std::size_t>(b.aktuell) < u.fragen.size()) KastenZeigen(u, b.aktuell, taste);
      return EINGABE::TASTE;
    }
  }
  // Back through the questions answered: each shows its map, its marks and
  // its verdict as first shown, the title bar says which one; Right and
  // Space go forward, and past the last the screen is the current one again.
  if (b.aktuell == 0) return EINGABE::TASTE;
  const BILDSICHERUNG jetzt;
  TITELMARKE marke;
  int blick = erweitert && taste == platform::kExtHome ? 0 : b.aktuell - 1;
  EINGABE::ART ende = EINGABE::TASTE;
  while (blick < b.aktuell) {
    marke.Weg();
    FrageZeigen(u, u.fragen[static_cast<std::size_t>(blick)]);
    UrteilZeigen(u, blick);
    marke.Zeige(T("Frage "_cp) + std::to_string(blick + 1) + T(" von "_cp) + std::to_string(u.fragen.size()));
    const TASTENDRUCK d = NaechsteTaste(false);
    const int t = d.taste;
    const bool erw = d.erweitert;
    if (d.ende || (!erw && t == platform::kKeyEscape)) {
      ende = EINGABE::ENDE;
      break;
    }
    if (erw && t == platform::kExtF1) tsp::KARTE_ZEIGEN(u.verfahren, platform::PendingKeys());
    if (!erw && KastenTaste(t)) KastenZeigen(u, blick, t);
    if ((erw && t == platform::kExtLeft) || (!erw && t == platform::kKeyBackspace)) blick = std::max(0, blick - 1);
    if (erw && t == platform::kExtHome) blick = 0;
    if ((erw && t == platform::kExtRight) || (!erw && (t == ' ' || t == platform::kKeyEnter))) ++blick;
  }
  marke.Weg();
  jetzt.Zurueck();
  if (static_cast<std::size_t>(b.aktuell) < u.fragen.size()) {
    FrageMelden(u, b.aktuell);
  } else {
    BEIWERK_MELDEN_WEG();
  }
  return ende;
}

}  // namespace

tsp::KANTE KANTE_BEI(const tsp::WEG& w, int x, int y) {
  tsp::KANTE beste;
  double linie = 0;
  double mitte = 0;
  for (int i = 2; i <= w.size(); ++i) {
    const tsp::STADTNR a = w[i - 1];
    const tsp::STADTNR b = w[i];
    if (!Gueltig(a, b)) continue;
    const LINIE l = Linie(w, a, b);
    const double d = AbstandQuadrat(x, y, l.ax, l.ay, l.bx, l.by);
    const double mx = (l.ax + l.bx) / 2 - x;
    const double my = (l.ay + l.by) / 2 - y;
    const double m = mx * mx + my * my;
    if (beste.von == 0 || d < linie || (d == linie && m < mitte)) {
      beste = {a, b};
      linie = d;
      mitte = m;
    }
  }
  return beste;
}

tsp::ZELLENRAHMEN ZELLE_IN_FRAGE(const UEBUNGSFRAGE& f, tsp::STADTNR zeile, tsp::STADTNR spalte) {
  const tsp::BAB_KNOTEN& k = f.knoten;
  for (int i = 0; i < k.Groesse(); ++i)
    for (int j = 0; j < k.Groesse(); ++j)
      if (k.zeilen[static_cast<std::size_t>(i)] == zeile && k.spalten[static_cast<std::size_t>(j)] == spalte)
        return tsp::KNOTEN_ZELLE(k, MatrixFuer(f), i, j);
  return {0, 0, 0, 0};
}

PUNKT KANTEN_MITTE(const tsp::WEG& w, tsp::KANTE k) {
  if (!Gueltig(k.von, k.nach)) return {0, 0};
  const LINIE l = Linie(w, k.von, k.nach);
  return {Pixel((l.ax + l.bx) / 2), Pixel((l.ay + l.by) / 2)};
}

bool UEBUNG_WEITER() {
  for (;;) {
    const EINGABE e = Warten(false);
    if (Weiter(e)) return true;
    if (e.art == EINGABE::ENDE) return false;
  }
}

UEBUNG_AUSGANG UEBUNG_FRAGEN(UEBUNG& u) {
  // The look back of Warten reads the exercise while it is asked.
  struct BINDUNG {
    explicit BINDUNG(const UEBUNG& u) { g_rueckblick = {&u, 0}; }
    ~BINDUNG() {
      g_rueckblick = {};
      BEIWERK_MELDEN_WEG();
    }
  } bindung(u);
  while (u.antworten.size() < u.fragen.size()) {
    const int q = static_cast<int>(u.antworten.size());
    g_rueckblick.aktuell = q;
    const UEBUNGSFRAGE& f = u.fragen[static_cast<std::size_t>(q)];
    FrageZeigen(u, f);
    FrageMelden(u, q);
    ANTWORT a;
    if (!Antworten(u, q, a)) return UEBUNG_AUSGANG::ABGEBROCHEN;
    tsp_alg::UEBUNG_ANTWORTEN(u, a);
    UrteilZeigen(u, q);
    if (!UEBUNG_WEITER()) return UEBUNG_AUSGANG::ABGEBROCHEN;
  }
  return UEBUNG_AUSGANG::FERTIG;
}

std::string UEBUNG_DATEINAME(const std::string& verzeichnis, const std::string& instanz) {
  const std::string stamm =
      instanz.empty() ? std::string("uebung") : std::filesystem::path(instanz).stem().string() + "-uebung";
  const std::filesystem::path dir(verzeichnis.empty() ? "." : verzeichnis);
  std::string name = stamm + ".jsonl";
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(dir / name, ec); ++n) name = stamm + "-" + std::to_string(n) + ".jsonl";
  return name;
}

void UEBUNG_SCHLUSS(const UEBUNG& u) {
  // Left and Home look back over every question from here too.
  g_rueckblick = {&u, static_cast<int>(u.fragen.size())};
  struct LOESEN {
    ~LOESEN() { g_rueckblick = {}; }
  } loesen;
  const std::string ende = tsp_alg::UEBUNG_ENDTEXT(u);
  tsp::MELDUNG(ende + T(" - S speichert, Leertaste weiter"_cp), grafik::kHinweis);
  std::string gespeichert;  // the record's name once it is written
  for (;;) {
    const EINGABE e = Warten(false);
    if (Weiter(e) || e.art == EINGABE::ENDE) return;
    if (e.art != EINGABE::TASTE || (e.taste != 's' && e.taste != 'S')) continue;
    if (gespeichert.empty()) {
      const std::string name = UEBUNG_DATEINAME(tsp::BILD_VERZEICHNIS, tsp::INSTANZ_DATEINAME());
      const std::string pfad = tsp::BILD_VERZEICHNIS.empty() ? name : tsp::BILD_VERZEICHNIS + "/" + name;
      std::string grund;
      if (!platform::WriteFile(pfad, tsp_alg::UEBUNG_PROTOKOLL(u), &grund)) {
        tsp::MELDUNG(T("Fehler beim Speichern! "_cp) + platform::Utf8ToCp437(name) + ": " + tsp::GRUND_TEXT(grund),
                     grafik::kFehler);
        continue;
      }
      // Where the folder is out of the user's reach (the page), the record
      // is handed out as well.
      platform::OfferFile(pfad, name);
      gespeichert = name;
    }
    tsp::MELDUNG(T("Übung gespeichert: "_cp) + platform::Utf8ToCp437(gespeichert), grafik::kHinweis);
  }
}

}  // namespace fenster
