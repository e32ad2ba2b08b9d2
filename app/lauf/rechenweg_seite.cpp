/*
 * Builds whole HTML pages as strings: the worked solution of a run and the blank task sheet for an
 * instance. RECHENWEG_HTML scans the distance table to settle how lengths are printed, then
 * chooses between the page of search nodes and the page of steps. That number format is handed
 * down by reference to the helpers that print lengths, so one page does not mix two formats.
 * Search nodes and reported steps arrive as separate lists, and BabSeite joins them through
 * knoten_schritt. The helpers return finished markup, so their results are concatenated as they
 * are; plain text such as file names and step texts has to be escaped before it goes in.
 */
#include "app/lauf/rechenweg_seite.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "app/lauf/html_text.h"
#include "app/lauf/rechenweg_intern.h"
#include "solver/verfahren.h"
#include "platform/cp437.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/zahltext.h"

namespace lauf {

namespace {

using tsp::BAB_AUSGANG;
using tsp::BAB_KNOTEN;
using tsp::BAB_ZWEIG;
using platform::operator""_cp;

// The result goes into the page unescaped and without conversion from CP437, which is why the
// literals write umlauts and signs as entities such as &uuml;. A text passed here must be valid
// HTML in each language.
std::string T(std::string_view deutsch) { return SEITENTEXT(deutsch); }

std::string Html(const std::string& s) { return HTML_TEXT(s); }

std::string Stadt(tsp::STADTNR c) { return std::to_string(c); }
std::string Kante(const tsp::KANTE& k) { return KANTE_HTML(k); }
std::string Reise(const tsp::WEG& w) { return REISE_HTML(w); }

// A step's text as the message bar, the step view and `trace` write it.
std::string SchrittZeile(const tsp::SCHRITT& s, std::uint64_t nummer) {
  // The step text comes in CP437 while the page declares UTF-8, so it is converted first and
  // escaped second. `nummer` is printed as given: callers pass the number counted from 1, not the
  // index.
  return "<p class=\"s\"><span class=\"n\">" + std::to_string(nummer) + ".</span> " +
         Html(platform::Cp437ToUtf8(tsp::SCHRITT_TEXT(s))) + "</p>\n";
}

// Returns markup, since Kante joins the two cities with an entity; Knoten therefore inserts it
// without escaping. The root is the one case that names no parent.
std::string Herkunft(const BAB_KNOTEN& k) {
  switch (k.zweig) {
    case BAB_ZWEIG::WURZEL: return T("Anfang: die ganze Tabelle"_cp);
    case BAB_ZWEIG::EIN:
      return T("aus Knoten "_cp) + std::to_string(k.eltern) + T(": Kante "_cp) + Kante(k.kante) + T(" aufgenommen"_cp);
    case BAB_ZWEIG::AUS:
      return T("aus Knoten "_cp) + std::to_string(k.eltern) + T(": Kante "_cp) + Kante(k.kante) + T(" ausgeschlossen"_cp);
  }
  // Reached only by a value without a case above. The switch has no default, so a compiler can
  // warn when the enum gains a value.
  return {};
}

// The decision of a node in one sentence.
std::string Entscheidung(const BAB_KNOTEN& k, const ZAHLEN& z) {
  switch (k.ausgang) {
    case BAB_AUSGANG::VERZWEIGT:
      // k.zeile and k.spalte are positions in the reduced matrix, counted from 0; k.zeilen and
      // k.spalten turn them into city numbers. With zeilen = {1, 3, 4} and zeile = 1 the edge
      // starts at city 3. Both lists are read here even for a record kept without its matrix, so
      // they must be filled there too.
      return T("Die Null "_cp) + Kante({k.zeilen[k.zeile], k.spalten[k.spalte]}) + T(" hat die gr&ouml;&szlig;te Strafe "_cp) +
             z(k.strafe) + T(": die Suche nimmt diese Kante zuerst auf und schlie&szlig;t sie danach aus (Schranke dort "_cp) +
             z(k.ausschluss_schranke) + ").";
    case BAB_AUSGANG::SCHRANKE:
      // Equality cuts as well: a node with bound 120 against a best length of 120 cannot lead to a
      // shorter tour.
      return T("Schranke "_cp) + z(k.schranke) + T(" &ge; beste L&auml;nge "_cp) + z(k.bestlaenge) + T(": abgeschnitten."_cp);
    case BAB_AUSGANG::LEER:
      return T("Eine Zeile oder Spalte hat keinen erlaubten Eintrag mehr: abgeschnitten."_cp);
    case BAB_AUSGANG::RUNDREISE:
      // The bound is printed as the tour's length: with two rows and two columns left the closing
      // edges are settled, so nothing is left to estimate.
      return T("Nur noch eine 2&times;2-Matrix: sie schlie&szlig;t die Rundreise "_cp) + Reise(k.rundreise) +
             T(" der L&auml;nge "_cp) + z(k.schranke) + T(", die neue beste."_cp);
    case BAB_AUSGANG::NICHT_BESUCHT:
      return T("Schranke "_cp) + z(k.schranke) + T(" &ge; beste L&auml;nge "_cp) + z(k.bestlaenge) +
             T(": der Zweig wird nicht untersucht."_cp);
  }
  return {};
}

// Needs a record that still has its matrix, which Knoten checks before the call. The m x m grid
// gets the cities as headings, a last column with the row reductions and a last row with the
// column reductions.
std::string Matrix(const BAB_KNOTEN& k, const ZAHLEN& z) {
  const int m = k.Groesse();
  std::map<std::pair<int, int>, std::int32_t> strafen;
  // Keyed by position in the matrix, so the cell loop below can look up its own penalty. A record
  // {zeile 1, spalte 2, strafe 7000} puts a small 7 under the zero in the second row, third
  // column, when lengths print as whole numbers.
  for (const tsp::BAB_NULL& n : k.nullen) strafen[{n.zeile, n.spalte}] = n.strafe;
  std::string h = "<table class=\"m\">\n<tr><th></th>";
  for (int j = 0; j < m; ++j) h += "<th>" + Stadt(k.spalten[j]) + "</th>";
  h += "<th class=\"r\">Red.</th></tr>\n";
  for (int i = 0; i < m; ++i) {
    h += "<tr><th>" + Stadt(k.zeilen[i]) + "</th>";
    for (int j = 0; j < m; ++j) {
      const std::int32_t e = k.Eintrag(i, j);
      // A forbidden entry gets its own grey cell and skips the rest, so it carries neither the
      // mark of the chosen zero nor a penalty.
      if (e >= tsp::MAXSTRECKE) {
        h += "<td class=\"v\">&infin;</td>";
        continue;
      }
      const bool gewaehlt = i == k.zeile && j == k.spalte;
      h += gewaehlt ? "<td class=\"g\">" : "<td>";
      h += z(e);
      const auto s = strafen.find({i, j});
      if (s != strafen.end()) h += "<sup>" + z(s->second) + "</sup>";
      h += "</td>";
    }
    h += "<td class=\"r\">" + z(k.zeilen_reduktion[i]) + "</td></tr>\n";
  }
  h += "<tr><th class=\"r\">Red.</th>";
  for (int j = 0; j < m; ++j) h += "<td class=\"r\">" + z(k.spalten_reduktion[j]) + "</td>";
  // The corner stays empty because Knoten writes both reduction sums in the sentence below the
  // table.
  h += "<td class=\"r\"></td></tr>\n</table>\n";
  return h;
}

// A node's section; `schritte` the steps of the search that belong to it:
// the exclude that led to it, then the step it leads to.
std::string Knoten(const BAB_KNOTEN& k, const ZAHLEN& z, const std::string& schritte) {
  std::string h = "<section class=\"knoten\">\n";
  // A branch cut unvisited has no node number of its own, so its heading names the excluded edge
  // and the parent instead. It returns before the reductions, as there is no reduced matrix to
  // account for.
  if (k.ausgang == BAB_AUSGANG::NICHT_BESUCHT) {
    h += "<h3>" + T("Ausschluss von "_cp) + Kante(k.kante) + T(" in Knoten "_cp) + std::to_string(k.eltern) + "</h3>\n";
    h += "<p>" + Entscheidung(k, z) + "</p>\n" + schritte + "</section>\n";
    return h;
  }
  h += "<h3>" + T("Knoten "_cp) + std::to_string(k.nummer) + " <span class=\"h\">(" + Herkunft(k) + ")</span></h3>\n";
  // Records beyond the matrix limits come without one; heading, bound and decision are still
  // written for them.
  if (!k.matrix.empty()) h += Matrix(k, z);
  std::int64_t zeilen = 0;
  std::int64_t spalten = 0;
  for (const std::int32_t r : k.zeilen_reduktion) zeilen += r;
  for (const std::int32_t r : k.spalten_reduktion) spalten += r;
  h += "<p>";
  // The split into rows and columns needs the separate reductions; without them the total alone is
  // given. Row reductions 2, 0, 1 and column reductions 0, 4, 0 read as 3 + 4 = 7, where the 7 is
  // the stored k.reduktion and not the sum formed here.
  if (!k.zeilen_reduktion.empty()) {
    h += T("Reduktion: Zeilen "_cp) + z(zeilen) + T(" + Spalten "_cp) + z(spalten) + " = " + z(k.reduktion) + ". ";
  } else {
    h += T("Reduktion "_cp) + z(k.reduktion) + ". ";
  }
  // Three stored fields, not a calculation: the line is true only while the record keeps schranke
  // = kosten_vorher + reduktion, for example 100 + 7 = 107.
  h += T("Schranke "_cp) + z(k.kosten_vorher) + " + " + z(k.reduktion) + " = <b>" + z(k.schranke) + "</b>";
  // A negative bestlaenge means that no tour had been found when the node was reached; 0 counts as
  // a real length.
  h += k.bestlaenge >= 0 ? T(", beste L&auml;nge bisher "_cp) + z(k.bestlaenge) + ".</p>\n"
                         : T(", noch keine Rundreise."_cp) + "</p>\n";
  h += "<p class=\"e\">" + Entscheidung(k, z) + "</p>\n" + schritte + "</section>\n";
  return h;
}

// Headings count cities from 1, the table from 0. Row by row storage puts the way from city 3 to
// city 4 of 5 at index 2 * 5 + 3 = 13. The diagonal is printed as infinity without being read, so
// its stored value does not matter.
std::string Tabelle(const RECHENWEG& r, const ZAHLEN& z) {
  std::string h = "<p>" + T("Zeile: von, Spalte: nach."_cp) + "</p>\n<table class=\"m\">\n<tr><th></th>";
  for (int j = 1; j <= r.n; ++j) h += "<th>" + std::to_string(j) + "</th>";
  h += "</tr>\n";
  for (int i = 0; i < r.n; ++i) {
    h += "<tr><th>" + std::to_string(i + 1) + "</th>";
    for (int j = 0; j < r.n; ++j) {
      h += i == j ? "<td class=\"v\">&infin;</td>"
                  : "<td>" + z(r.tabelle[static_cast<std::size_t>(i) * r.n + j]) + "</td>";
    }
    h += "</tr>\n";
  }
  return h + "</table>\n";
}

// The page's head and style, for both kinds of page.
std::string Kopf(const std::string& titel) {
  // `titel` is inserted as it is, so callers pass escaped text. The style is inline to keep the
  // page a single file. section.schritt is 340px wide to hold the pictures that SchrittSeite
  // requests with 330; change the two together.
  return "<!DOCTYPE html>\n<html lang=\"" + std::string(tsp::SPRACHEN()[tsp::SPRACHE()]) +
         "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + titel + "</title>\n"
         "<style>\n"
         "body{font-family:sans-serif;margin:1.5em;color:#111;max-width:60em}\n"
         "table{border-collapse:collapse;margin:0.4em 0 0.6em}\n"
         "th,td{border:1px solid #bbb;padding:0.1em 0.35em;text-align:right;font-variant-numeric:tabular-nums;"
         "vertical-align:top}\n"
         "table.m{font-size:0.85em}\n"
         "th{background:#eee}\n"
         "td.v{color:#999;background:#f3f3f3}\n"
         "td.g{outline:2px solid #c62828;outline-offset:-2px;font-weight:bold}\n"
         "td.r,th.r{background:#fff8dc;font-style:italic}\n"
         "sup{display:block;color:#1565c0;font-size:0.8em;line-height:1.1}\n"
         ".h{font-weight:normal;font-size:0.9em;color:#444}\n"
         "p.e{font-weight:bold}\n"
         "p.s{margin:0.15em 0;font-size:0.9em}\n"
         "span.n{color:#555;font-variant-numeric:tabular-nums}\n"
         ".hinweis{border-left:4px solid #c62828;padding-left:0.6em}\n"
         "section.schritt{display:inline-block;vertical-align:top;width:340px;margin:0 1em 1em 0}\n"
         "ul.legende{list-style:none;padding:0}\n"
         "ul.legende svg{display:inline;margin:0;vertical-align:middle}\n"
         ".baum{overflow-x:auto}\n"
         "svg{display:block;margin:0.5em 0 1.5em}\n"
         "section.schritt svg{margin:0.3em 0}\n"
         "@page{size:A4;margin:15mm}\n"
         "@media print{body{margin:0;max-width:none;font-size:10pt}table.m{font-size:7pt}"
         "section.knoten,section.schritt,svg{break-inside:avoid}"
         "h2{break-after:avoid}.baum{overflow:visible}svg{max-width:100%;height:auto}}\n"
         "</style>\n</head>\n<body>\n";
}

std::string Ende() { return "</body>\n</html>\n"; }

// The page of method 30: the nodes as on paper.
std::string BabSeite(const RECHENWEG& r, const ZAHLEN& z) {
  // The file name is already UTF-8, so unlike the step texts it is escaped without a conversion.
  std::string h = Kopf("Branch and Bound: " + Html(r.datei));
  h += "<h1>" + T("Branch and Bound, Schritt f&uuml;r Schritt"_cp) + "</h1>\n";
  h += "<p>" + T("Datei "_cp) + Html(r.datei) + ", " + std::to_string(r.n) +
       T(" St&auml;dte, Verfahren 30 (TSP: Branch and Bound). L&auml;ngen wie auf dem Bildschirm"_cp) +
       (z.ganz ? T(", ganze Zahlen ohne Nachkommastellen"_cp) : "") + ".</p>\n";

  h += "<h2>" + T("Entfernungstabelle"_cp) + "</h2>\n" + Tabelle(r, z);

  h += "<h2>" + T("So wird gerechnet"_cp) + "</h2>\n<p>";
  // The penalty rule in numbers: if the smallest other entry is 3 in the zero's row and 2 in its
  // column, the penalty is 5. Leaving that edge out raises the bound by at least this much, which
  // is why the largest penalty is chosen.
  h += T("In jedem Knoten wird jede Zeile um ihr Minimum vermindert, dann jede "
       "Spalte (Spalte und Zeile &bdquo;Red.&ldquo;); die Summe erh&ouml;ht die Schranke. &infin; ist ein "
       "verbotener Eintrag: die Diagonale, eine ausgeschlossene Kante und die Kante, die eine aufgenommene zu einem "
       "zu kurzen Kreis schl&ouml;sse. Klein unter jeder Null steht ihre Strafe: der kleinste andere Eintrag "
       "ihrer Zeile plus der ihrer Spalte (0, wenn dort noch eine Null steht). Verzweigt wird auf der Null mit der "
       "gr&ouml;&szlig;ten Strafe (rot umrandet; bei Gleichstand die erste Zeile um Zeile): erst wird die Kante "
       "aufgenommen, dann ausgeschlossen. Ein Zweig endet, sobald seine Schranke die beste L&auml;nge "
       "erreicht."_cp) + "</p>\n";
  h += "<p>" + T("Unter jedem Knoten stehen die Schritte der Suche, die zu ihm geh&ouml;ren, nummeriert wie in der "
                 "Schrittanzeige: der Ausschluss, der zu ihm f&uuml;hrte, dann der Schritt, zu dem er f&uuml;hrt."_cp) +
       "</p>\n";

  h += "<h2>" + T("Die Knoten in der Reihenfolge der Suche"_cp) + "</h2>\n";
  // Counts the sections of numbered nodes. Unvisited branches have number 0 and are left out, so
  // the figure can be set against r.besucht in the closing note.
  std::uint64_t gezeigt = 0;
  bool ende_notiert = false;
  for (std::size_t i = 0; i < r.knoten.size(); ++i) {
    const BAB_KNOTEN& k = r.knoten[i];
    // Number 0 passes this test, so unvisited branches are still shown until the first node past
    // the limit. With a limit of 200, one that follows node 200 appears and node 201 ends the
    // list.
    if (k.nummer > r.max_matrizen) {
      ende_notiert = true;
      break;
    }
    // Tied to node 1 so that the note appears once, ahead of the first node's section.
    if (r.n > kRechenwegMatrixStaedte && k.nummer == 1) {
      h += "<p class=\"hinweis\">" + T("Mehr als "_cp) + std::to_string(kRechenwegMatrixStaedte) +
           T(" St&auml;dte: die Matrizen fehlen, jeder Knoten steht mit Schranke und Entscheidung da."_cp) + "</p>\n";
    }
    // Its steps: those after the previous record's own step, up to its own.
    std::string schritte;
    // knoten_schritt holds the index of each record's own step. With {0, 2, 3} the first record
    // gets step 0, the second steps 1 and 2, the third step 3; they are printed as 1, 2 to 3, and
    // 4. The step before a record's own is the exclude that led to it.
    const std::uint64_t von = i == 0 ? 0 : r.knoten_schritt[i - 1] + 1;
    const std::uint64_t bis = i < r.knoten_schritt.size() ? r.knoten_schritt[i] : von;
    // The second test is needed because fewer steps may be kept than the records refer to; such
    // records appear with fewer steps or none.
    for (std::uint64_t j = von; j <= bis && j < r.schritte.size(); ++j) schritte += SchrittZeile(r.schritte[j], j + 1);
    h += Knoten(k, z, schritte);
    if (k.nummer) ++gezeigt;
  }
  // r.eintraege counts the records of the whole search, so the note also appears when the kept
  // list ran out before the node limit was reached.
  if (ende_notiert || r.eintraege > r.knoten.size()) {
    h += "<p class=\"hinweis\">" + T("Hier enden die Knoten nach "_cp) + std::to_string(gezeigt) + T(" von "_cp) +
         std::to_string(r.besucht) + T(" (Grenze "_cp) + (r.kommandozeile ? "--max-nodes " : "") +
         std::to_string(r.max_matrizen) + (r.kommandozeile ? std::string() : T(" Knoten"_cp)) +
         T("); der Suchbaum unten geht weiter."_cp) + "</p>\n";
  }

  h += "<h2>" + T("Suchbaum"_cp) + "</h2>\n<p>";
  h += T("Jeder Kasten ein Knoten mit Nummer und Schranke; +a&ndash;b: Kante aufgenommen, "
       "&minus;a&ndash;b: ausgeschlossen. Rot: abgeschnitten (gestrichelt: nicht untersucht), blau: eine neue beste "
       "Rundreise, gr&uuml;n: der Weg zur besten."_cp) + "</p>\n";
  // Drawn before its text is written, because the note on folding and the counts come from the
  // drawing's result, yet stand above the picture.
  const SUCHBAUM_ZEICHNUNG baum = SUCHBAUM(r, z);
  if (baum.gefaltet) {
    h += "<p>" + T("Der ganze Baum passt nicht auf eine Seite (er hat mehr als 14 Bl&auml;tter oder 12 Ebenen): "
                   "gezeigt ist der Weg vom ersten Knoten zur besten Rundreise, neben jedem Knoten darauf sein "
                   "Geschwister. Ein doppelt gerahmter Kasten steht f&uuml;r seinen ganzen Teilbaum, daneben die "
                   "Zahl der Eintr&auml;ge darin; ein Bild je 11 Ebenen."_cp) + "</p>\n";
  }
  h += "<p class=\"zaehlung\">" + T("Gezeichnet "_cp) + std::to_string(baum.gezeichnet) + T(" von "_cp) +
       std::to_string(r.eintraege) + T(" Eintr&auml;gen (besuchte Knoten und unbesucht abgeschnittene "
                                       "Ausschl&uuml;sse), ausgelassen "_cp) +
       std::to_string(baum.ausgelassen) + ".</p>\n";
  h += "<div class=\"baum\">\n" + baum.html + "</div>\n";

  h += "<h2>" + T("Ergebnis"_cp) + "</h2>\n<p>" + T("Rundreise "_cp) + Reise(r.tour) + T(", L&auml;nge "_cp) + "<b>" +
       z(r.laenge) + "</b>" + T(", nach "_cp) + std::to_string(r.besucht) + T(" Knoten."_cp) + "</p>\n";
  return h + Ende();
}

// The page of every other method: the instance, the steps with their
// pictures, the result.
std::string SchrittSeite(const RECHENWEG& r, const ZAHLEN& z) {
  // Null for a method number without a row; the page is then written with an empty title and no
  // start city.
  const tsp_alg::VERFAHREN_ZEILE* zeile = tsp_alg::ZEILE(r.verfahren);
  const std::string titel = zeile ? Html(platform::Cp437ToUtf8(tsp::TEXT(zeile->titel))) : std::string();
  const std::string verfahren = T("Verfahren "_cp) + std::to_string(r.verfahren);
  std::string h = Kopf(verfahren + ": " + Html(r.datei));
  h += "<h1>" + titel + T(", Schritt f&uuml;r Schritt"_cp) + "</h1>\n";
  h += "<p>" + T("Datei "_cp) + Html(r.datei) + ", " + std::to_string(r.n) + T(" St&auml;dte, "_cp) + verfahren +
       " (" + titel + ")";
  // Printed only when the method's flags say that it asks for a start city and one is set; 0
  // stands for none.
  if (r.start != 0 && zeile && (zeile->fragen & tsp_alg::STARTSTADT)) h += T(", Startpunkt "_cp) + std::to_string(r.start);
  h += ". " + T("L&auml;ngen wie auf dem Bildschirm"_cp) + (z.ganz ? T(", ganze Zahlen ohne Nachkommastellen"_cp) : "") +
       T("; die Schritte schreiben sie wie die Meldezeile."_cp) + "</p>\n";
  // Tests whether a seed is present, not its value, so seed 0 is printed too.
  if (r.saat) {
    h += "<p>" + T("Zufallszahlen aus der Saat "_cp) + std::to_string(*r.saat) + T(": derselbe Lauf wieder mit "_cp) +
         "<code>--seed " + std::to_string(*r.saat) + "</code>.</p>\n";
  }

  // Shared by the map and the step pictures, so that KARTENLEGENDE can explain what was drawn in
  // them.
  std::uint32_t rollen = 0;
  if (r.art == tsp::KART) {
    h += "<h2>" + T("Karte"_cp) + "</h2>\n";
    tsp::SCHRITTKARTE leer;
    h += KARTENBILD(r, leer, 640, true, "", rollen);
  } else {
    h += "<h2>" + T("Entfernungstabelle"_cp) + "</h2>\n";
    h += Tabelle(r, z);
    h += "<p>" + T("Die Bilder legen die St&auml;dte so auf die Karte, wie der Bildschirm sie zeigt."_cp) + "</p>\n";
  }

  h += "<h2>" + T("Die Schritte"_cp) + "</h2>\n";
  const std::uint64_t gehalten = r.schritte.size();
  // Chosen from the steps kept, not from those made: the last picture then belongs to the last
  // step listed, and r.schritte is not read past its end.
  const std::vector<std::uint64_t> bilder = RECHENWEG_BILDSCHRITTE(gehalten, r.n);
  if (r.schritte_gesamt == 0) {
    h += "<p>" + T("Das Verfahren hat keinen Schritt gemacht: der Weg bleibt, wie er war."_cp) + "</p>\n";
  } else {
    h += "<p>" + std::to_string(r.schritte_gesamt) + T(" Schritte, jeder mit dem Text der Schrittanzeige. "_cp);
    if (r.n <= kRechenwegBildStaedte) {
      h += T("Bis "_cp) + std::to_string(kRechenwegBildStaedte) + T(" St&auml;dte hat jeder Schritt sein Bild."_cp);
    } else {
      // The same rounding up as in RECHENWEG_BILDSCHRITTE, repeated to name k in the text, so the
      // two must change together. 100 kept steps give (100 + 11) / 12 = 9.
      const std::uint64_t k = (gehalten + kRechenwegBilder - 1) / kRechenwegBilder;
      h += T("&Uuml;ber "_cp) + std::to_string(kRechenwegBildStaedte) +
           T(" St&auml;dten hat jeder k-te Schritt ein Bild, vom ersten an, und der letzte: k = Schritte / "_cp) +
           std::to_string(kRechenwegBilder) + T(", aufgerundet, hier "_cp) + std::to_string(k) + ".";
    }
    h += "</p>\n";
  }
  // Each picture heads the steps up to the next one. The pictures first,
  // for the legend of what they drew.
  std::string schritte;
  std::size_t naechstes = 0;
  for (std::uint64_t i = 1; i <= gehalten; ++i) {
    // `bilder` is ascending and starts with 1, so one index is enough, and a section is open
    // before the first step line is written. Each later picture closes the section before it.
    if (naechstes < bilder.size() && bilder[naechstes] == i) {
      if (naechstes > 0) schritte += "</section>\n";
      schritte += "<section class=\"schritt\">\n";
      schritte += KARTENBILD(r, tsp::SCHRITT_KARTE(r.schritte[i - 1], r.n), 330, r.n <= 20,
                             "data-schritt=\"" + std::to_string(i) + "\"", rollen);
      ++naechstes;
    }
    schritte += SchrittZeile(r.schritte[i - 1], i);
  }
  // Closes the section of the last picture, which no following picture closes. Without kept steps
  // none was opened.
  if (gehalten > 0) schritte += "</section>\n";
  if (gehalten > 0) h += KARTENLEGENDE(rollen) + schritte;
  if (r.schritte_gesamt > gehalten) {
    h += "<p class=\"hinweis\">" + T("Hier enden die Schritte nach "_cp) + std::to_string(gehalten) + T(" von "_cp) +
         std::to_string(r.schritte_gesamt) + ".</p>\n";
  }

  h += "<h2>" + T("Ergebnis"_cp) + "</h2>\n";
  tsp::SCHRITTKARTE ergebnis;
  // A WEG counts from 1, so the pairs start at i = 2: the tour 1, 3, 2, 1 gives the strokes 1-3,
  // 3-2 and 2-1. Unset entries (0) and a city followed by itself draw nothing.
  for (int i = 2; i <= r.tour.size(); ++i) {
    if (r.tour[i - 1] != r.tour[i] && r.tour[i - 1] != 0 && r.tour[i] != 0)
      ergebnis.striche.push_back({r.tour[i - 1], r.tour[i], tsp::KARTENROLLE::WEG});
  }
  // The legend is already in the page, so what this picture reports goes to a variable that is not
  // read again.
  std::uint32_t egal = 0;
  h += KARTENBILD(r, ergebnis, 480, r.n <= 40, "", egal);
  // A round trip names its start again at the end: three cities give four entries, such as 1, 3,
  // 2, 1. Because of r.n > 0 and the size test, first() and last() are reached only with at least
  // two entries.
  const bool rund = r.tour.size() == r.n + 1 && r.n > 0 && r.tour.first() == r.tour.last();
  h += "<p>" + (rund ? T("Rundreise "_cp) : T("Weg "_cp)) + Reise(r.tour) + T(", L&auml;nge "_cp) + "<b>" +
       z(r.laenge) + "</b>.</p>\n";
  return h + Ende();
}

}  // namespace

// Title, task and answer forms are inserted as the HTML they already are; escaping them here would
// show their entities as text.
std::string AUFGABENBLATT_HTML(const RECHENWEG& r, const AUFGABENBLATT& a) {
  ZAHLEN z;
  for (const std::int32_t v : r.tabelle) z.ganz = z.ganz && v % 1000 == 0;
  std::string h = Kopf(a.titel);
  h += "<h1>" + a.titel + "</h1>\n<p>" + T("Name: "_cp) + "______________________________</p>\n";
  h += "<p>" + a.aufgabe + "</p>\n";
  std::uint32_t rollen = 0;
  if (r.art == tsp::KART) {
    h += "<h2>" + T("Karte"_cp) + "</h2>\n";
    tsp::SCHRITTKARTE leer;
    h += KARTENBILD(r, leer, 640, true, "", rollen);
  } else {
    h += "<h2>" + T("Entfernungstabelle"_cp) + "</h2>\n" + Tabelle(r, z);
  }
  // Boxes wide enough for three edges, one under the other, so the sheet
  // prints as a list to fill in.
  h += "<h2>" + T("Antworten"_cp) + "</h2>\n<table class=\"felder\">\n";
  for (std::size_t q = 0; q < a.felder.size(); ++q) {
    // The style in Kopf has no rule for this class, so the answer box brings its border and size
    // along.
    h += "<tr><th>" + std::to_string(q + 1) + "</th><td class=\"form\">" + a.felder[q] +
         "</td><td class=\"feld\" style=\"border:1px solid #000;width:14em;height:1.6em\"></td></tr>\n";
  }
  h += "</table>\n";
  return h + Ende();
}

std::string SEITENTEXT(std::string_view deutsch) { return std::string(tsp::TEXT(deutsch)); }

// Lengths are held in thousandths. With `ganz` set, 12000 prints as 12, and the division would
// silently drop a remainder, so it may be set only when the shown lengths are multiples of 1000.
// Sums, differences and minima of such multiples are multiples again, so checking the table also
// covers reductions, penalties and bounds. The infinity test comes first and applies to any value
// that reaches MAXSTRECKE.
std::string ZAHLEN::operator()(std::int64_t v) const {
  if (v >= tsp::MAXSTRECKE) return "&infin;";
  if (ganz) return std::to_string(v / 1000);
  return HTML_TEXT(tsp::LAENGE_TEXT(v));
}

std::string KANTE_HTML(const tsp::KANTE& k) { return std::to_string(k.von) + "&ndash;" + std::to_string(k.nach); }

// Counts from 1 and puts the dash before each city but the first; an empty tour gives an empty
// string.
std::string REISE_HTML(const tsp::WEG& w) {
  std::string t;
  for (int i = 1; i <= w.size(); ++i) t += (i > 1 ? "&ndash;" : "") + std::to_string(w[i]);
  return t;
}

// Returns step numbers, not indices, beginning with 1 if there are steps at all; SchrittSeite
// relies on both. Above the city limit 2000 steps give k = 2011 / 12 = 167, so the pictures fall
// on 1, 168 and so on to 1838, and 2000 is added as the thirteenth. For 0 steps k may be 0, but
// the loop does not run then.
std::vector<std::uint64_t> RECHENWEG_BILDSCHRITTE(std::uint64_t gesamt, int n) {
  std::vector<std::uint64_t> b;
  const std::uint64_t k = n <= kRechenwegBildStaedte ? 1 : (gesamt + kRechenwegBilder - 1) / kRechenwegBilder;
  for (std::uint64_t i = 1; i <= gesamt; i += k) b.push_back(i);
  // The test for 0 comes first because back() must not be called on an empty vector. The
  // comparison avoids a duplicate where the stride already hits the last step, as with 100 steps
  // and k = 9.
  if (gesamt > 0 && b.back() != gesamt) b.push_back(gesamt);
  return b;
}

std::string RECHENWEG_HTML(const RECHENWEG& r) {
  ZAHLEN z;
  for (int i = 0; i < r.n; ++i) {
    for (int j = 0; j < r.n; ++j) {
      const std::int32_t e = r.tabelle[static_cast<std::size_t>(i) * r.n + j];
      // One allowed length that is no multiple of 1000, such as 7500, switches the whole page to
      // lengths with decimals. The diagonal and forbidden entries are passed over, since they
      // print as infinity in either format.
      if (i != j && e < tsp::MAXSTRECKE && e % 1000 != 0) z.ganz = false;
    }
  }
  // A search tree's page shows its nodes; every other method its steps.
  const tsp_alg::VERFAHREN_ZEILE* zeile = tsp_alg::ZEILE(r.verfahren);
  // A method number without a row takes the step page, which copes with the missing title.
  return zeile != nullptr && (zeile->art & tsp_alg::SUCHBAUM) ? BabSeite(r, z) : SchrittSeite(r, z);
}

}  // namespace lauf
