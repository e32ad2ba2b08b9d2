// The real SDL2 window on a virtual X server (Xvfb): a click and keys reach
// the program, the window shows the canvas (screenshot from Xvfb's frame
// buffer file), scaling and mouse mapping in a larger window, and the
// one-line exit without a display.
//
// Sections:
//   running programs, reading the screen
//   a window program on a virtual display
//   input, full screen, closing
//   without a display
#include <SDL.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/sdl_backend.h"
#include "toolkit/grafik.h"

using namespace platform;

namespace {

using Clock = std::chrono::steady_clock;

// --- running programs, reading the screen ----------------------------------

std::string FindProgram(const char* name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string candidate = dirs.substr(start, end - start) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return "";
}

// Runs a command line, returns its standard output.
std::string RunCommand(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[256];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  return out;
}

int ShellValue(const std::string& text, const std::string& key) {
  const std::size_t at = text.find(key + "=");
  return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + key.size() + 1);
}

// The screen of Xvfb as written to its frame buffer file (XWD format).
struct Screen {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB
  bool Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (d.size() < 100) return false;
    auto be = [&](std::size_t at) {
      return (std::uint32_t{d[at]} << 24) | (std::uint32_t{d[at + 1]} << 16) | (std::uint32_t{d[at + 2]} << 8) |
             d[at + 3];
    };
    const std::uint32_t header = be(0), byte_order = be(28), bpp = be(44), line = be(48);
    const std::uint32_t rmask = be(56), gmask = be(60), bmask = be(64), ncolors = be(76);
    width = static_cast<int>(be(16));
    height = static_cast<int>(be(20));
    if (bpp != 32) return false;
    const std::size_t data = header + ncolors * 12;
    if (d.size() < data + static_cast<std::size_t>(line) * height) return false;
    auto channel = [](std::uint32_t v, std::uint32_t mask) {
      int shift = 0;
      while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
      }
      return (v >> shift) & 0xFF;
    };
    rgb.assign(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const unsigned char* p = &d[data + static_cast<std::size_t>(y) * line + x * 4];
        const std::uint32_t v = byte_order == 0 ? (p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24))
                                                : ((std::uint32_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3]);
        rgb[static_cast<std::size_t>(y) * width + x] =
            (channel(v, rmask) << 16) | (channel(v, gmask) << 8) | channel(v, bmask);
      }
    return true;
  }
  std::uint32_t At(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

std::uint32_t PaletteRgb(int c) {
  const Rgb p = kPalette[c & 15];
  return (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b;
}

// Pixels of the canvas (each shown as a scale x scale block at (ox, oy))
// that the screen does not show.
long Mismatches(const Screen& s, int ox, int oy, int scale) {
  long bad = 0;
  for (int y = 0; y < CanvasHeight(); ++y)
    for (int x = 0; x < CanvasWidth(); ++x) {
      const int sx = ox + x * scale;
      const int sy = oy + y * scale;
      if (sx + scale > s.width || sy + scale > s.height) return -1;
      const std::uint32_t want = PaletteRgb(CanvasAt(x, y));
      if (s.At(sx, sy) != want || s.At(sx + scale - 1, sy + scale - 1) != want) ++bad;
    }
  return bad;
}

// --- a window program on a virtual display ---------------------------------

class SdlWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string xvfb = FindProgram("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed";
    xdotool_ = FindProgram("xdotool");
    ASSERT_FALSE(xdotool_.empty()) << "xdotool is needed next to Xvfb";
    fbdir_ = std::filesystem::path(::testing::TempDir()) / ("xvfb_" + std::to_string(getpid()));
    std::filesystem::create_directories(fbdir_);
    // A display number no one else is likely to use.
    for (display_ = 40 + getpid() % 200;; ++display_) {
      const std::string lock = "/tmp/.X" + std::to_string(display_) + "-lock";
      if (access(lock.c_str(), F_OK) != 0) break;
    }
    // ':' as a char: GCC 12 at -O3 misjudges ":" + string as an overflow.
    const std::string disp = ':' + std::to_string(display_);
    xvfb_pid_ = fork();
    ASSERT_GE(xvfb_pid_, 0);
    if (xvfb_pid_ == 0) {
      const int devnull = open("/dev/null", O_WRONLY);
      dup2(devnull, 1);
      dup2(devnull, 2);
      execl(xvfb.c_str(), "Xvfb", disp.c_str(), "-screen", "0", "1800x1400x24", "-fbdir", fbdir_.c_str(),
            "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display_);
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (access(socket.c_str(), F_OK) != 0 && Clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(access(socket.c_str(), F_OK), 0) << "Xvfb did not start";
    setenv("DISPLAY", disp.c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
  }

  void TearDown() override {
    if (GraphOpen()) CloseGraph();
    if (xvfb_pid_ > 0) {
      kill(xvfb_pid_, SIGTERM);
      waitpid(xvfb_pid_, nullptr, 0);
    }
    if (!fbdir_.empty()) std::filesystem::remove_all(fbdir_);
  }

  std::string Xdo(const std::string& args) { return RunCommand("timeout 10 " + xdotool_ + " " + args + " 2>/dev/null"); }

  // Polls the program until the screen shows the canvas (or time runs out).
  long WaitForPicture(int ox, int oy, int scale) {
    long bad = -2;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < deadline) {
      for (int i = 0; i < 20; ++i) Poll();
      Screen s;
      if (s.Read((fbdir_ / "Xvfb_screen0").string()) && (bad = Mismatches(s, ox, oy, scale)) == 0) return 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return bad;
  }

  MouseState WaitForButtons(int buttons) {
    MouseState m;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while ((m = GetMouse()).buttons != buttons && Clock::now() < deadline) {
    }
    return m;
  }

  int ReadKeyWithin() {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!KeyPressed())
      if (Clock::now() > deadline) return -1;
    return ReadKey();
  }

  std::string xdotool_;
  std::filesystem::path fbdir_;
  int display_ = 0;
  pid_t xvfb_pid_ = -1;
};

// --- input, full screen, closing -------------------------------------------

TEST_F(SdlWindow, ClickKeysAndPictureReachTheProgram) {
  UseSdlBackend();
  SetWindowTitle("tsp Fenstertest äöü"_cp);
  InitGraph(VGA256, kMode800x600);
  ASSERT_EQ(GraphResult(), grOk) << LastOpenError();
  for (int c = 0; c < 16; ++c) {
    SetFillStyle(SolidFill, c);
    Bar(c * 50, 0, c * 50 + 49, 40);
  }
  SetColor(15);
  SetTextStyle(0, 0, 2);
  OutTextXY(20, 100, "Städte"_cp);
  // The pointer stays hidden: Xvfb draws it into the frame buffer.
  while (PointerShown()) HideMouse();

  const std::string id = Xdo("search --sync --name 'tsp Fenstertest'");
  ASSERT_FALSE(id.empty()) << "window not found";
  const std::string window = id.substr(0, id.find('\n'));
  const std::string geo = Xdo("getwindowgeometry --shell " + window);
  const int wx = ShellValue(geo, "X");
  const int wy = ShellValue(geo, "Y");
  // The largest whole multiple that fits the 1800 x 1400 screen.
  ASSERT_EQ(ShellValue(geo, "WIDTH"), 1600);
  ASSERT_EQ(ShellValue(geo, "HEIGHT"), 1200);
  EXPECT_EQ(WaitForPicture(wx, wy, 2), 0);

  // A click lands at its canvas pixel; the program's reaction is shown.
  Xdo("mousemove --sync " + std::to_string(wx + 2 * 321 + 1) + " " + std::to_string(wy + 2 * 123) + " click 1");
  const MouseState m = WaitForButtons(kLeftButton);
  EXPECT_EQ(m.buttons, kLeftButton);
  EXPECT_EQ(m.x, 321);
  EXPECT_EQ(m.y, 123);
  EXPECT_EQ(WaitForButtons(0).buttons, 0);
  SetFillStyle(SolidFill, 12);
  Bar(m.x - 5, m.y - 5, m.x + 5, m.y + 5);
  EXPECT_EQ(WaitForPicture(wx, wy, 2), 0);

  // Keys: a character, Enter, a navigation key, F5, an umlaut as code page 437.
  Xdo("key a Return Down F5 BackSpace Escape");
  const int expected[] = {'a', 13, 0, 80, 0, 63, 8, 27};
  for (const int k : expected) EXPECT_EQ(ReadKeyWithin(), k);
  // xdotool maps a spare key code for the umlaut only while it types, so
  // the program has to be polling meanwhile: run it in the background.
  ASSERT_EQ(std::system(("timeout 10 " + xdotool_ + " key --delay 200 adiaeresis &").c_str()), 0);
  EXPECT_EQ(ReadKeyWithin(), 0x84);

  // A larger window shows the canvas doubled and centred; clicks map back.
  Xdo("windowmove --sync " + window + " 0 0");
  Xdo("windowsize --sync " + window + " 1700 1300");
  const std::string geo2 = Xdo("getwindowgeometry --shell " + window);
  ASSERT_EQ(ShellValue(geo2, "X"), 0);
  ASSERT_EQ(ShellValue(geo2, "WIDTH"), 1700);
  EXPECT_EQ(WaitForPicture(50, 50, 2), 0);
  Xdo("mousemove --sync " + std::to_string(50 + 2 * 700 + 1) + " " + std::to_string(50 + 2 * 20) + " click 3");
  const MouseState r = WaitForButtons(kRightButton);
  EXPECT_EQ(r.x, 700);
  EXPECT_EQ(r.y, 20);
  EXPECT_EQ(WaitForButtons(0).buttons, 0);

  // A smaller window shrinks the canvas to fit; clicks still map back.
  Xdo("windowsize --sync " + window + " 400 400");
  for (int i = 0; i < 50; ++i) Poll();
  // 800 x 600 shown as 400 x 300, centred: 50 pixels above and below.
  Xdo("mousemove --sync 100 100 click 2");
  const MouseState s = WaitForButtons(kMiddleButton);
  EXPECT_EQ(s.x, 200);
  EXPECT_EQ(s.y, 100);
}

// F11 fills the screen keeping the aspect (1800 x 1400 shows the canvas
// 2.25 times, 1800 x 1350 with 25 rows of black above and below), clicks map
// back, F11 again restores the window; Print reaches the picture handler and
// types nothing.
TEST_F(SdlWindow, F11FillsTheScreenAndPrintAsksForAPicture) {
  static int pictures = 0;
  pictures = 0;
  SetPictureHandler([] { ++pictures; });
  UseSdlBackend();
  SetWindowTitle("tsp Vollbild"_cp);
  InitGraph(VGA256, kMode800x600);
  ASSERT_EQ(GraphResult(), grOk) << LastOpenError();
  for (int c = 0; c < 16; ++c) {
    SetFillStyle(SolidFill, c);
    Bar(c * 50, 0, c * 50 + 49, 599);
  }
  while (PointerShown()) HideMouse();
  const std::string id = Xdo("search --sync --name 'tsp Vollbild'");
  ASSERT_FALSE(id.empty()) << "window not found";
  const std::string window = id.substr(0, id.find('\n'));
  auto size_is = [&](int w, int h) {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < deadline) {
      for (int i = 0; i < 20; ++i) Poll();
      const std::string g = Xdo("getwindowgeometry --shell " + window);
      if (ShellValue(g, "WIDTH") == w && ShellValue(g, "HEIGHT") == h) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return false;
  };
  ASSERT_TRUE(size_is(1600, 1200));

  // SDL marks the window full screen at the desktop's size; with no window
  // manager on Xvfb nobody resizes it, so the test plays that part.
  auto full_screen = [] {
    SDL_Window* w = SDL_GetKeyboardFocus();
    return w && (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  };
  Xdo("key F11");
  for (int i = 0; i < 100 && !full_screen(); ++i) Poll();
  ASSERT_TRUE(full_screen());
  Xdo("windowmove --sync " + window + " 0 0");
  Xdo("windowsize --sync " + window + " 1800 1400");
  ASSERT_TRUE(size_is(1800, 1400));
  // The middle of each colour bar, and the black band over the picture.
  bool gezeigt = false;
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (!gezeigt && Clock::now() < deadline) {
    for (int i = 0; i < 20; ++i) Poll();
    Screen sc;
    if (!sc.Read((fbdir_ / "Xvfb_screen0").string())) continue;
    gezeigt = sc.width == 1800 && sc.At(900, 10) == PaletteRgb(0) && sc.At(900, 1390) == PaletteRgb(0);
    for (int c = 1; c < 16 && gezeigt; ++c) {
      const int x = static_cast<int>((c * 50 + 25) * 2.25);
      gezeigt = sc.At(x, 30) == PaletteRgb(c) && sc.At(x, 700) == PaletteRgb(c) && sc.At(x, 1370) == PaletteRgb(c);
    }
  }
  EXPECT_TRUE(gezeigt);
  Xdo("mousemove --sync 901 701 click 1");
  const MouseState m = WaitForButtons(kLeftButton);
  EXPECT_EQ(m.x, 400);
  EXPECT_EQ(m.y, 300);
  EXPECT_EQ(WaitForButtons(0).buttons, 0);

  Xdo("key F11");
  for (int i = 0; i < 100 && full_screen(); ++i) Poll();
  EXPECT_FALSE(full_screen());

  Xdo("key Print");
  const auto until = Clock::now() + std::chrono::seconds(5);
  while (pictures == 0 && Clock::now() < until) Poll();
  EXPECT_EQ(pictures, 1);
  for (int i = 0; i < 50; ++i) Poll();
  EXPECT_EQ(pictures, 1);
  EXPECT_FALSE(KeyPressed());
  SetPictureHandler(nullptr);
}

// F11 twice on a bare X server: no window manager makes the window full
// screen or gives it back its place, so it never moves; the picture is
// where it was before, at its size, every pixel.
TEST_F(SdlWindow, F11TwiceWithoutAWindowManagerPutsThePictureBack) {
  UseSdlBackend();
  SetWindowTitle("tsp F11 zweimal"_cp);
  InitGraph(VGA256, kMode800x600);
  ASSERT_EQ(GraphResult(), grOk) << LastOpenError();
  for (int c = 0; c < 16; ++c) {
    SetFillStyle(SolidFill, c);
    Bar(c * 50, 0, c * 50 + 49, 299);
  }
  SetColor(15);
  SetTextStyle(0, 0, 2);
  OutTextXY(20, 400, "Titel und Menü"_cp);
  while (PointerShown()) HideMouse();
  const std::string id = Xdo("search --sync --name 'tsp F11 zweimal'");
  ASSERT_FALSE(id.empty()) << "window not found";
  const std::string window = id.substr(0, id.find('\n'));
  const std::string vorher = Xdo("getwindowgeometry --shell " + window);
  const int x = ShellValue(vorher, "X");
  const int y = ShellValue(vorher, "Y");
  ASSERT_EQ(ShellValue(vorher, "WIDTH"), 1600);
  ASSERT_EQ(WaitForPicture(x, y, 2), 0);
  auto full_screen = [] {
    SDL_Window* w = SDL_GetKeyboardFocus();
    return w && (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  };
  Xdo("key F11");
  for (int i = 0; i < 100 && !full_screen(); ++i) Poll();
  ASSERT_TRUE(full_screen());
  for (int i = 0; i < 50; ++i) Poll();
  Xdo("key F11");
  for (int i = 0; i < 100 && full_screen(); ++i) Poll();
  ASSERT_FALSE(full_screen());
  EXPECT_EQ(WaitForPicture(x, y, 2), 0);
  const std::string nachher = Xdo("getwindowgeometry --shell " + window);
  EXPECT_EQ(ShellValue(nachher, "X"), x);
  EXPECT_EQ(ShellValue(nachher, "Y"), y);
  EXPECT_EQ(ShellValue(nachher, "WIDTH"), 1600);
  EXPECT_EQ(ShellValue(nachher, "HEIGHT"), 1200);
  int w = 0, h = 0;
  SDL_GetWindowSize(SDL_GetKeyboardFocus(), &w, &h);
  EXPECT_EQ(w, 1600);  // what the picture is laid out in
  EXPECT_EQ(h, 1200);
}

TEST_F(SdlWindow, ClosingTheWindowCallsTheQuitHandler) {
  static int quits = 0;
  quits = 0;
  SetQuitHandler([] { ++quits; });
  UseSdlBackend();
  InitGraph(VGA256, kMode800x600);
  ASSERT_EQ(GraphResult(), grOk) << LastOpenError();
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  for (int i = 0; i < 10 && quits == 0; ++i) Poll();
  EXPECT_EQ(quits, 1);
  SetQuitHandler(nullptr);
}

// --- without a display -----------------------------------------------------

TEST(SdlNoDisplay, OneLineOnStderrAndExitStatusOne) {
  EXPECT_EXIT(
      {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");  // SDL must not fall back to an invisible driver
        UseSdlBackend();
        grafik::HIRESON();
        std::exit(0);  // not reached: there is no display
      },
      ::testing::ExitedWithCode(1), "^Kein Grafikfenster: [^\n]+\n$");
}

}  // namespace
