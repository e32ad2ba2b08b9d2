// The PNG files of png.h for the browser build, where libpng is not at hand.
// The page makes the file (Module.tspPng in web_seite.js) with the
// browser's own zlib: the same indexed image with the 256-entry palette as
// the desktop writes, each row unfiltered. The browser's tools answer on
// its main thread and asynchronously, so the program's thread hands over
// the pixels and waits for the bytes, as a save waits for the storage
// (web_backend.cpp); the file is then written by WriteFile as every other.
// Reading PNGs back is for the desktop's tests only.
#include <emscripten.h>
#include <emscripten/threading.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "platform/files.h"
#include "platform/png.h"

namespace platform {
namespace {

// The browser compresses a screen within milliseconds; one that never
// answers must not hold the program.
constexpr std::uint64_t kPngWaitMs = 15000;

std::uint64_t NowMs() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

bool Fail(std::string* reason, const char* text) {
  if (reason) *reason = text;
  return false;
}

}  // namespace

bool WritePalettePng(const std::string& path, const std::uint8_t* indices, int width, int height,
                     std::string* reason) {
  if (width <= 0 || height <= 0) return Fail(reason, "leeres Bild");
  // Nothing could answer a wait on the browser's own thread.
  if (emscripten_is_main_browser_thread()) return Fail(reason, "PNG nicht erzeugbar");
  std::array<std::uint8_t, 256 * 3> palette{};
  for (std::size_t i = 0; i < 256; ++i) {
    const Rgb c = kPalette[i & 15];
    palette[3 * i] = c.r;
    palette[3 * i + 1] = c.g;
    palette[3 * i + 2] = c.b;
  }
  // The page copies pixels and palette before this call returns.
  const int ticket = MAIN_THREAD_EM_ASM_INT({ return Module.tspPng($0, $1, $2, $3); }, indices, width, height,
                                            palette.data());
  const std::uint64_t start = NowMs();
  for (;;) {
    const int size = MAIN_THREAD_EM_ASM_INT({ return Module.tspPngStand($0); }, ticket);
    if (size < 0) return Fail(reason, "PNG nicht erzeugbar");
    if (size > 0) {
      std::string bytes(static_cast<std::size_t>(size), '\0');
      MAIN_THREAD_EM_ASM({ Module.tspPngHolen($0, $1); }, ticket, bytes.data());
      // The same one writer as every other file of the program.
      return WriteFile(path, bytes, reason);
    }
    if (NowMs() - start >= kPngWaitMs) {
      MAIN_THREAD_EM_ASM({ Module.tspPngHolen($0, 0); }, ticket);
      return Fail(reason, "PNG nicht erzeugbar");
    }
    usleep(2000);
  }
}

bool SaveCanvasPng(const std::string& path, std::string* reason) {
  return WritePalettePng(path, CanvasPixels(), CanvasWidth(), CanvasHeight(), reason);
}

bool ReadPngRgb(const std::string& /*path*/, RgbImage& /*image*/) { return false; }

}  // namespace platform
