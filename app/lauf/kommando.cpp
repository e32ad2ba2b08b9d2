#include "app/lauf/kommando.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "app/lauf/fortschritt_text.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "solver/hintergrund.h"

namespace lauf {

namespace {

std::atomic<bool> g_unterbrochen{false};
// What the file writer watches: set by every signal, cleared again where a
// command goes on writing after the first (compare --keep-partial).
std::atomic<bool> g_schreiben_abbrechen{false};
std::atomic<int> g_signal{0};
static_assert(std::atomic<bool>::is_always_lock_free);
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void BeiSignal(int nummer) {
  int keins = 0;
  g_signal.compare_exchange_strong(keins, nummer);
  g_unterbrochen.store(true);
  g_schreiben_abbrechen.store(true);
}

// Columns of the terminal, so that the line never wraps (a wrapped line
// cannot be rewritten with a carriage return).
std::size_t Spalten(std::FILE* datei) {
  winsize w{};
  if (ioctl(fileno(datei), TIOCGWINSZ, &w) == 0 && w.ws_col > 1) return w.ws_col - 1;
  return 79;
}

}  // namespace

void SIGNALE_ABFANGEN() {
  // No SA_RESTART: a call that blocks (a FIFO, a slow reader) returns with
  // EINTR, and its caller looks at the flag.
  struct sigaction sa {};
  sa.sa_handler = BeiSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
  platform::SetWriteCancel(&g_schreiben_abbrechen);
}

bool UNTERBROCHEN() { return g_unterbrochen.load(); }

void NACH_ABBRUCH_SCHREIBEN() { g_schreiben_abbrechen.store(false); }

int ABBRUCH_STATUS() {
  const int s = g_signal.load();
  return s == 0 ? 0 : 128 + s;
}

const char* ABBRUCH_SIGNAL() {
  switch (g_signal.load()) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    default: return "";
  }
}

std::FILE* TERMINAL(std::FILE* datei) { return isatty(fileno(datei)) ? datei : nullptr; }

AUSGANG KOMMANDO_RECHNEN(tsp_alg::FORTSCHRITT& f, const std::function<void()>& arbeit, const WACHE& wache) {
  AUSGANG a;
  const tsp::LAUFUHR uhr;
  DROSSEL drossel(uhr.Beginn(), wache.anzeige);
  const auto sekunden = [&uhr] { return uhr.Sekunden(); };
  const auto warten = [&] {
    const double s = sekunden();
    if (a.grund == ABBRUCH_GRUND::KEINER) {
      if (UNTERBROCHEN()) {
        a.grund = ABBRUCH_GRUND::SIGNAL;
      } else if (wache.aufhoeren != nullptr && wache.aufhoeren->load()) {
        a.grund = ABBRUCH_GRUND::AUSGABE;
      } else if (wache.zeitgrenze > 0 && s >= wache.zeitgrenze) {
        a.grund = ABBRUCH_GRUND::ZEIT;
      }
      if (a.grund != ABBRUCH_GRUND::KEINER) f.abbruch.store(true);
    }
    if (wache.zeile == nullptr || !drossel.Faellig(UHR::now())) return;
    // The lead-in is UTF-8 already (file names, titles), the progress text
    // code page 437: one character a byte, so it is cut by bytes.
    std::string zeile(1, '\r');
    std::size_t platz = Spalten(wache.zeile);
    if (!wache.vorspann.empty()) {
      std::size_t zeichen = 0;
      for (const char c : wache.vorspann) zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      zeile += wache.vorspann + ": ";
      platz = zeichen + 2 < platz ? platz - zeichen - 2 : 0;
    }
    zeile += platform::Cp437ToUtf8(FORTSCHRITT_TEXT(STAND_LESEN(f), s).substr(0, platz));
    zeile += "\x1b[K";
    std::fputs(zeile.c_str(), wache.zeile);
    std::fflush(wache.zeile);
  };
  const auto zeile_weg = [&] {
    if (wache.zeile == nullptr || !drossel.Gezeigt()) return;
    std::fputs("\r\x1b[K", wache.zeile);
    std::fflush(wache.zeile);
  };
  try {
    tsp_alg::IM_HINTERGRUND(f, arbeit, warten, wache.takt);
  } catch (...) {
    zeile_weg();
    throw;
  }
  zeile_weg();
  a.sekunden = sekunden();
  return a;
}

}  // namespace lauf
