// The file-name prompt and the screen side of saving and loading: messages
// and redraws around the window-free reader and writer of tspdatei.h.
#pragma once

#include <string>
#include <string_view>

namespace tsp {

// Asks for a file name in the message bar (PROMPT in code page 437). A "$"
// in the input lists the matching files in the map area and asks again; a
// name without a point gets ".tsp". Empty when the user entered nothing or
// left the prompt with Escape or the right button: every caller then does
// nothing, as for an empty name.
std::string DATEINAME(std::string_view PROMPT);

// Saves under NAME; "Fehler beim Speichern! NAME: GRUND" on failure. An
// empty NAME does nothing. True when the file was written.
bool SPEICHERN_MIT_MELDUNG(const std::string& NAME);

// The message of a failed save of NAME (code page 437) for the reason GRUND
// (UTF-8, in German as the platform gives it): in the chosen language, the
// name left out where the bar has no room for both.
std::string SPEICHERFEHLER_TEXT(const std::string& NAME, const std::string& GRUND);

// Loads NAME; "Fehler beim Laden!" (and an empty workbench) on failure,
// followed by the reason (with its line when the contents are wrong). A note of a TSPLIB
// import (scaled distances) takes the place of the length display.
// Redraws map, tour and message bar in every case. False when the file was
// refused. With CODE (what was typed before the ".tsp" the prompt added) a
// NAME that is no file but whose CODE has a code's shape is the coded
// instance (tsp::LADEN_ODER_CODE), named CODE.tsp, or refused as a code.
bool LADEN_MIT_ANZEIGE(const std::string& NAME, std::string_view CODE = {});

// The instance of CODE (--code, ?code=) as "Laden" shows a loaded one, named
// CODE.tsp; "Fehler beim Laden! kein gültiger Code (Tippfehler?)" for a code
// that is none.
bool CODE_LADEN_MIT_ANZEIGE(const std::string& CODE);

// Serves a request of the page around the canvas (platform::PageRequest):
// loads a handed-over file as "Laden" does, or saves the instance as
// "Speichern" would into a scratch file and offers it for download under the
// name it was last saved or loaded under ("instanz.tsp" before that). A
// handed-over file that is refused is deleted again. Before the page loads
// again it hands the instance over the same way (platform::CarryOver), and
// after that load takes it back with its name and whether it was saved.
// False when none was waiting.
bool SEITEN_ANLIEGEN();

// The name the instance was last saved, loaded or downloaded under (UTF-8,
// without its folder); empty before that.
std::string INSTANZ_DATEINAME();

// True when the instance has cities that differ from those last saved,
// loaded or downloaded: leaving now would lose them.
bool INSTANZ_UNGESICHERT();

}  // namespace tsp
