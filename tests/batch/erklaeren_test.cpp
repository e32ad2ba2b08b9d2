// tsp-batch explain: every card in its box in both languages, the page of all
// cards, and the "line" of trace's steps against the code explain prints.
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "tests/batch/batch_lauf.h"
#include "tests/jedes_verfahren.h"

namespace {

class Erklaeren : public Batch {};

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) z.push_back(l);
  return z;
}

// Characters as the screen counts them: UTF-8 lead bytes.
std::size_t Zeichen(const std::string& s) {
  std::size_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// explain's text output cut into the card and the code's lines (the number
// and its two blanks taken off), with the heading of the code between them.
struct Ausgabe {
  std::vector<std::string> karte;
  std::string code_titel;
  std::vector<std::string> code;
};

Ausgabe Zerlegen(const std::string& aus) {
  Ausgabe a;
  const std::vector<std::string> z = Zeilen(aus);
  std::size_t i = 0;
  for (; i < z.size() && z[i].rfind("Code ", 0) != 0; ++i) a.karte.push_back(z[i]);
  // The card ends with the blank line before the code's heading.
  if (!a.karte.empty() && a.karte.back().empty()) a.karte.pop_back();
  if (i < z.size()) a.code_titel = z[i++];
  for (int nr = 1; i < z.size(); ++i, ++nr) {
    std::string kopf = std::to_string(nr) + "  ";
    if (nr < 10) kopf.insert(kopf.begin(), ' ');
    EXPECT_EQ(z[i].substr(0, kopf.size()), kopf) << z[i];
    a.code.push_back(z[i].substr(std::min(kopf.size(), z[i].size())));
  }
  return a;
}

// Every card in German and English: its title, its four parts, within 90
// characters a line and 25 lines; then its family's code, numbered from 1,
// at most 12 lines that fit beside their numbers, as many in both languages
// (the steps count them).
TEST_F(Erklaeren, EveryMethodsCardFitsItsBoxInBothLanguages) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> teile = {
      {"de", {"Regel: ", "Wörter: ", "Im Vergleich zum Lehrbuch: ", "Aufwand: "}},
      {"en", {"Rule: ", "Words: ", "Compared with the textbook: ", "Cost: "}}};
  for (int v = 1; v <= tsp::MAXVERFAHREN; ++v) {
    SCOPED_TRACE("method " + std::to_string(v));
    std::map<std::string, Ausgabe> je;
    for (const auto& [sprache, koepfe] : teile) {
      SCOPED_TRACE(sprache);
      const Ergebnis e = Starte({"explain", "--method", std::to_string(v), "--lang", sprache});
      ASSERT_EQ(e.status, 0) << e.fehler;
      EXPECT_EQ(e.fehler, "");
      const Ausgabe a = Zerlegen(e.aus);
      ASSERT_FALSE(a.karte.empty());
      EXPECT_EQ(a.karte[0].rfind(std::to_string(v) + "  ", 0), 0u) << a.karte[0];
      EXPECT_LE(a.karte.size(), 25u);
      std::size_t gefunden = 0;
      for (const std::string& z : a.karte) {
        EXPECT_LE(Zeichen(z), 90u) << z;
        if (gefunden < koepfe.size() && z.rfind(koepfe[gefunden], 0) == 0) ++gefunden;
      }
      EXPECT_EQ(gefunden, koepfe.size()) << e.aus;
      // The code's heading names the methods that share it, this one among them.
      int erstes = 0;
      int letztes = 0;
      const std::size_t ziffer = a.code_titel.find_first_of("0123456789");
      ASSERT_NE(ziffer, std::string::npos) << a.code_titel;
      const int gelesen = std::sscanf(a.code_titel.c_str() + ziffer, "%d-%d", &erstes, &letztes);
      if (gelesen == 1) letztes = erstes;
      EXPECT_TRUE(erstes <= v && v <= letztes) << a.code_titel;
      ASSERT_GE(a.code.size(), 3u);
      EXPECT_LE(a.code.size(), 12u);
      for (const std::string& z : a.code) {
        EXPECT_FALSE(z.empty());
        EXPECT_LE(Zeichen(z), 86u) << z;
      }
      je[sprache] = a;
    }
    EXPECT_EQ(je["de"].code.size(), je["en"].code.size());
    EXPECT_NE(je["de"].code, je["en"].code);
  }
  // The language before the command does the same.
  EXPECT_EQ(Starte({"--lang", "en", "explain", "--method", "13"}).aus,
            Starte({"explain", "--method", "13", "--lang", "en"}).aus);
}

// The page of all cards: its heading and the list of the methods, linked to
// their cards in the order of the grid, each card with its four parts and
// its code as a numbered block.
TEST_F(Erklaeren, MarkdownPageListsAndHoldsEveryCard) {
  const Ergebnis e = Starte({"explain", "--all", "--format", "md"});
  ASSERT_EQ(e.status, 0) << e.fehler;
  const std::vector<std::string> z = Zeilen(e.aus);
  ASSERT_FALSE(z.empty());
  EXPECT_EQ(z[0], "# Die Verfahren der Werkbank");
  int verweise = 0;
  int karten = 0;
  int teile = 0;
  for (std::size_t i = 0; i < z.size(); ++i) {
    const std::string& l = z[i];
    if (l.rfind("- [", 0) == 0) {
      ++verweise;
      EXPECT_NE(l.find("](#verfahren-" + std::to_string(verweise) + ")"), std::string::npos) << l;
      EXPECT_EQ(karten, 0) << "the list comes before the cards";
    }
    if (l.rfind("## ", 0) != 0) continue;
    ++karten;
    ASSERT_GE(i, 2u);
    EXPECT_EQ(z[i - 2], "<a id=\"verfahren-" + std::to_string(karten) + "\"></a>");
    EXPECT_EQ(l.rfind("## " + std::to_string(karten) + " ", 0), 0u) << l;
    // The four parts, then the code's heading and its block.
    std::size_t j = i + 1;
    for (const std::string kopf : {"**Regel.** ", "**Wörter.** ", "**Im Vergleich zum Lehrbuch.** ", "**Aufwand.** "}) {
      while (j < z.size() && z[j].empty()) ++j;
      ASSERT_LT(j, z.size());
      EXPECT_EQ(z[j].rfind(kopf, 0), 0u) << z[j];
      teile += z[j].rfind(kopf, 0) == 0;
      ++j;
    }
    while (j < z.size() && z[j].empty()) ++j;
    ASSERT_LT(j + 2, z.size());
    EXPECT_EQ(z[j].rfind("**Code de", 0), 0u) << z[j];
    EXPECT_EQ(z[j + 1], "");
    EXPECT_EQ(z[j + 2], "```text");
    int nr = 0;
    for (j += 3; j < z.size() && z[j] != "```"; ++j) EXPECT_EQ(std::stoi(z[j]), ++nr) << z[j];
    EXPECT_LT(j, z.size()) << "the code block is closed";
    EXPECT_GE(nr, 3);
  }
  EXPECT_EQ(verweise, tsp::MAXVERFAHREN);
  EXPECT_EQ(karten, tsp::MAXVERFAHREN);
  EXPECT_EQ(teile, 4 * tsp::MAXVERFAHREN);
  // A title's star is the character itself, not emphasis.
  EXPECT_NE(e.aus.find("Startpunkt\\*Stadtanzahl"), std::string::npos);
  const Ergebnis en = Starte({"--lang", "en", "explain", "--all", "--format", "md"});
  ASSERT_EQ(en.status, 0) << en.fehler;
  EXPECT_EQ(Zeilen(en.aus)[0], "# The methods of the workbench");
}

TEST_F(Erklaeren, WrongRequestsAreUsageErrors) {
  for (const auto& [args, text] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"explain"}, "missing --method N or --all"},
           {{"explain", "--method", "41"}, "--method must be 1..40, not 41"},
           {{"explain", "--method", "x"}, "--method must be 1..40, not x"},
           {{"explain", "--method", "3", "--all"}, "exclude each other"},
           {{"explain", "--all", "--format", "html"}, "--format must be text or md, not 'html'"},
           {{"explain", "--all", "--lang", "fr"}, "unknown language 'fr'"},
           {{"explain", "--all", "--seed", "1"}, "unknown option '--seed'"},
       }) {
    const Ergebnis e = Starte(args);
    EXPECT_EQ(e.status, 2) << text;
    EXPECT_NE(e.fehler.find(text), std::string::npos) << e.fehler;
    EXPECT_EQ(e.aus, "");
  }
  const Ergebnis h = Starte({"explain", "--help"});
  EXPECT_EQ(h.status, 0);
  EXPECT_EQ(h.aus.rfind("Usage: tsp-batch explain --method M | --all", 0), 0u) << h.aus;
  EXPECT_NE(Starte({"--help"}).aus.find("tsp-batch explain --method M"), std::string::npos);
}

// What a step of each family says: its kind at the line of the code that does
// it, read back from the German code explain prints by a word of that line.
struct ZEILENFALL {
  int von, bis;  // the methods
  std::string art;
  int zeile;
  std::string wort;
};

const std::vector<ZEILENFALL> kZeilen = {
    {1, 1, "settled", 5, "festlegen"},
    {2, 2, "tree_edge", 5, "aufnehmen"},
    {3, 3, "tree_edge", 2, "Spannbaum der anderen"},
    {3, 3, "tree_edge", 5, "i-a und a-j"},
    {4, 4, "order", 4, "merken"},
    {5, 5, "try", 4, "beste Tour = Tour"},
    {6, 8, "appended", 6, "anhängen"},
    {6, 8, "appended", 7, "zurück"},
    {6, 8, "start", 8, "ohne Startstadt"},
    {9, 9, "inserted", 4, "hinter t"},
    {9, 9, "start", 5, "ohne Startstadt"},
    {10, 21, "inserted", 10, "einfügen"},
    {11, 21, "start", 11, "ohne Startstadt"},
    {22, 22, "merged", 5, "verbinden"},
    {23, 28, "path", 8, "anhängen"},
    {23, 28, "path", 9, "zurück"},
    {23, 28, "start", 10, "ohne Startstadt"},
    {29, 29, "tree_edge", 1, "Spannbaum"},
    {29, 29, "appended", 7, "anhängen"},
    {29, 29, "appended", 8, "zurück"},
    {29, 29, "start", 9, "ohne Startstadt"},
    {30, 30, "cut", 3, "abschneiden"},
    {30, 30, "round_trip", 4, "Rundreise schließen"},
    {30, 30, "include", 7, "aufnehmen"},
    {30, 30, "cut", 9, "ohne Besuch"},
    {30, 30, "exclude", 10, "verbieten"},
    {31, 31, "exchange", 8, "steilster Abstieg"},
    {32, 32, "exchange", 7, "sofort"},
    {33, 33, "exchange", 8, "steilster Abstieg"},
    {34, 34, "exchange", 7, "sofort"},
    {35, 36, "level", 7, "Stufe fertig"},
    {37, 37, "exchange", 9, "besten Tausch"},
    {38, 39, "exchange", 2, "2-Kanten-Tausch"},
    {38, 39, "exchange", 4, "3-Kanten-Tausch"},
};

// Every method but the external program (which shows no steps), from a
// chosen start city and, where it has one, by its automatic sweep: each
// step's "line" is the one the table gives its kind, the table's every line
// is met, and the line says what the table says it does.
TEST_F(Erklaeren, TraceLineOfEveryStepIsItsKindsLineOfTheCode) {
  // Eight cities of an asymmetric table with many ties and a map of twelve
  // (from a random round trip), so that every kind of step of every family
  // happens: the three-edge part of 38 and 39 finds nothing on the first.
  const std::string acht = Acht();
  const std::string karte = (dir_ / "karte.tsp").string();
  ASSERT_EQ(Starte({"generate", dir_.string(), "--kind", "map", "--cities", "12", "--count", "1", "--seed", "1",
                    "--name", "k"}).status, 0);
  ASSERT_EQ(Starte({"solve", (dir_ / "k0.tsp").string(), "--method", "5", "--tries", "1", "--seed", "1", "--save",
                    karte}).status, 0);
  std::set<std::pair<int, std::pair<std::string, int>>> gesehen;
  for (const int v : tsp_test::Verfahren(tsp_test::OhneProgramm)) {
    SCOPED_TRACE("method " + std::to_string(v));
    const Ergebnis c = Starte({"explain", "--method", std::to_string(v)});
    ASSERT_EQ(c.status, 0) << c.fehler;
    const std::vector<std::string> code = Zerlegen(c.aus).code;
    const tsp_alg::VERFAHREN_ZEILE& z = *tsp_alg::ZEILE(v);
    std::vector<std::vector<std::string>> laeufe;
    for (const std::string& datei : {acht, karte}) {
      std::vector<std::string> a = {"trace", datei, "--method", std::to_string(v), "--seed", "5"};
      if (z.fragen & tsp_alg::ENDSTADT) a.insert(a.end(), {"--start", "2", "--end", "6"});
      if (z.fragen & tsp_alg::HINZU) a.insert(a.end(), {"--add", "4"});
      if (z.fragen & tsp_alg::VERSUCHE) a.insert(a.end(), {"--tries", "30"});
      laeufe.push_back(a);
      if (z.flag == '+') {
        a.insert(a.end(), {"--start", "2"});
        laeufe.push_back(a);
      }
    }
    for (const std::vector<std::string>& a : laeufe) {
      const Ergebnis e = Starte(a);
      ASSERT_EQ(e.status, 0) << e.fehler;
      std::vector<std::string> schritte = Zeilen(e.aus);
      schritte.pop_back();  // solve's line
      for (const std::string& l : schritte) {
        const Json s = Json::parse(l);
        ASSERT_TRUE(s.contains("line")) << l;
        const int zeile = s["line"];
        ASSERT_GE(zeile, 1);
        ASSERT_LE(zeile, static_cast<int>(code.size()));
        const std::string art = s["kind"];
        if (!gesehen.insert({v, {art, zeile}}).second) continue;
        bool erwartet = false;
        for (const ZEILENFALL& f : kZeilen) {
          if (v < f.von || v > f.bis || f.art != art || f.zeile != zeile) continue;
          erwartet = true;
          EXPECT_NE(code[static_cast<std::size_t>(zeile - 1)].find(f.wort), std::string::npos)
              << "line " << zeile << ": " << code[static_cast<std::size_t>(zeile - 1)] << " lacks " << f.wort;
        }
        EXPECT_TRUE(erwartet) << art << " at line " << zeile;
      }
    }
  }
  for (const ZEILENFALL& f : kZeilen)
    for (int v = f.von; v <= f.bis; ++v)
      EXPECT_TRUE(gesehen.count({v, {f.art, f.zeile}})) << "method " << v << ": no " << f.art << " at line " << f.zeile;
}

}  // namespace
