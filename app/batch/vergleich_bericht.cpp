/*
 * Turns finished runs into the report page, built front to back as one string. BERICHT_HTML
 * derives both sets of summaries from the runs it is given, so tables, charts and the list of runs
 * rest on the same figures. The helper Tabelle collects the markup of one table, and Summentabelle
 * uses it for the overall summary and the one per size. Titles arrive in code page 437 and are
 * converted before they enter a cell, since the page declares UTF-8.
 */
#include "app/batch/vergleich_bericht.h"

#include "app/batch/vergleich_diagramm.h"
#include "platform/cp437.h"
#include "workbench/kern/zahltext.h"

namespace tsp_batch {

namespace {

// The constructor opens the table, Zeile appends rows and Ende closes it. Cell texts go in as
// plain text, because HTML_TEXT is applied here; markup passed in would be escaped a second time.
// Nothing compares a row's length with the header, so callers keep both in the same order.
struct Tabelle {
  std::string html;
  explicit Tabelle(const std::vector<std::pair<std::string, bool>>& koepfe) {
    html += "<table>\n<thead><tr>";
    for (const auto& [kopf, zahl] : koepfe) html += std::string(zahl ? "<th class=\"z\">" : "<th>") + HTML_TEXT(kopf) + "</th>";
    html += "</tr></thead>\n<tbody>\n";
  }
  // Cells: text and whether it is a number (right-aligned).
  void Zeile(const std::vector<std::pair<std::string, bool>>& zellen) {
    html += "<tr>";
    for (const auto& [text, zahl] : zellen) html += std::string(zahl ? "<td class=\"z\">" : "<td>") + HTML_TEXT(text) + "</td>";
    html += "</tr>\n";
  }
  // Returns a copy with the closing tags and leaves `html` itself open, so it is called once,
  // after the last row.
  std::string Ende() { return html + "</tbody>\n</table>\n"; }
};

std::string Summentabelle(const std::vector<VERGLEICH_SUMME>& summen, bool je_groesse) {
  std::vector<std::pair<std::string, bool>> koepfe = {
      {"method", true},   {"title", false},       {"mean gap %", true},   {"median gap %", true},
      {"sd %", true},     {"95 % CI of mean gap %", true}, {"worst gap %", true}, {"mean seconds", true},
      {"optimal", true}};
  // The extra column goes in front here and again in each row below; both depend on the same flag,
  // or the cells would shift against their headings.
  if (je_groesse) koepfe.insert(koepfe.begin(), {"cities", true});
  Tabelle t(koepfe);
  for (const VERGLEICH_SUMME& s : summen) {
    std::vector<std::pair<std::string, bool>> z = {
        {std::to_string(s.methode), true},
        {platform::Cp437ToUtf8(s.titel), false},
        {PROZENT_TEXT(s.mittel), true},
        {PROZENT_TEXT(s.streuung.median), true},
        {PROZENT_TEXT(s.streuung.stdabw), true},
        {CI95_TEXT(s.streuung), true},
        {PROZENT_TEXT(s.schlechteste), true},
        {SEKUNDEN_TEXT(s.mittlere_sekunden), true},
        {std::to_string(s.optimal) + "/" + std::to_string(s.laeufe), true}};
    if (je_groesse) z.insert(z.begin(), {std::to_string(s.staedte.value_or(0)), true});
    t.Zeile(z);
  }
  return t.Ende();
}

}  // namespace

std::string BERICHT_HTML(const VERGLEICH_BERICHT& b) {
  const auto summen = ZUSAMMENFASSEN(b.laeufe);
  const auto je_groesse = ZUSAMMENFASSEN_JE_GROESSE(b.laeufe);
  const int dateien = DATEIEN(b.laeufe);
  std::string h;
  h += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  h += "<title>tsp-batch compare: " + std::to_string(b.instanzen.size()) + " instances</title>\n";
  h += "<style>\n"
       "body{font-family:sans-serif;margin:1.5em;color:#111}\n"
       "table{border-collapse:collapse;margin:0.5em 0 1.5em}\n"
       "th,td{border:1px solid #bbb;padding:0.15em 0.5em;text-align:left}\n"
       "th{background:#eee}\n"
       ".z{text-align:right;font-variant-numeric:tabular-nums}\n"
       "pre{background:#f4f4f4;padding:0.5em;white-space:pre-wrap;word-break:break-all}\n"
       "svg{max-width:100%;height:auto;display:block;margin:0.5em 0 1.5em}\n"
       "</style>\n</head>\n<body>\n";
  h += "<h1>Comparison of methods</h1>\n<h2>Command line</h2>\n<pre>" + HTML_TEXT(b.kommandozeile) + "</pre>\n";

  h += "<h2>Instances</h2>\n";
  {
    Tabelle t({{"file", false}, {"cities", true}, {"kind", false}, {"seed", true}, {"optimum", true}});
    // The workbench file holds no seed; the column shows "-" until one does.
    for (const VERGLEICH_INSTANZ& i : b.instanzen)
      t.Zeile({{i.datei, false},
               {std::to_string(i.staedte), true},
               {i.art, false},
               {i.saat ? std::to_string(*i.saat) : "-", true},
               {tsp::LAENGE_TEXT(i.optimum) + (i.optimum_bewiesen ? "" : " (not proved)"), true}});
    h += t.Ende();
  }

  // This text is markup already and bypasses HTML_TEXT, hence the apostrophe written as an entity.
  h += "<h2>Summary</h2>\n<p>Gap: length above the optimum in percent. sd: sample standard deviation; "
       "95 % CI: confidence interval of the mean gap by Student&#39;s t (needs two runs or more).</p>\n";
  h += Summentabelle(summen, false);
  // The charts right below the summary they draw; the longer tables after.
  h += "<h2>Charts</h2>\n";
  // `true` leaves out the XML declaration, which has no place inside an HTML body.
  h += ALS_SVG(LUECKEN_DIAGRAMM(summen, dateien), true);
  h += ALS_SVG(ZEIT_DIAGRAMM(je_groesse), true);
  // With a single size this table would only repeat the summary above; the time chart is drawn
  // regardless.
  if (GROESSEN(je_groesse) >= 2) {
    h += "<h2>Summary per number of cities</h2>\n";
    h += Summentabelle(je_groesse, true);
  }

  h += "<h2>Every run</h2>\n";
  {
    Tabelle t({{"file", false}, {"method", true}, {"title", false}, {"start", true}, {"length", true},
               {"optimum", true}, {"gap %", true}, {"seconds", true}});
    // Rows keep the order of the input. A start of 0 prints as "-", and an optimum not proved
    // carries a "?". A length of 10500 against an optimum of 10000 gives a gap of 5.00.
    for (const VERGLEICH_LAUF& l : b.laeufe)
      t.Zeile({{l.datei, false},
               {std::to_string(l.methode), true},
               {platform::Cp437ToUtf8(l.titel), false},
               {l.start ? std::to_string(l.start) : "-", true},
               {tsp::LAENGE_TEXT(l.laenge), true},
               {tsp::LAENGE_TEXT(l.optimum) + (l.optimum_bewiesen ? "" : "?"), true},
               {PROZENT_TEXT(LUECKE(l.laenge, l.optimum)), true},
               {SEKUNDEN_TEXT(l.sekunden), true}});
    h += t.Ende();
  }
  h += "</body>\n</html>\n";
  return h;
}

}  // namespace tsp_batch
