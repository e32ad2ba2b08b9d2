#include "workbench/bildschirm/hilfe.h"

#include <algorithm>
#include <cstdint>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "toolkit/farben.h"
#include "toolkit/grafik.h"
#include "toolkit/maus.h"
#include "workbench/kern/model.h"
#include "workbench/kern/texte.h"

namespace tsp {

using platform::operator""_cp;

namespace {

// Frame and inner margin of the box, in pixels; the line pitch leaves two
// pixels between the 8x8 lines, so the card reads as paragraphs.
constexpr int kRand = 12;
constexpr int kZeilenabstand = 10;

// The closing hint under the text, so that nobody hunts for a close box.
std::string_view Schliessen() { return TEXT("Taste oder Klick: zurück"_cp); }

// Waits for a key past the first `vorher` of the buffer or a fresh press of
// a button.
void WarteAufTasteOderKlick(int vorher) {
  if (maus::MAUSOK) maus::WARTE_MAUS(0);
  for (;;) {
    // Both polls: a script hands over its keys only to a reader of keys.
    const platform::MouseState m = platform::GetMouse();
    platform::KeyPressed();
    if (m.buttons != 0 || platform::PendingKeys() > vorher || platform::QuitRequested()) break;
  }
  platform::ForgetKeysAfter(vorher);
  // The click that closed the box must not act on what lies under it.
  if (maus::MAUSOK) maus::WARTE_MAUS(0);
}

}  // namespace

int HILFSBREITE() {
  const grafik::WINDOW_PARAM& w = grafik::WINDOWPAR;
  return (w.X2 - w.X1 + 1 - 2 * kRand) / 8;
}

void UEBER_DER_KARTE(const std::vector<std::string>& zeilen, int vorher) {
  const grafik::WINDOW_PARAM& w = grafik::WINDOWPAR;
  const int platz = (w.Y2 - w.Y1 + 1 - 2 * kRand) / kZeilenabstand;
  // The text, a blank line and the hint, cut where the map ends.
  const int n = std::min(static_cast<int>(zeilen.size()), platz - 2);
  std::size_t laengste = Schliessen().size();
  for (int i = 0; i < n; ++i) laengste = std::max(laengste, zeilen[static_cast<std::size_t>(i)].size());
  const int breite = std::min(8 * static_cast<int>(laengste) + 2 * kRand, w.X2 - w.X1 + 1);
  const int hoehe = (n + 2) * kZeilenabstand + 2 * kRand;
  const int x1 = w.X1 + (w.X2 - w.X1 + 1 - breite) / 2;
  const int y1 = w.Y1 + (w.Y2 - w.Y1 + 1 - hoehe) / 2;
  const int x2 = x1 + breite - 1;
  const int y2 = y1 + hoehe - 1;

  const int zeiger = platform::PointerCounter();
  while (platform::PointerCounter() > 0) maus::VERSTECKE_MAUS();
  const platform::ViewPort ansicht = platform::GetViewPort();
  const platform::FillSettings fuellung = platform::GetFillSettings();
  const int farbe = platform::GetColor();
  const int groesse = platform::GetTextSize();
  platform::SetViewPort(0, 0, platform::GetMaxX(), platform::GetMaxY(), true);
  std::vector<std::uint8_t> unter;
  unter.reserve(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe));
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) unter.push_back(static_cast<std::uint8_t>(platform::CanvasAt(x, y)));

  platform::SetFillStyle(1, grafik::kBlau);
  platform::Bar(x1, y1, x2, y2);
  platform::SetColor(grafik::kHellgrau);
  platform::Rectangle(x1 + 2, y1 + 2, x2 - 2, y2 - 2);
  platform::SetTextStyle(0, 0, 1);
  const int tx = x1 + kRand;
  for (int i = 0; i < n; ++i) {
    // The first line names what the box shows.
    platform::SetColor(i == 0 ? grafik::kGelb : grafik::kWeiss);
    platform::OutTextXY(tx, y1 + kRand + i * kZeilenabstand, zeilen[static_cast<std::size_t>(i)]);
  }
  platform::SetColor(grafik::kHellgrau);
  platform::OutTextXY(tx, y1 + kRand + (n + 1) * kZeilenabstand, Schliessen());
  while (platform::PointerCounter() < zeiger) platform::ShowMouse();

  WarteAufTasteOderKlick(vorher);

  while (platform::PointerCounter() > 0) maus::VERSTECKE_MAUS();
  std::size_t i = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) platform::PutPixel(x, y, unter[i++]);
  platform::SetColor(farbe);
  platform::SetTextStyle(0, 0, groesse);
  platform::SetFillStyle(fuellung.pattern, fuellung.color);
  platform::SetViewPort(ansicht.x1, ansicht.y1, ansicht.x2, ansicht.y2, true);
  while (platform::PointerCounter() < zeiger) platform::ShowMouse();
}

void KARTE_ZEIGEN(int k, int vorher) {
  if (VERFAHRENSKARTE == nullptr || k < 1 || k > VERFANZAHL) return;
  UEBER_DER_KARTE(VERFAHRENSKARTE(k, HILFSBREITE()), vorher);
}

void ERSTE_SCHRITTE() {
  UEBER_DER_KARTE({std::string(TEXT("Erste Schritte"_cp)), std::string(),
                   std::string(TEXT("In die Karte klicken oder \"Städte ergänzen\","_cp)),
                   std::string(TEXT("dann \"Entfernungen\", \"Verfahren\", \"Berechnen\"."_cp)), std::string(),
                   std::string(TEXT("F1 im Verfahrensgitter und in der Schrittanzeige: die Karte des Verfahrens"_cp))});
}

}  // namespace tsp
