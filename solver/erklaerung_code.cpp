// The short code of each family of methods, whose lines the steps name
// (SCHRITT::zeile), its heading, and which methods share it.
#include <array>

#include "platform/cp437.h"
#include "solver/erklaerung.h"
#include "solver/erklaerung_intern.h"
#include "workbench/kern/model.h"
#include "workbench/kern/texte.h"

namespace tsp_alg {

using platform::operator""_cp;

namespace {

// The position of a row carries its meaning: FAMILIE_VON supplies the index, so a new family needs
// the same place here as in FAMILIE. Both members are views of literals with static storage, so
// they stay valid for the whole run and cost no allocation. A row missing at the end still
// compiles, because std::array fills the remaining places with empty views; a row too many does
// not compile.
struct FAMILIENZEILE {
  std::string_view name;  // the family's name (German, code page 437)
  // The last line of a text has no '\n' after it, because VERFAHRENSCODE would turn that into one
  // more, empty line. Leading blanks are part of the text and show the nesting of the loops.
  std::string_view code;  // its code in German, the lines separated by '\n'
};

// The families' code in FAMILIE's order. A step names a line by its number
// (the constants in erklaerung.h): a line put in or taken out moves every
// constant below it, and the tests say which.
constexpr std::array<FAMILIENZEILE, kFamilien> kFamilientabelle = {{
    {"Kürzeste Wege"_cp,
     "Startstadt s: fertig; jede andere Stadt c: vorläufig Länge(c) = Entfernung(s, c)\n"
     "solange Städte vorläufig sind:\n"
     "  u = die zuletzt festgelegte Stadt\n"
     "  für jede vorläufige Stadt c: Länge(u) + Entfernung(u, c) kürzer? dann über u\n"
     "  die vorläufige Stadt mit der kleinsten Länge festlegen\n"
     "gezeigt: der kürzeste Weg von s zur Endstadt"_cp},
    {"Minimaler Spannbaum"_cp,
     "Baum B = die Stadt mit der kleinsten Nummer\n"
     "solange Städte fehlen:\n"
     "  für jede fehlende Stadt: ihre kürzeste Kante von einer Stadt in B\n"
     "  die fehlende Stadt mit der kürzesten solchen Kante (Gleichstand: höchste Nummer)\n"
     "  diese Kante in B aufnehmen"_cp},
    {"Minimaler 1-Baum"_cp,
     "a = die hinzugefügte Stadt\n"
     "B = minimaler Spannbaum der anderen Städte, Kante um Kante (wie Verfahren 2)\n"
     "i = die nächste Stadt in a hinein, j = die nächste aus a heraus\n"
     "i = j? dann nimmt eine Seite ihre zweitnächste Stadt, die mit der kleineren Summe\n"
     "die Kanten i-a und a-j zu B: der minimale 1-Baum"_cp},
    {"Permutationen"_cp,
     "beste Länge = unendlich\n"
     "für jede Reihenfolge der n Städte, lexikographisch (alle n!):\n"
     "  Länge der Rundreise in dieser Reihenfolge\n"
     "  kürzer als die beste? dann diese Reihenfolge merken"_cp},
    {"Roulette"_cp,
     "beste Tour = keine\n"
     "für Versuch 1 bis Anzahl:\n"
     "  Tour = 1, 2, ..., n; jede Stelle i mit einer zufälligen Stelle 1..n tauschen\n"
     "  erster Versuch oder kürzer als die beste? dann beste Tour = Tour"_cp},
    {"Nachbarn"_cp,
     "Weg W = Startstadt s\n"
     "solange Städte fehlen:\n"
     "  e = das Ende von W; für jede fehlende Stadt c:\n"
     "    Wert(c) = Entfernung(e, c)                      (6; 8 für die erste Stadt)\n"
     "    Wert(c) = Entfernung(e, c) / Entfernung(c, s)   (7; 8 ab der zweiten Stadt)\n"
     "  die Stadt mit dem kleinsten Wert an W anhängen (Gleichstand: kleinste Nummer)\n"
     "zurück zur Startstadt s\n"
     "ohne Startstadt: das Ganze von jeder Stadt aus, die kürzeste Rundreise bleibt"_cp},
    {"Nearest Addition"_cp,
     "Tour T = s, s\n"
     "solange Städte fehlen:\n"
     "  das Paar (t in T, c fehlend) mit der kleinsten Entfernung(t, c)\n"
     "  c direkt hinter t in T einfügen\n"
     "ohne Startstadt: das Ganze von jeder Stadt aus, die kürzeste Rundreise bleibt"_cp},
    {"Einfügen"_cp,
     "Tour T = s, s                        (10: 1, 1)\n"
     "solange Städte fehlen:\n"
     "  die nächste Stadt c wählen:\n"
     "    10: die nächste Nummer; 11: Stadt und Stelle mit dem kleinsten Zuwachs\n"
     "    12-21: das Paar (t in T, c fehlend) mit dem kleinsten / größten Wert:\n"
     "      12, 13: Entfernung(t, c)\n"
     "      14-17:  Entfernung(t, c) / Entfernung(c, s)   (16, 17 zuerst: Entfernung(s, c))\n"
     "      18, 19: Entfernung(t, c) + Entfernung(c, s)\n"
     "      20, 21: Entfernung(t, c) · Entfernung(c, s)\n"
     "  c dort einfügen, wo T am wenigsten länger wird (Gleichstand: die erste Stelle)\n"
     "ohne Startstadt: das Ganze von jeder Stadt aus, die kürzeste Rundreise bleibt"_cp},
    {"Verschmelzen"_cp,
     "jede Stadt ist eine Teilrundreise für sich\n"
     "solange es mehr als eine Teilrundreise gibt:\n"
     "  die Teilrundreisen A, B mit den nächsten Städten (kleinste Entfernung)\n"
     "  Kante p-q von A und r-t von B mit der kleinsten Summe p-t + r-q - p-q - r-t\n"
     "  A und B verbinden: p-t und r-q statt p-q und r-t"_cp},
    {"Kürzeste-Wege-Rundreise"_cp,
     "Weg W = Startstadt s\n"
     "solange Städte fehlen:\n"
     "  kürzeste Wege vom Ende e von W zu den fehlenden Städten, nur über fehlende\n"
     "  Ziel z: das mit dem besten Wert (Gleichstand: kleinste Nummer)\n"
     "    23: Städte auf dem Weg e..z (max.); 24: Länge / Kanten des Weges (min.)\n"
     "    25, 26: Entfernung(z, s) (min., max.); 27: Entfernung(z, s) · Städte (max.)\n"
     "    28: Entfernung(z, s) · Kanten / Länge des Weges (max.)\n"
     "  den ganzen Weg e..z an W anhängen\n"
     "direkt zurück zur Startstadt s\n"
     "ohne Startstadt: das Ganze von jeder Stadt aus, die kürzeste Rundreise bleibt"_cp},
    {"Spannbaum-Rundreise"_cp,
     "B = minimaler Spannbaum (wie Verfahren 2); seine Kanten als Liste, wie aufgenommen\n"
     "Weg W = Startstadt s; u = s\n"
     "solange Städte fehlen:\n"
     "  Marke auf den Anfang der Liste\n"
     "  wiederhole: ab der Marke die nächste Kante der Liste (reihum), die u berührt;\n"
     "    u = ihr anderes Ende, Marke auf diese Kante; bis u nicht in W ist\n"
     "  u an W anhängen\n"
     "zurück zur Startstadt s\n"
     "ohne Startstadt: der Weg von jeder Stadt aus, die kürzeste Rundreise bleibt"_cp},
    {"Branch and Bound"_cp,
     "Wurzel: die ganze Tabelle, Diagonale verboten; beste Länge = die Längengrenze\n"
     "Knoten: jede Zeile, dann jede Spalte um ihr Minimum reduzieren; Schranke += Reduktion\n"
     "  Schranke >= beste Länge oder Zeile/Spalte ohne Eintrag: abschneiden\n"
     "  nur noch 2 x 2: die Rundreise schließen, sie ist die neue beste\n"
     "  Strafe jeder Null = kleinster anderer Eintrag ihrer Zeile + der ihrer Spalte\n"
     "  verzweigen auf der Null a-b mit der größten Strafe (Gleichstand: die erste)\n"
     "  aufnehmen: a-b fest, Zeile a und Spalte b streichen, die Kante verbieten,\n"
     "    die einen zu kurzen Kreis schlösse; diesen Knoten bearbeiten (ab Zeile 2)\n"
     "  ausschließen: Schranke + Strafe >= beste Länge? abschneiden, ohne Besuch\n"
     "  sonst a-b verbieten, dieselbe Matrix als Knoten bearbeiten (ab Zeile 2)"_cp},
    {"Tausch"_cp,
     "wiederhole Durchgang um Durchgang:\n"
     "  für jedes Paar von Stellen i, j der Tour T:\n"
     "    T' = T mit dem Tausch (i, j):\n"
     "      31, 32: die Städte an i und j getauscht; 33, 34: das Stück i+1..j umgedreht\n"
     "    T' kürzer als die beste Tour bisher?\n"
     "      steilster Abstieg (31, 33): T' als besten Tausch des Durchgangs merken\n"
     "      erster Schritt (32, 34): T = T' sofort, der Durchgang geht weiter\n"
     "  steilster Abstieg: T = der beste Tausch des Durchgangs\n"
     "bis ein Durchgang keinen kürzeren Tausch findet"_cp},
    {"Annealing und Threshold"_cp,
     "T = der größte Eintrag der Tabelle (35: Temperatur, 36: Schwelle)\n"
     "wiederhole Stufe um Stufe:\n"
     "  bis 100·n Versuche oder 10·n angenommene Tausche:\n"
     "    zwei zufällige Stellen i, j (2 <= Abstand <= n-3): Tour' = Stück i+1..j umgedreht\n"
     "    35: annehmen, wenn kürzer, sonst mit Wahrscheinlichkeit e^(-(Länge' - Länge) / T)\n"
     "    36: annehmen, wenn Länge' - Länge < T\n"
     "  Stufe fertig: T = 0,9 · T\n"
     "bis eine Stufe nichts annimmt; das Ergebnis ist die Tour zuletzt"_cp},
    {"Dreikantentausch"_cp,
     "T = die Tour als Tabelle der Nachfolger\n"
     "wiederhole Durchgang um Durchgang:\n"
     "  für je drei Kanten x1-x2, y1-y2, z1-z2 in der Reihenfolge der Tour:\n"
     "    Gewinn = die drei alten Kanten - die drei neuen, für zwei Arten zu verbinden:\n"
     "      x1-y2, z1-x2, y1-z2 (zwei Stücke vertauscht)\n"
     "      y1-x1, z1-x2, z2-y2 (vertauscht und eines umgedreht)\n"
     "    den größten Gewinn des Durchgangs merken\n"
     "  kein Gewinn > 0: fertig\n"
     "  T mit dem besten Tausch wirklich kürzer? dann T = T mit dem Tausch, sonst fertig\n"
     "die Tour ab Stadt 1 lesen"_cp},
    {"2+3-Kantentausch"_cp,
     "wiederhole:\n"
     "  2-Kanten-Tausch, bis nichts kürzer wird (38 steilster Abstieg, 39 erster Schritt)\n"
     "  ab der zweiten Runde: hat er T nicht verkürzt, fertig\n"
     "  3-Kanten-Tausch (wie Verfahren 37), bis kein Tausch kürzer ist\n"
     "solange der 3-Kanten-Tausch T verkürzt hat"_cp},
    {"Externes Programm"_cp,
     "Befehl + Städtezahl + die Tabelle Zeile um Zeile + die Tour + die Startstadt\n"
     "das Programm starten und seine Ausgabe lesen\n"
     "jede Zeile, die nur eine Stadtnummer ist, ist die nächste Stadt der Tour\n"
     "ohne Startstadt: einmal je Startstadt, die kürzeste Antwort bleibt"_cp},
}};

}  // namespace

// Splits the text of the family of method k at each '\n'. Empty lines are kept, because dropping
// one would shift the numbers by which the steps name the lines after it. Every method of a family
// gets the same lines. A k outside 1..MAXVERFAHREN gives an empty vector, whereas a valid k gives
// at least one line, since the loop stores a piece before it can stop.
std::vector<std::string> VERFAHRENSCODE(int k) {
  std::vector<std::string> aus;
  // This test has to come before FAMILIE_VON(k) is used as an index, since operator[] of the array
  // does not check its range.
  if (k < 1 || k > tsp::MAXVERFAHREN) return aus;
  // The text goes through tsp::TEXT before it is split, so the line numbers count the lines of the
  // text in the chosen language. A translation therefore needs its line breaks at the same places
  // as the German text, or a step would point at the wrong line.
  const std::string_view code = tsp::TEXT(kFamilientabelle[static_cast<std::size_t>(FAMILIE_VON(k))].code);
  std::size_t i = 0;
  for (;;) {
    const std::size_t ende = code.find('\n', i);
    // The piece runs from i up to, but not including, the '\n', or to the end of the text when
    // none is left. For "ab\ncd" the first pass has i = 0 and ende = 2 and stores "ab"; the second
    // has i = 3 and finds no '\n', so it stores "cd" and stops. Each piece is copied into its own
    // string, so the result does not depend on how long the viewed text lives.
    aus.emplace_back(code.substr(i, ende == std::string_view::npos ? std::string_view::npos : ende - i));
    if (ende == std::string_view::npos) break;
    // Steps over the '\n' itself. If it was the last character, i equals the length of the text,
    // which substr still accepts and answers with an empty piece.
    i = ende + 1;
  }
  return aus;
}

// Walks down from k while the method below belongs to the same family. This finds the true first
// member only if the methods of a family have consecutive numbers; with a gap it would stop at the
// near side of it. With 31 to 34 in one family, k = 33 goes to 32 and 31 and stops there because
// 30 belongs to another. The test k > 1 comes first, so FAMILIE_VON is not asked about method 0.
// An invalid k gives 0, which is no method number.
int ERSTES_DER_FAMILIE(int k) {
  if (k < 1 || k > tsp::MAXVERFAHREN) return 0;
  while (k > 1 && FAMILIE_VON(k - 1) == FAMILIE_VON(k)) --k;
  return k;
}

// The counterpart of ERSTES_DER_FAMILIE, walking up under the same condition of consecutive
// numbers: with 31 to 34 in one family, k = 33 ends at 34. The upper bound is tested first, so
// FAMILIE_VON is not asked about a number above MAXVERFAHREN.
int LETZTES_DER_FAMILIE(int k) {
  if (k < 1 || k > tsp::MAXVERFAHREN) return 0;
  while (k < tsp::MAXVERFAHREN && FAMILIE_VON(k + 1) == FAMILIE_VON(k)) ++k;
  return k;
}

// Builds the heading from the range of the family, not from k itself, so all its methods get the
// same one. With 31 to 34 in one family, k = 33 gives "Code der Verfahren 31-34: Tausch" in
// German. An invalid k gives an empty string, matching the empty vector of VERFAHRENSCODE.
std::string CODE_TITEL(int k) {
  if (k < 1 || k > tsp::MAXVERFAHREN) return {};
  const int erstes = ERSTES_DER_FAMILIE(k);
  const int letztes = LETZTES_DER_FAMILIE(k);
  std::string t;
  // Equal ends mean that the family has a single method, so the singular wording with one number
  // is used.
  if (erstes == letztes) {
    // The number follows the text directly, so the blank between them is the one at the end of the
    // literal, and a translation has to keep it.
    t = std::string(tsp::TEXT("Code des Verfahrens "_cp)) + std::to_string(erstes);
  } else {
    t = std::string(tsp::TEXT("Code der Verfahren "_cp)) + std::to_string(erstes) + "-" + std::to_string(letztes);
  }
  // Any member of the family leads to the same row, so k serves here as well as erstes would.
  return t + ": " + std::string(tsp::TEXT(kFamilientabelle[static_cast<std::size_t>(FAMILIE_VON(k))].name));
}

namespace erklaerung_intern {

// Only appends, so texts the caller has already collected stay in front. The views point to static
// literals and may be kept after the call. The texts go in untranslated, without a call of
// tsp::TEXT.
void CODETEXTE(std::vector<std::string_view>& t) {
  // These two literals are the ones CODE_TITEL hands to tsp::TEXT. A change of wording there has
  // to be made here too, or this list names a text that the heading no longer uses.
  t.push_back("Code des Verfahrens "_cp);
  t.push_back("Code der Verfahren "_cp);
  // Reading the table itself means that a new row is listed without a change here.
  for (const FAMILIENZEILE& f : kFamilientabelle) {
    t.push_back(f.name);
    t.push_back(f.code);
  }
}

}  // namespace erklaerung_intern

}  // namespace tsp_alg
