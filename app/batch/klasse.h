// tsp-batch sheet and grade: a class set of exercises on paper. sheet makes
// one instance a student (by instance code), its task sheet, its answer key
// (the worked page with the proved optimum beside the method's length) and
// an overview; grade judges the answers the class handed in through the
// grader of `tsp-batch exercise` and prints one CSV row a student.
#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace tsp_batch {

struct BLATT_OPTIONEN {
  std::string ordner;
  std::optional<std::string> verfahren, schueler, anzahl, art, staedte, start, saat, optimum_zeit;
  bool ueberschreiben = false;
  bool hilfe = false;
};
CLI::App* BLATT_ANMELDEN(CLI::App& app, BLATT_OPTIONEN& o);
int BLATT_SCHREIBEN(const BLATT_OPTIONEN& o);
std::string BLATT_HILFE();

struct BEWERTEN_OPTIONEN {
  std::string ordner;
  std::optional<std::string> verfahren, start;
  bool hilfe = false;
};
CLI::App* BEWERTEN_ANMELDEN(CLI::App& app, BEWERTEN_OPTIONEN& o);
int BEWERTEN(const BEWERTEN_OPTIONEN& o);
std::string BEWERTEN_HILFE();

}  // namespace tsp_batch
