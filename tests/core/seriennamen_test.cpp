/*
 * Checks the names of a file series: the first * of a pattern gives way to a character that is
 * stepped on from '0', and a name is looked up on disk.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "workbench/kern/seriennamen.h"

namespace tsp {
namespace {

TEST(Seriennamen, FirstStarIsReplaced) {
  EXPECT_EQ(SERIENNAME("rand*.tsp", '3'), "rand3.tsp");
  EXPECT_EQ(SERIENNAME("a*b*.tsp", 'x'), "axb*.tsp");
  EXPECT_EQ(SERIENNAME("single.tsp", '0'), "single.tsp");
}

TEST(Seriennamen, VariableCharacterRunsDigitsThenLetters) {
  char v = '/';
  std::string seen;
  for (int i = 0; i < 13; ++i) {
    ASSERT_TRUE(NAECHSTES_ZEICHEN(v));
    seen += v;
  }
  EXPECT_EQ(seen, "0123456789abc");
  // Letters are no limit: 'z' steps to the next code, '{', and the last step leads from 0xFE to
  // 0xFF, where the run ends.
  v = 'z';
  ASSERT_TRUE(NAECHSTES_ZEICHEN(v));
  EXPECT_EQ(v, '{');
  v = static_cast<char>(0xFE);
  ASSERT_TRUE(NAECHSTES_ZEICHEN(v));
  EXPECT_FALSE(NAECHSTES_ZEICHEN(v));
}

TEST(Seriennamen, FileExistence) {
  const std::string name = testing::TempDir() + "serie_exist_test.tsp";
  std::remove(name.c_str());
  EXPECT_FALSE(DATEI_EXISTIERT(name));
  std::ofstream(name) << "x";
  EXPECT_TRUE(DATEI_EXISTIERT(name));
  EXPECT_FALSE(DATEI_EXISTIERT(""));
  std::remove(name.c_str());
}

}  // namespace
}  // namespace tsp
