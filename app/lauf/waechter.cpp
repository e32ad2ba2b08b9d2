/*
 * Watches one computation from a second thread that wakes at a fixed interval. It turns the signal
 * flag or an expired time limit into a cancel through the shared progress record and rewrites the
 * progress line. The destructor stops the thread and then clears that line.
 */
#include "app/lauf/waechter.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <string>

#include "app/lauf/fortschritt_text.h"
#include "platform/cp437.h"

namespace tsp_alg {

namespace {

std::atomic<bool> g_unterbrochen{false};
// A signal handler may only touch atomics that are lock-free, as the interrupted code could
// already hold the lock.
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void BeiSigint(int) { g_unterbrochen.store(true); }

// Columns of the terminal, so that the line never wraps (a wrapped line
// cannot be rewritten with a carriage return).
std::size_t Spalten(std::FILE* datei) {
  winsize w{};
  // One column stays free: 80 columns give 79 characters.
  if (ioctl(fileno(datei), TIOCGWINSZ, &w) == 0 && w.ws_col > 1) return w.ws_col - 1;
  return 79;
}

// The line in UTF-8, cut to `spalten` characters.
std::string Gekuerzt(const std::string& cp437, std::size_t spalten) {
  // Cut before converting: CP437 has one byte per character, UTF-8 may need several.
  return platform::Cp437ToUtf8(cp437.substr(0, spalten));
}

}  // namespace

void UNTERBRECHUNG_ABFANGEN() {
  struct sigaction sa {};
  sa.sa_handler = BeiSigint;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
}

bool UNTERBROCHEN() { return g_unterbrochen.load(); }

std::FILE* TERMINAL(std::FILE* datei) { return isatty(fileno(datei)) ? datei : nullptr; }

WAECHTER::WAECHTER(FORTSCHRITT& f, WACHE wache)
    : f_(f), wache_(wache), beginn_(std::chrono::steady_clock::now()) {
  faden_ = std::jthread([this](std::stop_token halt) { Wache(halt); });
}

WAECHTER::~WAECHTER() {
  faden_.request_stop();
  wecker_.notify_all();
  faden_.join();
  // Only after the join may this thread read zeile_steht_ without the lock.
  if (zeile_steht_) {
    std::fputs("\r\x1b[K", wache_.zeile);
    std::fflush(wache_.zeile);
  }
}

ABBRUCHGRUND WAECHTER::Grund() const { return grund_.load(); }

double WAECHTER::Sekunden() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn_).count();
}

void WAECHTER::Wache(std::stop_token halt) {
  std::unique_lock lock(mutex_);
  while (!halt.stop_requested()) {
    const double s = Sekunden();
    if (grund_.load() == ABBRUCHGRUND::KEINER) {
      // The first reason stays, and a signal goes before a limit reached in the same round.
      if (UNTERBROCHEN()) grund_.store(ABBRUCHGRUND::SIGNAL);
      else if (wache_.zeitgrenze > 0 && s >= wache_.zeitgrenze) grund_.store(ABBRUCHGRUND::ZEIT);
      if (grund_.load() != ABBRUCHGRUND::KEINER) f_.abbruch.store(true);
    }
    const auto jetzt = std::chrono::steady_clock::now();
    if (wache_.zeile && jetzt - beginn_ >= wache_.erst_nach &&
        (!zeile_steht_ || jetzt - geschrieben_ >= wache_.neu_nach)) {
      geschrieben_ = jetzt;
      const std::string text = FORTSCHRITT_TEXT(STAND_LESEN(f_), s);
      std::string zeile(1, '\r');
      zeile += Gekuerzt(text, Spalten(wache_.zeile));
      zeile += "\x1b[K";
      std::fputs(zeile.c_str(), wache_.zeile);
      std::fflush(wache_.zeile);
      zeile_steht_ = true;
    }
    // The predicate stays false, so only the timeout or the stop request ends the wait.
    wecker_.wait_for(lock, halt, wache_.takt, [] { return false; });
  }
}

}  // namespace tsp_alg
