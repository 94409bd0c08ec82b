/*
 * Formats in two passes, one to measure and one to write, so text of any length fits; each pass
 * consumes its own va_list.
 */
#include "installer/format.h"

#include <cstdarg>
#include <cstdio>

namespace installer {

std::string format_text(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    va_copy(again, arguments);
    int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    // A failed measurement gives an empty string.
    std::string text(length > 0 ? std::size_t(length) : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

}  // namespace installer
