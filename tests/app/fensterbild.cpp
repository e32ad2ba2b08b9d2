// Prints a fingerprint of a rectangle of an X window's current picture, so a
// shell test can tell whether the window has been repainted meanwhile.
// Usage: tsp_fensterbild WINDOW-ID X Y WIDTH HEIGHT
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s WINDOW X Y WIDTH HEIGHT\n", argv[0]);
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "no display\n");
    return 1;
  }
  const Window w = std::strtoul(argv[1], nullptr, 0);
  const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
  const unsigned bw = static_cast<unsigned>(std::atoi(argv[4])), bh = static_cast<unsigned>(std::atoi(argv[5]));
  XImage* bild = XGetImage(d, w, x, y, bw, bh, AllPlanes, ZPixmap);
  if (!bild) {
    std::fprintf(stderr, "cannot read the window\n");
    return 1;
  }
  // FNV-1a over the pixel values.
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned j = 0; j < bh; ++j)
    for (unsigned i = 0; i < bw; ++i) {
      h ^= XGetPixel(bild, static_cast<int>(i), static_cast<int>(j));
      h *= 1099511628211ull;
    }
  std::printf("%016llx\n", static_cast<unsigned long long>(h));
  XDestroyImage(bild);
  XCloseDisplay(d);
  return 0;
}
