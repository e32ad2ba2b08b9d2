// tsp-batch worked: runs method 30 as solve does, watching every node of its
// search, and writes the worked solution as one HTML page
// (app/lauf/rechenweg_seite.h), then solve's line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/batch/loesen.h"

namespace tsp_batch {

struct RECHENWEG_OPTIONEN {
  LOESE_OPTIONEN loese;  // its second FILE is OUT.html
  std::optional<std::string> max_knoten, bild, bild_knoten;
};

struct RECHENWEG_AUFTRAG {
  LOESE_AUFTRAG loese;
  std::string ziel;  // OUT.html
  std::uint64_t max_knoten = 200;
  std::optional<std::string> bild;  // --picture: the window's matrix view of one node as PNG
  std::uint64_t bild_knoten = 1;
};

CLI::App* RECHENWEG_ANMELDEN(CLI::App& app, RECHENWEG_OPTIONEN& o);

// The request; an error text (wrong usage), empty when fine.
std::string RECHENWEG_AUFTRAG_LESEN(RECHENWEG_OPTIONEN o, RECHENWEG_AUFTRAG& a);

// Runs the request, writes the page and solve's line on stdout; solve's exit
// status, or kAbgelehnt when the page cannot be written.
int RECHENWEG_SCHREIBEN(RECHENWEG_AUFTRAG a);

std::string RECHENWEG_HILFE();

}  // namespace tsp_batch
