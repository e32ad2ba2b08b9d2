#include "app/fenster/fensterlauf.h"

#include <string>

#include "app/lauf/drossel.h"
#include "app/lauf/fortschritt_text.h"
#include "platform/cp437.h"
#include "platform/input.h"
#include "solver/hintergrund.h"
#include "toolkit/grafik.h"
#include "workbench/bildschirm/anzeige.h"
#include "workbench/bildschirm/start.h"

namespace fenster {

using platform::operator""_cp;

namespace {

// The picture handler during a run: the bar belongs to the progress, so the
// message waits for the end of the run.
std::optional<tsp::BILD_MELDUNG_T> g_bild;
void BildImLauf() { g_bild = tsp::BILD_SICHERN(); }

bool LinksGedrueckt(const platform::MouseState& m) { return (m.buttons & 1) != 0; }

}  // namespace

LAUF_ENDE IM_FENSTER_RECHNEN(const std::function<void()>& arbeit) {
  const char serie = tsp::SERIENZEICHEN();
  std::string zeile(std::string_view("Lösung wird berechnet"_cp));
  tsp::RECHEN_MELDUNG(zeile, serie);
  platform::Poll();  // the message is on the screen before the run starts
  const int tasten_vorher = platform::PendingKeys();
  g_bild.reset();
  platform::SetPictureHandler(&BildImLauf);

  LAUF_ENDE ende;
  tsp_alg::FORTSCHRITT f;
  const lauf::UHR::time_point beginn = lauf::UHR::now();
  lauf::DROSSEL drossel(beginn);
  // Only a press that starts during the run counts on the close box.
  bool gedrueckt = LinksGedrueckt(platform::CurrentMouseState());
  const auto warten = [&] {
    const platform::MouseState m = platform::GetMouse();
    if (platform::TakeKey(platform::kKeyEscape)) f.abbruch.store(true);
    const bool neu = LinksGedrueckt(m) && !gedrueckt;
    gedrueckt = LinksGedrueckt(m);
    const bool schliessfeld =
        neu && grafik::CHKMENU(static_cast<std::int16_t>(m.x), static_cast<std::int16_t>(m.y), tsp::BUTTON) == 1;
    if ((platform::TakeQuitRequest() || schliessfeld) && !f.abbruch.load()) {
      // The run goes on while the question waits for its answer.
      if (tsp::ENDE_IM_LAUF()) {
        ende.beenden = true;
        f.abbruch.store(true);
      } else {
        tsp::RECHEN_MELDUNG(zeile, serie);
      }
      gedrueckt = LinksGedrueckt(platform::CurrentMouseState());
    }
    if (f.abbruch.load()) return;  // the bar keeps its last text until the end
    const lauf::UHR::time_point jetzt = lauf::UHR::now();
    if (!drossel.Faellig(jetzt)) return;
    zeile = lauf::FORTSCHRITT_TEXT(lauf::STAND_LESEN(f), std::chrono::duration<double>(jetzt - beginn).count());
    tsp::RECHEN_MELDUNG(zeile, serie);
  };
  const auto aufraeumen = [&] {
    platform::SetPictureHandler(&tsp::BILD_SPEICHERN);
    platform::ForgetClicks();
    platform::ForgetKeysAfter(tasten_vorher);
    ende.bild = g_bild;
  };
  try {
    tsp_alg::IM_HINTERGRUND(f, arbeit, warten);
  } catch (...) {
    aufraeumen();
    throw;
  }
  aufraeumen();
  return ende;
}

}  // namespace fenster
