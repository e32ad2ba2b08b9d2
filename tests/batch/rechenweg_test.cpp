// tsp-batch worked: the page of method 30's worked solution.
#include "tests/batch/batch_lauf.h"
#include "workbench/kern/zahltext.h"

namespace {

class Rechenweg : public Batch {
 protected:
  // The five cities worked by hand in tests/solver/suche_bab_papier_test.cpp,
  // saved into `ordner` (created).
  std::string Fuenf(const fs::path& ordner) const {
    const std::int32_t t[5][5] = {{0, 20, 30, 10, 11},
                                  {15, 0, 16, 4, 2},
                                  {3, 5, 0, 2, 4},
                                  {19, 6, 18, 0, 3},
                                  {16, 4, 7, 16, 0}};
    return Tafel(ordner, 5, [&](int i, int k) { return t[i - 1][k - 1] * 1000; });
  }

  template <typename EINTRAG>
  std::string Tafel(const fs::path& ordner, int n, EINTRAG eintrag) const {
    fs::create_directories(ordner);
    tsp::NEUSTART();
    for (int i = 1; i <= n; ++i) tsp::NEUE_STADT_MODELL(100 + 50 * i, 100 + 37 * (i % 7));
    tsp::ENTFTABTYP = tsp::ASYMM;
    for (int i = 1; i <= n; ++i)
      for (int k = 1; k <= n; ++k) tsp::ENTFTAB[i][k] = i == k ? 0 : eintrag(i, k);
    tsp::ENTFTABOK = true;
    tsp::NRWEG(tsp::AKTUELL);
    const std::string datei = (ordner / "tafel.tsp").string();
    EXPECT_EQ(tsp::SPEICHERN(datei).status, tsp::SPEICHER_STATUS::OK);
    return datei;
  }

  static std::size_t Anzahl(const std::string& s, const std::string& teil) {
    std::size_t n = 0;
    for (std::size_t p = s.find(teil); p != std::string::npos; p = s.find(teil, p + 1)) ++n;
    return n;
  }
};

TEST_F(Rechenweg, PageIsSelfContainedEscapedAndEndsWithSolvesResult) {
  // A folder name with markup in it: it shows on the page as text only.
  const std::string datei = Fuenf(dir_ / "<b>&\"x'");
  const std::string seite = (dir_ / "seite.html").string();
  const Ergebnis e = Starte({"worked", datei, seite, "--method", "30"});
  ASSERT_EQ(e.status, 0) << e.fehler;
  Json erwartet = Loese({"solve", datei, "--method", "30"});
  Json zeile = Json::parse(e.aus);
  erwartet.erase("seconds");
  zeile.erase("seconds");
  EXPECT_EQ(zeile.dump(), erwartet.dump());

  const std::string h = LiesDatei(seite);
  for (const char* fremd : {"<script", "http:", "https:", "src=", "href=", "url(", "@import", "<link", "<iframe",
                            "<object", "<embed", "<b>&"}) {
    EXPECT_EQ(h.find(fremd), std::string::npos) << fremd;
  }
  EXPECT_NE(h.find("&lt;b&gt;&amp;&quot;x&#39;"), std::string::npos);
  EXPECT_NE(h.find("@page{size:A4"), std::string::npos);
  EXPECT_NE(h.find("<svg"), std::string::npos);
  // Whole numbers without decimals; the hand-worked root and the result.
  EXPECT_NE(h.find("Schranke 0 + 25 = <b>25</b>"), std::string::npos);
  EXPECT_NE(h.find("<td class=\"g\">0<sup>11</sup></td>"), std::string::npos);
  EXPECT_EQ(h.find(".000"), std::string::npos);
  EXPECT_NE(h.find("Rundreise 1&ndash;4&ndash;2&ndash;5&ndash;3&ndash;1, L&auml;nge <b>28</b>"), std::string::npos);
  EXPECT_EQ(Anzahl(h, "<h3>Knoten "), 4u);
  EXPECT_EQ(h.find("Hier enden"), std::string::npos);
}

TEST_F(Rechenweg, MatricesStopAfterTheNodeLimitAndAboveTwelveCities) {
  const std::string fuenf = Fuenf(dir_ / "fuenf");
  const std::string seite = (dir_ / "seite.html").string();
  Ergebnis e = Starte({"worked", fuenf, seite, "--method", "30", "--max-nodes", "2"});
  ASSERT_EQ(e.status, 0) << e.fehler;
  std::string h = LiesDatei(seite);
  EXPECT_EQ(Anzahl(h, "<h3>Knoten "), 2u);
  EXPECT_NE(h.find("Hier enden die Knoten nach 2 von 4"), std::string::npos);
  EXPECT_EQ(Anzahl(h, "<rect"), 7u);  // the tree goes on: 4 nodes, 3 excludes cut unvisited

  // Thirteen cities with fractions: no matrices, lengths with decimals.
  const std::string dreizehn =
      Tafel(dir_ / "dreizehn", 13, [](int i, int k) { return 1000 + 137 * ((i * 7 + k * 3) % 11) + i; });
  e = Starte({"worked", dreizehn, seite, "--method", "30"});
  ASSERT_EQ(e.status, 0) << e.fehler;
  h = LiesDatei(seite);
  EXPECT_NE(h.find("Mehr als 12 St&auml;dte"), std::string::npos);
  EXPECT_EQ(h.find("Red.</th>"), std::string::npos);
  EXPECT_NE(h.find("<h3>Knoten 1 "), std::string::npos);
  const Json l = Json::parse(e.aus);
  EXPECT_NE(h.find("L&auml;nge <b>" + tsp::LAENGE_TEXT(l["length"].get<std::int64_t>()) + "</b>"), std::string::npos);
}

TEST_F(Rechenweg, TraceCarriesEachNodeWithTheStepItLeadsTo) {
  const std::string datei = Fuenf(dir_ / "fuenf");
  const Ergebnis e = Starte({"trace", datei, "--method", "30"});
  ASSERT_EQ(e.status, 0) << e.fehler;
  std::istringstream in(e.aus);
  std::vector<Json> z;
  for (std::string l; std::getline(in, l);) z.push_back(Json::parse(l));
  ASSERT_GE(z.size(), 2u);
  const Json& wurzel = z[0]["node"];
  EXPECT_EQ(wurzel["number"], 1);
  EXPECT_EQ(wurzel["end"], "branch");
  EXPECT_EQ(wurzel["row_reductions"].dump(), "[10000,2000,2000,3000,4000]");
  EXPECT_EQ(wurzel["matrix"][2].dump(), "[0,3000,null,0,2000]");
  EXPECT_EQ(wurzel["chosen"].dump(), "[3,1]");
  EXPECT_EQ(wurzel["exclude_bound"], 36000);
  int knoten = 0;
  int schnitte = 0;
  for (const Json& j : z) {
    if (j.contains("node")) ++knoten;
    if (j.value("kind", "") == "cut") {
      ++schnitte;
      EXPECT_EQ(j["node"]["end"], "exclude_cut");
      EXPECT_NE(j["text"].get<std::string>().find(": abgeschnitten"), std::string::npos);
    }
  }
  EXPECT_EQ(knoten, 7);  // 4 nodes visited, 3 exclude branches cut unvisited
  EXPECT_EQ(schnitte, 3);
}

TEST_F(Rechenweg, PictureOfANodeAsTheWindowShowsIt) {
  const std::string datei = Fuenf(dir_ / "fuenf");
  const std::string seite = (dir_ / "seite.html").string();
  const std::string bild = (dir_ / "matrix.png").string();
  Ergebnis e = Starte({"worked", datei, seite, "--method", "30", "--picture", bild, "--picture-node", "2"});
  ASSERT_EQ(e.status, 0) << e.fehler;
  EXPECT_EQ(LiesDatei(bild).substr(0, 8), "\x89PNG\r\n\x1a\n");
  fs::remove(seite);
  fs::remove(bild);
  // A node the search never reached: a wrong number, nothing written.
  e = Starte({"worked", datei, seite, "--method", "30", "--picture", bild, "--picture-node", "99"});
  EXPECT_EQ(e.status, 2);
  EXPECT_EQ(e.fehler, "tsp-batch: --picture-node 99: the search visited 4 nodes (1..4) (see tsp-batch --help)\n");
  EXPECT_EQ(e.aus, "");
  EXPECT_FALSE(fs::exists(seite));
  EXPECT_FALSE(fs::exists(bild));
}

TEST_F(Rechenweg, RefusesOtherMethodsAndBadOptionsWithoutWriting) {
  const std::string datei = Fuenf(dir_ / "fuenf");
  const std::string seite = (dir_ / "seite.html").string();
  for (const std::vector<std::string>& a :
       {std::vector<std::string>{"worked", datei, seite, "--method", "6"},
        std::vector<std::string>{"worked", datei, seite, "--method", "30", "--max-nodes", "-1"},
        std::vector<std::string>{"worked", datei, "--method", "30"}}) {
    const Ergebnis e = Starte(a);
    EXPECT_NE(e.status, 0);
    EXPECT_NE(e.fehler, "");
    EXPECT_FALSE(fs::exists(seite));
  }
}

}  // namespace
