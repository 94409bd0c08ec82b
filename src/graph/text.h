// printf-style texts of the graph module's answers. A zero is printed as 0,
// never as -0.
#pragma once

#include <cstdio>
#include <string>
#include <type_traits>

namespace graph {

template <typename T>
T printable(T value) {
    if constexpr (std::is_floating_point_v<T>)
        return value == 0 ? T(0) : value;
    else
        return value;
}

template <typename... Args>
std::string format(const char* pattern, Args... args) {
    const int size = std::snprintf(nullptr, 0, pattern, printable(args)...);
    std::string text(std::size_t(size > 0 ? size : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern, printable(args)...);
    return text;
}

}  // namespace graph
