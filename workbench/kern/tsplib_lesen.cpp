// The TSPLIB reader: the lines and keywords of the file, TSPLIB's distance
// rules (EUC_2D, CEIL_2D, ATT, GEO, EXPLICIT in its nine formats), the
// interpretation into an instance value. Where the cities stand on the map
// comes from anordnung.h; the export is tsplib_export.cpp.
//
// Sections:
//   lines and keywords
//   the file as read
//   distances by TSPLIB's rules
//   interpretation
//   entry points (IST_TSPLIB, TSPLIB_LESEN, TSPLIB_LESEN_DATEI)
#include "workbench/kern/tsplib.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include "platform/cp437.h"
#include "platform/files.h"
#include "workbench/kern/anordnung.h"
#include "workbench/kern/lesefehler.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/tsplib_intern.h"

namespace tsp {

namespace {

using anordnung::Punkt;
using lesefehler::Kurz;
using lesefehler::U;
using lesefehler::Zeile;
using platform::operator""_cp;
using tsplib_intern::IstLeer;
using tsplib_intern::kMarke;
using tsplib_intern::Trimmen;

// --- lines and keywords ------------------------------------------------------

constexpr std::string_view kSpezifikation[] = {
    "NAME",        "TYPE",           "COMMENT",          "DIMENSION",         "CAPACITY",
    "EDGE_WEIGHT_TYPE", "EDGE_WEIGHT_FORMAT", "EDGE_DATA_FORMAT", "NODE_COORD_TYPE",
    "DISPLAY_DATA_TYPE"};
// Zerlegen recognises all eight section names but stores the numbers of just three:
// NODE_COORD_SECTION, DISPLAY_DATA_SECTION and EDGE_WEIGHT_SECTION. The other five are listed so
// that the file is refused by name instead of failing as an unknown keyword.
constexpr std::string_view kAbschnitte[] = {
    "NODE_COORD_SECTION", "DEPOT_SECTION",       "DEMAND_SECTION", "EDGE_DATA_SECTION",
    "FIXED_EDGES_SECTION", "DISPLAY_DATA_SECTION", "TOUR_SECTION",   "EDGE_WEIGHT_SECTION"};

template <std::size_t N>
bool Enthalten(const std::string_view (&liste)[N], std::string_view w) {
  // The comparison is exact, so keywords count only in capitals: "Name: x" is no specification
  // line.
  return std::find(std::begin(liste), std::end(liste), w) != std::end(liste);
}

// The leading keyword of a line: a letter, then letters, digits and
// underscores.
std::string_view Wort(std::string_view t) {
  // A line of numbers yields an empty word; that is how Zerlegen and IST_TSPLIB tell it from a
  // keyword line. The result is a view into t and lives no longer than the text.
  if (t.empty() || !((t[0] >= 'A' && t[0] <= 'Z') || (t[0] >= 'a' && t[0] <= 'z'))) return {};
  std::size_t e = 0;
  while (e < t.size() && ((t[e] >= 'A' && t[e] <= 'Z') || (t[e] >= 'a' && t[e] <= 'z') ||
                          (t[e] >= '0' && t[e] <= '9') || t[e] == '_'))
    ++e;
  return t.substr(0, e);
}

// The rest of a keyword line after the keyword and an optional colon.
std::string_view Wert(std::string_view t, std::size_t wortlaenge) {
  // "DIMENSION : 14" and "DIMENSION 14" both give "14". One colon at most is dropped, so a value
  // may itself begin with a colon after that.
  std::string_view r = Trimmen(t.substr(wortlaenge));
  if (!r.empty() && r.front() == ':') r = Trimmen(r.substr(1));
  return r;
}

std::string Ganz(std::int64_t v) { return std::to_string(v); }

// --- the file as read ----------------------------------------------------------

struct Zahl {
  double wert = 0;
  // Kept for each number because wrong counts and ranges are found long after the lines have been
  // split.
  int zeile = 0;
};

// The numbers of one section in file order, without regard to line breaks. How many there must be
// is checked later by Koordinaten and Gewichte, since DIMENSION may stand below the section.
struct Abschnitt {
  int kopf = 0;  // line of the section keyword, 0 when absent
  int ende = 0;  // last line that belonged to it
  std::vector<Zahl> zahlen;
};

// One specification line. A zeile above 0 marks it as present even when its value is empty, so
// presence is tested by zeile and not by wert.
struct Schluessel {
  int zeile = 0;  // 0 when absent
  std::string wert;
};

// Zerlegen fills this without judging any value; Import then reads it as constant. The split lets
// the keywords stand in any order in the file.
struct Roh {
  Schluessel name, typ, dimension, ewt, ewf, nct, ddt;
  int tausendstel_art = -1;  // the export's own mark: table in thousandths, kind
  Abschnitt knoten, anzeige, gewichte;
  int letzte_zeile = 0;
};

// One number as std::from_chars reads it: the whole token, no sign '+', no
// hexadecimal form, nothing outside the range of double.
bool ZahlLesen(std::string_view tok, double& v) {
#if defined(__cpp_lib_to_chars)
  const auto [p, ec] = std::from_chars(tok.data(), tok.data() + tok.size(), v);
  // Without the test of p, a token such as "12abc" would pass as 12.
  return ec == std::errc() && p == tok.data() + tok.size();
#else
  // The browser build's C++ library has no from_chars for double; strtod in
  // the C locale reads the same decimal forms once the others are excluded.
  if (tok.empty() || tok[0] == '+') return false;
  // This drops the words and hexadecimal forms that strtod would accept, such as "inf", "nan" and
  // "0x10".
  for (const char c : tok)
    if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return false;
  // strtod needs a terminating zero, which a view into the file's text does not have.
  const std::string s(tok);
  char* ende = nullptr;
  // strtod sets errno on a range error but does not reset it on success, so an old ERANGE would
  // refuse a good number.
  errno = 0;
  v = std::strtod(s.c_str(), &ende);
  return errno != ERANGE && ende == s.c_str() + s.size();
#endif
}

// The numbers of one line of a section; numbers may wrap over lines in any way.
bool Zahlen(std::string_view t, int nr, Abschnitt& a, std::string& fehler) {
  // t must arrive without leading blanks, otherwise the first token would be empty and be refused.
  // Trimming after each token keeps this true for the next round.
  while (!t.empty()) {
    std::size_t k = 0;
    while (k < t.size() && !IstLeer(t[k])) ++k;
    const std::string_view tok = t.substr(0, k);
    double v = 0;
    // from_chars accepts "inf" and "nan" as doubles; the finiteness test refuses them here, so
    // later range checks and casts see ordinary numbers only.
    if (!ZahlLesen(tok, v) || !std::isfinite(v)) {
      fehler = lesefehler::KeineZahl(nr, tok);
      return false;
    }
    a.zahlen.push_back({v, nr});
    a.ende = nr;
    t = Trimmen(t.substr(k));
  }
  return true;
}

// Splits the text into R line by line. aktiv points to the section that takes plain number lines;
// a section keyword sets it and a specification keyword clears it. On false, fehler is set and R
// is only partly filled.
bool Zerlegen(std::string_view text, Roh& R, std::string& fehler) {
  int nr = 0;
  Abschnitt* aktiv = nullptr;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t e = text.find('\n', pos);
    if (e == std::string_view::npos) e = text.size();
    // Lines end at LF alone. The CR of a CR LF pair is removed as a blank, and a lone CR separates
    // words without starting a new line.
    const std::string_view t = Trimmen(text.substr(pos, e - pos));
    pos = e + 1;
    ++nr;
    R.letzte_zeile = nr;
    if (t.empty()) continue;
    const std::string_view w = Wort(t);
    // The word must be followed by a blank, a colon or the end of the line. "TYPE-A" is therefore
    // no keyword line, although Wort returns "TYPE" for it.
    const bool schluesselform =
        !w.empty() && (w.size() == t.size() || IstLeer(t[w.size()]) || t[w.size()] == ':');
    // Whatever follows EOF is ignored, and letzte_zeile stays at this line. A file without EOF is
    // accepted too.
    if (schluesselform && w == "EOF") break;
    if (schluesselform && Enthalten(kAbschnitte, w)) {
      Abschnitt* a = w == "NODE_COORD_SECTION"     ? &R.knoten
                     : w == "DISPLAY_DATA_SECTION" ? &R.anzeige
                     : w == "EDGE_WEIGHT_SECTION"  ? &R.gewichte
                                                   : nullptr;
      if (!a) {
        fehler = Zeile(nr) + std::string(w) + U(" wird nicht unterstützt"_cp);
        return false;
      }
      // kopf is at least 1 once a section was seen, even if it held no numbers, so an empty
      // section cannot be repeated either.
      if (a->kopf != 0) {
        fehler = Zeile(nr) + std::string(w) + U(" zum zweiten Mal"_cp);
        return false;
      }
      a->kopf = nr;
      a->ende = nr;
      aktiv = a;
      // Numbers may follow on the keyword's own line.
      if (!Zahlen(Wert(t, w.size()), nr, *a, fehler)) return false;
      continue;
    }
    if (schluesselform && Enthalten(kSpezifikation, w)) {
      // A specification line ends the section above it. Numbers after it are refused as unexpected
      // text instead of being added to the earlier section.
      aktiv = nullptr;
      const std::string wert(Wert(t, w.size()));
      if (w == "COMMENT") {
        // "Tausendstel, Art 2" sets 2; a digit outside 0..2 or any other comment leaves the mark
        // as it was. The size test comes first because the digit is read just behind the mark.
        // COMMENT lines may repeat, and the last valid mark counts.
        if (wert.size() > kMarke.size() && wert.compare(0, kMarke.size(), kMarke) == 0 &&
            wert[kMarke.size()] >= '0' && wert[kMarke.size()] <= '2')
          R.tausendstel_art = wert[kMarke.size()] - '0';
        continue;
      }
      Schluessel* s = w == "NAME"                 ? &R.name
                      : w == "TYPE"               ? &R.typ
                      : w == "DIMENSION"          ? &R.dimension
                      : w == "EDGE_WEIGHT_TYPE"   ? &R.ewt
                      : w == "EDGE_WEIGHT_FORMAT" ? &R.ewf
                      : w == "NODE_COORD_TYPE"    ? &R.nct
                      : w == "DISPLAY_DATA_TYPE"  ? &R.ddt
                                                  : nullptr;
      if (!s) continue;  // CAPACITY, EDGE_DATA_FORMAT: no meaning for a round trip
      // A second DIMENSION or TYPE could contradict the first, so a repeated key is an error
      // instead of an overwrite.
      if (s->zeile != 0) {
        fehler = Zeile(nr) + std::string(w) + U(" zum zweiten Mal"_cp);
        return false;
      }
      s->zeile = nr;
      s->wert = wert;
      continue;
    }
    if (!aktiv) {
      // Reached only outside a section. Inside one, an unknown word goes to Zahlen and is reported
      // there as not being a number.
      if (!w.empty() && schluesselform)
        fehler = Zeile(nr) + U("unbekanntes Schlüsselwort "_cp) + Kurz(w);
      else
        fehler = Zeile(nr) + U("unerwarteter Text \""_cp) + std::string(t.substr(0, 40)) + "\"";
      return false;
    }
    // Moved before the numbers are read, so that a "too short" message names the last line that
    // belonged to the section.
    aktiv->ende = nr;
    if (!Zahlen(t, nr, *aktiv, fehler)) return false;
  }
  return true;
}

// --- distances by TSPLIB's rules --------------------------------------------------

enum class Gewichtsart { EUC_2D, CEIL_2D, ATT, GEO, EXPLICIT };
// The order in which the entries stand in the section. All but FULL_MATRIX give one triangle,
// which Gewicht mirrors; the DIAG forms include the diagonal.
enum class Format {
  FULL_MATRIX,
  UPPER_ROW,
  LOWER_ROW,
  UPPER_DIAG_ROW,
  LOWER_DIAG_ROW,
  UPPER_COL,
  LOWER_COL,
  UPPER_DIAG_COL,
  LOWER_DIAG_COL
};

// nint of TSPLIB: (int)(x + 0.5).
std::int64_t Nint(double x) { return static_cast<std::int64_t>(x + 0.5); }

// The short value belongs to the GEO rule. More digits could change a truncated distance by one
// unit, and a published optimum would no longer fit the table.
constexpr double kPi = 3.141592;
constexpr double kRrr = 6378.388;

// Degrees.minutes to radians (the degree part truncated, as TSPLIB's own
// code does).
double GeoBogen(double v) {
  // The fraction is in minutes: 16.47 gives 16 and 0.47, so 16 + 5 * 0.47 / 3 = 16.783 degrees.
  // The cast truncates towards zero, which keeps degrees and minutes of the same sign for negative
  // values.
  const double grad = static_cast<double>(static_cast<std::int64_t>(v));
  const double minuten = v - grad;
  return kPi * (grad + 5.0 * minuten / 3.0) / 180.0;
}

// Returns the distance in the file's own units, before the factor 1000. Callers skip equal cities,
// because GEO does not give 0 for them.
std::int64_t Distanz(Gewichtsart art, const Punkt& a, const Punkt& b) {
  const double xd = a.x - b.x;
  const double yd = a.y - b.y;
  switch (art) {
    case Gewichtsart::EUC_2D:
      return Nint(std::sqrt(xd * xd + yd * yd));
    case Gewichtsart::CEIL_2D:
      return static_cast<std::int64_t>(std::ceil(std::sqrt(xd * xd + yd * yd)));
    case Gewichtsart::ATT: {
      // Nint may round below r, and then one is added. With xd = 10 and yd = 0, r is 3.162, Nint
      // gives 3, and the result is 4.
      const double r = std::sqrt((xd * xd + yd * yd) / 10.0);
      const std::int64_t t = Nint(r);
      return static_cast<double>(t) < r ? t + 1 : t;
    }
    case Gewichtsart::GEO: {
      // For GEO, x is the latitude and y the longitude, the reverse of their usual place on a
      // drawing. Zeichenpunkte swaps them for that reason.
      const double breite_a = GeoBogen(a.x), laenge_a = GeoBogen(a.y);
      const double breite_b = GeoBogen(b.x), laenge_b = GeoBogen(b.y);
      const double q1 = std::cos(laenge_a - laenge_b);
      const double q2 = std::cos(breite_a - breite_b);
      const double q3 = std::cos(breite_a + breite_b);
      // Clamped only against rounding beyond the domain of acos.
      const double c = std::clamp(0.5 * ((1.0 + q1) * q2 - (1.0 - q1) * q3), -1.0, 1.0);
      // Adds 1 and truncates, as the rule demands. Two different cities at the same place
      // therefore have distance 1, not 0.
      return static_cast<std::int64_t>(kRrr * std::acos(c) + 1.0);
    }
    case Gewichtsart::EXPLICIT:
      break;
  }
  // Only EXPLICIT gets here. Its distances come from Gewichte, so Lesen does not call this
  // function for it.
  return 0;
}

// --- interpretation --------------------------------------------------------------

struct Import {
  // Keeps references to both arguments, so the Roh and the error string must outlive this object.
  Import(const Roh& roh, std::string& f) : R(roh), fehler(f) {}
  const Roh& R;
  std::string& fehler;
  int n = 0;
  Gewichtsart art = Gewichtsart::EXPLICIT;
  Format format = Format::FULL_MATRIX;
  bool asymmetrisch = false;
  // Distances in the file's own units, [i * (MAXSTADT + 1) + j].
  std::vector<std::int64_t> d = std::vector<std::int64_t>((MAXSTADT + 1) * (MAXSTADT + 1), 0);
  // The file line of each entry, indexed like d, so that an asymmetric pair can be reported at its
  // place.
  std::vector<int> dzeile = std::vector<int>((MAXSTADT + 1) * (MAXSTADT + 1), 0);
  // Empty means that the section is absent; otherwise n + 1 points, with index 0 unused.
  // Zeichenpunkte and TSPLIB_LESEN rely on this.
  std::vector<Punkt> knoten, anzeige;

  // The row length is fixed at MAXSTADT + 1 whatever n is. Cities count from 1, so row 0 and
  // column 0 stay unused.
  std::int64_t& D(int i, int j) { return d[static_cast<std::size_t>(i) * (MAXSTADT + 1) + j]; }
  int& DZ(int i, int j) { return dzeile[static_cast<std::size_t>(i) * (MAXSTADT + 1) + j]; }

  // Returns false so that a check can set the message and leave in one statement.
  bool Fehler(int zeile, std::string text) {
    fehler = Zeile(zeile) + std::move(text);
    return false;
  }

  // The line to name for something missing: the first section, else the end.
  int Bezug() const {
    int z = R.letzte_zeile;
    for (const Abschnitt* a : {&R.knoten, &R.anzeige, &R.gewichte})
      if (a->kopf != 0) z = std::min(z, a->kopf);
    return std::max(z, 1);
  }

  // Checks the specification and sets n, art, format and asymmetrisch. It must succeed before the
  // sections are read, because their expected length depends on n and format. A missing TYPE
  // counts as TSP.
  bool Kopf() {
    if (R.typ.zeile != 0) {
      if (R.typ.wert == "ATSP") {
        asymmetrisch = true;
      } else if (R.typ.wert != "TSP") {
        return Fehler(R.typ.zeile, "TYPE " + Kurz(R.typ.wert) + U(" wird nicht unterstützt (nur TSP und ATSP)"_cp));
      }
    }
    if (R.dimension.zeile == 0) return Fehler(Bezug(), U("DIMENSION fehlt"_cp));
    {
      const std::string& w = R.dimension.wert;
      long long v = 0;
      // The whole value must be an integer: "14.0" stops at the point and is refused, and a value
      // too large for long long comes back as an error.
      const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
      if (ec != std::errc() || p != w.data() + w.size() || v < 1)
        return Fehler(R.dimension.zeile, "DIMENSION \"" + Kurz(w) + U("\" ist keine Städteanzahl"_cp));
      // Checked before the cast to int. This bound also keeps every later index inside the tables
      // of MAXSTADT + 1 rows.
      if (v > MAXSTADT)
        return Fehler(R.dimension.zeile, "DIMENSION " + w + U(": höchstens "_cp) + Ganz(MAXSTADT) + U(" Städte"_cp));
      n = static_cast<int>(v);
    }
    // NODE_COORD_TYPE and DISPLAY_DATA_TYPE are only checked for a known value. Which coordinates
    // are used depends on the sections that are present.
    if (R.nct.zeile != 0 && R.nct.wert != "TWOD_COORDS" && R.nct.wert != "NO_COORDS")
      return Fehler(R.nct.zeile, "NODE_COORD_TYPE " + Kurz(R.nct.wert) + U(" wird nicht unterstützt"_cp));
    if (R.ddt.zeile != 0 && R.ddt.wert != "COORD_DISPLAY" && R.ddt.wert != "TWOD_DISPLAY" &&
        R.ddt.wert != "NO_DISPLAY")
      return Fehler(R.ddt.zeile, "DISPLAY_DATA_TYPE " + Kurz(R.ddt.wert) + U(" wird nicht unterstützt"_cp));
    if (R.ewt.zeile == 0) return Fehler(Bezug(), U("EDGE_WEIGHT_TYPE fehlt"_cp));
    const std::string& t = R.ewt.wert;
    if (t == "EUC_2D") {
      art = Gewichtsart::EUC_2D;
    } else if (t == "CEIL_2D") {
      art = Gewichtsart::CEIL_2D;
    } else if (t == "ATT") {
      art = Gewichtsart::ATT;
    } else if (t == "GEO") {
      art = Gewichtsart::GEO;
    } else if (t == "EXPLICIT") {
      art = Gewichtsart::EXPLICIT;
    } else {
      return Fehler(R.ewt.zeile, "EDGE_WEIGHT_TYPE " + Kurz(t, 12) + U(": nur EUC_2D, CEIL_2D, ATT, GEO, EXPLICIT"_cp));
    }
    if (art == Gewichtsart::EXPLICIT) {
      if (R.ewf.zeile == 0) return Fehler(R.ewt.zeile, U("EXPLICIT ohne EDGE_WEIGHT_FORMAT"_cp));
      static constexpr std::pair<std::string_view, Format> kFormate[] = {
          {"FULL_MATRIX", Format::FULL_MATRIX},       {"UPPER_ROW", Format::UPPER_ROW},
          {"LOWER_ROW", Format::LOWER_ROW},           {"UPPER_DIAG_ROW", Format::UPPER_DIAG_ROW},
          {"LOWER_DIAG_ROW", Format::LOWER_DIAG_ROW}, {"UPPER_COL", Format::UPPER_COL},
          {"LOWER_COL", Format::LOWER_COL},           {"UPPER_DIAG_COL", Format::UPPER_DIAG_COL},
          {"LOWER_DIAG_COL", Format::LOWER_DIAG_COL}};
      bool gefunden = false;
      for (const auto& [name, f] : kFormate) {
        if (R.ewf.wert == name) {
          format = f;
          gefunden = true;
        }
      }
      if (!gefunden)
        return Fehler(R.ewf.zeile, "EDGE_WEIGHT_FORMAT " + Kurz(R.ewf.wert) + U(" wird nicht unterstützt"_cp));
      if (R.gewichte.kopf == 0) return Fehler(Bezug(), U("EDGE_WEIGHT_SECTION fehlt"_cp));
    } else {
      // FUNCTION is the one format that fits a computed distance. Any other, like a weight section
      // in such a file, would leave two sources for the same table, so the file is refused.
      if (R.ewf.zeile != 0 && R.ewf.wert != "FUNCTION")
        return Fehler(R.ewf.zeile, "EDGE_WEIGHT_FORMAT " + Kurz(R.ewf.wert) + U(" passt nicht zu "_cp) + Kurz(t));
      if (R.knoten.kopf == 0) return Fehler(Bezug(), U("NODE_COORD_SECTION fehlt"_cp));
      if (R.gewichte.kopf != 0)
        return Fehler(R.gewichte.kopf, U("EDGE_WEIGHT_SECTION passt nicht zu "_cp) + Kurz(t));
    }
    return true;
  }

  // One coordinate section: n lines "i x y", in any order, each city once.
  bool Koordinaten(const Abschnitt& a, const char* name, std::vector<Punkt>& p) {
    p.assign(static_cast<std::size_t>(n) + 1, Punkt{});
    // Three numbers per city. With n = 5 the section must hold exactly 15, however they are spread
    // over the lines.
    const std::size_t soll = static_cast<std::size_t>(n) * 3;
    if (a.zahlen.size() < soll)
      return Fehler(a.ende, std::string(name) + U(" zu kurz: "_cp) + Ganz(static_cast<std::int64_t>(a.zahlen.size())) +
                                U(" von "_cp) + Ganz(static_cast<std::int64_t>(soll)) + U(" Zahlen"_cp));
    // zahlen[soll] is the first number too many, so the message points to where the surplus
    // begins.
    if (a.zahlen.size() > soll)
      return Fehler(a.zahlen[soll].zeile, std::string(name) + U(" zu lang: mehr als "_cp) +
                                              Ganz(static_cast<std::int64_t>(soll)) + " Zahlen");
    std::vector<bool> da(static_cast<std::size_t>(n) + 1, false);
    for (int k = 0; k < n; ++k) {
      const Zahl& nr = a.zahlen[static_cast<std::size_t>(k) * 3];
      const Zahl& x = a.zahlen[static_cast<std::size_t>(k) * 3 + 1];
      const Zahl& y = a.zahlen[static_cast<std::size_t>(k) * 3 + 2];
      // The range is checked on the double, before the cast, so that i is a valid index for da and
      // p.
      if (nr.wert != std::floor(nr.wert) || nr.wert < 1 || nr.wert > n)
        return Fehler(nr.zeile, U("Stadtnummer außerhalb 1.."_cp) + Ganz(n));
      const int i = static_cast<int>(nr.wert);
      // n entries with n different numbers in 1..n cover every city, so refusing duplicates also
      // guarantees that no point is left unset.
      if (da[i]) return Fehler(nr.zeile, U("Stadt "_cp) + Ganz(i) + U(" zum zweiten Mal"_cp));
      da[i] = true;
      // The bound keeps computed distances far inside 64 bits: two cities are less than 3e9 apart,
      // and the later factor 1000 still fits.
      for (const Zahl* z : {&x, &y})
        if (std::fabs(z->wert) > 1e9) return Fehler(z->zeile, U("Koordinate zu groß"_cp));
      p[i] = {x.wert, y.wert};
    }
    return true;
  }

  // Stores one weight, and its mirror image for the triangular formats. Diagonal entries pass the
  // same checks, although Lesen sets them to 0 afterwards.
  bool Gewicht(const Zahl& z, int i, int j) {
    if (z.wert < 0) return Fehler(z.zeile, U("negatives Gewicht"_cp));
    if (z.wert != std::floor(z.wert)) return Fehler(z.zeile, U("Gewicht ist keine ganze Zahl"_cp));
    // 1e15 times the factor 1000 is 1e18, which still fits into 64 bits. A larger limit would need
    // a new look at the scaling in TSPLIB_LESEN.
    if (z.wert > 1e15) return Fehler(z.zeile, U("Gewicht zu groß"_cp));
    const auto v = static_cast<std::int64_t>(z.wert);
    const bool dreieck = format != Format::FULL_MATRIX;
    D(i, j) = v;
    DZ(i, j) = z.zeile;
    if (dreieck) {
      D(j, i) = v;
      DZ(j, i) = z.zeile;
    }
    return true;
  }

  // Builds the list of positions in the order of the format, then assigns the k-th number to the
  // k-th position. For n = 3, FULL_MATRIX has 9 positions, the DIAG forms 6 and the others 3.
  bool Gewichte() {
    const Abschnitt& a = R.gewichte;
    std::vector<std::pair<int, int>> folge;
    folge.reserve(static_cast<std::size_t>(n) * n);
    switch (format) {
      case Format::FULL_MATRIX:
        for (int i = 1; i <= n; ++i)
          for (int j = 1; j <= n; ++j) folge.emplace_back(i, j);
        break;
      // For n = 4 the order is (1,2), (1,3), (1,4), (2,3), (2,4), (3,4).
      case Format::UPPER_ROW:
        for (int i = 1; i <= n; ++i)
          for (int j = i + 1; j <= n; ++j) folge.emplace_back(i, j);
        break;
      case Format::LOWER_ROW:
        for (int i = 1; i <= n; ++i)
          for (int j = 1; j < i; ++j) folge.emplace_back(i, j);
        break;
      case Format::UPPER_DIAG_ROW:
        for (int i = 1; i <= n; ++i)
          for (int j = i; j <= n; ++j) folge.emplace_back(i, j);
        break;
      case Format::LOWER_DIAG_ROW:
        for (int i = 1; i <= n; ++i)
          for (int j = 1; j <= i; ++j) folge.emplace_back(i, j);
        break;
      // Column by column: for n = 4 the order is (1,2), (1,3), (2,3), (1,4), (2,4), (3,4). It
      // differs from UPPER_ROW from the third entry on.
      case Format::UPPER_COL:
        for (int j = 1; j <= n; ++j)
          for (int i = 1; i < j; ++i) folge.emplace_back(i, j);
        break;
      case Format::LOWER_COL:
        for (int j = 1; j <= n; ++j)
          for (int i = j + 1; i <= n; ++i) folge.emplace_back(i, j);
        break;
      case Format::UPPER_DIAG_COL:
        for (int j = 1; j <= n; ++j)
          for (int i = 1; i <= j; ++i) folge.emplace_back(i, j);
        break;
      case Format::LOWER_DIAG_COL:
        for (int j = 1; j <= n; ++j)
          for (int i = j; i <= n; ++i) folge.emplace_back(i, j);
        break;
    }
    // Both counts are checked before the loop below, which indexes zahlen by the positions of
    // folge.
    if (a.zahlen.size() < folge.size())
      return Fehler(a.ende, U("EDGE_WEIGHT_SECTION zu kurz: "_cp) + Ganz(static_cast<std::int64_t>(a.zahlen.size())) +
                                U(" von "_cp) + Ganz(static_cast<std::int64_t>(folge.size())) + U(" Zahlen"_cp));
    if (a.zahlen.size() > folge.size())
      return Fehler(a.zahlen[folge.size()].zeile,
                    U("EDGE_WEIGHT_SECTION zu lang: mehr als "_cp) + Ganz(static_cast<std::int64_t>(folge.size())) +
                        U(" Zahlen"_cp));
    for (std::size_t k = 0; k < folge.size(); ++k)
      if (!Gewicht(a.zahlen[k], folge[k].first, folge[k].second)) return false;
    // Only a full matrix can contradict itself, as the triangular formats were mirrored. For ATSP
    // both directions may differ. The line named is that of the entry below the diagonal.
    if (!asymmetrisch && format == Format::FULL_MATRIX) {
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j < i; ++j)
          if (D(i, j) != D(j, i))
            return Fehler(DZ(i, j), U("Tabelle nicht symmetrisch (TYPE TSP): ("_cp) + Ganz(j) + "," +
                                        Ganz(i) + ") = " + Ganz(D(j, i)) + ", (" + Ganz(i) + "," + Ganz(j) +
                                        ") = " + Ganz(D(i, j)));
    }
    return true;
  }

  bool Lesen() {
    if (!Kopf()) return false;
    // Coordinates are checked whenever their section is present, even for EXPLICIT, where they
    // serve the drawing only.
    if (R.knoten.kopf != 0 && !Koordinaten(R.knoten, "NODE_COORD_SECTION", knoten)) return false;
    if (R.anzeige.kopf != 0 && !Koordinaten(R.anzeige, "DISPLAY_DATA_SECTION", anzeige)) return false;
    if (art == Gewichtsart::EXPLICIT) {
      if (!Gewichte()) return false;
    } else {
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) D(i, j) = i == j ? 0 : Distanz(art, knoten[i], knoten[j]);
    }
    // Must come before the largest entry is sought in TSPLIB_LESEN. A large diagonal, as in an
    // exported ATSP table, would otherwise force all distances to be divided.
    for (int i = 1; i <= n; ++i) D(i, i) = 0;
    return true;
  }
};

// Points for the drawing, before placing: display data, else the node
// coordinates (GEO as a plane of degrees, longitude shrunk by the cosine of
// the mean latitude), else the structure of the distances, else a circle.
std::vector<Punkt> Zeichenpunkte(Import& I) {
  const int n = I.n;
  if (!I.anzeige.empty()) return I.anzeige;
  if (!I.knoten.empty()) {
    if (I.art != Gewichtsart::GEO) return I.knoten;
    std::vector<Punkt> p(static_cast<std::size_t>(n) + 1);
    // Averages the latitudes in radians. At a mean of 60 degrees the cosine is 0.5, so a degree of
    // longitude is drawn half as wide as one of latitude.
    double mittel = 0;
    for (int i = 1; i <= n; ++i) mittel += GeoBogen(I.knoten[i].x);
    mittel /= n;
    for (int i = 1; i <= n; ++i)
      p[i] = {GeoBogen(I.knoten[i].y) * std::cos(mittel), GeoBogen(I.knoten[i].x)};
    return p;
  }
  std::vector<Punkt> p(static_cast<std::size_t>(n) + 1);
  // The circle is used only when Skalierung returns false for the distances.
  if (!anordnung::Skalierung(I.d, n, p)) anordnung::Kreis(n, p);
  return p;
}

}  // namespace

// --- entry points -------------------------------------------------------------

bool IST_TSPLIB(std::string_view anfang) {
  // The byte order mark is no letter, so it would hide the first keyword from Wort.
  if (anfang.size() >= 3 && anfang.substr(0, 3) == "\xEF\xBB\xBF") anfang.remove_prefix(3);
  std::size_t pos = 0;
  while (pos < anfang.size()) {
    std::size_t e = anfang.find('\n', pos);
    if (e == std::string_view::npos) e = anfang.size();
    const std::string_view t = Trimmen(anfang.substr(pos, e - pos));
    pos = e + 1;
    if (t.empty()) continue;
    const std::string_view w = Wort(t);
    // A first line that starts with "#" or a digit ends here, which leaves the workbench's own
    // files to the other reader.
    if (w.empty()) return false;
    if (Enthalten(kAbschnitte, w)) return w.size() == t.size() || IstLeer(t[w.size()]) || t[w.size()] == ':';
    if (!Enthalten(kSpezifikation, w)) return false;
    // A specification word needs its colon here, while Zerlegen also takes it without one. A
    // section keyword may stand alone.
    return Trimmen(t.substr(w.size())).starts_with(':');
  }
  return false;
}

// ok stays false until the very end. On failure instanz may already hold n and the map, so callers
// must test ok before using it.
TSPLIB_IMPORT TSPLIB_LESEN(std::string_view text, bool ALS_KARTE) {
  TSPLIB_IMPORT erg;
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  Roh R;
  if (!Zerlegen(text, R, erg.fehler)) return erg;
  // Import writes its messages straight into erg.fehler, so a failed step can simply return erg.
  auto I = std::make_unique<Import>(R, erg.fehler);
  if (!I->Lesen()) return erg;
  const int n = I->n;
  INSTANZ& Z = erg.instanz;
  Z.n = n;
  erg.name = R.name.wert;

  // The map: the export's own coordinates come back as they were written;
  // everything else is scaled into the map area.
  bool eigene_karte = false;
  // The coordinates are taken over unchanged only if all of them are whole and lie on the map. A
  // single one that does not sends all cities through Platzieren, since mixing both would distort
  // the picture.
  if (R.tausendstel_art >= 0 && !I->anzeige.empty()) {
    eigene_karte = true;
    for (int i = 1; i <= n; ++i) {
      const Punkt& q = I->anzeige[i];
      if (q.x != std::floor(q.x) || q.y != std::floor(q.y) || q.x < 0 || q.x > MAXX || q.y < 0 || q.y > MAXY)
        eigene_karte = false;
    }
  }
  if (eigene_karte) {
    // The file's y points up and the map's y points down: 0 in the file becomes MAXY. The check
    // above keeps the result within 0..MAXY.
    for (int i = 1; i <= n; ++i)
      Z.karte[i] = {static_cast<std::int32_t>(I->anzeige[i].x), MAXY - static_cast<std::int32_t>(I->anzeige[i].y)};
  } else {
    anordnung::Platzieren(Zeichenpunkte(*I), n, Z.karte);
  }

  if (ALS_KARTE) {
    // Positions derived from the distances or from the circle are only a drawing, so they may not
    // serve as the source of a map table.
    if (I->knoten.empty() && I->anzeige.empty()) {
      erg.fehler = Zeile(R.ewt.zeile) + U("EXPLICIT ohne Koordinaten: als Karte nicht möglich"_cp);
      return erg;
    }
    Z.typ = KART;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) Z.tab[i][j] = i == j ? 0 : KARTENENTFERNUNG(Z.karte[i], Z.karte[j]);
  } else {
    // The export's mark takes precedence over TYPE. Zerlegen admits only 0, 1 and 2, so the cast
    // stays within the kinds.
    Z.typ = R.tausendstel_art >= 0 ? static_cast<ENTFTYP>(R.tausendstel_art) : I->asymmetrisch ? ASYMM : SYMM;
    // Times 1000 unless the file holds thousandths already; one power of ten
    // divides all, when the largest would not stay below the forbidden limit.
    const std::int64_t faktor = R.tausendstel_art >= 0 ? 1 : 1000;
    // One divisor is sought for the whole table. Dividing entries separately would change which
    // round trip is shortest.
    std::int64_t dmax = 0;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) dmax = std::max(dmax, I->D(i, j));
    std::int64_t teiler = 1;
    // Uses the same formula as the loop that fills the table. The formula never decreases as d
    // grows, so if the largest entry fits, all do.
    const auto passt = [&](std::int64_t t) {
      // Entries are d * faktor / t, rounded half up when t does not divide faktor.
      const std::int64_t groesste =
          faktor % t == 0 ? dmax * (faktor / t) : (dmax + t / faktor / 2) / (t / faktor);
      return groesste <= MAXSTRECKE - 1;
    };
    while (!passt(teiler)) teiler *= 10;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        const std::int64_t v = I->D(i, j);
        Z.tab[i][j] = static_cast<ENTFERNUNG>(faktor % teiler == 0 ? v * (faktor / teiler)
                                                                   : (v + teiler / faktor / 2) / (teiler / faktor));
      }
    if (teiler > 1) {
      std::string h = U("Entfernungen durch "_cp) + Ganz(teiler) + U(" geteilt"_cp);
      // Up to divisor 1000 the factor absorbs the division exactly. Beyond that, or at once for a
      // file in thousandths, digits are lost and the note says so.
      if (faktor % teiler != 0) h += U(" und gerundet"_cp);
      h += U(": größte ("_cp) + Ganz(dmax) + U(") zu groß für die Tabelle"_cp);
      Z.hinweise.push_back(h);
    }
  }

  // No round trip below MAXSTRECKE: branch and bound cannot record one.
  if (n >= 2) {
    // A round trip leaves every city once and enters it once. The sum of the row minima and the
    // sum of the column minima are therefore both lower bounds for its length, and the larger one
    // is used.
    std::int64_t zeilen = 0, spalten = 0;
    for (int i = 1; i <= n; ++i) {
      std::int64_t mz = MAXENTFERNUNG, ms = MAXENTFERNUNG;
      for (int j = 1; j <= n; ++j) {
        // The diagonal holds 0 and would make every minimum 0.
        if (i == j) continue;
        mz = std::min<std::int64_t>(mz, Z.tab[i][j]);
        ms = std::min<std::int64_t>(ms, Z.tab[j][i]);
      }
      zeilen += mz;
      spalten += ms;
    }
    const std::int64_t schranke = std::max(zeilen, spalten);
    // This adds a note and does not fail the import; the table itself is valid.
    if (schranke >= MAXSTRECKE)
      Z.hinweise.push_back(U("Jede Rundreise ist mindestens "_cp) + Ganz(MAXSTRECKE / 1000) + "." +
                           Ganz(MAXSTRECKE % 1000) + U(" lang: Branch and Bound findet keine"_cp));
  }
  erg.ok = true;
  erg.fehler.clear();
  return erg;
}

TSPLIB_IMPORT TSPLIB_LESEN_DATEI(const std::string& NAME, bool ALS_KARTE) {
  std::string text, grund;
  // A failed read has no line to name, so the message is the translated reason alone, without
  // "Zeile".
  if (!platform::ReadFileBounded(NAME, platform::kInstanceFileLimit, text, &grund)) {
    TSPLIB_IMPORT erg;
    erg.fehler = GRUND_TEXT(platform::FileReason(grund));
    return erg;
  }
  return TSPLIB_LESEN(text, ALS_KARTE);
}

}  // namespace tsp
