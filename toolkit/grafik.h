// Module grafik: the graphics toolkit between the drawing platform and the
// workbench. Window start, text and number output, boxes, the paged text box,
// passive menus with hit tests, the one-line text editor, the directory
// listing, the map-unit/pixel mapping, arrows and numbered dots.
//
// Usage:
//   grafik::HIRESON();                         // opens the window (exits if none)
//   grafik::SETTEXTNORM(1); grafik::SETLINENORM();
//   grafik::MENU_DESC menu;
//   grafik::VMENU(720, 15, 799, 584, -11, "Städte~ergänzen|Ende"_cp, 1, 1, 7, 0, 8, menu);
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

void HIRESON();
void SETTEXTNORM(std::uint16_t GROESSE);
void SETLINENORM();
void BOX(std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2, std::uint16_t FARBE);
void OUTINTXY(std::int16_t X, std::int16_t Y, std::int32_t NUM, std::uint8_t BREITE);
void OUTINT(std::int32_t NUM, std::uint8_t BREITE);
void OUTREAL(double NUM, std::uint8_t BREITE, std::uint8_t NACHKOMMA);
void OUTSTRXY(std::int16_t X, std::int16_t Y, std::string_view S, std::int16_t ABSTAND);
void OUTSTR(std::string_view S, std::int16_t ABSTAND);
void TEXTBAR(std::int16_t XOBEN, std::int16_t YOBEN, std::int16_t XUNTEN, std::int16_t YUNTEN,
             std::string_view S, std::uint16_t GROESSE, std::uint16_t FILL, std::uint16_t BACKCOL,
             std::uint16_t TXTCOL);
void SETTEXTBOX(std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2,
                std::int16_t ABSTAND, std::uint16_t GROESSE, std::uint16_t FILL,
                std::uint16_t BACKCOL, std::uint16_t TXTCOL);
void TEXTBOX();
void BOXCR();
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

void HMENU(std::int16_t XOBEN, std::int16_t YOBEN, std::int16_t XUNTEN, std::int16_t YUNTEN,
           std::int16_t ABSTAND, std::string_view MENU, std::uint16_t GROESSE, std::uint16_t FILL,
           std::uint16_t BACKCOL, std::uint16_t TXTCOL, std::uint16_t TRENNCOL, MENU_DESC& DESC);
void VMENU(std::int16_t XOBEN, std::int16_t YOBEN, std::int16_t XUNTEN, std::int16_t YUNTEN,
           std::int16_t ABSTAND, std::string_view MENU, std::uint16_t GROESSE, std::uint16_t FILL,
           std::uint16_t BACKCOL, std::uint16_t TXTCOL, std::uint16_t TRENNCOL, MENU_DESC& DESC);
void RMENU(std::int16_t XOBEN, std::int16_t YOBEN, std::int16_t XUNTEN, std::int16_t YUNTEN,
           std::int16_t XABSTAND, std::int16_t YABSTAND, std::uint16_t FILL, std::uint16_t BACKCOL,
           std::uint16_t TRENNCOL, MENU_DESC& DESC);
void RMENUENTRY(std::uint16_t NR, std::string_view MENU, std::uint16_t GROESSE,
                std::uint16_t TXTCOL, MENU_DESC DESC);
void RECT(std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2, MENU_DESC& DESC);
void CLOSEBUTTON(std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2,
                 std::uint16_t BACKCOL, std::uint16_t LINECOL, MENU_DESC& DESC);
bool CHKRECT(std::int16_t X, std::int16_t Y, std::int16_t X1, std::int16_t Y1, std::int16_t X2,
             std::int16_t Y2);
std::uint16_t CHKMENU(std::int16_t X, std::int16_t Y, MENU_DESC DESC);

// ---- Text input and directory listing --------------------------------------

void GINPUT(std::string& S, std::uint8_t LAENGE, std::uint16_t BACKCOL, std::uint16_t TXTCOL);
bool GDIR(std::string_view PFAD);
// The 14-character listing form of one directory entry name.
std::string GDIRNAME(std::string_view NAME);

// ---- View window and coordinate mapping ------------------------------------

struct WINDOW_PARAM {
  std::int16_t X1, Y1, X2, Y2;
  std::int32_t XMAX, YMAX;
};
extern WINDOW_PARAM WINDOWPAR;

void SETWINDOW(std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2,
               std::int32_t XMAX, std::int32_t YMAX);
void WINDOWON();
void WINDOWOFF();
std::int16_t XV(std::int32_t X);
std::int16_t YV(std::int32_t Y);
std::int32_t VX(std::int16_t X);
std::int32_t VY(std::int16_t Y);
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

void SETNUMDOTSTYLE(std::int16_t AUSDEHNUNG, std::uint16_t GROESSE);
void SETNUMDOTNORM();
void NUMDOT(std::int16_t X, std::int16_t Y, std::int32_t NUM);
void SETARROWSTYLE(std::int16_t SPITZE, double OEFFNUNG, double POSITION);
void SETARROWNORM();
void ARROW(std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2);

}  // namespace grafik
