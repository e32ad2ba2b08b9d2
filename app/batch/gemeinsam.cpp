#include "app/batch/gemeinsam.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>

#include "workbench/kern/tspdatei.h"

namespace tsp_batch {

int BENUTZUNGSFEHLER(const std::string& text) {
  std::cerr << "tsp-batch: " << text << " (see tsp-batch --help)\n";
  return kBenutzung;
}

std::optional<std::int64_t> GANZE_ZAHL(std::string_view s) {
  if (s.empty()) return std::nullopt;
  const bool negativ = s[0] == '-';
  if (negativ) s.remove_prefix(1);
  if (s.empty() || s.size() > 18) return std::nullopt;
  std::int64_t v = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return negativ ? -v : v;
}

std::optional<std::uint64_t> SAAT(std::string_view s) {
  if (s.empty() || s.size() > 20) return std::nullopt;
  std::uint64_t v = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint64_t z = static_cast<std::uint64_t>(c - '0');
    if (v > (std::numeric_limits<std::uint64_t>::max() - z) / 10) return std::nullopt;
    v = v * 10 + z;
  }
  return v;
}

nlohmann::ordered_json JSON_LISTE(const tsp::WEG& w) {
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (const tsp::STADTNR c : w) a.push_back(static_cast<int>(c));
  return a;
}

bool INSTANZ_LADEN(const std::string& datei) {
  tsp::LADE_BERICHT bericht;
  if (tsp::LADEN(datei, &bericht) != tsp::LADE_STATUS::OK) {
    std::cerr << "Fehler beim Laden!";
    if (!bericht.fehler.empty()) std::cerr << ' ' << datei << ": " << bericht.fehler;
    std::cerr << '\n';
    return false;
  }
  for (const std::string& h : bericht.hinweise) std::cerr << "tsp-batch: " << datei << ": " << h << '\n';
  return true;
}

std::optional<double> SEKUNDEN(const std::string& w) {
  if (w.empty() || w.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
  char* ende = nullptr;
  const double s = std::strtod(w.c_str(), &ende);
  if (ende != w.c_str() + w.size() || !std::isfinite(s) || s <= 0) return std::nullopt;
  return s;
}

void TEXT_OPTION(CLI::App& sub, const char* name, std::optional<std::string>& ziel) {
  sub.add_option_function<std::string>(name, [&ziel](const std::string& s) { ziel = s; })
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

void HILFE_ANMELDEN(CLI::App& sub, bool& hilfe) {
  sub.set_help_flag();
  sub.add_flag("--help", hilfe);
}

}  // namespace tsp_batch
