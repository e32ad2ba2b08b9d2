// The browser backend (library tsp_platform_web, emscripten builds only).
// The program runs on a thread of its own beside the browser's main thread
// (emscripten's PROXY_TO_PTHREAD), so its polling loops stay as they are:
// a poll takes the mouse and keyboard events the page's handlers queued
// (html5.h callbacks on the main thread), and a changed canvas is handed to
// the page as an RGBA frame for putImageData on <canvas id="screen">.
// The page (web_seite.js) adds what a window has not: the instance folder
// in the browser's storage (a file counts as written once the storage holds
// it: files.h's store check, installed here), a file chooser and dropping a file on the
// canvas, a download button for the instance and one for a file the program
// keeps ready (the worked solution of branch and bound); the Print key and
// the page's picture button download the picture they save. The language
// switch loads the page again and hands the instance across
// (PageRequest::kCarry, kResume).
//
// Usage (before InitGraph):
//   platform::UseWebBackend();
#pragma once

namespace platform {

void UseWebBackend();

// Asked while the program waits for input (twice a second at most) whether
// leaving the page now would lose work; the page then asks before it goes.
void SetUnsavedQuery(bool (*query)());

// The program has ended: the page says so and how to start it again.
void ShowEnded();

}  // namespace platform
