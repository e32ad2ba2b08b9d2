/*
 * Holds the pending input of the program and passes requests on to the one installed backend.
 * GetMouse, KeyPressed and ReadKey first poll the backend, then answer from the key queue and
 * mouse state that PushKey, PushExtendedKey and SetMouseState fill. Quit, picture and page
 * requests wait in variables or go to a handler. Termination signals are only recorded by their
 * handler and acted on at the next poll, so a loop that never polls does not end on them.
 */
#include "platform/input.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <utility>

#include "platform/graphics.h"
#include "platform/skript/script.h"

namespace platform {
namespace {
void PollBackend(Backend::Reading what);
}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Not destroyed at exit: when the display connection breaks, the window
// library ends the process from inside a call, and closing the window again
// from a static destructor would wait forever on the dead connection.
Backend* g_backend = nullptr;
// A plain key takes one entry, an extended key two: 0, then its code. Code that walks or cuts the
// queue has to keep such pairs together.
std::deque<std::uint8_t> g_keys;
MouseState g_mouse;
int g_pointer = 0;  // visible while > 0
std::string g_title;
std::string g_open_error;
QuitHandler g_quit = nullptr;
std::atomic<bool> g_quit_requested{false};
PictureHandler g_picture = nullptr;
PageRequest g_page_request;

}  // namespace

// Takes ownership: the previous backend is deleted here, so the argument must be a heap object
// other than the installed one. With nullptr the next ActiveBackend call asks for the scripted
// backend.
void InstallBackend(Backend* backend) {
  // An open canvas stays open: the new backend takes over showing it.
  const bool was_open = GraphOpen();
  if (was_open && g_backend) g_backend->Close();
  delete g_backend;
  g_backend = backend;
  ClearInput();
  if (!g_backend) return;
  g_backend->Title(g_title);
  const char* reason = "";
  if (was_open && !g_backend->Open(CanvasWidth(), CanvasHeight(), &reason))
    SetLastOpenError(reason ? reason : "");
}

Backend* ActiveBackend() {
  if (!g_backend) UseScriptedBackend("");
  return g_backend;
}

void SetWindowTitle(std::string_view cp437) {
  g_title.assign(cp437);
  if (g_backend) g_backend->Title(g_title);
}

bool MousePresent() { return ActiveBackend()->MousePresent(); }

// Calls nest, and the backend hears only of the steps from 0 to 1 and from 1 to 0: after two
// ShowMouse calls the first HideMouse leaves the pointer visible.
void ShowMouse() {
  ++g_pointer;
  if (g_pointer == 1) ActiveBackend()->PointerVisible(true);
}

void HideMouse() {
  --g_pointer;
  if (g_pointer == 0) ActiveBackend()->PointerVisible(false);
}

bool PointerShown() { return g_pointer > 0; }
int PointerCounter() { return g_pointer; }

MouseState GetMouse() {
  PollBackend(Backend::Reading::kMouse);
  return g_mouse;
}

bool KeyPressed() {
  PollBackend(Backend::Reading::kKeys);
  return !g_keys.empty();
}

// Blocks until a key is queued. An extended key needs two calls, the first returning 0 and the
// second its code.
int ReadKey() {
  while (g_keys.empty()) PollBackend(Backend::Reading::kKeys);
  const int k = g_keys.front();
  g_keys.pop_front();
  return k;
}

void Poll() { PollBackend(Backend::Reading::kNothing); }

const char* LastOpenError() { return g_open_error.c_str(); }

void SetLastOpenError(std::string_view reason) { g_open_error.assign(reason); }

void ExitNoDisplay() {
  std::fprintf(stderr, "Kein Grafikfenster: %s\n",
               g_open_error.empty() ? "keine Anzeige gefunden" : g_open_error.c_str());
  std::exit(1);
}

void SetQuitHandler(QuitHandler handler) { g_quit = handler; }

void RequestQuit() {
  if (g_quit) {
    g_quit();
    return;
  }
  CloseGraph();
  std::exit(0);
}

namespace {
std::atomic<int> g_end_signal{0};
// A signal handler may touch an atomic only if it is lock-free; a hidden lock could deadlock with
// the interrupted thread.
static_assert(std::atomic<int>::is_always_lock_free);
extern "C" void OnTerminationSignal(int sig) { g_end_signal.store(sig); }

// Every wait of the program polls through here, so a recorded termination
// signal ends it within one polling tick wherever it waits.
void PollBackend(Backend::Reading what) {
  if (const int sig = g_end_signal.load(); sig != 0) {
    CloseGraph();
    // With the default action restored, the raised signal ends the process itself, so the parent
    // sees death by signal and not an ordinary exit code.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
  }
  ActiveBackend()->Poll(what);
}
}  // namespace

void EndOnTerminationSignals() {
  struct sigaction sa {};
  sa.sa_handler = OnTerminationSignal;
  sigemptyset(&sa.sa_mask);
  for (const int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
}

void RecordQuitRequest() { g_quit_requested.store(true); }

bool QuitRequested() { return g_quit_requested.load(); }

// Reads and clears in one step, so a request recorded in between is not lost.
bool TakeQuitRequest() { return g_quit_requested.exchange(false); }

namespace {
// Written by the program's thread, read where the backend receives keys.
std::atomic<bool> g_tab_wanted{false};
}  // namespace

void SetTabWanted(bool wanted) { g_tab_wanted.store(wanted); }

bool TabWanted() { return g_tab_wanted.load(); }

// Removes every plain key CODE from entry AFTER on, which must be the start of a key. With 27
// wanted, the queue 27, 0, 27, 65 becomes 0, 27, 65.
bool TakeKey(std::uint8_t code, int after) {
  bool found = false;
  for (std::size_t i = static_cast<std::size_t>(std::max(after, 0)); i < g_keys.size();) {
    if (g_keys[i] == 0) {
      i += 2;  // an extended key: its second code is not a key of its own
    } else if (g_keys[i] == code) {
      g_keys.erase(g_keys.begin() + static_cast<std::ptrdiff_t>(i));
      found = true;
    } else {
      ++i;
    }
  }
  return found;
}

bool TakeExtendedKey(std::uint8_t code, int after) {
  bool found = false;
  for (std::size_t i = static_cast<std::size_t>(std::max(after, 0)); i < g_keys.size();) {
    if (g_keys[i] != 0) {
      ++i;
    } else if (i + 1 < g_keys.size() && g_keys[i + 1] == code) {
      const auto at = g_keys.begin() + static_cast<std::ptrdiff_t>(i);
      // Both entries go together, and i then already points at the following key.
      g_keys.erase(at, at + 2);
      found = true;
    } else {
      i += 2;
    }
  }
  return found;
}

// KEPT counts queue entries as PendingKeys does, so an extended key counts as two.
void ForgetKeysAfter(int kept) {
  if (kept < 0) kept = 0;
  if (static_cast<std::size_t>(kept) < g_keys.size()) g_keys.resize(static_cast<std::size_t>(kept));
}

void ForgetClicks() {
  if (g_backend) g_backend->DropPendingClicks();
  g_mouse.buttons = 0;
}

void SetPictureHandler(PictureHandler handler) { g_picture = handler; }

void RequestPicture() {
  if (g_picture) g_picture();
}

// There is one slot: a new request replaces one not yet taken.
void RequestFromPage(const PageRequest& request) { g_page_request = request; }

bool PageRequestWaiting() { return g_page_request.kind != PageRequest::Kind::kNone; }

PageRequest TakePageRequest() { return std::exchange(g_page_request, PageRequest{}); }

bool OfferFile(const std::string& path, const std::string& name) {
  return g_backend != nullptr && g_backend->OfferFile(path, name);
}

void KeepForDownload(const std::string& path, const std::string& name) {
  if (g_backend != nullptr) g_backend->KeepForDownload(path, name);
}

void CarryOver(const std::string& path, const std::string& name, bool unsaved) {
  if (g_backend != nullptr) g_backend->CarryOver(path, name, unsaved);
}

namespace {
SidePanel g_side_panel;
}  // namespace

void SetSidePanel(const SidePanel& panel) {
  if (panel == g_side_panel) return;
  g_side_panel = panel;
  if (g_backend != nullptr) g_backend->ShowSidePanel(panel);
}

const SidePanel& CurrentSidePanel() { return g_side_panel; }

void PushKey(std::uint8_t code) { g_keys.push_back(code); }

void PushExtendedKey(std::uint8_t code) {
  g_keys.push_back(0);
  g_keys.push_back(code);
}

void SetMouseState(const MouseState& state) { g_mouse = state; }
MouseState CurrentMouseState() { return g_mouse; }
int PendingKeys() { return static_cast<int>(g_keys.size()); }

// Quit and page requests stay waiting.
void ClearInput() {
  g_keys.clear();
  g_mouse = MouseState{};
}

}  // namespace platform
