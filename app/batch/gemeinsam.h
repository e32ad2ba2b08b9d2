// Pieces every tsp-batch command shares: the exit codes, the usage error
// line, whole-number options and tours as JSON arrays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"

namespace CLI {
class App;
}

namespace platform {
class FileSet;
}

namespace tsp_alg {
struct VERFAHREN_ZEILE;
}

namespace tsp_batch {

// Exit status: 0 done; 1 the input or the result is refused (load, check,
// save); 2 wrong usage.
constexpr int kFertig = 0;
constexpr int kAbgelehnt = 1;
constexpr int kBenutzung = 2;
// A run stopped by its time limit (3). One stopped by SIGINT or SIGTERM ends
// with 128 + the signal's number (130, 143), as a shell reports a program
// ended by it: lauf::ABBRUCH_STATUS().
constexpr int kZeitUm = 3;

// One line on stderr for wrong usage, with the hint where to look; returns
// kBenutzung.
int BENUTZUNGSFEHLER(const std::string& text);

// Every number of every option is read one way: decimal digits only, a
// leading '-' in whole numbers, one decimal point in seconds; no '+', no
// exponent, no blanks, no hexadecimal ("1e5", "+3", "0x10" are no numbers).
// A number of that form beyond what the option can hold is refused as too
// large, not misread or cut. The readers say which it was:
enum class ZAHL { OK, FALSCH, ZU_GROSS };

// A whole number within the 64-bit signed range.
ZAHL GANZE_ZAHL(std::string_view s, std::int64_t& wert);
// Whole numbers as GANZE_ZAHL; nullopt for FALSCH and ZU_GROSS alike.
std::optional<std::int64_t> GANZE_ZAHL(std::string_view s);

// A whole number >= 0 that fits into 64 bits unsigned (the random seed).
ZAHL SAAT(std::string_view s, std::uint64_t& wert);

// Seconds: digits with at most one decimal point, above 0 (FALSCH for 0) and
// at most kMaxSekunden.
constexpr double kMaxSekunden = 1e9;
ZAHL SEKUNDEN(std::string_view s, double& wert);

// --kind of generate and sheet: map, symmetric or asymmetric as the table's
// kind; the usage message when it is none of them (empty: taken).
std::string ART_LESEN(std::string_view art, tsp::ENTFTYP& typ);

// The usage message for an option value that was not taken:
// "NAME is too large: TEXT" for ZU_GROSS, else "NAME needs WAS, not 'TEXT'".
std::string ZAHL_FEHLER(ZAHL z, std::string_view name, std::string_view was, std::string_view text);

// Two languages: messages on stderr (and the screens render and animate
// draw) in the chosen one, which --lang sets or else the locale, as
// command-line programs speak; what a command prints on stdout and writes
// into its other files (JSON, tables, CSV, step texts, titles, charts, the
// worked page) in the output language, which --lang sets and which is German
// without it, so that what a script stored or parses does not change with the
// user's settings. Set once at the start, before any thread runs.
void SPRACHEN_SETZEN(std::size_t meldungen, std::size_t ausgabe);
std::size_t AUSGABESPRACHE();

// While it lives, the texts the calling thread looks up (tsp::TEXT and all
// that compose with it) are in the output language.
struct IN_AUSGABESPRACHE {
  IN_AUSGABESPRACHE();
  ~IN_AUSGABESPRACHE();
  IN_AUSGABESPRACHE(const IN_AUSGABESPRACHE&) = delete;
  IN_AUSGABESPRACHE& operator=(const IN_AUSGABESPRACHE&) = delete;
};

// A message's text, given as the German catalogue text (code page 437), in
// the language of the messages as the terminal takes it (UTF-8), on any
// thread. A text the catalogue lacks (one composed in that language already)
// comes back as it is.
std::string MELDETEXT(std::string_view deutsch);
// A file's reason (platform/files.h, UTF-8) in the language of the messages.
std::string MELDEGRUND(const std::string& grund);

// What the command is doing, for the message when it runs out of memory or
// a thread cannot be started ("solve FILE: method 30"); the main thread
// names each stage as it begins.
void ARBEIT_NENNEN(std::string was);
const std::string& GENANNTE_ARBEIT();

// One line "Fehler beim Speichern! DATEI: GRUND" on stderr; returns
// kAbgelehnt. A write that SIGINT or SIGTERM cancelled ("abgebrochen") is
// no failure of the file: the signal's note instead, and its exit status.
int SCHREIBFEHLER(const std::string& datei, const std::string& grund);

// Flushes standard output; on a write error (a full disk, /dev/full) says so
// on stderr and returns false.
bool AUSGABE_PRUEFEN();
// Keeps the reason of the first failed write to standard output, for
// AUSGABE_PRUEFEN, where output goes on after it (the steps of trace).
void AUSGABE_MERKEN();

nlohmann::ordered_json JSON_LISTE(const tsp::WEG& w);

// One JSON line's text: bytes that are no UTF-8 (a file name in another
// encoding) become U+FFFD instead of failing the line.
std::string JSON_TEXT(const nlohmann::ordered_json& j);

// A file a command reads (ausgabe false) or writes, with the option that
// names it ("FILE", "OUT", "--tour").
struct PFAD {
  std::string option;
  std::string pfad;
  bool ausgabe = true;
  bool darf_eingabe_sein = false;  // --save: saving in place is meant
};
// Every output against every input and every other output, before anything
// runs: one file under two names (the same device and inode, links followed,
// or the same normalised path for a file not there yet). The usage message
// naming both, empty when none clash. Devices and FIFOs never clash.
std::string PFADE_PRUEFEN(const std::vector<PFAD>& pfade);

// Every output as far as it can be told without writing it
// (platform::CheckWritable: its folder there, no folder in its place, the
// permissions), before anything is computed, so that a missing folder does
// not fail a command after all its work. The SCHREIBFEHLER of the first that
// cannot be written, kFertig when none.
int AUSGABEN_PRUEFEN(const std::vector<PFAD>& pfade);

// Commits the files a command prepared in a platform::FileSet. On failure
// the message naming the file ("Fehler beim Speichern! FILE: reason") or,
// after SIGINT or SIGTERM, that nothing was written; the exit status.
int DATEIEN_SCHREIBEN(platform::FileSet& dateien);

// The signal's note on stderr ("tsp-batch: cancelled by SIGINT" and WAS when
// given) and its exit status.
int ABBRUCH_MELDEN(const std::string& was = "");

}  // namespace tsp_batch

namespace tsp_batch {

// Loads an instance file (the workbench's own format or TSPLIB) into the
// value D; a name that is no file but an instance code
// (tsp::LADEN_ODER_CODE: an existing file wins) gives the coded instance,
// the program's random generator untouched. On failure writes "Fehler beim Laden! FILE", with ": " and
// the reason (a file that cannot be read or is too large, the line and what
// is wrong in its contents), to stderr and returns false; the notes of a
// TSPLIB import (scaled distances) go to stderr as well.
bool INSTANZ_LADEN(const std::string& datei, tsp::TSPDATEI& D);
// The same with the messages appended to `meldungen` instead (the lines
// stderr would get): for loads side by side, printed afterwards in order.
bool INSTANZ_LADEN(const std::string& datei, tsp::TSPDATEI& D, std::string& meldungen);

// Adds an option whose text is kept as given (checked later by the command);
// a repeated option takes its last value.
void TEXT_OPTION(CLI::App& sub, const char* name, std::optional<std::string>& ziel);

// Adds "--help" and "-h" to a subcommand; it shows the command's help.
void HILFE_ANMELDEN(CLI::App& sub, bool& hilfe);

// "method 1" or "methods 23, 24" (with `und`: "Methods 5, 35 and 36", the
// word given): every method whose catalogue row passes `passt`, so that a
// help text or a message names them as the catalogue has them.
std::string METHODEN(const std::function<bool(const tsp_alg::VERFAHREN_ZEILE&)>& passt, const char* wort = "method",
                     bool und = false);

}  // namespace tsp_batch
