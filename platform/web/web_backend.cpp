#include "platform/web/web_backend.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/threading.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/files.h"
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
struct Event {
  enum class Kind { kMove, kPress, kRelease, kKey, kExtended, kPicture, kOpen, kDownload, kCarry, kResume };
  Kind kind = Kind::kMove;
  int x = 0;
  int y = 0;
  int value = 0;  // button bit, key code; kResume: whether the instance was saved nowhere
  std::string file;
  std::string name;  // kResume
};

std::mutex g_lock;
std::deque<Event> g_events;

// Whether leaving the page loses work; asked while the program waits.
bool (*g_unsaved_query)() = nullptr;
constexpr std::uint64_t kUnsavedEveryMs = 500;

void Enqueue(Event e) {
  const std::lock_guard<std::mutex> lock(g_lock);
  g_events.push_back(std::move(e));
}

Event Only(Event::Kind kind) {
  Event e;
  e.kind = kind;
  return e;
}

bool Take(Event& e) {
  const std::lock_guard<std::mutex> lock(g_lock);
  if (g_events.empty()) return false;
  e = std::move(g_events.front());
  g_events.pop_front();
  return true;
}

std::uint64_t NowMs() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

// A save waits for the browser's storage to take the file, which it does
// within milliseconds; one that never answers must not hold the program.
constexpr std::uint64_t kStoreWaitMs = 15000;

// The store check of files.h: the page stores each file of the instance
// folder in IndexedDB, and a file counts as saved once it is there. Asked
// on the program's thread, which waits while the browser's thread stores.
bool InBrowserStore(const std::string& target, std::string* reason) {
  // Nothing could answer a wait on the browser's own thread (the page
  // writes there only what it stores itself, with its own notice).
  if (emscripten_is_main_browser_thread()) return true;
  const int ticket = MAIN_THREAD_EM_ASM_INT({ return Module.tspAblegen(UTF8ToString($0)); }, target.c_str());
  if (ticket == 0) return true;  // not in the folder
  const std::uint64_t start = NowMs();
  for (;;) {
    const int state = MAIN_THREAD_EM_ASM_INT({ return Module.tspAblageStand($0); }, ticket);
    if (state == 1) return true;
    if (state == 2 || state == 3) {
      *reason = state == 2 ? kStoreFull : kStoreRefused;
      return false;
    }
    if (NowMs() - start >= kStoreWaitMs) {
      *reason = kStoreSilent;
      return false;
    }
    usleep(2000);
  }
}

// Canvas pixel under a point of the element, whatever size the page's CSS
// gives it.
void ToCanvas(const EmscriptenMouseEvent* m, Event& e) {
  double w = kCanvasWidth;
  double h = kCanvasHeight;
  emscripten_get_element_css_size("#screen", &w, &h);
  if (w < 1 || h < 1) return;
  e.x = std::clamp(static_cast<int>(static_cast<double>(m->targetX) * kCanvasWidth / w), 0, kCanvasWidth - 1);
  e.y = std::clamp(static_cast<int>(static_cast<double>(m->targetY) * kCanvasHeight / h), 0, kCanvasHeight - 1);
}

int Button(unsigned short button) {
  switch (button) {
    case 0: return kLeftButton;
    case 1: return kMiddleButton;
    case 2: return kRightButton;
    default: return 0;
  }
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* m, void*) {
  Event e;
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    e.kind = Event::Kind::kMove;
    ToCanvas(m, e);
    Enqueue(std::move(e));
    return EM_FALSE;
  }
  e.value = Button(m->button);
  if (e.value == 0) return EM_FALSE;
  e.kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? Event::Kind::kPress : Event::Kind::kRelease;
  ToCanvas(m, e);
  Enqueue(std::move(e));
  return EM_TRUE;
}

// A release outside the canvas still ends the press (its place is unknown).
EM_BOOL OnReleaseAnywhere(int, const EmscriptenMouseEvent* m, void*) {
  Event e;
  e.kind = Event::Kind::kRelease;
  e.value = Button(m->button);
  e.x = -1;
  if (e.value != 0) Enqueue(std::move(e));
  return EM_FALSE;
}

struct NamedKey {
  const char* name;
  bool extended;
  int code;
};
constexpr std::array<NamedKey, 15> kNamedKeys{{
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
bool g_print_down = false;

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* k, void*) {
  if (std::strcmp(k->key, "PrintScreen") == 0) {
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    if (down ? !k->repeat : !g_print_down) Enqueue(Only(Event::Kind::kPicture));
    g_print_down = down;
    return EM_TRUE;
  }
  if (type != EMSCRIPTEN_EVENT_KEYDOWN) return EM_FALSE;
  // The browser's own shortcuts (reload, copy, ...) stay the browser's; AltGr
  // arrives as Ctrl+Alt and types.
  if ((k->ctrlKey || k->metaKey) && !k->altKey) return EM_FALSE;
  // F1 (the card), F5 (the step view) and F6 (the exercise) are the
  // program's while the canvas has the focus; beside it the browser keeps
  // them (F1 its own help).
  if (std::strcmp(k->key, "F1") == 0 || std::strcmp(k->key, "F5") == 0 || std::strcmp(k->key, "F6") == 0) {
    Event e;
    e.kind = Event::Kind::kExtended;
    e.value = k->key[1] == '1' ? kExtF1 : k->key[1] == '5' ? kExtF5 : kExtF6;
    Enqueue(std::move(e));
    return EM_TRUE;
  }
  for (const NamedKey& t : kNamedKeys) {
    if (std::strcmp(k->key, t.name) != 0) continue;
    if (t.code == 0) return EM_FALSE;
    if (t.code == kKeyTab && (!TabWanted() || k->shiftKey)) return EM_FALSE;
    Event e;
    e.kind = t.extended ? Event::Kind::kExtended : Event::Kind::kKey;
    e.value = t.code;
    Enqueue(std::move(e));
    return EM_TRUE;
  }
  // One character (names of other keys are words: "Shift", "F5", ...).
  const std::size_t n = std::strlen(k->key);
  const unsigned char c0 = static_cast<unsigned char>(k->key[0]);
  const std::size_t length = c0 < 0x80 ? 1 : c0 < 0xE0 ? 2 : c0 < 0xF0 ? 3 : 4;
  if (n == 0 || n != length) return EM_FALSE;
  const std::string cp = Utf8ToCp437(k->key);
  bool typed = false;
  for (const char ch : cp) {
    if (static_cast<unsigned char>(ch) < 32) continue;
    Event e;
    e.kind = Event::Kind::kKey;
    e.value = static_cast<unsigned char>(ch);
    Enqueue(std::move(e));
    typed = true;
  }
  return typed ? EM_TRUE : EM_FALSE;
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
    if (!registered_) {
      const pthread_t main_thread = EM_CALLBACK_THREAD_CONTEXT_MAIN_BROWSER_THREAD;
      emscripten_set_mousedown_callback_on_thread("#screen", nullptr, EM_TRUE, OnMouse, main_thread);
      emscripten_set_mouseup_callback_on_thread("#screen", nullptr, EM_TRUE, OnMouse, main_thread);
      emscripten_set_mousemove_callback_on_thread("#screen", nullptr, EM_TRUE, OnMouse, main_thread);
      emscripten_set_mouseup_callback_on_thread(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE,
                                                OnReleaseAnywhere, main_thread);
      // Keys are the program's only while the canvas has the focus: typed
      // into the page's controls or beside them they reach nothing, and
      // the browser keeps its own keys there (F5 reloads, Enter and Space
      // press a button).
      emscripten_set_keydown_callback_on_thread("#screen", nullptr, EM_TRUE, OnKey, main_thread);
      emscripten_set_keyup_callback_on_thread("#screen", nullptr, EM_TRUE, OnKey, main_thread);
      registered_ = true;
    }
    MAIN_THREAD_EM_ASM({ Module.tspSize($0, $1); }, width, height);
    open_ = true;
    ShowTitle();
    ShowPointer();
    Present();
    return true;
  }

  void Close() override { open_ = false; }

  void Poll(Reading what) override {
    if (!open_) return;
    const std::uint64_t now = NowMs();
    bool news = false;
    if (unseen_button_ && (what == Reading::kMouse || now - unseen_since_ > kUnseenButtonMs)) {
      unseen_button_ = false;
      news = true;
    } else if (!unseen_button_) {
      Event e;
      while (Take(e)) {
        news = true;
        const bool button = Handle(e);
        if (!open_) return;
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
    if (!ready_ && what != Reading::kNothing && CanvasGeneration() == presented_) {
      MAIN_THREAD_EM_ASM({ Module.tspReady(); });
      ready_ = true;
    }
    if (g_unsaved_query != nullptr && what != Reading::kNothing && now - asked_ >= kUnsavedEveryMs) {
      asked_ = now;
      const int u = g_unsaved_query() ? 1 : 0;
      if (u != unsaved_) {
        unsaved_ = u;
        MAIN_THREAD_ASYNC_EM_ASM({ Module.tspUnsaved($0); }, u);
      }
    }
    if (!news && what != Reading::kNothing) usleep(1000);
  }

  bool MousePresent() override { return true; }

  void PointerVisible(bool /*visible*/) override { ShowPointer(); }

  void Title(std::string_view cp437) override {
    title_.assign(cp437);
    ShowTitle();
  }

  void DropPendingClicks() override {
    const std::lock_guard<std::mutex> lock(g_lock);
    std::erase_if(g_events, [](const Event& e) {
      return e.kind == Event::Kind::kPress || e.kind == Event::Kind::kRelease;
    });
    unseen_button_ = false;
  }

  bool OfferFile(const std::string& path, const std::string& name) override {
    return MAIN_THREAD_EM_ASM_INT({ return Module.tspOffer(UTF8ToString($0), UTF8ToString($1)); },
                                  path.c_str(), name.c_str()) != 0;
  }
  void KeepForDownload(const std::string& path, const std::string& name) override {
    MAIN_THREAD_EM_ASM({ Module.tspKeepForDownload(UTF8ToString($0), UTF8ToString($1)); }, path.c_str(), name.c_str());
  }
  // One call with the panel as lines: the code's title, the lit line, the
  // number of code lines and the lines, the legend's title, then one line
  // per key: "#rrggbb", a space, 'p' (a city's dot) or 's' (an edge), a
  // space, its text. No text holds a line break.
  void ShowSidePanel(const SidePanel& p) override {
    std::string t = Cp437ToUtf8(p.code_title) + "\n" + std::to_string(p.lit) + "\n" + std::to_string(p.code.size()) + "\n";
    for (const std::string& z : p.code) t += Cp437ToUtf8(z) + "\n";
    t += Cp437ToUtf8(p.key_title) + "\n";
    for (const SidePanel::Key& k : p.keys) {
      const Rgb c = kPalette[static_cast<std::size_t>(k.colour & 15)];
      char farbe[8];
      // As the canvas shows the colour.
      std::snprintf(farbe, sizeof farbe, "#%02x%02x%02x", c.r, c.g, c.b);
      t += std::string(farbe) + (k.dot ? " p " : " s ") + Cp437ToUtf8(k.text) + "\n";
    }
    MAIN_THREAD_EM_ASM({ Module.tspBeiwerk(UTF8ToString($0)); }, t.c_str());
  }
  void CarryOver(const std::string& path, const std::string& name, bool unsaved) override {
    MAIN_THREAD_EM_ASM({ Module.tspMitnehmen(UTF8ToString($0), UTF8ToString($1), $2); }, path.c_str(), name.c_str(),
                       unsaved ? 1 : 0);
  }

 private:
  // True when the event changed the button state.
  bool Handle(const Event& e) {
    switch (e.kind) {
      case Event::Kind::kMove: {
        MouseState m = CurrentMouseState();
        m.x = e.x;
        m.y = e.y;
        SetMouseState(m);
        return false;
      }
      case Event::Kind::kPress:
      case Event::Kind::kRelease: {
        MouseState m = CurrentMouseState();
        if (e.x >= 0) {
          m.x = e.x;
          m.y = e.y;
        }
        const int before = m.buttons;
        if (e.kind == Event::Kind::kPress) m.buttons |= e.value;
        else m.buttons &= ~e.value;
        SetMouseState(m);
        return m.buttons != before;
      }
      case Event::Kind::kKey:
        PushKey(static_cast<std::uint8_t>(e.value));
        return false;
      case Event::Kind::kExtended:
        PushExtendedKey(static_cast<std::uint8_t>(e.value));
        return false;
      case Event::Kind::kPicture:
        RequestPicture();
        return false;
      case Event::Kind::kOpen:
        RequestFromPage({PageRequest::Kind::kOpen, e.file, {}, false});
        return false;
      case Event::Kind::kDownload:
        RequestFromPage({PageRequest::Kind::kDownload, {}, {}, false});
        return false;
      case Event::Kind::kCarry:
        RequestFromPage({PageRequest::Kind::kCarry, {}, {}, false});
        return false;
      case Event::Kind::kResume:
        RequestFromPage({PageRequest::Kind::kResume, e.file, e.name, e.value != 0});
        return false;
    }
    return false;
  }

  void Present() {
    const std::uint8_t* src = CanvasPixels();
    const std::size_t n = frame_.size();
    for (std::size_t i = 0; i < n; ++i) frame_[i] = rgba_[src[i]];
    MAIN_THREAD_EM_ASM({ Module.tspPresent($0, $1, $2); }, frame_.data(), width_, height_);
    presented_ = CanvasGeneration();
  }

  void ShowTitle() {
    if (!open_) return;
    const std::string utf8 = Cp437ToUtf8(title_);
    MAIN_THREAD_EM_ASM({ document.title = UTF8ToString($0); }, utf8.c_str());
  }

  void ShowPointer() {
    if (!open_) return;
    MAIN_THREAD_EM_ASM({ Module.tspPointer($0); }, PointerShown() ? 1 : 0);
  }

  int width_ = kCanvasWidth;
  int height_ = kCanvasHeight;
  std::array<std::uint32_t, 256> rgba_{};
  std::vector<std::uint32_t> frame_;
  std::uint64_t presented_ = 0;
  std::uint64_t last_present_ = 0;
  bool open_ = false;
  bool registered_ = false;
  bool ready_ = false;
  bool unseen_button_ = false;
  std::uint64_t unseen_since_ = 0;
  std::uint64_t asked_ = 0;
  int unsaved_ = 0;
  std::string title_;
};

}  // namespace

void UseWebBackend() {
  InstallBackend(new WebBackend());
  SetStoreCheck(InBrowserStore);
}

void SetUnsavedQuery(bool (*query)()) { g_unsaved_query = query; }

void ShowEnded() {
  MAIN_THREAD_EM_ASM({ Module.tspEnded(); });
}

}  // namespace platform

// Called by the page on the browser's main thread.
extern "C" {

EMSCRIPTEN_KEEPALIVE void tsp_web_open(const char* name) {
  platform::Event e;
  e.kind = platform::Event::Kind::kOpen;
  e.file = name;
  platform::Enqueue(std::move(e));
}

EMSCRIPTEN_KEEPALIVE void tsp_web_download() {
  platform::Enqueue(platform::Only(platform::Event::Kind::kDownload));
}

// The page's picture button: as the Print key.
EMSCRIPTEN_KEEPALIVE void tsp_web_picture() { platform::Enqueue(platform::Only(platform::Event::Kind::kPicture)); }

// The page is about to load again: the instance, please (Module.tspMitnehmen answers).
EMSCRIPTEN_KEEPALIVE void tsp_web_carry() { platform::Enqueue(platform::Only(platform::Event::Kind::kCarry)); }

// The page loaded again: the instance it was handed, written to PATH, with
// its name and whether it was saved nowhere.
EMSCRIPTEN_KEEPALIVE void tsp_web_resume(const char* path, const char* name, int unsaved) {
  platform::Event e;
  e.kind = platform::Event::Kind::kResume;
  e.file = path;
  e.name = name;
  e.value = unsaved;
  platform::Enqueue(std::move(e));
}

}  // extern "C"
