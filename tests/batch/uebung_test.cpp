// tsp-batch exercise: the grader on answers from a file or a record, one
// line per question, the summary, refused lines by number.
#include <sstream>

#include "solver/uebung.h"
#include "tests/batch/batch_lauf.h"
#include "tests/jedes_verfahren.h"

namespace {

class Uebung : public Batch {
 protected:
  std::string Schreibe(const std::string& name, const std::string& text) const {
    const std::string pfad = (dir_ / name).string();
    std::ofstream(pfad, std::ios::binary) << text;
    return pfad;
  }
};

std::vector<Json> Zeilen(const std::string& aus) {
  std::vector<Json> z;
  std::istringstream in(aus);
  for (std::string l; std::getline(in, l);) z.push_back(Json::parse(l));
  return z;
}

// The cities a method is given: start 2, added city 2 (3); solve's method 1
// also an end, which the exercise does without.
std::vector<std::string> Staedte(int v, bool loesen) {
  std::vector<std::string> a;
  const std::uint8_t fragen = tsp_alg::ZEILE(v)->fragen;
  if (fragen & tsp_alg::STARTSTADT) a.insert(a.end(), {"--start", "2"});
  if (fragen & tsp_alg::HINZU) a.insert(a.end(), {"--add", "2"});
  if (loesen && (fragen & tsp_alg::ENDSTADT)) a.insert(a.end(), {"--end", "5"});
  return a;
}

std::vector<std::string> Aufruf(const std::string& datei, int v, const std::string& antworten) {
  std::vector<std::string> a = {"exercise", datei, "--method", std::to_string(v)};
  for (const std::string& s : Staedte(v, false)) a.push_back(s);
  a.insert(a.end(), {"--answers", antworten});
  return a;
}

bool HatUebung(const tsp_alg::VERFAHREN_ZEILE& z) { return tsp_alg::UEBUNG_VORHANDEN(z.nummer); }

// With no answers every question is open and shows the method's answer;
// those answers are all right and end in solve's tour; one other answer in
// the middle changes that question's verdict only, never the tour.
TEST_F(Uebung, MethodsAnswersAreRightAndOneOtherCostsOneStep) {
  const std::string datei = Acht();
  const std::string leer = Schreibe("leer.txt", "");
  for (const int v : tsp_test::Verfahren(HatUebung)) {
    SCOPED_TRACE("method " + std::to_string(v));
    // The exercise draws from seed 1 unless told otherwise.
    std::vector<std::string> solve = {"solve", datei, "--method", std::to_string(v), "--seed", "1"};
    for (const std::string& s : Staedte(v, true)) solve.push_back(s);
    const Json geloest = Loese(solve);
    // Method 1 leaves the tour it was given as it was (solve prints the
    // path to --end instead).
    const bool pfade = (tsp_alg::ZEILE(v)->fragen & tsp_alg::ENDSTADT) != 0;
    const Json tour = pfade ? Json::parse("[1,2,3,4,5,6,7,8,1]") : geloest["tour"];
    Ergebnis e = Starte(Aufruf(datei, v, leer));
    ASSERT_EQ(e.status, 0) << e.fehler;
    std::vector<Json> offen = Zeilen(e.aus);
    ASSERT_GE(offen.size(), 2u);
    const Json summe = offen.back();
    offen.pop_back();
    EXPECT_EQ(summe["right"], 0);
    EXPECT_EQ(summe["questions"], offen.size());
    EXPECT_EQ(summe["tour"], tour);
    std::string antworten;
    for (const Json& z : offen) {
      EXPECT_EQ(z["verdict"], "open");
      EXPECT_TRUE(z["answer"].is_null());
      antworten += z["method_answer"].get<std::string>() + "\n";
    }
    e = Starte(Aufruf(datei, v, Schreibe("richtig.txt", antworten)));
    ASSERT_EQ(e.status, 0) << e.fehler;
    std::vector<Json> z = Zeilen(e.aus);
    ASSERT_EQ(z.size(), offen.size() + 1);
    EXPECT_EQ(z.back()["right"], offen.size());
    EXPECT_EQ(z.back()["tour"], tour);
    if (!pfade) {
      EXPECT_EQ(z.back()["length"], geloest["length"]);
    }
    for (std::size_t q = 0; q + 1 < z.size(); ++q) EXPECT_EQ(z[q]["verdict"], "right") << z[q];

    // The middle question answered by another candidate of its kind (a
    // move, not an exchange's "none").
    std::size_t mitte = offen.size() / 2;
    while (mitte > 0 && offen[mitte]["method_answer"] == "none") --mitte;
    ASSERT_NE(offen[mitte]["method_answer"], "none");
    std::istringstream ein(antworten);
    std::string geaendert;
    std::size_t q = 0;
    for (std::string l; std::getline(ein, l); ++q) {
      if (q == mitte && offen[q]["kind"] == "yes_no") {
        l = l == "j" ? "n" : "j";
      } else if (q == mitte && offen[q]["kind"] == "number") {
        l = "1" + l;  // ten, a hundred, ... more
      } else if (q == mitte && offen[q]["kind"] == "probability") {
        l = l == "1.000" ? "0.5" : "1";
      } else if (q == mitte) {
        const std::size_t strich = l.find('-');
        const int erste = std::stoi(l);
        const std::string andere = std::to_string(erste % 8 + 1);
        l = strich == std::string::npos ? andere : andere + l.substr(strich);
      }
      geaendert += l + "\n";
    }
    e = Starte(Aufruf(datei, v, Schreibe("anders.txt", geaendert)));
    ASSERT_EQ(e.status, 0) << e.fehler;
    z = Zeilen(e.aus);
    ASSERT_EQ(z.size(), offen.size() + 1);
    EXPECT_EQ(z.back()["tour"], tour);
    for (std::size_t k = 0; k + 1 < z.size(); ++k) {
      if (k != mitte) {
        EXPECT_EQ(z[k]["verdict"], "right") << z[k];
        continue;
      }
      EXPECT_NE(z[k]["verdict"], "right") << z[k];
      const bool falsch = z[k]["verdict"] == "wrong";
      EXPECT_EQ(z.back()["right"], offen.size() - (falsch ? 1 : 0));
      // A wrong candidate shows both values; the method's is never worse.
      if (falsch && !z[k]["answer_value"].is_null()) {
        EXPECT_NE(z[k]["answer_value"], z[k]["method_value"]) << z[k];
        EXPECT_TRUE(z[k]["text"].get<std::string>().starts_with("Falsch: ")) << z[k];
      }
    }
  }
}

// A line that is no answer is refused by its number, before anything is
// printed; too few answers leave the rest open.
TEST_F(Uebung, AnswerFileErrorsByLine) {
  const std::string datei = Acht();
  struct FALL {
    const char* text;
    int verfahren;
    const char* meldung;
  };
  const FALL faelle[] = {
      {"3\n9\n", 6, "Zeile 2: '9' ist keine Antwort: eine Stadtnummer"},
      {"# Name\n3\n\n4\n", 6, "Zeile 3: '' ist keine Antwort: eine Stadtnummer"},
      {"3\nx\n", 6, "Zeile 2: 'x' ist keine Antwort: eine Stadtnummer"},
      {"1\n2\n3\n4\n5\n6\n7\n8\n", 6, "Zeile 8: mehr Antworten als Fragen"},
      {"3\n4\n5-\n", 12, "Zeile 3: '5-' ist keine Antwort: eine Kante a-b"},
      {"1-2\n", 33, "Zeile 1: '1-2' ist keine Antwort: zwei Kanten a-b c-d oder keine"},
      {"1-2 2-3 3\n", 37, "Zeile 1: '1-2 2-3 3' ist keine Antwort: drei Kanten a-b c-d e-f oder keine"},
      {"nichts\n", 31, "Zeile 1: 'nichts' ist keine Antwort: zwei St\xC3\xA4" "dte a-b oder keine"},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.text);
    const Ergebnis e = Starte(Aufruf(datei, f.verfahren, Schreibe("a.txt", f.text)));
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.aus, "");
    EXPECT_EQ(e.fehler, std::string("tsp-batch: ") + f.meldung + "\n");
  }
  Ergebnis e = Starte({"--lang", "en", "exercise", datei, "--method", "6", "--start", "2", "--answers",
                       Schreibe("a.txt", "3\n0\n")});
  EXPECT_EQ(e.status, 2);
  EXPECT_EQ(e.fehler, "tsp-batch: line 2: '0' is no answer: a city number\n");
  // Two answers of seven: five open, counted as questions, not as right.
  e = Starte(Aufruf(datei, 6, Schreibe("a.txt", "3\n4\n")));
  ASSERT_EQ(e.status, 0) << e.fehler;
  const std::vector<Json> z = Zeilen(e.aus);
  ASSERT_EQ(z.size(), 8u);
  for (std::size_t q = 2; q < 7; ++q) EXPECT_EQ(z[q]["verdict"], "open");
  EXPECT_EQ(z.back()["questions"], 7);
  EXPECT_LE(z.back()["right"].get<int>(), 2);
  // No exercise: said, exit 1.
  e = Starte({"exercise", datei, "--method", "4", "--answers", Schreibe("a.txt", "")});
  EXPECT_EQ(e.status, 1);
  EXPECT_NE(e.fehler.find("keine \xC3\x9C" "bung"), std::string::npos) << e.fehler;
  EXPECT_EQ(Starte({"exercise", datei, "--method", "6", "--start", "2"}).status, 2);
}

// A record is judged again, not trusted: a claimed verdict that differs is
// shown beside the grader's and counted; a record of another method is refused.
TEST_F(Uebung, RecordIsRecheckedNotTrusted) {
  const std::string datei = Acht();
  Ergebnis e = Starte(Aufruf(datei, 12, Schreibe("a.txt", "3\n4\n5-6\n")));
  ASSERT_EQ(e.status, 0) << e.fehler;
  std::vector<Json> z = Zeilen(e.aus);
  // Unchanged, the record gives the same lines.
  Ergebnis wieder = Starte(Aufruf(datei, 12, Schreibe("protokoll.jsonl", e.aus)));
  ASSERT_EQ(wieder.status, 0) << wieder.fehler;
  std::vector<Json> w = Zeilen(wieder.aus);
  ASSERT_EQ(w.size(), z.size());
  EXPECT_EQ(w.back()["record_differs"], 0);
  for (std::size_t q = 0; q + 1 < z.size(); ++q) EXPECT_EQ(w[q], z[q]);
  // Every verdict claimed right: those that were not are shown and counted.
  std::string gefaelscht;
  int anders = 0;
  for (std::size_t q = 0; q + 1 < z.size(); ++q) {
    if (z[q]["verdict"] != "right") ++anders;
    Json j = z[q];
    j["verdict"] = "right";
    gefaelscht += j.dump() + "\n";
  }
  gefaelscht += z.back().dump() + "\n";
  ASSERT_GT(anders, 0);
  wieder = Starte(Aufruf(datei, 12, Schreibe("protokoll.jsonl", gefaelscht)));
  ASSERT_EQ(wieder.status, 0) << wieder.fehler;
  w = Zeilen(wieder.aus);
  EXPECT_EQ(w.back()["record_differs"], anders);
  EXPECT_EQ(w.back()["right"], z.back()["right"]);
  for (std::size_t q = 0; q + 1 < w.size(); ++q) {
    EXPECT_EQ(w[q]["verdict"], z[q]["verdict"]);
    EXPECT_EQ(w[q].contains("record_verdict"), z[q]["verdict"] != "right") << w[q];
  }
  // The same record against another method.
  wieder = Starte(Aufruf(datei, 13, Schreibe("protokoll.jsonl", e.aus)));
  EXPECT_EQ(wieder.status, 2);
  EXPECT_NE(wieder.fehler.find("anderen Verfahren"), std::string::npos) << wieder.fehler;
}

// The random methods: the summary names the seed the run drew from (--seed,
// else 1), a record is judged again on its own seed and refused under
// another.
TEST_F(Uebung, RandomMethodsRecordKeepsItsSeed) {
  const std::string datei = Acht();
  const std::string antworten = Schreibe("a.txt", "j\nn\nj\n");
  Ergebnis e = Starte({"exercise", datei, "--method", "36", "--seed", "5", "--answers", antworten});
  ASSERT_EQ(e.status, 0) << e.fehler;
  const std::vector<Json> z = Zeilen(e.aus);
  ASSERT_EQ(z.size(), static_cast<std::size_t>(tsp_alg::UEBUNG_ZUEGE) + 1);
  EXPECT_EQ(z.back()["seed"], 5);
  EXPECT_EQ(z.front()["kind"], "yes_no");
  EXPECT_TRUE(z.front().contains("limit"));
  EXPECT_EQ(Zeilen(Starte({"exercise", datei, "--method", "36", "--answers", antworten}).aus).back()["seed"], 1);
  const std::string protokoll = Schreibe("p.jsonl", e.aus);
  Ergebnis wieder = Starte({"exercise", datei, "--method", "36", "--answers", protokoll});
  ASSERT_EQ(wieder.status, 0) << wieder.fehler;
  const std::vector<Json> w = Zeilen(wieder.aus);
  ASSERT_EQ(w.size(), z.size());
  for (std::size_t q = 0; q + 1 < z.size(); ++q) EXPECT_EQ(w[q], z[q]);
  EXPECT_EQ(w.back()["record_differs"], 0);
  wieder = Starte({"exercise", datei, "--method", "36", "--seed", "6", "--answers", protokoll});
  EXPECT_EQ(wieder.status, 2);
  EXPECT_NE(wieder.fehler.find("anderen Verfahren"), std::string::npos) << wieder.fehler;
}

}  // namespace
