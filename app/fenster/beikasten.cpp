/*
 * Draws the extras around a step's picture: one box over the map with either numbered code or the
 * colour legend, the same content as text for a side panel, and a short word in the title bar.
 * Both boxes take their frame and place from one helper and then write their rows at a common row
 * pitch. The boxes keep no state and save nothing beneath them, so the caller redraws the step to
 * remove one. The title bar word does save the pixels it covers and puts them back.
 */
#include "app/fenster/beikasten.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "solver/erklaerung.h"
#include "toolkit/farben.h"
#include "toolkit/grafik.h"
#include "toolkit/maus.h"
#include "workbench/bildschirm/anzeige.h"
#include "workbench/kern/texte.h"

namespace fenster {

using platform::operator""_cp;

namespace {

constexpr int kRand = 6;
constexpr int kAbstand = 10;

// The code's lines with their numbers, as the box and the page show them.
std::vector<std::string> Nummeriert(const std::vector<std::string>& code) {
  std::vector<std::string> zeilen;
  for (std::size_t i = 0; i < code.size(); ++i) {
    std::string z = std::to_string(i + 1);
    // Right-aligns the number in two columns: "7" becomes " 7", "12" stays. The min keeps the
    // unsigned subtraction from wrapping once numbers reach three digits.
    z.insert(0, 2 - std::min<std::size_t>(z.size(), 2), ' ');
    zeilen.push_back(z + "  " + code[i]);
  }
  return zeilen;
}

// A blue box with a yellow title, at the place that hides least of step
// `s`, at most as wide as the search leaves room for (6 pixels off the
// map's edges): a longer line is cut there. Returns the field.
tsp::DIAGRAMMFELD Kasten(const tsp::SCHRITT& s, const std::string& titel, int breite_innen, int zeilen) {
  // The wider of content and title decides, at 8 pixels a character: 20 characters of code under a
  // shorter title give 160 + 12 = 172, unless the window is narrower.
  const int breite =
      std::min(std::max(breite_innen, 8 * static_cast<int>(titel.size())) + 2 * kRand,
               grafik::WINDOWPAR.X2 - grafik::WINDOWPAR.X1 - 11);
  // The extra row is the title's: five lines need 6 * 10 + 12 = 72 pixels.
  const int hoehe = (zeilen + 1) * kAbstand + 2 * kRand;
  const tsp::DIAGRAMMFELD f = tsp::FREIER_PLATZ(s, breite, hoehe);
  platform::SetFillStyle(1, grafik::kBlau);
  platform::Bar(f.x1, f.y1, f.x2, f.y2);
  // The style also serves the rows the callers write afterwards; they do not set it again.
  platform::SetTextStyle(0, 0, 1);
  platform::SetColor(grafik::kGelb);
  platform::OutTextXY(f.x1 + kRand, f.y1 + kRand, titel);
  return f;
}

// Top of text row `i`, counted from 0 below the title: row 0 lies 16 pixels under the box's upper
// edge.
int Y(const tsp::DIAGRAMMFELD& f, std::size_t i) { return f.y1 + kRand + static_cast<int>(i + 1) * kAbstand; }

void CodeKasten(int verfahren, const tsp::SCHRITT& s, int zeile) {
  const std::vector<std::string> code = tsp_alg::VERFAHRENSCODE(verfahren);
  if (code.empty()) return;
  const std::vector<std::string> zeilen = Nummeriert(code);
  std::size_t laengste = 0;
  for (const std::string& z : zeilen) laengste = std::max(laengste, z.size());
  const tsp::DIAGRAMMFELD f = Kasten(s, tsp_alg::CODE_TITEL(verfahren), 8 * static_cast<int>(laengste),
                                     static_cast<int>(zeilen.size()));
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const int y = Y(f, i);
    const bool hier = static_cast<int>(i + 1) == zeile;
    if (hier) {
      platform::SetFillStyle(1, grafik::kWeiss);
      // Drawn before the text, which it would otherwise cover. From y - 1 to y + 8 it is 10 pixels
      // high, exactly one row, so neighbouring rows stay untouched.
      platform::Bar(f.x1 + kRand - 2, y - 1, f.x2 - kRand + 2, y + 8);
    }
    platform::SetColor(hier ? grafik::kBlau : grafik::kWeiss);
    platform::OutTextXY(f.x1 + kRand, y, zeilen[i]);
  }
}

// Each line: the colour as the map draws it (a short line for an edge, a
// dot for a city) on black, then the text.
constexpr int kMuster = 28;
void LegendenKasten(const tsp::SCHRITT& s, const std::vector<tsp::LEGENDENZEILE>& legende) {
  if (legende.empty()) return;
  std::size_t laengste = 0;
  for (const tsp::LEGENDENZEILE& z : legende) laengste = std::max(laengste, z.text.size());
  const tsp::DIAGRAMMFELD f = Kasten(s, std::string(tsp::TEXT("Legende"_cp)),
                                     kMuster + 8 * static_cast<int>(laengste), static_cast<int>(legende.size()));
  for (std::size_t i = 0; i < legende.size(); ++i) {
    const int y = Y(f, i);
    const int x = f.x1 + kRand;
    platform::SetFillStyle(1, grafik::kSchwarz);
    // The sample ends at x + 20 and the text starts at x + 28, which leaves a gap between them.
    platform::Bar(x - 1, y - 1, x + kMuster - 8, y + 8);
    platform::SetColor(legende[i].farbe);
    if (legende[i].stadt) {
      // A city's square, as the map draws its dot.
      const int a = grafik::NUMDOTSTYLE.AUSDEHNUNG;
      const int m = x + (kMuster - 8) / 2;
      platform::SetFillStyle(1, legende[i].farbe);
      platform::Bar(m - a, y + 4 - a, m + a, y + 4 + a);
    } else {
      platform::Line(x + 2, y + 3, x + kMuster - 11, y + 3);
      platform::Line(x + 2, y + 4, x + kMuster - 11, y + 4);
    }
    platform::SetColor(grafik::kWeiss);
    platform::OutTextXY(x + kMuster, y, legende[i].text);
  }
}

}  // namespace

// Pressing the key of the open box closes it; the other key switches straight over, so two boxes
// are never open together. Other keys change nothing.
BEIKASTEN BEIKASTEN_TASTE(BEIKASTEN jetzt, int taste) {
  if (taste == 'c' || taste == 'C') return jetzt == BEIKASTEN::CODE ? BEIKASTEN::KEINER : BEIKASTEN::CODE;
  if (taste == 'l' || taste == 'L') return jetzt == BEIKASTEN::LEGENDE ? BEIKASTEN::KEINER : BEIKASTEN::LEGENDE;
  return jetzt;
}

void BEIKASTEN_ZEIGEN(BEIKASTEN k, int verfahren, const tsp::SCHRITT& s, int zeile,
                      const std::vector<tsp::LEGENDENZEILE>& legende) {
  if (k == BEIKASTEN::KEINER) return;
  maus::VERSTECKE_MAUS();
  grafik::WINDOWON();
  if (k == BEIKASTEN::CODE) CodeKasten(verfahren, s, zeile);
  if (k == BEIKASTEN::LEGENDE) LegendenKasten(s, legende);
  grafik::WINDOWOFF();
  tsp::MAUS_ZEIGEN();
}

void BEIWERK_MELDEN(int verfahren, int zeile, const std::vector<tsp::LEGENDENZEILE>& legende) {
  platform::SidePanel p;
  p.code_title = tsp_alg::CODE_TITEL(verfahren);
  p.code = tsp_alg::VERFAHRENSCODE(verfahren);
  // Without code the title goes too, so the panel gets no heading over an empty list.
  if (p.code.empty()) p.code_title.clear();
  p.lit = zeile;
  if (!legende.empty()) p.key_title = tsp::TEXT("Legende"_cp);
  for (const tsp::LEGENDENZEILE& z : legende) p.keys.push_back({z.farbe, z.stadt, z.text});
  platform::SetSidePanel(p);
}

void BEIWERK_MELDEN_WEG() { platform::SetSidePanel(platform::SidePanel{}); }

void TITELMARKE::Zeige(const std::string& text) {
  if (text == text_) return;
  // The old word goes first, while `x1_` and `unter_` still describe its area; both are
  // overwritten below.
  Weg();
  if (text.empty()) return;
  const int x2 = platform::GetMaxX() - 18;
  // With a right edge of 621, "Pause" starts its bar at 621 - 40 - 7 = 574: 48 pixels, the text
  // with 4 on either side.
  x1_ = x2 - 8 * static_cast<int>(text.size()) - 7;
  maus::VERSTECKE_MAUS();
  unter_.clear();
  for (int y = kY1; y <= kY2; ++y)
    for (int x = x1_; x <= x2; ++x) unter_.push_back(static_cast<std::uint8_t>(platform::CanvasAt(x, y)));
  platform::SetFillStyle(1, grafik::kRot);
  platform::Bar(x1_, kY1, x2, kY2);
  platform::SetColor(grafik::kWeiss);
  platform::SetTextStyle(0, 0, 1);
  platform::OutTextXY(x1_ + 4, kY1 + 2, text);
  tsp::MAUS_ZEIGEN();
  // A non-empty `text_` means that `unter_` holds pixels to put back, so it is set only once the
  // word is drawn.
  text_ = text;
}

void TITELMARKE::Weg() {
  if (text_.empty()) return;
  maus::VERSTECKE_MAUS();
  const int x2 = platform::GetMaxX() - 18;
  std::size_t i = 0;
  // Same row-by-row order as when saving, since `unter_` is a flat list without coordinates.
  for (int y = kY1; y <= kY2; ++y)
    for (int x = x1_; x <= x2; ++x) platform::PutPixel(x, y, unter_[i++]);
  tsp::MAUS_ZEIGEN();
  text_.clear();
}

}  // namespace fenster
