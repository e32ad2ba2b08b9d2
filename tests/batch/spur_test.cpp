// tsp-batch trace: step lines, then solve's line.
#include <sstream>

#include "platform/gif.h"
#include "platform/png.h"

#include "tests/batch/batch_lauf.h"
#include "tests/jedes_verfahren.h"

namespace {

class Spur : public Batch {};

// The lines of stdout, each parsed.
std::vector<Json> Zeilen(const std::string& aus) {
  std::vector<Json> z;
  std::istringstream in(aus);
  for (std::string l; std::getline(in, l);) z.push_back(Json::parse(l));
  return z;
}

// A round trip read from its lowest city on (the three-edge exchange ends at
// city 1 without a step of its own).
std::vector<int> Ring(const Json& tour) {
  std::vector<int> t(tour.begin(), tour.end());
  if (t.size() < 2 || t.front() != t.back()) return t;
  t.pop_back();
  std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
  t.push_back(t.front());
  return t;
}

std::vector<std::string> Optionen(int v) {
  std::vector<std::string> o = {"--method", std::to_string(v), "--seed", "5"};
  const tsp_alg::VERFAHREN_ZEILE& z = *tsp_alg::ZEILE(v);
  if (tsp_alg::START_NOETIG(z)) o.insert(o.end(), {"--start", "2"});
  if (z.fragen & tsp_alg::ENDSTADT) o.insert(o.end(), {"--end", "6"});
  if (z.fragen & tsp_alg::HINZU) o.insert(o.end(), {"--add", "4"});
  if (z.fragen & tsp_alg::VERSUCHE) o.insert(o.end(), {"--tries", "30"});
  if (z.fragen & tsp_alg::BEFEHL) o.insert(o.end(), {"--command", "true"});
  return o;
}

TEST_F(Spur, TraceEndsWithSolvesLineOnEveryMethod) {
  const std::string datei = Acht();
  for (const int v : tsp_test::Verfahren(tsp_test::OhneProgramm)) {
    SCOPED_TRACE("method " + std::to_string(v));
    std::vector<std::string> solve = {"solve", datei};
    std::vector<std::string> trace = {"trace", datei};
    for (const std::string& o : Optionen(v)) {
      solve.push_back(o);
      trace.push_back(o);
    }
    Json erwartet = Loese(solve);
    const Ergebnis e = Starte(trace);
    ASSERT_EQ(e.status, 0) << e.fehler;
    std::vector<Json> z = Zeilen(e.aus);
    ASSERT_FALSE(z.empty());
    Json letzte = z.back();
    z.pop_back();
    erwartet.erase("seconds");
    letzte.erase("seconds");
    EXPECT_EQ(letzte.dump(), erwartet.dump());
    // Every method but the external program shows steps here.
    ASSERT_FALSE(z.empty());
    for (std::size_t i = 0; i < z.size(); ++i) {
      EXPECT_EQ(z[i]["step"], i + 1);
      EXPECT_FALSE(z[i]["text"].get<std::string>().empty());
    }
    // The steps end in the result (method 1 shows paths, 3 ends in the tree).
    if (v == 1 || v == 3) continue;
    const Json& s = z.back();
    EXPECT_EQ(Ring(s.contains("best") ? s["best"] : s["tour"]), Ring(erwartet["tour"])) << s.dump();
  }
}

TEST_F(Spur, TraceListsAtMostMaxSteps) {
  const std::string datei = Acht();
  for (const int k : {0, 2}) {
    const Ergebnis e = Starte({"trace", datei, "--method", "13", "--start", "1", "--max-steps", std::to_string(k)});
    ASSERT_EQ(e.status, 0) << e.fehler;
    const std::vector<Json> z = Zeilen(e.aus);
    ASSERT_EQ(z.size(), static_cast<std::size_t>(k + 1));
    EXPECT_EQ(z.back()["method"], 13);
    // Farthest insertion from 1: each step one city more on the trip.
    for (int i = 0; i < k; ++i) EXPECT_EQ(z[i]["tour"].size(), static_cast<std::size_t>(i + 3));
  }
  const Ergebnis f = Starte({"trace", datei, "--method", "13", "--max-steps", "x"});
  EXPECT_EQ(f.status, 2);
  EXPECT_NE(f.fehler.find("--max-steps"), std::string::npos);
  EXPECT_EQ(f.aus, "");
}

// Two-edge exchange: every step removes two edges, adds two and shortens
// the trip, each step's length that of its tour.
TEST_F(Spur, TraceOfTwoEdgeExchangeFallsStrictly) {
  const std::string datei = Acht();
  const Ergebnis e = Starte({"trace", datei, "--method", "34"});
  ASSERT_EQ(e.status, 0) << e.fehler;
  std::vector<Json> z = Zeilen(e.aus);
  z.pop_back();
  ASSERT_GE(z.size(), 2u);
  tsp::NRWEG(tsp::AKTUELL);
  std::int64_t vorher = tsp::WEGLAENGE(tsp::AKTUELL);
  for (const Json& s : z) {
    EXPECT_EQ(s["kind"], "exchange");
    EXPECT_EQ(s["removed"].size(), 2u);
    EXPECT_EQ(s["added"].size(), 2u);
    EXPECT_EQ(s["length"].get<std::int64_t>(), tsp::WEGLAENGE(Weg(s["tour"])));
    EXPECT_LT(s["length"].get<std::int64_t>(), vorher);
    EXPECT_EQ(s["gain"].get<std::int64_t>(), vorher - s["length"].get<std::int64_t>());
    vorher = s["length"];
  }
}

}  // namespace

namespace {

class Animation : public Batch {};

// The frames of the GIF; the last one against render's picture of the saved
// result, pixel for pixel.
TEST_F(Animation, LastFrameIsRendersScreenOfTheResult) {
  const std::string datei = Acht();
  const std::string gif = (dir_ / "a.gif").string();
  const std::string gespeichert = (dir_ / "r.tsp").string();
  const std::string png = (dir_ / "r.png").string();
  for (const std::string v : {"12", "33"}) {
    SCOPED_TRACE("method " + v);
    std::vector<std::string> optionen = {"--method", v, "--seed", "3"};
    if (v == "12") optionen.insert(optionen.end(), {"--start", "1"});
    // At most F frames, also at the least F there is.
    const std::size_t max_bilder = v == "12" ? 4 : 2;
    std::vector<std::string> animate = {"animate", datei, gif, "--max-frames", std::to_string(max_bilder), "--scale", "2"};
    std::vector<std::string> solve = {"solve", datei, "--save", gespeichert};
    animate.insert(animate.end(), optionen.begin(), optionen.end());
    solve.insert(solve.end(), optionen.begin(), optionen.end());
    const Ergebnis e = Starte(animate);
    ASSERT_EQ(e.status, 0) << e.fehler;
    Loese(solve);
    ASSERT_EQ(Starte({"render", gespeichert, png, "--scale", "2"}).status, 0);

    std::vector<std::vector<std::uint8_t>> bilder;
    int w = 0;
    int h = 0;
    ASSERT_TRUE(platform::ReadGifFrames(gif, bilder, w, h));
    EXPECT_EQ(w, 1600);
    EXPECT_EQ(h, 1200);
    // Steps (the first, the last, some between) and the result.
    ASSERT_GE(bilder.size(), 2u);
    EXPECT_LE(bilder.size(), max_bilder);
    platform::RgbImage bild;
    ASSERT_TRUE(platform::ReadPngRgb(png, bild));
    int abweichend = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const platform::Rgb a = platform::kPalette[bilder.back()[y * w + x] & 15];
        const platform::Rgb b = bild.At(x, y);
        abweichend += a.r != b.r || a.g != b.g || a.b != b.b;
      }
    }
    EXPECT_EQ(abweichend, 0);
    // The step frames mark the step's edges: light green for those added.
    const auto& erstes = bilder.front();
    EXPECT_NE(std::count(erstes.begin(), erstes.end(), 10), 0);
    EXPECT_NE(erstes, bilder.back());
  }
}

TEST_F(Animation, UsageErrors) {
  const std::string datei = Acht();
  for (const auto& [args, text] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"animate", datei, "--method", "6"}, "OUT.gif"},
           {{"animate", datei, "a.gif", "--method", "6", "--max-frames", "1"}, "--max-frames"},
           {{"animate", datei, "a.gif", "--method", "6", "--scale", "9"}, "--scale"},
           {{"animate", datei, "a.gif", "--method", "6", "--delay", "x"}, "--delay"}}) {
    const Ergebnis e = Starte(args);
    EXPECT_EQ(e.status, 2) << text;
    EXPECT_NE(e.fehler.find(text), std::string::npos) << e.fehler;
  }
}

}  // namespace
