// Sections:
//   starting SDL
//   the backend
//   events and keys
//   the window: full screen, layout, presenting
//   installing it
#include "platform/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/input.h"

namespace platform {
namespace {

// A button change the program has not read yet holds back further events for
// at most this long, so that a quick click is never lost between two polls
// and a program that reads only keys is not stalled by the mouse.
constexpr std::uint64_t kUnseenButtonMs = 100;
// Redraws of a busy program are presented at most this often.
constexpr std::uint64_t kPresentEveryMs = 8;
// Room kept for a window frame whose size is not known yet.
constexpr int kFrameTop = 32;
constexpr int kFrameSide = 4;

// --- starting SDL ----------------------------------------------------------

// Starts SDL's video on a driver that shows a real window. Without an
// explicit SDL_VIDEODRIVER, SDL would fall back to an invisible off-screen
// driver, and the program would wait for input no one can give.
bool InitVideo(std::string& error) {
  if (std::getenv("SDL_VIDEODRIVER")) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    error = SDL_GetError();
    return false;
  }
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::vector<const char*> drivers;
  if (x11 && *x11) drivers.push_back("x11");
  if (wayland && *wayland) drivers.push_back("wayland");
  drivers.push_back("KMSDRM");
  std::string first;
  for (const char* driver : drivers) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    if (first.empty()) first = SDL_GetError();
  }
  if (drivers.size() == 1) error = "keine Anzeige (DISPLAY ist nicht gesetzt)";
  else error = std::string("keine Anzeige erreichbar (") + (x11 && *x11 ? x11 : wayland) + ": " + first + ")";
  return false;
}

// --- the backend -----------------------------------------------------------

class SdlBackend final : public Backend {
 public:
  ~SdlBackend() override { Close(); }

  bool Open(int width, int height, const char** reason) override {
    Close();
    if (!InitVideo(error_)) {
      *reason = error_.c_str();
      return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    width_ = width;
    height_ = height;
    // The largest whole multiple of the canvas that fits the desktop, so a
    // projector's screen is not a small stamp in the middle. The window
    // manager's frame must fit too; it is known only once the window is
    // shown, and not always then, so a usual title bar and border are
    // reserved at least.
    SDL_Rect usable{0, 0, width, height};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, width, height};
    auto fits = [&](int top, int left, int bottom, int right) {
      return std::max(1, std::min((usable.w - std::max(left, kFrameSide) - std::max(right, kFrameSide)) / width,
                                  (usable.h - std::max(top, kFrameTop) - std::max(bottom, kFrameSide)) / height));
    };
    int k = fits(0, 0, 0, 0);
    window_ = SDL_CreateWindow(Cp437ToUtf8(title_).c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, width * k, height * k, SDL_WINDOW_RESIZABLE);
    int top = 0, left = 0, bottom = 0, right = 0;
    if (window_ && k > 1 && SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 &&
        fits(top, left, bottom, right) < k) {
      k = fits(top, left, bottom, right);
      SDL_SetWindowSize(window_, width * k, height * k);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    full_screen_ = false;
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_)
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   width, height);
    if (!texture_) {
      error_ = SDL_GetError();
      *reason = error_.c_str();
      Close();
      return false;
    }
    for (int i = 0; i < 256; ++i) {
      const Rgb c = kPalette[i & 15];
      argb_[i] = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    }
    frame_.assign(static_cast<std::size_t>(width) * height, 0);
    SDL_ShowCursor(PointerShown() ? SDL_ENABLE : SDL_DISABLE);
    SDL_StartTextInput();
    presented_ = ~std::uint64_t{0};
    Present();
    return true;
  }

  void Close() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    const bool was_open = window_ != nullptr || texture_ != nullptr;
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    if (was_open || SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void Poll(Reading what) override {
    if (!window_) return;
    const std::uint64_t now = SDL_GetTicks64();
    bool news = false;
    if (unseen_button_ && (what == Reading::kMouse || now - unseen_since_ > kUnseenButtonMs)) {
      // This read sees the change; later events wait for the next poll.
      unseen_button_ = false;
      news = true;
    } else if (!unseen_button_) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        news = true;
        const bool button = Handle(e);
        if (!window_) return;  // a quit handler closed the graphics
        if (button) {
          unseen_button_ = what != Reading::kMouse;
          unseen_since_ = now;
          break;
        }
      }
    }
    const bool changed = CanvasGeneration() != presented_ || relayout_;
    if (changed && (!news || now - last_present_ >= kPresentEveryMs)) {
      Present();
      last_present_ = now;
      news = true;
    }
    // An idle wait loop sleeps until the next event, at most a millisecond.
    if (!news && what != Reading::kNothing) SDL_WaitEventTimeout(nullptr, 1);
  }

  bool MousePresent() override { return true; }

  void PointerVisible(bool visible) override {
    if (window_) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  }

  void Title(std::string_view cp437) override {
    title_.assign(cp437);
    if (window_) SDL_SetWindowTitle(window_, Cp437ToUtf8(title_).c_str());
  }

  void DropPendingClicks() override {
    if (!window_) return;
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP);
    unseen_button_ = false;
  }

 private:

  // --- events and keys -----------------------------------------------------

  // Returns true when the event changed the button state.
  bool Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        RequestQuit();
        return false;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESIZED)
          relayout_ = true;
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) RequestQuit();
        return false;
      case SDL_MOUSEMOTION:
        MoveTo(e.motion.x, e.motion.y);
        return false;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        MoveTo(e.button.x, e.button.y);
        const int bit = e.button.button == SDL_BUTTON_LEFT    ? kLeftButton
                        : e.button.button == SDL_BUTTON_RIGHT ? kRightButton
                        : e.button.button == SDL_BUTTON_MIDDLE ? kMiddleButton
                                                               : 0;
        if (bit == 0) return false;
        MouseState m = CurrentMouseState();
        const int before = m.buttons;
        if (e.type == SDL_MOUSEBUTTONDOWN) m.buttons |= bit;
        else m.buttons &= ~bit;
        SetMouseState(m);
        return m.buttons != before;
      }
      case SDL_TEXTINPUT: {
        const std::string cp = Utf8ToCp437(e.text.text);
        for (const char ch : cp)
          if (static_cast<unsigned char>(ch) >= 32) PushKey(static_cast<std::uint8_t>(ch));
        return false;
      }
      case SDL_KEYDOWN:
        Key(e.key.keysym);
        return false;
      default:
        return false;
    }
  }

  void Key(const SDL_Keysym& k) {
    const bool num = (k.mod & KMOD_NUM) != 0;
    switch (k.sym) {
      case SDLK_PRINTSCREEN: RequestPicture(); return;
      case SDLK_F11: ToggleFullScreen(); return;
      case SDLK_RETURN:
      case SDLK_KP_ENTER: PushKey(kKeyEnter); return;
      case SDLK_BACKSPACE: PushKey(kKeyBackspace); return;
      case SDLK_ESCAPE: PushKey(kKeyEscape); return;
      case SDLK_TAB: PushKey(kKeyTab); return;
      case SDLK_HOME: PushExtendedKey(kExtHome); return;
      case SDLK_UP: PushExtendedKey(kExtUp); return;
      case SDLK_PAGEUP: PushExtendedKey(kExtPgUp); return;
      case SDLK_LEFT: PushExtendedKey(kExtLeft); return;
      case SDLK_RIGHT: PushExtendedKey(kExtRight); return;
      case SDLK_END: PushExtendedKey(kExtEnd); return;
      case SDLK_DOWN: PushExtendedKey(kExtDown); return;
      case SDLK_PAGEDOWN: PushExtendedKey(kExtPgDn); return;
      case SDLK_INSERT: PushExtendedKey(kExtIns); return;
      case SDLK_DELETE: PushExtendedKey(kExtDel); return;
      case SDLK_F1: PushExtendedKey(kExtF1); return;
      case SDLK_F5: PushExtendedKey(kExtF5); return;
      case SDLK_F6: PushExtendedKey(kExtF6); return;
      default: break;
    }
    if (num) return;  // the keypad types digits through text input
    switch (k.sym) {
      case SDLK_KP_7: PushExtendedKey(kExtHome); return;
      case SDLK_KP_8: PushExtendedKey(kExtUp); return;
      case SDLK_KP_9: PushExtendedKey(kExtPgUp); return;
      case SDLK_KP_4: PushExtendedKey(kExtLeft); return;
      case SDLK_KP_6: PushExtendedKey(kExtRight); return;
      case SDLK_KP_1: PushExtendedKey(kExtEnd); return;
      case SDLK_KP_2: PushExtendedKey(kExtDown); return;
      case SDLK_KP_3: PushExtendedKey(kExtPgDn); return;
      case SDLK_KP_0: PushExtendedKey(kExtIns); return;
      case SDLK_KP_PERIOD: PushExtendedKey(kExtDel); return;
      default: return;
    }
  }

  // --- the window: full screen, layout, presenting -------------------------

  // Desktop full screen keeps the desktop's mode; the picture is laid out
  // in it like in a window. Back in the window, its size and place are those
  // it had before: SDL leaves that to the window manager, and without one
  // (a bare X server) the window never moved, while SDL kept the screen's
  // size as the window's and laid the picture out in a window that large,
  // off by half the difference.
  void ToggleFullScreen() {
    const bool want = !full_screen_;
    if (want) {
      SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
      SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
      was_maximized_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
    }
    if (SDL_SetWindowFullscreen(window_, want ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
    full_screen_ = want;
    if (!want && !was_maximized_ && windowed_.w > 0 && windowed_.h > 0) {
      SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
      SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    relayout_ = true;
  }

  // Where the canvas lies in the window: whole multiples when they fit,
  // otherwise shrunk to fit; centred. Full screen fills the screen's height
  // or width as far as the aspect allows, whole multiple or not.
  SDL_Rect Layout() const {
    int ow = width_;
    int oh = height_;
    SDL_GetWindowSize(window_, &ow, &oh);
    SDL_Rect r{0, 0, width_, height_};
    const int k = std::min(ow / width_, oh / height_);
    if (k >= 1 && !full_screen_) {
      r.w = width_ * k;
      r.h = height_ * k;
    } else {
      const double f = std::min(static_cast<double>(ow) / width_, static_cast<double>(oh) / height_);
      r.w = std::max(1, static_cast<int>(width_ * f));
      r.h = std::max(1, static_cast<int>(height_ * f));
    }
    r.x = (ow - r.w) / 2;
    r.y = (oh - r.h) / 2;
    return r;
  }

  void MoveTo(int wx, int wy) {
    const SDL_Rect r = Layout();
    MouseState m = CurrentMouseState();
    m.x = std::clamp(static_cast<int>((static_cast<std::int64_t>(std::max(0, wx - r.x)) * width_) / r.w), 0,
                     width_ - 1);
    m.y = std::clamp(static_cast<int>((static_cast<std::int64_t>(std::max(0, wy - r.y)) * height_) / r.h),
                     0, height_ - 1);
    SetMouseState(m);
  }

  void Present() {
    const std::uint8_t* src = CanvasPixels();
    const std::size_t n = frame_.size();
    for (std::size_t i = 0; i < n; ++i) frame_[i] = argb_[src[i]];
    SDL_UpdateTexture(texture_, nullptr, frame_.data(), width_ * 4);
    // The renderer maps window coordinates to its output itself.
    int ow = 0;
    int oh = 0;
    int ww = 0;
    int wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_Rect dst = Layout();
    if (ww > 0 && wh > 0 && (ow != ww || oh != wh)) {
      dst = {dst.x * ow / ww, dst.y * oh / wh, dst.w * ow / ww, dst.h * oh / wh};
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
    presented_ = CanvasGeneration();
    relayout_ = false;
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int width_ = kCanvasWidth;
  int height_ = kCanvasHeight;
  std::array<std::uint32_t, 256> argb_{};
  std::vector<std::uint32_t> frame_;
  std::uint64_t presented_ = 0;
  std::uint64_t last_present_ = 0;
  bool relayout_ = false;
  bool full_screen_ = false;
  SDL_Rect windowed_{0, 0, 0, 0};  // the window's place and size before full screen
  bool was_maximized_ = false;     // it was maximized then: the window manager restores it
  bool unseen_button_ = false;
  std::uint64_t unseen_since_ = 0;
  std::string title_;
  std::string error_;
};

}  // namespace

// --- installing it ---------------------------------------------------------

void UseSdlBackend() { InstallBackend(new SdlBackend()); }

}  // namespace platform
