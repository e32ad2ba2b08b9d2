/*
 * Turns option texts into checked numbers, words the messages, and compares and tries the files a
 * command names. The number readers share one digit scanner and return a ZAHL verdict, which
 * ZAHL_FEHLER turns into a usage message. PFADE_PRUEFEN and AUSGABEN_PRUEFEN are of use only
 * before anything is written. Failures go to stderr through functions that also return the exit
 * status, so a caller can report and leave in a single return. The language indices, the named
 * work and the first output error are file-level state without a lock.
 */
#include "app/batch/gemeinsam.h"

#include <CLI/CLI.hpp>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>

#include "app/lauf/kommando.h"
#include "platform/files.h"
#include "platform/cp437.h"
#include "solver/verfahren.h"
#include "workbench/kern/instanzcode.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/tspdatei.h"

namespace tsp_batch {

using platform::operator""_cp;

namespace {
std::size_t g_meldesprache = 0;
std::size_t g_ausgabesprache = 0;
std::string g_arbeit;
}  // namespace

void SPRACHEN_SETZEN(std::size_t meldungen, std::size_t ausgabe) {
  g_meldesprache = meldungen;
  g_ausgabesprache = ausgabe;
}

std::size_t AUSGABESPRACHE() { return g_ausgabesprache; }

IN_AUSGABESPRACHE::IN_AUSGABESPRACHE() { tsp::FADENSPRACHE(g_ausgabesprache); }
// Goes back to the chosen language, not to whatever was set before, so these objects must not be
// nested: the end of an inner one would end the outer one's effect too.
IN_AUSGABESPRACHE::~IN_AUSGABESPRACHE() { tsp::FADENSPRACHE(tsp::kGewaehlteSprache); }

std::string MELDETEXT(std::string_view deutsch) {
  return platform::Cp437ToUtf8(tsp::TEXT(deutsch, g_meldesprache));
}

std::string MELDEGRUND(const std::string& grund) { return tsp::GRUND_TEXT(grund, g_meldesprache); }

void ARBEIT_NENNEN(std::string was) { g_arbeit = std::move(was); }
const std::string& GENANNTE_ARBEIT() { return g_arbeit; }

int BENUTZUNGSFEHLER(const std::string& text) {
  std::cerr << "tsp-batch: " << text << " (see tsp-batch --help)\n";
  return kBenutzung;
}

namespace {

// Decimal digits, at least one; the value into `wert` while it stays within
// `grenze`. ZU_GROSS beyond it, FALSCH for anything but digits.
ZAHL Ziffern(std::string_view s, std::uint64_t grenze, std::uint64_t& wert) {
  if (s.empty()) return ZAHL::FALSCH;
  wert = 0;
  // The scan goes on after the limit is passed, so that a later wrong character still decides:
  // twenty nines followed by an x are FALSCH, not ZU_GROSS.
  bool zu_gross = false;
  for (const char c : s) {
    if (c < '0' || c > '9') return ZAHL::FALSCH;
    const std::uint64_t z = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, so wert * 10 + z never passes the limit. With the signed maximum
    // 9223372036854775807 as limit, wert 922337203685477580 takes a 7, since (limit - 7) / 10 is
    // the same number, but not an 8, where the quotient is one less.
    if (zu_gross || wert > (grenze - z) / 10) {
      zu_gross = true;
    } else {
      wert = wert * 10 + z;
    }
  }
  return zu_gross ? ZAHL::ZU_GROSS : ZAHL::OK;
}

}  // namespace

ZAHL GANZE_ZAHL(std::string_view s, std::int64_t& wert) {
  const bool negativ = !s.empty() && s[0] == '-';
  if (negativ) s.remove_prefix(1);
  std::uint64_t betrag = 0;
  // Both signs share the positive maximum as their limit, so the negation below cannot overflow. A
  // lone "-" leaves an empty rest and is FALSCH. wert is written on success only.
  const ZAHL z = Ziffern(s, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()), betrag);
  if (z != ZAHL::OK) return z;
  wert = negativ ? -static_cast<std::int64_t>(betrag) : static_cast<std::int64_t>(betrag);
  return ZAHL::OK;
}

std::optional<std::int64_t> GANZE_ZAHL(std::string_view s) {
  std::int64_t v = 0;
  if (GANZE_ZAHL(s, v) != ZAHL::OK) return std::nullopt;
  return v;
}

ZAHL SAAT(std::string_view s, std::uint64_t& wert) {
  return Ziffern(s, std::numeric_limits<std::uint64_t>::max(), wert);
}

ZAHL SEKUNDEN(std::string_view s, double& wert) {
  const std::size_t punkt = s.find('.');
  const std::string_view ganz = s.substr(0, punkt);
  const std::string_view bruch = punkt == std::string_view::npos ? std::string_view() : s.substr(punkt + 1);
  const auto nur_ziffern = [](std::string_view t) { return t.find_first_not_of("0123456789") == std::string_view::npos; };
  // Either side of the point may be empty but not both: "5." and ".5" pass, "." fails. In "1.2.3"
  // the second point ends up in bruch and fails the digit test.
  if (ganz.size() + bruch.size() == 0 || !nur_ziffern(ganz) || !nur_ziffern(bruch)) return ZAHL::FALSCH;
  // Leading zeros say nothing about the size.
  const std::size_t erste = ganz.find_first_not_of('0');
  const std::size_t stellen = erste == std::string_view::npos ? 0 : ganz.size() - erste;
  // Thirteen or more significant digits before the point are beyond kMaxSekunden anyway and need
  // no conversion; 000000000000005 has one such digit and goes on to strtod.
  if (stellen > 12) return ZAHL::ZU_GROSS;
  const std::string t(s);
  const double v = std::strtod(t.c_str(), nullptr);
  if (!std::isfinite(v) || v > kMaxSekunden) return ZAHL::ZU_GROSS;
  // Catches 0, 0.0 and fractions so small that they convert to 0.
  if (v <= 0) return ZAHL::FALSCH;
  wert = v;
  return ZAHL::OK;
}

std::string ART_LESEN(std::string_view art, tsp::ENTFTYP& typ) {
  if (art == "map") {
    typ = tsp::KART;
  } else if (art == "symmetric") {
    typ = tsp::SYMM;
  } else if (art == "asymmetric") {
    typ = tsp::ASYMM;
  } else {
    return "--kind must be map, symmetric or asymmetric, not '" + std::string(art) + "'";
  }
  return {};
}

std::string ZAHL_FEHLER(ZAHL z, std::string_view name, std::string_view was, std::string_view text) {
  if (z == ZAHL::ZU_GROSS) return std::string(name) + " is too large: " + std::string(text);
  return std::string(name) + " needs " + std::string(was) + ", not '" + std::string(text) + "'";
}

int SCHREIBFEHLER(const std::string& datei, const std::string& grund) {
  // The reason arrives as text, so it is compared with ErrorText's wording; this has to happen
  // before MELDEGRUND puts it into the language of the messages.
  if (grund == platform::ErrorText(ECANCELED) && lauf::UNTERBROCHEN()) return ABBRUCH_MELDEN("writing " + datei + " stopped");
  std::cerr << MELDETEXT("Fehler beim Speichern! "_cp) << datei << ": " << MELDEGRUND(grund) << '\n';
  return kAbgelehnt;
}

namespace {
int g_ausgabe_fehler = 0;
}

void AUSGABE_MERKEN() {
  // Later failures do not replace the first. EIO stands in when the stream failed without an
  // errno, since 0 means that nothing was recorded.
  if (g_ausgabe_fehler == 0 && !std::cout) g_ausgabe_fehler = errno != 0 ? errno : EIO;
}

bool AUSGABE_PRUEFEN() {
  // A write that failed while the text was put out left its errno; a flush
  // that fails now sets its own.
  if (std::cout) errno = 0;
  std::cout.flush();
  if (std::cout) return true;
  const int fehler = g_ausgabe_fehler != 0 ? g_ausgabe_fehler : errno;
  std::cerr << "tsp-batch: " << MELDETEXT("Fehler beim Schreiben der Standardausgabe: "_cp)
            << (fehler != 0 ? MELDEGRUND(platform::ErrorText(fehler)) : MELDETEXT("Schreibfehler"_cp)) << '\n';
  return false;
}

nlohmann::ordered_json JSON_LISTE(const tsp::WEG& w) {
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (const tsp::STADTNR c : w) a.push_back(static_cast<int>(c));
  return a;
}

std::string JSON_TEXT(const nlohmann::ordered_json& j) {
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {

// The normalised absolute path of the file a name writes to.
std::filesystem::path Normal(const std::string& pfad) {
  std::error_code e;
  const std::filesystem::path abs = std::filesystem::absolute(platform::WriteTarget(pfad), e);
  const std::filesystem::path k = std::filesystem::weakly_canonical(abs, e);
  return e ? abs.lexically_normal() : k;
}

bool GleicheDatei(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  const bool da_a = ::stat(a.c_str(), &sa) == 0;
  const bool da_b = ::stat(b.c_str(), &sb) == 0;
  // Two names for one device, such as /dev/null twice, are no clash, hence the test for a regular
  // file. When just one of the two exists they cannot be the same file.
  if (da_a && da_b) return S_ISREG(sa.st_mode) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  if (da_a || da_b) return false;
  return Normal(a) == Normal(b);
}

}  // namespace

std::string PFADE_PRUEFEN(const std::vector<PFAD>& pfade) {
  for (std::size_t i = 0; i < pfade.size(); ++i) {
    const PFAD& p = pfade[i];
    if (!p.ausgabe) continue;
    for (std::size_t k = 0; k < pfade.size(); ++k) {
      const PFAD& q = pfade[k];
      // Each pair of outputs once; inputs in any order.
      if (k == i || (q.ausgabe && k > i)) continue;
      // Lifts the ban against inputs alone; such an output is still compared with the other
      // outputs.
      if (!q.ausgabe && p.darf_eingabe_sein) continue;
      if (GleicheDatei(p.pfad, q.pfad))
        return p.option + " " + p.pfad + " is the same file as " + q.option + (q.pfad == p.pfad ? "" : " " + q.pfad);
    }
  }
  return {};
}

int AUSGABEN_PRUEFEN(const std::vector<PFAD>& pfade) {
  for (const PFAD& p : pfade) {
    std::string grund;
    if (p.ausgabe && !platform::CheckWritable(p.pfad, &grund)) return SCHREIBFEHLER(p.pfad, grund);
  }
  return kFertig;
}

int ABBRUCH_MELDEN(const std::string& was) {
  std::cerr << "tsp-batch: cancelled by " << lauf::ABBRUCH_SIGNAL() << (was.empty() ? "" : ": ") << was << '\n';
  return lauf::ABBRUCH_STATUS();
}

int DATEIEN_SCHREIBEN(platform::FileSet& dateien) {
  std::string datei, grund;
  if (dateien.Commit(&datei, &grund)) return kFertig;
  if (grund == platform::ErrorText(ECANCELED)) return ABBRUCH_MELDEN("no file written");
  return SCHREIBFEHLER(datei, grund);
}

bool INSTANZ_LADEN(const std::string& datei, tsp::TSPDATEI& D, std::string& meldungen) {
  tsp::LADE_BERICHT bericht;
  if (tsp::LADEN_ODER_CODE(datei, D, &bericht) != tsp::LADE_STATUS::OK) {
    meldungen += MELDETEXT("Fehler beim Laden! "_cp) + datei;
    if (!bericht.fehler.empty()) meldungen += ": " + bericht.fehler;
    meldungen += '\n';
    return false;
  }
  for (const std::string& h : bericht.hinweise) meldungen += "tsp-batch: " + datei + ": " + h + '\n';
  return true;
}

bool INSTANZ_LADEN(const std::string& datei, tsp::TSPDATEI& D) {
  std::string meldungen;
  const bool ok = INSTANZ_LADEN(datei, D, meldungen);
  std::cerr << meldungen;
  return ok;
}

void TEXT_OPTION(CLI::App& sub, const char* name, std::optional<std::string>& ziel) {
  // Captures ziel by reference, so the optional must still exist when the command line is parsed.
  // It stays empty if the option is absent, which keeps that apart from an empty text.
  sub.add_option_function<std::string>(name, [&ziel](const std::string& s) { ziel = s; })
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

void HILFE_ANMELDEN(CLI::App& sub, bool& hilfe) {
  // Without a name this removes CLI11's own help flag, which would otherwise already hold --help
  // and end the parse itself; the new flag only sets hilfe.
  sub.set_help_flag();
  sub.add_flag("--help,-h", hilfe);
}

std::string METHODEN(const std::function<bool(const tsp_alg::VERFAHREN_ZEILE&)>& passt, const char* wort, bool und) {
  const std::vector<int> k = tsp_alg::NUMMERN(passt);
  return std::string(wort) + (k.size() == 1 ? " " : "s ") + tsp_alg::AUFZAEHLUNG(k, und);
}

}  // namespace tsp_batch
