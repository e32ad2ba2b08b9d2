// tsp-batch --lang en: its messages, the methods' titles and the step texts in
// English; without --lang a script's output stays German whatever the locale.
#include <cstdlib>
#include <optional>

#include "tests/batch/batch_lauf.h"

namespace {

// The locale variables for one test, restored afterwards.
class Umgebung {
 public:
  explicit Umgebung(const char* lang) {
    for (const char* n : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* w = std::getenv(n);
      alt_.push_back(w ? std::optional<std::string>(w) : std::nullopt);
      unsetenv(n);
    }
    setenv("LANG", lang, 1);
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
// field names the same in both.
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
  // A German message under the English locale.
  const Ergebnis e = Starte({"solve", kDaten + "/offen.tsp", "--method", "33"});
  EXPECT_EQ(e.fehler, "tsp-batch: Falscher Wegtyp!\n");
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
