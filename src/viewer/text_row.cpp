/*
 * Turns raw document bytes into the characters of one screen row: expand_chunk() limits and cleans
 * them, row_characters() lays them out.
 */
#include "viewer/text_row.h"

namespace viewer {

namespace {

constexpr std::size_t EXPANDED_LIMIT = 79;
constexpr std::size_t TAB_BLANKS = 8;

}  // namespace

std::string expand_chunk(std::string_view chunk) {
    std::string out;
    for (const char byte : chunk) {
        if (out.size() >= EXPANDED_LIMIT) break;
        if (byte == '\t') {
            out.append(TAB_BLANKS, ' ');
        } else if (byte != '\r' && byte != '\n') {
            out.push_back(byte);
        }
    }
    return out;
}

std::array<uint8_t, SCREEN_COLUMNS> row_characters(std::string_view text) {
    std::array<uint8_t, SCREEN_COLUMNS> row;
    row.fill(' ');
    // Byte 85 of an 86-byte text lands in column 5, replacing the character already there.
    for (std::size_t i = 0; i < text.size(); ++i) row[i % SCREEN_COLUMNS] = uint8_t(text[i]);
    return row;
}

}  // namespace viewer
