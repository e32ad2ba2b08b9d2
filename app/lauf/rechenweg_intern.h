// What the parts of the worked page share (rechenweg_seite.cpp, the map
// pictures in rechenweg_karte.cpp, the search tree in rechenweg_baum.cpp):
// the page's texts and numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/lauf/rechenweg_seite.h"
#include "workbench/kern/schrittkarte.h"

namespace lauf {

// A text of the page in the chosen language: the catalogue holds these as
// the page writes them, plain ASCII with HTML's entities.
std::string SEITENTEXT(std::string_view deutsch);

// Numbers as the screen writes lengths, but whole ones without ".000" when
// the whole table is whole: then every reduction, penalty and bound is too.
struct ZAHLEN {
  bool ganz = true;
  std::string operator()(std::int64_t v) const;
};

std::string KANTE_HTML(const tsp::KANTE& k);
// The cities of a tour joined by dashes.
std::string REISE_HTML(const tsp::WEG& w);

// The roles a picture drew, one bit each (1 << KARTENROLLE, 8 << STADTROLLE),
// for the legend.
inline constexpr std::uint32_t RollenBit(tsp::KARTENROLLE r) { return 1u << static_cast<unsigned>(r); }
inline constexpr std::uint32_t RollenBit(tsp::STADTROLLE r) { return 256u << static_cast<unsigned>(r); }

// The map of the page's cities as an SVG `breite` pixels wide, the cities
// fitted into it: the step's edges and cities in print colours, the cities'
// numbers where `nummern`. `merkmal` goes into the svg element (a data-
// attribute, or empty). Adds the roles drawn to `rollen`.
std::string KARTENBILD(const RECHENWEG& r, const tsp::SCHRITTKARTE& karte, int breite, bool nummern,
                       const std::string& merkmal, std::uint32_t& rollen);
// The legend of the roles in `rollen`, as a list with a small sample each.
std::string KARTENLEGENDE(std::uint32_t rollen);

// The search tree of method 30: the whole tree where it fits the page,
// otherwise the path to the best round trip with the siblings of its nodes,
// each folded over the entries below it, in pictures of a page each.
struct SUCHBAUM_ZEICHNUNG {
  std::string html;               // the pictures, each an <svg>
  std::uint64_t gezeichnet = 0;   // boxes drawn
  std::uint64_t ausgelassen = 0;  // entries of the search not drawn
  bool gefaltet = false;
};
SUCHBAUM_ZEICHNUNG SUCHBAUM(const RECHENWEG& r, const ZAHLEN& z);

}  // namespace lauf
