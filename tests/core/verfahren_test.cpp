/*
 * Checks the method table and the registry built from it, then the code page 437 conversion that
 * their texts rely on. Both table tests call REGISTRIEREN before any lookup by number. The first
 * compares against literal expectations, the second compares the table rows with the registry and
 * with each other, so a wrong entry copied faithfully into both still fails the first.
 */
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "solver/verfahren.h"

namespace tsp_alg {
namespace {

TEST(Verfahrenstabelle, RegistryTextsAndTypes) {
  REGISTRIEREN();
  EXPECT_EQ(tsp::VERFANZAHL, 40);
  EXPECT_EQ(tsp::VERFFORMAT.X, 5);
  EXPECT_EQ(tsp::VERFFORMAT.Y, 8);
  EXPECT_EQ(tsp::VERFTEXT(6).flag, '+');
  EXPECT_EQ(tsp::VERFTEXT(6).label, "Nearest~Neighbour");
  EXPECT_EQ(tsp::VERFTEXT(6).titel, "TSP: Nearest Neighbour");
  // Umlauts are single code page 437 bytes: ü is 0x81, ä 0x84.
  EXPECT_EQ(tsp::VERFTEXT(1).flag, '-');
  EXPECT_EQ(tsp::VERFTEXT(1).label, "K\x81rzeste~Wege");
  EXPECT_EQ(tsp::VERFTEXT(1).titel, "Dijkstra: K\x81rzeste Wege");
  EXPECT_EQ(platform::Cp437ToUtf8(VERFAHRENSTABELLE[24].titel),
            "TSP: Kürzeste-Wege-Rundreise 3(Nähe zum Startpunkt)");
  for (int k = 1; k <= 40; ++k) {
    // Flag, label, "|" and title together fit in 100 characters.
    EXPECT_LE(tsp::VERFTEXT(k).label.size() + tsp::VERFTEXT(k).titel.size() + 2, 100u) << k;
    // Bit 113 is required for each k, so a count of 1 pins the set for 31 to 39 to exactly {113}.
    const bool only113 = k >= 31 && k <= 39;
    EXPECT_EQ(tsp::VERFWEGTYPEN(k).count(), only113 ? 1u : 256u) << k;
    EXPECT_TRUE(tsp::VERFWEGTYPEN(k)[113]) << k;
  }
  for (int k = 1; k <= 40; ++k) {
    const bool isPlus = k == 6 || k == 7 || k == 8 || k == 9 || (k >= 11 && k <= 21) ||
                        (k >= 23 && k <= 29) || k == 40;
    EXPECT_EQ(tsp::VERFTEXT(k).flag, isPlus ? '+' : '-') << k;
  }
}

// The registry is the catalogue's rows, and the rows agree among themselves:
// a "+" method takes a start city, an improving one asks for nothing.
TEST(Verfahrenstabelle, RowsAndRegistryAgree) {
  REGISTRIEREN();
  for (const VERFAHREN_ZEILE& z : VERFAHRENSTABELLE) {
    const int k = z.nummer;
    // Compares addresses, so a copy of the row fails, and so do two rows sharing one nummer.
    ASSERT_EQ(ZEILE(k), &z);
    EXPECT_EQ(tsp::VERFTEXT(k).flag, z.flag) << k;
    EXPECT_EQ(tsp::VERFTEXT(k).label, z.label) << k;
    EXPECT_EQ(tsp::VERFTEXT(k).titel, z.titel) << k;
    EXPECT_EQ(tsp::VERFWEGTYPEN(k), WEGTYPEN_VON(k));
    EXPECT_EQ(WEGTYPEN_VON(k).count(), z.verbessert ? 1u : 256u) << k;
    // One direction only: a '-' row may ask for a start city too.
    if (z.flag == '+') {
      EXPECT_TRUE(z.fragen & STARTSTADT) << k;
    }
    if (z.verbessert) {
      EXPECT_EQ(z.fragen, 0) << k;
    }
    EXPECT_NE(z.lauf, nullptr) << k;
  }
  EXPECT_EQ(ZEILE(0), nullptr);
  EXPECT_EQ(ZEILE(tsp::MAXVERFAHREN + 1), nullptr);
  EXPECT_TRUE(WEGTYPEN_VON(tsp::MAXVERFAHREN + 1).none());
}

TEST(Cp437, RoundTripOfGermanText) {
  const std::string utf8 = "Städte löschen, Größe Überlagerung ÄÖÜß";
  const std::string cp = platform::Utf8ToCp437(utf8);
  // Nine umlauts and ß take two bytes each in UTF-8 but one in code page 437.
  EXPECT_EQ(cp.size(), utf8.size() - 9);
  EXPECT_EQ(platform::Cp437ToUtf8(cp), utf8);
  using platform::operator""_cp;
  EXPECT_EQ("ß"_cp, "\xE1");
  // Three UTF-8 bytes without a code page 437 equivalent become one question mark.
  EXPECT_EQ(platform::Utf8ToCp437("€"), "?");
}

}  // namespace
}  // namespace tsp_alg
