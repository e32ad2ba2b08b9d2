// The text catalogue: German comes back unchanged, a chosen language gives
// its text, and the locale variables pick the language.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"
#include "platform/files.h"
#include "workbench/kern/texte.h"

namespace {

using platform::operator""_cp;

class Texte : public ::testing::Test {
 protected:
  void TearDown() override { tsp::SPRACHE_WAEHLEN("de"); }
};

TEST_F(Texte, GermanIsTheKeyAndComesBackUnchanged) {
  ASSERT_EQ(tsp::SPRACHEN().front(), "de");
  EXPECT_EQ(tsp::SPRACHE(), 0u);
  // The very bytes the caller passed, in code page 437.
  const std::string_view loeschen = "Städte~löschen"_cp;
  EXPECT_EQ(tsp::TEXT(loeschen).data(), loeschen.data());
  for (std::size_t i = 0; i < tsp::KATALOGGROESSE(); ++i)
    EXPECT_EQ(tsp::KATALOG_TEXT(i, 0), tsp::KATALOG_DEUTSCH(i)) << i;
}

// The platform's file reasons, whole or after the subject or number it puts
// first; in German and where the catalogue lacks one, as given.
TEST_F(Texte, FileReasonsInTheChosenLanguage) {
  struct Fall {
    std::string grund, en;
  };
  const Fall faelle[] = {
      {"nicht vorhanden", "does not exist"},
      {"Datei nicht vorhanden", "file does not exist"},
      {"Datei ist ein Ordner", "file is a folder"},
      {"Datei größer als 4 MiB", "file larger than 4 MiB"},
      {"kein Platz auf dem Datenträger", "no space left on the device"},
      {platform::kStoreFull, "no space left in the browser's storage"},
      {platform::kStoreRefused, "refused by the browser"},
      {platform::kStoreSilent, "no answer from the browser's storage"},
      {"Fehler 123 (Sonderfall)", "error 123 (Sonderfall)"},
      {"Datei unbekannt", "file unbekannt"},
      {"ganz unbekannt", "ganz unbekannt"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(tsp::GRUND_TEXT(f.grund), f.grund);
  ASSERT_TRUE(tsp::SPRACHE_WAEHLEN("en"));
  for (const Fall& f : faelle) EXPECT_EQ(tsp::GRUND_TEXT(f.grund), f.en);
}

TEST_F(Texte, EnglishWhereTheCatalogueHasItGermanElsewhere) {
  ASSERT_TRUE(tsp::SPRACHE_WAEHLEN("en"));
  EXPECT_EQ(tsp::TEXT("Städte~löschen"_cp), "Delete~cities");
  EXPECT_EQ(tsp::TEXT("Wirklich beenden?|Ja|Nein"_cp), "Really quit?|Yes|No");
  // Not in the catalogue, or in UTF-8 rather than code page 437: as given.
  EXPECT_EQ(tsp::TEXT("Kein solcher Text"), "Kein solcher Text");
  EXPECT_EQ(tsp::TEXT("Städte~löschen"), "Städte~löschen");
  // An unknown code leaves the choice as it was.
  EXPECT_FALSE(tsp::SPRACHE_WAEHLEN("xx"));
  EXPECT_FALSE(tsp::SPRACHE_WAEHLEN(""));
  EXPECT_EQ(tsp::TEXT("Neu"_cp), "New");
  ASSERT_TRUE(tsp::SPRACHE_WAEHLEN("de"));
  EXPECT_EQ(tsp::TEXT("Neu"_cp), "Neu");
}

TEST(Umgebung, FirstSetLocaleVariableDecides) {
  struct Fall {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    const char* sprache;
  };
  const Fall faelle[] = {
      {nullptr, nullptr, nullptr, "de"},
      {nullptr, nullptr, "en_US.UTF-8", "en"},
      {nullptr, nullptr, "en", "en"},
      {nullptr, nullptr, "en_GB", "en"},
      {nullptr, nullptr, "en@euro", "en"},
      {nullptr, nullptr, "de_DE.UTF-8", "de"},
      {nullptr, nullptr, "C.UTF-8", "de"},
      {nullptr, nullptr, "POSIX", "de"},
      {nullptr, nullptr, "fr_FR.UTF-8", "de"},
      {nullptr, nullptr, "eng", "de"},  // a code is followed by "_", "." or "@"
      {nullptr, "en_US.UTF-8", "de_DE.UTF-8", "en"},
      {nullptr, "de_AT.UTF-8", "en_US.UTF-8", "de"},
      {"de_CH.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "de"},
      {"en_IE.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", "en"},
      {"C", "en_US.UTF-8", "en_US.UTF-8", "de"},  // LC_ALL set: the others do not count
      {"", "", "en_AU.UTF-8", "en"},  // empty counts as unset
      {"", "en_NZ", nullptr, "en"},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(tsp::SPRACHE_DER_UMGEBUNG(f.lc_all, f.lc_messages, f.lang), f.sprache)
        << (f.lc_all ? f.lc_all : "-") << " " << (f.lc_messages ? f.lc_messages : "-") << " "
        << (f.lang ? f.lang : "-");
}

}  // namespace
