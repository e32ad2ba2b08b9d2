// The search tree of method 30 on the worked page. Every picture stays as
// wide as A4 landscape (kRechenwegSeitenbreite) and about as high: the whole
// tree where it fits, else the path from the first node to the best round
// trip, each node on it beside its sibling, the sibling's subtree folded into
// its box with the number of entries in it, a picture every kZeilen levels.
#include <algorithm>
#include <map>

#include "app/lauf/rechenweg_intern.h"
#include "platform/cp437.h"

namespace lauf {

namespace {

using platform::operator""_cp;
using tsp::BAB_AUSGANG;
using tsp::BAB_ZWEIG;

std::string T(std::string_view deutsch) { return SEITENTEXT(deutsch); }

constexpr int kB = 76;  // column width
constexpr int kH = 64;  // row height
// Levels in one picture: 20 + 11 * 64 = 724 pixels, below A4 landscape's 794.
constexpr int kZeilen = 11;

// Where the tree's entries stand to each other.
struct GESTALT {
  std::vector<long> eltern;                  // index, -1: none (the first node, or a parent not kept)
  std::vector<std::vector<std::size_t>> kinder;
  std::vector<bool> pfad;                    // on the path to the best round trip
  std::vector<std::uint64_t> unter;          // entries in the subtree, itself included
};

GESTALT Gestalt(const std::vector<BAUMEINTRAG>& k) {
  const std::size_t n = k.size();
  GESTALT g;
  g.eltern.assign(n, -1);
  g.kinder.resize(n);
  g.pfad.assign(n, false);
  g.unter.assign(n, 1);
  std::map<std::uint64_t, std::size_t> index;  // node number -> entry
  for (std::size_t i = 0; i < n; ++i) {
    if (k[i].nummer != 0) index[k[i].nummer] = i;
    if (k[i].zweig == BAB_ZWEIG::WURZEL) continue;
    const auto p = index.find(k[i].eltern);
    if (p == index.end()) continue;
    g.kinder[p->second].push_back(i);
    g.eltern[i] = static_cast<long>(p->second);
  }
  // The path to the optimum: the last new best and its ancestors.
  for (std::size_t i = n; i-- > 0;) {
    if (k[i].ausgang != BAB_AUSGANG::RUNDREISE) continue;
    for (long j = static_cast<long>(i); j >= 0; j = g.eltern[j]) g.pfad[j] = true;
    break;
  }
  // A parent comes before its children in the search's order.
  for (std::size_t i = n; i-- > 0;)
    if (g.eltern[i] >= 0) g.unter[g.eltern[i]] += g.unter[i];
  return g;
}

bool Schnitt(const BAUMEINTRAG& e) {
  return e.ausgang == BAB_AUSGANG::SCHRANKE || e.ausgang == BAB_AUSGANG::LEER ||
         e.ausgang == BAB_AUSGANG::NICHT_BESUCHT;
}

std::string Etikett(const BAUMEINTRAG& e) { return (e.zweig == BAB_ZWEIG::EIN ? "+" : "&minus;") + KANTE_HTML(e.kante); }

std::string Linie(int x1, int y1, int x2, int y2, bool pfad) {
  return "<line x1=\"" + std::to_string(x1) + "\" y1=\"" + std::to_string(y1) + "\" x2=\"" + std::to_string(x2) +
         "\" y2=\"" + std::to_string(y2) + "\" stroke=\"" + (pfad ? "#1a7f37\" stroke-width=\"3" : "#888") + "\"/>\n";
}

std::string Text(int x, int y, const std::string& t, const char* anker = "middle", const char* farbe = nullptr) {
  return "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" text-anchor=\"" + anker + "\"" +
         (farbe ? std::string(" fill=\"") + farbe + "\"" : std::string()) + ">" + t + "</text>\n";
}

// One box at (x, y), its middle: number and bound, framed as the legend
// says: red a cut, blue a new best round trip (the best one too, which ends
// the green path, framed as thick as the path), green the path to the best.
// A folded box has a second frame behind it.
std::string Kasten(const BAUMEINTRAG& e, bool pfad, int x, int y, bool gefaltet, const ZAHLEN& z) {
  std::string rahmen = "#333";
  if (Schnitt(e)) rahmen = "#c62828";
  if (pfad) rahmen = "#1a7f37";
  if (e.ausgang == BAB_AUSGANG::RUNDREISE) rahmen = "#1565c0";
  std::string s;
  if (gefaltet) {
    s += "<path d=\"M" + std::to_string(x - 26) + " " + std::to_string(y + 20) + "h60v-32\" fill=\"none\" stroke=\"" +
         rahmen + "\" stroke-width=\"1.5\"/>\n";
  }
  s += "<rect class=\"k\" x=\"" + std::to_string(x - 30) + "\" y=\"" + std::to_string(y - 16) +
       "\" width=\"60\" height=\"32\" rx=\"4\" fill=\"#fff\" stroke=\"" + rahmen + "\" stroke-width=\"" +
       (pfad ? "3" : "1.5") + "\"" + (e.ausgang == BAB_AUSGANG::NICHT_BESUCHT ? " stroke-dasharray=\"4 3\"" : "") + "/>\n";
  const std::string name = e.nummer ? "K" + std::to_string(e.nummer) : "&ndash;";
  s += Text(x, y - 3, name + (Schnitt(e) ? " &#x2702;" : ""));
  s += Text(x, y + 11, z(e.schranke));
  return s;
}

std::string Svg(int breite, int hoehe, const std::string& inhalt) {
  return "<svg class=\"baum\" viewBox=\"0 0 " + std::to_string(breite) + " " + std::to_string(hoehe) + "\" width=\"" +
         std::to_string(breite) + "\" height=\"" + std::to_string(hoehe) +
         "\" font-family=\"monospace\" font-size=\"11\">\n" + inhalt + "</svg>\n";
}

// The whole tree laid out by leaves from the left, each parent above the
// middle of its children; empty when it is wider or deeper than a page.
std::string Ganz(const std::vector<BAUMEINTRAG>& k, const GESTALT& g, const ZAHLEN& z) {
  const std::size_t n = k.size();
  std::vector<double> x(n, 0);
  std::vector<int> y(n, 0);
  double blatt = 0;
  int tiefste = 0;
  // Depth first without recursion: the tree may be a thousand levels deep.
  std::vector<std::pair<std::size_t, std::size_t>> stapel;
  for (std::size_t w = 0; w < n; ++w) {
    if (g.eltern[w] >= 0) continue;
    stapel.push_back({w, 0});
    while (!stapel.empty()) {
      auto& [v, c] = stapel.back();
      if (c < g.kinder[v].size()) {
        const std::size_t kind = g.kinder[v][c++];
        y[kind] = y[v] + 1;
        tiefste = std::max(tiefste, y[kind]);
        stapel.push_back({kind, 0});
        continue;
      }
      if (g.kinder[v].empty()) {
        x[v] = blatt++;
      } else {
        x[v] = (x[g.kinder[v].front()] + x[g.kinder[v].back()]) / 2;
      }
      stapel.pop_back();
    }
  }
  const int breite = static_cast<int>(20 + std::max(blatt, 1.0) * kB);
  if (breite > kRechenwegSeitenbreite || tiefste >= kZeilen + 1) return {};
  const int hoehe = 20 + (tiefste + 1) * kH;
  const auto X = [&](std::size_t i) { return static_cast<int>(10 + x[i] * kB + kB / 2); };
  const auto Y = [&](std::size_t i) { return 10 + y[i] * kH + 16; };
  std::string s;
  for (std::size_t i = 0; i < n; ++i) {
    if (g.eltern[i] < 0) continue;
    const std::size_t p = static_cast<std::size_t>(g.eltern[i]);
    s += Linie(X(p), Y(p) + 16, X(i), Y(i) - 16, g.pfad[i] && g.pfad[p]);
    s += Text((X(p) + X(i)) / 2 + 3, (Y(p) + Y(i)) / 2 + 4, Etikett(k[i]), "start", "#444");
  }
  for (std::size_t i = 0; i < n; ++i) s += Kasten(k[i], g.pfad[i], X(i), Y(i), false, z);
  return Svg(breite, hoehe, s);
}

}  // namespace

SUCHBAUM_ZEICHNUNG SUCHBAUM(const RECHENWEG& r, const ZAHLEN& z) {
  const std::vector<BAUMEINTRAG>& k = r.baum;
  SUCHBAUM_ZEICHNUNG b;
  if (k.empty()) {
    b.ausgelassen = r.eintraege;
    return b;
  }
  const GESTALT g = Gestalt(k);
  if (k.size() == r.eintraege) b.html = Ganz(k, g, z);
  if (!b.html.empty()) {
    b.gezeichnet = k.size();
    return b;
  }
  b.gefaltet = true;
  // The path from the first node down; without a round trip the first node
  // alone, with its children.
  std::vector<std::size_t> pfad;
  for (std::size_t i = 0; i < k.size(); ++i)
    if (g.pfad[i]) pfad.push_back(i);
  if (pfad.empty()) pfad.push_back(0);
  // Level j: the path's node in the middle, beside it its siblings, the
  // included edge's to the left, the excluded one's to the right; below the
  // last, its children.
  constexpr int kBreite = 760;
  constexpr int kMitte = kBreite / 2;
  constexpr int kAbstand = 190;
  std::vector<std::vector<std::size_t>> ebenen;
  for (std::size_t j = 0; j < pfad.size(); ++j) {
    std::vector<std::size_t> e;
    if (j == 0) {
      e.push_back(pfad[0]);
    } else {
      for (const std::size_t c : g.kinder[pfad[j - 1]]) e.push_back(c);
    }
    ebenen.push_back(e);
  }
  if (!g.kinder[pfad.back()].empty()) ebenen.push_back(g.kinder[pfad.back()]);
  const auto Spalte = [&](std::size_t i, std::size_t j) {
    if (j < pfad.size() && i == pfad[j]) return kMitte;
    if (j >= pfad.size()) return k[i].zweig == BAB_ZWEIG::EIN ? kMitte - kAbstand / 2 : kMitte + kAbstand / 2;
    return k[i].zweig == BAB_ZWEIG::EIN ? kMitte - kAbstand : kMitte + kAbstand;
  };
  for (std::size_t teil = 0; teil * kZeilen < ebenen.size(); ++teil) {
    const std::size_t von = teil * kZeilen;
    const std::size_t bis = std::min(ebenen.size(), von + kZeilen);
    // A picture after the first begins with where its path comes from: a
    // row of its own, so the edge down has room for its label.
    const int oben = teil > 0 ? kH : 0;
    const auto Y = [&](std::size_t j) { return oben + 10 + static_cast<int>(j - von) * kH + 16; };
    std::string s;
    if (teil > 0) {
      const BAUMEINTRAG& p = k[pfad[von - 1]];
      s += Text(kMitte, 14, T("&uarr; weiter von Knoten "_cp) + std::to_string(p.nummer), "middle", "#1a7f37");
    }
    for (std::size_t j = von; j < bis; ++j) {
      for (const std::size_t i : ebenen[j]) {
        const bool aufPfad = g.pfad[i] || (pfad.size() == 1 && i == pfad[0]);
        const int x = Spalte(i, j);
        if (j > 0) {
          const std::size_t p = pfad[j - 1];
          const int px = kMitte;
          const int py = j == von ? 22 : Y(j - 1) + 16;
          s += Linie(px, py, x, Y(j) - 16, g.pfad[i] && g.pfad[p]);
          s += Text((px + x) / 2 + (x < px ? -6 : 6), (py + Y(j) - 16) / 2 + 4, Etikett(k[i]),
                    x < px ? "end" : "start", "#444");
        }
        const bool gefaltet = !g.pfad[i] && g.unter[i] > 1;
        s += Kasten(k[i], aufPfad, x, Y(j), gefaltet, z);
        ++b.gezeichnet;
        if (gefaltet) {
          const bool links = x < kMitte;
          std::string zahl = "+";
          zahl += std::to_string(g.unter[i] - 1);
          s += Text(x + (links ? -38 : 38), Y(j) + 4, zahl + T(" Eintr&auml;ge"_cp), links ? "end" : "start", "#555");
        }
      }
    }
    const int hoehe = Y(bis - 1) + 16 + 10;
    b.html += Svg(kBreite, hoehe, s);
  }
  b.ausgelassen = r.eintraege - b.gezeichnet;
  return b;
}

}  // namespace lauf
