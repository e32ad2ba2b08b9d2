// The cards and the families' code in every language of the catalogue: each
// text there, each card within its box, each code as many lines long as the
// German one (the steps name its lines by number).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.h"
#include "solver/erklaerung.h"
#include "workbench/kern/model.h"
#include "workbench/kern/texte.h"

namespace tsp_alg {
namespace {

TEST(SpracheKarten, EveryCardAndCodeFitsItsBoxInEveryLanguage) {
  for (const std::string_view t : ERKLAERUNGSTEXTE()) EXPECT_TRUE(tsp::IM_KATALOG(t)) << platform::Cp437ToUtf8(t);
  std::vector<std::size_t> codezeilen;
  for (const std::string_view sprache : tsp::SPRACHEN()) {
    SCOPED_TRACE(sprache);
    ASSERT_TRUE(tsp::SPRACHE_WAEHLEN(sprache));
    for (int k = 1; k <= tsp::MAXVERFAHREN; ++k) {
      SCOPED_TRACE("method " + std::to_string(k));
      const std::vector<std::string> karte = KARTE(k);
      ASSERT_GE(karte.size(), 1u + 2 * kKartenteile);
      EXPECT_LE(static_cast<int>(karte.size()), kKartenzeilen);
      for (const std::string& z : karte) EXPECT_LE(static_cast<int>(z.size()), kKartenbreite) << platform::Cp437ToUtf8(z);
      for (int t = 0; t < kKartenteile; ++t) EXPECT_FALSE(KARTENTEIL_TEXT(k, static_cast<KARTENTEIL>(t)).empty());
      const std::vector<std::string> code = VERFAHRENSCODE(k);
      EXPECT_LE(static_cast<int>(code.size()), kCodezeilen);
      for (const std::string& z : code) {
        EXPECT_FALSE(z.empty());
        EXPECT_LE(static_cast<int>(z.size()), kCodebreite) << platform::Cp437ToUtf8(z);
      }
      if (sprache == tsp::SPRACHEN()[0]) {
        codezeilen.push_back(code.size());
      } else {
        EXPECT_EQ(code.size(), codezeilen[static_cast<std::size_t>(k - 1)]);
      }
    }
  }
  tsp::SPRACHE_WAEHLEN(tsp::SPRACHEN()[0]);
}

}  // namespace
}  // namespace tsp_alg
