/*
 * Looks up user-visible texts by their German wording in a table compiled in through an include,
 * and decides which language each lookup uses. A process-wide index holds the chosen language and
 * a per-thread index can override it; lookups without a language argument resolve the two through
 * SPRACHE(). A language is a position in kSprachcodes, and the same position selects the
 * translation inside a catalogue entry, so both must keep one order.
 */
#include "workbench/kern/texte.h"

#include <array>
#include <cstdlib>

#include "platform/cp437.h"

namespace tsp {

namespace {

using platform::operator""_cp;

#include "texte/katalog.inc"

std::size_t gSprache = 0;
thread_local std::size_t tFadensprache = kGewaehlteSprache;

// Entry of a German text; kKatalog.size() when it has none. A hundred or so
// short texts, looked up when a screen is drawn: a plain search suffices.
std::size_t Eintrag(std::string_view deutsch) {
  for (std::size_t i = 0; i < kKatalog.size(); ++i)
    if (kKatalog[i].id == deutsch) return i;
  return kKatalog.size();
}

// "en" names "en", "en_GB.UTF-8", "en@euro", but not "eng".
bool Nennt(std::string_view wert, std::string_view code) {
  // substr shortens itself when `wert` is shorter than `code`, so the comparison fails and the
  // index below stays in range.
  if (wert.substr(0, code.size()) != code) return false;
  return wert.size() == code.size() || wert[code.size()] == '_' || wert[code.size()] == '.' ||
         wert[code.size()] == '@';
}

}  // namespace

std::span<const std::string_view> SPRACHEN() { return kSprachcodes; }

std::size_t SPRACHE() { return tFadensprache != kGewaehlteSprache ? tFadensprache : gSprache; }

void FADENSPRACHE(std::size_t sprache) {
  // Every index out of range is stored as kGewaehlteSprache, so an override never points past the
  // language list.
  tFadensprache = sprache < kSprachcodes.size() ? sprache : kGewaehlteSprache;
}

bool SPRACHE_WAEHLEN(std::string_view code) {
  for (std::size_t s = 0; s < kSprachcodes.size(); ++s)
    if (kSprachcodes[s] == code) {
      gSprache = s;
      return true;
    }
  return false;
}

std::string SPRACHLISTE() {
  std::string liste;
  for (const std::string_view code : kSprachcodes) liste.append(liste.empty() ? "" : ", ").append(code);
  return liste;
}

std::string_view SPRACHE_DER_UMGEBUNG(const char* lc_all, const char* lc_messages, const char* lang) {
  for (const char* wert : {lc_all, lc_messages, lang}) {
    if (wert == nullptr || *wert == '\0') continue;
    for (const std::string_view code : kSprachcodes)
      if (Nennt(wert, code)) return code;
    // The first non-empty variable decides alone: with LC_ALL "fr_FR" and LANG "en_GB", LANG is
    // not consulted.
    break;
  }
  return kSprachcodes[0];
}

std::string_view SPRACHE_DER_UMGEBUNG() {
  return SPRACHE_DER_UMGEBUNG(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::string_view TEXT(std::string_view deutsch) { return TEXT(deutsch, SPRACHE()); }

// The result may view the argument itself, so the caller must keep that text alive while using it.
std::string_view TEXT(std::string_view deutsch, std::size_t sprache) {
  if (sprache == 0 || sprache >= kSprachcodes.size()) return deutsch;
  const std::size_t i = Eintrag(deutsch);
  if (i == kKatalog.size() || kKatalog[i].text[sprache].empty()) return deutsch;
  return kKatalog[i].text[sprache];
}

std::string GRUND_TEXT(const std::string& grund) { return GRUND_TEXT(grund, SPRACHE()); }

// Each recursion strips one non-empty prefix, so it ends. If no longer piece is an entry, "Datei
// größer als 4 MiB" splits into "Datei ", "größer als " and "4 MiB", which stays as it is.
std::string GRUND_TEXT(const std::string& grund, std::size_t sprache) {
  if (sprache == 0 || sprache >= kSprachcodes.size()) return grund;
  const std::string cp = platform::Utf8ToCp437(grund);
  if (IM_KATALOG(cp)) return platform::Cp437ToUtf8(TEXT(cp, sprache));
  // The platform's reasons put a subject or a number before a reason of its
  // own; the pieces are looked up in turn.
  for (const std::string_view vorne : {"Datei "_cp, "größer als "_cp, "Fehler "_cp})
    if (cp.starts_with(vorne))
      return platform::Cp437ToUtf8(TEXT(vorne, sprache)) +
             GRUND_TEXT(platform::Cp437ToUtf8(cp.substr(vorne.size())), sprache);
  // Returns the original rather than `cp`, so an unmatched reason does not go through the code
  // page conversion.
  return grund;
}

std::size_t KATALOGGROESSE() { return kKatalog.size(); }

std::string_view KATALOG_DEUTSCH(std::size_t i) {
  return i < kKatalog.size() ? kKatalog[i].id : std::string_view{};
}

std::string_view KATALOG_TEXT(std::size_t i, std::size_t s) {
  return i < kKatalog.size() && s < kSprachcodes.size() ? kKatalog[i].text[s] : std::string_view{};
}

bool IM_KATALOG(std::string_view deutsch) { return Eintrag(deutsch) != kKatalog.size(); }

}  // namespace tsp
