#include "workbench/bildschirm/dateien.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "toolkit/farben.h"
#include "toolkit/grafik.h"
#include "toolkit/maus.h"
#include "workbench/bildschirm/anzeige.h"
#include "workbench/bildschirm/befehle.h"
#include "workbench/bildschirm/bild.h"
#include "workbench/kern/instanzcode.h"
#include "workbench/kern/model.h"
#include "workbench/kern/tspdatei.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/zufallsinstanz.h"

namespace tsp {

using platform::operator""_cp;

namespace {
std::string_view DateinamePrompt() { return TEXT("Dateiname($=dir)? "_cp); }

// The picture key saves beside the instance the user works on.
void BILDER_NEBEN(const std::string& UTF8_NAME) {
  BILD_VERZEICHNIS = std::filesystem::path(UTF8_NAME).parent_path().string();
}

// The instance (cities, and a table of its own where it is not the map's)
// as a number: what was last saved or loaded, to tell whether leaving loses
// work. Not the tours: a method may write them while the question is asked;
// tables are written on this thread only.
std::uint64_t FINGERABDRUCK() {
  std::uint64_t h = 1469598103934665603ull;
  const auto mische = [&h](std::int64_t v) {
    h ^= static_cast<std::uint64_t>(v);
    h *= 1099511628211ull;
  };
  mische(STADTANZAHL);
  mische(ENTFTABTYP);
  for (int i = 1; i <= STADTANZAHL; ++i) {
    mische(STADTKARTE[i].X);
    mische(STADTKARTE[i].Y);
  }
  if (ENTFTABOK && ENTFTABTYP != KART) {
    for (int i = 1; i <= STADTANZAHL; ++i)
      for (int j = 1; j <= STADTANZAHL; ++j) mische(ENTFTAB[i][j]);
  }
  return h;
}

std::uint64_t g_gesichert = 0;
// The name the instance was last saved or loaded under (UTF-8, without its
// folder): the download is named so.
std::string g_dateiname;

void GESICHERT(const std::string& UTF8_NAME) {
  g_gesichert = FINGERABDRUCK();
  g_dateiname = std::filesystem::path(UTF8_NAME).filename().string();
}
}  // namespace

std::string DATEINAME(std::string_view PROMPT) {
  std::string name = "$";
  maus::VERSTECKE_MAUS();
  std::size_t p = 0;
  do {
    MELDUNG(PROMPT, grafik::kFrage);
    const int laenge = 79 - static_cast<int>(PROMPT.size());
    if (!grafik::GINPUT(name, static_cast<std::uint8_t>(laenge < 0 ? 0 : laenge), grafik::kFrage.HINTERGRUND,
                        grafik::kFrage.SCHRIFT, true)) {
      maus::ZEIGE_MAUS();
      return {};
    }
    if (name.size() >= 2 && (name[0] == 'b' || name[0] == 'B') && name[1] == ':') name[0] = 'a';
    const auto dollar = name.find('$');
    p = dollar == std::string::npos ? 0 : dollar + 1;
    if (p > 0) {
      grafik::WINDOWON();
      platform::ClearViewPort();
      grafik::WINDOWOFF();
      grafik::SETTEXTBOX(10, static_cast<std::int16_t>(OBEN + 10),
                         static_cast<std::int16_t>(RECHTS - 10),
                         static_cast<std::int16_t>(UNTEN - 10), 10, 1, 1, grafik::kMagenta,
                         grafik::kWeiss);
      grafik::TEXTBOX();
      MELDUNG(TEXT("(Maus-)Taste drücken"_cp), grafik::kFrage);
      std::string muster = name;
      if (muster.back() == '$') muster += "*.tsp";
      muster.erase(muster.find('$'), 1);
      grafik::GDIR(muster);
    } else if (!name.empty() && name.find('.') == std::string::npos) {
      name += ".tsp";
    }
  } while (p != 0);
  maus::ZEIGE_MAUS();
  return name;
}

namespace {

// The window's save: the present state as a value into the file; a table
// the file needed made from the map stays in the workbench, as the file has it.
SPEICHER_ERGEBNIS ModellSpeichern(const std::string& pfad) {
  const SPEICHER_ERGEBNIS r = SPEICHERN(pfad, DATEI_HOLEN());
  if (r.tabelle_erstellt) ENTFTAB_ERSTELLEN(KART);
  return r;
}

// The window's load: a read file becomes the workbench's state, a refused
// one leaves it reset; an empty name changes nothing.
LADE_STATUS Installieren(LADE_STATUS s, const TSPDATEI& D) {
  if (s == LADE_STATUS::OK) DATEI_SETZEN(D);
  if (s == LADE_STATUS::FEHLER) NEUSTART();
  return s;
}

}  // namespace

bool SPEICHERN_MIT_MELDUNG(const std::string& NAME) {
  // Names are typed in the screen's code page; the file system takes UTF-8.
  const SPEICHER_ERGEBNIS r = ModellSpeichern(platform::Cp437ToUtf8(NAME));
  if (r.tabelle_erstellt) LAENGE_AUS(AKTUELL);
  if (r.status == SPEICHER_STATUS::FEHLER) MELDUNG(SPEICHERFEHLER_TEXT(NAME, r.fehler), grafik::kFehler);
  return r.status == SPEICHER_STATUS::OK;
}

std::string SPEICHERFEHLER_TEXT(const std::string& NAME, const std::string& GRUND) {
  const std::string vorne(TEXT("Fehler beim Speichern! "_cp));
  if (GRUND.empty()) return std::string(TEXT("Fehler beim Speichern!"_cp));
  const std::string grund = platform::Utf8ToCp437(GRUND_TEXT(GRUND));
  // The reason is what the user needs: a name too long for the bar beside
  // it is left out rather than the reason cut.
  const std::string ganz = vorne + NAME + ": " + grund;
  return ganz.size() <= MELDUNGSBREITE() ? ganz : vorne + grund;
}

namespace {

// The screen after a load of `datei` (UTF-8); a coded instance is named as
// generate --code names its file.
bool Geladen(LADE_STATUS s, const LADE_BERICHT& bericht, const std::string& datei) {
  if (s == LADE_STATUS::OK) {
    BILDER_NEBEN(datei);
    GESICHERT(bericht.code.empty() ? datei : bericht.code + ".tsp");
  }
  if (s == LADE_STATUS::FEHLER) {
    // The reader says what is wrong and, for the contents, where.
    if (bericht.fehler.empty()) {
      MELDUNG(TEXT("Fehler beim Laden!"_cp), grafik::kFehler);
    } else {
      MELDUNG(std::string(TEXT("Fehler beim Laden! "_cp)) + platform::Utf8ToCp437(bericht.fehler), grafik::kFehler);
    }
  }
  if (s == LADE_STATUS::OK) {
    if (bericht.hinweise.empty()) {
      LAENGE_AUS(AKTUELL);
    } else {
      MELDUNG(platform::Utf8ToCp437(bericht.hinweise.front()), grafik::kHinweis);
    }
  }
  maus::VERSTECKE_MAUS();
  if (s == LADE_STATUS::LEER) LAENGE_AUS(AKTUELL);
  WEGKARTE(AKTUELL, true, grafik::kBraun, grafik::kGelb);
  maus::ZEIGE_MAUS();
  return s != LADE_STATUS::FEHLER;
}

}  // namespace

bool LADEN_MIT_ANZEIGE(const std::string& NAME, std::string_view CODE) {
  LADE_BERICHT bericht;
  const std::string datei = platform::Cp437ToUtf8(NAME);
  TSPDATEI D;
  const LADE_STATUS s =
      Installieren(CODE.empty() ? LADEN(datei, D, &bericht) : LADEN_ODER_CODE(datei, D, &bericht, CODE), D);
  return Geladen(s, bericht, datei);
}

bool CODE_LADEN_MIT_ANZEIGE(const std::string& CODE) {
  LADE_BERICHT bericht;
  TSPDATEI D;
  const LADE_STATUS s = Installieren(CODE_LADEN(CODE, D, &bericht), D);
  return Geladen(s, bericht, bericht.code + ".tsp");
}

void DATEI_SPEICHERN() {
  if (STADTANZAHL == 0) {
    MELDUNG(TEXT("Nichts zum Speichern!"_cp), grafik::kFehler);
    return;
  }
  const std::string name = DATEINAME(DateinamePrompt());
  LAENGE_AUS(AKTUELL);
  if (SPEICHERN_MIT_MELDUNG(name)) {
    BILDER_NEBEN(platform::Cp437ToUtf8(name));
    GESICHERT(platform::Cp437ToUtf8(name));
  }
  maus::VERSTECKE_MAUS();
  WEGKARTE(AKTUELL, true, grafik::kBraun, grafik::kGelb);
  maus::ZEIGE_MAUS();
}

void DATEI_LADEN() {
  const std::string name = DATEINAME(DateinamePrompt());
  // A code is typed bare; the prompt made it "CODE.tsp", which as a file
  // (generate --code writes it so) wins.
  const std::string_view code =
      name.ends_with(".tsp") ? std::string_view(name).substr(0, name.size() - 4) : std::string_view();
  LADEN_MIT_ANZEIGE(name, code);
}

bool SEITEN_ANLIEGEN() {
  const platform::PageRequest r = platform::TakePageRequest();
  switch (r.kind) {
    case platform::PageRequest::Kind::kNone:
      return false;
    case platform::PageRequest::Kind::kOpen: {
      // The page copied the file into the folder to load it: one that is
      // refused does not stay there.
      if (!LADEN_MIT_ANZEIGE(platform::Utf8ToCp437(r.file))) {
        std::error_code ec;
        std::filesystem::remove(r.file, ec);
      }
      return true;
    }
    case platform::PageRequest::Kind::kCarry: {
      // The page loads again (in another language) and hands this file to
      // the next start; outside the instance folder, so it leaves nothing
      // there.
      const std::string pfad = "/tmp/tsp-mitnahme.tsp";
      const bool ungesichert = INSTANZ_UNGESICHERT();
      if (STADTANZAHL == 0) {
        platform::CarryOver("", "", false);
        return true;
      }
      const SPEICHER_ERGEBNIS e = ModellSpeichern(pfad);
      // The table the file needs stays, as after "Speichern".
      if (e.tabelle_erstellt) LAENGE_AUS(AKTUELL);
      if (e.status == SPEICHER_STATUS::OK) platform::CarryOver(pfad, g_dateiname, ungesichert);
      else platform::CarryOver("", "", false);
      return true;
    }
    case platform::PageRequest::Kind::kResume: {
      // As loaded, but with the name and the saved state it had before.
      if (LADEN_MIT_ANZEIGE(platform::Utf8ToCp437(r.file))) {
        BILD_VERZEICHNIS.clear();
        g_dateiname = r.name;
        if (r.unsaved) g_gesichert = FINGERABDRUCK() ^ 1;
      }
      std::error_code ec;
      std::filesystem::remove(r.file, ec);
      return true;
    }
    case platform::PageRequest::Kind::kDownload:
      break;
  }
  if (STADTANZAHL == 0) {
    MELDUNG(TEXT("Nichts zum Speichern!"_cp), grafik::kFehler);
    return true;
  }
  // Outside the instance folder, so the download leaves no file behind there.
  const std::string pfad = "/tmp/tsp-download.tsp";
  if (!SPEICHERN_MIT_MELDUNG(pfad)) return true;
  const std::string name = g_dateiname.empty() ? std::string("instanz.tsp") : g_dateiname;
  if (platform::OfferFile(pfad, name)) GESICHERT(name);
  return true;
}

std::string INSTANZ_DATEINAME() { return g_dateiname; }

bool INSTANZ_UNGESICHERT() { return STADTANZAHL > 0 && FINGERABDRUCK() != g_gesichert; }

}  // namespace tsp
