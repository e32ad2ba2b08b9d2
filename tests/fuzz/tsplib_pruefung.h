// What TSPLIB import and export must guarantee together, whatever the bytes:
// a file is refused cleanly (a message naming a line of the file), or the
// instance it gives lies inside all ranges and comes back unchanged from its
// own export (table, kind, map). Shared by the libFuzzer target and the
// mutation test.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "workbench/kern/model.h"
#include "workbench/kern/tsplib.h"

namespace tsp_pruefung {

// Empty when the refusal is clean: "Zeile K: ..." with K a line of TEXT.
inline std::string PruefeAblehnung(std::string_view text, const std::string& fehler) {
  constexpr std::string_view kKopf = "Zeile ";
  if (fehler.rfind(kKopf, 0) != 0) return "refusal without a line: " + fehler;
  int zeile = 0;
  const char* anfang = fehler.data() + kKopf.size();
  const auto [p, ec] = std::from_chars(anfang, fehler.data() + fehler.size(), zeile);
  if (ec != std::errc() || p == anfang || p + 2 > fehler.data() + fehler.size() || p[0] != ':' || p[1] != ' ')
    return "refusal without a line number: " + fehler;
  int zeilen = 1;
  for (const char c : text) zeilen += c == '\n';
  if (zeile < 1 || zeile > zeilen) return "refusal names line " + std::to_string(zeile) + " of " +
                                          std::to_string(zeilen) + ": " + fehler;
  if (fehler.size() == kKopf.size() + static_cast<std::size_t>(p - anfang) + 2) return "refusal without a reason";
  return {};
}

// Empty when I lies inside all ranges.
inline std::string PruefeInstanz(const tsp::INSTANZ& I) {
  using namespace tsp;
  if (I.n < 1 || I.n > MAXSTADT) return "city count " + std::to_string(I.n);
  if (I.typ != KART && I.typ != SYMM && I.typ != ASYMM) return "table kind";
  for (int i = 1; i <= I.n; ++i) {
    if (I.karte[i].X < 0 || I.karte[i].X > MAXX || I.karte[i].Y < 0 || I.karte[i].Y > MAXY)
      return "city " + std::to_string(i) + " off the map";
    for (int j = 1; j <= I.n; ++j) {
      const ENTFERNUNG e = I.tab[i][j];
      if (i == j ? e != 0 : (e < 0 || e >= MAXSTRECKE))
        return "entry (" + std::to_string(i) + "," + std::to_string(j) + ") = " + std::to_string(e);
    }
  }
  return {};
}

// Empty when the same table, kind and map.
inline std::string Vergleiche(const tsp::INSTANZ& a, const tsp::INSTANZ& b) {
  if (a.n != b.n) return "city count " + std::to_string(a.n) + " -> " + std::to_string(b.n);
  if (a.typ != b.typ) return "kind " + std::to_string(int(a.typ)) + " -> " + std::to_string(int(b.typ));
  for (int i = 1; i <= a.n; ++i) {
    if (a.karte[i].X != b.karte[i].X || a.karte[i].Y != b.karte[i].Y) return "city " + std::to_string(i) + " moved";
    for (int j = 1; j <= a.n; ++j)
      if (a.tab[i][j] != b.tab[i][j])
        return "entry (" + std::to_string(i) + "," + std::to_string(j) + ") " + std::to_string(a.tab[i][j]) +
               " -> " + std::to_string(b.tab[i][j]);
  }
  return {};
}

// Import (as the file's table, then as a map) -> export -> import. Empty when
// every guarantee holds; sets *gelesen when the first import succeeded.
inline std::string PruefeRundreise(std::string_view text, bool* gelesen = nullptr) {
  if (gelesen) *gelesen = false;
  for (const bool als_karte : {false, true}) {
    const std::string wie = als_karte ? "as map: " : "";
    const tsp::TSPLIB_IMPORT r = tsp::TSPLIB_LESEN(text, als_karte);
    if (!r.ok) {
      const std::string f = PruefeAblehnung(text, r.fehler);
      if (!f.empty()) return wie + f;
      continue;
    }
    if (gelesen && !als_karte) *gelesen = true;
    if (std::string f = PruefeInstanz(r.instanz); !f.empty()) return wie + "import: " + f;
    const std::string export_text = tsp::TSPLIB_TEXT(r.instanz, r.name);
    if (!tsp::IST_TSPLIB(export_text)) return wie + "export not recognised as TSPLIB";
    const tsp::TSPLIB_IMPORT z = tsp::TSPLIB_LESEN(export_text);
    if (!z.ok) return wie + "export refused: " + z.fehler;
    if (std::string f = Vergleiche(r.instanz, z.instanz); !f.empty()) return wie + "export changed the instance: " + f;
    // The export holds thousandths below the forbidden mark: nothing to divide.
    for (const std::string& h : z.instanz.hinweise)
      if (h.rfind("Entfernungen durch", 0) == 0) return wie + "export read divided: " + h;
  }
  return {};
}

}  // namespace tsp_pruefung
