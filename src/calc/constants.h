// The 30 built-in physical constants that the CNST key recalls by number, and
// the Constant.Dbs listing its reference screen shows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace calc {

inline constexpr int CONSTANT_COUNT = 30;

// Constant 1..30: the double nearest its published value, widened to 80 bits.
long double builtin_constant(int number);
// The constant an entry's integer recalls: taken as a 16-bit value, below 1 gives
// 1, above 29 gives 30.
int constant_number(int32_t entry_integer);

// Constant.Dbs: 62 reads of at most LISTING_READ_LIMIT characters each; the first
// 31 are the left halves of the listing rows, the next 31 the right halves. A
// longer line goes on into the next read and pushes the following rows down.
inline constexpr int LISTING_ROWS = 31;
inline constexpr std::size_t LISTING_READ_LIMIT = 57;

struct ConstantsListing {
    std::array<std::string, LISTING_ROWS> left;
    std::array<std::string, LISTING_ROWS> right;
};

// The listing as the screen draws it (a row ends at its line end or at a NUL;
// rows the file does not supply stay empty); nothing when the file cannot be
// opened or read. The file is read in DOS text mode: CR LF is one line end and
// Ctrl+Z ends the file.
std::optional<ConstantsListing> read_constants_listing(const std::string& host_path);

}  // namespace calc
