// The one-line text editor and the directory listing.
#include "platform/dirsearch.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "toolkit/grafik.h"

namespace grafik {

namespace {

// Waits for a key, or with ABBRECHBAR for a fresh press of the right button
// too: -1 then, once the button is up again, so that whatever reads the
// mouse next does not take the press for its own.
int TasteOderRechts(bool ABBRECHBAR) {
  if (!ABBRECHBAR) return platform::ReadKey();
  // A button already held on entry must come up once before a press counts, or a click still held
  // from earlier would cancel at once.
  bool oben = (platform::CurrentMouseState().buttons & platform::kRightButton) == 0;
  for (;;) {
    if (platform::KeyPressed()) return platform::ReadKey();
    const bool rechts = (platform::GetMouse().buttons & platform::kRightButton) != 0;
    if (rechts && oben) break;
    oben = !rechts;
  }
  while ((platform::GetMouse().buttons & platform::kRightButton) != 0) {
  }
  return -1;
}

}  // namespace

bool GINPUT(std::string& S, std::uint8_t LAENGE, std::uint16_t BACKCOL, std::uint16_t TXTCOL, bool ABBRECHBAR) {
  // S is edited in place, so cancelling needs this copy to undo the changes.
  const std::string vorher = S;
  int c = static_cast<int>(S.size());
  const int x = platform::GetX();
  const int y = platform::GetY();
  // One character's width serves for every cell, so the cursor sits under its character only in a
  // fixed-width font.
  const int w = platform::TextWidth("*");
  const int h = platform::TextHeight("*");
  platform::SetColor(TXTCOL);
  SETLINENORM();
  int key = 0;
  do {
    BOX(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
        static_cast<std::int16_t>(x + LAENGE * w - 1), static_cast<std::int16_t>(y + h + 1), BACKCOL);
    platform::OutTextXY(x, y, S);
    // c may stand one past the last character, but a full field has no cell there: with LAENGE 5
    // and "abcde", End sets c to 5 and the next pass draws it at 4.
    if (c >= LAENGE) c = LAENGE - 1;
    if (c < 0) c = 0;  // a field of width 0 still has a cursor cell
    platform::Line(x + c * w, y + h + 1, x + c * w + w - 1, y + h + 1);

    key = TasteOderRechts(ABBRECHBAR);
    if (key < 0 || (ABBRECHBAR && key == platform::kKeyEscape)) {
      S = vorher;
      return false;
    }
    int ext = -1;
    // An extended key arrives as 0 followed by its code. ext keeps that code apart from typed
    // characters, and backspace joins the same switch.
    if (key == 0) ext = platform::ReadKey();
    if (key == 8) ext = 8;
    const int len = static_cast<int>(S.size());
    if (ext >= 0) {
      switch (ext) {
        case 8:
          if (c > 0) {
            S.erase(static_cast<std::size_t>(c - 1), 1);
            --c;
          }
          break;
        case platform::kExtHome: c = 0; break;
        case platform::kExtLeft:
          if (c > 0) --c;
          break;
        case platform::kExtRight:
          if (c < len) ++c;
          break;
        case platform::kExtEnd: c = len; break;
        case platform::kExtIns:
          if (len < LAENGE && c < len) S.insert(static_cast<std::size_t>(c), 1, ' ');
          break;
        case platform::kExtDel:
          if (c < len) S.erase(static_cast<std::size_t>(c), 1);
          break;
        default: break;
      }
    } else if (key >= 32 && len < LAENGE) {
      S.insert(static_cast<std::size_t>(c), 1, static_cast<char>(key));
      ++c;
    }
  } while (key != 13);
  return true;
}

// Lines names up as 8 columns of base, then the rest from the first dot, 14 characters in all.
// "longfilename.txt" becomes "longfil~.txt" and two blanks; "a.html" is padded to 13, so it ends
// in ".ht~".
std::string GDIRNAME(std::string_view NAME) {
  const std::size_t dot = NAME.find('.');
  std::string base(NAME.substr(0, dot));
  if (base.size() > 8) {
    base.resize(8);
    base[7] = '~';
  }
  base.resize(8, ' ');
  std::string s = base + std::string(dot == std::string_view::npos ? std::string_view{} : NAME.substr(dot));
  if (s.size() > 12) {
    s.resize(11);
    s += '~';
  }
  s.resize(12, ' ');
  return s + "  ";
}

bool GDIR(std::string_view PFAD) {
  const auto namen = platform::ListDirectory(PFAD);
  // Only a failed listing gives false; an empty directory or a listing stopped through BOXOUTEXIT
  // still gives true.
  if (!namen) return false;
  for (const std::string& name : *namen) {
    BOXOUT(GDIRNAME(name), true);
    if (BOXOUTEXIT) return true;
  }
  return true;
}

}  // namespace grafik
