// The record of an exercise (JSON lines, UTF-8) as `tsp-batch exercise`
// prints it and reads it back, and the names of its fields.
#include "solver/uebung_intern.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace tsp_alg {

using namespace uebung_intern;

namespace {

// Converts the whole string to UTF-8 before escaping, so the loop sees bytes and not characters.
// It writes its own quotes, so callers append only the key and the colon.
void JsonText(std::string& aus, const std::string& cp437) {
  aus += '"';
  for (const char ch : platform::Cp437ToUtf8(cp437)) {
    // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and would pass
    // the test for control characters below; as unsigned values they are 0x80 or more and are
    // copied unchanged.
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
  // JSON has no notation for NaN or infinity, so this test must come before any formatting.
  if (!std::isfinite(w)) {
    aus += "null";
    return;
  }
  char buf[40];
  // Below this limit a double holds every whole number exactly and the cast to long long cannot
  // overflow: 12.0 is written as 12. Larger values take the other branch.
  if (std::trunc(w) == w && std::fabs(w) < 9.0e15) {
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(w));
  } else {
    // Seventeen significant digits are enough to read back the same double; 0.1 becomes
    // 0.10000000000000001.
    std::snprintf(buf, sizeof buf, "%.17g", w);
  }
  aus += buf;
}

const char* ArtName(FRAGEART a) {
  switch (a) {
    case FRAGEART::STADT: return "city";
    case FRAGEART::KANTE: return "edge";
    case FRAGEART::PAAR: return "pair";
    case FRAGEART::ZWEIKANTEN: return "two_edges";
    case FRAGEART::DREIKANTEN: return "three_edges";
    case FRAGEART::ZAHL: return "number";
    case FRAGEART::JA_NEIN: return "yes_no";
    case FRAGEART::ZELLE: return "cell";
    case FRAGEART::ANTEIL: return "probability";
  }
  return "";
}

// Takes the count as a parameter because the closing line may be given one other than u.richtig.
// The result is CP437 text, so it must pass through JsonText before it enters a record.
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
    case MASS::LAENGE: return "length";
    // trace's names of the rule values
    case MASS::STAEDTE: return tsp::GRUND_FELD(GRUND::STAEDTE);
    case MASS::MITTEL: return tsp::GRUND_FELD(GRUND::MITTEL);
    case MASS::STARTABSTAND: return tsp::GRUND_FELD(GRUND::STARTABSTAND);
    case MASS::START_MAL_STAEDTE: return tsp::GRUND_FELD(GRUND::START_MAL_STAEDTE);
    case MASS::START_DURCH_MITTEL: return tsp::GRUND_FELD(GRUND::START_DURCH_MITTEL);
    case MASS::BAUMKANTEN: return "tree_edges";
    case MASS::GEWINN: return "gain";
    case MASS::SCHRANKE: return "bound";
    case MASS::STRAFE: return "penalty";
    case MASS::WAHRSCHEINLICHKEIT: return "probability";
    case MASS::AENDERUNG: return "change";
  }
  return "";
}

// `frage` counts from 0 and must be a valid index; the record shows it from 1. A null `a` marks a
// question without an answer. Kind, verdict and measure are fixed ASCII names and need no
// escaping.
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
  // An answer can be present without a value, so both conditions are needed before the number is
  // read.
  if (a != nullptr && urteil.wert_antwort_da) {
    JsonWert(j, urteil.wert_antwort);
  } else {
    j += "null";
  }
  j += ",\"method_value\":";
  JsonWert(j, urteil.wert_verfahren);
  // Unlike the other values, the limit is left out entirely when there is none, not written as
  // null.
  if (urteil.grenze_da) {
    j += ",\"limit\":";
    JsonWert(j, urteil.grenze);
  }
  j += ",\"text\":";
  JsonText(j, urteil.text);
  j += "}";
  return j;
}

std::string UEBUNG_SCHLUSSZEILE(const UEBUNG& u, int richtig) {
  std::string j = "{\"method\":" + std::to_string(u.verfahren) + ",\"start\":" + std::to_string(u.anfang) +
                  ",\"right\":" + std::to_string(richtig) + ",\"questions\":" + std::to_string(u.fragen.size()) +
                  ",\"tour\":[";
  // The tour is indexed from 1; an empty one gives [].
  for (int i = 1; i <= u.weg.size(); ++i) {
    if (i > 1) j += ',';
    j += std::to_string(u.weg[i]);
  }
  j += "],\"length\":" + std::to_string(u.laenge);
  if (Familie(u.verfahren) == FAMILIE::ZUFALL) j += ",\"seed\":" + std::to_string(u.saat);
  j += ",\"text\":";
  JsonText(j, Endtext(richtig, u.fragen.size()));
  j += "}";
  return j;
}

std::string UEBUNG_PROTOKOLL(const UEBUNG& u) {
  std::string t;
  for (std::size_t q = 0; q < u.fragen.size(); ++q) {
    // Answers and verdicts run parallel to the questions from the front: with 5 questions and 2
    // answers, indices 0 and 1 are read here and 2 to 4 are open.
    if (q < u.antworten.size()) {
      t += UEBUNG_ZEILE(u, static_cast<int>(q), &u.antworten[q], u.urteile[q]);
    } else {
      // An open question still shows the method's choice and its value.
      URTEIL offen = UEBUNG_PRUEFEN(u, static_cast<int>(q), u.fragen[q].loesung);
      // The check ran on the method's own solution to fill in the measure and the method's value,
      // so its verdict, answer value and text must be reset or the record would show an answer
      // nobody gave.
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
