/*
 * Judges a list of answers against the questions that a solving method's own run raises, and
 * prints one JSON line per question and a summary. UEBUNG_AUFTRAG_LESEN turns the options into a
 * request, and UEBEN then loads the instance, reads the answer lines, builds the exercise, matches
 * answers to questions and judges them in question order. ANTWORTEN_ZERLEGEN hands plain lines to
 * Einfach and JSON lines to Protokoll; both fill one list whose index is the question's index. The
 * exercise must exist before the answers can be parsed, because its questions decide what form
 * each answer takes.
 */
#include "app/batch/uebung.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "app/batch/gemeinsam.h"
#include "platform/cp437.h"
#include "platform/random.h"
#include "solver/uebung.h"
#include "solver/verfahren.h"
#include "workbench/kern/instanz.h"
#include "workbench/kern/texte.h"

namespace tsp_batch {

using platform::operator""_cp;

namespace {

using ZEILE = ANTWORTZEILE;

// The form of a question's answer, for the refusal of a line.
std::string Form(const tsp_alg::UEBUNGSFRAGE& f) {
  // The catalogue text passes through MELDETEXT, so the hint appears in the language of the
  // messages. For a question that also accepts no move, the German text reads "zwei Kanten a-b c-d
  // oder keine".
  std::string form = MELDETEXT(UEBUNG_FORM(f));
  if (f.keine) form += MELDETEXT(" oder keine"_cp);
  return form;
}

// Returns the usage status itself, so that a caller can report the line and leave in one
// statement. The number counts from 1, as an editor does.
int Zeilenfehler(int zeile, const std::string& was) {
  std::cerr << "tsp-batch: " << MELDETEXT("Zeile "_cp) << zeile << ": " << was << '\n';
  return kBenutzung;
}

// The carriage return counts as blank because files are opened in binary mode: an empty line of a
// CRLF file arrives here as "\r". A string of no characters is blank too.
bool Leer(const std::string& z) { return z.find_first_not_of(" \t\r") == std::string::npos; }

// The answers of a plain file: one a line; blank lines at the end and lines
// starting with '#' (a name, a comment) are passed over.
void Einfach(const std::vector<std::string>& zeilen, std::vector<ZEILE>& aus) {
  // Blank lines are cut at the end only. One between two answers stays in the list and takes the
  // place of a question, so that the answers after it keep their position.
  std::size_t ende = zeilen.size();
  while (ende > 0 && Leer(zeilen[ende - 1])) --ende;
  for (std::size_t i = 0; i < ende; ++i) {
    const std::string& z = zeilen[i];
    const std::size_t a = z.find_first_not_of(" \t");
    // A comment line uses up no question; spaces and tabs before the '#' are allowed.
    if (a != std::string::npos && z[a] == '#') continue;
    // The number kept is that of the line in the file, not of the answer. From "# name", "7",
    // "3-5" and an empty line come two entries, numbered 2 and 3, so a refusal names the line the
    // user sees.
    aus.push_back({static_cast<int>(i) + 1, z, std::nullopt, std::nullopt});
  }
}

// The answers of a record: its question lines in the order of their numbers
// (an open one has none); the summary is passed over after its method and
// start are checked against the command's. An error text, empty when fine.
std::string Protokoll(const std::vector<std::string>& zeilen, const tsp_alg::UEBUNG& u, std::vector<ZEILE>& aus,
                      int& fehlerzeile) {
  aus.assign(u.fragen.size(), ZEILE{});
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (Leer(zeilen[i])) continue;
    // Set before the line is looked at, so that every return below already names the right line;
    // it goes back to 0 once all lines have passed.
    fehlerzeile = static_cast<int>(i) + 1;
    // With exceptions switched off, broken JSON gives a discarded value, which the next check
    // turns into an ordinary refusal with its line number.
    const nlohmann::json j = nlohmann::json::parse(zeilen[i], nullptr, false);
    if (j.is_discarded() || !j.is_object()) return MELDETEXT("keine Zeile eines Protokolls"_cp);
    if (!j.contains("question")) {
      // A record of 35 or 36 is of the run of its seed.
      const bool saat = !j.contains("seed") || (j["seed"].is_number_unsigned() && j["seed"].get<std::uint64_t>() == u.saat);
      // A missing key falls back to 0 for the method and -1 for the start and is compared like a
      // given value. A missing seed, in contrast, is accepted.
      const bool gleich = j.value("method", 0) == u.verfahren && j.value("start", -1) == u.anfang && saat;
      if (!gleich) return MELDETEXT("das Protokoll ist von einem anderen Verfahren, Startpunkt oder Lauf"_cp);
      continue;
    }
    if (!j["question"].is_number_integer()) return MELDETEXT("keine Zeile eines Protokolls"_cp);
    const std::int64_t q = j["question"].get<std::int64_t>();
    // The range must be checked before q - 1 becomes an unsigned index: a question 0 would
    // otherwise turn into a huge one. With 5 questions, 1 to 5 pass and land on entries 0 to 4.
    if (q < 1 || q > static_cast<std::int64_t>(u.fragen.size())) return MELDETEXT("keine Frage dieser Übung"_cp);
    ZEILE& z = aus[static_cast<std::size_t>(q - 1)];
    z.nummer = static_cast<int>(i) + 1;
    // An answer of null is no string and leaves the entry open. Where two lines carry the same
    // question number, the later one replaces just the texts it has itself.
    if (j.contains("answer") && j["answer"].is_string()) z.antwort = j["answer"].get<std::string>();
    if (j.contains("verdict") && j["verdict"].is_string()) z.behauptet = j["verdict"].get<std::string>();
    if (j.contains("method_answer") && j["method_answer"].is_string())
      z.methode = j["method_answer"].get<std::string>();
  }
  fehlerzeile = 0;
  return {};
}

}  // namespace

std::string_view UEBUNG_FORM(const tsp_alg::UEBUNGSFRAGE& f) {
  switch (f.art) {
    case tsp_alg::FRAGEART::STADT: return "eine Stadtnummer"_cp;
    case tsp_alg::FRAGEART::KANTE: return "eine Kante a-b"_cp;
    case tsp_alg::FRAGEART::PAAR: return "zwei Städte a-b"_cp;
    case tsp_alg::FRAGEART::ZWEIKANTEN: return "zwei Kanten a-b c-d"_cp;
    case tsp_alg::FRAGEART::DREIKANTEN: return "drei Kanten a-b c-d e-f"_cp;
    case tsp_alg::FRAGEART::ZAHL: return "eine Zahl wie 1234.567"_cp;
    case tsp_alg::FRAGEART::JA_NEIN: return "j oder n"_cp;
    case tsp_alg::FRAGEART::ZELLE: return "eine Zelle Zeile-Spalte"_cp;
    case tsp_alg::FRAGEART::ANTEIL: return "eine Wahrscheinlichkeit wie 0.7830"_cp;
  }
  // Reached only by a value outside the kinds listed above; the form is then empty.
  return {};
}

std::string ANTWORTEN_ZERLEGEN(const std::vector<std::string>& zeilen, const tsp_alg::UEBUNG& u,
                               std::vector<ANTWORTZEILE>& eingabe, std::vector<std::optional<tsp_alg::ANTWORT>>& gelesen,
                               bool& protokoll, int& fehlerzeile) {
  // A record is JSON lines; anything else is one answer a line.
  protokoll = false;
  // The first line that is not blank decides for the whole file. A '#' line at the top therefore
  // makes it a plain file, even if JSON lines follow. UEBEN makes the same test earlier to find
  // the seed, so the two must stay alike.
  for (const std::string& z : zeilen) {
    const std::size_t p = z.find_first_not_of(" \t\r");
    if (p == std::string::npos) continue;
    protokoll = z[p] == '{';
    break;
  }
  eingabe.clear();
  fehlerzeile = 0;
  if (protokoll) {
    const std::string fehler = Protokoll(zeilen, u, eingabe, fehlerzeile);
    if (!fehler.empty()) return fehler;
  } else {
    Einfach(zeilen, eingabe);
    if (eingabe.size() > u.fragen.size()) {
      // The index equal to the number of questions is the first answer too many: with 3 questions
      // and 5 answers it is entry 3, the fourth answer, and its line is the one named.
      fehlerzeile = eingabe[u.fragen.size()].nummer;
      return MELDETEXT("mehr Antworten als Fragen"_cp);
    }
  }
  // Every line is read before any is judged: a refused line prints nothing.
  gelesen.assign(u.fragen.size(), std::nullopt);
  for (std::size_t q = 0; q < eingabe.size() && q < u.fragen.size(); ++q) {
    // An entry without text leaves its slot in gelesen empty, which UEBEN takes as an open
    // question.
    if (!eingabe[q].antwort) continue;
    tsp_alg::ANTWORT an;
    if (!tsp_alg::ANTWORT_LESEN(u, static_cast<int>(q), *eingabe[q].antwort, an)) {
      fehlerzeile = eingabe[q].nummer;
      return "'" + *eingabe[q].antwort + "' " + MELDETEXT("ist keine Antwort: "_cp) + Form(u.fragen[q]);
    }
    gelesen[q] = an;
  }
  return {};
}

bool DATEI_ZEILEN(const std::string& pfad, std::vector<std::string>& zeilen) {
  std::ifstream datei;
  std::istream* ein = &std::cin;
  if (pfad != "-") {
    // Binary mode leaves line ends as they are, so a '\r' before the newline stays part of the
    // line.
    datei.open(pfad, std::ios::binary);
    if (!datei) return false;
    ein = &datei;
  }
  std::string z;
  while (std::getline(*ein, z)) zeilen.push_back(z);
  // Reading to the end sets the eof and fail bits, so testing those would refuse a complete file.
  // The bad bit alone marks a real read error. Lines are appended; the vector is not cleared
  // first.
  return !ein->bad();
}


CLI::App* UEBUNG_ANMELDEN(CLI::App& app, UEBUNG_OPTIONEN& o) {
  // Registers solve's options under another name, so they land in o.loese; those that make no
  // sense here are refused later, in UEBUNG_AUFTRAG_LESEN.
  CLI::App* exercise = LOESEN_ANMELDEN(app, o.loese, "exercise");
  TEXT_OPTION(*exercise, "--answers", o.antworten);
  return exercise;
}

std::string UEBUNG_AUFTRAG_LESEN(const UEBUNG_OPTIONEN& o, LOESE_AUFTRAG& a, std::string& antworten) {
  // The paths of a method with an end city (1) are settled whatever that
  // city (it only picks the path the window shows): the exercise needs none.
  LOESE_OPTIONEN loese = o.loese;
  // The method is looked up here ahead of the full reading, just to see whether it asks for an end
  // city. A missing, unreadable or out-of-range number gives a null row and leaves the options
  // untouched.
  const std::optional<std::int64_t> k = loese.verfahren ? GANZE_ZAHL(*loese.verfahren) : std::nullopt;
  const tsp_alg::VERFAHREN_ZEILE* z = k && *k >= 1 && *k <= tsp::MAXVERFAHREN ? tsp_alg::ZEILE(static_cast<int>(*k)) : nullptr;
  // The start city fills in for a missing --end in the local copy. An --end the user gave is kept,
  // and without --start nothing is filled in.
  if (z != nullptr && (z->fragen & tsp_alg::ENDSTADT) && !loese.ende && loese.start) loese.ende = loese.start;
  std::string fehler = LOESE_AUFTRAG_LESEN(loese, a);
  if (!fehler.empty()) return fehler;
  // The exercise changes no file and runs to its end.
  if (a.ziel) return "--save does not apply to exercise";
  if (a.zeitgrenze) return "--time-limit does not apply to exercise";
  if (a.faeden) return "--threads does not apply to exercise";
  if (!o.antworten) return "missing --answers FILE (- for standard input)";
  if (o.antworten->empty()) return "empty --answers file name";
  antworten = *o.antworten;
  return {};
}

int UEBEN(const LOESE_AUFTRAG& a, const std::string& antworten) {
  platform::Randomize(a.saat.value_or(1));
  tsp_alg::REGISTRIEREN();
  const auto d = std::make_unique<tsp::TSPDATEI>();
  if (!INSTANZ_LADEN(a.datei, *d)) return kAbgelehnt;
  const int n = d->instanz.n;
  // The upper bound is known only once the instance is loaded, which is why this check is not part
  // of reading the options. With 10 cities, --start 11 ends with the usage status.
  for (const auto& [name, k] : {std::pair{"--start", a.start}, std::pair{"--add", a.hinzu}}) {
    if (k && (*k < 1 || *k > n))
      return BENUTZUNGSFEHLER(std::string(name) + " " + std::to_string(*k) + " is no city of the instance (1.." +
                              std::to_string(n) + ")");
  }
  // Comes before the answers are read, so that a refused tour type does not first wait for
  // standard input.
  if (const tsp::ABLEHNUNG nein = tsp::LAUF_ABLEHNUNG(d->instanz, d->aktuell, tsp_alg::WEGTYPEN_VON(a.verfahren));
      nein != tsp::ABLEHNUNG::KEINE) {
    std::cerr << "tsp-batch: " << tsp::ABLEHNUNGSTEXT(nein) << '\n';
    return kAbgelehnt;
  }
  std::vector<std::string> zeilen;
  if (!DATEI_ZEILEN(antworten, zeilen)) {
    std::cerr << MELDETEXT("Fehler beim Laden! "_cp) << antworten << '\n';
    return kAbgelehnt;
  }
  const tsp::INSTANZ& inst = d->instanz;
  // Method 3 takes its added city where the others take the start.
  const std::int64_t anfang = tsp_alg::ZEILE(a.verfahren)->fragen & tsp_alg::HINZU ? a.hinzu.value_or(0) : a.start.value_or(0);

  bool protokoll = false;
  // The form has to be known before the exercise is made, because a record may supply the seed
  // that goes into it. ANTWORTEN_ZERLEGEN cannot tell, as it needs the finished exercise.
  for (const std::string& z : zeilen) {
    const std::size_t p = z.find_first_not_of(" \t\r");
    if (p == std::string::npos) continue;
    protokoll = z[p] == '{';
    break;
  }
  // The draws of 35 and 36 come from --seed, else from the record's own
  // seed (it is judged on the run it was made on), else from seed 1.
  std::uint64_t saat = a.saat.value_or(1);
  if (!a.saat && protokoll) {
    for (const std::string& z : zeilen) {
      // Blank or broken lines are skipped without a message here; Protokoll goes over the same
      // lines later and refuses the broken ones by number. If several summary lines carry a seed,
      // the last one counts.
      const nlohmann::json j = nlohmann::json::parse(z, nullptr, false);
      if (j.is_object() && !j.contains("question") && j.contains("seed") && j["seed"].is_number_unsigned())
        saat = j["seed"].get<std::uint64_t>();
    }
  }
  tsp_alg::UEBUNG u = tsp_alg::UEBUNG_ANLEGEN(inst, a.verfahren, d->aktuell, static_cast<tsp::STADTNR>(anfang), saat);
  if (!u.moeglich) {
    // The reason is stored in code page 437 and must be converted for the terminal's error stream.
    std::cerr << "tsp-batch: " << platform::Cp437ToUtf8(u.ohne_text) << '\n';
    return kAbgelehnt;
  }
  std::vector<ZEILE> eingabe;
  std::vector<std::optional<tsp_alg::ANTWORT>> gelesen;
  int fehlerzeile = 0;
  if (const std::string fehler = ANTWORTEN_ZERLEGEN(zeilen, u, eingabe, gelesen, protokoll, fehlerzeile); !fehler.empty())
    return Zeilenfehler(fehlerzeile, fehler);
  int abweichend = 0;
  int richtig = 0;
  for (std::size_t q = 0; q < u.fragen.size(); ++q) {
    const int k = static_cast<int>(q);
    std::string zeile;
    if (gelesen[q]) {
      const tsp_alg::URTEIL ur = tsp_alg::UEBUNG_PRUEFEN(u, k, *gelesen[q]);
      // Everything but a wrong verdict counts, so a choice as good as the method's own adds to the
      // total as well.
      if (ur.art != tsp_alg::URTEILART::FALSCH) ++richtig;
      zeile = tsp_alg::UEBUNG_ZEILE(u, k, &*gelesen[q], ur);
    } else {
      // An open question is judged with the method's own solution to get a filled-in verdict for
      // its line. The kind is then set to open and the text cleared, or the line would praise an
      // answer nobody gave. It does not add to the right ones.
      tsp_alg::URTEIL offen = tsp_alg::UEBUNG_PRUEFEN(u, k, u.fragen[q].loesung);
      offen.art = tsp_alg::URTEILART::OFFEN;
      offen.text.clear();
      zeile = tsp_alg::UEBUNG_ZEILE(u, k, nullptr, offen);
    }
    if (protokoll) {
      // The record's own verdict is a claim: where it differs, both are shown.
      nlohmann::ordered_json j = nlohmann::ordered_json::parse(zeile);
      const std::string urteil = j["verdict"].get<std::string>();
      // A record line without a verdict claims "open". If the record says "right" and the
      // judgement here is "wrong", the line gains "record_verdict": "right" and the count rises by
      // one; an unanswered question without a verdict matches and adds nothing.
      const std::string behauptet = q < eingabe.size() && eingabe[q].behauptet ? *eingabe[q].behauptet : "open";
      if (behauptet != urteil) {
        j["record_verdict"] = behauptet;
        ++abweichend;
      }
      zeile = JSON_TEXT(j);
    }
    std::cout << zeile << '\n';
  }
  nlohmann::ordered_json schluss = nlohmann::ordered_json::parse(tsp_alg::UEBUNG_SCHLUSSZEILE(u, richtig));
  // Written for every record, even when the count is 0; a plain answer file has no claims to
  // compare, so the key is absent.
  if (protokoll) schluss["record_differs"] = abweichend;
  std::cout << JSON_TEXT(schluss) << '\n';
  return AUSGABE_PRUEFEN() ? kFertig : kAbgelehnt;
}

std::string UEBUNG_HILFE() {
  // The command's own help is cut out of the joined texts by line starts: it begins at "exercise "
  // and ends before the next line that starts with a lower-case letter. Continuation lines must
  // therefore stay indented, or the help would break off there.
  return R"(exercise FILE --method N [--start K] [--add K] [--seed S] --answers A|-
  The step exercise without a window: the method's choices are questions,
  the answers come from A (one a line; - reads standard input), each is
  judged under the method's own rule, and the exercise goes on from the
  method's step whatever the verdict (one mistake costs one step).
  Prints one line of JSON per question: "question" (1, 2, ...), "step"
  (as trace numbers the steps), "kind" (city, edge, pair, two_edges,
  three_edges, number, yes_no, cell, probability), "prompt" (the question
  as the message bar asks it), "answer" (null: not answered), "verdict"
  ("right", "also right": as good under the rule, the method's tie-break
  took the other, "wrong", "open"), "method_answer", "measure"
  (distance, ratio, sum, product, growth, number, length, cities_on_path,
  mean_distance, distance_to_start, distance_to_start_times_cities,
  distance_to_start_over_mean, tree_edges, gain, bound, penalty,
  probability, change), "answer_value" and "method_value" (in
  thousandths as trace writes them; a product in millionths; null: no
  candidate, or a yes or no), "limit" (what the rule holds method_value
  against: the best length or the threshold of a yes or no, the number
  drawn against a probability), "text" (the verdict as the bar shows
  it). Then one summary line: "method", "start", "right", "questions"
  (all of them, answered or not), "tour" and "length" (the method's, as
  after solve), "seed" (35, 36) and "text".
  Answers: 1 the city settled next ("7"; no --end needed); 2, 3 the edge
  joining the tree as its two cities ("3-5", either order), for 3 (--add
  K) at the end the city before K and the one after it ("3-5"); 6-8 a
  city; 9-21 the city added, then (from the second city on) the edge it
  replaces as the tour's neighbours "3-5", two lines; 22 a city of each
  sub-tour joined ("3-5" or "3 5"); 23-28 the next destination (a city);
  29 the next city the walk along the tree reaches; 30 (up to 12 cities)
  the root's bound ("1234.567"), then of the first 20 nodes "j" or "n"
  (cut?) and, where it branches, the zero's row and column city ("3-7");
  31, 32 the two cities swapped ("3-5"), 33, 34 the two edges removed
  ("3-5 7-9"), 37 the three edges removed ("3-5 7-9 11-12"), 38, 39 two
  or three edges as each question asks, or for any exchange "keine",
  "none" or "0" where it finds no shorter move (each run of it ends so);
  35 of the first 10 moves of the first level the probability it is
  taken as the bar writes it ("0.7830"), 36 "j" or "n" (taken?). The
  draws of 35 and 36 come from --seed S (else from the record's seed, else
  from 1): the run of solve --seed S. Lines starting with # and blank
  lines at the end are passed over. A line that is no answer is refused
  (exit 2, naming "Zeile N"); too few answers leave the rest open. A is
  also taken as a record (JSON lines as printed here, or as the window
  saves them): its answers are judged again, and where its verdict
  differs the line has "record_verdict" and the summary "record_differs";
  a record of another method, start city or seed is refused. Methods 4,
  5 and 40 have no exercise (exit 1).

)";
}

}  // namespace tsp_batch
