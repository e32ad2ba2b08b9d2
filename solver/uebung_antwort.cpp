// A typed answer read into its form, and written back as it is typed.
#include "solver/uebung_intern.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace tsp_alg {

using namespace uebung_intern;

// Trims the line, takes the words for no answer first, then yes or no, a share or a length, each
// returning from its own branch. What is left is cut into groups of city numbers, whose count and
// shape must fit the question's kind. On false, `a` is reset and carries only the kind. `frage`
// must be a valid index, as it isn't checked here.
bool ANTWORT_LESEN(const UEBUNG& u, int frage, std::string_view zeile, ANTWORT& a) {
  const UEBUNGSFRAGE& f = u.fragen[static_cast<std::size_t>(frage)];
  a = ANTWORT{};
  a.art = f.art;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!zeile.empty() && blank(zeile.front())) zeile.remove_prefix(1);
  while (!zeile.empty() && blank(zeile.back())) zeile.remove_suffix(1);
  // The words ("none", yes and no) are read in either case.
  std::string klein(zeile);
  for (char& c : klein)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // Comes before the branches by kind, so "0" means none wherever the question allows it;
  // elsewhere it is read on as ordinary input.
  if (f.keine) {
    for (const char* keiner : {"keine", "keiner", "none", "0"}) {
      if (klein != keiner) continue;
      a.keiner = true;
      return true;
    }
  }
  if (f.art == FRAGEART::JA_NEIN) {
    for (const char* ja : {"j", "ja", "y", "yes"}) {
      if (klein != ja) continue;
      a.ja = true;
      return true;
    }
    // `ja` stays as the reset above left it.
    for (const char* nein : {"n", "nein", "no"})
      if (klein == nein) return true;
    return false;
  }
  if (f.art == FRAGEART::ANTEIL) {
    // A number 0..1 with a point or a comma, or as the bar writes a small
    // one ("1.234e-05").
    std::string text(zeile);
    for (char& c : text) {
      if (c == ',') c = '.';
      // Keeps out forms strtod would also accept, such as hex, "inf" and "nan".
      const bool erlaubt = (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+';
      if (!erlaubt) return false;
    }
    // A digit must come first, so ".5" and any sign in front are refused.
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    char* ende = nullptr;
    const double w = std::strtod(text.c_str(), &ende);
    // strtod has to use up the whole text; "0.5.1" or "1e" stops early and fails.
    if (ende != text.c_str() + text.size() || !std::isfinite(w) || w < 0 || w > 1) return false;
    a.wert = w;
    return true;
  }
  if (f.art == FRAGEART::ZAHL) {
    // A length as the bar writes it: whole units, then at most three
    // decimals after a point (or a comma).
    std::int64_t ganz = 0;
    std::size_t i = 0;
    for (; i < zeile.size() && zeile[i] >= '0' && zeile[i] <= '9'; ++i) {
      // Fifteen digits at most, leading zeros included, so that the value times 1000 still fits 64
      // bits.
      if (i >= 15) return false;
      ganz = ganz * 10 + (zeile[i] - '0');
    }
    if (i == 0) return false;
    std::int64_t tausendstel = 0;
    if (i < zeile.size()) {
      if (zeile[i] != '.' && zeile[i] != ',') return false;
      // Index of the first decimal, just past the separator.
      const std::size_t komma = ++i;
      for (; i < zeile.size() && zeile[i] >= '0' && zeile[i] <= '9'; ++i) {
        if (i - komma >= 3) return false;
        tausendstel = tausendstel * 10 + (zeile[i] - '0');
      }
      if (i < zeile.size() || i == komma) return false;
      // Pads to thousandths: "12,5" has one decimal, so 5 becomes 500 and the result is 12500.
      for (std::size_t d = i - komma; d < 3; ++d) tausendstel *= 10;
    }
    a.zahl = ganz * 1000 + tausendstel;
    return true;
  }
  // Groups of a whole number or two joined by a dash ("3", "3-5", "3 - 5"),
  // apart by blanks or commas; nothing else.
  int zahl[3][2] = {};
  int laenge[3] = {};
  int gruppen = 0;
  std::size_t i = 0;
  const auto leer = [&] {
    while (i < zeile.size() && blank(zeile[i])) ++i;
  };
  const auto lies = [&](int& z) {
    if (i == zeile.size() || zeile[i] < '0' || zeile[i] > '9') return false;
    long w = 0;
    while (i < zeile.size() && zeile[i] >= '0' && zeile[i] <= '9') {
      w = w * 10 + (zeile[i] - '0');
      // Checked after each digit, so a long run of digits ends before `w` can overflow.
      if (w > tsp::MAXSTADT) return false;
      ++i;
    }
    if (w < 1 || w > u.inst.n) return false;
    z = static_cast<int>(w);
    return true;
  };
  while (i < zeile.size()) {
    // The count is tested first, so a fourth group never indexes past the three rows.
    if (gruppen == 3 || !lies(zahl[gruppen][0])) return false;
    laenge[gruppen] = 1;
    leer();
    if (i < zeile.size() && zeile[i] == '-') {
      ++i;
      leer();
      if (!lies(zahl[gruppen][1])) return false;
      laenge[gruppen] = 2;
    }
    ++gruppen;
    leer();
    // The separator is optional, but once typed it needs another group after it: "3," fails.
    if (i < zeile.size() && (zeile[i] == ',' || zeile[i] == ';')) {
      ++i;
      leer();
      if (i == zeile.size()) return false;
    }
  }
  int kanten = 0;  // groups of two
  for (int g = 0; g < gruppen; ++g) kanten += laenge[g] == 2 ? 1 : 0;
  switch (f.art) {
    case FRAGEART::STADT:
      if (gruppen != 1 || kanten != 0) return false;
      break;
    case FRAGEART::KANTE:
    case FRAGEART::ZELLE:
      if (gruppen != 1 || kanten != 1) return false;
      break;
    case FRAGEART::PAAR:
      // Both "3-5" and "3 5" name a pair, whereas an edge needs the dash.
      if (!(gruppen == 1 && kanten == 1) && !(gruppen == 2 && kanten == 0)) return false;
      break;
    case FRAGEART::ZWEIKANTEN:
      if (gruppen != 2 || kanten != 2) return false;
      break;
    case FRAGEART::DREIKANTEN:
      if (gruppen != 3 || kanten != 3) return false;
      break;
    // These kinds have already returned above.
    case FRAGEART::ZAHL:
    case FRAGEART::JA_NEIN:
    case FRAGEART::ANTEIL: return false;
  }
  int e = 0;
  // Groups are laid end to end: "3-5 7-9" fills 3, 5, 7, 9, the order ANTWORT_TEXT reads back.
  for (int g = 0; g < gruppen; ++g)
    for (int k = 0; k < laenge[g]; ++k) a.stadt[e++] = static_cast<STADTNR>(zahl[g][k]);
  return true;
}

// `keiner` outranks the kind. A pair is written with a dash however it was typed, so "3 5" comes
// back as "3-5".
std::string ANTWORT_TEXT(const ANTWORT& a) {
  if (a.keiner) return "none";
  switch (a.art) {
    case FRAGEART::STADT: return Zahl(a.stadt[0]);
    case FRAGEART::KANTE:
    case FRAGEART::PAAR:
    case FRAGEART::ZELLE: return Zahl(a.stadt[0]) + "-" + Zahl(a.stadt[1]);
    case FRAGEART::ZAHL: return tsp::LAENGE_TEXT(a.zahl);
    case FRAGEART::JA_NEIN: return a.ja ? T("j"_cp) : T("n"_cp);
    case FRAGEART::ANTEIL: return tsp::WERT_TEXT(a.wert);
    case FRAGEART::ZWEIKANTEN:
    case FRAGEART::DREIKANTEN: {
      std::string t;
      const int kanten = a.art == FRAGEART::ZWEIKANTEN ? 2 : 3;
      for (int e = 0; e < kanten; ++e) {
        if (e > 0) t += ' ';
        t += Zahl(a.stadt[2 * e]);
        t += '-';
        t += Zahl(a.stadt[2 * e + 1]);
      }
      return t;
    }
  }
  return {};
}

}  // namespace tsp_alg
