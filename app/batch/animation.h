// tsp-batch animate: solve's request run twice with a watcher. The first run
// counts the steps and notes every new best; the second (the same seed, so
// the same steps, as a watcher never changes a run) draws the chosen steps
// as the window's step view draws them and appends each to an animated GIF,
// then the screen `render` draws for the result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/batch/loesen.h"

namespace tsp_batch {

struct ANIMATION_OPTIONEN {
  LOESE_OPTIONEN loese;  // its second FILE is OUT.gif
  std::optional<std::string> verzoegerung, faktor, max_bilder;
};

struct ANIMATION_AUFTRAG {
  LOESE_AUFTRAG loese;
  std::string ziel;          // OUT.gif
  int verzoegerung_ms = 200;
  int faktor = 1;
  std::uint64_t max_bilder = 300;
};

CLI::App* ANIMATION_ANMELDEN(CLI::App& app, ANIMATION_OPTIONEN& o);

// The request; an error text (wrong usage), empty when fine.
std::string ANIMATION_AUFTRAG_LESEN(ANIMATION_OPTIONEN o, ANIMATION_AUFTRAG& a);

// Runs the request, writes the GIF and solve's line on stdout; solve's exit
// status, or kAbgelehnt when the GIF cannot be written.
int ANIMIEREN(ANIMATION_AUFTRAG a);

// The steps (numbered 1..gesamt) that become frames: the first, the last and
// every new best, and as many evenly spread others as fit `platz` frames;
// when the new bests alone are too many, an even choice of them. Ascending.
std::vector<std::uint64_t> BILDER_WAEHLEN(std::uint64_t gesamt, const std::vector<std::uint64_t>& neue_beste,
                                          std::uint64_t platz);

std::string ANIMATION_HILFE();

}  // namespace tsp_batch
