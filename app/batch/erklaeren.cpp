/*
 * Prints method cards with their numbered code, as plain text or Markdown. The request is checked
 * in full and reduced to a list of method numbers before anything goes to stdout; one loop then
 * writes the cards in that order. Card and code texts are kept in code page 437 and converted to
 * UTF-8 as they are written, with Markdown prose escaped as well. The language is shared state, so
 * it is chosen before the first card text is fetched.
 */
#include "app/batch/erklaeren.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <vector>

#include "app/batch/gemeinsam.h"
#include "platform/cp437.h"
#include "solver/erklaerung.h"
#include "solver/verfahren.h"
#include "workbench/kern/model.h"
#include "workbench/kern/texte.h"

namespace tsp_batch {

using platform::operator""_cp;

namespace {

std::string Utf8(std::string_view cp) { return platform::Cp437ToUtf8(cp); }

// The code's lines numbered as the steps name them: " 1  ...".
std::vector<std::string> Nummeriert(int k) {
  std::vector<std::string> aus;
  const std::vector<std::string> code = tsp_alg::VERFAHRENSCODE(k);
  for (std::size_t i = 0; i < code.size(); ++i) {
    std::string nr = std::to_string(i + 1);
    // Padding to two places keeps the code in one column: 9 becomes " 9", 10 stays as it is. The
    // lines are still in code page 437, and the callers convert them.
    if (nr.size() < 2) nr = " " + nr;
    aus.push_back(nr + "  " + code[i]);
  }
  return aus;
}

void Text(int k, std::ostream& aus) {
  for (const std::string& z : tsp_alg::KARTE(k)) aus << Utf8(z) << '\n';
  aus << '\n' << Utf8(tsp_alg::CODE_TITEL(k)) << '\n';
  for (const std::string& z : Nummeriert(k)) aus << Utf8(z) << '\n';
}

// Prose for Markdown: the characters that would mark something up stand for
// themselves.
std::string Md(std::string_view cp) {
  std::string aus;
  // Going byte by byte cannot split a letter: the bytes of a multi-byte UTF-8 character are all
  // above 127, and the marks tested for are ASCII. "a_b" becomes "a\_b".
  for (const char c : Utf8(cp)) {
    if (c == '\\' || c == '`' || c == '*' || c == '_' || c == '[' || c == ']' || c == '<' || c == '>' || c == '|')
      aus += '\\';
    aus += c;
  }
  return aus;
}

// The card's anchor and the link in the list both take their name from here; built from the number
// alone, it is the same in every language.
std::string Anker(int k) { return "verfahren-" + std::to_string(k); }

// ZEILE(k) is dereferenced untested, so k must be a valid method number. The range check in
// ERKLAEREN and the loops over 1..MAXVERFAHREN ensure that.
std::string Titel(int k) { return std::to_string(k) + " " + Md(tsp::TEXT(tsp_alg::ZEILE(k)->titel)); }

void Markdown(int k, std::ostream& aus) {
  aus << "<a id=\"" << Anker(k) << "\"></a>\n\n## " << Titel(k) << "\n\n";
  for (int t = 0; t < tsp_alg::kKartenteile; ++t) {
    const auto teil = static_cast<tsp_alg::KARTENTEIL>(t);
    aus << "**" << Md(tsp_alg::KARTENTEIL_TITEL(teil)) << ".** " << Md(tsp_alg::KARTENTEIL_TEXT(k, teil)) << "\n\n";
  }
  aus << "**" << Md(tsp_alg::CODE_TITEL(k)) << "**\n\n```text\n";
  // Markdown shows fenced text literally, so the code is converted but not escaped; the
  // backslashes from Md would appear in it.
  for (const std::string& z : Nummeriert(k)) aus << Utf8(z) << '\n';
  aus << "```\n";
}

// The page of all cards: a heading, a line on where it comes from, a list of
// the methods linked to their cards.
void MarkdownKopf(std::ostream& aus) {
  aus << "# " << MELDETEXT("Die Verfahren der Werkbank"_cp) << "\n\n"
      << Md(tsp::TEXT("Geschrieben von tsp-batch explain --all --format md; jede Karte mit dem Code ihrer Familie."_cp))
      << "\n\n";
  for (int k = 1; k <= tsp::MAXVERFAHREN; ++k) aus << "- [" << Titel(k) << "](#" << Anker(k) << ")\n";
}

}  // namespace

CLI::App* ERKLAEREN_ANMELDEN(CLI::App& app, ERKLAEREN_OPTIONEN& o) {
  CLI::App* sub = app.add_subcommand("explain");
  HILFE_ANMELDEN(*sub, o.hilfe);
  TEXT_OPTION(*sub, "--method", o.verfahren);
  TEXT_OPTION(*sub, "--format", o.format);
  TEXT_OPTION(*sub, "--lang", o.sprache);
  sub->add_flag("--all", o.alle);
  return sub;
}

int ERKLAEREN(const ERKLAEREN_OPTIONEN& o) {
  // --- the request ---
  const bool md = o.format && *o.format == "md";
  if (o.format && !md && *o.format != "text") return BENUTZUNGSFEHLER("--format must be text or md, not '" + *o.format + "'");
  // A known name switches the language as a side effect, so this must come before the writer asks
  // for texts.
  if (o.sprache && !tsp::SPRACHE_WAEHLEN(*o.sprache))
    return BENUTZUNGSFEHLER("unknown language '" + *o.sprache + "' for --lang (" + tsp::SPRACHLISTE() + ")");
  if (o.alle && o.verfahren) return BENUTZUNGSFEHLER("--method and --all exclude each other");
  if (!o.alle && !o.verfahren) return BENUTZUNGSFEHLER("missing --method N or --all");
  std::vector<int> verfahren;
  if (o.alle) {
    for (int k = 1; k <= tsp::MAXVERFAHREN; ++k) verfahren.push_back(k);
  } else {
    std::int64_t k = 0;
    // k is compared only after a successful read, and the range makes the cast to int below
    // lossless.
    if (GANZE_ZAHL(*o.verfahren, k) != ZAHL::OK || k < 1 || k > tsp::MAXVERFAHREN)
      return BENUTZUNGSFEHLER("--method must be 1.." + std::to_string(tsp::MAXVERFAHREN) + ", not " + *o.verfahren);
    verfahren.push_back(static_cast<int>(k));
  }

  // --- the writer ---
  if (md && o.alle) MarkdownKopf(std::cout);
  for (std::size_t i = 0; i < verfahren.size(); ++i) {
    if (md) {
      // Markdown gets a blank line before each card, which also separates the method list from the
      // first card; plain text gets one only between cards.
      std::cout << '\n';
      Markdown(verfahren[i], std::cout);
    } else {
      if (i > 0) std::cout << '\n';
      Text(verfahren[i], std::cout);
    }
  }
  return AUSGABE_PRUEFEN() ? kFertig : kAbgelehnt;
}

// The number of methods is spliced in between two raw strings, so this text follows MAXVERFAHREN
// without an edit.
std::string ERKLAEREN_HILFE() {
  return R"(explain --method M | --all [--format text|md] [--lang de|en]
  Prints the card of method M (1..)" + std::to_string(tsp::MAXVERFAHREN) + R"(): its rule in a few sentences, the
  words its name and the grid use, how it compares with the textbook (where
  this program's rule differs from it, the program's rule), what it costs
  (the order of its running time, the steps it shows on n cities), then the
  short code of its family, numbered: the "line" of trace's steps counts these
  lines. A card's text fits a box of 90 x 25 characters (the screen's map
  area in the 8x8 font).
  --all          every method, one after the other.
  --format md    Markdown: each card under a heading, its code as a block;
                 with --all a page with a list of the methods first
                 (docs/verfahren.md is made so).
  --lang de|en   the language (as --lang before the command).

)";
}

}  // namespace tsp_batch
