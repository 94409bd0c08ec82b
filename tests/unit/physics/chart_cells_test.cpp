/*
 * Checks the geometry, labels and keyboard entry of the periodic table chart. The expected cells
 * are worked out from a drawn layout of rows and columns and compared with the program's table,
 * which is indexed by atomic number less one. Further cases pick elements by point, with shared
 * edges and gaps, and compare symbols, colours and label positions. The last tests feed a typed
 * number one character at a time.
 */
#include "physics/chart_cells.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace physics {
namespace {

// The chart as it looks: per row, the atomic number in each of the 18 columns
// ("." for none). Rows 8 and 9 are the lanthanides and actinides.
const char* const CHART[] = {
    "1 . . . . . . . . . . . . . . . . 2",
    "3 4 . . . . . . . . . . 5 6 7 8 9 10",
    "11 12 . . . . . . . . . . 13 14 15 16 17 18",
    "19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36",
    "37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54",
    "55 56 . 72 73 74 75 76 77 78 79 80 81 82 83 84 85 86",
    "87 88 . 104 105 106 107 108 109 110 . . . . . . . .",
    ". . . 57 58 59 60 61 62 63 64 65 66 67 68 69 70 71",
    ". . . 89 90 91 92 93 94 95 96 97 98 99 100 101 102 103",
};

// Cells are 34 wide and 50 high, starting at 15,15. Iron, row 4 and column 8, gets left 15 + 34 *
// 7 = 253 and top 15 + 50 * 3 = 165. Row 7 ends at 365 and row 8 starts at 370, which leaves a gap
// of 5.
Cell expected_cell(int row, int column) {
    const int left = 15 + 34 * (column - 1);
    const int top = row <= 7 ? 15 + 50 * (row - 1) : 370 + 50 * (row - 8);
    return {left, top, left + 34, top + 50};
}

TEST(ChartCellsTest, EveryElementHasItsChartCell) {
    // Indexed by atomic number, so entry 0 stays unused.
    std::vector<bool> seen(ELEMENT_LIMIT + 1, false);
    for (int row = 1; row <= 9; ++row) {
        std::istringstream columns(CHART[row - 1]);
        std::string entry;
        // The column advances on a "." too, so empty places keep the later elements in position;
        // the loop ends when the row has no more entries.
        for (int column = 1; columns >> entry; ++column) {
            if (entry == ".") continue;
            const int k = std::stoi(entry);
            const Cell want = expected_cell(row, column);
            const Cell got = element_cells()[k - 1];
            EXPECT_EQ(got.left, want.left) << k;
            EXPECT_EQ(got.top, want.top) << k;
            EXPECT_EQ(got.right, want.right) << k;
            EXPECT_EQ(got.bottom, want.bottom) << k;
            seen[k] = true;
        }
    }
    // Fails for an element the drawn chart leaves out, which the loop above would never have
    // compared.
    for (int k = 1; k <= ELEMENT_LIMIT; ++k) EXPECT_TRUE(seen[k]) << k;
}

TEST(ChartCellsTest, PointsPickTheLowerNumberOnSharedEdges) {
    struct Case {
        int x, y, element;
    };
    // A cell includes all four of its edges, so a point on a shared edge lies in two cells or more
    // and the lowest number wins: 49,115 touches 3, 4, 11 and 12 and gives 3. Empty places do not
    // compete, so 117,290 on the left edge of Hf gives 72. Outside every cell the answer is 0.
    const Case cases[] = {
        {270, 190, 26},  // inside iron
        {49, 90, 3},     // Li | Be
        {66, 115, 4},    // Be over Mg
        {49, 115, 3},    // the corner of Li, Be, Na and Mg
        {134, 420, 57},  // La over Ac
        {49, 290, 55},   // Cs | Ba
        {15, 15, 1},     // hydrogen's outer corner
        {627, 65, 2},    // helium's corner on neon's
        {253, 470, 92},  // U | Np on the bottom edge
        {100, 290, 0},   // column 3 of period 6
        {117, 290, 72},  // the empty cell | Hf
        {100, 340, 0},   // column 3 of period 7
        {400, 340, 0},   // column 12 of period 7
        {300, 367, 0},   // between the table and the lanthanides
        {100, 100, 0},   // above scandium
        {14, 100, 0},    // left of the table
        {628, 100, 0},   // right of the table
        {5, 5, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(element_at(c.x, c.y), c.element) << c.x << "," << c.y;
}

TEST(ChartCellsTest, LabelsSitInTheirCellsInTheLegendColours) {
    struct Case {
        int element;
        const char* symbol;
        int colour, x, y;
    };
    // A label's position is the middle of its cell, left + 17 and top + 25: iron's cell starts at
    // 253,165, so its label is at 270,190. Elements 107 and 110 have a star for a symbol.
    const Case cases[] = {
        {1, "H", GAS_COLOUR, 32, 40},
        {2, "He", GAS_COLOUR, 612, 40},
        {17, "Cl", GAS_COLOUR, 578, 140},
        {26, "Fe", SOLID_COLOUR, 270, 190},
        {31, "Ga", LIQUID_COLOUR, 440, 190},
        {35, "Br", LIQUID_COLOUR, 578, 190},
        {43, "Tc", SYNTHETIC_COLOUR, 236, 240},
        {55, "Cs", LIQUID_COLOUR, 32, 290},
        {57, "La", SOLID_COLOUR, 134, 395},
        {61, "Pm", SYNTHETIC_COLOUR, 270, 395},
        {71, "Lu", SOLID_COLOUR, 612, 395},
        {72, "Hf", SOLID_COLOUR, 134, 290},
        {80, "Hg", LIQUID_COLOUR, 406, 290},
        {86, "Rn", GAS_COLOUR, 612, 290},
        {87, "Fr", LIQUID_COLOUR, 32, 340},
        {92, "U", SOLID_COLOUR, 236, 445},
        {93, "Np", SYNTHETIC_COLOUR, 270, 445},
        {103, "Lr", SYNTHETIC_COLOUR, 612, 445},
        {104, "Unq", SYNTHETIC_COLOUR, 134, 340},
        {106, "Unh", SYNTHETIC_COLOUR, 202, 340},
        {107, "*", SYNTHETIC_COLOUR, 236, 340},
        {110, "*", SYNTHETIC_COLOUR, 338, 340},
    };
    for (const Case& c : cases) {
        const CellLabel& label = cell_labels()[c.element - 1];
        EXPECT_EQ(label.symbol, c.symbol) << c.element;
        EXPECT_EQ(label.colour, c.colour) << c.element;
        EXPECT_EQ(label.x, c.x) << c.element;
        EXPECT_EQ(label.y, c.y) << c.element;
    }
}

TEST(TypedNumberTest, HeldTextReadAsADecimal) {
    // Leading blanks and one sign are allowed, then digits count up to the first other character;
    // with no digit there the value is 0.
    const std::pair<const char*, int> cases[] = {
        {"", 0},   {"26", 26},  {"0", 0},   {"abc", 0},   {" 7", 7}, {"-5", -5},
        {"+3", 3}, {"12a", 12}, {"a12", 0}, {"999", 999}, {"-", 0},  {"  ", 0},
    };
    for (const auto& [text, value] : cases) {
        TypedNumber typed;
        // Any character is accepted while there is room; what it means is decided only when the
        // value is read.
        for (const char* c = text; *c; ++c) EXPECT_TRUE(typed.add(*c)) << text;
        EXPECT_EQ(typed.value(), value) << text;
    }
}

TEST(TypedNumberTest, FourthCharacterIsRefusedAndTheNextStartsAgain) {
    TypedNumber typed;
    for (char c : std::string("105")) EXPECT_TRUE(typed.add(c));
    // The refused character is dropped and the held text stays readable, so the value is still
    // 105. The next character then starts a new entry: 8, and 81 after the '1'.
    EXPECT_FALSE(typed.add('7'));
    EXPECT_EQ(typed.value(), 105);
    EXPECT_TRUE(typed.add('8'));
    EXPECT_EQ(typed.value(), 8);
    EXPECT_TRUE(typed.add('1'));
    EXPECT_EQ(typed.value(), 81);
}

}  // namespace
}  // namespace physics
