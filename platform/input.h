// Mouse, keyboard and presentation of the canvas, behind one backend
// interface. Two backends exist: the SDL2 window (sdl_backend.h, a library of
// its own) and the scripted headless backend for tests (script.h). Without
// an installed backend an empty script is used: drawing works, and the first
// wait for input ends the run (ScriptEnded, see script.h).
//
// Usage (the program loop):
//   platform::UseSdlBackend();                       // or UseScriptedBackend(...)
//   platform::SetWindowTitle("Traveling Salesman Problem"_cp);
//   platform::InitGraph(platform::VGA256, platform::kMode800x600);
//   platform::ShowMouse();
//   for (;;) {
//     const platform::MouseState m = platform::GetMouse();   // polls
//     if (m.buttons & platform::kLeftButton) { ... }
//     if (platform::KeyPressed()) {                           // polls
//       int k = platform::ReadKey();
//       if (k == 0) k = 256 + platform::ReadKey();           // extended key
//     }
//   }
//
// Every GetMouse, KeyPressed and ReadKey polls the backend: pending window
// events are handled and the canvas is presented when it changed. A poll that
// finds nothing new may sleep about a millisecond, so busy loops stay idle.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// Key codes delivered by ReadKey.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
// Second code after a 0 for the extended keys.
inline constexpr int kExtF1 = 59;
inline constexpr int kExtF5 = 63;
inline constexpr int kExtF6 = 64;
inline constexpr int kExtHome = 71;
inline constexpr int kExtUp = 72;
inline constexpr int kExtPgUp = 73;
inline constexpr int kExtLeft = 75;
inline constexpr int kExtRight = 77;
inline constexpr int kExtEnd = 79;
inline constexpr int kExtDown = 80;
inline constexpr int kExtPgDn = 81;
inline constexpr int kExtIns = 82;
inline constexpr int kExtDel = 83;

// What a page shows beside the canvas while a method's steps are on it:
// the method's code with the step's line lit, and the legend of the
// picture. Texts in code page 437, colours palette indices. The window
// draws its own boxes instead (keys C and L), so the desktop shows nothing.
struct SidePanel {
  std::string code_title;
  std::vector<std::string> code;
  int lit = 0;  // the line of `code` the step is at, from 1 (0: none)
  std::string key_title;
  struct Key {
    int colour = 0;
    bool dot = false;  // a city (else an edge)
    std::string text;
    bool operator==(const Key&) const = default;
  };
  std::vector<Key> keys;
  bool operator==(const SidePanel&) const = default;
};

struct MouseState {
  int x = 0;        // canvas pixels (absolute, not viewport-relative)
  int y = 0;
  int buttons = 0;  // bit set: 1 left, 2 right, 4 middle
};

// The interface a backend implements. The platform owns the key buffer, the
// mouse state and the pointer counter; the backend feeds them.
class Backend {
 public:
  virtual ~Backend() = default;
  // Opens the output for a canvas of the given size; false with a reason when
  // it cannot (no display).
  virtual bool Open(int width, int height, const char** reason) = 0;
  virtual void Close() = 0;
  // Handles pending input and presents the canvas if it changed. `what` tells
  // the backend which state the program is about to read, so that a script
  // can wait until its last step has been seen.
  enum class Reading { kNothing, kMouse, kKeys };
  virtual void Poll(Reading what) = 0;
  virtual bool MousePresent() = 0;
  // The pointer counter crossed between hidden and visible.
  virtual void PointerVisible(bool visible) = 0;
  // The title changed (code page 437 bytes).
  virtual void Title(std::string_view cp437) = 0;
  // Drops button presses and releases that arrived but were not handled yet
  // (see ForgetClicks).
  virtual void DropPendingClicks() {}
  // Hands the written file PATH to the user under NAME (the browser
  // downloads it); false where the backend has no such way.
  virtual bool OfferFile(const std::string& /*path*/, const std::string& /*name*/) { return false; }
  // Keeps the written file PATH ready for a button of the page that
  // downloads it under NAME, until the next call; an empty PATH takes it
  // back. Nothing where the backend has no page.
  virtual void KeepForDownload(const std::string& /*path*/, const std::string& /*name*/) {}
  // Answers PageRequest::kCarry: the written file PATH holds the instance
  // for the page's next load, NAME (UTF-8) what it was last saved or loaded
  // under, UNSAVED whether it was saved nowhere; an empty PATH: nothing to
  // hand over (no cities, or the file could not be written).
  virtual void CarryOver(const std::string& /*path*/, const std::string& /*name*/, bool /*unsaved*/) {}
  // The panel beside the canvas changed (an empty one: none).
  virtual void ShowSidePanel(const SidePanel& /*panel*/) {}
};

// Installs a backend (the platform takes ownership). Replaces the previous
// one, closing it first if the graphics is open.
void InstallBackend(Backend* backend);
Backend* ActiveBackend();

// Window title, code page 437. Kept across backends.
void SetWindowTitle(std::string_view cp437);

bool MousePresent();
// Counted: the pointer is visible while shows outnumber hides (starts hidden).
void ShowMouse();
void HideMouse();
bool PointerShown();
int PointerCounter();

// Polls, then returns the mouse state.
MouseState GetMouse();
// Polls, then tells whether a key is waiting.
bool KeyPressed();
// Waits (polling) for a key and removes it from the buffer: code page 437
// characters as themselves, Enter 13, Backspace 8, Escape 27; the extended
// keys as 0 followed by their code (59, 63, 64, 71..83).
int ReadKey();
// Handles pending events and presents the canvas; reads nothing.
void Poll();

// Why the last Open of a backend failed ("" when it did not).
const char* LastOpenError();
// One line on stderr naming the reason, then exit status 1. For programs
// that cannot run without their window.
[[noreturn]] void ExitNoDisplay();

// What happens when the user closes the window: by default the graphics is
// closed and the program exits with status 0. Tests may install their own.
using QuitHandler = void (*)();
void SetQuitHandler(QuitHandler handler);
// Called by backends when the user asked to close the window.
void RequestQuit();
// From now on SIGTERM, SIGINT and SIGHUP end the program at its next poll
// without a question (a desktop logout must not wait on a dialog): the
// graphics is closed, then the program ends by that signal as it would
// without a handler.
void EndOnTerminationSignals();
// A quit handler for programs that ask before they end: it only records the
// request, which the program takes when it is ready to ask.
void RecordQuitRequest();
// The recorded request, left in place / taken (true once per request).
bool QuitRequested();
bool TakeQuitRequest();

// Removes every press of the plain key `code` from the key buffer (the second
// code of an extended key is never taken for one); true when there was one.
// For a key that acts at once while the program does not read the buffer.
// With `after`, the first `after` codes (keys typed before, kept for a later
// prompt) are neither looked at nor taken.
bool TakeKey(std::uint8_t code, int after = 0);
// The same for the extended key with second code `code`: both codes of every
// press go.
bool TakeExtendedKey(std::uint8_t code, int after = 0);
// Drops every key typed after the first `kept` codes of the buffer: a
// computation owns the keyboard while it runs, so what was typed meanwhile
// must not reach the next prompt.
void ForgetKeysAfter(int kept);
// Forgets every button press made so far: buttons read as up, and presses
// the backend has received but not handled yet are dropped. A click begun
// before this call never reaches the program; the next press does.
void ForgetClicks();

// Whether Tab is the program's (the step view switches its picture with it)
// or the surroundings' (a browser page moves the focus to its controls with
// it). A window on the desktop always hands Tab to the program.
void SetTabWanted(bool wanted);
bool TabWanted();

// The picture key (Print) asks the program to keep the picture it shows; the
// platform knows nothing of the program's screen, so the program installs
// what to do. Without a handler the key does nothing. Called from inside a
// poll, so the handler must leave the drawing state as it found it.
using PictureHandler = void (*)();
void SetPictureHandler(PictureHandler handler);
// Called by backends when the picture key was pressed.
void RequestPicture();

// Requests of the page around the canvas (the browser backend): a file the
// user handed over (already copied into the current directory) to be
// loaded, the shown instance asked for as a download, the instance to be
// handed over before the page loads again (another language: CarryOver
// answers), and after that load the instance handed over. The program takes
// them in its main menu, as it takes the close request; one waits at most,
// a newer one replaces it.
struct PageRequest {
  enum class Kind { kNone, kOpen, kDownload, kCarry, kResume };
  Kind kind = Kind::kNone;
  std::string file;     // kOpen: the name in the current directory; kResume: the file handed over (UTF-8)
  std::string name;     // kResume: the name the instance was last saved or loaded under
  bool unsaved = false;  // kResume: the instance was saved nowhere
};
void RequestFromPage(const PageRequest& request);
bool PageRequestWaiting();
PageRequest TakePageRequest();
// The active backend's OfferFile; false without one.
bool OfferFile(const std::string& path, const std::string& name);
// The active backend's KeepForDownload.
void KeepForDownload(const std::string& path, const std::string& name);
// The active backend's CarryOver.
void CarryOver(const std::string& path, const std::string& name, bool unsaved);
// The panel beside the canvas; the backend hears only of a change. An
// empty panel takes it away. CurrentSidePanel: the last one set.
void SetSidePanel(const SidePanel& panel);
const SidePanel& CurrentSidePanel();

// For backends: feed the shared input state.
void SetLastOpenError(std::string_view reason);
void PushKey(std::uint8_t code);
void PushExtendedKey(std::uint8_t code);
void SetMouseState(const MouseState& state);
MouseState CurrentMouseState();  // without polling
int PendingKeys();
void ClearInput();

}  // namespace platform
