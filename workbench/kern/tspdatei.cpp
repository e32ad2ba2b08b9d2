#include "workbench/kern/tspdatei.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/files.h"
#include "workbench/kern/lesefehler.h"
#include "workbench/kern/stoppuhr.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/tsplib.h"
#include "workbench/kern/zahltext.h"
#include "workbench/kern/zufallsinstanz.h"

namespace tsp {

namespace {

using platform::operator""_cp;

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

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// The form in which the writer writes every number: an optional '-',
// digits, optionally a point and digits. A point at either end ("5.", ".5")
// is taken too: hand-edited files have it, and it cannot mean anything else.
// Everything else ("500,5", "5e2", "+5", "500.0.0", "500.000abc") is no
// number: a reader that took a part of it would read a different table.
bool IstZahl(std::string_view tok) {
  std::size_t k = !tok.empty() && tok[0] == '-' ? 1 : 0;
  bool ziffer = false, punkt = false;
  for (; k < tok.size(); ++k) {
    if (IstZiffer(tok[k])) {
      ziffer = true;
    } else if (tok[k] == '.' && !punkt) {
      punkt = true;
    } else {
      return false;
    }
  }
  return ziffer;
}

// The value of a token of that form, in bounded space whatever its length:
// sign, the significant digits (up to a limit that decides every double
// exactly, plus a sticky digit for anything dropped) and the decimal
// exponent, so value = 0.d1d2... x 10^exponent, which strtod rounds as it
// would round the whole token.
double Zahlwert(std::string_view tok) {
  constexpr int kStellen = 800;
  char s[kStellen + 32];
  int n = 0;
  std::size_t k = 0;
  if (tok[0] == '-') {
    s[n++] = '-';
    k = 1;
  }
  s[n++] = '0';
  s[n++] = '.';
  const int anfang = n;
  bool bruch = false, rest = false;
  long long exponent = 0;
  for (; k < tok.size(); ++k) {
    const char c = tok[k];
    if (c == '.') {
      bruch = true;
      continue;
    }
    if (n == anfang && c == '0') {
      if (bruch) --exponent;  // leading zero after the point
      continue;
    }
    if (n - anfang < kStellen) {
      s[n++] = c;
    } else if (c != '0') {
      rest = true;
    }
    if (!bruch) ++exponent;
  }
  if (n == anfang) return 0.0;
  if (rest) s[n++] = '1';
  std::snprintf(s + n, sizeof s - static_cast<std::size_t>(n), "e%lld", exponent);
  return std::strtod(s, nullptr);
}

// Nearest integer, ties to the even neighbour (independent of the FPU mode).
std::int32_t RundeGerade(double r) {
  double f = std::floor(r);
  const double d = r - f;
  if (d > 0.5 || (d == 0.5 && std::fmod(f, 2.0) != 0.0)) f += 1.0;
  return static_cast<std::int32_t>(f);
}

// Blanks between tokens; the line ends are counted apart.
bool IstBlank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

// A file that holds bytes no text has (a picture, an archive, a file cut
// short by a crash) is refused as such, before any token of it is read: its
// bytes would make a message of garbage. Bytes from 0x80 are text in some
// code page and may stand in comments.
bool IstText(std::string_view text, std::string& fehler) {
  int zeile = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++zeile;
    } else if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++zeile;
    } else if ((c < 0x20 && !IstBlank(static_cast<char>(c))) || c == 0x7F) {
      char byte[8];
      std::snprintf(byte, sizeof byte, "0x%02X", c);
      fehler = lesefehler::Zeile(zeile) + lesefehler::U("keine Textdatei (Byte "_cp) + byte + ")";
      return false;
    }
  }
  return true;
}

// One token with the line it stands on; an empty text: the file has ended,
// and the line is its last one.
struct Wort {
  std::string_view text;
  int zeile = 1;
};

// The file as tokens: runs of characters between blanks and line ends; "#"
// starts a comment up to the end of its line, also right after a number.
// CR LF, LF and a lone CR each end a line.
class Zerleger {
 public:
  explicit Zerleger(std::string_view text) : text_(text) {}

  Wort Naechstes() {
    for (;;) {
      if (pos_ >= text_.size()) return {{}, LetzteZeile()};
      const char c = text_[pos_];
      if (c == '\n' || c == '\r') {
        ZeileBeenden();
      } else if (c == '#') {
        while (pos_ < text_.size() && text_[pos_] != '\n' && text_[pos_] != '\r') ++pos_;
      } else if (IstBlank(c)) {
        ++pos_;
      } else {
        break;
      }
    }
    const std::size_t anfang = pos_;
    while (pos_ < text_.size() && !IstBlank(text_[pos_]) && text_[pos_] != '\n' && text_[pos_] != '\r' &&
           text_[pos_] != '#')
      ++pos_;
    return {text_.substr(anfang, pos_ - anfang), zeile_};
  }

 private:
  void ZeileBeenden() {
    if (text_[pos_++] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    ++zeile_;
  }
  // A final line end closes the last line rather than opening another, as
  // an editor counts.
  int LetzteZeile() const {
    const bool zeilenende = !text_.empty() && (text_.back() == '\n' || text_.back() == '\r');
    return zeilenende && zeile_ > 1 ? zeile_ - 1 : zeile_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int zeile_ = 1;
};

// The parts of the file, for what a refusal names.
enum class Teil { ANZAHL, ART, TABELLE, VORHER, AKTUELL, X, Y };

// The name of a value, with the blank before the value.
std::string TeilName(Teil f) {
  using lesefehler::U;
  switch (f) {
    case Teil::ANZAHL:
      return U("Städteanzahl "_cp);
    case Teil::ART:
      return U("Entfernungsart "_cp);
    case Teil::TABELLE:
      return U("Entfernung "_cp);
    case Teil::VORHER:
    case Teil::AKTUELL:
      return U("Stadtnummer "_cp);
    case Teil::X:
      return U("x-Koordinate "_cp);
    case Teil::Y:
      return U("y-Koordinate "_cp);
  }
  return {};
}

// What the end of the file cut off.
std::string TeilFehlt(Teil f) {
  using lesefehler::U;
  switch (f) {
    case Teil::ANZAHL:
      return U("Datei endet vor der Städteanzahl"_cp);
    case Teil::ART:
      return U("Datei endet vor der Entfernungsart"_cp);
    case Teil::TABELLE:
      return U("Datei endet vor dem Ende der Entfernungstabelle"_cp);
    case Teil::VORHER:
      return U("Datei endet vor dem Ende des vorherigen Wegs"_cp);
    case Teil::AKTUELL:
      return U("Datei endet vor dem Ende des aktuellen Wegs"_cp);
    case Teil::X:
    case Teil::Y:
      return U("Datei endet vor dem Ende der Städtekoordinaten"_cp);
  }
  return {};
}

struct Stand {
  int n = 0;
  ENTFTYP typ = KART;
  ENTFERNUNG tab[MAXSTADT + 1][MAXSTADT + 1] = {};
  WEG vorher;
  WEG aktuell;
  STADT karte[MAXSTADT + 1] = {};
};

// Reads the numbers in the order of the format. The first thing wrong ends
// the reading; Fehler() then says what and in which line.
class Leser {
 public:
  explicit Leser(std::string_view text) : z_(text) {}

  const std::string& Fehler() const { return fehler_; }

  // The next number, a distance in thousandths (the file holds it / 1000)
  // or else a whole number, in MIN..MAX; tested before rounding, so nothing
  // outside is rounded into the range.
  bool ZAHL(Teil f, std::int32_t MIN, std::int32_t MAX, std::int32_t& wert) {
    const Wort w = z_.Naechstes();
    zeile_ = w.zeile;
    if (w.text.empty()) return Melde(lesefehler::Zeile(w.zeile) + TeilFehlt(f));
    if (!IstZahl(w.text)) return Melde(lesefehler::KeineZahl(w.zeile, w.text));
    const bool tausendstel = f == Teil::TABELLE;
    const double v = Zahlwert(w.text);
    if (!tausendstel && v != std::floor(v))
      return Melde(lesefehler::Zeile(w.zeile) + "\"" + std::string(w.text.substr(0, 40)) +
                   lesefehler::U("\" ist keine ganze Zahl"_cp));
    const double r = tausendstel ? v * 1000.0 : v;
    if (!(r >= MIN && r <= MAX)) {
      // -1 ends a tour; it is no city number.
      const std::int32_t unten = f == Teil::VORHER || f == Teil::AKTUELL ? 0 : MIN;
      const auto grenze = [&](std::int32_t g) {
        return tausendstel && g % 1000 != 0 ? LAENGE_TEXT(g) : std::to_string(tausendstel ? g / 1000 : g);
      };
      return Melde(lesefehler::Zeile(w.zeile) + TeilName(f) + lesefehler::Kurz(w.text) +
                   lesefehler::U(" außerhalb "_cp) + grenze(unten) + ".." + grenze(MAX));
    }
    wert = RundeGerade(r);
    return true;
  }

  // One tour up to its end mark -1; more than WEG::kMax entries are refused.
  bool WEGEIN(Teil f, WEG& W) {
    W.clear();
    for (;;) {
      std::int32_t nr = 0;
      if (!ZAHL(f, -1, MAXSTADT, nr)) return false;
      if (nr < 0) return true;
      if (W.size() >= WEG::kMax)
        return Melde(lesefehler::Zeile(zeile_) + lesefehler::U("Weg mit mehr als "_cp) + std::to_string(WEG::kMax) +
                     lesefehler::U(" Einträgen"_cp));
      W.push_back(static_cast<STADTNR>(nr));
    }
  }

  // After the last coordinate only blanks and comments may follow: anything
  // else means the file is not what its numbers were read as.
  bool SCHLUSS() {
    const Wort w = z_.Naechstes();
    if (w.text.empty()) return true;
    return Melde(lesefehler::Zeile(w.zeile) + lesefehler::U("Text \""_cp) + lesefehler::Kurz(w.text) +
                 lesefehler::U("\" nach den Städtekoordinaten"_cp));
  }

 private:
  bool Melde(std::string text) {
    fehler_ = std::move(text);
    return false;
  }

  Zerleger z_;
  int zeile_ = 1;  // line of the last token read
  std::string fehler_;
};

// Reads the whole file into S. False, with the reason in FEHLER, on the
// first thing wrong.
bool Einlesen(std::string_view text, Stand& S, std::string& fehler) {
  if (!IstText(text, fehler)) return false;
  Leser L(text);
  std::int32_t v = 0;
  const auto raus = [&] {
    fehler = L.Fehler();
    return false;
  };
  if (!L.ZAHL(Teil::ANZAHL, 1, MAXSTADT, v)) return raus();
  S.n = v;
  if (!L.ZAHL(Teil::ART, 0, 2, v)) return raus();
  S.typ = static_cast<ENTFTYP>(v);
  for (int i = 1; i <= S.n; ++i)
    for (int j = 1; j <= S.n; ++j)
      if (!L.ZAHL(Teil::TABELLE, 0, kMaxDateiEntfernung, S.tab[i][j])) return raus();
  if (!L.WEGEIN(Teil::VORHER, S.vorher) || !L.WEGEIN(Teil::AKTUELL, S.aktuell)) return raus();
  for (int i = 1; i <= S.n; ++i)
    if (!L.ZAHL(Teil::X, 0, MAXX, S.karte[i].X) || !L.ZAHL(Teil::Y, 0, MAXY, S.karte[i].Y)) return raus();
  if (!L.SCHLUSS()) return raus();
  return true;
}

// Takes over a completely read file. Only the n x n block of the table is
// filled; the rest stays 0, as a fresh instance has it.
void Uebernehmen(const Stand& S, TSPDATEI& D) {
  D = TSPDATEI{};
  INSTANZ& I = D.instanz;
  I.n = S.n;
  I.typ = S.typ;
  for (int i = 1; i <= S.n; ++i)
    for (int j = 1; j <= S.n; ++j) I.tab[i][j] = S.tab[i][j];
  I.ok = true;
  D.vorher = S.vorher;
  D.aktuell = S.aktuell;
  for (int i = 1; i <= S.n; ++i) I.karte[i] = S.karte[i];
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

LADE_STATUS TsplibUebernehmen(std::string_view text, TSPDATEI& D, LADE_BERICHT* BERICHT) {
  const TSPLIB_IMPORT r = TSPLIB_LESEN(text);
  if (BERICHT) {
    BERICHT->tsplib = true;
    BERICHT->fehler = r.fehler;
    BERICHT->hinweise = r.instanz.hinweise;
  }
  if (!r.ok) return LADE_STATUS::FEHLER;
  // As a load installs it: a table only over at least one city.
  D.instanz = r.instanz;
  D.instanz.ok = r.instanz.ok && r.instanz.n >= 1;
  return LADE_STATUS::OK;
}

}  // namespace

std::string ENTFERNUNG_TEXT(ENTFERNUNG d) {
  const std::string zahl = LAENGE_TEXT(d);
  std::string out = " ";
  if (zahl.size() < 9) out.append(9 - zahl.size(), ' ');
  out += zahl;
  return out;
}

std::string ENTFTAB_DATEITEXT(const INSTANZ& I) {
  std::string out;
  const int n = I.n;
  out.reserve(static_cast<std::size_t>(n) * (n * 10 + 16));
  for (int i = 1; i <= n; ++i) {
    out += kZeilenende;
    out += '#';
    out += std::to_string(i);
    out += kZeilenende;
    for (int j = 1; j <= n; ++j) {
      out += ENTFERNUNG_TEXT(I.tab[i][j]);
      if (j % 7 == 0) out += kZeilenende;
    }
  }
  return out;
}

std::string DATEITEXT(const TSPDATEI& D) {
  const INSTANZ& I = D.instanz;
  std::string out;
  out.reserve(64 * 1024);
  out += "#TSP V";
  out += VERSION;
  if (D.zeit1 != 0) {
    out += ", letzte Rechenzeit: ";
    out += Sekunden(ZEIT(D.zeit1, D.zeit2));
    out += " s";
  }
  out += kZeilenende;
  out += kZeilenende;

  out += "#Staedteanzahl";
  out += kZeilenende;
  out += std::to_string(I.n);
  out += kZeilenende;
  out += kZeilenende;

  out += "#Art der Entfernungsberechnung(0: aus Karte, 1: symmetrisch, 2: asymmetrisch)";
  out += kZeilenende;
  out += std::to_string(static_cast<int>(I.typ));
  out += kZeilenende;
  out += kZeilenende;

  out += "#Entfernungstabelle";
  out += ENTFTAB_DATEITEXT(I);
  out += kZeilenende;
  out += kZeilenende;

  out += "#vorheriger Weg(-1: Ende), Laenge: ";
  out += LAENGE_TEXT(WEGLAENGE(I, D.vorher));
  out += kZeilenende;
  WEGAUS(out, D.vorher);

  out += "#aktueller Weg(-1: Ende), Laenge: ";
  out += LAENGE_TEXT(WEGLAENGE(I, D.aktuell));
  out += kZeilenende;
  WEGAUS(out, D.aktuell);
  out += kZeilenende;

  out += "#Staedtekoordinaten(Maxx: ";
  out += std::to_string(MAXX);
  out += ", Maxy: ";
  out += std::to_string(MAXY);
  out += ')';
  out += kZeilenende;
  for (int i = 1; i <= I.n; ++i) {
    Feld(out, I.karte[i].X, 4);
    Feld(out, I.karte[i].Y, 4);
    out += kZeilenende;
  }
  return out;
}

SPEICHER_ERGEBNIS SPEICHERN(const std::string& NAME, const TSPDATEI& D) {
  SPEICHER_ERGEBNIS erg;
  if (NAME.empty()) return erg;
  // A file always carries a complete table: a missing one is made from the
  // map. Without cities there is nothing to make, and a table flagged valid
  // for no cities would let methods run on an empty instance.
  if (!D.instanz.ok && D.instanz.n >= 1) {
    auto K = std::make_unique<TSPDATEI>(D);
    KARTENTABELLE(K->instanz);
    erg.tabelle_erstellt = true;
    erg.status = platform::WriteFile(NAME, DATEITEXT(*K), &erg.fehler) ? SPEICHER_STATUS::OK : SPEICHER_STATUS::FEHLER;
    return erg;
  }
  const bool ok = platform::WriteFile(NAME, DATEITEXT(D), &erg.fehler);
  erg.status = ok ? SPEICHER_STATUS::OK : SPEICHER_STATUS::FEHLER;
  return erg;
}

void KARTENTABELLE(INSTANZ& I) {
  I.typ = KART;
  for (int i = 1; i <= I.n; ++i) BESTIMME_ENTFERNUNG(I, static_cast<STADTNR>(i), KART);
  I.ok = true;
}

bool TEXT_SPEICHERN(const std::string& NAME, std::string_view text, std::string* FEHLER) {
  if (NAME.empty()) return false;
  return platform::WriteFile(NAME, text, FEHLER);
}

LADE_STATUS LADEN(const std::string& NAME, TSPDATEI& D, LADE_BERICHT* BERICHT) {
  if (NAME.empty()) return LADE_STATUS::LEER;
  // Whatever goes wrong leaves the empty value, as the workbench's reset.
  D = TSPDATEI{};
  std::string text, grund;
  if (!platform::ReadFileBounded(NAME, platform::kInstanceFileLimit, text, &grund)) {
    if (BERICHT) BERICHT->fehler = GRUND_TEXT(platform::FileReason(grund));
    return LADE_STATUS::FEHLER;
  }
  return LADEN_TEXT(text, D, BERICHT);
}

LADE_STATUS LADEN_TEXT(std::string_view text, TSPDATEI& D, LADE_BERICHT* BERICHT) {
  D = TSPDATEI{};
  if (IST_TSPLIB(text.substr(0, AnfangLaenge(text))))
    return TsplibUebernehmen(text, D, BERICHT);
  // A leading byte order mark (an editor's UTF-8) and trailing Ctrl-Z bytes
  // (the end mark of DOS editors) are no part of the numbers.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  while (text.ends_with('\x1A')) text.remove_suffix(1);
  auto S = std::make_unique<Stand>();
  std::string fehler;
  if (!Einlesen(text, *S, fehler)) {
    if (BERICHT) BERICHT->fehler = std::move(fehler);
    return LADE_STATUS::FEHLER;
  }
  Uebernehmen(*S, D);
  return LADE_STATUS::OK;
}

}  // namespace tsp
