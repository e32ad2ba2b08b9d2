// The SDL2 window backend (library tsp_platform_sdl). The 800 x 600 canvas is
// shown in a resizable window, scaled by whole multiples when the window is
// large enough and shrunk by nearest neighbour when it is smaller, centred
// with black bars; mouse positions are mapped back to canvas pixels.
//
// Usage (before InitGraph):
//   platform::UseSdlBackend();
// When no display can be opened InitGraph reports grNotDetected and
// LastOpenError() tells why; a program that cannot run without its window
// then calls ExitNoDisplay() (input.h): one line on stderr, exit status 1.
// Closing the window calls platform::RequestQuit (input.h).
#pragma once

namespace platform {

void UseSdlBackend();

}  // namespace platform
