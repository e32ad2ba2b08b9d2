// tsp-batch generate, read top to bottom:
//   the request  options -> Erzeugungsauftrag (kind, sizes, count, first seed,
//                names), or the one file an instance code stands for
//   the check    DIR and every name before the first file is written
//   the files    per file: seed and code, the window's random instance,
//                "Speichern" into the set; then the set placed at once
//                (without --force only under names still free, so that of
//                two programs writing the same names one fails whole), one
//                JSON line per file
#include "app/batch/erzeugen.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "app/batch/gemeinsam.h"
#include "app/lauf/kommando.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "workbench/kern/instanzcode.h"
#include "workbench/kern/model.h"
#include "workbench/kern/seriennamen.h"
#include "workbench/kern/tspdatei.h"
#include "workbench/kern/zufallsinstanz.h"

namespace tsp_batch {

using platform::operator""_cp;

namespace {

namespace fs = std::filesystem;

// Fewer cities leave no choice of round trip worth an experiment.
constexpr int kMinStaedte = 3;
// The series characters 0-9 and a-z. A series of the window would go on past
// 'z' with "{", "|", "}", "~" and code page 437 letters, names no shell or
// other file system takes plainly.
constexpr int kMaxAnzahl = 36;
// The window's series asks for the load pattern in a line of 55 characters;
// a short prefix leaves room there for the directory, the size and "*.tsp".
constexpr std::size_t kMaxPraefix = 20;

struct Erzeugungsauftrag {
  tsp::ENTFTYP typ = tsp::KART;
  std::string art;            // "map", "symmetric", "asymmetric"
  std::vector<int> groessen;  // in the order given, each once
  int anzahl = 0;             // files per size
  std::uint64_t saat = 0;     // of the first file
  bool saat_von_uhr = false;
  std::string praefix = "inst";
  std::optional<tsp::INSTANZCODE> code;  // --code: that one file
};

const std::string kGroessenBedarf = "--cities needs sizes " + std::to_string(kMinStaedte) + ".." +
                                    std::to_string(tsp::MAXSTADT) +
                                    ", a list (20,30,50) or a range FROM-TO:STEP (10-70:10), not '";

// One part of --cities: "N", "FROM-TO" or "FROM-TO:STEP".
bool TeilLesen(const std::string& teil, std::int64_t& von, std::int64_t& bis, std::int64_t& schritt) {
  const std::size_t strich = teil.find('-');
  if (strich == std::string::npos) {
    if (GANZE_ZAHL(teil, von) != ZAHL::OK) return false;
    bis = von;
    schritt = 1;
    return true;
  }
  const std::string rest = teil.substr(strich + 1);
  const std::size_t doppelpunkt = rest.find(':');
  schritt = 1;
  return GANZE_ZAHL(teil.substr(0, strich), von) == ZAHL::OK &&
         GANZE_ZAHL(rest.substr(0, doppelpunkt), bis) == ZAHL::OK &&
         (doppelpunkt == std::string::npos || GANZE_ZAHL(rest.substr(doppelpunkt + 1), schritt) == ZAHL::OK) &&
         schritt >= 1 && von <= bis;
}

std::string GroessenLesen(const std::string& text, std::vector<int>& groessen) {
  std::set<int> gesehen;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    const std::size_t ende = std::min(text.find(',', pos), text.size());
    const std::string teil = text.substr(pos, ende - pos);
    std::int64_t von = 0, bis = 0, schritt = 1;
    if (!TeilLesen(teil, von, bis, schritt) || von < kMinStaedte || bis > tsp::MAXSTADT)
      return kGroessenBedarf + teil + "'";
    // The step may be as large as any whole number: no sum past TO.
    for (std::int64_t n = von;; n += schritt) {
      if (!gesehen.insert(static_cast<int>(n)).second)
        return "--cities gives the size " + std::to_string(n) + " twice";
      groessen.push_back(static_cast<int>(n));
      if (bis - n < schritt) break;
    }
    pos = ende + 1;
  }
  return {};
}

bool PraefixZeichen(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// Every file a set can hold has a code, so a set seed of 32 bits codes them all.
static_assert(kMinStaedte == tsp::kCodeMinStaedte && kMaxAnzahl * (tsp::MAXSTADT - kMinStaedte + 1) <= tsp::kCodeNummern);

const char* ArtName(tsp::ENTFTYP t) { return t == tsp::KART ? "map" : t == tsp::SYMM ? "symmetric" : "asymmetric"; }

// --code: the code says everything the set's options would.
std::string CodeLesen(const ERZEUGEN_OPTIONEN& o, Erzeugungsauftrag& a) {
  const std::pair<const char*, const std::optional<std::string>*> andere[] = {
      {"--kind", &o.art}, {"--cities", &o.staedte}, {"--count", &o.anzahl}, {"--seed", &o.saat}, {"--name", &o.name}};
  for (const auto& [name, wert] : andere)
    if (*wert) return std::string("--code makes the one file it stands for: no ") + name + " with it";
  a.code = tsp::CODE_LESEN(*o.code);
  if (!a.code) return "--code '" + *o.code + "' is no instance code (a typing error?)";
  a.typ = a.code->typ;
  a.art = ArtName(a.typ);
  a.groessen = {a.code->staedte};
  a.anzahl = 1;
  a.saat = tsp::CODE_DATEISAAT(*a.code);
  return {};
}

std::string AuftragLesen(const ERZEUGEN_OPTIONEN& o, Erzeugungsauftrag& a) {
  if (o.ordner.empty()) return "generate needs DIR";
  if (o.code) return CodeLesen(o, a);
  if (!o.art) return "generate needs --kind map|symmetric|asymmetric";
  a.art = *o.art;
  if (std::string f = ART_LESEN(a.art, a.typ); !f.empty()) return f;
  if (!o.staedte) return "generate needs --cities N";
  if (std::string f = GroessenLesen(*o.staedte, a.groessen); !f.empty()) return f;
  if (!o.anzahl) return "generate needs --count C";
  std::int64_t c = 0;
  ZAHL z = GANZE_ZAHL(*o.anzahl, c);
  if (z == ZAHL::OK && c > kMaxAnzahl) z = ZAHL::FALSCH;
  if (z != ZAHL::OK || c < 1)
    return ZAHL_FEHLER(z, "--count", "a whole number 1.." + std::to_string(kMaxAnzahl) + " (a series: 0-9, a-z)",
                       *o.anzahl);
  a.anzahl = static_cast<int>(c);
  if (o.saat) {
    if (const ZAHL s = SAAT(*o.saat, a.saat); s != ZAHL::OK)
      return ZAHL_FEHLER(s, "--seed", "a whole number >= 0", *o.saat);
  } else {
    // 32 bits, so that every file of the set has a code.
    a.saat = tsp::NAECHSTE_SAAT(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) &
             0xFFFFFFFFu;
    a.saat_von_uhr = true;
  }
  if (o.name) {
    const std::string& p = *o.name;
    if (p.empty() || p.size() > kMaxPraefix || !std::all_of(p.begin(), p.end(), PraefixZeichen))
      return "--name needs 1.." + std::to_string(kMaxPraefix) + " letters, digits, - or _, not '" + p + "'";
    a.praefix = p;
  }
  return {};
}

struct DATEI {
  std::string pfad;
  int staedte = 0;
  std::uint64_t saat = 0;           // the file's own
  std::optional<std::string> code;  // none for a set seed past 32 bits
};

// Every file in the order written: size by size, each size a series of its
// own (the size in its name when there are several). The first file is made
// from the set's seed, each next one from the mix of the seed before; the
// code names the set's seed and the file's place. --code: the one file,
// named by its code.
std::vector<DATEI> Dateien(const std::string& ordner, const Erzeugungsauftrag& a) {
  std::vector<DATEI> d;
  if (a.code) {
    const std::string code = *tsp::CODE_TEXT(*a.code);
    d.push_back({(fs::path(ordner) / (code + ".tsp")).string(), a.code->staedte, a.saat, code});
    return d;
  }
  std::uint64_t saat = a.saat;
  for (const int n : a.groessen) {
    const std::string muster =
        a.praefix + (a.groessen.size() > 1 ? std::to_string(n) + "_" : std::string()) + "*.tsp";
    char v = '/';  // as the window's series: the character before '0'
    for (int k = 0; k < a.anzahl; ++k) {
      tsp::NAECHSTES_ZEICHEN(v);
      std::optional<std::string> code;
      if (a.saat <= 0xFFFFFFFFu)
        code = tsp::CODE_TEXT({a.typ, n, static_cast<std::uint32_t>(a.saat), static_cast<int>(d.size())});
      d.push_back({(fs::path(ordner) / tsp::SERIENNAME(muster, v)).string(), n, saat, code});
      saat = tsp::NAECHSTE_SAAT(saat);
    }
  }
  return d;
}

}  // namespace

CLI::App* ERZEUGEN_ANMELDEN(CLI::App& app, ERZEUGEN_OPTIONEN& o) {
  CLI::App* sub = app.add_subcommand("generate");
  HILFE_ANMELDEN(*sub, o.hilfe);
  sub->add_option("DIR", o.ordner);
  TEXT_OPTION(*sub, "--kind", o.art);
  TEXT_OPTION(*sub, "--cities", o.staedte);
  TEXT_OPTION(*sub, "--count", o.anzahl);
  TEXT_OPTION(*sub, "--seed", o.saat);
  TEXT_OPTION(*sub, "--name", o.name);
  TEXT_OPTION(*sub, "--code", o.code);
  sub->add_flag("--force", o.ueberschreiben);
  return sub;
}

int ERZEUGEN(const ERZEUGEN_OPTIONEN& o) {
  // --- the request ---
  Erzeugungsauftrag a;
  if (const std::string f = AuftragLesen(o, a); !f.empty()) return BENUTZUNGSFEHLER(f);
  const std::vector<DATEI> dateien = Dateien(o.ordner, a);

  // --- the check: nothing is written when anything is in the way ---
  std::error_code ec;
  const fs::file_status st = fs::status(o.ordner, ec);
  const bool ordner_da = fs::exists(st);
  if (ordner_da && !fs::is_directory(st)) return BENUTZUNGSFEHLER(o.ordner + " is no directory");
  if (ordner_da && !o.ueberschreiben) {
    std::vector<std::string> belegt;
    for (const DATEI& d : dateien)
      if (tsp::DATEI_EXISTIERT(d.pfad)) belegt.push_back(d.pfad);
    if (!belegt.empty())
      return BENUTZUNGSFEHLER(belegt.front() + " exists" +
                              (belegt.size() > 1 ? " (and " + std::to_string(belegt.size() - 1) + " more)" : "") +
                              "; --force overwrites");
  }
  // Made here, or by another program just now (then it is not ours to remove).
  const bool angelegt_hier = !ordner_da && fs::create_directory(o.ordner, ec);
  if (!ordner_da && !angelegt_hier && (ec || !fs::is_directory(o.ordner, ec)))
    return SCHREIBFEHLER(o.ordner, ec ? platform::ErrorText(ec.value()) : MELDETEXT("nicht angelegt"_cp));
  if (a.saat_von_uhr)
    std::cerr << "tsp-batch: seed " << a.saat << " from the clock (--seed " << a.saat << " makes these files again)\n";

  // --- the files: the whole set or none of it, so that --force never leaves
  // a mix of an old and a new set ---
  // A folder made for a set that is not written goes again (when empty).
  const auto weg = [](const std::string* d) {
    std::error_code e;
    fs::remove(*d, e);
  };
  std::unique_ptr<const std::string, decltype(weg)> angelegt(angelegt_hier ? &o.ordner : nullptr, weg);
  // Without --force a name that has come to exist since the check above
  // (another generate into the same folder) fails the whole set, as the check
  // would have, and nothing of this set stays.
  platform::FileSet satz(o.ueberschreiben ? platform::FileSet::Placement::Replace
                                          : platform::FileSet::Placement::OnlyNew);
  const auto belegt = [](const std::string& datei) {
    return BENUTZUNGSFEHLER(datei + " exists (written meanwhile by another program); --force overwrites");
  };
  std::vector<std::string> zeilen;
  for (const DATEI& d : dateien) {
    if (lauf::UNTERBROCHEN()) return ABBRUCH_MELDEN("no file written");
    const auto inhalt = std::make_unique<tsp::TSPDATEI>();
    inhalt->instanz = tsp::ZUFALLSINSTANZ(a.typ, d.staedte, d.saat);
    const tsp::SPEICHER_ERGEBNIS w = tsp::SPEICHERN(d.pfad, *inhalt);
    if (w.status != tsp::SPEICHER_STATUS::OK) {
      // A signal while the file was prepared: the set is not written, no
      // file of it failed.
      if (w.fehler == platform::ErrorText(ECANCELED)) return ABBRUCH_MELDEN("no file written");
      if (w.fehler == platform::ErrorText(EEXIST)) return belegt(d.pfad);
      return SCHREIBFEHLER(d.pfad, w.fehler);
    }
    nlohmann::ordered_json j;
    j["file"] = d.pfad;
    j["kind"] = a.art;
    j["cities"] = d.staedte;
    j["seed"] = d.saat;
    if (d.code) {
      j["code"] = *d.code;
    } else {
      j["code"] = nullptr;
    }
    zeilen.push_back(JSON_TEXT(j));
  }
  std::string datei, grund;
  if (!satz.Commit(&datei, &grund)) {
    if (grund == platform::ErrorText(ECANCELED)) return ABBRUCH_MELDEN("no file written");
    if (grund == platform::ErrorText(EEXIST)) return belegt(datei);
    return SCHREIBFEHLER(datei, grund);
  }
  angelegt.release();
  for (const std::string& z : zeilen) std::cout << z << '\n';
  return AUSGABE_PRUEFEN() ? kFertig : kAbgelehnt;
}

std::string ERZEUGEN_HILFE() {
  return R"(generate DIR --kind map|symmetric|asymmetric --cities N --count C [--seed S]
        [--name PREFIX] [--force]
generate DIR --code CODE [--force]
  Writes C random instance files into DIR (created when missing, not its
  parents), each made as the window makes it: "Neu", N cities scattered over
  the map as the city menu scatters them, for symmetric and asymmetric the
  random table of "Entfernungen" (whole distances 1..1599; a map keeps the
  distances of its map), saved as "Speichern" saves. The names are those a
  series numbers: PREFIX0.tsp .. PREFIX9.tsp, PREFIXa.tsp .. PREFIXz.tsp, so
  "Serie" in the window runs over them with the load name DIR/PREFIX*.tsp.
  Twenty 50-city maps, for example:
    tsp-batch generate exp --kind map --cities 50 --count 20 --seed 1
  prints one line of JSON per file:
    {"file":"exp/inst0.tsp","kind":"map","cities":50,"seed":1,"code":"BX7FZZVZC93W"}
  "seed" is the file's own seed; "code" the file's instance code: twelve
  letters and digits that stand for the file (its kind, size, the set's seed
  and its place in the set) wherever a FILE is asked for (tsp-batch's
  commands, the window's "Laden", the page's ?code=). A mistyped code (any
  one character changed, two neighbours swapped) is refused, never taken
  for another instance. A set whose --seed is past 32 bits (4294967295) has
  no codes ("code":null).
  --kind          map: the cities' map distances; symmetric, asymmetric:
                  random tables over the random cities.
  --cities N      3..75 cities, or several sizes: a list (20,30,50), a range
                  FROM-TO:STEP (10-70:10; FROM-TO steps by 1) or both
                  (10-30:10,50), made in that order. The names then carry
                  the size, "_" keeping it apart from the series character:
                  PREFIX20_0.tsp ..., one series per size (load name
                  DIR/PREFIX20_*.tsp).
  --count C       1..36 files per size (the series characters 0-9, a-z).
  --seed S        the same S makes the same files, byte for byte. The first
                  file is made from S, each next one from a fixed 64-bit mix
                  of the seed before (the "seed" of its JSON line), so
                  --seed SEED --count 1 makes that one file again. Without
                  --seed, S comes from the clock (32 bits, so that the files
                  have codes) and stderr names it.
  --name PREFIX   1..20 letters, digits, - or _ (default inst): short, so
                  that the load name fits the window's input line.
  --code CODE     writes the one file CODE stands for again, byte for byte
                  the file of its set, as DIR/CODE.tsp (the code in capitals),
                  and prints its line; no --kind, --cities, --count, --seed
                  or --name with it. A code that is none is refused (exit
                  status 2).
  --force         overwrite existing files. Without it nothing is written
                  when any of the names exists (exit status 2), also when it
                  comes to exist while the set is made (another generate
                  into the same folder): of two, one writes its set and the
                  other none.
  The files are written as one set: when one cannot be written (a folder of
  that name, no room), none replaces anything. SIGINT or SIGTERM before the
  set is complete write none of it.

)";
}

}  // namespace tsp_batch
