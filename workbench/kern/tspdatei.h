// Instance files (".tsp"): the writer and the reader of the line-oriented
// text format. The reader takes every word of the file whole as a number of
// the writer's form, or refuses the file naming the line and what is wrong.
// Window-free: these functions neither draw nor show messages, and they
// read and fill values (TSPDATEI, instanz.h), never the workbench's globals.
// The screen wrappers of the workbench install and take those:
//
//   SPEICHERN (save command):
//     r = tsp::SPEICHERN(name, DATEI_HOLEN());
//     if (r.tabelle_erstellt) { ENTFTAB_ERSTELLEN(KART); LAENGE_AUS(AKTUELL); }  // the table was made from the map
//     if (r.status == SPEICHER_STATUS::FEHLER) MELDUNG("Fehler beim Speichern!", kFehler);
//     (r.fehler says why, for a caller with room to show it.)
//     (SPEICHER_STATUS::LEER: empty name, nothing happened, show nothing.)
//
//   LADEN (load command):
//     s = tsp::LADEN(name, datei, &bericht);
//     OK: DATEI_SETZEN(datei); FEHLER: NEUSTART();
//     if (s == LADE_STATUS::FEHLER) MELDUNG("Fehler beim Laden!" [+ " " + bericht.fehler], kFehler);
//     if (s == LADE_STATUS::OK) LAENGE_AUS(AKTUELL) [or the first of bericht.hinweise];
//     hide the pointer; if (s == LADE_STATUS::LEER) LAENGE_AUS(AKTUELL);
//     WEGKARTE(AKTUELL, true, kBraun, kGelb); show the pointer.
//
// ZEIGE_ENTFTAB in file mode writes exactly ENTFTAB_DATEITEXT(INSTANZ_HOLEN()).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"

namespace tsp {

enum class SPEICHER_STATUS {
  LEER,    // empty name: nothing written, nothing changed
  OK,      // the file holds the complete new contents
  FEHLER,  // nothing replaced: an existing file keeps its old contents
};

struct SPEICHER_ERGEBNIS {
  SPEICHER_STATUS status = SPEICHER_STATUS::LEER;
  // True when the save made the missing distance table from the map (the
  // window keeps it, so the shown length must be refreshed).
  bool tabelle_erstellt = false;
  // FEHLER: why, in UTF-8, without the file name ("kein Platz auf dem
  // Datenträger").
  std::string fehler;
};

enum class LADE_STATUS {
  LEER,    // empty name: state unchanged
  OK,      // the value holds the file's contents
  FEHLER,  // unreadable or invalid file: the value is empty (TSPDATEI{}, as NEUSTART leaves the workbench)
};

// Saves D into the file NAME through platform::WriteFile
// (files.h): a temporary file beside NAME replaces it only after it was
// completely written and closed, so a failed save never damages an existing
// file; a device or FIFO is written into, a directory refused.
// Without a valid table (and with at least one city) the file gets the table
// made from the map (KARTENTABELLE), as it always carries a complete one.
SPEICHER_ERGEBNIS SPEICHERN(const std::string& NAME, const TSPDATEI& D);

// I's table made from the map, of kind 0 and valid, as ENTFTAB_ERSTELLEN(KART)
// makes the workbench's.
void KARTENTABELLE(INSTANZ& I);

// What loading has to tell: why it failed (a file that cannot be read, or is
// larger than any instance file: "Datei nicht vorhanden", "Datei größer als
// 4 MiB"; a file whose contents are wrong names the line, in either format:
// "Zeile 13: \"500,5\" ist keine Zahl"), or notes on a TSPLIB success, such
// as a common scaling of all distances. The texts are UTF-8, in the chosen
// language.
struct LADE_BERICHT {
  bool tsplib = false;  // the file was read as a TSPLIB file
  // The instance was made from this code (instanzcode.h), printed form.
  std::string code;
  std::string fehler;
  std::vector<std::string> hinweise;
};

// Reads the file NAME into D. All or nothing: on failure D is empty;
// LEER leaves D as it was. The file is read by the bounded
// reader (platform::ReadFileBounded, at most kInstanceFileLimit bytes), so an
// endless device fails at once. A file whose first non-blank
// line is a TSPLIB keyword line is imported (tsplib.h) with both tours
// empty; every other file is read as the workbench's own format: words
// separated by blanks and line ends (CR LF, LF, a lone CR), "#" to the end of
// the line a comment, each word a number ("-", digits, a point and digits) in
// its range, nothing but comments after the last coordinate, no control bytes
// (a leading UTF-8 byte order mark and trailing Ctrl-Z are dropped).
LADE_STATUS LADEN(const std::string& NAME, TSPDATEI& D, LADE_BERICHT* BERICHT = nullptr);

// The same reader over bytes in memory (tests, fuzzing). Never LEER.
LADE_STATUS LADEN_TEXT(std::string_view text, TSPDATEI& D, LADE_BERICHT* BERICHT = nullptr);

// Writes `text` as the new contents of the file NAME through
// platform::WriteFile as SPEICHERN does (an existing file survives a
// failure). False on any error (the reason in *FEHLER) or an empty NAME.
bool TEXT_SPEICHERN(const std::string& NAME, std::string_view text, std::string* FEHLER = nullptr);

// The complete file contents of D as SPEICHERN writes them (the table is
// written as it is; SPEICHERN makes a missing one first).
std::string DATEITEXT(const TSPDATEI& D);

// The distance table part as the table listing writes it into the file: for
// each row a line break, "#i", a line break and the entries, with a line
// break after every 7th entry of a row.
std::string ENTFTAB_DATEITEXT(const INSTANZ& I);

// One table entry: a space and the distance / 1000 with 3 decimals in a field
// of 9 characters (" " + "    0.000" for 0).
std::string ENTFERNUNG_TEXT(ENTFERNUNG d);

}  // namespace tsp
