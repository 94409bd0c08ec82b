// The constants table as plain text for the clipboard and speech: one constant a
// line, its fields separated by tabs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calc {

// Rows of a page side by side (CP437): the left gives "N  NAME", the right "N ..."
// with, when with_symbols, the symbol, the value and the unit (the unit may hold
// blanks), else the value alone. Rows that do not begin with a number (the rule
// under the heads) are left out. The text is UTF-8, lines joined by "\n".
std::string constants_table_text(const std::vector<std::string_view>& left,
                                 const std::vector<std::string_view>& right, bool with_symbols);

}  // namespace calc
