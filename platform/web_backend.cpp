#include "platform/web_backend.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/input.h"

namespace platform {
namespace {

// As on the desktop: a button change the program has not read yet holds back
// later events for at most this long.
constexpr std::uint64_t kUnseenButtonMs = 100;
// A busy program's redraws reach the page at most once a display frame;
// handing over a frame costs the program thread a copy of 1.9 MB.
constexpr std::uint64_t kPresentEveryMs = 16;

// What the page's handlers saw, queued on the browser's main thread for the
// program's next poll.
struct Ereignis {
  enum class Art { kBewegung, kDruck, kLoslassen, kTaste, kErweitert, kBild, kOeffnen, kHerunterladen };
  Art art = Art::kBewegung;
  int x = 0;
  int y = 0;
  int wert = 0;  // button bit, key code
  std::string datei;
};

std::mutex g_sperre;
std::deque<Ereignis> g_ereignisse;

// Whether leaving the page loses work; asked while the program waits.
bool (*g_ungesichert)() = nullptr;
constexpr std::uint64_t kUnsavedEveryMs = 500;

void Einreihen(Ereignis e) {
  const std::lock_guard<std::mutex> lock(g_sperre);
  g_ereignisse.push_back(std::move(e));
}

Ereignis Nur(Ereignis::Art art) {
  Ereignis e;
  e.art = art;
  return e;
}

bool Nehmen(Ereignis& e) {
  const std::lock_guard<std::mutex> lock(g_sperre);
  if (g_ereignisse.empty()) return false;
  e = std::move(g_ereignisse.front());
  g_ereignisse.pop_front();
  return true;
}

std::uint64_t JetztMs() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

// Canvas pixel under a point of the element, whatever size the page's CSS
// gives it.
void AufLeinwand(const EmscriptenMouseEvent* m, Ereignis& e) {
  double w = kCanvasWidth;
  double h = kCanvasHeight;
  emscripten_get_element_css_size("#screen", &w, &h);
  if (w < 1 || h < 1) return;
  e.x = std::clamp(static_cast<int>(static_cast<double>(m->targetX) * kCanvasWidth / w), 0, kCanvasWidth - 1);
  e.y = std::clamp(static_cast<int>(static_cast<double>(m->targetY) * kCanvasHeight / h), 0, kCanvasHeight - 1);
}

int Knopf(unsigned short button) {
  switch (button) {
    case 0: return kLeftButton;
    case 1: return kMiddleButton;
    case 2: return kRightButton;
    default: return 0;
  }
}

EM_BOOL Maus(int typ, const EmscriptenMouseEvent* m, void*) {
  Ereignis e;
  if (typ == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    e.art = Ereignis::Art::kBewegung;
    AufLeinwand(m, e);
    Einreihen(std::move(e));
    return EM_FALSE;
  }
  e.wert = Knopf(m->button);
  if (e.wert == 0) return EM_FALSE;
  e.art = typ == EMSCRIPTEN_EVENT_MOUSEDOWN ? Ereignis::Art::kDruck : Ereignis::Art::kLoslassen;
  AufLeinwand(m, e);
  Einreihen(std::move(e));
  return EM_TRUE;
}

// A release outside the canvas still ends the press (its place is unknown).
EM_BOOL LoslassenIrgendwo(int, const EmscriptenMouseEvent* m, void*) {
  Ereignis e;
  e.art = Ereignis::Art::kLoslassen;
  e.wert = Knopf(m->button);
  e.x = -1;
  if (e.wert != 0) Einreihen(std::move(e));
  return EM_FALSE;
}

struct BenannteTaste {
  const char* name;
  bool erweitert;
  int code;
};
constexpr std::array<BenannteTaste, 15> kBenannt{{
    {"Enter", false, kKeyEnter},     {"Backspace", false, kKeyBackspace}, {"Escape", false, kKeyEscape},
    {"Tab", false, kKeyTab},         {"Home", true, kExtHome},            {"ArrowUp", true, kExtUp},
    {"PageUp", true, kExtPgUp},      {"ArrowLeft", true, kExtLeft},       {"ArrowRight", true, kExtRight},
    {"End", true, kExtEnd},          {"ArrowDown", true, kExtDown},       {"PageDown", true, kExtPgDn},
    {"Insert", true, kExtIns},       {"Delete", true, kExtDel},           {"Clear", false, 0},
}};

// Tab is the browser's (the keyboard leaves the canvas for the page's
// buttons with it) except while the program wants it: the step view
// switches between the map and branch and bound's matrix with Tab.

// Browsers hand the Print key to the system and often report only its
// release; either one takes the picture, once per press.
bool g_bild_gedrueckt = false;

EM_BOOL Taste(int typ, const EmscriptenKeyboardEvent* k, void*) {
  if (std::strcmp(k->key, "PrintScreen") == 0) {
    const bool druck = typ == EMSCRIPTEN_EVENT_KEYDOWN;
    if (druck ? !k->repeat : !g_bild_gedrueckt) Einreihen(Nur(Ereignis::Art::kBild));
    g_bild_gedrueckt = druck;
    return EM_TRUE;
  }
  if (typ != EMSCRIPTEN_EVENT_KEYDOWN) return EM_FALSE;
  // The browser's own shortcuts (reload, copy, ...) stay the browser's; AltGr
  // arrives as Ctrl+Alt and types.
  if ((k->ctrlKey || k->metaKey) && !k->altKey) return EM_FALSE;
  if (std::strcmp(k->key, "F5") == 0) {
    Ereignis e;
    e.art = Ereignis::Art::kErweitert;
    e.wert = kExtF5;
    Einreihen(std::move(e));
    return EM_TRUE;
  }
  for (const BenannteTaste& t : kBenannt) {
    if (std::strcmp(k->key, t.name) != 0) continue;
    if (t.code == 0) return EM_FALSE;
    if (t.code == kKeyTab && (!TabWanted() || k->shiftKey)) return EM_FALSE;
    Ereignis e;
    e.art = t.erweitert ? Ereignis::Art::kErweitert : Ereignis::Art::kTaste;
    e.wert = t.code;
    Einreihen(std::move(e));
    return EM_TRUE;
  }
  // One character (names of other keys are words: "Shift", "F5", ...).
  const std::size_t n = std::strlen(k->key);
  const unsigned char c0 = static_cast<unsigned char>(k->key[0]);
  const std::size_t laenge = c0 < 0x80 ? 1 : c0 < 0xE0 ? 2 : c0 < 0xF0 ? 3 : 4;
  if (n == 0 || n != laenge) return EM_FALSE;
  const std::string cp = Utf8ToCp437(k->key);
  bool getippt = false;
  for (const char ch : cp) {
    if (static_cast<unsigned char>(ch) < 32) continue;
    Ereignis e;
    e.art = Ereignis::Art::kTaste;
    e.wert = static_cast<unsigned char>(ch);
    Einreihen(std::move(e));
    getippt = true;
  }
  return getippt ? EM_TRUE : EM_FALSE;
}

class WebBackend final : public Backend {
 public:
  bool Open(int width, int height, const char** /*reason*/) override {
    width_ = width;
    height_ = height;
    for (int i = 0; i < 256; ++i) {
      const Rgb c = kPalette[i & 15];
      rgba_[i] = 0xFF000000u | (std::uint32_t{c.b} << 16) | (std::uint32_t{c.g} << 8) | c.r;
    }
    frame_.assign(static_cast<std::size_t>(width) * height, 0);
    if (!registriert_) {
      const pthread_t haupt = EM_CALLBACK_THREAD_CONTEXT_MAIN_BROWSER_THREAD;
      emscripten_set_mousedown_callback_on_thread("#screen", nullptr, EM_TRUE, Maus, haupt);
      emscripten_set_mouseup_callback_on_thread("#screen", nullptr, EM_TRUE, Maus, haupt);
      emscripten_set_mousemove_callback_on_thread("#screen", nullptr, EM_TRUE, Maus, haupt);
      emscripten_set_mouseup_callback_on_thread(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE,
                                                LoslassenIrgendwo, haupt);
      // Keys are the program's only while the canvas has the focus: typed
      // into the page's controls or beside them they reach nothing, and
      // the browser keeps its own keys there (F5 reloads, Enter and Space
      // press a button).
      emscripten_set_keydown_callback_on_thread("#screen", nullptr, EM_TRUE, Taste, haupt);
      emscripten_set_keyup_callback_on_thread("#screen", nullptr, EM_TRUE, Taste, haupt);
      registriert_ = true;
    }
    MAIN_THREAD_EM_ASM({ Module.tspGroesse($0, $1); }, width, height);
    offen_ = true;
    Titel();
    Zeiger();
    Present();
    return true;
  }

  void Close() override { offen_ = false; }

  void Poll(Reading what) override {
    if (!offen_) return;
    const std::uint64_t now = JetztMs();
    bool news = false;
    if (unseen_button_ && (what == Reading::kMouse || now - unseen_since_ > kUnseenButtonMs)) {
      unseen_button_ = false;
      news = true;
    } else if (!unseen_button_) {
      Ereignis e;
      while (Nehmen(e)) {
        news = true;
        const bool button = Handle(e);
        if (!offen_) return;
        if (button) {
          unseen_button_ = what != Reading::kMouse;
          unseen_since_ = now;
          break;
        }
      }
    }
    const bool changed = CanvasGeneration() != presented_;
    if (changed && (!news || now - last_present_ >= kPresentEveryMs)) {
      Present();
      last_present_ = now;
      news = true;
    }
    // The first wait for input shows the finished first screen.
    if (!bereit_ && what != Reading::kNothing && CanvasGeneration() == presented_) {
      MAIN_THREAD_EM_ASM({ Module.tspBereit(); });
      bereit_ = true;
    }
    if (g_ungesichert != nullptr && what != Reading::kNothing && now - gefragt_ >= kUnsavedEveryMs) {
      gefragt_ = now;
      const int u = g_ungesichert() ? 1 : 0;
      if (u != ungesichert_) {
        ungesichert_ = u;
        MAIN_THREAD_ASYNC_EM_ASM({ Module.tspUngesichert($0); }, u);
      }
    }
    if (!news && what != Reading::kNothing) usleep(1000);
  }

  bool MousePresent() override { return true; }

  void PointerVisible(bool /*visible*/) override { Zeiger(); }

  void Title(std::string_view cp437) override {
    title_.assign(cp437);
    Titel();
  }

  void DropPendingClicks() override {
    const std::lock_guard<std::mutex> lock(g_sperre);
    std::erase_if(g_ereignisse, [](const Ereignis& e) {
      return e.art == Ereignis::Art::kDruck || e.art == Ereignis::Art::kLoslassen;
    });
    unseen_button_ = false;
  }

  bool OfferFile(const std::string& path, const std::string& name) override {
    return MAIN_THREAD_EM_ASM_INT({ return Module.tspAnbieten(UTF8ToString($0), UTF8ToString($1)); },
                                  path.c_str(), name.c_str()) != 0;
  }
  void KeepForDownload(const std::string& path, const std::string& name) override {
    MAIN_THREAD_EM_ASM({ Module.tspBereithalten(UTF8ToString($0), UTF8ToString($1)); }, path.c_str(), name.c_str());
  }

 private:
  // True when the event changed the button state.
  bool Handle(const Ereignis& e) {
    switch (e.art) {
      case Ereignis::Art::kBewegung: {
        MouseState m = CurrentMouseState();
        m.x = e.x;
        m.y = e.y;
        SetMouseState(m);
        return false;
      }
      case Ereignis::Art::kDruck:
      case Ereignis::Art::kLoslassen: {
        MouseState m = CurrentMouseState();
        if (e.x >= 0) {
          m.x = e.x;
          m.y = e.y;
        }
        const int before = m.buttons;
        if (e.art == Ereignis::Art::kDruck) m.buttons |= e.wert;
        else m.buttons &= ~e.wert;
        SetMouseState(m);
        return m.buttons != before;
      }
      case Ereignis::Art::kTaste:
        PushKey(static_cast<std::uint8_t>(e.wert));
        return false;
      case Ereignis::Art::kErweitert:
        PushExtendedKey(static_cast<std::uint8_t>(e.wert));
        return false;
      case Ereignis::Art::kBild:
        RequestPicture();
        return false;
      case Ereignis::Art::kOeffnen:
        RequestFromPage({PageRequest::Kind::kOpen, e.datei});
        return false;
      case Ereignis::Art::kHerunterladen:
        RequestFromPage({PageRequest::Kind::kDownload, {}});
        return false;
    }
    return false;
  }

  void Present() {
    const std::uint8_t* src = CanvasPixels();
    const std::size_t n = frame_.size();
    for (std::size_t i = 0; i < n; ++i) frame_[i] = rgba_[src[i]];
    MAIN_THREAD_EM_ASM({ Module.tspZeigen($0, $1, $2); }, frame_.data(), width_, height_);
    presented_ = CanvasGeneration();
  }

  void Titel() {
    if (!offen_) return;
    const std::string utf8 = Cp437ToUtf8(title_);
    MAIN_THREAD_EM_ASM({ document.title = UTF8ToString($0); }, utf8.c_str());
  }

  void Zeiger() {
    if (!offen_) return;
    MAIN_THREAD_EM_ASM({ Module.tspZeiger($0); }, PointerShown() ? 1 : 0);
  }

  int width_ = kCanvasWidth;
  int height_ = kCanvasHeight;
  std::array<std::uint32_t, 256> rgba_{};
  std::vector<std::uint32_t> frame_;
  std::uint64_t presented_ = 0;
  std::uint64_t last_present_ = 0;
  bool offen_ = false;
  bool registriert_ = false;
  bool bereit_ = false;
  bool unseen_button_ = false;
  std::uint64_t unseen_since_ = 0;
  std::uint64_t gefragt_ = 0;
  int ungesichert_ = 0;
  std::string title_;
};

}  // namespace

void UseWebBackend() { InstallBackend(new WebBackend()); }

void SetUnsavedQuery(bool (*query)()) { g_ungesichert = query; }

void ShowEnded() {
  MAIN_THREAD_EM_ASM({ Module.tspEnde(); });
}

}  // namespace platform

// Called by the page on the browser's main thread.
extern "C" {

EMSCRIPTEN_KEEPALIVE void tsp_web_oeffnen(const char* name) {
  platform::Ereignis e;
  e.art = platform::Ereignis::Art::kOeffnen;
  e.datei = name;
  platform::Einreihen(std::move(e));
}

EMSCRIPTEN_KEEPALIVE void tsp_web_herunterladen() {
  platform::Einreihen(platform::Nur(platform::Ereignis::Art::kHerunterladen));
}

// The page's picture button: as the Print key.
EMSCRIPTEN_KEEPALIVE void tsp_web_bild() { platform::Einreihen(platform::Nur(platform::Ereignis::Art::kBild)); }

}  // extern "C"
