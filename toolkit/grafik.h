// Module grafik: the graphics toolkit between the drawing platform and the
// workbench. Window start, text and number output, boxes, the paged text box,
// passive menus with hit tests, the one-line text editor, the directory
// listing, the map-unit/pixel mapping, arrows and numbered dots.
//
// Usage:
//   grafik::HIRESON();                         // opens the window (exits if none)
//   grafik::SETTEXTNORM(1); grafik::SETLINENORM();
//   grafik::MENU_DESC menu;
//   grafik::VMENU(720, 15, 799, 584, -11, "Städte~ergänzen|Ende"_cp, 1, 1, grafik::kHellgrau,
//                 grafik::kSchwarz, grafik::kDunkelgrau, menu);   // colours: farben.h
//   ... maus::MAUSSTATUS(); n = grafik::CHKMENU(maus::MAUSX, maus::MAUSY, menu);
//   grafik::SETWINDOW(1, 15, 719, 584, 1240, 999);
//   grafik::WINDOWON(); platform::Line(grafik::XV(x1), grafik::YV(y1), ...); grafik::WINDOWOFF();
//
// Strings are code page 437 bytes (use the _cp literal). Module start-up sets
// the numbered-dot and arrow styles to their defaults.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace grafik {

// ---- Graphics start, text and box output -------------------------------

struct TEXTBOX_PARAM {
  std::int16_t X;   // x of the next piece of text
  std::int16_t Y;   // top of the current line; 32767 = set up, not drawn yet
  std::int16_t X1, Y1, X2, Y2;
  std::int16_t ABSTAND;   // line spacing
  std::uint16_t GROESSE;  // text size
  std::uint16_t FILL;     // fill pattern (0 = outline only)
  std::uint16_t BACKCOL;
  std::uint16_t TXTCOL;
};
inline constexpr std::int16_t kBoxNotDrawn = 32767;

// The one text box of the module.
extern TEXTBOX_PARAM TEXTBOXPAR;
// True when the user aborted a paged output; false after every piece written.
extern bool BOXOUTEXIT;

// Opens the window at 800 x 600, else 640 x 480, else any mode; with no
// window at all it prints one line on stderr and exits with status 1.
void HIRESON();
// Font 0 at size GROESSE (8 GROESSE pixels a character), placed by its top-left corner.
void SETTEXTNORM(std::uint16_t GROESSE);
// Solid lines, 1 pixel wide.
void SETLINENORM();
// Solid rectangle in FARBE, corners included, no outline; the drawing colour stays.
void BOX(std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2, std::uint16_t FARBE);
// NUM right-aligned in BREITE characters (never cut) with its top-left corner at (X, Y).
void OUTINTXY(std::int16_t X, std::int16_t Y, std::int32_t NUM, std::uint8_t BREITE);
// As OUTINTXY at the current position, which moves to the end of the number.
void OUTINT(std::int32_t NUM, std::uint8_t BREITE);
// NUM with NACHKOMMA decimals, right-aligned in BREITE characters, at the
// current position, which moves to its end.
void OUTREAL(double NUM, std::uint8_t BREITE, std::uint8_t NACHKOMMA);
// Text with "~" as line break, first line at (X, Y), each next one ABSTAND lower.
void OUTSTRXY(std::int16_t X, std::int16_t Y, std::string_view S, std::int16_t ABSTAND);
// As OUTSTRXY from the current position; leaves it at the right end of the
// widest line, on the height of the first.
void OUTSTR(std::string_view S, std::int16_t ABSTAND);
// Fills the box in BACKCOL (FILL 0: cleared to colour 0 with a BACKCOL
// outline) and writes S in TXTCOL at size GROESSE from (XOBEN + 4, YOBEN + 3)
// with OUTSTR, not clipped; the position stays behind the text, so callers
// can append to it.
void TEXTBAR(std::int16_t XOBEN, std::int16_t YOBEN, std::int16_t XUNTEN, std::int16_t YUNTEN,
             std::string_view S, std::uint16_t GROESSE, std::uint16_t FILL, std::uint16_t BACKCOL,
             std::uint16_t TXTCOL);
// Sets up TEXTBOXPAR without drawing (Y = kBoxNotDrawn); a negative ABSTAND
// takes the standard spacing at size GROESSE.
void SETTEXTBOX(std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2,
                std::int16_t ABSTAND, std::uint16_t GROESSE, std::uint16_t FILL,
                std::uint16_t BACKCOL, std::uint16_t TXTCOL);
// Draws (clears) the text box and puts its position at (X1 + 4, Y1 + 3).
void TEXTBOX();
// Line break in the text box; a box not drawn yet stays marked as such.
void BOXCR();
// Writes one piece S into the text box: breaks the line when S would reach
// X2, draws the box when it is not drawn yet, and on a full page waits for a
// click or a key first; with ABBRUCH, any click but the left button alone or
// a key A, E, Q, X there sets BOXOUTEXIT and writes nothing. "~" is drawn.
void BOXOUT(std::string_view S, bool ABBRUCH);

// The standard line spacing at the current text size: 8 s + 2.
std::int16_t STANDARDABSTAND();

// ---- Menus ---------------------------------------------------------------

enum MENU_TYP : std::int32_t { HOR0 = 0, VER0 = 1, REC0 = 2, REC1 = 3 };

struct MENU_DESC {
  MENU_TYP TYP;
  std::uint16_t ANZAHL;   // entries (HOR0, VER0), 1 (REC0), cells (REC1)
  std::uint16_t ANZAHL2;  // columns (REC1)
  std::int16_t X1, Y1, X2, Y2;
  std::int16_t ABSTAND;   // entry width / height, cell width
  std::int16_t ABSTAND2;  // cell height (REC1)
};

// A row of "|"-separated entries over the area (ABSTAND: entry width, -n: n
// equal entries), separators in TRENNCOL; records it in DESC as HOR0.
void HMENU(std::int16_t XOBEN, std::int16_t YOBEN, std::int16_t XUNTEN, std::int16_t YUNTEN,
           std::int16_t ABSTAND, std::string_view MENU, std::uint16_t GROESSE, std::uint16_t FILL,
           std::uint16_t BACKCOL, std::uint16_t TXTCOL, std::uint16_t TRENNCOL, MENU_DESC& DESC);
// As HMENU, but a column of entries (ABSTAND: entry height); DESC is VER0.
void VMENU(std::int16_t XOBEN, std::int16_t YOBEN, std::int16_t XUNTEN, std::int16_t YUNTEN,
           std::int16_t ABSTAND, std::string_view MENU, std::uint16_t GROESSE, std::uint16_t FILL,
           std::uint16_t BACKCOL, std::uint16_t TXTCOL, std::uint16_t TRENNCOL, MENU_DESC& DESC);
// An empty grid of cells XABSTAND x YABSTAND (negative: count of columns /
// rows), lines in TRENNCOL; DESC is REC1, cells numbered row by row from 1.
void RMENU(std::int16_t XOBEN, std::int16_t YOBEN, std::int16_t XUNTEN, std::int16_t YUNTEN,
           std::int16_t XABSTAND, std::int16_t YABSTAND, std::uint16_t FILL, std::uint16_t BACKCOL,
           std::uint16_t TRENNCOL, MENU_DESC& DESC);
// Writes MENU into cell NR (from 1) of a grid drawn by RMENU; NR 0 or a grid
// without columns draws nothing.
void RMENUENTRY(std::uint16_t NR, std::string_view MENU, std::uint16_t GROESSE,
                std::uint16_t TXTCOL, MENU_DESC DESC);
// Records the rectangle as a one-entry hit area (REC0); draws nothing.
void RECT(std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2, MENU_DESC& DESC);
// A box in BACKCOL with a LINECOL outline and both diagonals, recorded as REC0.
void CLOSEBUTTON(std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2,
                 std::uint16_t BACKCOL, std::uint16_t LINECOL, MENU_DESC& DESC);
// True when (X, Y) lies inside the rectangle, border included.
bool CHKRECT(std::int16_t X, std::int16_t Y, std::int16_t X1, std::int16_t Y1, std::int16_t X2,
             std::int16_t Y2);
// The entry or cell of DESC under (X, Y), 1..ANZAHL, or 0 outside the area;
// the strip left over at the right or bottom edge counts as the last entry.
std::uint16_t CHKMENU(std::int16_t X, std::int16_t Y, MENU_DESC DESC);

// ---- Text input and directory listing --------------------------------------

// Edits S in place in a field of LAENGE characters (the most S may hold) at
// the current position, TXTCOL on BACKCOL, until Enter: typed characters go
// in at the cursor; Left, Right, Home, End, Ins, Del and Backspace edit.
// With ABBRECHBAR, Escape or a press of the right button leaves it too (the
// press once released): S is then as it came, and the result false.
bool GINPUT(std::string& S, std::uint8_t LAENGE, std::uint16_t BACKCOL, std::uint16_t TXTCOL,
            bool ABBRECHBAR = false);
// Lists the plain files and directories matching PFAD into the text box with
// BOXOUT (abortable); false only when the directory search failed.
bool GDIR(std::string_view PFAD);
// The 14-character listing form of one directory entry name.
std::string GDIRNAME(std::string_view NAME);

// ---- View window and coordinate mapping ------------------------------------

struct WINDOW_PARAM {
  std::int16_t X1, Y1, X2, Y2;
  std::int32_t XMAX, YMAX;
};
extern WINDOW_PARAM WINDOWPAR;

// Stores the view rectangle (window pixels) and the map units XMAX x YMAX
// that span it; draws nothing.
void SETWINDOW(std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2,
               std::int32_t XMAX, std::int32_t YMAX);
// Makes the view rectangle the clipped viewport: drawing is relative to it.
void WINDOWON();
// Back to the whole window as the clipped viewport.
void WINDOWOFF();
// Map units to viewport pixels (for drawing between WINDOWON and WINDOWOFF).
// Every mapping divides truncating toward zero.
std::int16_t XV(std::int32_t X);
std::int16_t YV(std::int32_t Y);
// Viewport pixels to map units.
std::int32_t VX(std::int16_t X);
std::int32_t VY(std::int16_t Y);
// Window pixels (a mouse position) to map units, with the viewport on or off.
std::int32_t MX(std::int16_t X);
std::int32_t MY(std::int16_t Y);

// ---- Arrows and numbered dots ------------------------------------------------

struct ARROW_STYLE {
  std::int16_t SPITZE;  // length of each head stroke
  double OEFFNUNG;      // radians
  double POSITION;      // 1.0 = head at the end point, 0.5 = in the middle
};
struct NUMDOT_STYLE {
  std::int16_t AUSDEHNUNG;  // half side of the square
  std::uint16_t GROESSE;    // text size of the number
};
extern ARROW_STYLE ARROWSTYLE;
extern NUMDOT_STYLE NUMDOTSTYLE;

// Sets NUMDOTSTYLE.
void SETNUMDOTSTYLE(std::int16_t AUSDEHNUNG, std::uint16_t GROESSE);
// The default dot: a 3 x 3 square, numbers at size 1.
void SETNUMDOTNORM();
// A square around (X, Y) in the current colour and NUM two pixels right of and
// below its bottom-right corner; where the number would be cut at the
// viewport's right or bottom edge, left of or above the square instead.
// Leaves the style's text size in force.
void NUMDOT(std::int16_t X, std::int16_t Y, std::int32_t NUM);
// Sets ARROWSTYLE; OEFFNUNG is given in degrees and stored in radians.
void SETARROWSTYLE(std::int16_t SPITZE, double OEFFNUNG, double POSITION);
// The default arrow: strokes of 8 pixels at 20 degrees, head at the end point.
void SETARROWNORM();
// A line from (X1, Y1) to (X2, Y2) in the current colour with the head of
// ARROWSTYLE at POSITION along it, pointing toward (X2, Y2).
void ARROW(std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2);

}  // namespace grafik
