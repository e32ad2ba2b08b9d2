// Graphics start, text and number output, text bars and the paged text box.
#include "toolkit/grafik.h"

#include <cstdio>

#include "platform/graphics.h"
#include "platform/input.h"
#include "toolkit/farben.h"
#include "toolkit/maus.h"

namespace grafik {

// Draws text, bars and a paged text box on top of the platform calls. The plain text routines cut
// their input at "~" and work from the platform's drawing position, while the text box keeps a
// position of its own in TEXTBOXPAR. SETTEXTBOX must come first: it stores the layout and marks
// the box as not drawn. BOXOUT then places piece after piece, breaks lines through BOXCR and calls
// TEXTBOX for the first page and each further one.
TEXTBOX_PARAM TEXTBOXPAR{0, kBoxNotDrawn, 0, 0, 0, 0, 0, 1, 0, kSchwarz, kWeiss};
bool BOXOUTEXIT = false;

namespace {

// The next line of a "~"-separated text; advances `rest` past the "~".
std::string_view NextLine(std::string_view& rest) {
  const std::size_t cut = rest.find('~');
  const std::string_view line = rest.substr(0, cut);
  // Without the test, npos + 1 would wrap to 0 and hand back the whole text, and the callers'
  // loops would not end. "a~~b" yields an empty middle line, "a~" no extra line at the end.
  rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
  return line;
}

}  // namespace

void HIRESON() {
  platform::InitGraph(platform::VGA256, platform::kMode800x600);
  if (platform::GraphResult() == platform::grOk) return;
  platform::InitGraph(platform::VGA256, platform::kMode640x480);
  if (platform::GraphResult() == platform::grOk) return;
  platform::InitGraph(platform::DETECT, 0);
  // Without any window the program cannot run: one line on stderr, exit 1.
  if (platform::GraphResult() != platform::grOk) platform::ExitNoDisplay();
}

void SETTEXTNORM(std::uint16_t GROESSE) {
  platform::SetTextStyle(0, 0, GROESSE);
  platform::SetTextJustify(0, 2);
}

void SETLINENORM() { platform::SetLineStyle(0, 0, 1); }

std::int16_t STANDARDABSTAND() { return static_cast<std::int16_t>(platform::TextHeight("*") + 2); }

void BOX(std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2, std::uint16_t FARBE) {
  platform::SetFillStyle(platform::SolidFill, FARBE);
  platform::Bar(X1, Y1, X2, Y2);
}

void OUTINTXY(std::int16_t X, std::int16_t Y, std::int32_t NUM, std::uint8_t BREITE) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%*d", static_cast<int>(BREITE), static_cast<int>(NUM));
  platform::OutTextXY(X, Y, buf);
}

void OUTINT(std::int32_t NUM, std::uint8_t BREITE) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%*d", static_cast<int>(BREITE), static_cast<int>(NUM));
  platform::OutText(buf);
}

void OUTREAL(double NUM, std::uint8_t BREITE, std::uint8_t NACHKOMMA) {
  char buf[700];  // 309 digits of the largest double, 255 decimals
  // At most a sign, 309 digits, the point and 255 decimals: 566 characters, which fit.
  std::snprintf(buf, sizeof buf, "%*.*f", static_cast<int>(BREITE), static_cast<int>(NACHKOMMA), NUM);
  platform::OutText(buf);
}

void OUTSTRXY(std::int16_t X, std::int16_t Y, std::string_view S, std::int16_t ABSTAND) {
  while (!S.empty()) {
    platform::OutTextXY(X, Y, NextLine(S));
    Y = static_cast<std::int16_t>(Y + ABSTAND);
  }
}

void OUTSTR(std::string_view S, std::int16_t ABSTAND) {
  const int x0 = platform::GetX();
  const int y0 = platform::GetY();
  int xmax = x0;
  while (!S.empty()) {
    platform::OutText(NextLine(S));
    if (platform::GetX() > xmax) xmax = platform::GetX();
    platform::MoveTo(x0, platform::GetY() + ABSTAND);
  }
  // At size 1, "abc~abcde" from (14, 27) ends at (54, 27): five characters of 8 pixels, on the
  // first line's height.
  platform::MoveTo(xmax, y0);
}

void TEXTBAR(std::int16_t XOBEN, std::int16_t YOBEN, std::int16_t XUNTEN, std::int16_t YUNTEN,
             std::string_view S, std::uint16_t GROESSE, std::uint16_t FILL, std::uint16_t BACKCOL,
             std::uint16_t TXTCOL) {
  platform::SetFillStyle(FILL, BACKCOL);
  platform::Bar(XOBEN, YOBEN, XUNTEN, YUNTEN);
  if (FILL == 0) {
    // The line style is shared drawing state; an earlier thick or dashed style would otherwise
    // show in the outline.
    SETLINENORM();
    platform::SetColor(BACKCOL);
    platform::Rectangle(XOBEN, YOBEN, XUNTEN, YUNTEN);
  }
  SETTEXTNORM(GROESSE);
  platform::SetColor(TXTCOL);
  platform::MoveTo(XOBEN + 4, YOBEN + 3);
  // STANDARDABSTAND measures the font in force, so SETTEXTNORM has to run before it: size 1 gives
  // 10 pixels, size 2 gives 18.
  OUTSTR(S, STANDARDABSTAND());
}

void SETTEXTBOX(std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2,
                std::int16_t ABSTAND, std::uint16_t GROESSE, std::uint16_t FILL,
                std::uint16_t BACKCOL, std::uint16_t TXTCOL) {
  // Must precede the spacing below, which is measured at the current text size.
  SETTEXTNORM(GROESSE);
  TEXTBOX_PARAM& t = TEXTBOXPAR;
  t.X1 = X1;
  t.Y1 = Y1;
  t.X2 = X2;
  t.Y2 = Y2;
  t.ABSTAND = ABSTAND < 0 ? STANDARDABSTAND() : ABSTAND;
  t.GROESSE = GROESSE;
  t.FILL = FILL;
  t.BACKCOL = BACKCOL;
  t.TXTCOL = TXTCOL;
  t.X = X1;
  // The marker exceeds any Y2 in use, so the height test in BOXOUT succeeds for the first piece
  // and draws the box without waiting.
  t.Y = kBoxNotDrawn;
}

void TEXTBOX() {
  TEXTBOX_PARAM& t = TEXTBOXPAR;
  platform::SetFillStyle(t.FILL, t.BACKCOL);
  platform::Bar(t.X1, t.Y1, t.X2, t.Y2);
  if (t.FILL == 0) {
    SETLINENORM();
    platform::SetColor(t.BACKCOL);
    platform::Rectangle(t.X1, t.Y1, t.X2, t.Y2);
  }
  t.X = static_cast<std::int16_t>(t.X1 + 4);
  t.Y = static_cast<std::int16_t>(t.Y1 + 3);
}

void BOXCR() {
  TEXTBOX_PARAM& t = TEXTBOXPAR;
  t.X = static_cast<std::int16_t>(t.X1 + 4);
  // A box not drawn yet keeps its marker, so that the next piece draws it.
  if (t.Y != kBoxNotDrawn) t.Y = static_cast<std::int16_t>(t.Y + t.ABSTAND);
}

void BOXOUT(std::string_view S, bool ABBRUCH) {
  TEXTBOX_PARAM& t = TEXTBOXPAR;
  const int w = platform::TextWidth(S);
  // With X1 = 10 and X2 = 100, ten characters at size 1 end at 94 and stay; one more would reach
  // 102 and moves to the next line. A piece wider than the box is still written uncut.
  if (t.X + w >= t.X2) BOXCR();
  // Comes after the line break, since that may have moved Y past the last line that fits.
  if (t.Y + platform::TextHeight(S) >= t.Y2) {
    if (t.Y != kBoxNotDrawn) {
      // A full page is on the screen: wait for a click or a key.
      if (maus::MAUSOK) {
        maus::WARTE_MAUS(0);
        maus::ZEIGE_MAUS();
      }
      int buttons = 0;
      for (;;) {
        // Without a mouse the button state stays 0 and a key alone ends the wait.
        if (maus::MAUSOK) {
          maus::MAUSSTATUS();
          buttons = maus::MAUS_STATUS;
        } else {
          buttons = 0;
        }
        if (buttons > 0 || platform::KeyPressed()) break;
      }
      if (maus::MAUSOK) maus::VERSTECKE_MAUS();
      // The blank stands for "no key" when a click ended the wait; it matches none of the abort
      // letters.
      int key = ' ';
      if (platform::PendingKeys() > 0) {
        key = platform::ReadKey();
        // An extended key is one keystroke: its second code goes with it.
        if (key == 0 && platform::PendingKeys() > 0) platform::ReadKey();
      }
      if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
      if (ABBRUCH && (buttons > 1 || key == 'A' || key == 'E' || key == 'Q' || key == 'X')) {
        BOXOUTEXIT = true;
        // Leaves before TEXTBOX, so the full page stays on the screen and the position is
        // unchanged. Another BOXOUT would wait on the same page again, so callers should test
        // BOXOUTEXIT after each piece.
        return;
      }
    }
    TEXTBOX();
  }
  // Set again for each piece, as other drawing between two calls may have changed size or colour.
  SETTEXTNORM(t.GROESSE);
  platform::SetColor(t.TXTCOL);
  platform::OutTextXY(t.X, t.Y, S);
  t.X = static_cast<std::int16_t>(t.X + w);
  BOXOUTEXIT = false;
}

}  // namespace grafik
