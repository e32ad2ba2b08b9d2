// What each method does, for a student reading along: a card per method (its
// rule, its words, how it compares with the textbook, what it costs) and the
// short code of its family, whose lines the steps name (SCHRITT::zeile). All
// of it is text of the catalogue (workbench/texte), German as the key, so the
// window, tsp-batch explain and the page show the same in every language.
// Window-free: tsp-batch and the tests link it without a screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tsp_alg {

// The families that share one code; every method belongs to one.
enum class FAMILIE : std::uint8_t {
  KUERZESTE_WEGE,  // 1
  SPANNBAUM,  // 2
  EINSBAUM,  // 3
  PERMUTATION,  // 4
  ROULETTE,  // 5
  NACHBAR,  // 6, 7, 8
  ADDITION,  // 9
  EINFUEGEN,  // 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21
  VERSCHMELZEN,  // 22
  WEGRUNDREISE,  // 23, 24, 25, 26, 27, 28
  BAUMRUNDREISE,  // 29
  BRANCH_AND_BOUND,  // 30
  TAUSCH,  // 31, 32, 33, 34
  ANNEALING,  // 35, 36
  DREIKANTEN,  // 37
  ZWEIDREI,  // 38, 39
  EXTERN,  // 40
};
inline constexpr int kFamilien = 17;

// The box a card fits, in characters of the 8x8 font: the map area of the
// 800x600 screen (90 columns), the title and its parts at most 25 lines.
inline constexpr int kKartenbreite = 90;
inline constexpr int kKartenzeilen = 25;
// A family's code is short: at most 12 lines, each within the box with its
// number in front ("12  ").
inline constexpr int kCodezeilen = 12;
inline constexpr int kCodebreite = kKartenbreite - 4;

// The parts of a card, in this order.
enum class KARTENTEIL : std::uint8_t { REGEL, WOERTER, LEHRBUCH, AUFWAND };
inline constexpr int kKartenteile = 4;

// The lines of the families' code that the steps point to (1-based), one
// constant per line a step names, the line's German text beside it; the tests
// run every family and read each step's line against its kind.
// KUERZESTE_WEGE
inline constexpr int kZeileDijkstraFestlegen = 5;  // die vorläufige Stadt mit der kleinsten Länge festlegen
// SPANNBAUM
inline constexpr int kZeileSpannbaumKante = 5;  // diese Kante in B aufnehmen
// EINSBAUM
inline constexpr int kZeileEinsbaumBaum = 2;  // B = minimaler Spannbaum der anderen Städte, Kante um Kante (wie ...
inline constexpr int kZeileEinsbaumKanten = 5;  // die Kanten i-a und a-j zu B: der minimale 1-Baum
// PERMUTATION
inline constexpr int kZeilePermutationBeste = 4;  // kürzer als die beste? dann diese Reihenfolge merken
// ROULETTE
inline constexpr int kZeileRouletteVersuch = 4;  // erster Versuch oder kürzer als die beste? dann beste Tour = Tour
// NACHBAR
inline constexpr int kZeileNachbarAnhaengen = 6;  // die Stadt mit dem kleinsten Wert an W anhängen (Gleichstand: ...
inline constexpr int kZeileNachbarZurueck = 7;  // zurück zur Startstadt s
inline constexpr int kZeileNachbarOhneStart = 8;  // ohne Startstadt: das Ganze von jeder Stadt aus, die kürzeste ...
// ADDITION
inline constexpr int kZeileAdditionEinfuegen = 4;  // c direkt hinter t in T einfügen
inline constexpr int kZeileAdditionOhneStart = 5;  // ohne Startstadt: das Ganze von jeder Stadt aus, die kürzeste ...
// EINFUEGEN
inline constexpr int kZeileEinfuegen = 10;  // c dort einfügen, wo T am wenigsten länger wird (Gleichstand: die ...
inline constexpr int kZeileEinfuegenOhneStart = 11;  // ohne Startstadt: das Ganze von jeder Stadt aus, die ...
// VERSCHMELZEN
inline constexpr int kZeileVerschmelzen = 5;  // A und B verbinden: p-t und r-q statt p-q und r-t
// WEGRUNDREISE
inline constexpr int kZeileWegAnhaengen = 8;  // den ganzen Weg e..z an W anhängen
inline constexpr int kZeileWegZurueck = 9;  // direkt zurück zur Startstadt s
inline constexpr int kZeileWegOhneStart = 10;  // ohne Startstadt: das Ganze von jeder Stadt aus, die kürzeste ...
// BAUMRUNDREISE
inline constexpr int kZeileBaumrundreiseBaum = 1;  // B = minimaler Spannbaum (wie Verfahren 2); seine Kanten als ...
inline constexpr int kZeileBaumrundreiseAnhaengen = 7;  // u an W anhängen
inline constexpr int kZeileBaumrundreiseZurueck = 8;  // zurück zur Startstadt s
inline constexpr int kZeileBaumrundreiseOhneStart = 9;  // ohne Startstadt: der Weg von jeder Stadt aus, die ...
// BRANCH_AND_BOUND
inline constexpr int kZeileBabAbschneiden = 3;  // Schranke >= beste Länge oder Zeile/Spalte ohne Eintrag: abschneiden
inline constexpr int kZeileBabRundreise = 4;  // nur noch 2 x 2: die Rundreise schließen, sie ist die neue beste
inline constexpr int kZeileBabAufnehmen = 7;  // aufnehmen: a-b fest, Zeile a und Spalte b streichen, die Kante ...
inline constexpr int kZeileBabNichtBesucht = 9;  // ausschließen: Schranke + Strafe >= beste Länge? abschneiden, ...
inline constexpr int kZeileBabAusschliessen = 10;  // sonst a-b verbieten, dieselbe Matrix als Knoten bearbeiten ...
// TAUSCH
inline constexpr int kZeileTauschSofort = 7;  // erster Schritt (32, 34): T = T' sofort, der Durchgang geht weiter
inline constexpr int kZeileTauschBester = 8;  // steilster Abstieg: T = der beste Tausch des Durchgangs
// ANNEALING
inline constexpr int kZeileAnnealingStufe = 7;  // Stufe fertig: T = 0,9 · T
// DREIKANTEN
inline constexpr int kZeileDreiTausch = 9;  // T mit dem besten Tausch wirklich kürzer? dann T = T mit dem Tausch, ...
// ZWEIDREI
inline constexpr int kZeileZweiDreiZwei = 2;  // 2-Kanten-Tausch, bis nichts kürzer wird (38 steilster Abstieg, 39 ...
inline constexpr int kZeileZweiDreiDrei = 4;  // 3-Kanten-Tausch (wie Verfahren 37), bis kein Tausch kürzer ist
// EXTERN
inline constexpr int kZeileExternOhneStart = 4;  // ohne Startstadt: einmal je Startstadt, die kürzeste Antwort bleibt

// The family of method k (1..MAXVERFAHREN).
FAMILIE FAMILIE_VON(int k);

// The heading of a card's part in the chosen language (code page 437):
// "Regel", "Wörter", "Im Vergleich zum Lehrbuch", "Aufwand".
std::string_view KARTENTEIL_TITEL(KARTENTEIL t);

// Part t of method k's card, one paragraph in the chosen language (code page
// 437); empty outside 1..MAXVERFAHREN.
std::string_view KARTENTEIL_TEXT(int k, KARTENTEIL t);

// Method k's card as the box shows it: "k  title", a blank line, then each
// part as "Heading: text" wrapped at `breite` characters (continued lines
// indented by two), a blank line between the parts. Empty outside
// 1..MAXVERFAHREN.
std::vector<std::string> KARTE(int k, int breite = kKartenbreite);

// The code of method k's family, one entry per line, in the chosen language
// (code page 437); line i (from 1) is what SCHRITT::zeile == i means. Empty
// outside 1..MAXVERFAHREN.
std::vector<std::string> VERFAHRENSCODE(int k);

// The heading of that code: "Code der Verfahren 10-21: Einfügen", "Code des
// Verfahrens 30: Branch and Bound".
std::string CODE_TITEL(int k);

// The first and the last method of k's family (the families are runs of
// numbers in the grid).
int ERSTES_DER_FAMILIE(int k);
int LETZTES_DER_FAMILIE(int k);

// Every German text of the cards and codes, the headings included: the
// catalogue's checks know them by it (they fit their box wrapped, not the
// message bar).
std::vector<std::string_view> ERKLAERUNGSTEXTE();

}  // namespace tsp_alg
