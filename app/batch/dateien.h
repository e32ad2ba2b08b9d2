// tsp-batch import and export: TSPLIB files in and out, and pictures of the
// workbench screen (render).
#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace tsp_batch {

struct IMPORT_OPTIONEN {
  std::string ein, aus;
  bool als_karte = false;
  bool hilfe = false;
};
CLI::App* IMPORT_ANMELDEN(CLI::App& app, IMPORT_OPTIONEN& o);
// Reads a TSPLIB file and writes a workbench instance file; exit status.
int IMPORTIEREN(const IMPORT_OPTIONEN& o);

struct EXPORT_OPTIONEN {
  std::string ein, aus;
  std::optional<std::string> tour;
  bool hilfe = false;
};
CLI::App* EXPORT_ANMELDEN(CLI::App& app, EXPORT_OPTIONEN& o);
// Writes the instance of any loadable file as TSPLIB, and its current tour as
// a TSPLIB tour file when asked; exit status.
int EXPORTIEREN(const EXPORT_OPTIONEN& o);

struct RENDER_OPTIONEN {
  std::string ein, aus;
  std::string tour = "current";
  std::optional<std::string> faktor;  // --scale, read as every number option
  std::optional<std::string> svg;
  bool hilfe = false;
};
CLI::App* RENDER_ANMELDEN(CLI::App& app, RENDER_OPTIONEN& o);
// Draws the screen for the instance as the window shows it after loading and
// writes it as PNG (and SVG); exit status.
int RENDERN(const RENDER_OPTIONEN& o);

// The help text of the three commands.
std::string DATEIEN_HILFE();

}  // namespace tsp_batch
