// Instance codes: every value the fields can take comes back, nothing outside
// them has a code, and no single typing error (a changed character, two
// neighbours swapped) is ever read as a code, tried exhaustively.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/random.h"
#include "workbench/kern/instanzcode.h"
#include "workbench/kern/tspdatei.h"
#include "workbench/kern/zufallsinstanz.h"
#include "tests/modell_dateien.h"

namespace {

using tsp::INSTANZCODE;

bool Gleich(const INSTANZCODE& a, const INSTANZCODE& b) {
  return a.typ == b.typ && a.staedte == b.staedte && a.saat == b.saat && a.nummer == b.nummer;
}

// The corners of every field and a spread of random ones.
std::vector<INSTANZCODE> Beispiele() {
  std::vector<INSTANZCODE> b;
  for (const tsp::ENTFTYP t : {tsp::KART, tsp::SYMM, tsp::ASYMM})
    for (const int n : {3, 4, 74, 75})
      for (const std::uint32_t s : {0u, 1u, 0x80000000u, 0xFFFFFFFFu})
        for (const int k : {0, 1, tsp::kCodeNummern - 1}) b.push_back({t, n, s, k});
  std::mt19937_64 rng(2026);
  for (int i = 0; i < 200; ++i)
    b.push_back({static_cast<tsp::ENTFTYP>(rng() % 3), static_cast<int>(3 + rng() % 73),
                 static_cast<std::uint32_t>(rng()), static_cast<int>(rng() % tsp::kCodeNummern)});
  return b;
}

TEST(Instanzcode, EveryValueComesBackAndNothingOutsideHasACode) {
  std::set<std::string> gesehen;
  for (const INSTANZCODE& c : Beispiele()) {
    const std::optional<std::string> text = tsp::CODE_TEXT(c);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), tsp::kCodeLaenge);
    EXPECT_EQ(text->find_first_not_of("0123456789ABCDEFGHJKMNPQRSTVWXYZ"), std::string::npos) << *text;
    EXPECT_TRUE(tsp::CODE_GESTALT(*text));
    const std::optional<INSTANZCODE> zurueck = tsp::CODE_LESEN(*text);
    ASSERT_TRUE(zurueck) << *text;
    EXPECT_TRUE(Gleich(*zurueck, c)) << *text;
    gesehen.insert(*text);
  }
  EXPECT_EQ(gesehen.size(), Beispiele().size());  // distinct values, distinct codes
  for (const INSTANZCODE& c : std::vector<INSTANZCODE>{{tsp::KART, 2, 0, 0},
                                                       {tsp::KART, 76, 0, 0},
                                                       {tsp::SYMM, 10, 0, -1},
                                                       {tsp::SYMM, 10, 0, tsp::kCodeNummern},
                                                       {static_cast<tsp::ENTFTYP>(3), 10, 0, 0}})
    EXPECT_FALSE(tsp::CODE_TEXT(c)) << c.staedte << " " << c.nummer;

  // Typed in lower case, or with O for 0 and I, L for 1: the same code.
  const std::string code = *tsp::CODE_TEXT({tsp::ASYMM, 50, 12345, 7});
  std::string klein, verwechselt;
  for (const char z : code) {
    klein += static_cast<char>(z >= 'A' && z <= 'Z' ? z - 'A' + 'a' : z);
    verwechselt += z == '0' ? 'O' : z == '1' ? 'l' : z;
  }
  ASSERT_TRUE(tsp::CODE_LESEN(klein));
  EXPECT_TRUE(Gleich(*tsp::CODE_LESEN(klein), {tsp::ASYMM, 50, 12345, 7}));
  ASSERT_TRUE(tsp::CODE_LESEN(verwechselt)) << verwechselt;
  EXPECT_TRUE(Gleich(*tsp::CODE_LESEN(verwechselt), {tsp::ASYMM, 50, 12345, 7}));

  for (const std::string& s : std::vector<std::string>{"", "0", code.substr(1), code + "0", "beispiel.tsp"})
    EXPECT_FALSE(tsp::CODE_LESEN(s)) << s;
  EXPECT_FALSE(tsp::CODE_GESTALT(code.substr(1)));
  EXPECT_FALSE(tsp::CODE_GESTALT("dir/" + code.substr(4)));
}

// Every printable character at every place, and every swap of two
// different neighbours: none reads as a code, except a character that reads
// as the one it replaced (its lower case, O for 0, I and L for 1).
TEST(Instanzcode, NoSingleTypingErrorIsEverTakenForACode) {
  const auto gleichwertig = [](char a, char b) {
    const auto gross = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    const auto wert = [&](char c) {
      c = gross(c);
      return c == 'O' ? '0' : (c == 'I' || c == 'L') ? '1' : c;
    };
    return wert(a) == wert(b);
  };
  int versucht = 0;
  const std::vector<INSTANZCODE> beispiele = Beispiele();
  for (std::size_t b = 0; b < beispiele.size(); b += 4) {
    const std::string code = *tsp::CODE_TEXT(beispiele[b]);
    for (std::size_t i = 0; i < code.size(); ++i) {
      for (char z = ' '; z <= '~'; ++z) {
        if (gleichwertig(z, code[i])) continue;
        std::string falsch = code;
        falsch[i] = z;
        EXPECT_FALSE(tsp::CODE_LESEN(falsch)) << code << " -> " << falsch;
        ++versucht;
      }
      if (i + 1 < code.size() && code[i] != code[i + 1]) {
        std::string getauscht = code;
        std::swap(getauscht[i], getauscht[i + 1]);
        EXPECT_FALSE(tsp::CODE_LESEN(getauscht)) << code << " -> " << getauscht;
        ++versucht;
      }
    }
  }
  EXPECT_GT(versucht, 50 * 12 * 90);
}

// The coded instance is the file generate writes from the file's seed, and
// making it leaves the program's generator where it was (a seeded method
// after loading a code draws what it draws after loading the file).
TEST(Instanzcode, TheInstanceIsTheFileAndTheGeneratorStays) {
  const INSTANZCODE c{tsp::SYMM, 20, 99, 3};
  std::uint64_t saat = 99;
  for (int k = 0; k < 3; ++k) saat = tsp::NAECHSTE_SAAT(saat);
  EXPECT_EQ(tsp::CODE_DATEISAAT(c), saat);
  platform::Randomize(saat);
  tsp::INSTANZ_SETZEN(tsp::ZUFALLSINSTANZ(tsp::SYMM, 20));
  const std::string datei = tsp_test::DATEITEXT();

  platform::Randomize(5);
  const int erwartet = platform::Random(1000000);
  platform::Randomize(5);
  tsp::LADE_BERICHT bericht;
  ASSERT_EQ(tsp_test::CODE_LADEN(*tsp::CODE_TEXT(c), &bericht), tsp::LADE_STATUS::OK);
  EXPECT_EQ(platform::Random(1000000), erwartet);
  EXPECT_EQ(bericht.code, *tsp::CODE_TEXT(c));
  EXPECT_EQ(tsp_test::DATEITEXT(), datei);

  bericht = {};
  std::string falsch = *tsp::CODE_TEXT(c);
  falsch.back() = falsch.back() == 'X' ? 'Y' : 'X';
  EXPECT_EQ(tsp_test::CODE_LADEN(falsch, &bericht), tsp::LADE_STATUS::FEHLER);
  EXPECT_EQ(bericht.fehler, "kein gültiger Code (Tippfehler?)");
  EXPECT_EQ(tsp::STADTANZAHL, 0);
}

TEST(Instanzcode, SeedsAsBothProgramsReadThem) {
  EXPECT_EQ(tsp::SAAT_AUS_TEXT("0"), 0u);
  EXPECT_EQ(tsp::SAAT_AUS_TEXT("18446744073709551615"), 18446744073709551615u);
  for (const char* s : {"", "-1", "+1", "1e3", " 1", "18446744073709551616", "0x10"})
    EXPECT_FALSE(tsp::SAAT_AUS_TEXT(s)) << s;
}

}  // namespace
