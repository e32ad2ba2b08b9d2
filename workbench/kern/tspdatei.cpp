#include "workbench/kern/tspdatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "workbench/kern/stoppuhr.h"
#include "workbench/kern/tsplib.h"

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

// Byte sources of the scanner: Ende() looks ahead (a read error counts as
// the end and is remembered); after !Ende(), Sieh() shows the next byte and
// Lies() takes it.
struct TextQuelle {
  std::string_view text;
  std::size_t pos = 0;
  bool Ende() const { return pos >= text.size(); }
  int Sieh() const { return static_cast<unsigned char>(text[pos]); }
  int Lies() { return static_cast<unsigned char>(text[pos++]); }
  bool IoFehler() const { return false; }
};

// The bytes already taken to recognise the format (vorspann) come first.
struct DateiQuelle {
  std::FILE* f;
  std::string_view vorspann;
  std::size_t vpos = 0;
  int vorschau = -1;
  bool fehler = false;
  bool Ende() {
    if (vorschau >= 0) return false;
    if (vpos < vorspann.size()) {
      vorschau = static_cast<unsigned char>(vorspann[vpos++]);
      return false;
    }
    const int c = std::getc(f);
    if (c == EOF) {
      if (std::ferror(f)) fehler = true;
      return true;
    }
    vorschau = c;
    return false;
  }
  int Sieh() const { return vorschau; }
  int Lies() {
    const int c = vorschau;
    vorschau = -1;
    return c;
  }
  bool IoFehler() const { return fehler; }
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
constexpr std::size_t kTsplibGroesste = std::size_t{16} << 20;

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

// The same bytes taken from the file.
std::string Anfang(std::FILE* f) {
  std::string s;
  bool inhalt = false;
  int c;
  while (s.size() < kAnfangGroesste && (c = std::getc(f)) != EOF) {
    s += static_cast<char>(c);
    if (c == '\n' && inhalt) break;
    if (c != '\n' && !Blank(c)) inhalt = true;
  }
  return s;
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

// --- writing through a temporary file ---------------------------------------

bool AllesSchreiben(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t w = ::write(fd, text.data(), text.size());
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(w));
  }
  return true;
}

// The file the name stands for: a symbolic link is followed, so that saving
// replaces the linked file and keeps the link.
std::string Zielpfad(const std::string& name) {
  struct stat st;
  if (::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char* echt = ::realpath(name.c_str(), nullptr);
    if (echt) {
      std::string pfad(echt);
      std::free(echt);
      return pfad;
    }
  }
  return name;
}

// Permissions of the new file: those of the file it replaces, otherwise what
// creating a file would give.
mode_t Dateirechte(const std::string& ziel) {
  struct stat st;
  if (::stat(ziel.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  const mode_t maske = ::umask(0);
  ::umask(maske);
  return 0666 & ~maske;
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

// Writes the text INHALT() makes into the file NAME through a temporary
// file beside it; INHALT runs only once that file is open.
template <class Inhalt>
bool Ersetzen(const std::string& NAME, Inhalt&& INHALT) {
  // The new contents go to a hidden temporary file in the target's
  // directory, so that the final rename replaces the target in one step.
  const std::string ziel = Zielpfad(NAME);
  // A file that could not be opened for writing in place is not replaced
  // either: a directory, or a file without write permission.
  struct stat st;
  if (::stat(ziel.c_str(), &st) == 0 && (S_ISDIR(st.st_mode) || ::access(ziel.c_str(), W_OK) != 0))
    return false;
  const std::size_t schnitt = ziel.find_last_of('/');
  std::string temp =
      (schnitt == std::string::npos ? std::string() : ziel.substr(0, schnitt + 1)) + ".tsp.XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;

  bool ok = AllesSchreiben(fd, INHALT());
  if (ok && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) ok = false;
  if (ok) (void)::fchmod(fd, Dateirechte(ziel));
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(temp.c_str(), ziel.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

SPEICHER_ERGEBNIS SPEICHERN(const std::string& NAME) {
  SPEICHER_ERGEBNIS erg;
  if (NAME.empty()) return erg;
  const bool ok = Ersetzen(NAME, [&] {
    // A file always carries a complete table: a missing one is made from the
    // map and kept. Without cities there is nothing to make, and a table
    // flagged valid for no cities would let methods run on an empty instance.
    if (!ENTFTABOK && STADTANZAHL >= 1) {
      ENTFTABTYP = KART;
      for (int i = 1; i <= STADTANZAHL; ++i) BESTIMME_ENTFERNUNG(static_cast<STADTNR>(i), KART);
      ENTFTABOK = true;
      erg.tabelle_erstellt = true;
    }
    return DATEITEXT();
  });
  erg.status = ok ? SPEICHER_STATUS::OK : SPEICHER_STATUS::FEHLER;
  return erg;
}

bool TEXT_SPEICHERN(const std::string& NAME, std::string_view TEXT) {
  if (NAME.empty()) return false;
  return Ersetzen(NAME, [&] { return TEXT; });
}

LADE_STATUS LADEN(const std::string& NAME, LADE_BERICHT* BERICHT) {
  if (NAME.empty()) return LADE_STATUS::LEER;
  std::FILE* f = std::fopen(NAME.c_str(), "rb");
  // The old state is dropped before the first number is read, and whatever
  // goes wrong leaves the reset state.
  NEUSTART();
  if (!f) return LADE_STATUS::FEHLER;
  std::string anfang = Anfang(f);
  if (IST_TSPLIB(anfang)) {
    // TSPLIB files of at most 75 cities are small; anything far larger is
    // not one.
    bool ok = true;
    int c;
    while ((c = std::getc(f)) != EOF) {
      if (anfang.size() >= kTsplibGroesste) {
        ok = false;
        break;
      }
      anfang += static_cast<char>(c);
    }
    if (std::ferror(f)) ok = false;
    if (std::fclose(f) != 0) ok = false;
    if (!ok) {
      if (BERICHT) {
        BERICHT->tsplib = true;
        BERICHT->fehler = "Datei nicht lesbar oder zu groß";
      }
      return LADE_STATUS::FEHLER;
    }
    return TsplibUebernehmen(anfang, BERICHT);
  }
  auto S = std::make_unique<Stand>();
  DateiQuelle q{f, anfang};
  const bool gelesen = Einlesen(q, *S);
  const bool geschlossen = std::fclose(f) == 0;
  if (!gelesen || !geschlossen) return LADE_STATUS::FEHLER;
  Uebernehmen(*S);
  return LADE_STATUS::OK;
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
