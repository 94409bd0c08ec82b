// The periodic chart's cells: where each element lies, what its cell shows, and
// which element a point or a typed number picks.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "physics/element_record.h"

namespace physics {

struct Cell {
    int left, top, right, bottom;  // edges belong to the cell
};

// Symbol colours, as the chart's legend tells them.
inline constexpr int SOLID_COLOUR = 11;
inline constexpr int GAS_COLOUR = 14;
inline constexpr int LIQUID_COLOUR = 9;
inline constexpr int SYNTHETIC_COLOUR = 15;

struct CellLabel {
    std::string_view symbol;
    int colour;
    int x, y;  // the centre of the symbol
};

// Element k (1 to ELEMENT_LIMIT) at index k - 1.
const std::array<Cell, ELEMENT_LIMIT>& element_cells();
const std::array<CellLabel, ELEMENT_LIMIT>& cell_labels();

// The lowest atomic number whose cell holds the point, or 0.
int element_at(int x, int y);

// The digits typed on the chart: at most three are held; a fourth is refused and
// the character after it starts a new number.
class TypedNumber {
  public:
    // False when the character is refused (the caller beeps).
    bool add(char character);
    // The held text read as a decimal: leading blanks, a sign, the digits up to the
    // first other character; 0 without digits.
    int16_t value() const;

  private:
    std::string held_;
    bool restart_ = false;
};

}  // namespace physics
