// The cards of the methods: a card per method, four paragraphs of the
// catalogue each (the families' code is in solver/erklaerung_code.cpp).
#include "solver/erklaerung.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/cp437.h"
#include "solver/erklaerung_intern.h"
#include "solver/verfahren.h"
#include "workbench/kern/model.h"
#include "workbench/kern/texte.h"

namespace tsp_alg {

using platform::operator""_cp;

namespace {

// Keeps the German text of the method cards and hands it out translated, either one paragraph at a
// time or as a whole card cut to a line width. Each row belongs to one method number. FAMILIE_VON,
// KARTENTEIL_TEXT and KARTE find it through the bounds check in Karte, and KARTE then passes
// heading and paragraph to Umbrechen. The tables are compile-time constants and stay German;
// tsp::TEXT is asked at the moment of reading. ERKLAERUNGSTEXTE walks the same tables
// untranslated, so a paragraph put into a row is listed there without further work.
struct KARTENZEILE {
  // Several rows may carry the same family, as 10 to 21 do with EINFUEGEN. FAMILIE_VON is the way
  // out for this value; the paragraphs of a card do not depend on it.
  FAMILIE familie;
  // The views own nothing. They point at literals or at the joined text in VERBUNDEN, and both
  // live as long as the program. The position alone tells which paragraph is which: swapped
  // paragraphs still compile and appear under the wrong heading, and a row with too few also
  // compiles, leaving empty views at its end.
  std::array<std::string_view, kKartenteile> teile;  // German paragraphs in KARTENTEIL's order
};

// The rule of the insertions 12-21 has one form: the pair of the smallest
// or largest value of a measure. The paragraph is joined from its pieces
// while compiling, so that each card's rule is still one whole text of the
// catalogue, the key its translation is found by.
template <const std::string_view&... kTeile>
struct VERBUNDEN {
  // Sum of the piece lengths, needed as a constant because it is the size of the array below. A
  // fold over + has no value for an empty pack, so VERBUNDEN needs at least one piece. The pieces
  // are reference parameters and must therefore be named constants with static storage; a literal
  // cannot be written in their place.
  static constexpr std::size_t kLaenge = (kTeile.size() + ...);
  // The lambda runs once per set of pieces, during compilation, and its result becomes a static
  // member. That gives the joined text a fixed place in memory, which a string_view in the card
  // table may point at. The same pieces in the same order name the same instance, so cards 14 and
  // 16, both built from kKleinsten and kMassQuotient, show one and the same array.
  static constexpr std::array<char, kLaenge> kText = [] {
    // The braces fill the array with zeros first; the copies below then overwrite every place,
    // since the pieces together are exactly kLaenge long.
    std::array<char, kLaenge> t{};
    // Write position of the next piece. The comma fold below works strictly from left to right and
    // moves i on after each copy, so the order of the template arguments is the order in the text.
    // For example, "kleinsten" copied at position i takes 9 places, and " Wert " then starts at i
    // + 9 and ends before i + 15.
    std::size_t i = 0;
    ((std::copy(kTeile.begin(), kTeile.end(), t.begin() + static_cast<std::ptrdiff_t>(i)), i += kTeile.size()), ...);
    // At this point i equals kLaenge. No closing zero was written and no room was kept for one.
    return t;
  }();
  // The length is given explicitly because kText has no terminator; a view made from the pointer
  // alone would read past the end of the array. This view is what kPaarRegel puts into the card
  // rows.
  static constexpr std::string_view kWert{kText.data(), kLaenge};
};

// First piece of the rule for methods 12 to 21. It ends with a blank because kKleinsten and
// kGroessten bring none. The joined paragraph is the key of its translation, so changing one
// letter here changes the keys of eight texts at once: two directions times four measures. Ten
// cards use these eight, as 16 and 17 repeat the rules of 14 and 15.
constexpr std::string_view kPaarRegelAnfang =
    "Die Tour beginnt als Startstadt s, s. In jedem Schritt wird unter allen Paaren aus "
    "einer Stadt t der Tour und einer fehlenden Stadt c das Paar mit dem "_cp;
// Stands for the members that run PaarEinfuegen with Kleiner: cards 12, 14, 16, 18 and 20. It
// carries no blanks, since its neighbours on both sides supply them.
constexpr std::string_view kKleinsten = "kleinsten"_cp;
// Stands for the members that run PaarEinfuegen with Groesser: cards 13, 15, 17, 19 and 21. The
// comparison looks at single pairs, so for 13 one far tour city is enough to make a missing city
// win, even if another tour city lies right beside it.
constexpr std::string_view kGroessten = "größten"_cp;
// The blanks on both sides separate the direction word from the measure. Umbrechen would hide a
// doubled blank on the card, but the joined text would still be a different key for the
// translation.
constexpr std::string_view kPaarRegelWert = " Wert "_cp;
// The measure of NINSERT and FINSERT, tab[t][c], read from the tour city to the missing one. On an
// asymmetric table the opposite direction can have another value, and the choice of the city does
// not look at it. It counts only for the choice; the place is decided afterwards by the growth of
// the tour.
constexpr std::string_view kMassEntfernung = "Entfernung(t, c)"_cp;
// The measure of methods 14 to 17, tab[t][c] divided by tab[c][s]. With 30 from t to c and 60 from
// c to s it is 0.5, so small values belong to cities near the tour and far from the start. In the
// first step t is s, and a symmetric table gives d / d = 1 for cities at a nonzero distance d.
// Methods 16 and 17 compare the plain distance in that step; their second paragraph says so,
// because this rule text is shared with 14 and 15.
constexpr std::string_view kMassQuotient = "Quotienten Entfernung(t, c) / Entfernung(c, s)"_cp;
// The measure of MINSI and MAXSI. With 30 from t to c and 60 from c to s it is 90. In the first
// step on a symmetric table it is twice the distance from the start, so the order of the cities is
// then the same as by distance alone.
constexpr std::string_view kMassSumme = "Entfernung(t, c) + Entfernung(c, s)"_cp;
// The measure of MINPI and MAXPI. With 30 from t to c and 60 from c to s it is 1800. A zero in
// either distance makes the product 0 however large the other one is, which sets it apart from the
// sum.
constexpr std::string_view kMassProdukt = "Entfernung(t, c) · Entfernung(c, s)"_cp;
// Last piece, opening with the blank that the measures lack. Its tie rules follow the loops in
// PaarEinfuegen and Einfuegen: tour places run outside and city numbers inside, and the places for
// inserting are tried from the front. The growth it speaks of is Kosten: with 30 from a to c, 40
// from c to b and 50 from a to b, the tour gets 30 + 40 - 50 = 20 longer. If those loops change
// their order, this sentence has to change with them.
constexpr std::string_view kPaarRegelSchluss =
    " gewählt (bei Gleichstand das erste: Tourstelle, dann Nummer); c wird an der Stelle "
    "eingefügt, an der die Tour am wenigsten länger wird (bei Gleichstand die erste). Ohne "
    "gewählte Startstadt läuft es von jeder Stadt aus und behält die erste kürzeste "
    "Rundreise (bei gleicher Länge die der kleinsten Startstadt)."_cp;

// 12-21: the smallest or largest (kWie) value of the measure kMass.
template <const std::string_view& kWie, const std::string_view& kMass>
constexpr std::string_view kPaarRegel =
    VERBUNDEN<kPaarRegelAnfang, kWie, kPaarRegelWert, kMass, kPaarRegelSchluss>::kWert;

// The paragraphs that several cards share word for word, each one text of
// the catalogue, translated once; the comment names the methods whose cards
// hold it.

// 6, 7, 8
constexpr std::string_view kAufwandNachbarn =
    "O(n^2). Schritte: n, n-1 angehängte Städte und der Weg zurück. Ohne Startstadt: n "
    "Läufe, O(n^3), ein Schritt je Startstadt."_cp;

// 9, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21
constexpr std::string_view kAufwandPaare =
    "O(n^3): jeder Schritt prüft alle Paare aus Tourstadt und fehlender Stadt. "
    "Schritte: n-1, einer je Stadt. Ohne Startstadt: n Läufe, O(n^4), ein Schritt je "
    "Startstadt."_cp;

// 14, 15
constexpr std::string_view kWoerterSN =
    "Minimum, Maximum: das Paar mit dem kleinsten, größten Wert. SN: Start-Nachbar; der "
    "Quotient ist die Entfernung von der Tourstadt geteilt durch die Entfernung der "
    "Stadt zum Start."_cp;

// 14, 15
constexpr std::string_view kLehrbuchSN =
    "Kein Lehrbuchverfahren. Gemessen wird über jedes Paar (Tourstadt t, fehlende Stadt "
    "c), nicht über die Entfernung zur Tour. Auf einer symmetrischen Tabelle ist der "
    "Quotient im ersten Schritt (t = s) für jede Stadt 1: dann kommt die Stadt mit der "
    "kleinsten Nummer zuerst."_cp;

// 16, 17
constexpr std::string_view kWoerterOSN =
    "Minimum, Maximum: das Paar mit dem kleinsten, größten Wert. OSN: optimiertes "
    "Start-Nachbar-Verfahren: im ersten Schritt entscheidet die Entfernung von s, "
    "danach der Quotient."_cp;

// 16, 17
constexpr std::string_view kLehrbuchOSN =
    "Kein Lehrbuchverfahren. Gemessen wird über jedes Paar (Tourstadt t, fehlende Stadt "
    "c), nicht über die Entfernung zur Tour. Im ersten Schritt zählt Entfernung(s, c): "
    "die nächste (16) oder fernste (17) Stadt kommt zuerst."_cp;

// 18, 19
constexpr std::string_view kWoerterSumme =
    "Minimum, Maximum: das Paar mit dem kleinsten, größten Wert. Sum: die Summe aus der "
    "Entfernung von der Tourstadt und der Entfernung der Stadt zum Start."_cp;

// 18, 19, 20, 21
constexpr std::string_view kLehrbuchStartstadt =
    "Kein Lehrbuchverfahren. Gemessen wird über jedes Paar (Tourstadt t, fehlende Stadt "
    "c), nicht über die Entfernung zur Tour. Im ersten Schritt ist t die Startstadt: "
    "auf einer symmetrischen Tabelle kommt dann die nächste (Minimum) oder fernste "
    "(Maximum) Stadt zuerst."_cp;

// 20, 21
constexpr std::string_view kWoerterProdukt =
    "Minimum, Maximum: das Paar mit dem kleinsten, größten Wert. Product: das Produkt "
    "aus der Entfernung von der Tourstadt und der Entfernung der Stadt zum Start "
    "(trace: in Millionstel)."_cp;

// 23, 24, 25, 26, 27, 28
constexpr std::string_view kAufwandWege =
    "O(n^3): bis zu n-1 Suchen nach kürzesten Wegen, je O(n^2). Schritte: einer je "
    "angehängter Weg (höchstens n-1) und einer für den Rückweg. Ohne Startstadt: n "
    "Läufe, O(n^4), ein Schritt je Startstadt."_cp;

// 35, 36
constexpr std::string_view kLehrbuchAnnealing =
    "Das Ergebnis ist die Tour am Ende, nicht die kürzeste unterwegs (die Schritte "
    "zeigen sie mit). Die zwei Stellen liegen 2 bis n-3 Plätze auseinander; unter 5 "
    "Städten bleibt die Tour, wie sie ist."_cp;

// 35, 36
constexpr std::string_view kAufwandAnnealing =
    "Je Stufe bis 100·n Versuche zu je O(n) (eine Tour kopiert und gemessen): O(n^2); "
    "wie viele Stufen, hängt von der Tabelle ab (etwa 22 je Zehnerpotenz von T). "
    "Schritte: einer je Stufe."_cp;

// 38, 39
constexpr std::string_view kLehrbuchZweidrei =
    "Kein festes Lehrbuchverfahren; es verbindet zwei. Nach dem ersten 2-Kanten-Lauf "
    "kommt immer ein 3-Kanten-Lauf."_cp;

// The cards, row k-1 for method k. A paragraph shared by several methods is
// one text of the catalogue, translated once.
constexpr std::array<KARTENZEILE, tsp::MAXVERFAHREN> kKarten = {{
    // 1
    {FAMILIE::KUERZESTE_WEGE,
     {{"Von der Startstadt aus bekommt jede Stadt eine vorläufige Länge, zuerst ihre "
       "Entfernung zur Startstadt. Immer wieder wird die vorläufige Stadt mit der "
       "kleinsten Länge festgelegt; über sie werden die Längen der anderen verbessert, wo "
       "der Weg über sie kürzer ist. Gezeigt wird der kürzeste Weg zur Endstadt."_cp,
       "Kürzester Weg: der Weg mit der kleinsten Summe der Entfernungen, auch über andere "
       "Städte; er kann kürzer sein als die direkte Entfernung, wenn die Tabelle nicht aus "
       "der Karte kommt. Festgelegt: die Länge der Stadt ändert sich nicht mehr."_cp,
       "Wie im Lehrbuch (Dijkstra), mit einer ungeordneten Liste der vorläufigen Städte "
       "statt einer Halde: für eine volle Tabelle die schnellste Form. Die Entfernungen "
       "gelten in der Richtung der Tabelle."_cp,
       "O(n^2): n-1 mal die Liste der vorläufigen Städte durchsehen. Schritte: n-1, einer "
       "je festgelegte Stadt."_cp}}},
    // 2
    {FAMILIE::SPANNBAUM,
     {{"Der Baum beginnt mit der Stadt der kleinsten Nummer. In jeder Runde kommt die "
       "fehlende Stadt hinzu, die mit der kürzesten Kante an den Baum anschließt (bei "
       "Gleichstand die mit der höchsten Nummer), mit dieser Kante. Nach n-1 Kanten sind "
       "alle Städte verbunden."_cp,
       "Spanning Tree (Spannbaum): n-1 Kanten, die alle Städte verbinden, ohne Kreis. "
       "Minimal: mit der kleinsten Summe der Kantenlängen. Die Regel ist die von Prim."_cp,
       "Das Lehrbuch prüft nach jeder Runde nur die Kanten der neuen Baumstadt (n^2); "
       "dieses Programm prüft jedes Mal alle Städte des Baums gegen alle fehlenden: "
       "derselbe Baum, aber n^3. Auf einer asymmetrischen Tabelle zählt die Entfernung vom "
       "Baum zur neuen Stadt; der kürzeste gerichtete Baum ist das nicht immer."_cp,
       "O(n^3), siehe oben. Schritte: n-1, einer je Kante."_cp}}},
    // 3
    {FAMILIE::EINSBAUM,
     {{"Für die gewählte Stadt a: der minimale Spannbaum der übrigen Städte (wie Verfahren "
       "2), dazu die Kante von der nächsten Stadt in a hinein und die Kante aus a zu ihrer "
       "nächsten Stadt. Ist das beide Male dieselbe Stadt, nimmt eine Seite ihre "
       "zweitnächste, die Seite, bei der die Summe kleiner bleibt."_cp,
       "1-Baum: ein Spannbaum der anderen Städte plus zwei Kanten an a, mit genau einem "
       "Kreis, durch a. Jede Rundreise ist ein 1-Baum; darum ist der minimale 1-Baum einer "
       "symmetrischen Tabelle nie länger als die kürzeste Rundreise: eine untere Schranke."_cp,
       "Im Lehrbuch ist a meist Stadt 1, und die zwei kürzesten Kanten an a kommen dazu; "
       "hier wählt man a, und auf einer asymmetrischen Tabelle kommt eine Kante hinein und "
       "eine heraus."_cp,
       "O(n^3) wie Verfahren 2. Schritte: n-1: die n-2 Kanten des Baums, dann einer für "
       "die zwei Kanten an a."_cp}}},
    // 4
    {FAMILIE::PERMUTATION,
     {{"Vollständige Enumeration: jede Reihenfolge der n Städte wird als Rundreise "
       "gemessen, in lexikographischer Reihenfolge, ohne etwas auszulassen. Die erste echt "
       "kürzeste bleibt; das Ergebnis ist sicher eine kürzeste Rundreise."_cp,
       "Permutation: eine Reihenfolge der Städte. Lexikographisch: wie im Wörterbuch, 1 2 "
       "3, 1 3 2, 2 1 3, ..."_cp,
       "Das Lehrbuch hält die erste Stadt fest und prüft (n-1)! Reihenfolgen; dieses "
       "Programm geht alle n! durch, also jede Rundreise in jeder ihrer n Drehungen. Weil "
       "die erste kürzeste bleibt, beginnt das Ergebnis bei Stadt 1."_cp,
       "O(n!): bei 11 Städten 40 Millionen Reihenfolgen, bei 12 schon 479 Millionen "
       "(compare bietet es bis 11 Städte an). Schritte: einer je neue beste Reihenfolge."_cp}}},
    // 5
    {FAMILIE::ROULETTE,
     {{"Es zieht so viele zufällige Rundreisen, wie Versuche angegeben sind, und behält "
       "die erste kürzeste. Eine Rundreise entsteht aus 1, 2, ..., n, indem jede Stelle "
       "mit einer zufälligen Stelle getauscht wird."_cp,
       "Roulette (Zufallsmethode): der Zufall wählt, wie die Kugel beim Roulette. "
       "Versuche: die Zahl der gezogenen Rundreisen. Mit --seed zieht tsp-batch dieselben "
       "Rundreisen wieder."_cp,
       "Beim Mischen nach Fisher und Yates wird Stelle i nur mit einer Stelle aus i..n "
       "getauscht; hier mit einer aus allen n Stellen. Darum sind nicht alle Reihenfolgen "
       "gleich wahrscheinlich."_cp,
       "O(Versuche · n). Schritte: einer je Versuch."_cp}}},
    // 6
    {FAMILIE::NACHBAR,
     {{"Von der Startstadt aus geht der Weg immer zur nächsten Stadt, die er noch nicht "
       "besucht hat (bei Gleichstand die mit der kleinsten Nummer), und am Ende zurück zur "
       "Startstadt. Ohne gewählte Startstadt läuft es von jeder Stadt aus und behält die "
       "erste kürzeste Rundreise (bei gleicher Länge die der kleinsten Startstadt)."_cp,
       "Nearest Neighbour: nächster Nachbar. Das + im Raster: das Verfahren läuft von "
       "einer gewählten Startstadt oder, ohne Wahl, von jeder Stadt aus."_cp,
       "Wie im Lehrbuch. Auf einer asymmetrischen Tabelle zählt die Entfernung vom Ende "
       "des Weges zur Stadt."_cp,
       kAufwandNachbarn}}},
    // 7
    {FAMILIE::NACHBAR,
     {{"Wie Nearest Neighbour, nur wählt der Weg die fehlende Stadt c mit dem kleinsten "
       "Quotienten Entfernung(Ende, c) / Entfernung(c, Start) (bei Gleichstand die "
       "kleinste Nummer). So bleiben die Städte nahe am Start für den Schluss übrig. Ohne "
       "gewählte Startstadt läuft es von jeder Stadt aus und behält die erste kürzeste "
       "Rundreise (bei gleicher Länge die der kleinsten Startstadt)."_cp,
       "SN: Start-Nachbar. Quotient: die Entfernung vom Ende des Weges geteilt durch die "
       "Entfernung der Stadt zur Startstadt; klein ist er für Städte nah am Ende und fern "
       "vom Start."_cp,
       "Kein Lehrbuchverfahren. Zu beachten: im ersten Schritt ist das Ende die "
       "Startstadt; auf einer symmetrischen Tabelle ist der Quotient dann für jede Stadt "
       "1, und die Stadt mit der kleinsten Nummer kommt zuerst, wo sie auch liegt. "
       "Verfahren 8 nimmt dort die nächste."_cp,
       kAufwandNachbarn}}},
    // 8
    {FAMILIE::NACHBAR,
     {{"Wie Verfahren 7, nur kommt als erste Stadt nach dem Start die nächste (wie bei "
       "Nearest Neighbour); danach entscheidet der kleinste Quotient Entfernung(Ende, c) / "
       "Entfernung(c, Start). Ohne gewählte Startstadt läuft es von jeder Stadt aus und "
       "behält die erste kürzeste Rundreise (bei gleicher Länge die der kleinsten "
       "Startstadt)."_cp,
       "OSN: optimiertes Start-Nachbar-Verfahren. Quotient: die Entfernung vom Ende des "
       "Weges geteilt durch die Entfernung der Stadt zur Startstadt."_cp,
       "Kein Lehrbuchverfahren; es behebt den ersten Schritt von Verfahren 7, in dem auf "
       "einer symmetrischen Tabelle jede Stadt den Quotienten 1 hat."_cp,
       kAufwandNachbarn}}},
    // 9
    {FAMILIE::ADDITION,
     {{"Die Tour beginnt als Startstadt, Startstadt. In jedem Schritt wird unter allen "
       "Paaren aus einer Stadt t der Tour und einer fehlenden Stadt c das mit der "
       "kleinsten Entfernung(t, c) gesucht (bei Gleichstand das erste: Tourstelle, dann "
       "Nummer), und c kommt direkt hinter t. Ohne gewählte Startstadt läuft es von jeder "
       "Stadt aus und behält die erste kürzeste Rundreise (bei gleicher Länge die der "
       "kleinsten Startstadt)."_cp,
       "Addition: die Stadt wird an ihre nächste Tourstadt angefügt, nicht an der "
       "billigsten Stelle eingefügt (das tun die Verfahren 10-21)."_cp,
       "Im Lehrbuch kommt c neben t, auf die Seite, auf der die Tour weniger wächst (vor "
       "oder hinter t); hier immer hinter t, in der Richtung der Tour."_cp,
       kAufwandPaare}}},
    // 10
    {FAMILIE::EINFUEGEN,
     {{"Die Tour beginnt als 1, 1. Die Städte 2, 3, ..., n kommen in der Reihenfolge ihrer "
       "Nummern hinzu, jede an der Stelle eingefügt, an der die Tour am wenigsten länger "
       "wird (bei Gleichstand die erste)."_cp,
       "Insertion: Einfügen. Zuwachs: um wie viel die Tour länger wird, wenn c zwischen a "
       "und b kommt: Entfernung(a, c) + Entfernung(c, b) - Entfernung(a, b)."_cp,
       "Im Lehrbuch (arbitrary insertion) kommen die Städte in beliebiger, oft zufälliger "
       "Reihenfolge; hier fest nach Nummern, darum hängt das Ergebnis von der Nummerierung "
       "ab."_cp,
       "O(n^2): jede Stadt sieht alle Stellen der Tour an. Schritte: n-1, einer je "
       "eingefügte Stadt."_cp}}},
    // 11
    {FAMILIE::EINFUEGEN,
     {{"Die Tour beginnt als Startstadt, Startstadt. In jedem Schritt wird unter allen "
       "fehlenden Städten und allen Stellen der Tour das Paar mit dem kleinsten Zuwachs "
       "gesucht (bei Gleichstand die kleinste Nummer, dann die erste Stelle), und die "
       "Stadt kommt dorthin. Ohne gewählte Startstadt läuft es von jeder Stadt aus und "
       "behält die erste kürzeste Rundreise (bei gleicher Länge die der kleinsten "
       "Startstadt)."_cp,
       "Cheapest: am billigsten. Zuwachs: um wie viel die Tour länger wird, wenn c "
       "zwischen a und b kommt: Entfernung(a, c) + Entfernung(c, b) - Entfernung(a, b)."_cp,
       "Wie im Lehrbuch."_cp,
       "O(n^3): jeder Schritt prüft jede fehlende Stadt an jeder Stelle. Schritte: n-1, "
       "einer je Stadt. Ohne Startstadt: n Läufe, O(n^4), ein Schritt je Startstadt."_cp}}},
    // 12
    {FAMILIE::EINFUEGEN,
     {{kPaarRegel<kKleinsten, kMassEntfernung>,
       "Nearest: am nächsten. Entfernung zur Tour: die Entfernung zur nächsten Stadt der "
       "Tour. Zuwachs: um wie viel die Tour länger wird, wenn c zwischen a und b kommt: "
       "Entfernung(a, c) + Entfernung(c, b) - Entfernung(a, b)."_cp,
       "Wie im Lehrbuch: die Stadt mit der kleinsten Entfernung zur Tour kommt als nächste."_cp,
       kAufwandPaare}}},
    // 13
    {FAMILIE::EINFUEGEN,
     {{kPaarRegel<kGroessten, kMassEntfernung>,
       "Farthest: am fernsten. Zuwachs: um wie viel die Tour länger wird, wenn c zwischen "
       "a und b kommt: Entfernung(a, c) + Entfernung(c, b) - Entfernung(a, b)."_cp,
       "Im Lehrbuch kommt die Stadt, deren Entfernung zur Tour (zu ihrer nächsten "
       "Tourstadt) am größten ist. Hier ist es die Stadt mit der größten Entfernung zu "
       "irgendeiner einzelnen Stadt der Tour: das Größte über alle Paare, nicht das Größte "
       "der kleinsten Entfernungen."_cp,
       kAufwandPaare}}},
    // 14
    {FAMILIE::EINFUEGEN,
     {{kPaarRegel<kKleinsten, kMassQuotient>, kWoerterSN, kLehrbuchSN, kAufwandPaare}}},
    // 15
    {FAMILIE::EINFUEGEN,
     {{kPaarRegel<kGroessten, kMassQuotient>, kWoerterSN, kLehrbuchSN, kAufwandPaare}}},
    // 16
    {FAMILIE::EINFUEGEN,
     {{kPaarRegel<kKleinsten, kMassQuotient>, kWoerterOSN, kLehrbuchOSN, kAufwandPaare}}},
    // 17
    {FAMILIE::EINFUEGEN,
     {{kPaarRegel<kGroessten, kMassQuotient>, kWoerterOSN, kLehrbuchOSN, kAufwandPaare}}},
    // 18
    {FAMILIE::EINFUEGEN,
     {{kPaarRegel<kKleinsten, kMassSumme>, kWoerterSumme, kLehrbuchStartstadt, kAufwandPaare}}},
    // 19
    {FAMILIE::EINFUEGEN,
     {{kPaarRegel<kGroessten, kMassSumme>, kWoerterSumme, kLehrbuchStartstadt, kAufwandPaare}}},
    // 20
    {FAMILIE::EINFUEGEN,
     {{kPaarRegel<kKleinsten, kMassProdukt>, kWoerterProdukt, kLehrbuchStartstadt, kAufwandPaare}}},
    // 21
    {FAMILIE::EINFUEGEN,
     {{kPaarRegel<kGroessten, kMassProdukt>, kWoerterProdukt, kLehrbuchStartstadt, kAufwandPaare}}},
    // 22
    {FAMILIE::VERSCHMELZEN,
     {{"Am Anfang ist jede Stadt eine Teilrundreise für sich. In jedem Schritt werden die "
       "zwei Teilrundreisen mit den nächsten Städten verbunden: je eine Kante p-q und r-t, "
       "so gewählt, dass p-t + r-q - p-q - r-t am kleinsten ist, wird durch p-t und r-q "
       "ersetzt. Nach n-1 Schritten bleibt eine Rundreise."_cp,
       "Merger: Verschmelzen. Teilrundreise: eine Rundreise über einen Teil der Städte "
       "(eine Stadt allein: s, s). Kosten: um wie viel die Summe aller Teilrundreisen "
       "dabei wächst."_cp,
       "Wie im Lehrbuch; bei Gleichstand das erste Paar in der Reihenfolge der "
       "Teilrundreisen und ihrer Städte."_cp,
       "O(n^3): jeder Schritt sucht das nächste Städtepaar unter allen und die billigste "
       "Verbindung. Schritte: n-1, einer je Verbindung."_cp}}},
    // 23
    {FAMILIE::WEGRUNDREISE,
     {{"Der Weg beginnt an der Startstadt s. Immer wieder: die kürzesten Wege vom Ende e "
       "des Weges zu allen fehlenden Städten, nur über fehlende Städte; ein Ziel z wird "
       "gewählt, dessen Weg die meisten Städte hat (bei Gleichstand die kleinste Nummer), "
       "und der ganze Weg e..z kommt an den Weg. Zuletzt direkt zurück zu s. Ohne gewählte "
       "Startstadt läuft es von jeder Stadt aus und behält die erste kürzeste Rundreise "
       "(bei gleicher Länge die der kleinsten Startstadt)."_cp,
       "Kürzeste-Wege-Rundreise: die Tour wächst um ganze kürzeste Wege statt um einzelne "
       "Städte. max. Städtezahl: die meisten Städte auf dem Weg, beide Enden mitgezählt."_cp,
       "Kein Lehrbuchverfahren. Auf einer Karte ist der kürzeste Weg fast immer die "
       "direkte Kante, und jeder Schritt hängt eine Stadt an. Fast alle Wege haben so zwei "
       "Städte, und die kleinste Nummer kommt als nächste: daher der große Abstand zum "
       "Optimum."_cp,
       kAufwandWege}}},
    // 24
    {FAMILIE::WEGRUNDREISE,
     {{"Der Weg beginnt an der Startstadt s. Immer wieder: die kürzesten Wege vom Ende e "
       "des Weges zu allen fehlenden Städten, nur über fehlende Städte; ein Ziel z wird "
       "gewählt, dessen Weg die kleinste mittlere Entfernung hat (Länge / Kanten) (bei "
       "Gleichstand die kleinste Nummer), und der ganze Weg e..z kommt an den Weg. Zuletzt "
       "direkt zurück zu s. Ohne gewählte Startstadt läuft es von jeder Stadt aus und "
       "behält die erste kürzeste Rundreise (bei gleicher Länge die der kleinsten "
       "Startstadt)."_cp,
       "Kürzeste-Wege-Rundreise: die Tour wächst um ganze kürzeste Wege statt um einzelne "
       "Städte. min. mittlerer Stadtabstand: die kleinste Länge des Weges je Kante."_cp,
       "Kein Lehrbuchverfahren. Auf einer Karte ist der kürzeste Weg fast immer die "
       "direkte Kante, und jeder Schritt hängt eine Stadt an. 24 ist dort meist wie "
       "Nearest Neighbour."_cp,
       kAufwandWege}}},
    // 25
    {FAMILIE::WEGRUNDREISE,
     {{"Der Weg beginnt an der Startstadt s. Immer wieder: die kürzesten Wege vom Ende e "
       "des Weges zu allen fehlenden Städten, nur über fehlende Städte; ein Ziel z wird "
       "gewählt, das der Startstadt am nächsten liegt (bei Gleichstand die kleinste "
       "Nummer), und der ganze Weg e..z kommt an den Weg. Zuletzt direkt zurück zu s. Ohne "
       "gewählte Startstadt läuft es von jeder Stadt aus und behält die erste kürzeste "
       "Rundreise (bei gleicher Länge die der kleinsten Startstadt)."_cp,
       "Kürzeste-Wege-Rundreise: die Tour wächst um ganze kürzeste Wege statt um einzelne "
       "Städte. Nähe zum Startpunkt: die direkte Entfernung von z zu s aus der Tabelle, "
       "nicht ein Weg."_cp,
       "Kein Lehrbuchverfahren. Auf einer Karte ist der kürzeste Weg fast immer die "
       "direkte Kante, und jeder Schritt hängt eine Stadt an. Die Tour läuft so erst um "
       "den Start herum."_cp,
       kAufwandWege}}},
    // 26
    {FAMILIE::WEGRUNDREISE,
     {{"Der Weg beginnt an der Startstadt s. Immer wieder: die kürzesten Wege vom Ende e "
       "des Weges zu allen fehlenden Städten, nur über fehlende Städte; ein Ziel z wird "
       "gewählt, das von der Startstadt am weitesten weg liegt (bei Gleichstand die "
       "kleinste Nummer), und der ganze Weg e..z kommt an den Weg. Zuletzt direkt zurück "
       "zu s. Ohne gewählte Startstadt läuft es von jeder Stadt aus und behält die erste "
       "kürzeste Rundreise (bei gleicher Länge die der kleinsten Startstadt)."_cp,
       "Kürzeste-Wege-Rundreise: die Tour wächst um ganze kürzeste Wege statt um einzelne "
       "Städte. Ferne zum Startpunkt: die direkte Entfernung von z zu s aus der Tabelle, "
       "nicht ein Weg."_cp,
       "Kein Lehrbuchverfahren. Auf einer Karte ist der kürzeste Weg fast immer die "
       "direkte Kante, und jeder Schritt hängt eine Stadt an. Die Tour springt so zwischen "
       "fernen Städten."_cp,
       kAufwandWege}}},
    // 27
    {FAMILIE::WEGRUNDREISE,
     {{"Der Weg beginnt an der Startstadt s. Immer wieder: die kürzesten Wege vom Ende e "
       "des Weges zu allen fehlenden Städten, nur über fehlende Städte; ein Ziel z wird "
       "gewählt, mit dem größten Produkt Entfernung(z, s) · Städte auf dem Weg (bei "
       "Gleichstand die kleinste Nummer), und der ganze Weg e..z kommt an den Weg. Zuletzt "
       "direkt zurück zu s. Ohne gewählte Startstadt läuft es von jeder Stadt aus und "
       "behält die erste kürzeste Rundreise (bei gleicher Länge die der kleinsten "
       "Startstadt)."_cp,
       "Kürzeste-Wege-Rundreise: die Tour wächst um ganze kürzeste Wege statt um einzelne "
       "Städte. Ferne zum Startpunkt*Stadtanzahl: die direkte Entfernung von z zu s mal "
       "die Städte auf dem Weg, beide Enden mitgezählt."_cp,
       "Kein Lehrbuchverfahren. Auf einer Karte ist der kürzeste Weg fast immer die "
       "direkte Kante, und jeder Schritt hängt eine Stadt an. 27 ist dort meist wie "
       "Verfahren 26."_cp,
       kAufwandWege}}},
    // 28
    {FAMILIE::WEGRUNDREISE,
     {{"Der Weg beginnt an der Startstadt s. Immer wieder: die kürzesten Wege vom Ende e "
       "des Weges zu allen fehlenden Städten, nur über fehlende Städte; ein Ziel z wird "
       "gewählt, mit dem größten Verhältnis Entfernung(z, s) / mittlere Entfernung des "
       "Weges (bei Gleichstand die kleinste Nummer), und der ganze Weg e..z kommt an den "
       "Weg. Zuletzt direkt zurück zu s. Ohne gewählte Startstadt läuft es von jeder Stadt "
       "aus und behält die erste kürzeste Rundreise (bei gleicher Länge die der kleinsten "
       "Startstadt)."_cp,
       "Kürzeste-Wege-Rundreise: die Tour wächst um ganze kürzeste Wege statt um einzelne "
       "Städte. Abst. z. Start/mittl. Stadtabst. max.: die Entfernung von z zu s geteilt "
       "durch die Länge des Weges je Kante."_cp,
       "Kein Lehrbuchverfahren. Auf einer Karte ist der kürzeste Weg fast immer die "
       "direkte Kante, und jeder Schritt hängt eine Stadt an. Dort zählt meist "
       "Entfernung(z, s) / Entfernung(e, z)."_cp,
       kAufwandWege}}},
    // 29
    {FAMILIE::BAUMRUNDREISE,
     {{"Erst der minimale Spannbaum (wie Verfahren 2), seine Kanten als Liste in der "
       "Reihenfolge der Aufnahme. Dann wandert der Weg von der Startstadt über Kanten des "
       "Baums: von der aktuellen Stadt nimmt er die erste Kante der Liste, die sie "
       "berührt, zu deren anderem Ende; ist diese Stadt schon besucht, sucht er ab dieser "
       "Kante in der Liste weiter (reihum) nach einer Kante an ihr, bis er eine unbesuchte "
       "erreicht. Die kommt an den Weg; zuletzt zurück zur Startstadt. Ohne gewählte "
       "Startstadt läuft es von jeder Stadt aus und behält die erste kürzeste Rundreise "
       "(bei gleicher Länge die der kleinsten Startstadt)."_cp,
       "Minimal-Spanning-Tree-Rundreise: eine Rundreise entlang eines minimalen "
       "Spannbaums. Kantenliste: die Kanten des Baums in der Reihenfolge, in der Prim sie "
       "aufnahm."_cp,
       "Im Lehrbuch läuft die Rundreise den Baum in Tiefensuche ab und überspringt "
       "besuchte Städte. Hier folgt sie der Kantenliste von der aktuellen Stadt aus, "
       "keiner Tiefensuche: auf der 8-Städte-Karte von generate --seed 7 ist sie ab Stadt "
       "1 5168.266 lang, eine Tiefensuche desselben Baums 3868.180."_cp,
       "Der Baum O(n^3) wie Verfahren 2; für jede Stadt des Weges geht die Suche einige "
       "Male durch die Liste der n-1 Kanten. Schritte: n-1 Kanten, dann n (n-1 Städte und "
       "zurück). Ohne Startstadt: der Baum einmal, dann ein Schritt je Startstadt."_cp}}},
    // 30
    {FAMILIE::BRANCH_AND_BOUND,
     {{"Jeder Knoten reduziert seine Matrix: jede Zeile, dann jede Spalte um ihr Minimum; "
       "die Summe erhöht die Schranke. Erreicht die Schranke die beste Länge, wird "
       "abgeschnitten. Sonst bekommt jede Null ihre Strafe, und auf der Null mit der "
       "größten Strafe wird verzweigt: erst die Kante aufnehmen (Zeile und Spalte fallen "
       "weg, die Kante, die einen zu kurzen Kreis schlösse, wird verboten), dann sie "
       "ausschließen (verbieten)."_cp,
       "Branch and Bound: verzweigen und beschränken. Schranke: untere Grenze jeder "
       "Rundreise im Zweig. Strafe einer Null: kleinster anderer Eintrag ihrer Zeile plus "
       "der ihrer Spalte, um so viel steigt die Schranke, wenn die Kante ausgeschlossen "
       "wird. Abschneiden: der Zweig wird nicht weiter untersucht."_cp,
       "Wie im Lehrbuch (reduzierte Matrizen, Strafen). Die Suche geht in die Tiefe, den "
       "Aufnahme-Zweig zuerst, und beginnt ohne Tour: bis zur ersten Rundreise schneidet "
       "nur die Längengrenze ab. Eine 2 x 2-Matrix schließt die Rundreise."_cp,
       "Im schlimmsten Fall wachsen die Knoten exponentiell mit n; jeder kostet O(n^2) für "
       "seine Matrix. Schritte: je Knoten einer (aufgenommen, ausgeschlossen, "
       "abgeschnitten, neue beste Rundreise) und einer je Ausschluss-Zweig, der ohne "
       "Besuch abgeschnitten wird. Unbeobachtet rechnet es auf allen Kernen."_cp}}},
    // 31
    {FAMILIE::TAUSCH,
     {{"Verbessert eine Rundreise: ein Durchgang probiert jedes Paar von Stellen i < j der "
       "Tour und tauscht die beiden Städte dort. Der kürzeste Tausch wird am Ende des "
       "Durchgangs genommen; dann der nächste Durchgang, bis einer keinen kürzeren Tausch "
       "findet."_cp,
       "Steilster Abstieg: von allen Tauschen eines Durchgangs der beste. Durchgang: alle "
       "Paare einmal. 2-Städte-Tausch: zwei Städte wechseln ihre Plätze; bis zu vier "
       "Kanten ändern sich."_cp,
       "Jeder Tausch wird als ganze neue Tour gebaut und gemessen (n Additionen); das "
       "Lehrbuch rechnet nur die geänderten Kanten nach: dieselbe Regel, nur langsamer."_cp,
       "Je Durchgang n(n-1)/2 Tausche zu je O(n): O(n^3); wie viele Durchgänge, hängt von "
       "der Tour ab. Schritte: einer je Durchgang mit Tausch."_cp}}},
    // 32
    {FAMILIE::TAUSCH,
     {{"Verbessert eine Rundreise: ein Durchgang probiert jedes Paar von Stellen i < j der "
       "Tour und tauscht die beiden Städte dort. Jeder Tausch, der die Tour kürzer macht, "
       "wird sofort genommen; Durchgänge, bis einer keinen kürzeren Tausch findet."_cp,
       "Erster Schritt: ein Tausch, der kürzer macht, wird sofort genommen, ohne nach dem "
       "besten zu suchen. Durchgang: alle Paare einmal. 2-Städte-Tausch: zwei Städte "
       "wechseln ihre Plätze; bis zu vier Kanten ändern sich."_cp,
       "Jeder Tausch wird als ganze neue Tour gebaut und gemessen (n Additionen); das "
       "Lehrbuch rechnet nur die geänderten Kanten nach: dieselbe Regel, nur langsamer. "
       "Nach einem Tausch geht der Durchgang mit dem nächsten Paar weiter, statt von vorn "
       "zu beginnen."_cp,
       "Je Durchgang n(n-1)/2 Tausche zu je O(n): O(n^3); wie viele Durchgänge, hängt von "
       "der Tour ab. Schritte: einer je genommener Tausch."_cp}}},
    // 33
    {FAMILIE::TAUSCH,
     {{"Verbessert eine Rundreise: ein Durchgang probiert für jedes Paar von Stellen (i, "
       "j), das Stück der Tour von Stelle i+1 bis j umzudrehen (liegt j vor i, geht das "
       "Stück über das Ende hinweg). Der kürzeste Tausch wird am Ende des Durchgangs "
       "genommen; dann der nächste Durchgang, bis einer keinen kürzeren Tausch findet."_cp,
       "Steilster Abstieg: von allen Tauschen eines Durchgangs der beste. Durchgang: alle "
       "Paare einmal. 2-Kanten-Tausch (2-opt): zwei Kanten fallen weg, zwei neue verbinden "
       "die Enden, das Stück dazwischen läuft umgekehrt."_cp,
       "Jeder Tausch wird als ganze neue Tour gebaut und gemessen (n Additionen); das "
       "Lehrbuch rechnet nur die geänderten Kanten nach: dieselbe Regel, nur langsamer. Es "
       "probiert jedes geordnete Paar (i, j), n^2 je Durchgang statt n(n-1)/2."_cp,
       "Je Durchgang n^2 Tausche zu je O(n): O(n^3); wie viele Durchgänge, hängt von der "
       "Tour ab. Schritte: einer je Durchgang mit Tausch."_cp}}},
    // 34
    {FAMILIE::TAUSCH,
     {{"Verbessert eine Rundreise: ein Durchgang probiert für jedes Paar von Stellen (i, "
       "j), das Stück der Tour von Stelle i+1 bis j umzudrehen (liegt j vor i, geht das "
       "Stück über das Ende hinweg). Jeder Tausch, der die Tour kürzer macht, wird sofort "
       "genommen; Durchgänge, bis einer keinen kürzeren Tausch findet."_cp,
       "Erster Schritt: ein Tausch, der kürzer macht, wird sofort genommen, ohne nach dem "
       "besten zu suchen. Durchgang: alle Paare einmal. 2-Kanten-Tausch (2-opt): zwei "
       "Kanten fallen weg, zwei neue verbinden die Enden, das Stück dazwischen läuft "
       "umgekehrt."_cp,
       "Jeder Tausch wird als ganze neue Tour gebaut und gemessen (n Additionen); das "
       "Lehrbuch rechnet nur die geänderten Kanten nach: dieselbe Regel, nur langsamer. Es "
       "probiert jedes geordnete Paar (i, j), n^2 je Durchgang statt n(n-1)/2. Nach einem "
       "Tausch geht der Durchgang mit dem nächsten Paar weiter, statt von vorn zu beginnen."_cp,
       "Je Durchgang n^2 Tausche zu je O(n): O(n^3); wie viele Durchgänge, hängt von der "
       "Tour ab. Schritte: einer je genommener Tausch."_cp}}},
    // 35
    {FAMILIE::ANNEALING,
     {{"Verbessert eine Rundreise mit zufälligen 2-Kanten-Tauschen, Stufe um Stufe: je "
       "Stufe bis zu 100·n Versuche oder 10·n angenommene Tausche. Ein kürzerer Tausch "
       "wird immer angenommen, ein längerer mit der Wahrscheinlichkeit e^(-Zuwachs / T). "
       "Nach jeder Stufe sinkt die Temperatur T auf das 0,9-fache; es endet mit der ersten "
       "Stufe, die nichts annimmt."_cp,
       "Simulated Annealing: simuliertes Abkühlen, wie bei einem Metall, das langsam "
       "abkühlt. Temperatur T: wie bereit das Verfahren ist, eine längere Tour anzunehmen; "
       "zu Beginn der größte Eintrag der Tabelle. Stufe: viele Versuche unter derselben "
       "Temperatur."_cp,
       kLehrbuchAnnealing,
       kAufwandAnnealing}}},
    // 36
    {FAMILIE::ANNEALING,
     {{"Verbessert eine Rundreise mit zufälligen 2-Kanten-Tauschen, Stufe um Stufe: je "
       "Stufe bis zu 100·n Versuche oder 10·n angenommene Tausche. Ein Tausch wird "
       "angenommen, wenn er die Tour um weniger als die Schwelle T verlängert (jeder "
       "kürzere also auch). Nach jeder Stufe sinkt T auf das 0,9-fache; es endet mit der "
       "ersten Stufe, die nichts annimmt."_cp,
       "Threshold Accepting: Annehmen unter einer Schwelle. Schwelle T: die Verlängerung, "
       "unter der ein Tausch noch angenommen wird; zu Beginn der größte Eintrag der "
       "Tabelle. Zufall nur bei der Wahl des Tausches."_cp,
       kLehrbuchAnnealing,
       kAufwandAnnealing}}},
    // 37
    {FAMILIE::DREIKANTEN,
     {{"Verbessert eine Rundreise: ein Durchgang probiert Dreier von Kanten der Tour und "
       "zwei Arten, die drei Stücke neu zu verbinden: zwei Stücke vertauscht, oder "
       "vertauscht und eines umgedreht. Der größte Gewinn des Durchgangs wird genommen, "
       "wenn die Tour davon wirklich kürzer wird; sonst, oder ohne Gewinn, ist es fertig."_cp,
       "3-Kanten-Tausch (3-opt): drei Kanten fallen weg, drei neue verbinden die Stücke. "
       "Gewinn: die Länge der drei alten Kanten minus die der drei neuen."_cp,
       "Von den vier Arten, bei denen alle drei Kanten neu sind, prüft es zwei. Der Gewinn "
       "zählt nur die sechs Kanten; auf einer asymmetrischen Tabelle kann das umgedrehte "
       "Stück mehr kosten, darum wird die Tour nachgemessen. Das Ergebnis beginnt bei "
       "Stadt 1."_cp,
       "Je Durchgang etwa n^3/2 Dreier zu je O(1): O(n^3). Schritte: einer je Durchgang "
       "(ein Tausch je Durchgang)."_cp}}},
    // 38
    {FAMILIE::ZWEIDREI,
     {{"Verbessert eine Rundreise: erst der 2-Kanten-Tausch (steilster Abstieg, wie "
       "Verfahren 33), bis kein Tausch kürzer ist, dann der 3-Kanten-Tausch (wie Verfahren "
       "37). Das wechselt, solange jeder Teil die Tour noch kürzer macht."_cp,
       "2+3-Kanten-Tausch: 2- und 3-Kanten-Tausch im Wechsel. Steilster Abstieg: von allen "
       "Tauschen eines Durchgangs der beste. Durchgang: alle Paare einmal. Der "
       "3-Kanten-Teil nimmt immer den besten Tausch eines Durchgangs."_cp,
       kLehrbuchZweidrei,
       "O(n^3) je Durchgang in beiden Teilen. Schritte: die der beiden Teile (33 und 37)."_cp}}},
    // 39
    {FAMILIE::ZWEIDREI,
     {{"Verbessert eine Rundreise: erst der 2-Kanten-Tausch (erster Schritt, wie Verfahren "
       "34), bis kein Tausch kürzer ist, dann der 3-Kanten-Tausch (wie Verfahren 37). Das "
       "wechselt, solange jeder Teil die Tour noch kürzer macht."_cp,
       "2+3-Kanten-Tausch: 2- und 3-Kanten-Tausch im Wechsel. Erster Schritt: ein Tausch, "
       "der kürzer macht, wird sofort genommen, ohne nach dem besten zu suchen. Durchgang: "
       "alle Paare einmal. Der 3-Kanten-Teil nimmt immer den besten Tausch eines "
       "Durchgangs."_cp,
       kLehrbuchZweidrei,
       "O(n^3) je Durchgang in beiden Teilen. Schritte: die der beiden Teile (34 und 37)."_cp}}},
    // 40
    {FAMILIE::EXTERN,
     {{"Ruft ein Programm des Rechners auf: an den Befehl kommen die Zahl der Städte, die "
       "ganze Tabelle Zeile um Zeile, die aktuelle Tour und die Startstadt. Jede Zeile "
       "seiner Ausgabe, die nur eine Stadtnummer ist, ist die nächste Stadt der Tour. Ohne "
       "Startstadt läuft es einmal je Startstadt, die kürzeste Antwort bleibt."_cp,
       "Externes Programm: eines außerhalb der Werkbank, etwa ein eigenes in einer "
       "beliebigen Sprache. Befehl: seine Kommandozeile."_cp,
       "Die Regel ist die des Programms. Im Browser gibt es kein externes Programm."_cp,
       "Der des Programms, dazu n^2 Zahlen auf der Kommandozeile. Schritte: keine; seine "
       "Arbeit bleibt unsichtbar."_cp}}},
}};

// Headings in the same order as the paragraphs of a row, since one KARTENTEIL value indexes both
// arrays. They carry no colon, because Umbrechen adds it after the translation. Like the
// paragraphs they are German keys, so rewording one here also means a new key for its translation.
constexpr std::array<std::string_view, kKartenteile> kTeiltitel = {
    "Regel"_cp, "Wörter"_cp, "Im Vergleich zum Lehrbuch"_cp, "Aufwand"_cp};

// Turns a one-based method number into its row, or nullptr when there is none. The pointer leads
// into the constant table, so it stays valid for the whole run and nobody has to free it. The
// numbered lookups below go through here and rely on the null for their own answer to an unknown
// number.
const KARTENZEILE* Karte(int k) {
  // Has to come before the subtraction: for k = 0 the index would be -1, which as a size_t becomes
  // a huge number far outside the table.
  if (k < 1 || k > tsp::MAXVERFAHREN) return nullptr;
  // Method 12 is row 11. The row comments in the table count methods, not indices, and a row
  // inserted in the middle would shift the cards of the methods after it.
  return &kKarten[static_cast<std::size_t>(k - 1)];
}

// The paragraph under its heading, cut into lines of at most `breite`
// characters at blanks (a word longer than a line is cut where the line
// ends); continued lines start with two blanks.
void Umbrechen(std::string_view kopf, std::string_view text, int breite, std::vector<std::string>& aus) {
  // The width is unsigned from here on, to compare with string sizes. It has to be at least 3: a
  // continued line spends two places on its indent, and the cutting loop below needs room for one
  // more character to get ahead. Lengths are counted in bytes, so they equal columns as long as a
  // character takes one byte.
  const std::size_t b = static_cast<std::size_t>(breite);
  // The heading opens the first line and the text goes on behind it. Its own length is not
  // compared with the width, so a heading longer than breite stays whole on its line.
  std::string zeile = std::string(kopf) + ":";
  // Start of the next word in text. Example with breite 20, the heading "Aufwand" and the text
  // "O(n^3) wie Verfahren 2.": the first line grows from 8 to 15 and then 19 characters,
  // "Verfahren" would make it 29, so "Aufwand: O(n^3) wie" is finished and the second line becomes
  // "  Verfahren 2.".
  std::size_t i = 0;
  // After the last word i is one past the size of the text, not equal to it. The comparison must
  // therefore stay a "less than"; a test for inequality would miss the end.
  while (i < text.size()) {
    std::size_t ende = text.find(' ', i);
    // The last word has no blank behind it and reaches to the end of the text. Without this line
    // npos would be taken as a position, and ende + 1 would wrap to 0 and start the text over.
    if (ende == std::string_view::npos) ende = text.size();
    // A view into text, not a copy. When a long word is cut below, only this view gets shorter;
    // text and the position i are not touched.
    std::string_view wort = text.substr(i, ende - i);
    // Moves past the word and its blank before anything else is decided, so that both uses of
    // continue below go on with the next word instead of seeing this one again.
    i = ende + 1;
    // Two blanks in a row, or one at the start of the text, give an empty word. Dropping it makes
    // a run of blanks count as one; otherwise a line would receive an extra blank for it.
    if (wort.empty()) continue;
    // The 1 is the blank before the word. Equality is allowed, so a line may be exactly breite
    // long: with breite 20 and 15 characters in the line, a word of 4 still fits and one of 5 does
    // not.
    if (zeile.size() + 1 + wort.size() <= b) {
      zeile += ' ';
      zeile += wort;
      continue;
    }
    // The line goes out as it stands, without the word. That also holds for a word too long for
    // any line: the rest of the current line is left free and the cutting begins on a new one. If
    // already the first word does not fit behind the heading, the heading stands alone on its
    // line.
    aus.push_back(zeile);
    // The indent also takes the place of the separating blank, so the first word of a continued
    // line is added directly behind it, without the 1 counted above.
    zeile = "  ";
    // Runs only for words longer than breite - 2. With breite 20 a word of 40 characters is cut
    // into pieces of 18, 18 and 4; the first two become full lines here, and the 4 stay in wort
    // for the line after them.
    while (zeile.size() + wort.size() > b) {
      // Cannot go below zero under the minimum width named above, because zeile holds nothing but
      // the two blanks whenever this line is reached.
      const std::size_t passt = b - zeile.size();
      zeile += wort.substr(0, passt);
      aus.push_back(zeile);
      // Takes off what was just written. The loop ends only because the word gets shorter here;
      // the line itself is reset to its indent each time.
      wort.remove_prefix(passt);
      zeile = "  ";
    }
    // Adds the whole word in the usual case, or the rest of a cut one. That rest is never empty,
    // since a piece is cut off only while the word is longer than the space, so no line made of
    // the indent alone can follow.
    zeile += wort;
  }
  // The loop sends out a line only when the next word no longer fits, so the last one is still
  // open here. An empty text also ends up here and gives a single line with the heading and its
  // colon.
  aus.push_back(zeile);
}

}  // namespace

// An unknown number gets EXTERN, the same answer as method 40. A caller that has to tell the two
// apart must check the number itself; KARTENTEIL_TEXT and KARTE show it by an empty result
// instead.
FAMILIE FAMILIE_VON(int k) {
  const KARTENZEILE* z = Karte(k);
  return z != nullptr ? z->familie : FAMILIE::EXTERN;
}

// The value of t is used as an index without a check, so it has to be one of the named parts. The
// heading is looked up at each call and not kept, and it comes back without the colon that stands
// on the finished card.
std::string_view KARTENTEIL_TITEL(KARTENTEIL t) { return tsp::TEXT(kTeiltitel[static_cast<std::size_t>(t)]); }

// A single paragraph in one piece, without heading or line breaks, for callers that lay it out
// themselves. KARTE takes its text from here too, so both show the same wording.
std::string_view KARTENTEIL_TEXT(int k, KARTENTEIL t) {
  const KARTENZEILE* z = Karte(k);
  // An unknown method gives an empty view instead of an error. The view has no characters behind
  // it, so callers should go by its size and not read its data pointer as a C string.
  if (z == nullptr) return {};
  // The whole German paragraph is the key of the lookup. For methods 12 to 21 the rule is the text
  // joined by VERBUNDEN, which is why the pieces have to be put together before this point and
  // cannot be translated one by one. The index t is not checked here either.
  return tsp::TEXT(z->teile[static_cast<std::size_t>(t)]);
}

// Builds the card line by line: the number and title, then for each part a blank line and the
// wrapped paragraph. The lines are strings of their own, so the result does not depend on the
// views it was made from and can be kept by the caller. The width must satisfy what Umbrechen
// needs, at least 3.
std::vector<std::string> KARTE(int k, int breite) {
  std::vector<std::string> aus;
  // The title comes from the table of the methods and not from the card rows, so the number is
  // looked up in two places.
  const VERFAHREN_ZEILE* v = ZEILE(k);
  // Both tables must know the number. Checking them before the first line is added means that the
  // caller gets either a full card or an empty vector, never a title without paragraphs.
  if (v == nullptr || Karte(k) == nullptr) return aus;
  // This line does not go through Umbrechen, so a long title can be wider than breite. Number and
  // title are separated by two blanks.
  aus.push_back(std::to_string(k) + "  " + std::string(tsp::TEXT(v->titel)));
  for (int t = 0; t < kKartenteile; ++t) {
    // An empty line in front of each part and none behind the last one. With its title, and at
    // least one line per part, a card of four parts has nine lines or more.
    aus.emplace_back();
    // Turns the loop counter into the part it stands for. This needs the values of KARTENTEIL to
    // count up from 0 without gaps, as the arrays for headings and paragraphs need it as well.
    const auto teil = static_cast<KARTENTEIL>(t);
    // Appends to the lines already in aus and does not clear them, so the parts must be handled in
    // the order in which they are to appear.
    Umbrechen(KARTENTEIL_TITEL(teil), KARTENTEIL_TEXT(k, teil), breite, aus);
  }
  return aus;
}

// Collects the German source texts, not their translations: nothing here passes through tsp::TEXT,
// so the result does not depend on the language. Shared paragraphs come once per card that holds
// them; kAufwandPaare, for example, comes eleven times, for method 9 and for 12 to 21. A caller
// that wants each text once has to remove the repeats. The method titles that KARTE prints are not
// added by this function.
std::vector<std::string_view> ERKLAERUNGSTEXTE() {
  // Starts as a copy of the headings, so the constant array stays as it is while the list grows.
  std::vector<std::string_view> t(kTeiltitel.begin(), kTeiltitel.end());
  // The texts belonging to the families' code are kept elsewhere, so the list is handed over for
  // them between the headings and the cards.
  erklaerung_intern::CODETEXTE(t);
  // Goes through the rows themselves, not through the named constants. A paragraph constant that
  // no card uses is therefore missing from the list, while one written directly into a row is
  // included.
  for (const KARTENZEILE& k : kKarten) t.insert(t.end(), k.teile.begin(), k.teile.end());
  return t;
}

}  // namespace tsp_alg
