// The graphics kernel: the operations of the DOS graphics library the programs were
// written against, drawing into the machine's framebuffer. Coordinates are relative to
// the current viewport; drawing is clipped to it when clipping is on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gfx {

// Drivers and modes.
inline constexpr int DETECT = 0;
inline constexpr int EGA = 3;
inline constexpr int IBM8514 = 6;
inline constexpr int VGA = 9;
inline constexpr int VGAHI = 2;  // 640 x 480, 16 colours
inline constexpr int IBM8514HI = 1;

// graphresult codes.
inline constexpr int grOk = 0;
inline constexpr int grNoInitGraph = -1;
inline constexpr int grNotDetected = -2;
inline constexpr int grFileNotFound = -3;
inline constexpr int grInvalidDriver = -4;
inline constexpr int grNoLoadMem = -5;
inline constexpr int grInvalidMode = -10;
inline constexpr int grError = -11;
inline constexpr int grInvalidFont = -13;
inline constexpr int grInvalidFontNum = -14;

// Fonts.
inline constexpr int DEFAULT_FONT = 0;
inline constexpr int TRIPLEX_FONT = 1;
inline constexpr int SMALL_FONT = 2;
inline constexpr int SANS_SERIF_FONT = 3;
inline constexpr int SCRIPT_FONT = 7;  // triplex script
inline constexpr int HORIZ_DIR = 0;
inline constexpr int VERT_DIR = 1;

// Justification.
inline constexpr int LEFT_TEXT = 0;
inline constexpr int CENTER_TEXT = 1;
inline constexpr int RIGHT_TEXT = 2;
inline constexpr int BOTTOM_TEXT = 0;
inline constexpr int TOP_TEXT = 2;

// Lines and fills.
inline constexpr int SOLID_LINE = 0;
inline constexpr int NORM_WIDTH = 1;
inline constexpr int THICK_WIDTH = 3;
inline constexpr int EMPTY_FILL = 0;
inline constexpr int SOLID_FILL = 1;
inline constexpr int COPY_PUT = 0;
inline constexpr int XOR_PUT = 1;

struct palettetype {
    int size = 16;
    int colors[16] = {};
};

struct viewporttype {
    int left, top, right, bottom, clip;
};

struct textsettingstype {
    int font, direction, charsize, horiz, vert;
};

int registerbgidriver(int driver);  // the linked-in EGA/VGA driver; >= 0 on success
int registerbgifont(int font);      // a linked-in stroked font; >= 0 on success
void detectgraph(int& driver, int& mode);
void initgraph(int& driver, int& mode, const char* path);
int graphresult();  // the last result, cleared by reading
const char* grapherrormsg(int code);
void closegraph();
void restorecrtmode();
void setgraphmode(int mode);
int getgraphmode();
int getmaxx();
int getmaxy();

void setviewport(int left, int top, int right, int bottom, int clip);
void getviewsettings(viewporttype& viewport);
void clearviewport();
void setbkcolor(int colour);
int getbkcolor();
void getpalette(palettetype& palette);
void setpalette(int index, int colour);
void setrgbpalette(int colournum, int red, int green, int blue);

void setcolor(int colour);
int getcolor();
void setlinestyle(int style, unsigned pattern, int thickness);
void setfillstyle(int pattern, int colour);
void bar(int left, int top, int right, int bottom);
void bar3d(int left, int top, int right, int bottom, int depth, int top_flag);
void line(int x1, int y1, int x2, int y2);
void moveto(int x, int y);
void lineto(int x, int y);
void rectangle(int left, int top, int right, int bottom);
void circle(int x, int y, int radius);
void drawpoly(int num_points, const int* points);  // x0, y0, x1, y1, ...
void fillpoly(int num_points, const int* points);
void putpixel(int x, int y, int colour);
unsigned getpixel(int x, int y);

void settextstyle(int font, int direction, int charsize);
void settextjustify(int horiz, int vert);
void gettextsettings(textsettingstype& settings);
// Writes CP437 text at (x, y) under the current justification; traced as
// "text X Y FONT SIZE DIR COLOUR \"STRING\"" with the drawn text's top-left corner
// in screen coordinates.
void outtextxy(int x, int y, std::string_view text);
int textwidth(std::string_view text);
int textheight(std::string_view text);

// Saved images: a 4-byte header (width - 1, height - 1 as 16-bit words) and the pixels.
std::size_t imagesize(int left, int top, int right, int bottom);
void getimage(int left, int top, int right, int bottom, void* buffer);
void putimage(int left, int top, const void* buffer, int op);

}  // namespace gfx
