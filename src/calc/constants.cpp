#include "calc/constants.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace calc {

namespace {

// CODATA 1986, in the order of the listing rows.
constexpr std::array<double, CONSTANT_COUNT> BUILTIN_CONSTANTS = {
    299792458,      6.67259e-11,    9.80665,        9.1093897e-31, 1.6726231e-27,  1.6749286e-27,
    1.6605402e-27,  1.60217733e-19, 6.6260755e-34,  1.380658e-23,  1.256637061e-6, 8.854187817e-12,
    2.81794092e-12, 7.29735308e-3,  5.29177249e-11, 10973731.53,   2.06783461e-15, 9.2740154e-24,
    9.2847701e-24,  5.050786e-27,   1.41060761e-26, 9.6623707e-27, 2.42631058e-12, 1.32141002e-15,
    5.67051e-8,     6.0221367e23,   0.0224141,      8.31451,       96485.309,      25812.8056,
};

constexpr int LISTING_READS = 2 * LISTING_ROWS;
// Each read consumes at most the limit plus a line end; CR LF doubles the raw size.
constexpr std::size_t LISTING_RAW_LIMIT = 2 * LISTING_READS * (LISTING_READ_LIMIT + 1);

constexpr char LINE_END = '\n';
constexpr char CARRIAGE_RETURN = '\r';
constexpr char END_OF_FILE_MARK = '\x1A';

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Only a regular file is the listing: opening a pipe would wait for a writer.
std::optional<std::string> read_raw(const std::string& host_path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(host_path, error)) return std::nullopt;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(host_path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string raw(LISTING_RAW_LIMIT, '\0');
    raw.resize(std::fread(raw.data(), 1, raw.size(), file.get()));
    if (std::ferror(file.get())) return std::nullopt;
    return raw;
}

// What a DOS text-mode stream delivers: CR LF becomes LF, Ctrl+Z ends the file.
std::string as_text_mode(std::string_view raw) {
    std::string text;
    for (std::size_t i = 0; i < raw.size() && raw[i] != END_OF_FILE_MARK; ++i) {
        const bool crlf = raw[i] == CARRIAGE_RETURN && i + 1 < raw.size() && raw[i + 1] == LINE_END;
        if (!crlf) text += raw[i];
    }
    return text;
}

// One limited line read from pos; a line end reached within the limit is consumed
// and dropped. A C string ends at a NUL, so the row does too.
std::string read_line(std::string_view text, std::size_t& pos) {
    const std::size_t length = std::min(text.find(LINE_END, pos), text.size()) - pos;
    const std::size_t taken = std::min(length, LISTING_READ_LIMIT);
    std::string line(text.substr(pos, taken));
    pos += taken;
    if (taken < LISTING_READ_LIMIT && pos < text.size()) ++pos;
    return line.substr(0, line.find('\0'));
}

}  // namespace

long double builtin_constant(int number) {
    return BUILTIN_CONSTANTS.at(number - 1);
}

int constant_number(int32_t entry_integer) {
    const auto n = static_cast<int16_t>(entry_integer);
    if (n < 1) return 1;
    if (n > CONSTANT_COUNT - 1) return CONSTANT_COUNT;
    return n;
}

std::optional<ConstantsListing> read_constants_listing(const std::string& host_path) {
    const std::optional<std::string> raw = read_raw(host_path);
    if (!raw) return std::nullopt;
    const std::string text = as_text_mode(*raw);
    ConstantsListing listing;
    std::size_t pos = 0;
    for (int read = 0; read < LISTING_READS && pos < text.size(); ++read) {
        std::string& row =
            read < LISTING_ROWS ? listing.left[read] : listing.right[read - LISTING_ROWS];
        row = read_line(text, pos);
    }
    return listing;
}

}  // namespace calc
