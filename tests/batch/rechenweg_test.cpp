// tsp-batch worked: the page of method 30's worked solution.
#include <regex>

#include "tests/batch/batch_lauf.h"
#include "workbench/kern/zahltext.h"
#include "tests/modell_dateien.h"

namespace {

class Rechenweg : public Batch {
 protected:
  // The five cities worked by hand in tests/solver/suche_bab_papier_test.cpp,
  // saved into `ordner` (created).
  std::string Fuenf(const fs::path& ordner) const {
    // Row is the city left, column the city reached, both from 0, while Tafel counts cities from
    // 1. Lengths are kept in thousandths, so 20 is stored as 20000.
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
    EXPECT_EQ(tsp_test::SPEICHERN(datei).status, tsp::SPEICHER_STATUS::OK);
    return datei;
  }

  static std::size_t Anzahl(const std::string& s, const std::string& teil) {
    std::size_t n = 0;
    // Searching on from p + 1 counts overlapping hits too.
    for (std::size_t p = s.find(teil); p != std::string::npos; p = s.find(teil, p + 1)) ++n;
    return n;
  }

  // Every match of `muster`'s first group, in order.
  static std::vector<std::string> Alle(const std::string& s, const std::string& muster) {
    std::vector<std::string> v;
    const std::regex r(muster);
    for (auto i = std::sregex_iterator(s.begin(), s.end(), r); i != std::sregex_iterator(); ++i) v.push_back((*i)[1]);
    return v;
  }

  // The step lines of the page: "N. text", the text as it stands in HTML.
  static std::vector<std::string> Schritte(const std::string& h) {
    std::vector<std::string> v;
    const std::regex r("<p class=\"s\"><span class=\"n\">([0-9]+)\\.</span> ([^<]*)</p>");
    for (auto i = std::sregex_iterator(h.begin(), h.end(), r); i != std::sregex_iterator(); ++i)
      v.push_back((*i)[1].str() + ". " + (*i)[2].str());
    return v;
  }

  // Trace's steps as the page must write them: numbered, HTML-escaped.
  std::vector<std::string> SpurSchritte(const std::vector<std::string>& aufruf) const {
    const Ergebnis e = Starte(aufruf);
    EXPECT_EQ(e.status, 0) << e.fehler;
    std::vector<std::string> v;
    std::istringstream in(e.aus);
    for (std::string l; std::getline(in, l);) {
      const Json j = Json::parse(l);
      if (!j.contains("step")) continue;
      std::string t = std::to_string(j["step"].get<int>()) + ". ";
      for (const char c : j["text"].get<std::string>()) {
        if (c == '&') t += "&amp;";
        else if (c == '<') t += "&lt;";
        else if (c == '>') t += "&gt;";
        else if (c == '"') t += "&quot;";
        else if (c == '\'') t += "&#39;";
        else t += c;
      }
      v.push_back(t);
    }
    return v;
  }

  // Each svg element's width and viewBox width fit A4 landscape at 96 dpi.
  static void PasstQuer(const std::string& h) {
    const std::vector<std::string> svgs = Alle(h, "(<svg[^>]*>)");
    EXPECT_FALSE(svgs.empty());
    for (const std::string& svg : svgs) {
      std::smatch b, v;
      ASSERT_TRUE(std::regex_search(svg, b, std::regex(" width=\"([0-9.]+)\""))) << svg;
      ASSERT_TRUE(std::regex_search(svg, v, std::regex("viewBox=\"0 0 ([0-9.]+) [0-9.]+\""))) << svg;
      EXPECT_LE(std::stod(b[1]), 1123) << svg;
      EXPECT_LE(std::stod(v[1]), 1123) << svg;
    }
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
  // The step texts are trace's, with its decimals; the page's own numbers
  // have none.
  EXPECT_EQ(std::regex_replace(h, std::regex("<p class=\"s\">.*</p>"), "").find(".000"), std::string::npos);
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
  // The limit shortens the node sections only, so the count of boxes stays 4 + 3 = 7.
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
  // The expected length comes from the run's own JSON line, since this table has no hand-worked
  // result.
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
  // The row minima add up to 21; columns 1 and 3 then give up 1 and 3 more, which makes the root
  // bound 25. Row 3 (3, 5, -, 2, 4) becomes 0, 3, null, 0, 2, with null on the diagonal.
  EXPECT_EQ(wurzel["row_reductions"].dump(), "[10000,2000,2000,3000,4000]");
  EXPECT_EQ(wurzel["matrix"][2].dump(), "[0,3000,null,0,2000]");
  EXPECT_EQ(wurzel["chosen"].dump(), "[3,1]");
  // Without 3 to 1, row 3 still has a zero, but the next smallest entry in column 1 is 11 (from
  // city 5), so the bound rises from 25 to 36.
  EXPECT_EQ(wurzel["exclude_bound"], 36000);
  int knoten = 0;
  int schnitte = 0;
  for (const Json& j : z) {
    if (j.contains("node")) ++knoten;
    // The default lets lines without a "kind" pass through. A cut line carries a node as well, so
    // it counts in both totals.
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

TEST_F(Rechenweg, RefusesTheExternalProgramAndBadOptionsWithoutWriting) {
  const std::string datei = Fuenf(dir_ / "fuenf");
  const std::string seite = (dir_ / "seite.html").string();
  const struct {
    std::vector<std::string> aufruf;
    std::string meldung;
  } faelle[] = {
      {{"worked", datei, seite, "--method", "40", "--command", "true"},
       "worked shows every method but 40 (an external program has no steps to show)"},
      {{"worked", datei, seite, "--method", "30", "--max-nodes", "-1"}, "--max-nodes needs a whole number >= 0"},
      {{"worked", datei, seite, "--method", "6", "--max-nodes", "3"}, "--max-nodes applies to method 30 only"},
      {{"worked", datei, seite, "--method", "12", "--picture", (dir_ / "p.png").string()},
       "--picture applies to method 30 only"},
      {{"worked", datei, "--method", "30"}, "worked needs FILE and OUT.html"},
  };
  for (const auto& f : faelle) {
    const Ergebnis e = Starte(f.aufruf);
    EXPECT_EQ(e.status, 2) << f.meldung;
    EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
    EXPECT_EQ(e.aus, "");
    EXPECT_FALSE(fs::exists(seite));
  }
}

// One method of each family, on 5, 8 and 14 cities: every step trace lists
// stands on the page in its order with trace's text, and the pictures are
// where the page's rule puts them: every step up to 12 cities, above every
// k-th from the first, k = steps / 12 rounded up, and the last.
TEST_F(Rechenweg, EveryStepOfTraceStandsOnThePageWithThePictureRule) {
  const std::string fuenf = Fuenf(dir_ / "fuenf");
  const std::string acht = Acht();
  const std::string burma = (dir_ / "burma14.tsp").string();
  ASSERT_EQ(Starte({"solve", kDaten + "/../../data/tsplib/burma14.tsp", "--method", "6", "--start", "1", "--save", burma})
                .status,
            0);
  const struct {
    std::string datei;
    int n;
    std::vector<std::string> verfahren;
  } faelle[] = {
      {burma, 14, {"--method", "6", "--start", "1"}},      // nearest neighbour
      {acht, 8, {"--method", "6"}},                        // every start city
      {burma, 14, {"--method", "12", "--start", "1"}},     // insertion
      {burma, 14, {"--method", "22"}},                     // merger
      {acht, 8, {"--method", "24", "--start", "2"}},       // shortest paths
      {burma, 14, {"--method", "29", "--start", "1"}},     // a tree and its walk
      {acht, 8, {"--method", "4"}},                        // every order
      {acht, 8, {"--method", "5", "--tries", "20", "--seed", "7"}},  // roulette
      {fuenf, 5, {"--method", "30"}},                      // branch and bound
      {burma, 14, {"--method", "33"}},                     // two-edge exchange
      {acht, 8, {"--method", "31"}},                       // swaps of two cities
      {burma, 14, {"--method", "35", "--seed", "3"}},      // annealing
  };
  for (const auto& f : faelle) {
    const std::string name = f.verfahren[1] + " on " + std::to_string(f.n);
    std::vector<std::string> spur = {"trace", f.datei};
    spur.insert(spur.end(), f.verfahren.begin(), f.verfahren.end());
    const std::vector<std::string> erwartet = SpurSchritte(spur);
    ASSERT_FALSE(erwartet.empty()) << name;
    const std::string seite = (dir_ / ("seite" + f.verfahren[1] + ".html")).string();
    std::vector<std::string> worked = {"worked", f.datei, seite};
    worked.insert(worked.end(), f.verfahren.begin(), f.verfahren.end());
    const Ergebnis e = Starte(worked);
    ASSERT_EQ(e.status, 0) << name << e.fehler;
    const std::string h = LiesDatei(seite);
    EXPECT_EQ(Schritte(h), erwartet) << name;
    PasstQuer(h);
    std::vector<std::string> bilder;
    if (f.verfahren[1] != "30") {
      const std::size_t s = erwartet.size();
      const std::size_t k = f.n <= 12 ? 1 : (s + 11) / 12;
      for (std::size_t i = 1; i <= s; i += k) bilder.push_back(std::to_string(i));
      if (bilder.back() != std::to_string(s)) bilder.push_back(std::to_string(s));
    }
    EXPECT_EQ(Alle(h, "data-schritt=\"([0-9]+)\""), bilder) << name;
  }
  // The line on stdout is solve's.
  const Ergebnis e = Starte({"worked", burma, (dir_ / "w.html").string(), "--method", "12", "--start", "1"});
  Json zeile = Json::parse(e.aus);
  Json erwartet = Loese({"solve", burma, "--method", "12", "--start", "1"});
  zeile.erase("seconds");
  erwartet.erase("seconds");
  EXPECT_EQ(zeile.dump(), erwartet.dump());
}

// A random method's page names its seed; without --seed the one drawn, and
// that seed gives the same run again.
TEST_F(Rechenweg, RandomMethodsNameTheSeedThatRepeatsThem) {
  const std::string acht = Acht();
  const std::string a = (dir_ / "a.html").string();
  const std::string b = (dir_ / "b.html").string();
  ASSERT_EQ(Starte({"worked", acht, a, "--method", "36"}).status, 0);
  const std::vector<std::string> saat = Alle(LiesDatei(a), "<code>--seed ([0-9]+)</code>");
  ASSERT_EQ(saat.size(), 1u);
  ASSERT_EQ(Starte({"worked", acht, b, "--method", "36", "--seed", saat[0]}).status, 0);
  EXPECT_EQ(LiesDatei(a), LiesDatei(b));
  // On these many ties some seeds never let the threshold settle: the page
  // lists the first 2000 steps and says how many there were.
  std::vector<std::string> spur = SpurSchritte({"trace", acht, "--method", "36", "--seed", saat[0]});
  const std::size_t alle = spur.size();
  if (alle > 2000) {
    spur.resize(2000);
    EXPECT_NE(LiesDatei(b).find("Hier enden die Schritte nach 2000 von " + std::to_string(alle) + "."), std::string::npos);
  }
  EXPECT_EQ(Schritte(LiesDatei(b)), spur);
}

// Fourteen cities: 2405 entries, far too wide a tree for a page. Folded,
// every picture fits A4 landscape, and what it leaves out is counted: the
// boxes drawn and the entries left out are the search's entries as trace
// lists them, and the folded boxes hold all that is left out.
TEST_F(Rechenweg, FourteenCityTreeFitsTheLandscapePage) {
  const std::string burma = kDaten + "/../../data/tsplib/burma14.tsp";
  const std::string seite = (dir_ / "seite.html").string();
  ASSERT_EQ(Starte({"worked", burma, seite, "--method", "30"}).status, 0);
  const std::string h = LiesDatei(seite);
  PasstQuer(h);
  for (const std::string& hoehe : Alle(h, "<svg class=\"baum\"[^>]* height=\"([0-9]+)\"")) EXPECT_LE(std::stoi(hoehe), 794);
  const Ergebnis spur = Starte({"trace", burma, "--method", "30"});
  ASSERT_EQ(spur.status, 0);
  std::uint64_t eintraege = 0;
  std::istringstream in(spur.aus);
  for (std::string l; std::getline(in, l);) eintraege += Json::parse(l).contains("node") ? 1 : 0;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(h, m, std::regex("Gezeichnet ([0-9]+) von ([0-9]+) Eintr&auml;gen [^,]*, ausgelassen ([0-9]+)\\.")));
  const std::uint64_t gezeichnet = std::stoull(m[1]);
  const std::uint64_t ausgelassen = std::stoull(m[3]);
  EXPECT_EQ(std::stoull(m[2]), eintraege);
  EXPECT_EQ(gezeichnet + ausgelassen, eintraege);
  EXPECT_EQ(Anzahl(h, "<rect class=\"k\""), gezeichnet);
  EXPECT_LT(gezeichnet, 100u);
  std::uint64_t gefaltet = 0;
  for (const std::string& n : Alle(h, ">\\+([0-9]+) Eintr&auml;ge<")) gefaltet += std::stoull(n);
  EXPECT_EQ(gefaltet, ausgelassen);
  // The path ends in the best round trip, the result's.
  EXPECT_EQ(Anzahl(h, "stroke=\"#1565c0\""), 1u);
}

}  // namespace
