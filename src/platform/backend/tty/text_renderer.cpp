#include "platform/backend/tty/text_renderer.h"

#include <algorithm>

#include "platform/machine/cp437.h"

namespace pc::tty {

namespace {

constexpr std::array<int, 8> ANSI_OF_PC = {0, 4, 2, 6, 1, 5, 3, 7};

struct Band {
    int first = 0, last = -1;  // rows of the new screen, inclusive
    int shift = 0;             // new row r shows what row r + shift showed
    int gain = 0;              // cell writes that scrolling spares
};

// Scrolling costs about as much as writing this many cells.
constexpr int MIN_SCROLL_GAIN = TEXT_COLUMNS / 2;

}  // namespace

int ansi_colour(int pc_colour) {
    return ANSI_OF_PC[pc_colour & 7];
}

std::string sgr_for_attribute(uint8_t attribute) {
    int foreground = attribute & 15;
    int background = (attribute >> 4) & 7;
    std::string sgr = "\x1b[0;";
    sgr += std::to_string((foreground & 8 ? 90 : 30) + ansi_colour(foreground));
    sgr += ';';
    sgr += std::to_string(40 + ansi_colour(background));
    if (attribute & 0x80) sgr += ";5";
    sgr += 'm';
    return sgr;
}

std::string plain_lines_to_cursor(const Display& display) {
    std::string lines;
    for (int row = 0; row <= display.cursor_row && row < TEXT_ROWS; ++row) {
        std::string text;
        for (int column = 0; column < TEXT_COLUMNS; ++column) {
            text += char(display.cells[row * TEXT_COLUMNS + column] & 0xFF);
        }
        size_t end = text.find_last_not_of(std::string_view(" \0", 2));
        text.erase(end == std::string::npos ? 0 : end + 1);
        if (row == display.cursor_row && text.empty()) break;
        lines += cp437_to_utf8(text);
        lines += '\n';
    }
    return lines;
}

std::array<uint32_t, TEXT_COLUMNS * TEXT_ROWS> TextRenderer::filled_unknown() {
    std::array<uint32_t, TEXT_COLUMNS * TEXT_ROWS> cells;
    cells.fill(UNKNOWN);
    return cells;
}

void TextRenderer::invalidate() {
    shown_ = filled_unknown();
    attribute_ = -1;
    column_ = row_ = -1;
    cursor_known_ = false;
}

std::string TextRenderer::update(const Display& display, int terminal_columns, int terminal_rows) {
    int columns = std::clamp(terminal_columns, 0, TEXT_COLUMNS);
    int rows = std::clamp(terminal_rows, 0, TEXT_ROWS);
    std::string out;
    scroll_moved_rows(display, rows, out);
    draw_changed_cells(display, columns, rows, out);

    Cursor wanted;
    wanted.visible =
        display.cursor_visible && display.cursor_column < columns && display.cursor_row < rows;
    if (wanted.visible) {
        wanted.column = display.cursor_column;
        wanted.row = display.cursor_row;
    }
    bool drew = !out.empty();
    if (!drew && cursor_known_ && wanted == cursor_) return out;
    if (drew && cursor_known_ && cursor_.visible) out.insert(0, "\x1b[?25l");
    if (wanted.visible) {
        move_to(wanted.column, wanted.row, out);
        out += "\x1b[?25h";
    } else {
        out += "\x1b[?25l";
    }
    cursor_ = wanted;
    cursor_known_ = true;
    return out;
}

// Finds the band of rows that moved by the same amount and spares the most cell
// writes (rows that moved but changed in a few cells, like a window's frame, still
// count), and lets the terminal scroll it; the changed cells are drawn afterwards.
void TextRenderer::scroll_moved_rows(const Display& display, int rows, std::string& out) {
    auto matches = [&](int new_row, int old_row) {
        int equal = 0;
        for (int column = 0; column < TEXT_COLUMNS; ++column) {
            equal += shown(column, old_row) == display.cells[new_row * TEXT_COLUMNS + column];
        }
        return equal;
    };
    std::array<int, TEXT_ROWS> unmoved{};
    for (int row = 0; row < rows; ++row) unmoved[row] = matches(row, row);
    // The rows that scroll in blank lose what they showed.
    auto exposed_loss = [&](const Band& band) {
        int from = band.shift > 0 ? band.last + 1 : band.first + band.shift;
        int loss = 0;
        for (int row = from; row < from + std::abs(band.shift); ++row) loss += unmoved[row];
        return loss;
    };
    Band best;
    int best_net = 0;
    for (int shift = -(rows - 1); shift < rows; ++shift) {
        if (shift == 0) continue;
        // The contiguous rows with the largest total gain (Kadane's scan).
        Band band{0, -1, shift, 0};
        for (int row = std::max(0, -shift); row < rows && row + shift < rows; ++row) {
            int gain = matches(row, row + shift) - unmoved[row];
            if (band.gain <= 0) band = Band{row, row - 1, shift, 0};
            band.gain += gain;
            band.last = row;
            int net = band.gain - exposed_loss(band);
            if (net > best_net) {
                best = band;
                best_net = net;
            }
        }
    }
    if (best_net < MIN_SCROLL_GAIN) return;

    int shift = best.shift;
    int top = std::min(best.first, best.first + shift);
    int bottom = std::max(best.last, best.last + shift);
    // Lines that scroll in take the current background: make it the default one.
    out += "\x1b[0m\x1b[" + std::to_string(top + 1) + ';' + std::to_string(bottom + 1) + 'r';
    out += "\x1b[" + std::to_string(std::abs(shift)) + (shift > 0 ? 'S' : 'T');
    out += "\x1b[r";
    attribute_ = -1;
    column_ = row_ = -1;

    auto old = shown_;
    for (int row = top; row <= bottom; ++row) {
        int from = row + shift;
        bool kept = from >= top && from <= bottom;
        for (int column = 0; column < TEXT_COLUMNS; ++column) {
            shown(column, row) = kept ? old[from * TEXT_COLUMNS + column] : UNKNOWN;
        }
    }
}

void TextRenderer::draw_changed_cells(const Display& display, int columns, int rows,
                                      std::string& out) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            uint16_t cell = display.cells[row * TEXT_COLUMNS + column];
            if (shown(column, row) == cell) continue;
            move_to(column, row, out);
            uint8_t attribute = cell >> 8;
            if (attribute != attribute_) {
                out += sgr_for_attribute(attribute);
                attribute_ = attribute;
            }
            uint8_t code = cell & 0xFF;
            append_utf8(out, code == 0 ? U' ' : cp437_to_unicode(code));  // NUL shows nothing
            shown(column, row) = cell;
            // After the last column the terminal waits to wrap: move explicitly.
            column_ = column + 1 < columns ? column + 1 : -1;
        }
    }
}

void TextRenderer::move_to(int column, int row, std::string& out) {
    if (column == column_ && row == row_) return;
    out += "\x1b[" + std::to_string(row + 1) + ';' + std::to_string(column + 1) + 'H';
    column_ = column;
    row_ = row;
}

}  // namespace pc::tty
