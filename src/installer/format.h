// printf-style formatting into a string of whatever length the text needs.
#pragma once

#include <string>

namespace installer {

std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace installer
