#include "app/fenster/fensterlauf.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/fenster/beikasten.h"
#include "app/lauf/drossel.h"
#include "app/lauf/fortschritt_text.h"
#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "solver/erklaerung.h"
#include "solver/hintergrund.h"
#include "solver/schritt.h"
#include "toolkit/farben.h"
#include "toolkit/grafik.h"
#include "toolkit/maus.h"
#include "workbench/bildschirm/anzeige.h"
#include "workbench/bildschirm/hilfe.h"
#include "workbench/bildschirm/matrixbild.h"
#include "workbench/bildschirm/schrittbild.h"
#include "workbench/bildschirm/start.h"
#include "workbench/kern/texte.h"

namespace fenster {

using platform::operator""_cp;
using namespace std::chrono_literals;

namespace {

// The picture handler during a run: the bar belongs to the progress, so the
// message waits for the end of the run.
std::optional<tsp::BILD_MELDUNG_T> g_bild;
void BildImLauf() { g_bild = tsp::BILD_SICHERN(); }

bool LinksGedrueckt(const platform::MouseState& m) { return (m.buttons & 1) != 0; }

// The polling tick of a watched run: short, so that the fastest pace shows
// about one step per frame of the screen.
constexpr std::chrono::milliseconds kSchrittTakt{15};
// How long the window waits for the next step after letting the method go
// on; below the tick, so the window stays responsive whatever the method does.
constexpr std::chrono::milliseconds kNaechsterSchritt{8};
// The paces, slowest first: the time a step stays on the screen at least.
constexpr std::chrono::milliseconds kTempo[] = {1000ms, 500ms, 200ms, 80ms, 0ms};
constexpr int kTempoAnfang = 1;
constexpr int kTempoStufen = static_cast<int>(std::size(kTempo));

// The hand-over of the steps between the method's thread and the window.
// The method stands still in Schritt until the window lets it go on past
// the step (or End, or a cancel); so at most one step waits, and the window
// sees every step until End. The window never waits here longer than it
// asks to.
class SCHRITTFOLGE final : public tsp_alg::BEOBACHTER {
 public:
  SCHRITTFOLGE(const tsp_alg::FORTSCHRITT& f, tsp_alg::BEOBACHTER* mit) : f_(f), mit_(mit) {}

  // The method's thread. A cancel while it stands still ends the run.
  void Schritt(const tsp::SCHRITT& s) override {
    if (mit_ != nullptr) mit_->Schritt(s);
    std::unique_lock<std::mutex> lock(m_);
    if (durch_) return;
    schritt_ = s;
    ++gemeldet_;
    cv_.notify_all();
    const auto beginn = std::chrono::steady_clock::now();
    // Woken by the window; the timeout also ends the wait when the window
    // is gone without a word (an exception on its side cancels the run).
    while (frei_ < gemeldet_ && !durch_ && !f_.abbruch.load()) cv_.wait_for(lock, 10ms);
    gewartet_ += std::chrono::steady_clock::now() - beginn;
    if (f_.abbruch.load()) throw tsp_alg::ABGEBROCHEN{};
  }
  // Method 30: its node, just before the step it leads to.
  void Knoten(const tsp::BAB_KNOTEN& k) override {
    if (mit_ != nullptr) mit_->Knoten(k);
    auto neu = std::make_shared<const tsp::BAB_KNOTEN>(k);
    const std::lock_guard<std::mutex> lock(m_);
    knoten_ = std::move(neu);
  }

  // The window's side. A step not taken yet goes into `s`.
  bool Nimm(tsp::SCHRITT& s, std::shared_ptr<const tsp::BAB_KNOTEN>& k) {
    const std::lock_guard<std::mutex> lock(m_);
    if (genommen_ == gemeldet_) return false;
    s = schritt_;
    k = knoten_;
    genommen_ = gemeldet_;
    return true;
  }
  // Lets the method go on past the step taken last, then waits at most
  // `hoechstens` for its next one.
  void Weiter(std::chrono::milliseconds hoechstens) {
    std::unique_lock<std::mutex> lock(m_);
    frei_ = genommen_;
    cv_.notify_all();
    cv_.wait_for(lock, hoechstens, [&] { return gemeldet_ > genommen_; });
  }
  // End: no more standing still.
  void Durch() {
    const std::lock_guard<std::mutex> lock(m_);
    durch_ = true;
    cv_.notify_all();
  }
  // After a cancel: the method stops standing still at once.
  void Wecken() {
    const std::lock_guard<std::mutex> lock(m_);
    cv_.notify_all();
  }
  double Gewartet() {
    const std::lock_guard<std::mutex> lock(m_);
    return std::chrono::duration<double>(gewartet_).count();
  }

 private:
  const tsp_alg::FORTSCHRITT& f_;
  tsp_alg::BEOBACHTER* mit_;  // watches the same run besides
  std::mutex m_;
  std::condition_variable cv_;
  tsp::SCHRITT schritt_;
  std::shared_ptr<const tsp::BAB_KNOTEN> knoten_;  // the latest node (method 30)
  std::uint64_t gemeldet_ = 0;  // steps handed over
  std::uint64_t genommen_ = 0;  // the last one the window took
  std::uint64_t frei_ = 0;      // the last one the method may go on past
  bool durch_ = false;
  std::chrono::steady_clock::duration gewartet_{};
};

// The pace as the title bar names it, slowest first: steps a second, or as
// fast as the screen draws.
constexpr const char* kTempoZahl[] = {"1/s", "2/s", "5/s", "12/s", nullptr};
static_assert(std::size(kTempoZahl) == std::size(kTempo));
std::string TempoText(int tempo) {
  if (kTempoZahl[tempo] == nullptr) return std::string(tsp::TEXT("Tempo voll"_cp));
  return std::string(tsp::TEXT("Tempo "_cp)) + kTempoZahl[tempo];
}
// How long a new pace stays named.
constexpr std::chrono::milliseconds kTempoAnzeige{1500};

// A step as it was shown, kept so that going back shows it again exactly:
// its node (method 30) and how many levels the annealing chart had then.
struct GESEHEN {
  tsp::SCHRITT schritt;
  std::shared_ptr<const tsp::BAB_KNOTEN> knoten;
  std::size_t stufen = 0;
  std::uint64_t nummer = 0;  // the method's step number, from 1
};

// What a node costs the history (VERLAUF_BYTES).
std::size_t KnotenBytes(const tsp::BAB_KNOTEN& k) {
  return sizeof k + k.zeilen.capacity() + k.spalten.capacity() +
         sizeof(std::int32_t) * (k.matrix.capacity() + k.zeilen_reduktion.capacity() + k.spalten_reduktion.capacity()) +
         sizeof(tsp::BAB_NULL) * k.nullen.capacity();
}

// What the window knows of a watched run.
struct SCHRITTANSICHT {
  int tasten_vorher = 0;  // the keys typed before the run, not its own
  bool pause = false;
  int tempo = kTempoAnfang;
  bool durch = false;   // End was pressed
  bool haelt = false;   // the step on the screen holds the method
  bool gezeigt = false;  // a step is on the screen: the bar shows its text
  std::string text;      // that text
  lauf::UHR::time_point seit{};
  tsp::SCHRITTVERLAUF verlauf;
  TITELMARKE marke;
  lauf::UHR::time_point tempo_seit{};  // the pace last changed; named a while
  // Tab: the current node's matrix instead of the map (method 30).
  bool matrix = false;
  tsp::SCHRITT schritt;
  std::shared_ptr<const tsp::BAB_KNOTEN> knoten;
  // The latest node of each depth: an exclude step shows the node whose
  // edge it excludes, not the last node of the include branch before it.
  std::vector<std::shared_ptr<const tsp::BAB_KNOTEN>> ebenen;
  // Page Down: on without holding until the next new best, then paused.
  bool vorlauf = false;
  std::int64_t beste = -1;
  // The steps shown, oldest first, within VERLAUF_BYTES; `blick` the one on
  // the screen (the last: the method stands still on it).
  std::deque<GESEHEN> gesehen;
  std::size_t blick = 0;
  std::size_t bytes = 0;
  std::uint64_t genommen = 0;  // the steps taken from the method, shown or not
  bool verworfen = false;      // the history's start has been dropped
  bool aeltester = false;      // Home or Left reached the oldest kept step after dropped ones
  BEIKASTEN kasten = BEIKASTEN::KEINER;  // C: the family's code, L: the legend over the map
};

bool Vorne(const SCHRITTANSICHT& a) { return a.gesehen.empty() || a.blick + 1 == a.gesehen.size(); }

std::size_t Bytes(const GESEHEN& g, const GESEHEN* davor) {
  std::size_t b = sizeof g;
  if (g.knoten && (davor == nullptr || davor->knoten != g.knoten)) b += KnotenBytes(*g.knoten);
  return b;
}

// The step just taken goes on the screen and into the history; the oldest
// steps fall out past the bound (a node shared with the next step stays
// counted by it).
void Merken(SCHRITTANSICHT& a) {
  GESEHEN g{a.schritt, a.knoten, a.verlauf.laengen.size(), a.genommen};
  a.bytes += Bytes(g, a.gesehen.empty() ? nullptr : &a.gesehen.back());
  a.gesehen.push_back(std::move(g));
  while (a.gesehen.size() > 1 && a.bytes > VERLAUF_BYTES) {
    a.bytes -= Bytes(a.gesehen[0], nullptr);
    if (a.gesehen[1].knoten && a.gesehen[1].knoten == a.gesehen[0].knoten) a.bytes += KnotenBytes(*a.gesehen[1].knoten);
    a.gesehen.pop_front();
    a.verworfen = true;
  }
  a.blick = a.gesehen.size() - 1;
}

// A step just taken, with the node it belongs to.
void Genommen(SCHRITTANSICHT& a) {
  ++a.genommen;
  a.verlauf.Merke(a.schritt);
  if (!a.knoten) return;
  const auto tiefe = static_cast<std::size_t>(a.knoten->tiefe);
  if (a.knoten->nummer != 0) {
    if (a.ebenen.size() <= tiefe) a.ebenen.resize(tiefe + 1);
    a.ebenen[tiefe] = a.knoten;
  }
  const auto d = static_cast<std::size_t>(a.schritt.tiefe);
  if (a.schritt.art == tsp::SCHRITTTYP::AUSGESCHLOSSEN && d < a.ebenen.size() && a.ebenen[d]) a.knoten = a.ebenen[d];
}

// The step on the screen in the chosen view.
// The step in the history under `blick` as it was first shown: the chart
// of an earlier level ends at that level.
void Zeige(SCHRITTANSICHT& a) {
  const GESEHEN& g = a.gesehen[a.blick];
  if (a.matrix && g.knoten) {
    tsp::ZEICHNE_KNOTEN(*g.knoten);
    a.text = tsp::KNOTEN_TEXT(*g.knoten);
  } else if (g.stufen == a.verlauf.laengen.size()) {
    tsp::ZEICHNE_SCHRITT(g.schritt, a.verlauf);
    a.text = tsp::SCHRITT_TEXT(g.schritt);
  } else {
    tsp::SCHRITTVERLAUF damals;
    const auto n = static_cast<std::ptrdiff_t>(g.stufen);
    damals.laengen.assign(a.verlauf.laengen.begin(), a.verlauf.laengen.begin() + n);
    damals.besten.assign(a.verlauf.besten.begin(), a.verlauf.besten.begin() + n);
    tsp::ZEICHNE_SCHRITT(g.schritt, damals);
    a.text = tsp::SCHRITT_TEXT(g.schritt);
  }
  const std::vector<tsp::LEGENDENZEILE> legende = tsp::LEGENDE(tsp::SCHRITT_ROLLEN(g.schritt));
  if (!(a.matrix && g.knoten)) BEIKASTEN_ZEIGEN(a.kasten, tsp::VERFAHREN, g.schritt, g.schritt.zeile, legende);
  BEIWERK_MELDEN(tsp::VERFAHREN, g.schritt.zeile, legende);
}

// The title bar's marker: where in the history the screen is, then the
// pause or a new pace.
std::string Marke(const SCHRITTANSICHT& a, bool tempo_neu) {
  std::string t;
  if (!a.gesehen.empty()) {
    t = std::string(tsp::TEXT("Schritt "_cp)) + std::to_string(a.gesehen[a.blick].nummer);
    if (!Vorne(a)) t += std::string(tsp::TEXT(" von "_cp)) + std::to_string(a.gesehen.back().nummer);
    if (a.aeltester && a.blick == 0) t += std::string(tsp::TEXT(", ältester behaltener"_cp));
  }
  const std::string rest =
      a.pause ? std::string(tsp::TEXT("Pause"_cp)) : tempo_neu ? TempoText(a.tempo) : std::string();
  if (!t.empty() && !rest.empty()) t += "  ";
  return t + rest;
}

// Whether the step shows a better result than every step before it.
bool NeuesBestes(SCHRITTANSICHT& a, const tsp::SCHRITT& s) {
  const std::int64_t l = tsp::SCHRITT_BESTLAENGE(s);
  if (l < 0 || (a.beste >= 0 && l >= a.beste)) return false;
  a.beste = l;
  return true;
}

// One polling tick of a watched run: the keys of the step view, then the
// next step on the screen when the pace allows. True while the bar belongs
// to the steps.
bool SchrittTakt(SCHRITTFOLGE& folge, SCHRITTANSICHT& a) {
  if (a.durch) return false;
  const int v = a.tasten_vorher;
  if (platform::TakeKey(' ', v)) a.pause = !a.pause;
  const bool einzeln = platform::TakeExtendedKey(platform::kExtRight, v);
  // Back through the steps shown: each press one step, Home the oldest kept.
  // Going back pauses, so the screen stays where the user looks.
  const bool links = platform::TakeExtendedKey(platform::kExtLeft, v);
  const bool zurueck = platform::TakeKey(platform::kKeyBackspace, v) || links;
  const bool anfang = platform::TakeExtendedKey(platform::kExtHome, v);
  if ((zurueck || anfang) && a.gezeigt && !a.vorlauf) {
    a.pause = true;
    const std::size_t ziel = anfang ? 0 : a.blick == 0 ? 0 : a.blick - 1;
    a.aeltester = ziel == 0 && a.verworfen;
    if (ziel != a.blick) {
      a.blick = ziel;
      Zeige(a);
    }
  }
  const bool schneller = platform::TakeKey('+', v);
  const bool langsamer = platform::TakeKey('-', v);
  if (schneller) a.tempo = std::min(a.tempo + 1, kTempoStufen - 1);
  if (langsamer) a.tempo = std::max(a.tempo - 1, 0);
  if (schneller || langsamer) a.tempo_seit = lauf::UHR::now();
  if (platform::TakeKey(platform::kKeyTab, v) && a.gezeigt) {
    a.matrix = !a.matrix;
    Zeige(a);
  }
  // F1: the running method's card; the method stands still at its step
  // meanwhile, for the window lets it go on only from here.
  if (platform::TakeExtendedKey(platform::kExtF1, v)) tsp::KARTE_ZEIGEN(tsp::VERFAHREN, v);
  for (const int t : {'c', 'C', 'l', 'L'}) {
    if (!a.gezeigt || !platform::TakeKey(t, v)) continue;
    a.kasten = BEIKASTEN_TASTE(a.kasten, t);
    Zeige(a);
  }
  if (platform::TakeExtendedKey(platform::kExtPgDn, v)) a.vorlauf = true;
  if (a.vorlauf && !Vorne(a)) {
    // On from the method's step, not from the one looked back at.
    a.blick = a.gesehen.size() - 1;
    Zeige(a);
  }
  if (platform::TakeExtendedKey(platform::kExtEnd, v)) {
    a.durch = true;
    a.marke.Weg();
    folge.Durch();
    return false;
  }
  const bool tempo_neu =
      a.tempo_seit != lauf::UHR::time_point{} && lauf::UHR::now() - a.tempo_seit < kTempoAnzeige;
  a.marke.Zeige(Marke(a, tempo_neu));
  if (a.vorlauf) {
    // Steps pass unseen for a tick at most, then the screen shows the last.
    const auto ende = lauf::UHR::now() + kSchrittTakt;
    bool neu = false;
    while (!neu && lauf::UHR::now() < ende) {
      if (a.haelt) folge.Weiter(kNaechsterSchritt);
      a.haelt = false;
      if (!folge.Nimm(a.schritt, a.knoten)) break;
      a.haelt = true;
      Genommen(a);
      neu = NeuesBestes(a, a.schritt);
    }
    if (a.haelt) {
      if (neu) {
        a.vorlauf = false;
        a.pause = true;
      }
      Merken(a);
      Zeige(a);
      a.gezeigt = true;
      a.seit = lauf::UHR::now();
    }
    return a.gezeigt;
  }
  const bool faellig = a.pause ? einzeln : lauf::UHR::now() - a.seit >= kTempo[a.tempo];
  if (!Vorne(a)) {
    // Forward through the steps seen, at the pace or by the arrow, up to
    // the one the method stands on.
    if (faellig) {
      ++a.blick;
      Zeige(a);
      a.seit = lauf::UHR::now();
    }
    return true;
  }
  if (a.haelt && faellig) {
    a.haelt = false;
    folge.Weiter(kNaechsterSchritt);
  }
  if (!a.haelt && folge.Nimm(a.schritt, a.knoten)) {
    Genommen(a);
    NeuesBestes(a, a.schritt);
    Merken(a);
    Zeige(a);
    a.haelt = true;
    a.gezeigt = true;
    a.seit = lauf::UHR::now();
  }
  return a.gezeigt;
}

}  // namespace

LAUF_ENDE IM_FENSTER_RECHNEN(const std::function<void()>& arbeit, bool schritte, tsp_alg::BEOBACHTER* mit) {
  const char serie = tsp::SERIENZEICHEN();
  std::string zeile(tsp::TEXT("Lösung wird berechnet"_cp));
  tsp::RECHEN_MELDUNG(zeile, serie);
  platform::Poll();  // the message is on the screen before the run starts
  const int tasten_vorher = platform::PendingKeys();
  g_bild.reset();
  platform::SetPictureHandler(&BildImLauf);

  LAUF_ENDE ende;
  tsp_alg::FORTSCHRITT f;
  SCHRITTFOLGE folge(f, mit);
  SCHRITTANSICHT ansicht;
  ansicht.tasten_vorher = tasten_vorher;
  f.beobachter = schritte ? &folge : mit;
  platform::SetTabWanted(schritte);
  const auto abbrechen = [&] {
    f.abbruch.store(true);
    folge.Wecken();
  };
  const lauf::UHR::time_point beginn = lauf::UHR::now();
  lauf::DROSSEL drossel(beginn);
  // Only a press that starts during the run counts on the close box.
  bool gedrueckt = LinksGedrueckt(platform::CurrentMouseState());
  const auto warten = [&] {
    const platform::MouseState m = platform::GetMouse();
    // Only the run's own keys act on it: an Escape typed in the menu waits
    // for the prompt it may have been meant for.
    if (platform::TakeKey(platform::kKeyEscape, tasten_vorher)) abbrechen();
    const bool neu = LinksGedrueckt(m) && !gedrueckt;
    gedrueckt = LinksGedrueckt(m);
    const bool schliessfeld =
        neu && grafik::CHKMENU(static_cast<std::int16_t>(m.x), static_cast<std::int16_t>(m.y), tsp::BUTTON) == 1;
    if ((platform::TakeQuitRequest() || schliessfeld) && !f.abbruch.load()) {
      // The run goes on while the question waits for its answer (a watched
      // one up to its next step).
      if (tsp::ENDE_IM_LAUF()) {
        ende.beenden = true;
        abbrechen();
      } else if (ansicht.gezeigt && !ansicht.durch) {
        tsp::MELDUNG(ansicht.text, grafik::kHinweis);
      } else {
        tsp::RECHEN_MELDUNG(zeile, serie);
      }
      gedrueckt = LinksGedrueckt(platform::CurrentMouseState());
    }
    if (f.abbruch.load()) return;  // the bar keeps its last text until the end
    if (schritte && SchrittTakt(folge, ansicht)) return;
    const lauf::UHR::time_point jetzt = lauf::UHR::now();
    if (!drossel.Faellig(jetzt)) return;
    zeile = lauf::FORTSCHRITT_TEXT(lauf::STAND_LESEN(f), std::chrono::duration<double>(jetzt - beginn).count());
    tsp::RECHEN_MELDUNG(zeile, serie);
  };
  const auto aufraeumen = [&] {
    platform::SetTabWanted(false);
    ansicht.marke.Weg();
    BEIWERK_MELDEN_WEG();
    platform::SetPictureHandler(&tsp::BILD_SPEICHERN);
    platform::ForgetClicks();
    platform::ForgetKeysAfter(tasten_vorher);
    ende.bild = g_bild;
    ende.gewartet = folge.Gewartet();
  };
  try {
    if (schritte) {
      tsp_alg::IM_HINTERGRUND(f, arbeit, warten, kSchrittTakt);
    } else {
      tsp_alg::IM_HINTERGRUND(f, arbeit, warten);
    }
  } catch (...) {
    aufraeumen();
    throw;
  }
  aufraeumen();
  return ende;
}

}  // namespace fenster
