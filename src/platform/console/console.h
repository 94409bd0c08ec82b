// The run-time library's console text routines over the machine's text screen:
// a text window, the current attribute, the cursor, formatted output. Standard
// output (con_write) and the attribute-coloured console output (cputs, cprintf) both
// land here. When standard output is not a terminal, the text is also written to it
// as plain UTF-8 (no escape sequences), so redirected output holds what was printed.
#pragma once

#include <cstdarg>
#include <string_view>

namespace pc {

// Coordinates are 1-based, as in the run-time library.
void textmode_c80();  // 80 x 25 colour text mode, full window, attribute 07h
void window(int left, int top, int right, int bottom);
void textattr(int attribute);
int gettextattr();
void gotoxy(int column, int row);  // inside the window
int wherex();
int wherey();
void clrscr();  // the window, in the current attribute
void clreol();
void insline();
void delline();
// Writes text at the cursor in the current attribute, handling "\r", "\n", "\b", "\a";
// at the bottom of the window the window scrolls up one line.
void cputs(std::string_view text);
void cprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Standard output (printf, puts): same as cputs, but "\n" also returns the carriage.
void con_write(std::string_view text);
void con_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void set_cursor_visible(bool visible);

}  // namespace pc
