// Instance codes in tsp-batch: generate prints one per file and --code
// writes that file again byte for byte; a code as FILE is the file's
// instance; a file of that name wins; a mistyped code is refused.
#include <cctype>
#include <set>

#include "tests/batch/batch_lauf.h"

namespace {

class Code : public Batch {
 protected:
  std::vector<Json> Zeilen(const std::vector<std::string>& args) const {
    const Ergebnis e = Starte(args);
    EXPECT_EQ(e.status, 0) << e.fehler;
    std::vector<Json> z;
    std::istringstream aus(e.aus);
    for (std::string zeile; std::getline(aus, zeile);) z.push_back(Json::parse(zeile));
    return z;
  }
  std::string Ordner(const std::string& name) const { return (dir_ / name).string(); }
};

// For each kind, several sizes, the largest seed that has codes: every file
// comes back from its code alone, named by it, with the same line.
TEST_F(Code, EachFileComesBackFromItsCodeByteForByte) {
  for (const std::string art : {"map", "symmetric", "asymmetric"}) {
    SCOPED_TRACE(art);
    const auto satz = Zeilen({"generate", Ordner(art), "--kind", art, "--cities", "5,9", "--count", "2", "--seed", "4294967295"});
    ASSERT_EQ(satz.size(), 4u);
    std::set<std::string> codes;
    for (const Json& z : satz) {
      ASSERT_TRUE(z["code"].is_string()) << z;
      const std::string code = z["code"];
      codes.insert(code);
      // Typed in lower case it is the same code; the file takes the printed form.
      std::string klein = code;
      for (char& c : klein) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      const auto wieder = Zeilen({"generate", Ordner("wieder-" + art), "--code", klein});
      ASSERT_EQ(wieder.size(), 1u);
      const std::string datei = Ordner("wieder-" + art) + "/" + code + ".tsp";
      Json erwartet = z;
      erwartet["file"] = datei;
      EXPECT_EQ(wieder[0], erwartet);
      EXPECT_EQ(LiesDatei(datei), LiesDatei(z["file"].get<std::string>())) << code;
    }
    EXPECT_EQ(codes.size(), 4u);
  }

  // A seed from the clock has 32 bits: its files have codes too.
  const auto uhr = Zeilen({"generate", Ordner("uhr"), "--kind", "symmetric", "--cities", "7", "--count", "3"});
  ASSERT_EQ(uhr.size(), 3u);
  EXPECT_LE(uhr[0]["seed"].get<std::uint64_t>(), 0xFFFFFFFFu);
  const auto letzte = Zeilen({"generate", Ordner("uhr-wieder"), "--code", uhr[2]["code"]});
  ASSERT_EQ(letzte.size(), 1u);
  EXPECT_EQ(LiesDatei(letzte[0]["file"].get<std::string>()), LiesDatei(uhr[2]["file"].get<std::string>()));

  // Past 32 bits the set is made as before, without codes.
  for (const Json& z : Zeilen({"generate", Ordner("gross"), "--kind", "map", "--cities", "5", "--count", "2", "--seed", "4294967296"}))
    EXPECT_TRUE(z["code"].is_null()) << z;

  // --code in the way of a file: as a set, --force or nothing.
  EXPECT_EQ(Starte({"generate", Ordner("uhr-wieder"), "--code", uhr[2]["code"]}).status, 2);
  EXPECT_EQ(Starte({"generate", Ordner("uhr-wieder"), "--code", uhr[2]["code"], "--force"}).status, 0);
}

TEST_F(Code, ACodeAsFileIsTheFilesInstanceAndAFileOfThatNameWins) {
  const auto satz = Zeilen({"generate", Ordner("satz"), "--kind", "asymmetric", "--cities", "11", "--count", "2", "--seed", "31"});
  ASSERT_EQ(satz.size(), 2u);
  const std::string code = satz[1]["code"], datei = satz[1]["file"];
  // Method 5 draws its tours: the same draws after the code as after the file.
  for (const std::vector<std::string>& lauf : std::vector<std::vector<std::string>>{
           {"--method", "6"}, {"--method", "5", "--tries", "3", "--seed", "9"}}) {
    std::vector<std::string> mit_code = {"solve", code}, mit_datei = {"solve", datei};
    mit_code.insert(mit_code.end(), lauf.begin(), lauf.end());
    mit_datei.insert(mit_datei.end(), lauf.begin(), lauf.end());
    Json a = Loese(mit_code), b = Loese(mit_datei);
    a.erase("seconds");
    b.erase("seconds");
    EXPECT_EQ(a, b) << lauf[1];
  }

  // In the folder a file named like the code (here the set's other file) is
  // what the name means.
  const fs::path vorher = fs::current_path();
  fs::current_path(dir_);
  fs::copy_file(satz[0]["file"].get<std::string>(), dir_ / code);
  Json aus_datei = Loese({"solve", code, "--method", "6"}), andere = Loese({"solve", satz[0]["file"], "--method", "6"});
  fs::current_path(vorher);
  aus_datei.erase("seconds");
  andere.erase("seconds");
  EXPECT_EQ(aus_datei, andere);
}

TEST_F(Code, AMistypedCodeIsRefused) {
  const auto satz = Zeilen({"generate", Ordner("satz"), "--kind", "map", "--cities", "6", "--count", "1", "--seed", "5"});
  ASSERT_EQ(satz.size(), 1u);
  std::string falsch = satz[0]["code"];
  std::swap(falsch[3], falsch[4]);
  if (falsch == satz[0]["code"]) std::swap(falsch[4], falsch[5]);
  const struct {
    std::vector<std::string> args;
    int status;
    std::string meldung;
  } faelle[] = {
      {{"solve", falsch, "--method", "6"}, 1, "Fehler beim Laden! " + falsch + ": weder Datei noch gültiger Code (Tippfehler?)\n"},
      {{"--lang", "en", "optimum", falsch}, 1, "Error while loading! " + falsch + ": neither a file nor a valid code (a typing error?)\n"},
      // Not of a code's shape: a missing file as ever.
      {{"solve", falsch.substr(1), "--method", "6"}, 1, "Fehler beim Laden! " + falsch.substr(1) + ": Datei nicht vorhanden\n"},
      {{"generate", Ordner("x"), "--code", falsch}, 2,
       "tsp-batch: --code '" + falsch + "' is no instance code (a typing error?) (see tsp-batch --help)\n"},
      {{"generate", Ordner("x"), "--code", satz[0]["code"], "--cities", "6"}, 2,
       "tsp-batch: --code makes the one file it stands for: no --cities with it (see tsp-batch --help)\n"},
  };
  for (const auto& f : faelle) {
    const Ergebnis e = Starte(f.args);
    EXPECT_EQ(e.status, f.status) << f.meldung;
    EXPECT_EQ(e.fehler, f.meldung);
    EXPECT_EQ(e.aus, "");
  }
  EXPECT_FALSE(fs::exists(Ordner("x")));
}

}  // namespace
