#include "app/lauf/rechenweg_seite.h"

#include <algorithm>
#include <map>

#include "app/lauf/html_text.h"
#include "platform/cp437.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/zahltext.h"

namespace lauf {

namespace {

using tsp::BAB_AUSGANG;
using tsp::BAB_KNOTEN;
using tsp::BAB_ZWEIG;
using platform::operator""_cp;

// A text of the page in the chosen language: the catalogue holds these as
// the page writes them, plain ASCII with HTML's entities.
std::string T(std::string_view deutsch) { return std::string(tsp::TEXT(deutsch)); }

std::string Html(const std::string& s) { return HTML_TEXT(s); }

// Numbers as the screen writes lengths, but whole ones without ".000" when
// the whole table is whole: then every reduction, penalty and bound is too.
struct ZAHLEN {
  bool ganz = true;
  std::string operator()(std::int64_t v) const {
    if (v >= tsp::MAXSTRECKE) return "&infin;";
    if (ganz) return std::to_string(v / 1000);
    return Html(tsp::LAENGE_TEXT(v));
  }
};

std::string Stadt(tsp::STADTNR c) { return std::to_string(c); }
std::string Kante(const tsp::KANTE& k) { return Stadt(k.von) + "&ndash;" + Stadt(k.nach); }

std::string Reise(const tsp::WEG& w) {
  std::string t;
  for (int i = 1; i <= w.size(); ++i) t += (i > 1 ? "&ndash;" : "") + Stadt(w[i]);
  return t;
}

std::string Herkunft(const BAB_KNOTEN& k) {
  switch (k.zweig) {
    case BAB_ZWEIG::WURZEL: return T("Anfang: die ganze Tabelle"_cp);
    case BAB_ZWEIG::EIN:
      return T("aus Knoten "_cp) + std::to_string(k.eltern) + T(": Kante "_cp) + Kante(k.kante) + T(" aufgenommen"_cp);
    case BAB_ZWEIG::AUS:
      return T("aus Knoten "_cp) + std::to_string(k.eltern) + T(": Kante "_cp) + Kante(k.kante) + T(" ausgeschlossen"_cp);
  }
  return {};
}

// The decision of a node in one sentence.
std::string Entscheidung(const BAB_KNOTEN& k, const ZAHLEN& z) {
  switch (k.ausgang) {
    case BAB_AUSGANG::VERZWEIGT:
      return T("Die Null "_cp) + Kante({k.zeilen[k.zeile], k.spalten[k.spalte]}) + T(" hat die gr&ouml;&szlig;te Strafe "_cp) +
             z(k.strafe) + T(": die Suche nimmt diese Kante zuerst auf und schlie&szlig;t sie danach aus (Schranke dort "_cp) +
             z(k.ausschluss_schranke) + ").";
    case BAB_AUSGANG::SCHRANKE:
      return T("Schranke "_cp) + z(k.schranke) + T(" &ge; beste L&auml;nge "_cp) + z(k.bestlaenge) + T(": abgeschnitten."_cp);
    case BAB_AUSGANG::LEER:
      return T("Eine Zeile oder Spalte hat keinen erlaubten Eintrag mehr: abgeschnitten."_cp);
    case BAB_AUSGANG::RUNDREISE:
      return T("Nur noch eine 2&times;2-Matrix: sie schlie&szlig;t die Rundreise "_cp) + Reise(k.rundreise) +
             T(" der L&auml;nge "_cp) + z(k.schranke) + T(", die neue beste."_cp);
    case BAB_AUSGANG::NICHT_BESUCHT:
      return T("Schranke "_cp) + z(k.schranke) + T(" &ge; beste L&auml;nge "_cp) + z(k.bestlaenge) +
             T(": der Zweig wird nicht untersucht."_cp);
  }
  return {};
}

std::string Matrix(const BAB_KNOTEN& k, const ZAHLEN& z) {
  const int m = k.Groesse();
  std::map<std::pair<int, int>, std::int32_t> strafen;
  for (const tsp::BAB_NULL& n : k.nullen) strafen[{n.zeile, n.spalte}] = n.strafe;
  std::string h = "<table class=\"m\">\n<tr><th></th>";
  for (int j = 0; j < m; ++j) h += "<th>" + Stadt(k.spalten[j]) + "</th>";
  h += "<th class=\"r\">Red.</th></tr>\n";
  for (int i = 0; i < m; ++i) {
    h += "<tr><th>" + Stadt(k.zeilen[i]) + "</th>";
    for (int j = 0; j < m; ++j) {
      const std::int32_t e = k.Eintrag(i, j);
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
  h += "<td class=\"r\"></td></tr>\n</table>\n";
  return h;
}

std::string Knoten(const BAB_KNOTEN& k, const ZAHLEN& z) {
  std::string h = "<section class=\"knoten\">\n";
  if (k.ausgang == BAB_AUSGANG::NICHT_BESUCHT) {
    h += "<h3>" + T("Ausschluss von "_cp) + Kante(k.kante) + T(" in Knoten "_cp) + std::to_string(k.eltern) + "</h3>\n";
    h += "<p>" + Entscheidung(k, z) + "</p>\n</section>\n";
    return h;
  }
  h += "<h3>" + T("Knoten "_cp) + std::to_string(k.nummer) + " <span class=\"h\">(" + Herkunft(k) + ")</span></h3>\n";
  if (!k.matrix.empty()) h += Matrix(k, z);
  std::int64_t zeilen = 0;
  std::int64_t spalten = 0;
  for (const std::int32_t r : k.zeilen_reduktion) zeilen += r;
  for (const std::int32_t r : k.spalten_reduktion) spalten += r;
  h += "<p>";
  if (!k.zeilen_reduktion.empty()) {
    h += T("Reduktion: Zeilen "_cp) + z(zeilen) + T(" + Spalten "_cp) + z(spalten) + " = " + z(k.reduktion) + ". ";
  } else {
    h += T("Reduktion "_cp) + z(k.reduktion) + ". ";
  }
  h += T("Schranke "_cp) + z(k.kosten_vorher) + " + " + z(k.reduktion) + " = <b>" + z(k.schranke) + "</b>";
  h += k.bestlaenge >= 0 ? T(", beste L&auml;nge bisher "_cp) + z(k.bestlaenge) + ".</p>\n"
                         : T(", noch keine Rundreise."_cp) + "</p>\n";
  h += "<p class=\"e\">" + Entscheidung(k, z) + "</p>\n</section>\n";
  return h;
}

// The tree: every record a box (an unvisited exclude a dashed one), laid
// out by leaves from the left, each parent above the middle of its children.
std::string Baum(const std::vector<BAB_KNOTEN>& k, const ZAHLEN& z) {
  const std::size_t n = k.size();
  std::map<std::uint64_t, std::size_t> index;  // node number -> record
  std::vector<std::vector<std::size_t>> kinder(n);
  std::vector<long> eltern(n, -1);
  for (std::size_t i = 0; i < n; ++i) {
    if (k[i].nummer != 0) index[k[i].nummer] = i;
    if (k[i].zweig == BAB_ZWEIG::WURZEL) continue;
    const auto p = index.find(k[i].eltern);
    if (p == index.end()) continue;
    kinder[p->second].push_back(i);
    eltern[i] = static_cast<long>(p->second);
  }
  // The path to the optimum: the last new best and its ancestors.
  std::vector<bool> pfad(n, false);
  for (std::size_t i = n; i-- > 0;) {
    if (k[i].ausgang != BAB_AUSGANG::RUNDREISE) continue;
    for (long j = static_cast<long>(i); j >= 0; j = eltern[j]) pfad[j] = true;
    break;
  }
  std::vector<double> x(n, 0);
  std::vector<int> y(n, 0);
  double blatt = 0;
  int tiefste = 0;
  // Depth first without recursion: the tree may be a thousand levels deep.
  std::vector<std::pair<std::size_t, std::size_t>> stapel;
  for (std::size_t w = 0; w < n; ++w) {
    if (eltern[w] >= 0) continue;
    stapel.push_back({w, 0});
    while (!stapel.empty()) {
      auto& [v, c] = stapel.back();
      if (c < kinder[v].size()) {
        const std::size_t kind = kinder[v][c++];
        y[kind] = y[v] + 1;
        tiefste = std::max(tiefste, y[kind]);
        stapel.push_back({kind, 0});
        continue;
      }
      if (kinder[v].empty()) {
        x[v] = blatt++;
      } else {
        x[v] = (x[kinder[v].front()] + x[kinder[v].back()]) / 2;
      }
      stapel.pop_back();
    }
  }
  constexpr int kB = 76;  // column width
  constexpr int kH = 64;  // row height
  const auto X = [&](std::size_t i) { return static_cast<int>(10 + x[i] * kB + kB / 2); };
  const auto Y = [&](std::size_t i) { return 10 + y[i] * kH + 16; };
  const int breite = static_cast<int>(20 + std::max(blatt, 1.0) * kB);
  const int hoehe = 20 + (tiefste + 1) * kH;
  std::string s = "<svg viewBox=\"0 0 " + std::to_string(breite) + " " +
                  std::to_string(hoehe) + "\" width=\"" + std::to_string(breite) + "\" height=\"" +
                  std::to_string(hoehe) + "\" font-family=\"monospace\" font-size=\"11\">\n";
  for (std::size_t i = 0; i < n; ++i) {
    if (eltern[i] < 0) continue;
    const std::size_t p = static_cast<std::size_t>(eltern[i]);
    const bool auf = pfad[i] && pfad[p];
    s += "<line x1=\"" + std::to_string(X(p)) + "\" y1=\"" + std::to_string(Y(p) + 16) + "\" x2=\"" +
         std::to_string(X(i)) + "\" y2=\"" + std::to_string(Y(i) - 16) + "\" stroke=\"" +
         (auf ? "#1a7f37\" stroke-width=\"3" : "#888") + "\"/>\n";
    const std::string etikett = (k[i].zweig == BAB_ZWEIG::EIN ? "+" : "&minus;") + Kante(k[i].kante);
    s += "<text x=\"" + std::to_string((X(p) + X(i)) / 2 + 3) + "\" y=\"" + std::to_string((Y(p) + Y(i)) / 2 + 4) +
         "\" fill=\"#444\">" + etikett + "</text>\n";
  }
  for (std::size_t i = 0; i < n; ++i) {
    const BAB_KNOTEN& e = k[i];
    const bool schnitt = e.ausgang == BAB_AUSGANG::SCHRANKE || e.ausgang == BAB_AUSGANG::LEER ||
                         e.ausgang == BAB_AUSGANG::NICHT_BESUCHT;
    // As the legend says: red a cut, blue a new best round trip (the best
    // one too, which ends the green path, framed as thick as the path),
    // green the path to the best.
    std::string rahmen = "#333";
    if (schnitt) rahmen = "#c62828";
    if (pfad[i]) rahmen = "#1a7f37";
    if (e.ausgang == BAB_AUSGANG::RUNDREISE) rahmen = "#1565c0";
    s += "<rect x=\"" + std::to_string(X(i) - 30) + "\" y=\"" + std::to_string(Y(i) - 16) +
         "\" width=\"60\" height=\"32\" rx=\"4\" fill=\"#fff\" stroke=\"" + rahmen + "\" stroke-width=\"" +
         (pfad[i] ? "3" : "1.5") + "\"" + (e.ausgang == BAB_AUSGANG::NICHT_BESUCHT ? " stroke-dasharray=\"4 3\"" : "") +
         "/>\n";
    const std::string name = e.nummer ? "K" + std::to_string(e.nummer) : "&ndash;";
    s += "<text x=\"" + std::to_string(X(i)) + "\" y=\"" + std::to_string(Y(i) - 3) + "\" text-anchor=\"middle\">" +
         name + (schnitt ? " &#x2702;" : "") + "</text>\n";
    s += "<text x=\"" + std::to_string(X(i)) + "\" y=\"" + std::to_string(Y(i) + 11) + "\" text-anchor=\"middle\">" +
         z(e.schranke) + "</text>\n";
  }
  s += "</svg>\n";
  return s;
}

}  // namespace

std::string RECHENWEG_HTML(const RECHENWEG& r) {
  ZAHLEN z;
  for (int i = 0; i < r.n; ++i) {
    for (int j = 0; j < r.n; ++j) {
      const std::int32_t e = r.tabelle[static_cast<std::size_t>(i) * r.n + j];
      if (i != j && e < tsp::MAXSTRECKE && e % 1000 != 0) z.ganz = false;
    }
  }
  std::string h;
  h += "<!DOCTYPE html>\n<html lang=\"" + std::string(tsp::SPRACHEN()[tsp::SPRACHE()]) + "\">\n<head>\n<meta charset=\"utf-8\">\n";
  h += "<title>Branch and Bound: " + Html(r.datei) + "</title>\n";
  h += "<style>\n"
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
       ".hinweis{border-left:4px solid #c62828;padding-left:0.6em}\n"
       "pre{background:#f4f4f4;padding:0.5em;white-space:pre-wrap;word-break:break-all}\n"
       ".baum{overflow-x:auto}\n"
       "svg{display:block;margin:0.5em 0 1.5em}\n"
       "@page{size:A4;margin:15mm}\n"
       "@media print{body{margin:0;max-width:none;font-size:10pt}table.m{font-size:7pt}section.knoten{break-inside:avoid}"
       "h2{break-after:avoid}.baum{overflow:visible}svg{max-width:100%;height:auto}}\n"
       "</style>\n</head>\n<body>\n";
  h += "<h1>" + T("Branch and Bound, Schritt f&uuml;r Schritt"_cp) + "</h1>\n";
  h += "<p>" + T("Datei "_cp) + Html(r.datei) + ", " + std::to_string(r.n) +
       T(" St&auml;dte, Verfahren 30 (TSP: Branch and Bound). L&auml;ngen wie auf dem Bildschirm"_cp) +
       (z.ganz ? T(", ganze Zahlen ohne Nachkommastellen"_cp) : "") + ".</p>\n";

  h += "<h2>" + T("Entfernungstabelle"_cp) + "</h2>\n<p>" + T("Zeile: von, Spalte: nach."_cp) +
       "</p>\n<table class=\"m\">\n<tr><th></th>";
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
  h += "</table>\n";

  h += "<h2>" + T("So wird gerechnet"_cp) + "</h2>\n<p>";
  h += T("In jedem Knoten wird jede Zeile um ihr Minimum vermindert, dann jede "
       "Spalte (Spalte und Zeile &bdquo;Red.&ldquo;); die Summe erh&ouml;ht die Schranke. &infin; ist ein "
       "verbotener Eintrag: die Diagonale, eine ausgeschlossene Kante und die Kante, die eine aufgenommene zu einem "
       "zu kurzen Kreis schl&ouml;sse. Klein unter jeder Null steht ihre Strafe: der kleinste andere Eintrag "
       "ihrer Zeile plus der ihrer Spalte (0, wenn dort noch eine Null steht). Verzweigt wird auf der Null mit der "
       "gr&ouml;&szlig;ten Strafe (rot umrandet; bei Gleichstand die erste Zeile um Zeile): erst wird die Kante "
       "aufgenommen, dann ausgeschlossen. Ein Zweig endet, sobald seine Schranke die beste L&auml;nge "
       "erreicht."_cp) + "</p>\n";

  h += "<h2>" + T("Die Knoten in der Reihenfolge der Suche"_cp) + "</h2>\n";
  std::uint64_t gezeigt = 0;
  bool ende_notiert = false;
  for (const BAB_KNOTEN& k : r.knoten) {
    if (k.nummer > r.max_matrizen) {
      ende_notiert = true;
      break;
    }
    if (r.n > kRechenwegMatrixStaedte && k.nummer == 1) {
      h += "<p class=\"hinweis\">" + T("Mehr als "_cp) + std::to_string(kRechenwegMatrixStaedte) +
           T(" St&auml;dte: die Matrizen fehlen, jeder Knoten steht mit Schranke und Entscheidung da."_cp) + "</p>\n";
    }
    h += Knoten(k, z);
    if (k.nummer) ++gezeigt;
  }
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
  if (r.eintraege > r.knoten.size()) {
    h += "<p class=\"hinweis\">" + T("Der Baum zeigt die ersten "_cp) + std::to_string(r.knoten.size()) + T(" von "_cp) +
         std::to_string(r.eintraege) + T(" Eintr&auml;gen (Grenze "_cp) + std::to_string(kRechenwegBaumGrenze) +
         ").</p>\n";
  }
  h += "<div class=\"baum\">\n" + Baum(r.knoten, z) + "</div>\n";

  h += "<h2>" + T("Ergebnis"_cp) + "</h2>\n<p>" + T("Rundreise "_cp) + Reise(r.tour) + T(", L&auml;nge "_cp) + "<b>" +
       z(r.laenge) + "</b>" + T(", nach "_cp) + std::to_string(r.besucht) + T(" Knoten."_cp) + "</p>\n";
  h += "</body>\n</html>\n";
  return h;
}

}  // namespace lauf
