// tsp-batch --lang en: its messages, the methods' titles and the step texts in
// English; without --lang the messages follow the locale and a script's
// output stays German whatever the locale.
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "tests/batch/batch_lauf.h"

namespace {

// The locale variables for one test (LANG, or the pairs given; the others
// unset), restored afterwards.
using Werte = std::vector<std::pair<const char*, const char*>>;

class Umgebung {
 public:
  explicit Umgebung(const char* lang) : Umgebung(Werte{{"LANG", lang}}) {}
  explicit Umgebung(const Werte& werte) {
    for (const char* n : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* w = std::getenv(n);
      alt_.push_back(w ? std::optional<std::string>(w) : std::nullopt);
      unsetenv(n);
    }
    for (const auto& [n, w] : werte) setenv(n, w, 1);
  }
  ~Umgebung() {
    const char* namen[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (std::size_t i = 0; i < alt_.size(); ++i) {
      if (alt_[i]) {
        setenv(namen[i], alt_[i]->c_str(), 1);
      } else {
        unsetenv(namen[i]);
      }
    }
  }

 private:
  std::vector<std::optional<std::string>> alt_;
};

class BatchSprache : public Batch {};

TEST_F(BatchSprache, EnglishMessages) {
  const std::string fehlt = (dir_ / "fehlt.tsp").string();
  const std::string beispiel = kDaten + "/beispiel.tsp";
  const std::string kreis = (dir_ / "kreis.tsp").string();
  fs::create_symlink("kreis.tsp", kreis);
  struct Fall {
    std::vector<std::string> args;
    int status;
    std::string fehler;
  };
  const Fall faelle[] = {
      {{"solve", fehlt, "--method", "6"}, 1, "Error while loading! " + fehlt + ": file does not exist\n"},
      {{"solve", dir_.string(), "--method", "6"}, 1, "Error while loading! " + dir_.string() + ": file is a folder\n"},
      {{"solve", kDaten + "/kaputt.tsp", "--method", "6"}, 1,
       "Error while loading! " + kDaten + "/kaputt.tsp: line 4: number of cities 76 outside 1..75\n"},
      {{"solve", kreis, "--method", "6"}, 1, "Error while loading! " + kreis + ": too many levels of symbolic links\n"},
      {{"solve", kDaten + "/offen.tsp", "--method", "33"}, 1, "tsp-batch: Wrong tour type!\n"},
      {{"solve", beispiel, "--method", "6", "--save", (dir_ / "nix" / "x.tsp").string()}, 1,
       "Error while saving! " + (dir_ / "nix" / "x.tsp").string() + ": folder does not exist\n"},
      {{"import", beispiel, (dir_ / "aus.tsp").string()}, 1,
       "Error while loading! " + beispiel +
           ": already an instance file of the workbench, not TSPLIB (solve, export and render read it directly)\n"},
      // A TSPLIB file's note, then why the method gave no result.
      {{"solve", kDaten + "/gross20.tsp", "--method", "30"}, 1,
       "tsp-batch: " + kDaten +
           "/gross20.tsp: Distances scaled down by 1000x: largest (9255566) too large for the table\n"
           "tsp-batch: Branch and bound found no tour below its length limit!\n"},
  };
  for (const Fall& f : faelle) {
    std::vector<std::string> args = {"--lang", "en"};
    args.insert(args.end(), f.args.begin(), f.args.end());
    const Ergebnis e = Starte(args);
    EXPECT_EQ(e.status, f.status) << f.args[0] << " " << f.args[1];
    EXPECT_EQ(e.fehler, f.fehler);
  }
}

// A method's title and a step's text: English with --lang en, German without
// it under an English locale (the JSON a script stored stays as it was); the
// field names the same in both. The message on stderr follows the locale.
TEST_F(BatchSprache, TitlesAndStepTextsFollowOnlyAnExplicitLanguage) {
  const std::string beispiel = kDaten + "/beispiel.tsp";
  const Umgebung englisch("en_US.UTF-8");
  const Json en = Loese({"--lang", "en", "solve", beispiel, "--method", "4"});
  const Json de = Loese({"solve", beispiel, "--method", "4"});
  EXPECT_EQ(en.value("title", ""), "TSP: Permutations");
  EXPECT_EQ(de.value("title", ""), "TSP: Permutationen");
  std::vector<std::string> schluessel_en, schluessel_de;
  for (const auto& [k, v] : en.items()) schluessel_en.push_back(k);
  for (const auto& [k, v] : de.items()) schluessel_de.push_back(k);
  EXPECT_EQ(schluessel_en, schluessel_de);

  const auto ErsterSchritt = [&](std::vector<std::string> vorne) {
    vorne.insert(vorne.end(), {"trace", beispiel, "--method", "6", "--max-steps", "1"});
    const Ergebnis e = Starte(vorne);
    EXPECT_EQ(e.status, 0) << e.fehler;
    return Json::parse(e.aus.substr(0, e.aus.find('\n'))).value("text", "");
  };
  EXPECT_EQ(ErsterSchritt({"--lang", "en"}), "Start city 1 - length 1299.706, best 1299.706");
  EXPECT_EQ(ErsterSchritt({}), "Startpunkt 1 - L\xC3\xA4nge 1299.706, beste 1299.706");
  // The message in the locale's language, the output as without it.
  const Ergebnis e = Starte({"solve", kDaten + "/offen.tsp", "--method", "33"});
  EXPECT_EQ(e.fehler, "tsp-batch: Wrong tour type!\n");
}

// The messages on stderr follow the locale variables in their order, and
// --lang (its last) over them; stdout stays German without --lang.
TEST_F(BatchSprache, MessagesFollowTheLocaleOutputStaysGerman) {
  const std::string fehlt = (dir_ / "fehlt.tsp").string();
  const std::string englisch = "Error while loading! " + fehlt + ": file does not exist\n";
  const std::string deutsch = "Fehler beim Laden! " + fehlt + ": Datei nicht vorhanden\n";
  struct Fall {
    Werte umgebung;
    std::vector<std::string> vorne;  // before the command
    std::string meldung;
  };
  const Fall faelle[] = {
      {{{"LANG", "en_US.UTF-8"}}, {}, englisch},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, {}, englisch},
      {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}}, {}, deutsch},
      {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "C.UTF-8"}}, {}, deutsch},
      {{{"LANG", "en_US.UTF-8"}}, {"--lang", "de"}, deutsch},
      {{{"LANG", "de_DE.UTF-8"}}, {"--lang", "en"}, englisch},
      // A repeated --lang takes its last value, as every option does.
      {{{"LANG", "C.UTF-8"}}, {"--lang", "en", "--lang", "de"}, deutsch},
      {{{"LANG", "C.UTF-8"}}, {"--lang", "de", "--lang", "en"}, englisch},
  };
  for (const Fall& f : faelle) {
    std::string was;
    for (const auto& [n, w] : f.umgebung) was += std::string(n) + "=" + w + " ";
    for (const std::string& v : f.vorne) was += v + " ";
    SCOPED_TRACE(was);
    const Umgebung u(f.umgebung);
    std::vector<std::string> args = f.vorne;
    args.insert(args.end(), {"solve", fehlt, "--method", "6"});
    const Ergebnis e = Starte(args);
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.aus, "");
    EXPECT_EQ(e.fehler, f.meldung);
  }
  // stdout under an English locale: the JSON of no locale, but for the time.
  const auto ohne_zeit = [](Json j) {
    j.erase("seconds");
    return j;
  };
  Json deutsch_json;
  {
    const Umgebung u(Werte{{"LC_ALL", "C.UTF-8"}});
    deutsch_json = ohne_zeit(Loese({"solve", kDaten + "/beispiel.tsp", "--method", "4"}));
  }
  const Umgebung u("en_US.UTF-8");
  EXPECT_EQ(ohne_zeit(Loese({"solve", kDaten + "/beispiel.tsp", "--method", "4"})), deutsch_json);
  EXPECT_EQ(deutsch_json.value("title", ""), "TSP: Permutationen");
}

// The help names --lang, the whole and each command's.
TEST_F(BatchSprache, HelpNamesTheLanguage) {
  const Ergebnis alles = Starte({"--help"});
  EXPECT_NE(alles.aus.find("tsp-batch --lang de|en COMMAND"), std::string::npos);
  EXPECT_NE(alles.aus.find("  --lang de|en   before the command"), std::string::npos);
  const Ergebnis solve = Starte({"solve", "--help"});
  EXPECT_NE(solve.aus.find("tsp-batch --lang en solve ... gives its texts in English"), std::string::npos) << solve.aus;
}

}  // namespace
