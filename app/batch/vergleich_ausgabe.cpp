#include "app/batch/vergleich_ausgabe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/png.h"

namespace tsp_alg {

namespace {

std::string Dezimal(double wert, int stellen) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.*f", stellen, wert);
  return puffer;
}

// Lengths as the screen shows them: map units with three decimals, exact.
std::string Laenge(std::int64_t tausendstel) {
  const bool negativ = tausendstel < 0;
  const std::uint64_t betrag = negativ ? 0 - static_cast<std::uint64_t>(tausendstel)
                                       : static_cast<std::uint64_t>(tausendstel);
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, "%s%llu.%03llu", negativ ? "-" : "",
                static_cast<unsigned long long>(betrag / 1000),
                static_cast<unsigned long long>(betrag % 1000));
  return puffer;
}

std::string Luecke(const std::optional<double>& l) { return l ? Dezimal(*l, 2) : "-"; }

std::string CsvFeld(const std::string& s) {
  if (s.find_first_of(",\"\n") == std::string::npos) return s;
  std::string q = "\"";
  for (const char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

// Display width of UTF-8 text: one column per code point.
std::size_t Breite(const std::string& s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

struct Spalte {
  std::string kopf;
  bool rechts;  // numbers are right-aligned
};

void Tabelle(std::ostream& aus, const std::vector<Spalte>& spalten,
             const std::vector<std::vector<std::string>>& zeilen) {
  std::vector<std::size_t> breite(spalten.size());
  for (std::size_t s = 0; s < spalten.size(); ++s) breite[s] = Breite(spalten[s].kopf);
  for (const auto& z : zeilen) {
    for (std::size_t s = 0; s < spalten.size(); ++s) breite[s] = std::max(breite[s], Breite(z[s]));
  }
  auto zeile = [&](const std::vector<std::string>& felder) {
    std::string text;
    for (std::size_t s = 0; s < spalten.size(); ++s) {
      const std::string fuellung(breite[s] - Breite(felder[s]), ' ');
      if (s > 0) text += "  ";
      text += spalten[s].rechts ? fuellung + felder[s] : felder[s] + fuellung;
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    aus << text << '\n';
  };
  std::vector<std::string> kopf;
  for (const auto& s : spalten) kopf.push_back(s.kopf);
  zeile(kopf);
  std::vector<std::string> strich;
  for (const std::size_t b : breite) strich.emplace_back(b, '-');
  zeile(strich);
  for (const auto& z : zeilen) zeile(z);
}

}  // namespace

std::optional<double> LUECKE(std::int64_t laenge, std::int64_t optimum) {
  if (laenge == optimum) return 0.0;
  if (optimum == 0) return std::nullopt;
  return 100.0 * static_cast<double>(laenge - optimum) / static_cast<double>(optimum);
}

std::vector<VERGLEICH_SUMME> ZUSAMMENFASSEN(const std::vector<VERGLEICH_LAUF>& laeufe) {
  std::vector<VERGLEICH_SUMME> summen;
  std::map<int, std::size_t> platz;
  std::map<int, int> mit_luecke;
  for (const VERGLEICH_LAUF& l : laeufe) {
    auto [it, neu] = platz.try_emplace(l.methode, summen.size());
    if (neu) summen.push_back({l.methode, l.titel, 0, 0, std::nullopt, std::nullopt, 0});
    VERGLEICH_SUMME& s = summen[it->second];
    ++s.laeufe;
    if (l.laenge == l.optimum) ++s.optimal;
    s.mittlere_sekunden += l.sekunden;
    if (const auto g = LUECKE(l.laenge, l.optimum)) {
      s.mittel = s.mittel.value_or(0) + *g;
      s.schlechteste = std::max(s.schlechteste.value_or(*g), *g);
      ++mit_luecke[l.methode];
    }
  }
  for (VERGLEICH_SUMME& s : summen) {
    s.mittlere_sekunden /= s.laeufe;
    if (s.mittel) *s.mittel /= mit_luecke[s.methode];
  }
  return summen;
}

void SCHREIBE_TABELLE(std::ostream& aus, const std::vector<VERGLEICH_LAUF>& laeufe,
                      const std::vector<VERGLEICH_SUMME>& summen) {
  std::vector<std::vector<std::string>> zeilen;
  for (const VERGLEICH_LAUF& l : laeufe) {
    zeilen.push_back({l.datei, std::to_string(l.methode), platform::Cp437ToUtf8(l.titel),
                      l.start ? std::to_string(l.start) : "-", Laenge(l.laenge),
                      Laenge(l.optimum) + (l.optimum_bewiesen ? "" : "?"),
                      Luecke(LUECKE(l.laenge, l.optimum)), Dezimal(l.sekunden, 3)});
  }
  Tabelle(aus,
          {{"file", false}, {"method", true}, {"title", false}, {"start", true}, {"length", true},
           {"optimum", true}, {"gap %", true}, {"seconds", true}},
          zeilen);
  aus << '\n';
  zeilen.clear();
  for (const VERGLEICH_SUMME& s : summen) {
    zeilen.push_back({std::to_string(s.methode), platform::Cp437ToUtf8(s.titel), Luecke(s.mittel),
                      Luecke(s.schlechteste), Dezimal(s.mittlere_sekunden, 3),
                      std::to_string(s.optimal) + "/" + std::to_string(s.laeufe)});
  }
  Tabelle(aus,
          {{"method", true}, {"title", false}, {"mean gap %", true}, {"worst gap %", true},
           {"mean seconds", true}, {"optimal", true}},
          zeilen);
}

void SCHREIBE_CSV(std::ostream& aus, const std::vector<VERGLEICH_LAUF>& laeufe) {
  aus << "file,method,title,start,length,optimum,gap_percent,seconds\n";
  for (const VERGLEICH_LAUF& l : laeufe) {
    const auto g = LUECKE(l.laenge, l.optimum);
    aus << CsvFeld(l.datei) << ',' << l.methode << ',' << CsvFeld(platform::Cp437ToUtf8(l.titel))
        << ',' << l.start << ',' << l.laenge << ',' << l.optimum << ','
        << (g ? Dezimal(*g, 2) : "") << ',' << Dezimal(l.sekunden, 3) << '\n';
  }
}

void SCHREIBE_JSON(std::ostream& aus, const std::vector<VERGLEICH_LAUF>& laeufe,
                   const std::vector<VERGLEICH_SUMME>& summen) {
  using Json = nlohmann::ordered_json;
  // Gaps rounded to the two decimals the other formats show.
  auto zahl = [](const std::optional<double>& g) -> Json {
    if (!g) return nullptr;
    return std::round(*g * 100.0) / 100.0;
  };
  for (const VERGLEICH_LAUF& l : laeufe) {
    Json j;
    j["file"] = l.datei;
    j["method"] = l.methode;
    j["title"] = platform::Cp437ToUtf8(l.titel);
    j["start"] = l.start;
    j["length"] = l.laenge;
    j["optimum"] = l.optimum;
    j["optimum_proved"] = l.optimum_bewiesen;
    j["gap_percent"] = zahl(LUECKE(l.laenge, l.optimum));
    j["seconds"] = l.sekunden;
    aus << j.dump() << '\n';
  }
  for (const VERGLEICH_SUMME& s : summen) {
    Json j;
    j["summary"] = true;
    j["method"] = s.methode;
    j["title"] = platform::Cp437ToUtf8(s.titel);
    j["runs"] = s.laeufe;
    j["optimal"] = s.optimal;
    j["mean_gap_percent"] = zahl(s.mittel);
    j["worst_gap_percent"] = zahl(s.schlechteste);
    j["mean_seconds"] = s.mittlere_sekunden;
    aus << j.dump() << '\n';
  }
}

bool SCHREIBE_DIAGRAMM(const std::string& pfad, const std::vector<VERGLEICH_SUMME>& summen,
                       std::string& fehler) {
  using namespace platform;
  // Layout: a title line, one bar row per method, numbers right of the bars.
  constexpr int kRand = 8;
  constexpr int kKopf = 28;
  constexpr int kZeile = 13;
  constexpr int kText = 8 * 34;  // "NN " and a title cut to 31 characters
  constexpr int kWert = 8 * 9;
  InitGraph(VGA256, kMode800x600);
  SetFillStyle(SolidFill, 15);
  Bar(0, 0, GetMaxX(), GetMaxY());
  SetTextStyle(0, 0, 1);
  SetColor(1);
  OutTextXY(kRand, kRand, "Mittlere Abweichung vom Optimum in Prozent"_cp);
  double hoechste = 0;
  for (const VERGLEICH_SUMME& s : summen) hoechste = std::max(hoechste, s.mittel.value_or(0));
  const int balken_breite = GetMaxX() + 1 - 2 * kRand - kText - kWert;
  const int zeilen = std::min<int>(static_cast<int>(summen.size()), (GetMaxY() - kKopf) / kZeile);
  for (int i = 0; i < zeilen; ++i) {
    const VERGLEICH_SUMME& s = summen[static_cast<std::size_t>(i)];
    const int y = kKopf + i * kZeile;
    char nummer[8];
    std::snprintf(nummer, sizeof nummer, "%2d ", s.methode);
    std::string titel = s.titel;
    if (titel.rfind("TSP: ", 0) == 0) titel.erase(0, 5);
    if (titel.size() > 31) titel.resize(31);
    SetColor(0);
    OutTextXY(kRand, y, std::string(nummer) + titel);
    const int x0 = kRand + kText;
    int laenge = 0;
    if (s.mittel && hoechste > 0) {
      laenge = static_cast<int>(std::lround(*s.mittel / hoechste * balken_breite));
    }
    SetFillStyle(SolidFill, s.optimal == s.laeufe ? 2 : 9);
    if (laenge > 0) Bar(x0, y, x0 + laenge - 1, y + 9);
    SetColor(7);
    Line(x0 - 1, y - 1, x0 - 1, y + 10);
    SetColor(0);
    OutTextXY(x0 + laenge + 4, y + 1, s.mittel ? Dezimal(*s.mittel, 2) : std::string("-"));
  }
  const bool ok = SaveCanvasPng(pfad, &fehler);
  CloseGraph();
  return ok;
}

}  // namespace tsp_alg
