#include "workbench/kern/tspdatei.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/files.h"
#include "workbench/kern/stoppuhr.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/tsplib.h"
#include "workbench/kern/zufallsinstanz.h"

namespace tsp {

namespace {

constexpr std::string_view kZeilenende = "\r\n";
constexpr std::int32_t kMaxDateiEntfernung = MAXSTRECKE - 1;

void Feld(std::string& out, std::int64_t wert, int breite) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%*lld", breite, static_cast<long long>(wert));
  out += buf;
}

// Seconds with 2 decimals, rounded half up on the exact millisecond value (a
// double would turn 0.015 into 0.01).
std::string Sekunden(double s) {
  const long long ms = std::llround(s * 1000.0);
  const long long hundertstel = (ms + 5) / 10;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%lld.%02lld", hundertstel / 100, hundertstel % 100);
  return buf;
}

// One tour: each entry in width 4, a line break after every 19th, then the
// end mark -1 and a line break.
void WEGAUS(std::string& out, const WEG& W) {
  for (int k = 1; k <= W.size(); ++k) {
    Feld(out, W[k], 4);
    if (k % 19 == 0) out += kZeilenende;
  }
  Feld(out, -1, 4);
  out += kZeilenende;
}

// --- reader ---------------------------------------------------------------

// The byte source of the scanner (the whole file, read by the bounded
// reader): after !Ende(), Sieh() shows the next byte and Lies() takes it.
struct TextQuelle {
  std::string_view text;
  std::size_t pos = 0;
  bool Ende() const { return pos >= text.size(); }
  int Sieh() const { return static_cast<unsigned char>(text[pos]); }
  int Lies() { return static_cast<unsigned char>(text[pos++]); }
  bool IoFehler() const { return false; }
};

bool IstZiffer(int c) { return c >= '0' && c <= '9'; }
bool IstZahlzeichen(int c) { return c == '-' || c == '.' || IstZiffer(c); }

// The number part of one token, collected in bounded space whatever its
// length: sign, the significant digits (up to a limit that decides every
// double exactly, plus a sticky digit for anything dropped) and the decimal
// exponent, so value = 0.d1d2... x 10^exponent.
class Token {
 public:
  void Minus() { negativ_ = true; }
  void Zeichen(int c) {
    if (c == '.') {
      ++punkte_;
      return;
    }
    const bool bruch = punkte_ > 0;
    if (n_ == 0 && c == '0') {
      if (bruch) --exponent_;  // leading zero after the point
      return;
    }
    if (n_ < kStellen) {
      ziffern_[n_++] = static_cast<char>(c);
    } else if (c != '0') {
      rest_ = true;
    }
    if (!bruch) ++exponent_;
  }
  // Two points make the token no number at all, which reads as 0.
  double Wert() const {
    if (punkte_ > 1 || n_ == 0) return 0.0;
    std::string s = negativ_ ? "-0." : "0.";
    s.append(ziffern_, static_cast<std::size_t>(n_));
    if (rest_) s += '1';
    s += 'e';
    s += std::to_string(exponent_);
    return std::strtod(s.c_str(), nullptr);
  }

 private:
  static constexpr int kStellen = 800;
  char ziffern_[kStellen] = {};
  int n_ = 0;
  bool negativ_ = false;
  bool rest_ = false;
  int punkte_ = 0;
  long long exponent_ = 0;
};

// Nearest integer, ties to the even neighbour (independent of the FPU mode).
std::int32_t RundeGerade(double r) {
  double f = std::floor(r);
  const double d = r - f;
  if (d > 0.5 || (d == 0.5 && std::fmod(f, 2.0) != 0.0)) f += 1.0;
  return static_cast<std::int32_t>(f);
}

struct Stand {
  int n = 0;
  ENTFTYP typ = KART;
  ENTFERNUNG tab[MAXSTADT + 1][MAXSTADT + 1] = {};
  WEG vorher;
  WEG aktuell;
  STADT karte[MAXSTADT + 1] = {};
};

template <class Quelle>
class Leser {
 public:
  explicit Leser(Quelle& q) : q_(q) {}

  bool Fehler() const { return fehler_ || q_.IoFehler(); }

  // The next number of the file, range-tested after multiplication by
  // FAKTOR; MIN (and the error flag) when outside or after an error.
  std::int32_t ZAHL(std::int32_t MIN, std::int32_t MAX, double FAKTOR) {
    if (fehler_) return MIN;
    int c = ' ';
    // Skip everything that cannot start a number; "#" starts a comment.
    while (!q_.Ende() && !IstZahlzeichen(c)) {
      c = q_.Lies();
      if (c == '#') ZeileUeberspringen();
    }
    Token t;
    if (IstZahlzeichen(c)) {
      if (c == '-') {
        t.Minus();
        c = '0';
      } else {
        t.Zeichen(c);
      }
      // Collect digits and points; the first other character ends the
      // number and is consumed with it.
      while (!q_.Ende() && (c == '.' || IstZiffer(c))) {
        c = q_.Lies();
        if (c == '.' || IstZiffer(c)) t.Zeichen(c);
      }
    }
    const double r = t.Wert() * FAKTOR;
    if (!(r >= MIN && r <= MAX) || q_.IoFehler()) {
      fehler_ = true;
      return MIN;
    }
    return RundeGerade(r);
  }

  // One tour up to its negative end mark; more than 255 entries is an error.
  void WEGEIN(WEG& W) {
    W.clear();
    std::int32_t nr;
    do {
      nr = ZAHL(-1, MAXSTADT, 1);
      if (nr >= 0) {
        if (W.size() >= WEG::kMax) {
          fehler_ = true;
        } else {
          W.push_back(static_cast<STADTNR>(nr));
        }
      }
    } while (nr >= 0);
  }

 private:
  // The rest of a comment line; CR LF, LF and a lone CR all end it.
  void ZeileUeberspringen() {
    while (!q_.Ende()) {
      const int c = q_.Lies();
      if (c == '\n') return;
      if (c == '\r') {
        if (!q_.Ende() && q_.Sieh() == '\n') q_.Lies();
        return;
      }
    }
  }

  Quelle& q_;
  bool fehler_ = false;
};

// Reads the whole number sequence into S. False on any error.
template <class Quelle>
bool Einlesen(Quelle& q, Stand& S) {
  Leser<Quelle> L(q);
  S.n = L.ZAHL(1, MAXSTADT, 1);
  S.typ = static_cast<ENTFTYP>(L.ZAHL(0, 2, 1));
  for (int i = 1; i <= S.n && !L.Fehler(); ++i)
    for (int j = 1; j <= S.n; ++j) S.tab[i][j] = L.ZAHL(0, kMaxDateiEntfernung, 1000);
  L.WEGEIN(S.vorher);
  L.WEGEIN(S.aktuell);
  for (int i = 1; i <= S.n && !L.Fehler(); ++i) {
    S.karte[i].X = L.ZAHL(0, MAXX, 1);
    S.karte[i].Y = L.ZAHL(0, MAXY, 1);
  }
  return !L.Fehler();
}

// Takes over a completely read file. Only the n x n block of the table is
// written; NEUSTART has cleared the rest of the state.
void Uebernehmen(const Stand& S) {
  NEUSTART();
  STADTANZAHL = static_cast<STADTNR>(S.n);
  ENTFTABTYP = S.typ;
  for (int i = 1; i <= S.n; ++i)
    for (int j = 1; j <= S.n; ++j) ENTFTAB[i][j] = S.tab[i][j];
  ENTFTABOK = true;
  VORHER = S.vorher;
  AKTUELL = S.aktuell;
  for (int i = 1; i <= S.n; ++i) STADTKARTE[i] = S.karte[i];
}

// --- TSPLIB files ----------------------------------------------------------------

constexpr std::size_t kAnfangGroesste = 4096;

bool Blank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// How many bytes of the text decide its format: up to the end of the first
// non-blank line, at most kAnfangGroesste.
std::size_t AnfangLaenge(std::string_view text) {
  bool inhalt = false;
  for (std::size_t i = 0; i < text.size() && i < kAnfangGroesste; ++i) {
    const int c = static_cast<unsigned char>(text[i]);
    if (c == '\n' && inhalt) return i + 1;
    if (c != '\n' && !Blank(c)) inhalt = true;
  }
  return std::min(text.size(), kAnfangGroesste);
}

LADE_STATUS TsplibUebernehmen(std::string_view text, LADE_BERICHT* BERICHT) {
  const TSPLIB_IMPORT r = TSPLIB_LESEN(text);
  if (BERICHT) {
    BERICHT->tsplib = true;
    BERICHT->fehler = r.fehler;
    BERICHT->hinweise = r.instanz.hinweise;
  }
  if (!r.ok) return LADE_STATUS::FEHLER;
  INSTANZ_SETZEN(r.instanz);
  return LADE_STATUS::OK;
}

}  // namespace

std::string TAUSENDSTEL_TEXT(std::int64_t wert) {
  const bool negativ = wert < 0;
  const std::uint64_t betrag =
      negativ ? 0 - static_cast<std::uint64_t>(wert) : static_cast<std::uint64_t>(wert);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%s%llu.%03llu", negativ ? "-" : "",
                static_cast<unsigned long long>(betrag / 1000),
                static_cast<unsigned long long>(betrag % 1000));
  return buf;
}

std::string ENTFERNUNG_TEXT(ENTFERNUNG d) {
  const std::string zahl = TAUSENDSTEL_TEXT(d);
  std::string out = " ";
  if (zahl.size() < 9) out.append(9 - zahl.size(), ' ');
  out += zahl;
  return out;
}

std::string ENTFTAB_DATEITEXT() {
  std::string out;
  const int n = STADTANZAHL;
  out.reserve(static_cast<std::size_t>(n) * (n * 10 + 16));
  for (int i = 1; i <= n; ++i) {
    out += kZeilenende;
    out += '#';
    out += std::to_string(i);
    out += kZeilenende;
    for (int j = 1; j <= n; ++j) {
      out += ENTFERNUNG_TEXT(ENTFTAB[i][j]);
      if (j % 7 == 0) out += kZeilenende;
    }
  }
  return out;
}

std::string DATEITEXT() {
  std::string out;
  out.reserve(64 * 1024);
  out += "#TSP V";
  out += VERSION;
  if (ZEIT1 != 0) {
    out += ", letzte Rechenzeit: ";
    out += Sekunden(ZEIT());
    out += " s";
  }
  out += kZeilenende;
  out += kZeilenende;

  out += "#Staedteanzahl";
  out += kZeilenende;
  out += std::to_string(static_cast<int>(STADTANZAHL));
  out += kZeilenende;
  out += kZeilenende;

  out += "#Art der Entfernungsberechnung(0: aus Karte, 1: symmetrisch, 2: asymmetrisch)";
  out += kZeilenende;
  out += std::to_string(static_cast<int>(ENTFTABTYP));
  out += kZeilenende;
  out += kZeilenende;

  out += "#Entfernungstabelle";
  out += ENTFTAB_DATEITEXT();
  out += kZeilenende;
  out += kZeilenende;

  out += "#vorheriger Weg(-1: Ende), Laenge: ";
  out += TAUSENDSTEL_TEXT(WEGLAENGE(VORHER));
  out += kZeilenende;
  WEGAUS(out, VORHER);

  out += "#aktueller Weg(-1: Ende), Laenge: ";
  out += TAUSENDSTEL_TEXT(WEGLAENGE(AKTUELL));
  out += kZeilenende;
  WEGAUS(out, AKTUELL);
  out += kZeilenende;

  out += "#Staedtekoordinaten(Maxx: ";
  out += std::to_string(MAXX);
  out += ", Maxy: ";
  out += std::to_string(MAXY);
  out += ')';
  out += kZeilenende;
  for (int i = 1; i <= STADTANZAHL; ++i) {
    Feld(out, STADTKARTE[i].X, 4);
    Feld(out, STADTKARTE[i].Y, 4);
    out += kZeilenende;
  }
  return out;
}

SPEICHER_ERGEBNIS SPEICHERN(const std::string& NAME) {
  SPEICHER_ERGEBNIS erg;
  if (NAME.empty()) return erg;
  // A file always carries a complete table: a missing one is made from the
  // map and kept. Without cities there is nothing to make, and a table
  // flagged valid for no cities would let methods run on an empty instance.
  if (!ENTFTABOK && STADTANZAHL >= 1) {
    ENTFTAB_ERSTELLEN(KART);
    erg.tabelle_erstellt = true;
  }
  const bool ok = platform::WriteFile(NAME, DATEITEXT(), &erg.fehler);
  erg.status = ok ? SPEICHER_STATUS::OK : SPEICHER_STATUS::FEHLER;
  return erg;
}

bool TEXT_SPEICHERN(const std::string& NAME, std::string_view TEXT, std::string* FEHLER) {
  if (NAME.empty()) return false;
  return platform::WriteFile(NAME, TEXT, FEHLER);
}

LADE_STATUS LADEN(const std::string& NAME, LADE_BERICHT* BERICHT) {
  if (NAME.empty()) return LADE_STATUS::LEER;
  // The old state is dropped before the first number is read, and whatever
  // goes wrong leaves the reset state.
  NEUSTART();
  std::string text, grund;
  if (!platform::ReadFileBounded(NAME, platform::kInstanceFileLimit, text, &grund)) {
    if (BERICHT) BERICHT->fehler = GRUND_TEXT(platform::FileReason(grund));
    return LADE_STATUS::FEHLER;
  }
  return LADEN_TEXT(text, BERICHT);
}

LADE_STATUS LADEN_TEXT(std::string_view text, LADE_BERICHT* BERICHT) {
  NEUSTART();
  if (IST_TSPLIB(text.substr(0, AnfangLaenge(text))))
    return TsplibUebernehmen(text, BERICHT);
  auto S = std::make_unique<Stand>();
  TextQuelle q{text};
  if (!Einlesen(q, *S)) return LADE_STATUS::FEHLER;
  Uebernehmen(*S);
  return LADE_STATUS::OK;
}

}  // namespace tsp
