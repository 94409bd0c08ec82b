#include "calc/screens/constants_text.h"

#include <cctype>

#include "platform/machine/cp437.h"

namespace calc {

namespace {

bool blank(char c) {
    return c == ' ' || c == '\t';
}

// The next blank-separated word of text from pos on, pos moved past it.
std::string_view next_word(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && blank(text[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && !blank(text[pos])) ++pos;
    return text.substr(start, pos - start);
}

std::string_view rest(std::string_view text, std::size_t pos) {
    while (pos < text.size() && blank(text[pos])) ++pos;
    std::size_t end = text.size();
    while (end > pos && blank(text[end - 1])) --end;
    return text.substr(pos, end - pos);
}

bool numbered(std::string_view row) {
    std::size_t pos = 0;
    const std::string_view first = next_word(row, pos);
    return !first.empty() && std::isdigit(static_cast<unsigned char>(first[0]));
}

std::string fields_of(std::string_view left, std::string_view right, bool with_symbols) {
    std::size_t pos = 0;
    std::vector<std::string_view> fields{next_word(left, pos)};
    fields.push_back(rest(left, pos));
    pos = 0;
    next_word(right, pos);  // the number again
    if (with_symbols) {
        fields.push_back(next_word(right, pos));
        fields.push_back(next_word(right, pos));
    }
    fields.push_back(rest(right, pos));
    std::string line;
    for (std::string_view field : fields)
        line += (line.empty() ? "" : "\t") + pc::cp437_to_utf8(field);
    return line;
}

}  // namespace

std::string constants_table_text(const std::vector<std::string_view>& left,
                                 const std::vector<std::string_view>& right, bool with_symbols) {
    std::string text;
    for (std::size_t i = 0; i < left.size() && i < right.size(); ++i) {
        if (!numbered(left[i]) || !numbered(right[i])) continue;
        if (!text.empty()) text += "\n";
        text += fields_of(left[i], right[i], with_symbols);
    }
    return text;
}

}  // namespace calc
