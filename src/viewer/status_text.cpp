/*
 * Builds the status line by formatting it with wide gaps first, then with single blanks and an
 * ever shorter name until it fits STATUS_WIDTH.
 */
#include "viewer/status_text.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace viewer {

namespace {

constexpr int NAME_WIDTH = 12;

struct Layout {
    int name_width;
    const char* gap;        // before ROW, COLUMN and SIZE
    const char* short_gap;  // before COMPLETE
};

std::string format(const StatusFields& fields, const Layout& layout) {
    std::string name(fields.name.substr(0, std::size_t(layout.name_width)));
    // The console would act on control codes; a name never needs them.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return uint8_t(c) < 0x20; }, '?');
    char text[256];
    std::snprintf(text, sizeof text,
                  " FILE :%-*s%sROW :%" PRId64 "%sCOLUMN :%" PRId64 "%sSIZE :%" PRId64
                  "%sCOMPLETE :%" PRId64 "%%",
                  layout.name_width, name.c_str(), layout.gap, fields.row, layout.gap,
                  fields.column, layout.gap, fields.size, layout.short_gap, fields.complete);
    return text;
}

}  // namespace

std::string status_text(const StatusFields& fields) {
    std::string text = format(fields, {NAME_WIDTH, "   ", "  "});
    // The wide layout takes 60 characters besides the numbers, so it holds while the four numbers
    // have at most 19 digits together; single blanks raise that to 26 with the full name.
    if (text.size() <= STATUS_WIDTH) return text;
    // Width 0 is the last try, and its text is returned whatever its length.
    for (int width = NAME_WIDTH; width >= 0; --width) {
        text = format(fields, {width, " ", " "});
        if (text.size() <= STATUS_WIDTH) break;
    }
    return text;
}

}  // namespace viewer
