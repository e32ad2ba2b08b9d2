// tsp-batch trace: step lines, then solve's line.
#include <sstream>

#include "tests/batch/batch_lauf.h"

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
  if (v == 1) o.insert(o.end(), {"--start", "2", "--end", "6"});
  if (v == 3) o.insert(o.end(), {"--add", "4"});
  if (v == 5) o.insert(o.end(), {"--tries", "30"});
  if (v == 40) o.insert(o.end(), {"--command", "true"});
  return o;
}

TEST_F(Spur, TraceEndsWithSolvesLineOnEveryMethod) {
  const std::string datei = Acht();
  for (int v = 1; v <= 39; ++v) {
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
    vorher = s["length"];
  }
}

}  // namespace
